#include "math/Axis3d.h"

#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include <cmath>

Vec3d Axis3d::ProjectPoint(const Vec3d& p) const {
    const double s = (p - origin).Dot(direction);
    return origin + direction * s;
}

Vec3d Axis3d::GetClosestPointToLine(const Axis3d& line) const {
    const Vec3d& d = direction;
    const Vec3d& e = line.direction;
    const double t = d.Dot(e);
    const double u = t * t - 1.0;
    if (std::abs(u) <= 1e-6) return origin;
    const Vec3d w = line.origin - origin;
    const double s = (t * e.Dot(w) - d.Dot(w)) / u;
    return origin + d * s;
}

bool Axis3d::IntersectSphere(const BoundingSphereImpl<Vec3d>& sphere, Vec3d* entry, Vec3d* exit) const {
    const double s = (sphere.centre - origin).Dot(direction);
    const Vec3d m = origin + direction * s;
    const double h2 = (m - sphere.centre).LengthSquared();
    const double r2 = sphere.radius * sphere.radius;
    if (!(r2 >= h2)) return false;
    const double k = std::sqrt(r2 - h2);
    if (entry) *entry = m - direction * k;
    if (exit) *exit = m + direction * k;
    return true;
}

bool Axis3d::IntersectPlane(const Plane3d& plane, Vec3d* point) const {
    const double b = plane.normal.Dot(direction);
    const double g = plane.SignedDistance(origin);
    if (b >= -1e-6 && b <= 1e-6) return false;
    if (point) *point = origin - direction * (g / b);
    return true;
}

bool Axis3d::IntersectTriangle(const Tri3d& tri, Vec3d& point) const {
    const Vec3d& d = direction;
    // Corners projected into the plane through the origin perpendicular to d.
    auto project = [&](const Vec3d& corner) {
        const Vec3d rel = corner - origin;
        return rel - d * rel.Dot(d);
    };
    const Vec3d a = project(tri.a);
    const Vec3d b = project(tri.b);
    const Vec3d c = project(tri.c);
    const double wA = d.Dot(b.Cross(c));
    const double wB = d.Dot(c.Cross(a));
    const double wC = d.Dot(a.Cross(b));
    const bool allPositive = wA > 0.0 && wB > 0.0 && wC > 0.0;
    const bool allNegative = wA < 0.0 && wB < 0.0 && wC < 0.0;
    if (!allPositive && !allNegative) return false;
    const double sum = wA + wB + wC;
    point = (tri.a * wA + tri.b * wB + tri.c * wC) / sum;
    return true;
}
