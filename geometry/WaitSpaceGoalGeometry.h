#pragma once

#include "geometry/RibbonGeometry.h"

#include <string>
#include <vector>

namespace geometry {

// The goal line of a wait space: a ribbon whose vertices are picked as
// spheres of the vertex radius and which takes no room in its owner's bounds
// (empty box and sphere, centroid weight 0). Picks and beams still reject it
// by the strip's own cached box.
class WaitSpaceGoalGeometry : public RibbonGeometry {
public:
    // No vertices, width 0, vertex radius 0.
    WaitSpaceGoalGeometry();
    WaitSpaceGoalGeometry(const std::vector<Vec3d>& vertices, double width, double vertexRadius);
    WaitSpaceGoalGeometry(const WaitSpaceGoalGeometry& other);
    ~WaitSpaceGoalGeometry() override;

    static std::string S_GetTypeName() { return "WaitSpaceGoalGeometry"; }

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // The ribbon, then "VertexRadius" (required).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // Empty when the list holds a whole-object entry, else the strip's.
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    // Always empty.
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    // The strip's centroid with weight 0.
    std::pair<Vec3d, double> GetCentroid() const override;

    // CurveGeometry
    WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry() override;
    const WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry() const override;

    // PolylineGeometry
    bool IsVertexInRegion(int index, const PickBeam& beam) const override;
    bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override;
    double GetVertexRadius() const override;

    // Stores the radius and rebuilds the bounds.
    void SetVertexRadius(double radius);
    // A new goal with the same width and radius and the simplified vertices
    // (more than two vertices) or a copy of them; the caller owns it.
    WaitSpaceGoalGeometry* CreateSimplifiedCopy() const;

private:
    double vertexRadius_ = 0.0;
};

}  // namespace geometry
