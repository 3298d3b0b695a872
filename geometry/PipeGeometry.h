#pragma once

#include "geometry/LineStripGeometry.h"

#include <string>
#include <vector>

namespace geometry {

// A line strip drawn and picked as a tube: each edge a cylinder of the edge
// radius, each vertex a sphere of the vertex radius. A ray picks the spheres
// and cylinders; a beam selects vertices as spheres and edges as bare
// segments. The radii change no vertex; SetEdgeRadius and SetVertexRadius
// leave the cached bounds as they are.
class PipeGeometry : public LineStripGeometry {
public:
    // No vertices, both radii 0.
    PipeGeometry();
    // Radii 0.05 and 0.1.
    explicit PipeGeometry(std::vector<Vec3d> vertices);
    PipeGeometry(std::vector<Vec3d> vertices, double edgeRadius, double vertexRadius);
    PipeGeometry(const PipeGeometry& other);
    ~PipeGeometry() override;

    static double S_GetDefaultEdgeRadius() { return 0.05; }
    static double S_GetDefaultVertexRadius() { return 0.1; }
    static std::string S_GetTypeName() { return "PipeGeometry"; }

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // The curve, then "EdgeRadius" and "VertexRadius" (both required: a
    // missing one answers false, the edge radius read before it stays).
    // The cached bounds are rebuilt with the radii read.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // Over the vertex spheres and edge cylinders; -infinity without vertices.
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    // Another pipe with as many vertices.
    bool HasSameStructure(const Geometry* other) const override;

    // CurveGeometry
    PipeGeometry* AsPipeGeometry() override;
    const PipeGeometry* AsPipeGeometry() const override;

    // PolylineGeometry, LineStripGeometry
    bool IsVertexInRegion(int index, const PickBeam& beam) const override;
    bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    double GetVertexRadius() const override;
    bool IsSegmentInRegion(int index, const PickBeam& beam) const override;
    bool PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    double GetEdgeRadius() const override;

    void SetEdgeRadius(double radius) { edgeRadius_ = radius; }
    void SetVertexRadius(double radius) { vertexRadius_ = radius; }
    // A new pipe with the same radii and the simplified vertices (more than
    // two vertices) or a copy of them; the caller owns it.
    PipeGeometry* CreateSimplifiedCopy() const;

private:
    double edgeRadius_ = 0.0;
    double vertexRadius_ = 0.0;
};

}  // namespace geometry
