#include "math/PlaneRoutines.h"

#include "math/Line2d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = 0.000001;

double LineDistance2(const Vec2d& a, const Vec2d& b, const Vec2d& p) {
    const Vec2d d = b - a;
    const double len2 = d.LengthSquared();
    if (len2 == 0.0) return (p - a).LengthSquared();
    const Vec2d foot = a + d * ((p - a).Dot(d) / len2);
    return (p - foot).LengthSquared();
}

double LineDistance2(const Vec3d& a, const Vec3d& b, const Vec3d& p) {
    const Vec3d d = b - a;
    const double len2 = d.LengthSquared();
    if (len2 == 0.0) return (p - a).LengthSquared();
    const Vec3d foot = a + d * ((p - a).Dot(d) / len2);
    return (p - foot).LengthSquared();
}

// The longest side by the rule of the thin tests: side 1 when strictly
// longer than both others, else side 2 when strictly longer than side 3.
template <class V>
bool IsThin(const V& a, const V& b, const V& c, double tolerance) {
    const double t2 = tolerance * tolerance;
    const double s1 = (c - b).LengthSquared(), s2 = (a - c).LengthSquared(), s3 = (b - a).LengthSquared();
    if (s1 < t2 || s2 < t2 || s3 < t2) return true;
    if (s1 > s2 && s1 > s3) return LineDistance2(b, c, a) < t2;
    if (s2 > s3) return LineDistance2(c, a, b) < t2;
    return LineDistance2(a, b, c) < t2;
}

}  // namespace

Vec2d ToPlaneCoordinates(const Vec3d& p, const Vec3d& origin, const Vec3d& u, const Vec3d& v) {
    const Vec3d w = p - origin;
    return {w.Dot(u), w.Dot(v)};
}

Vec3d FromPlaneCoordinates(const Vec2d& p, const Vec3d& origin, const Vec3d& u, const Vec3d& v) {
    return origin + u * p.x + v * p.y;
}

Tri2d ToPlaneTriangle(const Tri3d& t, const Vec3d& origin, const Vec3d& u, const Vec3d& v) {
    return {ToPlaneCoordinates(t.a, origin, u, v), ToPlaneCoordinates(t.b, origin, u, v),
            ToPlaneCoordinates(t.c, origin, u, v)};
}

Tri3d FromPlaneTriangle(const Tri2d& t, const Vec3d& origin, const Vec3d& u, const Vec3d& v) {
    return {FromPlaneCoordinates(t.a, origin, u, v), FromPlaneCoordinates(t.b, origin, u, v),
            FromPlaneCoordinates(t.c, origin, u, v)};
}

std::array<double, 4> GetBox2d(const Vec2d& a, const Vec2d& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::array<double, 4> GetBox2d(const Tri2d& t) {
    return {std::min({t.a.x, t.b.x, t.c.x}), std::min({t.a.y, t.b.y, t.c.y}), std::max({t.a.x, t.b.x, t.c.x}),
            std::max({t.a.y, t.b.y, t.c.y})};
}

bool IsThinTriangle(const Tri2d& t, double tolerance) { return IsThin(t.a, t.b, t.c, tolerance); }

bool IsThinTriangle(const Tri3d& t, double tolerance) {
    // Lengths and distances are the same in the triangle's own plane.
    if ((t.b - t.a).Cross(t.c - t.a).GetNormalized().LengthSquared() < 0.1) return true;
    return IsThin(t.a, t.b, t.c, tolerance);
}

bool IsPointInTriangle(const Tri2d& t, const Vec2d& p, bool boundaryCounts) {
    const Vec2d corners[3] = {t.a, t.b, t.c};
    for (int i = 0; i < 3; ++i) {
        const Vec2d& opposite = corners[i];
        const LineSeg2d side(corners[(i + 1) % 3], corners[(i + 2) % 3]);
        if (side.GetDistance(p) <= kEps) {
            if (!boundaryCounts) return false;
            continue;
        }
        if (AreOnOppositeSides(side, p, opposite)) return false;
    }
    return true;
}

int GetSideHoldingSegment(const Tri2d& t, const Vec2d& p, const Vec2d& q) {
    const Vec2d corners[3] = {t.a, t.b, t.c};
    for (int i = 0; i < 3; ++i) {
        const LineSeg2d side(corners[(i + 1) % 3], corners[(i + 2) % 3]);
        if (side.ContainsPoint(p, true) && side.ContainsPoint(q, true)) return i + 1;
    }
    return 0;
}

bool AreOnOppositeSides(const LineSeg2d& s, const Vec2d& p, const Vec2d& q) {
    const Vec2d& d = s.direction;
    const Vec2d p0 = s.origin + d * (p - s.origin).Dot(d);
    const Vec2d q0 = s.origin + d * (q - s.origin).Dot(d);
    return (p - p0).Cross(d) * (q - q0).Cross(d) < 0.0;
}

bool AreOnOppositeSides(const Vec3d& origin, const Vec3d& direction, const Vec3d& p, const Vec3d& q) {
    const Vec3d d = direction.GetNormalized();
    const Vec3d p0 = origin + d * (p - origin).Dot(d);
    const Vec3d q0 = origin + d * (q - origin).Dot(d);
    return (q - q0).Cross(d).Dot((p - p0).Cross(d)) < 0.0;
}

bool DoSegmentsCross(const LineSeg2d& a, const LineSeg2d& b, bool endsOfA, bool bUnbounded, double factor) {
    const double e = factor * kEps;
    const double eA = e / a.length, eB = e / b.length;
    double t = 0.0;
    if (!a.Intersect(b, t)) return false;
    if (endsOfA) {
        if (t < -eA || t > 1.0 + eA) return false;
    } else if (!(t > eA && t < 1.0 - eA)) {
        return false;
    }
    double s = 0.0;
    if (!b.Intersect(a, s)) return false;
    if (s >= -eB && s <= 1.0 + eB) return true;
    return bUnbounded;
}

void SnapPointsToGrid(std::vector<Vec3d>& points, double step) {
    for (Vec3d& p : points) {
        p.x = std::round(p.x / step) * step;
        p.y = std::round(p.y / step) * step;
        p.z = std::round(p.z / step) * step;
    }
}

void InsertTriangleBox(TriangleBoxTree& tree, const Tri2d& t, long long id) {
    const std::array<double, 4> box = GetBox2d(t);
    const double lo[2] = {box[0], box[1]};
    const double hi[2] = {box[2], box[3]};
    tree.Insert(lo, hi, id);
}
