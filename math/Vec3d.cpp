#include "math/Vec3d.h"

#include "math/Vec2d.h"
#include "math/Vec3f.h"

#include <cmath>

namespace {

constexpr double kLengthTolerance = 0.000001;

double Det3(const Vec3d& a, const Vec3d& b, const Vec3d& c) { return a.Dot(b.Cross(c)); }

}  // namespace

Vec3d::Vec3d(const Vec3f& v) : x(v.x), y(v.y), z(v.z) {}

Vec3f::Vec3f(const Vec3d& v)
    : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z)) {}

Vec2d Vec3d::S_GetPlanarCoordinates(const Vec3d& u, const Vec3d& v, const Vec3d& p) {
    const double lu = u.Length();
    const double lv = v.Length();
    const bool uZero = lu <= kLengthTolerance;
    const bool vZero = lv <= kLengthTolerance;
    if (uZero && vZero) return {0.0, 0.0};
    if (uZero) return {0.0, v.Dot(p) / v.LengthSquared()};
    if (vZero) return {u.Dot(p) / u.LengthSquared(), 0.0};
    const Vec3d n = u.Cross(v);
    if (n.Length() <= kLengthTolerance) return {u.Dot(p) / u.LengthSquared(), 0.0};
    // Cramer's rule on the columns u, v, n.
    const double det = Det3(u, v, n);
    return {Det3(p, v, n) / det, Det3(u, p, n) / det};
}

void Vec3d::S_ToSpherical(double x, double y, double z, double& r, double& polar, double& azimuth) {
    r = std::sqrt(x * x + y * y + z * z);
    polar = std::atan2(std::sqrt(x * x + y * y), z);
    azimuth = std::atan2(y, x);
}

Vec3d Vec3d::S_Midpoint(const Vec3d& a, const Vec3d& b) {
    return {a.x + (b.x - a.x) * 0.5, a.y + (b.y - a.y) * 0.5, a.z + (b.z - a.z) * 0.5};
}

double Vec3d::S_GetSignedAngle(const Vec3d& a, const Vec3d& b) {
    const Vec3d c = a.Cross(b);
    const double angle = std::atan2(c.Length(), a.Dot(b));
    return c.y < 0.0 ? -angle : angle;
}

float AngleBetweenFloat(const Vec3d& v, const Vec3d& w) {
    const float vx = static_cast<float>(v.x), vy = static_cast<float>(v.y), vz = static_cast<float>(v.z);
    const float wx = static_cast<float>(w.x), wy = static_cast<float>(w.y), wz = static_cast<float>(w.z);
    const float cx = vy * wz - vz * wy;
    const float cy = vz * wx - vx * wz;
    const float cz = vx * wy - vy * wx;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), vx * wx + vy * wy + vz * wz);
}
