#pragma once

#include "geometry/PointGeometry.h"

namespace geometry {

// A sphere around the position. Its bounding radius is the radius rounded to
// float, and the bounding sphere, furthest distances and picks all carry
// that rounding.
class SphereGeometry : public PointGeometry {
public:
    // Position (0, 0, 0), radius 0.5.
    SphereGeometry();
    SphereGeometry(const Vec3d& position, double radius);
    SphereGeometry(const SphereGeometry& other);
    ~SphereGeometry() override;

    static const std::string& S_GetTypeName();

    double GetRadius() const { return radius_; }
    void SetRadius(double radius) { radius_ = radius; }
    using Geometry::IsEqual;

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // "Radius" is required after "Point"; unreadable text reads 0.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    SphereGeometry* AsSphereGeometry() override;
    const SphereGeometry* AsSphereGeometry() const override;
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
    // The bounding sphere is picked; the snap point is the position.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    bool HasSameStructure(const Geometry* other) const override;
    // Radius, then squared position distance, each within tolerance.
    bool IsEqual(const Geometry* other, double tolerance) const override;

private:
    double radius_ = 0.5;
};

}  // namespace geometry
