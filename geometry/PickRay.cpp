#include "geometry/PickRay.h"

#include "math/Cylinder.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"
#include "math/Tri3f.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace geometry {

namespace {

// Smallest and largest square of the values in [lo, hi].
void SquareRange(double lo, double hi, double& minSquare, double& maxSquare) {
    maxSquare = std::max(lo * lo, hi * hi);
    minSquare = (lo <= 0.0 && hi >= 0.0) ? 0.0 : std::min(lo * lo, hi * hi);
}

}  // namespace

PickRay::PickRay() : rayFrame(Vec3d(), Vec3d(), Vec3d(), Vec3d()), eyeFrame(Vec3d(), Vec3d(), Vec3d(), Vec3d()) {}

PickRay::PickRay(const Axis3d& ray, double tolerance_, double angle_, const Frame3d& eyeFrame_, double nearDistance_)
    : Axis3d(ray),
      tolerance(tolerance_),
      toleranceSquared(tolerance_ * tolerance_),
      angle(angle_),
      eyeFrame(eyeFrame_),
      nearDistance(nearDistance_) {
    if (angle > 0.0) {
        sinAngle = std::sin(angle);
        sinAngleSquared = sinAngle * sinAngle;
    }
    const Vec3d y = UnitOrthogonal(direction);
    rayFrame = Frame3d(origin, direction, y, direction.Cross(y));
}

bool PickRay::CanPick() const {
    // Without a direction there is no frame: every point would sit on the axis.
    return direction.LengthSquared() > 1e-24 && rayFrame.yAxis.LengthSquared() > 1e-24;
}

bool PickRay::PassesNear(const Vec3d& world) const {
    return -(world - eyeFrame.origin).Dot(eyeFrame.zAxis) >= nearDistance;
}

bool PickRay::TestLocalPoint(const Vec3d& local, const Vec3d& world, Vec3d* out) const {
    // Written so that a NaN coordinate fails.
    if (!(local.x >= 0.0)) return false;
    const double offsetSquared = local.y * local.y + local.z * local.z;
    if (!(offsetSquared <= local.LengthSquared() * sinAngleSquared + toleranceSquared)) return false;
    if (!PassesNear(world)) return false;
    if (out) *out = world;
    return true;
}

// a and b are the segment's ends in world coordinates.
bool PickRay::TestLocalSegment(const Vec3d& a, const Vec3d& b, Vec3d* out) const {
    const Vec3d la = rayFrame.ToLocalPoint(a);
    const Vec3d lb = rayFrame.ToLocalPoint(b);
    const double dy = lb.y - la.y;
    const double dz = lb.z - la.z;
    const double e = dy * dy + dz * dz;
    if (e >= -1e-6 && e <= 1e-6) {
        // Along the axis: the nearer end first.
        const bool bFirst = lb.x < la.x;
        if (TestLocalPoint(bFirst ? lb : la, bFirst ? b : a, out)) return true;
        return TestLocalPoint(bFirst ? la : lb, bFirst ? a : b, out);
    }
    const double s = -(dz * la.z + dy * la.y) / e;
    if (!(s >= 0.0 && s <= 1.0)) return false;
    return TestLocalPoint(la + (lb - la) * s, a + (b - a) * s, out);
}

// a, b and c are the triangle's corners in world coordinates.
bool PickRay::TestLocalTriangle(const Vec3d& a, const Vec3d& b, const Vec3d& c, bool edgesOnly, Vec3d* out) const {
    if (edgesOnly) {
        bool found = false;
        Vec3d best;
        double bestDepth = std::numeric_limits<double>::infinity();
        const Vec3d corners[4] = {a, b, c, a};
        for (int i = 0; i < 3; ++i) {
            Vec3d hit;
            if (!TestLocalSegment(corners[i], corners[i + 1], &hit)) continue;
            const double depth = (hit - origin).Dot(direction);
            if (!found || depth < bestDepth) {
                found = true;
                best = hit;
                bestDepth = depth;
            }
        }
        if (found && out) *out = best;
        return found;
    }
    const Vec3d la = rayFrame.ToLocalPoint(a);
    const Vec3d lb = rayFrame.ToLocalPoint(b);
    const Vec3d lc = rayFrame.ToLocalPoint(c);
    const double f = (lc.z * lb.y - lc.y * lb.z) / 2.0;
    const double g = (lc.y * la.z - lc.z * la.y) / 2.0;
    const double h = (lb.z * la.y - lb.y * la.z) / 2.0;
    const bool allNonPositive = f <= 0.0 && g <= 0.0 && h <= 0.0;
    const bool allNonNegative = f >= 0.0 && g >= 0.0 && h >= 0.0;
    if (!allNonPositive && !allNonNegative) return false;
    // All three zero: the triangle is seen edge-on with the axis in its
    // plane, which has no surface crossing to report (at any lateral
    // distance it would otherwise "hit" at the ray's origin).
    const double sum = f + g + h;
    if (sum == 0.0) return false;
    const double depth = (f * la.x + g * lb.x + h * lc.x) / sum;
    const Vec3d hit = rayFrame.origin + rayFrame.xAxis * depth;
    if (!PassesNear(hit)) return false;
    if (out) *out = hit;
    return true;
}

bool PickRay::TestPoint(const Vec3d& p, Vec3d* out) const {
    if (!CanPick()) return false;
    return TestLocalPoint(rayFrame.ToLocalPoint(p), p, out);
}

