#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

class Plane3d;
struct Tri3d;
struct Cylinder3d;

// Infinite line through origin along a unit direction. The pick ray begins
// with this same pair and answers the same hit tests. The tests never
// normalise the direction and never restrict the line parameter to s >= 0:
// shapes behind the origin are hit too. Null output pointers are not written.
struct Axis3d {
    Vec3d direction;
    Vec3d origin;

    Axis3d() = default;
    Axis3d(const Vec3d& direction_, const Vec3d& origin_) : direction(direction_), origin(origin_) {}

    // The point of the line nearest to p.
    Vec3d ProjectPoint(const Vec3d& p) const;
    // The point of this line nearest to the other line; the origin when the
    // two are parallel.
    Vec3d GetClosestPointToLine(const Axis3d& line) const;
    bool IntersectSphere(const BoundingSphereImpl<Vec3d>& sphere, Vec3d* entry, Vec3d* exit) const;
    bool IntersectPlane(const Plane3d& plane, Vec3d* point) const;
    // A line through an edge or corner counts as a miss; point is written only on a hit.
    bool IntersectTriangle(const Tri3d& tri, Vec3d& point) const;
    // Where the line enters and leaves the solid cylinder.
    bool IntersectCylinder(const Cylinder3d& cylinder, Vec3d* entry, Vec3d* exit) const;
};
