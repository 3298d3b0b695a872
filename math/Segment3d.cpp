#include "math/Segment3d.h"

#include "math/Tri3d.h"
#include "math/Vec2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kZero = 1e-6;

bool IsZero(double v) { return v >= -kZero && v <= kZero; }

}  // namespace

Vec3d LineSeg3d::GetDirection() const { return (end - start).GetNormalized(); }

double LineSeg3d::GetProjectedLength(const Vec3d& point) const {
    if (IsZero((end - start).Length())) return 0.0;
    return (point - start).Dot(GetDirection());
}

Vec3d LineSeg3d::GetPointAtDistance(double d) const { return start + GetDirection() * d; }

Vec3d LineSeg3d::GetClosestPoint(const Vec3d& point) const {
    const double length = (end - start).Length();
    if (IsZero(length)) return start;
    const Vec3d dir = GetDirection();
    double s = (point - start).Dot(dir);
    s = std::min(s, length);
    s = std::max(s, 0.0);
    return start + dir * s;
}

Vec3d LineSeg3d::GetClosestPointToLine(const Vec3d& linePoint, const Vec3d& lineDirection) const {
    Vec3d dirA = GetDirection();
    Vec3d dirB = lineDirection;
    return GetClosestPoint(S_GetClosestPointOnLine(start, dirA, linePoint, dirB));
}

Vec3d LineSeg3d::S_GetClosestPointOnLine(const Vec3d& originA, Vec3d& dA, const Vec3d& originB, Vec3d& dB) {
    dA.Normalize();
    dB.Normalize();
    const double theta = std::abs(std::atan2(dA.Cross(dB).Length(), dA.Dot(dB)));
    if (IsZero(theta) || IsZero(theta - std::numbers::pi)) return originA;
    const Vec3d n = dA.Cross(dB).GetNormalized();
    const Vec2d a = Vec3d::S_GetPlanarCoordinates(dA, dB, originA);
    const Vec2d b = Vec3d::S_GetPlanarCoordinates(dA, dB, originB);
    // Line B's position along dA, line A's own offsets along dB and n.
    return dA * b.x + dB * a.y + n * n.Dot(originA);
}

double LineSeg3d::S_GetDistance(const Vec3d& a, const Vec3d& b, const Vec3d& point) {
    const Vec3d ab = b - a;
    const double g = ab.Length();
    const Vec3d u = g > 0.0 ? ab / g : ab;
    const Vec3d ap = point - a;
    const double o = ap.Dot(u);
    if (o <= 0.0) return ap.Length();
    if (g > o) return (u * o - ap).Length();
    return (point - b).Length();
}

double LineSeg3d::S_GetLineDistance(const Vec3d& a, const Vec3d& b, const Vec3d& point) {
    const Vec3d u = (b - a).GetNormalized();
    const Vec3d ap = point - a;
    const double m = ap.Dot(u);
    return (u * m - ap).Length();
}

bool LineSeg3d::IntersectTriangle(const Tri3d& t, Vec3d& hit) const {
    hit = Vec3d();
    const Vec3d n = (t.b - t.a).Cross(t.c - t.a).GetNormalized();
    const double ds = (start - t.a).Dot(n);
    const double de = (end - t.a).Dot(n);
    // Written so that NaN distances report no crossing.
    if (!(std::abs(de - ds) > kZero)) return false;
    if ((ds < -kZero && de < -kZero) || (ds > kZero && de > kZero)) return false;
    hit = (start * de - end * ds) / (de - ds);
    return (t.b - t.a).Cross(hit - t.a).Dot(n) >= 0.0 && (t.c - t.b).Cross(hit - t.b).Dot(n) >= 0.0 &&
           (t.a - t.c).Cross(hit - t.c).Dot(n) >= 0.0;
}
