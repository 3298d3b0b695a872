#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

struct Axis3d;
struct LineSeg3d;
class Plane3d;
struct Tri3d;
class Matrix4d;

// Local coordinate system: origin and three axes, stored as given (never
// normalised). World to local uses dot products with the axes, which inverts
// local to world only for orthonormal axes.
struct Frame3d {
    Vec3d origin;
    Vec3d xAxis{1.0, 0.0, 0.0};
    Vec3d yAxis{0.0, 1.0, 0.0};
    Vec3d zAxis{0.0, 0.0, 1.0};

    Frame3d() = default;
    explicit Frame3d(const Vec3d& origin_) : origin(origin_) {}
    Frame3d(const Vec3d& origin_, const Vec3d& x, const Vec3d& y, const Vec3d& z)
        : origin(origin_), xAxis(x), yAxis(y), zAxis(z) {}

    Vec3d ToLocalPoint(const Vec3d& p) const;
    Vec3d ToLocalDirection(const Vec3d& w) const;
    Vec3d ToWorldPoint(const Vec3d& p) const;
    Vec3d ToWorldDirection(const Vec3d& w) const;

    // f expressed in this frame.
    Frame3d ToLocal(const Frame3d& f) const;
    // Direction moved and renormalised; origin moved as a point.
    Axis3d ToLocal(const Axis3d& ray) const;
    // The axis-aligned box of the eight moved corners.
    BoundingBoxImpl<Vec3d> ToLocal(const BoundingBoxImpl<Vec3d>& box) const;
    BoundingBoxImpl<Vec3f> ToLocal(const BoundingBoxImpl<Vec3f>& box) const;
    LineSeg3d ToLocal(const LineSeg3d& s) const;
    Plane3d ToLocal(const Plane3d& p) const;
    Tri3d ToLocal(const Tri3d& t) const;

    Axis3d ToWorld(const Axis3d& ray) const;
    BoundingBoxImpl<Vec3d> ToWorld(const BoundingBoxImpl<Vec3d>& box) const;
    BoundingBoxImpl<Vec3f> ToWorld(const BoundingBoxImpl<Vec3f>& box) const;
    LineSeg3d ToWorld(const LineSeg3d& s) const;
    Plane3d ToWorld(const Plane3d& p) const;
    Tri3d ToWorld(const Tri3d& t) const;

    // Axes as the columns of the rotation block (local to world directions).
    Matrix4d GetRotationMatrix() const;
    // Axes as the rows of the rotation block (world to local directions).
    Matrix4d GetInverseRotationMatrix() const;
};
