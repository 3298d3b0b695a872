#include "math/Quat.h"

#include "math/Matrix4d.h"
#include "math/Matrix4f.h"
#include "math/Vec3f.h"

#include <cmath>

namespace {

constexpr double kAxisEpsilon = 1e-7;

// Divides by the length when the squared length lies outside the unit band;
// answers the divisor used (1 inside the band). A zero vector is left alone.
double NormalizeOutsideBand(Vec3d& v, double lengthSquared) {
    if (lengthSquared >= 0.9999999 && lengthSquared <= 1.0000001) return 1.0;
    const double len = std::sqrt(lengthSquared);
    if (len > 0.0) v /= len;
    return len;
}

}  // namespace

Quat::Quat(double angle, const Vec3d& axis) { SetAngleAxis(angle, axis.x, axis.y, axis.z); }

Quat::Quat(double angle, const Vec3f& axis) { SetAngleAxis(angle, axis.x, axis.y, axis.z); }

Quat::Quat(const Matrix4d& m) : Quat(m.GetRotate()) {}

Quat::Quat(const Matrix4f& m) : Quat(m.ToQuat()) {}

void Quat::SetAngleAxis(double angle, double ax, double ay, double az) {
    const double n = std::sqrt(ax * ax + ay * ay + az * az);
    if (n < kAxisEpsilon) {
        *this = Quat();
        return;
    }
    const double s = std::sin(angle / 2.0);
    x = s * ax / n;
    y = s * ay / n;
    z = s * az / n;
    w = std::cos(angle / 2.0);
}

void Quat::SetRotationSequence(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                               const Vec3d& axis3) {
    const Quat q1(a1, axis1);
    const Quat q2(a2, axis2);
    const Quat q3(a3, axis3);
    *this = q1 * q2 * q3;
}

void Quat::SetRotationSequence(double a1, const Vec3f& axis1, double a2, const Vec3f& axis2, double a3,
                               const Vec3f& axis3) {
    SetRotationSequence(a1, Vec3d(axis1), a2, Vec3d(axis2), a3, Vec3d(axis3));
}

void Quat::SetFromTo(const Vec3d& fromIn, const Vec3d& toIn) {
    Vec3d from = fromIn;
    Vec3d to = toIn;
    const double fromSq = from.LengthSquared();
    const double toSq = to.LengthSquared();
    const double d1 = NormalizeOutsideBand(from, fromSq);
    const bool toInBand = toSq >= 0.9999999 && toSq <= 1.0000001;
    if (!toInBand && std::abs(toSq - fromSq) < kAxisEpsilon) {
        // Equal lengths: divide by the same number so equal vectors stay equal.
        if (d1 > 0.0) to /= d1;
    } else {
        NormalizeOutsideBand(to, toSq);
    }

    const double t = 1.0 + from.Dot(to);
    if (t >= kAxisEpsilon) {
        w = std::sqrt(t / 2.0);
        const Vec3d c = from.Cross(to) / (2.0 * w);
        x = c.x;
        y = c.y;
        z = c.z;
        return;
    }
    // Opposite directions: a half turn about an axis perpendicular to from.
    Vec3d axis;
    if (std::abs(from.x) < 0.6) {
        axis = Vec3d(0.0, from.z, -from.y) / std::sqrt(1.0 - from.x * from.x);
    } else if (std::abs(from.y) < 0.6) {
        axis = Vec3d(-from.z, 0.0, from.x) / std::sqrt(1.0 - from.y * from.y);
    } else {
        axis = Vec3d(from.y, -from.x, 0.0) / std::sqrt(1.0 - from.z * from.z);
    }
    x = axis.x;
    y = axis.y;
    z = axis.z;
    w = 0.0;
}

void Quat::SetFromTo(const Vec3f& from, const Vec3f& to) { SetFromTo(Vec3d(from), Vec3d(to)); }

void Quat::SetFromToByAngle(const Vec3d& from, const Vec3d& to) {
    const double c = from.Dot(to) / (from.Length() * to.Length());
    if (std::abs(c - 1.0) < kAxisEpsilon) {
        SetAngleAxis(0.0, 0.0, 0.0, 1.0);
        return;
    }
    if (!(std::abs(c + 1.0) < kAxisEpsilon)) {
        const Vec3d axis = from.Cross(to);
        SetAngleAxis(std::acos(c), axis.x, axis.y, axis.z);
        return;
    }
    // Half turn about an axis perpendicular to from, taken against the
    // coordinate axis along which from is smallest.
    const double ax = std::abs(from.x);
    const double ay = std::abs(from.y);
    const double az = std::abs(from.z);
    Vec3d coordinateAxis;
    if (ax < ay && ax < az) {
        coordinateAxis = Vec3d(1.0, 0.0, 0.0);
    } else if (ay <= ax && ay < az) {
        coordinateAxis = Vec3d(0.0, 1.0, 0.0);
    } else {
        coordinateAxis = Vec3d(0.0, 0.0, 1.0);
    }
    Vec3d axis = from.Cross(coordinateAxis);
    axis.Normalize();
    *this = Quat(axis.x, axis.y, axis.z, 0.0);
}

Quat Quat::operator*(const Quat& b) const {
    const double x1 = x, y1 = y, z1 = z, w1 = w;
    const double x2 = b.x, y2 = b.y, z2 = b.z, w2 = b.w;
    return {w1 * x2 + x1 * w2 + z1 * y2 - y1 * z2, w1 * y2 + y1 * w2 + z2 * x1 - z1 * x2,
            w1 * z2 + z1 * w2 + y1 * x2 - x1 * y2, w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2};
}

void Quat::GetAngleAxis(double& angle, double& ax, double& ay, double& az) const {
    const double n = std::sqrt(x * x + y * y + z * z);
    angle = 2.0 * std::atan2(n, w);
    if (n != 0.0) {
        ax = x / n;
        ay = y / n;
        az = z / n;
    } else {
        ax = 0.0;
        ay = 0.0;
        az = 1.0;
    }
}

void Quat::GetAngleAxis(double& angle, Vec3d& axis) const { GetAngleAxis(angle, axis.x, axis.y, axis.z); }

void Quat::GetAngleAxis(double& angle, Vec3f& axis) const {
    Vec3d a;
    GetAngleAxis(angle, a);
    axis = Vec3f(a);
}

Vec3d Quat::Rotate(const Vec3d& v) const {
    const Vec3d u(x, y, z);
    return v + u.Cross(v) * (2.0 * w) + u.Cross(u.Cross(v)) * 2.0;
}

Matrix4d Quat::ToMatrix4d() const {
    Matrix4d m;
    m.MakeIdentity();
    m.SetRotate(*this);
    return m;
}

Matrix4f Quat::ToMatrix4f() const {
    Matrix4f m;
    m.SetIdentity();
    m.SetRotationBlock(*this);
    return m;
}

Quat Slerp(double t, const Quat& a, const Quat& bIn) {
    Quat b = bIn;
    double c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (c < 0.0) {
        b = Quat(-b.x, -b.y, -b.z, -b.w);
        c = -c;
    }
    double wa;
    double wb;
    if (1.0 - c > 1e-5) {
        const double theta = std::acos(c);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    } else {
        wa = 1.0 - t;
        wb = t;
    }
    return {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
}
