#include "math/Cylinder.h"

#include "math/Ellipse.h"
#include "math/Plane3d.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Cap disc test: the line meets the cap's plane within radius of its centre.
bool HitsCap(const Axis3d& ray, const Plane3d& plane, const Vec3d& centre, double radius, Vec3d* out) {
    Vec3d q;
    if (!ray.IntersectPlane(plane, &q)) return false;
    if (!((q - centre).LengthSquared() <= radius * radius)) return false;
    if (out) *out = q;
    return true;
}

}  // namespace

Vec3d Cylinder3d::GetDirection() const { return (end - start).GetNormalized(); }

Axis3d Cylinder3d::GetAxis() const { return Axis3d(GetDirection(), start); }

double Cylinder3d::GetLength() const { return (end - start).Length(); }

Plane3d Cylinder3d::GetStartCapPlane() const { return Plane3d(-GetDirection(), start); }

Plane3d Cylinder3d::GetEndCapPlane() const { return Plane3d(GetDirection(), end); }

double Cylinder3d::GetSurfaceArea(bool withCaps) const {
    double area = kTwoPi * radius * GetLength();
    if (withCaps) area += kTwoPi * radius * radius;
    return area;
}

std::pair<Vec3d, double> Cylinder3d::GetCentroid() const {
    return {(start + end) / 2.0, GetSurfaceArea(true)};
}

double Cylinder3d::GetFurthestDistanceFromPoint(const Vec3d& p) const {
    const Vec3d u = GetDirection();
    const Vec3d m = start + (end - start) * 0.5;
    const Vec3d& farCap = (m - p).Dot(u) < 0.0 ? start : end;
    const double t = (farCap - p).Dot(u);
    const double rho = (p + u * t - farCap).Length();
    return std::sqrt(t * t * u.LengthSquared() + (rho + radius) * (rho + radius));
}

double Cylinder3d::GetFurthestSignedDistanceInDirection(const Vec3d& dir) const {
    const Vec3d u = GetDirection();
    const double ax = std::abs(u.x), ay = std::abs(u.y), az = std::abs(u.z);
    Vec3d e1;
    if (ay >= ax && ax <= az) {
        e1 = Vec3d(0.0, u.z, -u.y);
    } else if (ay <= ax && ay <= az) {
        e1 = Vec3d(u.z, 0.0, -u.x);
    } else {
        e1 = Vec3d(u.y, -u.x, 0.0);
    }
    e1.Normalize();
    const Vec3d e2 = u.Cross(e1);
    const Vec3d& farCap = start.Dot(dir) > end.Dot(dir) ? start : end;
    const Ellipse3d rim(farCap, e1 * radius, e2 * radius);
    return rim.GetExtentAlong(dir).Dot(dir);
}

bool Cylinder3d::IsOnSurface(const Vec3d& p, bool withCaps, double tol) const {
    const Axis3d axis = GetAxis();
    const double d = (p - axis.ProjectPoint(p)).Length();
    const double a = (p - start).Dot(axis.direction);
    const double h = GetLength();
    if (std::abs(d - radius) <= tol && a >= -tol && a <= h + tol) return true;
    if (withCaps && (std::abs(a) <= tol || std::abs(a - h) <= tol)) return d <= radius + tol;
    return false;
}

bool Axis3d::IntersectCylinder(const Cylinder3d& cyl, Vec3d* entry, Vec3d* exit) const {
    const Vec3d& D = direction;
    const Vec3d& O = origin;
    const Vec3d A = cyl.GetDirection();
    const Plane3d startPlane = cyl.GetStartCapPlane();
    const Plane3d endPlane = cyl.GetEndCapPlane();
    const bool swapped = D.Dot(A) < 0.0;
    const Plane3d& nearPlane = swapped ? endPlane : startPlane;
    const Plane3d& farPlane = swapped ? startPlane : endPlane;
    const Vec3d& nearCentre = swapped ? cyl.end : cyl.start;
    const Vec3d& farCentre = swapped ? cyl.start : cyl.end;

    const Vec3d dxa = D.Cross(A);
    const double a = dxa.LengthSquared();
    if (a == 0.0) {
        const bool nearHit = HitsCap(*this, nearPlane, nearCentre, cyl.radius, entry);
        const bool farHit = HitsCap(*this, farPlane, farCentre, cyl.radius, exit);
        return nearHit || farHit;
    }

    const Vec3d oxa = (O - cyl.start).Cross(A);
    const double b = 2.0 * oxa.Dot(dxa);
    const double c = oxa.LengthSquared() - cyl.radius * cyl.radius;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return false;
    const double root = std::sqrt(disc);
    const double s0 = (-b - root) / (2.0 * a);
    const double s1 = (root - b) / (2.0 * a);
    const Vec3d p0 = O + D * s0;
    const Vec3d p1 = O + D * s1;
    auto inside = [&](const Vec3d& p) {
        return startPlane.SignedDistance(p) <= 0.0 && endPlane.SignedDistance(p) <= 0.0;
    };

    bool entryFound;
    if (inside(p0)) {
        if (entry) *entry = p0;
        entryFound = true;
    } else {
        entryFound = HitsCap(*this, nearPlane, nearCentre, cyl.radius, entry);
    }
    if (inside(p1)) {
        if (exit) *exit = p1;
        return true;
    }
    const bool farHit = HitsCap(*this, farPlane, farCentre, cyl.radius, exit);
    return farHit || entryFound;
}
