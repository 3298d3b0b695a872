#pragma once

#include "geometry/ComponentID.h"
#include "math/Axis3d.h"
#include "math/BoundingVolumes.h"
#include "math/Frame.h"
#include "math/Vec3d.h"

struct LineSeg3d;
struct Tri3d;
struct Quad3d;
struct Cylinder3d;

namespace geometry {

// The ray through the cursor with which the view picks components: a unit
// direction and an origin (the Axis3d part, in that order) widened by a
// distance tolerance and an angular tolerance into a cone, so thin things
// can be hit. Nothing nearer the eye than nearDistance is picked.
//
// In the ray's frame (origin, X = direction, Y = UnitOrthogonal(direction),
// Z = X x Y) a point (x, y, z) is in the pick volume when x >= 0 and
// y^2 + z^2 <= (x^2 + y^2 + z^2) sin^2(angle) + tolerance^2.
//
// A ray whose direction is (nearly) zero has no frame and picks nothing. The
// tests write their world hit point to out (when not null) only on success.
class PickRay : public Axis3d {
public:
    double tolerance = 0.0;
    double toleranceSquared = 0.0;
    double angle = 0.0;  // radians, half-angle of the cone
    double sinAngle = 0.0;
    double sinAngleSquared = 0.0;
    Frame3d rayFrame;
    Frame3d eyeFrame;  // the viewpoint's; its Z points from the scene to the eye
    double nearDistance = 0.0;

    // Every field zero.
    PickRay();
    PickRay(const Axis3d& ray, double tolerance, double angle, const Frame3d& eyeFrame, double nearDistance);

    bool TestPoint(const Vec3d& p, Vec3d* out) const;
    // The segment point nearest the axis is tested (the nearer end first for
    // a segment along the axis).
    bool TestSegment(const LineSeg3d& s, Vec3d* out) const;
    // The axis through the surface, or with edgesOnly the nearest passing edge.
    bool TestTriangle(const Tri3d& t, bool edgesOnly, Vec3d* out) const;
    bool TestQuad(const Quad3d& q, bool edgesOnly, Vec3d* out) const;
    bool TestSphere(const BoundingSphereImpl<Vec3d>& sphere, Vec3d* out) const;
    // A capsule around a-b (the cylinder's start and end) with its radius; a
    // hit off the exact cylinder is pulled 2 radius back along the ray.
    bool TestCapsule(const Cylinder3d& capsule, Vec3d* out) const;
    // A quick, conservative reject: a box may pass with nothing pickable in it.
    bool TestBox(const BoundingBoxImpl<Vec3d>& box) const;
    // Whether t hides p from the eye by more than 0.001 of depth.
    bool IsPointOccluded(const Vec3d& p, const Tri3d& t) const;

    // The same ray in the coordinates of frame.
    PickRay ToLocal(const Frame3d& frame) const;

    // sqrt(y^2 + z^2) of p in the ray frame.
    double GetDistanceFromAxis(const Vec3d& p) const;
    // atan2(sqrt(y^2 + z^2), x) of p in the ray frame.
    double GetAngleFromAxis(const Vec3d& p) const;

private:
    bool CanPick() const;
    bool PassesNear(const Vec3d& world) const;
    bool TestLocalPoint(const Vec3d& local, const Vec3d& world, Vec3d* out) const;
    bool TestLocalSegment(const Vec3d& a, const Vec3d& b, Vec3d* out) const;
    bool TestLocalTriangle(const Vec3d& a, const Vec3d& b, const Vec3d& c, bool edgesOnly, Vec3d* out) const;
};

// The hit a shape reports for id at point: the point as hit and snap point,
// its depth along the ray, handle fields -1, 0, -1.
ComponentHit MakeComponentHit(const PickRay& ray, const ComponentID& id, const Vec3d& point);

}  // namespace geometry
