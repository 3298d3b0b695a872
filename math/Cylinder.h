#pragma once

#include "math/Axis3d.h"
#include "math/Vec3d.h"

#include <utility>

class Plane3d;

// Finite right circular cylinder with flat end caps around start and end.
// A degenerate cylinder (start equal to end) has a zero direction.
struct Cylinder3d {
    Vec3d start;
    Vec3d end;
    double radius = 0.0;

    Cylinder3d() = default;
    Cylinder3d(const Vec3d& start_, const Vec3d& end_, double radius_) : start(start_), end(end_), radius(radius_) {}

    Vec3d GetDirection() const;
    Axis3d GetAxis() const;
    double GetLength() const;
    // Outward normals: -direction at start, +direction at end.
    Plane3d GetStartCapPlane() const;
    Plane3d GetEndCapPlane() const;
    double GetSurfaceArea(bool withCaps) const;
    // (midpoint, full surface area with both caps).
    std::pair<Vec3d, double> GetCentroid() const;
    double GetFurthestDistanceFromPoint(const Vec3d& p) const;
    // Largest x . dir over the points x of the cylinder.
    double GetFurthestSignedDistanceInDirection(const Vec3d& dir) const;
    bool IsOnSurface(const Vec3d& p, bool withCaps, double tolerance) const;
};
