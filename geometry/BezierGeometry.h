#pragma once

#include "geometry/PolylineGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/Spline.h"

#include <map>
#include <string>
#include <vector>

class Plane3d;

namespace geometry {

// A smooth curve through its vertices: consecutive vertices are joined by
// cubic Bezier segments (component kind 8) whose inner control points follow
// a tangent rule at each inner vertex, scaled by that vertex's smoothness
// (0 a sharp corner, 1 full rounding). Each segment is flattened into short
// straight pieces, halving down to the maximum subdivision depth; the pieces
// carry every arc-length query, the lengths and segment picking. The box and
// sphere hold the control polygon (and so the curve).
//
// There is one smoothness value per vertex: a shorter list (from a file or
// SetVertices) is filled with 1.0, a longer one cut. Flattening never goes
// deeper than kMaxFlatteningDepth, also when the stored depth is larger or
// negative (no limit), so a long segment cannot split without end.
class BezierGeometry : public PolylineGeometry {
public:
    static constexpr int kDefaultSubdivisionDepth = 8;
    static constexpr int kMaxFlatteningDepth = 12;
    // Radius of the capsule around each piece that segment picks test.
    static constexpr double kPickRadius = 0.025;

    BezierGeometry();
    BezierGeometry(const BezierGeometry& other);
    // Smoothness 1.0 everywhere.
    explicit BezierGeometry(std::vector<Vec3d> vertices);
    BezierGeometry(std::vector<Vec3d> vertices, std::vector<double> smoothness);
    ~BezierGeometry() override;

    static std::string S_GetTypeName() { return "BezierGeometry"; }

    int GetSegmentCount() const { return vertices_.empty() ? 0 : GetVertexCount() - 1; }
    // 0 for an index that names no segment.
    double GetSegmentLength(int segment) const;
    // 1.0 for an index that names no vertex.
    double GetSmoothness(int index) const;
    const std::vector<double>& GetSmoothnessList() const { return smoothness_; }
    bool IsVertexSharp(int index) const;
    int GetMaxSubdivisionDepth() const { return maxSubdivisionDepth_; }
    // Stores the depth and rebuilds the flattening.
    void SetMaxSubdivisionDepth(int depth);
    // The smoothness a vertex inserted at index gets: the mean of its two
    // neighbours' values, the one that exists, or 1.0.
    double GetDefaultSmoothness(int index) const;
    // The flattened pieces of a segment (for drawing): the end point and the
    // end parameter of each piece; empty for an invalid index.
    const std::vector<Vec3d>& GetSegmentPoints(int segment) const;
    const std::vector<double>& GetSegmentParameters(int segment) const;
    // Degree 3, weights 1, knots 0 0 0 0 1 1 1 1; empty for an invalid index.
    SplineImpl<Vec3d> GetSegmentSpline(int segment) const;
    // The segment holding arc length s (piece and offset within it), -1 below
    // the start (and for NaN), the segment count beyond the end (piece and
    // offset then untouched).
    int LocateDistance(double s, int* piece, double* offset) const;
    // Sorted unique valid vertex indices: a vertex, or both ends of a segment.
    std::vector<int> GetComponentVertexIndices(const std::vector<ComponentID>& ids) const;
    // -infinity for an invalid index or a segment without pieces.
    double GetFurthestDistanceOfSegment(const Vec3d& point, int segment) const;
    // NaN for an invalid index.
    double GetFurthestSignedDistanceOfSegment(const Vec3d& direction, int segment) const;

    // Per segment, where its last crossing piece crosses the plane.
    std::map<int, Vec3d> GetSegmentPlaneCrossings(const Plane3d& plane) const;
    // Capsules of kPickRadius around the segment's pieces; snap is the hit.
    bool PickSegment(int segment, const PickRay& ray, Vec3d* hit, Vec3d* snap) const;
    // The nearest of all vertices and segments.
    bool PickNearest(const PickRay& ray, Vec3d* hit, Vec3d* snap) const;
    // Crossing: some piece touches the beam; enclosing: every piece inside.
    bool IsSegmentInRegion(int segment, const PickBeam& beam) const;

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // "SmoothnessPerVertex" (when present) and "MaxSubdivisionDepth" (8 when
    // missing or unreadable), then the curve.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // A segment as a spline; the empty curve for anything else.
    Curve3d GetComponentShape(const ComponentID& id) const override;
    SplineImpl<Vec3d> GetCurveSegmentSpline(const ComponentID& id) const override;
    void ForEachCurveSegment(const std::function<void(const SplineImpl<Vec3d>&)>& fn) const override;
    bool HasCurveSegments() const override;
    // Vertices for bit 2, segments for bit 8.
    int GetComponentCount(int kindMask) const override;
    // The listed components, the vertices of listed non-vertices and every
    // segment (any edit reshapes the whole curve).
    std::vector<ComponentID> GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedCurveSegmentIndices(const std::vector<ComponentID>& ids) const override;
    float GetBoundingRadius() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    // A kind other than 1, 2 and 8 answers NaN at once.
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    // NaN without vertices.
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    // -infinity without segments.
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    // Segment chord midpoints weighted by segment length.
    std::pair<Vec3d, double> GetCentroid() const override;
    // Kinds 1, 8, 2 in this order, one tracker deciding; edgesOnly unused.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    bool HasSameStructure(const Geometry* other) const override;
    // Also the exact smoothness values and the depth.
    bool IsEqual(const Geometry* other, double tolerance) const override;
    using Geometry::IsEqual;

