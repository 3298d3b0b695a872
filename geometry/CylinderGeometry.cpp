#include "geometry/CylinderGeometry.h"

#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/XmlTree.h"
#include "math/Cylinder.h"

#include <cmath>

namespace geometry {

namespace {

bool WithinTolerance(double difference, double tolerance) {
    return -tolerance <= difference && difference <= tolerance;
}

}  // namespace

CylinderGeometry::CylinderGeometry() = default;

CylinderGeometry::CylinderGeometry(const Vec3d& position, double radius, double height)
    : PointGeometry(position), radius_(radius), height_(height) {}

CylinderGeometry::CylinderGeometry(const CylinderGeometry& other)
    : PointGeometry(other), radius_(other.radius_), height_(other.height_) {}

CylinderGeometry::~CylinderGeometry() = default;

const std::string& CylinderGeometry::S_GetTypeName() {
    static const std::string name = "CylinderGeometry";
    return name;
}

Cylinder3d CylinderGeometry::GetCylinder3d() const {
    return Cylinder3d(GetPosition(), GetPosition() + Vec3d(0.0, height_, 0.0),
                      static_cast<double>(GetBoundingRadius()));
}

Cylinder3d CylinderGeometry::GetPickCylinder() const {
    const Vec3d half(0.0, height_ / 2.0, 0.0);
    return Cylinder3d(GetPosition() + half, GetPosition() - half, static_cast<double>(GetBoundingRadius()));
}

Geometry* CylinderGeometry::Clone() const { return new CylinderGeometry(*this); }

std::string CylinderGeometry::GetTypeName() const { return S_GetTypeName(); }

bool CylinderGeometry::ReadXml(const xml::Group* group) {
    if (!PointGeometry::ReadXml(group)) return false;
    if (group->GetElement("Radius") == nullptr || group->GetElement("Height") == nullptr) return false;
    radius_ = group->GetDouble("Radius", 0.0);
    height_ = group->GetDouble("Height", 0.0);
    return true;
}

bool CylinderGeometry::WriteXml(xml::Group* group) const {
    if (!PointGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("Radius", radius_));
    group->AddElement(std::make_unique<xml::Element>("Height", height_));
    return true;
}

CylinderGeometry* CylinderGeometry::AsCylinderGeometry() { return this; }

const CylinderGeometry* CylinderGeometry::AsCylinderGeometry() const { return this; }

float CylinderGeometry::GetBoundingRadius() const {
    return static_cast<float>(std::sqrt(radius_ * radius_ + height_ * height_ / 4.0));
}

BoundingBoxImpl<Vec3d> CylinderGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetBoundingBox() : BoundingBoxImpl<Vec3d>();
}

BoundingBoxImpl<Vec3d> CylinderGeometry::GetBoundingBox() const {
    const Vec3d extent(radius_, height_ / 2.0, radius_);
    return {GetPosition() - extent, GetPosition() + extent};
}

BoundingSphereImpl<Vec3d> CylinderGeometry::GetBoundingSphere() const {
    return {GetPosition(), static_cast<double>(GetBoundingRadius())};
}

double CylinderGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    return FurthestOverComponents(ids, (GetPosition() - point).Length(),
                                  [&] { return GetFurthestDistanceFromPoint(point); });
}

double CylinderGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    return GetCylinder3d().GetFurthestDistanceFromPoint(point);
}

double CylinderGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                              const std::vector<ComponentID>& ids) const {
    return FurthestOverComponents(ids, GetPosition().Dot(direction),
                                  [&] { return GetFurthestSignedDistanceInDirection(direction); });
}

double CylinderGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    return GetCylinder3d().GetFurthestSignedDistanceInDirection(direction);
}

ComponentID CylinderGeometry::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                             Vec3d* snapPoint) const {
    if (!ray.TestCapsule(GetPickCylinder(), hitPoint)) return {};
    if (snapPoint != nullptr) *snapPoint = GetPosition();
    return PickedComponent(kindMask);
}

std::vector<ComponentHit> CylinderGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    Vec3d point;
    if (!ray.TestCapsule(GetPickCylinder(), &point)) return {};
    return PickedHits(ray, kindMask, point);
}

std::vector<ComponentID> CylinderGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    const Cylinder3d axis = GetPickCylinder();
    if (!beam.ContainsSegment(axis.start, axis.end)) return {};
    return {PickedComponent(kindMask)};
}

Vec3f CylinderGeometry::GetRandomPoint(vq::UniformRandomInterface&) const { return Vec3f(0.0f, 0.0f, 0.0f); }

bool CylinderGeometry::HasSameStructure(const Geometry* other) const {
    return other == this || (other != nullptr && other->AsCylinderGeometry() != nullptr);
}

bool CylinderGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    const CylinderGeometry* cylinder = other != nullptr ? other->AsCylinderGeometry() : nullptr;
    if (cylinder == nullptr) return false;
    return WithinTolerance(radius_ - cylinder->radius_, tolerance) &&
           WithinTolerance(height_ - cylinder->height_, tolerance) &&
           WithinTolerance((GetPosition() - cylinder->GetPosition()).LengthSquared(), tolerance);
}

}  // namespace geometry
