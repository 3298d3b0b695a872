#include "math/Tri3f.h"

#include <cmath>

std::vector<Tri3f> Tri3f::S_FromTriangleFan(const std::vector<Vec3f>& points) {
    std::vector<Tri3f> out;
    if (points.size() < 3) return out;
    out.reserve(points.size() - 2);
    for (std::size_t k = 0; k + 2 < points.size(); ++k) out.emplace_back(points[0], points[k + 1], points[k + 2]);
    return out;
}

std::vector<Tri3f> Tri3f::S_FromTriangleStrip(const std::vector<Vec3f>& points) {
    std::vector<Tri3f> out;
    if (points.size() < 3) return out;
    out.reserve(points.size() - 2);
    for (std::size_t k = 0; k + 2 < points.size(); ++k) {
        if (k % 2 == 0) {
            out.emplace_back(points[k], points[k + 1], points[k + 2]);
        } else {
            out.emplace_back(points[k], points[k + 2], points[k + 1]);
        }
    }
    return out;
}

Vec3d UnitOrthogonal(const Vec3d& v) {
    if (v.LengthSquared() <= 1e-24) return Vec3d(0.0, 0.0, 0.0);
    const double ax = std::abs(v.x), ay = std::abs(v.y), az = std::abs(v.z);
    Vec3d r;
    if (ax <= ay && ax <= az) {
        r = Vec3d(0.0, -v.z, v.y);
    } else if (ay <= az) {
        r = Vec3d(v.z, 0.0, -v.x);
    } else {
        r = Vec3d(-v.y, v.x, 0.0);
    }
    r.Normalize();
    return r;
}

PlaneFrame PlaneFromNormal(const Vec3d& origin, const Vec3d& normal) {
    PlaneFrame p;
    p.origin = origin;
    p.normal = normal;
    p.xAxis = UnitOrthogonal(normal);
    p.yAxis = normal.Cross(p.xAxis);
    p.handedness = 1;
    return p;
}

const PlaneFrame& S_GetPlaneXY() {
    static const PlaneFrame plane{Vec3d(0, 0, 0), Vec3d(0, 0, 1), Vec3d(1, 0, 0), Vec3d(0, 1, 0), 1};
    return plane;
}

double FacetTriangle::GetArea() const {
    const Vec3d e1 = p1 - p0, e2 = p2 - p0;
    return 0.5 * e1.Cross(e2).Length();
}

Vec3d FacetTriangle::GetUnitNormal() const {
    const Vec3d e1 = p1 - p0, e2 = p2 - p0;
    const Vec3d n = e1.Cross(e2) * static_cast<double>(sign);
    const double eps = 2.220446049250313e-16;
    const double e1sq = e1.LengthSquared(), e2sq = e2.LengthSquared();
    if (n.LengthSquared() > e1sq * eps * e2sq) return n / n.Length();
    return UnitOrthogonal(e1sq >= e2sq ? e1 : e2);
}

PlaneFrame FacetTriangle::GetPlane() const { return PlaneFromNormal(p0, GetUnitNormal()); }