    // CurveGeometry
    BezierGeometry* AsBezierGeometry() override;
    const BezierGeometry* AsBezierGeometry() const override;
    Vec3f GetPointAtDistance(double distance) const override;
    Vec3f GetPointAtParameter(double t) const override;
    Vec3f GetDirectionAtDistance(double distance) const override;
    Vec3f GetDirectionAtParameter(double t) const override;
    // The end handles are zero, so both answer (0, 0, 0).
    Vec3f GetStartDirection() const override;
    Vec3f GetEndDirection() const override;
    // t0 and t1 are clamped to [0, 1].
    double GetClosestParameterInRange(const Vec3f& point, double t0, double t1) const override;
    void Reverse() override;

    // PolylineGeometry
    // Smoothness 1.0 everywhere.
    void SetVertices(std::vector<Vec3d> points) override;
    // With GetDefaultSmoothness(index).
    void InsertVertex(int index, const Vec3d& point) override;
    bool IsVertexInRegion(int index, const PickBeam& beam) const override;
    bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    // 0.
    double GetVertexRadius() const override;
    void UpdateCurveData() override;
    void OnVertexInserted(int index) override;
    void OnVertexMoved(int index) override;
    void OnVertexRemoved(int index) override;
    void OnTranslated(const Vec3d& delta) override;
    void OnScaledAbout(const Vec3d& centre, double factor) override;
    void UpdateBounds() override;
    // A full rebuild.
    void ExpandBounds(const Vec3d& point) override;
    void TranslateBounds(const Vec3d& delta) override;

    virtual void SetVertices(std::vector<Vec3d> points, std::vector<double> smoothness);
    virtual void InsertVertex(int index, const Vec3d& point, double smoothness);

    // Transformable
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    bool CanSplitComponents(const std::vector<ComponentID>& ids) const override;
    bool CanGrowComponents(const std::vector<ComponentID>& ids) const override;
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    // Removes the vertices of the listed components with their smoothness.
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    // Each listed segment gets the vertex at its middle parameter.
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    // Copies the last vertex after the end or the first before the start (a
    // single vertex grows at the end only); offset is not used.
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const std::vector<ComponentID>& ids) const override;
    // A vertex where a segment crosses the plane; smoothness resets to 1.0.
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    bool CanSetEdgeLengths(const std::vector<ComponentID>& ids) const override;
    // Nothing to set: false.
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

protected:
    const BoundingBoxImpl<Vec3d>& GetCachedBoundingBox() const override { return bounds_; }

private:
    bool IsSegmentIndex(int segment) const { return segment >= 0 && segment < GetSegmentCount(); }
    // Start of piece k of a segment: the segment's first vertex or the end of
    // the piece before.
    Vec3d GetPieceStart(int segment, int piece) const;
    // The curve point at a located distance (past the end: the end point).
    Vec3d GetPointAtLocation(int segment, int piece, double offset) const;
    void ComputeBezierHandles();
    // The four control points of a segment.
    void GetControlPoints(int segment, Vec3d (&points)[4]) const;

    std::vector<double> smoothness_;
    int maxSubdivisionDepth_ = kDefaultSubdivisionDepth;
    std::vector<Vec3d> inHandles_;
    std::vector<Vec3d> outHandles_;
    std::vector<double> segmentLengths_;
    std::vector<Vec3d> segmentCentres_;
    std::vector<std::vector<double>> segmentParameters_;
    std::vector<std::vector<double>> segmentPieceLengths_;
    std::vector<std::vector<Vec3d>> segmentPoints_;
    Vec3d centroid_;
    BoundingBoxImpl<Vec3d> bounds_;
    BoundingSphereImpl<Vec3d> sphere_;
};

}  // namespace geometry
