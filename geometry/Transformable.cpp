#include "geometry/Transformable.h"

#include "geometry/UnsupportedOperation.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

namespace geometry {

Transformable::~Transformable() = default;

void Transformable::Translate(const Vec3d&) { ThrowUnsupportedOperation(typeid(*this), "Translate"); }

void Transformable::TranslateComponents(const std::vector<ComponentID>&, const Vec3d&) {
    ThrowUnsupportedOperation(typeid(*this), "TranslateComponents");
}

void Transformable::ScaleAbout(const Vec3d&, double) { ThrowUnsupportedOperation(typeid(*this), "ScaleAbout"); }

void Transformable::ScaleComponentsAbout(const std::vector<ComponentID>&, const Vec3d&, double) {
    ThrowUnsupportedOperation(typeid(*this), "ScaleComponentsAbout");
}

void Transformable::ScaleAlong(const Axis3d&, double) { ThrowUnsupportedOperation(typeid(*this), "ScaleAlong"); }

void Transformable::ScaleComponentsAlong(const std::vector<ComponentID>&, const Axis3d&, double) {
    ThrowUnsupportedOperation(typeid(*this), "ScaleComponentsAlong");
}

void Transformable::TransformAbout(const Vec3d&, const Matrix4d&) {
    ThrowUnsupportedOperation(typeid(*this), "TransformAbout");
}

void Transformable::TransformComponentsAbout(const std::vector<ComponentID>&, const Vec3d&, const Matrix4d&) {
    ThrowUnsupportedOperation(typeid(*this), "TransformComponentsAbout");
}

void Transformable::MirrorAcross(const Plane3d&) { ThrowUnsupportedOperation(typeid(*this), "MirrorAcross"); }

void Transformable::MirrorComponentsAcross(const std::vector<ComponentID>&, const Plane3d&) {
    ThrowUnsupportedOperation(typeid(*this), "MirrorComponentsAcross");
}

bool Transformable::FlattenPosition(const Vec3d&, double) {
    ThrowUnsupportedOperation(typeid(*this), "FlattenPosition");
}

bool Transformable::FlattenComponentsPosition(const std::vector<ComponentID>&, const Vec3d&, double) {
    ThrowUnsupportedOperation(typeid(*this), "FlattenComponentsPosition");
}

bool Transformable::HasEditableTopology() const { return false; }
bool Transformable::CanDeleteComponents(const std::vector<ComponentID>&) const { return false; }
bool Transformable::CanSplitComponents(const std::vector<ComponentID>&) const { return false; }
bool Transformable::CanGrowComponents(const std::vector<ComponentID>&) const { return false; }
bool Transformable::SupportsFaceEditing() const { return false; }

bool Transformable::DeletesWholeObject(const std::vector<ComponentID>&) const {
    ThrowUnsupportedOperation(typeid(*this), "DeletesWholeObject");
}

void Transformable::DeleteComponents(const std::vector<ComponentID>&) {
    ThrowUnsupportedOperation(typeid(*this), "DeleteComponents");
}

std::vector<ComponentID> Transformable::SplitComponents(const std::vector<ComponentID>&) {
    ThrowUnsupportedOperation(typeid(*this), "SplitComponents");
}

std::vector<ComponentID> Transformable::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) {
    ThrowUnsupportedOperation(typeid(*this), "GrowComponents");
}

bool Transformable::CanCut() const { return false; }
bool Transformable::CanCutComponents(const std::vector<ComponentID>&) const { return false; }

void Transformable::Cut(const Plane3d&) { ThrowUnsupportedOperation(typeid(*this), "Cut"); }

void Transformable::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {
    ThrowUnsupportedOperation(typeid(*this), "CutComponents");
}

bool Transformable::CanSetEdgeLengths(const std::vector<ComponentID>&) const { return true; }

bool Transformable::SetEdgeLengths(const std::vector<ComponentID>&, double) {
    ThrowUnsupportedOperation(typeid(*this), "SetEdgeLengths");
}

TransformableGeometry::~TransformableGeometry() = default;

TransformableGeometry* TransformableGeometry::AsTransformableGeometry() { return this; }

const TransformableGeometry* TransformableGeometry::AsTransformableGeometry() const { return this; }

Vec3f TransformableGeometry::GetRandomPoint(vq::UniformRandomInterface&) const { return {}; }

Vec3d ScalePointAbout(const Vec3d& p, const Vec3d& centre, double factor) { return (p - centre) * factor + centre; }

Vec3d ScalePointAlong(const Vec3d& p, const Axis3d& axis, double factor) {
    const double t = (p - axis.origin).Dot(axis.direction) * (factor - 1.0);
    return p + axis.direction * t;
}

Vec3d TransformPointAbout(const Vec3d& p, const Vec3d& centre, const Matrix4d& matrix) {
    const Vec3d q = p - centre;
    const double* m = matrix.m;
    const double x = q.x * m[0] + q.y * m[4] + q.z * m[8] + m[12];
    const double y = q.x * m[1] + q.y * m[5] + q.z * m[9] + m[13];
    const double z = q.x * m[2] + q.y * m[6] + q.z * m[10] + m[14];
    const double w = q.x * m[3] + q.y * m[7] + q.z * m[11] + m[15];
    return Vec3d(x / w, y / w, z / w) + centre;
}

bool GetFlattenShift(const Vec3d& p, const Vec3d& normal, double offset, Vec3d& shift) {
    const double length = normal.Length();
    if (!(length > 0.0)) return false;
    const Vec3d move = normal * ((offset - normal.Dot(p) / length) / length);
    if (!(move.Length() > 1e-6)) return false;
    shift = move;
    return true;
}

}  // namespace geometry
