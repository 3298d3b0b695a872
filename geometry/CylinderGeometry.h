#pragma once

#include "geometry/PointGeometry.h"

struct Cylinder3d;

namespace geometry {

// An upright cylinder (axis along Y) through the position. The position is
// the middle of the axis for the box and for picks, but the foot of the axis
// for the whole-object furthest distances (GetCylinder3d). Picks use a
// capsule of the bounding radius sqrt(r^2 + h^2 / 4), not the radius; beams
// test the bare axis.
class CylinderGeometry : public PointGeometry {
public:
    // Position (0, 0, 0), radius 0.5, height 0.5.
    CylinderGeometry();
    CylinderGeometry(const Vec3d& position, double radius, double height);
    CylinderGeometry(const CylinderGeometry& other);
    ~CylinderGeometry() override;

    static const std::string& S_GetTypeName();

    double GetRadius() const { return radius_; }
    double GetHeight() const { return height_; }
    void SetRadius(double radius) { radius_ = radius; }
    void SetHeight(double height) { height_ = height; }
    // Axis from the position to position + (0, height, 0), radius the
    // bounding radius.
    Cylinder3d GetCylinder3d() const;
    using Geometry::IsEqual;

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // "Radius" and "Height" are both required after "Point"; when one is
    // missing neither changes. Unreadable text reads 0.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    CylinderGeometry* AsCylinderGeometry() override;
    const CylinderGeometry* AsCylinderGeometry() const override;
    float GetBoundingRadius() const override;
    // The whole box when vertex 0 is listed, else empty.
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    // (0, 0, 0).
    Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const override;
    bool HasSameStructure(const Geometry* other) const override;
    // Radius, height, then squared position distance, each within tolerance.
    bool IsEqual(const Geometry* other, double tolerance) const override;

private:
    // The centred pick capsule.
    Cylinder3d GetPickCylinder() const;

    double radius_ = 0.5;
    double height_ = 0.5;
};

}  // namespace geometry
