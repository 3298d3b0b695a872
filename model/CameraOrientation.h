#pragma once

#include "math/Vec3d.h"

#include <functional>
#include <map>

// Orientation helpers of camera paths: keeping the camera's up vector
// perpendicular to its view, also where the view passes near the vertical.
// A key-frame parameter k is key frame k; values between are the path
// between two key frames.

// Up vectors by key-frame parameter, ascending.
using CameraUpVectorMap = std::map<double, Vec3d>;
// The camera's position (eye) and target at a key-frame parameter.
using CameraEyeAndTargetFunction = std::function<void(double parameter, Vec3d& eye, Vec3d& target)>;

// True when d x r is longer than sqrt(minSquaredLength); then out (when
// given) becomes the unit vector perpendicular to d in the plane of d and r,
// on r's side. Otherwise out is left alone.
bool ComputeOrthogonalUp(const Vec3d& d, const Vec3d& r, Vec3d* out, double minSquaredLength);

// Fills (t0, t1) with up vectors by halving: each midpoint gets the sum of
// its interval's end up vectors made perpendicular to the view there (a
// perpendicular of the view when the sum is parallel to it or zero), until
// the position and the target each move less than 0.1 over an interval.
// Entries go in depth first: a midpoint before its halves, the first half
// first. Missing ends read as zero and are entered so. Splitting also stops
// after 40 halvings, where the parameters leave no room for a midpoint, and
// at a parameter, position or target that is not finite, so a path that
// jumps cannot recurse without end.
void RefineCameraUpVectors(CameraUpVectorMap& ups, const CameraEyeAndTargetFunction& eyeAndTarget, double t0,
                           double t1, const Vec3d& p0, const Vec3d& p1, const Vec3d& q0, const Vec3d& q1);

// The direction a fraction f of the way from a to b on the great circle
// through them (f = 0 gives a, f = 1 gives b; a = b gives a). For nearly
// opposite directions, where that circle is not defined, a turns by f times
// the angle towards a fixed perpendicular of a, so a unit a stays unit.
void SlerpDirection(Vec3d& out, const Vec3d& a, const Vec3d& b, double f);
