#include "math/Frame.h"

#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>

namespace {

template <class V, class MovePoint>
BoundingBoxImpl<V> MoveBox(const BoundingBoxImpl<V>& box, MovePoint&& move) {
    using S = typename V::value_type;
    BoundingBoxImpl<V> out;  // starts at +max / -max of the component type
    for (int i = 0; i < 8; ++i) {
        const Vec3d corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                           (i & 4) ? box.max.z : box.min.z);
        const Vec3d moved = move(corner);
        const V p(static_cast<S>(moved.x), static_cast<S>(moved.y), static_cast<S>(moved.z));
        out.ExpandToInclude(p);
    }
    return out;
}

}  // namespace

int Frame3d::S_GetHandedness(const Vec3d& x, const Vec3d& y, const Vec3d& z) {
    const double triple = x.Cross(y).Dot(z);
    return (triple > 0.0) - (triple < 0.0);
}

Frame3d Frame3d::TranslatedBy(const Vec3d& v) const { return Frame3d(origin + v, xAxis, yAxis, zAxis, handedness); }

Vec3d Frame3d::S_RotateDirection(const Vec3d& v, const Vec3d& axisDirection, double angle) {
    // The unit quaternion (d sin(a/2), cos(a/2)) as a rotation matrix,
    // without normalising d.
    const double s = std::sin(angle / 2.0);
    const double x = axisDirection.x * s;
    const double y = axisDirection.y * s;
    const double z = axisDirection.z * s;
    const double w = std::cos(angle / 2.0);
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m01 = 2.0 * (x * y - w * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m21 = 2.0 * (y * z + w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Frame3d Frame3d::RotatedAbout(const Vec3d& axisPoint, const Vec3d& axisDirection, double angle) const {
    return Frame3d(axisPoint + S_RotateDirection(origin - axisPoint, axisDirection, angle),
                   S_RotateDirection(xAxis, axisDirection, angle), S_RotateDirection(yAxis, axisDirection, angle),
                   S_RotateDirection(zAxis, axisDirection, angle), handedness);
}

Vec3d Frame3d::ToLocalPoint(const Vec3d& p) const { return ToLocalDirection(p - origin); }

Vec3d Frame3d::ToLocalDirection(const Vec3d& w) const { return {w.Dot(xAxis), w.Dot(yAxis), w.Dot(zAxis)}; }

Vec3d Frame3d::ToWorldPoint(const Vec3d& p) const { return origin + xAxis * p.x + yAxis * p.y + zAxis * p.z; }

Vec3d Frame3d::ToWorldDirection(const Vec3d& w) const { return xAxis * w.x + yAxis * w.y + zAxis * w.z; }

Frame3d Frame3d::ToLocal(const Frame3d& f) const {
    return Frame3d(ToLocalPoint(f.origin), ToLocalDirection(f.xAxis), ToLocalDirection(f.yAxis),
                   ToLocalDirection(f.zAxis));
}

Axis3d Frame3d::ToLocal(const Axis3d& ray) const {
    return Axis3d(ToLocalDirection(ray.direction).GetNormalized(), ToLocalPoint(ray.origin));
}

BoundingBoxImpl<Vec3d> Frame3d::ToLocal(const BoundingBoxImpl<Vec3d>& box) const {
    return MoveBox(box, [this](const Vec3d& p) { return ToLocalPoint(p); });
}

BoundingBoxImpl<Vec3f> Frame3d::ToLocal(const BoundingBoxImpl<Vec3f>& box) const {
    return MoveBox(box, [this](const Vec3d& p) { return ToLocalPoint(p); });
}

LineSeg3d Frame3d::ToLocal(const LineSeg3d& s) const { return LineSeg3d(ToLocalPoint(s.start), ToLocalPoint(s.end)); }

Plane3d Frame3d::ToLocal(const Plane3d& p) const {
    return Plane3d(ToLocalDirection(p.normal), ToLocalPoint(p.point));
}

Tri3d Frame3d::ToLocal(const Tri3d& t) const { return Tri3d(ToLocalPoint(t.a), ToLocalPoint(t.b), ToLocalPoint(t.c)); }

Axis3d Frame3d::ToWorld(const Axis3d& ray) const {
    return Axis3d(ToWorldDirection(ray.direction).GetNormalized(), ToWorldPoint(ray.origin));
}

BoundingBoxImpl<Vec3d> Frame3d::ToWorld(const BoundingBoxImpl<Vec3d>& box) const {
    return MoveBox(box, [this](const Vec3d& p) { return ToWorldPoint(p); });
}

BoundingBoxImpl<Vec3f> Frame3d::ToWorld(const BoundingBoxImpl<Vec3f>& box) const {
    return MoveBox(box, [this](const Vec3d& p) { return ToWorldPoint(p); });
}

LineSeg3d Frame3d::ToWorld(const LineSeg3d& s) const { return LineSeg3d(ToWorldPoint(s.start), ToWorldPoint(s.end)); }

Plane3d Frame3d::ToWorld(const Plane3d& p) const {
    return Plane3d(ToWorldDirection(p.normal), ToWorldPoint(p.point));
}

Tri3d Frame3d::ToWorld(const Tri3d& t) const { return Tri3d(ToWorldPoint(t.a), ToWorldPoint(t.b), ToWorldPoint(t.c)); }

Matrix4d Frame3d::GetRotationMatrix() const {
    return Matrix4d(xAxis.x, xAxis.y, xAxis.z, 0.0, yAxis.x, yAxis.y, yAxis.z, 0.0, zAxis.x, zAxis.y, zAxis.z,
                    0.0, 0.0, 0.0, 0.0, 1.0);
}

Matrix4d Frame3d::GetInverseRotationMatrix() const {
    return Matrix4d(xAxis.x, yAxis.x, zAxis.x, 0.0, xAxis.y, yAxis.y, zAxis.y, 0.0, xAxis.z, yAxis.z, zAxis.z,
                    0.0, 0.0, 0.0, 0.0, 1.0);
}
