#include "geometry/SphereGeometry.h"

#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/XmlTree.h"

namespace geometry {

namespace {

bool WithinTolerance(double difference, double tolerance) {
    return -tolerance <= difference && difference <= tolerance;
}

}  // namespace

SphereGeometry::SphereGeometry() = default;

SphereGeometry::SphereGeometry(const Vec3d& position, double radius) : PointGeometry(position), radius_(radius) {}

SphereGeometry::SphereGeometry(const SphereGeometry& other) : PointGeometry(other), radius_(other.radius_) {}

SphereGeometry::~SphereGeometry() = default;

const std::string& SphereGeometry::S_GetTypeName() {
    static const std::string name = "SphereGeometry";
    return name;
}

Geometry* SphereGeometry::Clone() const { return new SphereGeometry(*this); }

std::string SphereGeometry::GetTypeName() const { return S_GetTypeName(); }

bool SphereGeometry::ReadXml(const xml::Group* group) {
    if (!PointGeometry::ReadXml(group)) return false;
    if (group->GetElement("Radius") == nullptr) return false;
    radius_ = group->GetDouble("Radius", 0.0);
    return true;
}

bool SphereGeometry::WriteXml(xml::Group* group) const {
    if (!PointGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("Radius", radius_));
    return true;
}

SphereGeometry* SphereGeometry::AsSphereGeometry() { return this; }

const SphereGeometry* SphereGeometry::AsSphereGeometry() const { return this; }

float SphereGeometry::GetBoundingRadius() const { return static_cast<float>(radius_); }

BoundingBoxImpl<Vec3d> SphereGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetBoundingBox() : BoundingBoxImpl<Vec3d>();
}

BoundingBoxImpl<Vec3d> SphereGeometry::GetBoundingBox() const {
    const Vec3d r(radius_, radius_, radius_);
    return {GetPosition() - r, GetPosition() + r};
}

BoundingSphereImpl<Vec3d> SphereGeometry::GetBoundingSphere() const {
    return {GetPosition(), static_cast<double>(GetBoundingRadius())};
}

double SphereGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    return FurthestOverComponents(ids, (GetPosition() - point).Length(),
                                  [&] { return GetFurthestDistanceFromPoint(point); });
}

double SphereGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    return (point - GetPosition()).Length() + static_cast<double>(GetBoundingRadius());
}

double SphereGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                            const std::vector<ComponentID>& ids) const {
    return FurthestOverComponents(ids, GetPosition().Dot(direction),
                                  [&] { return GetFurthestSignedDistanceInDirection(direction); });
}

double SphereGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    return GetPosition().Dot(direction) + static_cast<double>(GetBoundingRadius());
}

ComponentID SphereGeometry::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                           Vec3d* snapPoint) const {
    if (!ray.TestSphere(GetBoundingSphere(), hitPoint)) return {};
    if (snapPoint != nullptr) *snapPoint = GetPosition();
    return PickedComponent(kindMask);
}

std::vector<ComponentHit> SphereGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    Vec3d point;
    if (!ray.TestSphere(GetBoundingSphere(), &point)) return {};
    return PickedHits(ray, kindMask, point);
}

std::vector<ComponentID> SphereGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    const BoundingSphereImpl<Vec3d> sphere = GetBoundingSphere();
    if (!beam.ContainsSphere(sphere.centre, sphere.radius)) return {};
    return {PickedComponent(kindMask)};
}

bool SphereGeometry::HasSameStructure(const Geometry* other) const {
    return other == this || (other != nullptr && other->AsSphereGeometry() != nullptr);
}

bool SphereGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    const SphereGeometry* sphere = other != nullptr ? other->AsSphereGeometry() : nullptr;
    if (sphere == nullptr) return false;
    return WithinTolerance(radius_ - sphere->radius_, tolerance) &&
           WithinTolerance((GetPosition() - sphere->GetPosition()).LengthSquared(), tolerance);
}

}  // namespace geometry
