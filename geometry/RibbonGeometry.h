#pragma once

#include "geometry/LineStripGeometry.h"
#include "math/Tri3d.h"

#include <string>
#include <vector>

namespace geometry {

// A line strip shown and picked as a flat band of the given full width: each
// edge becomes a horizontal quad of two triangles reaching half the width on
// either side (the offset is perpendicular to the edge's plan direction; a
// vertical or zero edge is offset along +x). Vertices are picked as points.
// The edge radius is the full width, so full bound rebuilds pad by it.
class RibbonGeometry : public LineStripGeometry {
public:
    // No vertices, width 0.
    RibbonGeometry();
    explicit RibbonGeometry(double width);
    RibbonGeometry(std::vector<Vec3d> vertices, double width);
    RibbonGeometry(const RibbonGeometry& other);
    ~RibbonGeometry() override;

    static std::string S_GetTypeName() { return "RibbonGeometry"; }

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // The curve, then "RibbonWidth" (required: missing answers false, the
    // curve read stays). The cached bounds are rebuilt with the width read.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // Over the corners of the edge quads; -infinity without edges. The
    // component forms answer the whole shape only for a list holding just
    // the whole object; otherwise they measure the listed vertices and edges.
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    // Another ribbon (a wait-space goal counts) with as many vertices.
    bool HasSameStructure(const Geometry* other) const override;

    // PolylineGeometry, LineStripGeometry
    bool IsVertexInRegion(int index, const PickBeam& beam) const override;
    bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    // 0.
    double GetVertexRadius() const override;
    RibbonGeometry* AsRibbonGeometry() override;
    const RibbonGeometry* AsRibbonGeometry() const override;
    // A crossing beam needs one of the edge's triangles, an enclosing beam both.
    bool IsSegmentInRegion(int index, const PickBeam& beam) const override;
    bool PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    // The width.
    double GetEdgeRadius() const override;

    // (A + o, A - o, B + o) and (A - o, B + o, B - o) for edge A-B; empty for
    // an index that names no edge.
    std::vector<Tri3d> GetSegmentQuad(int index) const;
    Vec3d GetSegmentOffset(const Vec3d& a, const Vec3d& b) const;
    // As GetSegmentQuad with each end's offset averaged with the neighbouring
    // edge's (not renormalised).
    std::vector<Tri3d> GetMiteredSegmentQuad(int index) const;
    double GetWidth() const { return width_; }
    // Stores the width and rebuilds the bounds.
    void SetWidth(double width);

private:
    double width_ = 0.0;
};

}  // namespace geometry
