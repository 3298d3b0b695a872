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
//
// handedness is the sign of (xAxis x yAxis) . zAxis: +1, -1, or 0 for a
// degenerate (or NaN) basis. Every constructor from axes computes it, except
// the one that is handed it with axes copied from a frame that has it.
struct Frame3d {
    Vec3d origin;
    Vec3d xAxis{1.0, 0.0, 0.0};
    Vec3d yAxis{0.0, 1.0, 0.0};
    Vec3d zAxis{0.0, 0.0, 1.0};
    int handedness = 1;

    Frame3d() = default;
    explicit Frame3d(const Vec3d& origin_) : origin(origin_) {}
    Frame3d(const Vec3d& origin_, const Vec3d& x, const Vec3d& y, const Vec3d& z)
        : origin(origin_), xAxis(x), yAxis(y), zAxis(z), handedness(S_GetHandedness(x, y, z)) {}
    Frame3d(const Vec3d& origin_, const Vec3d& x, const Vec3d& y, const Vec3d& z, int handedness_)
        : origin(origin_), xAxis(x), yAxis(y), zAxis(z), handedness(handedness_) {}

    // Sign of (x cross y) . z.
    static int S_GetHandedness(const Vec3d& x, const Vec3d& y, const Vec3d& z);
    // Recomputes handedness from the axes.
    void UpdateHandedness() { handedness = S_GetHandedness(xAxis, yAxis, zAxis); }

    // origin + x xAxis + y yAxis + z zAxis, and the same without the origin.
    Vec3d PointToGlobal(double x, double y, double z) const { return ToWorldPoint(Vec3d(x, y, z)); }
    Vec3d DirectionToGlobal(double x, double y, double z) const { return ToWorldDirection(Vec3d(x, y, z)); }
    // Origin moved by v; axes and handedness kept.
    Frame3d TranslatedBy(const Vec3d& v) const;
    // Axes turned and the origin turned about the line through axisPoint
    // along axisDirection, by angle radians (right-hand rule); handedness
    // kept. The direction is not normalised: pass a unit direction.
    Frame3d RotatedAbout(const Vec3d& axisPoint, const Vec3d& axisDirection, double angle) const;
    // The rotation of RotatedAbout applied to one direction.
    static Vec3d S_RotateDirection(const Vec3d& v, const Vec3d& axisDirection, double angle);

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
