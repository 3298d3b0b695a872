#pragma once

#include "geometry/PolylineGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/Segment3d.h"

#include <vector>

namespace geometry {

class RibbonGeometry;

// A polyline whose consecutive vertices are joined by straight edges (edge i
// from vertex i to i + 1; "segment" in member names). It caches one length
// per edge (their sum is the curve's length), a box and a sphere, answers the
// curve queries by walking those lengths, picks and selects whole strips,
// vertices and edges, and edits its topology. How a vertex or an edge is
// picked and how thick it is belong to the subclasses (pipes, ribbons).
//
// Full bound rebuilds (UpdateBounds) pad the box and sphere by the larger of
// the edge and vertex radius; points added one at a time (ExpandBounds) are
// not padded, so the next full rebuild restores the pad.
class LineStripGeometry : public PolylineGeometry {
public:
    ~LineStripGeometry() override;

    // Geometry
    // An edge as a line; the empty curve for anything else.
    Curve3d GetComponentShape(const ComponentID& id) const override;
    LineSeg3d GetEdgeSegment(const ComponentID& id) const override;
    void ForEachEdge(const std::function<void(const LineSeg3d&)>& fn) const override;
    bool HasEdges() const override;
    // Vertices for bit 2, edges for bit 4.
    int GetComponentCount(int kindMask) const override;
    // The listed components, the end vertices of listed edges and the edges
    // touching or neighbouring anything listed.
    std::vector<ComponentID> GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedEdgeIndices(const std::vector<ComponentID>& ids) const override;
    float GetBoundingRadius() const override;
    // A vertex widened by the vertex radius, an edge's ends by the edge
    // radius; a whole-object entry answers the cached box.
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    // Vertex weight 1, edge midpoint weight its length.
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    // Edge midpoints weighted by length; ((0, 0, 0), 0) for a length of 0.
    std::pair<Vec3d, double> GetCentroid() const override;
    // Kinds 1, 4, 2 in this order, one tracker deciding; edgesOnly unused.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;

    // CurveGeometry. Distances within 1e-6 of the ends answer the ends.
    Vec3f GetPointAtDistance(double distance) const override;
    Vec3f GetPointAtParameter(double t) const override;
    Vec3f GetDirectionAtDistance(double distance) const override;
    Vec3f GetDirectionAtParameter(double t) const override;
    Vec3f GetStartDirection() const override;
    Vec3f GetEndDirection() const override;
    double GetClosestParameterInRange(const Vec3f& point, double t0, double t1) const override;

    // PolylineGeometry
    LineStripGeometry* AsLineStripGeometry() override;
    const LineStripGeometry* AsLineStripGeometry() const override;
    void UpdateCurveData() override;
    void OnVertexInserted(int index) override;
    void OnVertexMoved(int index) override;
    void OnVertexRemoved(int index) override;
    void OnTranslated(const Vec3d& delta) override;
    void OnScaledAbout(const Vec3d& centre, double factor) override;
    void UpdateBounds() override;
    void ExpandBounds(const Vec3d& point) override;
    void TranslateBounds(const Vec3d& delta) override;

    virtual RibbonGeometry* AsRibbonGeometry();
    virtual const RibbonGeometry* AsRibbonGeometry() const;
    virtual bool IsSegmentInRegion(int index, const PickBeam& beam) const = 0;
    // hit receives where the ray meets the edge's pick shape, snap (may be
    // null) the point of the edge nearest to the ray.
    virtual bool PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const = 0;
    virtual double GetEdgeRadius() const = 0;

    int GetSegmentCount() const { return vertices_.empty() ? 0 : GetVertexCount() - 1; }
    // Vertex index to index + 1; the zero segment for an index that names no edge.
    LineSeg3d GetSegment(int index) const;
    // Unit direction of an edge; (0, 0, 0) for an invalid index or a zero edge.
    Vec3d GetSegmentDirection(int index) const;
    // Recomputes one edge's length and moves the curve length by the change.
    void UpdateSegmentLength(int index);
    const std::vector<double>& GetEdgeLengths() const { return edgeLengths_; }

    // Whole-strip pick and selection tests.
    bool PickStrip(const PickRay& ray, Vec3d* hit, Vec3d* snap) const;
    bool IsStripInRegion(const PickBeam& beam) const;
    // Edge counterparts of the vertex picking members (kind 4).
    std::vector<ComponentHit> GetEdgeHits(const PickRay& ray) const;
    int GetPickedEdge(const PickRay& ray, Vec3d* hit, Vec3d* snap) const;
    std::vector<int> GetEdgesInRegion(const PickBeam& beam) const;

    // Transformable
    bool HasEditableTopology() const override;
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    bool CanSplitComponents(const std::vector<ComponentID>& ids) const override;
    bool CanGrowComponents(const std::vector<ComponentID>& ids) const override;
    // Deleting would leave at most one vertex.
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    // Listed vertices go; so does a vertex whose two edges are both listed
    // (an end counts as having one listed edge already); a listed inner edge
    // whose neighbours are not listed collapses to its midpoint.
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    // Each listed edge gets its midpoint; answers the halves.
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    // A listed first vertex is copied before the start, a listed last vertex
    // after the end (both for a single vertex); offset is not used.
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const std::vector<ComponentID>& ids) const override;
    // A vertex is added where an edge crosses the plane.
    void Cut(const Plane3d& plane) override;
    // As Cut for the listed edges; result receives the edges they became.
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    // The listed edges' vertices through SolveEdgeLengths; false (and no
    // change) when it answers empty.
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

protected:
    LineStripGeometry() = default;
    LineStripGeometry(const LineStripGeometry&) = default;
    LineStripGeometry& operator=(const LineStripGeometry&) = default;

    const BoundingBoxImpl<Vec3d>& GetCachedBoundingBox() const override { return bounds_; }
    bool IsEdgeIndex(int index) const { return index >= 0 && index < GetSegmentCount(); }

private:
    // The edge (or, past the last edge, -1) that holds arc length distance,
    // with the arc length at its start and end.
    int FindEdgeAtDistance(double distance, double& start, double& end) const;
    // Vertices that deleting the listed components removes, ascending, and
    // the vertices that collapse onto their edge's midpoint.
    std::vector<int> GetVerticesToDelete(const std::vector<ComponentID>& ids, std::vector<int>* collapsed) const;

    std::vector<double> edgeLengths_;
    BoundingBoxImpl<Vec3d> bounds_;
    BoundingSphereImpl<Vec3d> sphere_;
};

}  // namespace geometry