bool PickRay::TestSegment(const LineSeg3d& s, Vec3d* out) const {
    if (!CanPick()) return false;
    return TestLocalSegment(s.start, s.end, out);
}

bool PickRay::TestTriangle(const Tri3d& t, bool edgesOnly, Vec3d* out) const {
    if (!CanPick()) return false;
    return TestLocalTriangle(t.a, t.b, t.c, edgesOnly, out);
}

bool PickRay::TestQuad(const Quad3d& q, bool edgesOnly, Vec3d* out) const {
    if (!CanPick()) return false;
    if (edgesOnly) {
        const Vec3d corners[5] = {q.p0, q.p1, q.p2, q.p3, q.p0};
        for (int i = 0; i < 4; ++i) {
            if (TestLocalSegment(corners[i], corners[i + 1], out)) return true;
        }
        return false;
    }
    for (const Tri3d& t : Quad3d::SplitIntoTriangles(q)) {
        if (TestLocalTriangle(t.a, t.b, t.c, false, out)) return true;
    }
    return false;
}

bool PickRay::TestSphere(const BoundingSphereImpl<Vec3d>& sphere, Vec3d* out) const {
    if (!CanPick()) return false;
    Vec3d entry;
    if (IntersectSphere(sphere, &entry, nullptr)) {
        if (!PassesNear(entry)) return false;
        if (out) *out = entry;
        return true;
    }
    // The sphere point nearest the ray's line.
    const Vec3d fromCentre = origin - sphere.centre;
    const Vec3d w = fromCentre - direction * fromCentre.Dot(direction);
    return TestPoint(sphere.centre + w.GetNormalized() * sphere.radius, out);
}

bool PickRay::TestCapsule(const Cylinder3d& capsule, Vec3d* out) const {
    if (!CanPick()) return false;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Vec3d entry(nan, nan, nan);
    Vec3d exit(nan, nan, nan);
    if (IntersectCylinder(capsule, &entry, &exit)) {
        if (out) *out = std::isnan(entry.x) ? exit : entry;
        return true;
    }
    // A wider ray whose pick volume lies the capsule radius outside this one's.
    PickRay wider = *this;
    if (angle > 0.0 && sinAngle != 0.0) {
        wider.origin = origin - direction * (capsule.radius / sinAngle);
        wider.rayFrame.origin = wider.origin;
    } else {
        wider.tolerance = tolerance + capsule.radius;
        wider.toleranceSquared = wider.tolerance * wider.tolerance;
    }
    Vec3d passed;
    if (!wider.TestLocalSegment(capsule.start, capsule.end, &passed)) return false;
    if (out) *out = ProjectPoint(passed) - direction * (2.0 * capsule.radius);
    return true;
}

bool PickRay::TestBox(const BoundingBoxImpl<Vec3d>& box) const {
    if (!CanPick()) return false;
    const BoundingBoxImpl<Vec3d> local = rayFrame.ToLocal(box);
    if (local.max.x < 0.0) return false;
    double xMin2 = 0.0, xMax2 = 0.0, yMin2 = 0.0, yMax2 = 0.0, zMin2 = 0.0, zMax2 = 0.0;
    SquareRange(local.min.x, local.max.x, xMin2, xMax2);
    SquareRange(local.min.y, local.max.y, yMin2, yMax2);
    SquareRange(local.min.z, local.max.z, zMin2, zMax2);
    return (xMax2 + yMax2 + zMax2) * sinAngleSquared + toleranceSquared >= yMin2 + zMin2;
}

bool PickRay::IsPointOccluded(const Vec3d& p, const Tri3d& t) const {
    if (!CanPick()) return false;
    Axis3d towards;
    if (tolerance > 0.0) {
        towards = Axis3d(direction, p - direction * (p - origin).Dot(direction));
    } else {
        towards = Axis3d((p - eyeFrame.origin).GetNormalized(), eyeFrame.origin);
    }
    const PickRay q(towards, 1e-6, 0.0, eyeFrame, nearDistance);
    Vec3d hit;
    if (!q.CanPick() || !q.TestLocalTriangle(t.a, t.b, t.c, false, &hit)) return false;
    const double hitDepth = (hit - q.origin).Dot(q.direction);
    const double pointDepth = (p - q.origin).Dot(q.direction);
    return hitDepth < pointDepth - 0.001;
}

PickRay PickRay::ToLocal(const Frame3d& frame) const {
    PickRay local = *this;
    static_cast<Axis3d&>(local) = frame.ToLocal(static_cast<const Axis3d&>(*this));
    local.rayFrame = frame.ToLocal(rayFrame);
    local.eyeFrame = frame.ToLocal(eyeFrame);
    return local;
}

double PickRay::GetDistanceFromAxis(const Vec3d& p) const {
    const Vec3d local = rayFrame.ToLocalPoint(p);
    return std::sqrt(local.y * local.y + local.z * local.z);
}

double PickRay::GetAngleFromAxis(const Vec3d& p) const {
    const Vec3d local = rayFrame.ToLocalPoint(p);
    return std::atan2(std::sqrt(local.y * local.y + local.z * local.z), local.x);
}

ComponentHit MakeComponentHit(const PickRay& ray, const ComponentID& id, const Vec3d& point) {
    ComponentHit hit;
    hit.id = id;
    hit.hitPoint = point;
    hit.distance = (point - ray.origin).Dot(ray.direction);
    hit.snapPoint = point;
    return hit;
}

}  // namespace geometry
