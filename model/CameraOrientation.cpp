#include "model/CameraOrientation.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kStopSquaredMove = 0.01;
constexpr double kMinSquaredCross = 1e-6;
constexpr int kMaxHalvings = 40;
// Below this sine of an angle near pi the great circle is too ill-defined
// to follow.
constexpr double kMinOppositeSine = 1e-6;

bool IsFinite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A vector perpendicular to d from its two larger components, the smallest
// component (ties: x, then y) left out.
Vec3d Perpendicular(const Vec3d& d) {
    const double ax = std::fabs(d.x);
    const double ay = std::fabs(d.y);
    const double az = std::fabs(d.z);
    if (ax <= ay && ax <= az) return {0.0, d.z, -d.y};
    if (ay <= ax && ay <= az) return {d.z, 0.0, -d.x};
    return {d.y, -d.x, 0.0};
}

void Refine(CameraUpVectorMap& ups, const CameraEyeAndTargetFunction& eyeAndTarget, double t0, double t1,
            const Vec3d& p0, const Vec3d& p1, const Vec3d& q0, const Vec3d& q1, int depth) {
    const double eyeMove = (p1 - p0).LengthSquared();
    const double targetMove = (q1 - q0).LengthSquared();
    if (!std::isfinite(eyeMove) || !std::isfinite(targetMove) || !std::isfinite(t0) || !std::isfinite(t1)) return;
    if (eyeMove < kStopSquaredMove && targetMove < kStopSquaredMove) return;
    const Vec3d u0 = ups[t0];
    const Vec3d u1 = ups[t1];
    if (depth >= kMaxHalvings) return;
    const double tm = (t0 + t1) * 0.5;
    if (!(tm > t0 && tm < t1)) return;

    Vec3d pm;
    Vec3d qm;
    eyeAndTarget(tm, pm, qm);
    if (!IsFinite(pm) || !IsFinite(qm)) return;
    Vec3d d = qm - pm;
    d.Normalize();
    const Vec3d s = u0 + u1;
    const Vec3d c = d.Cross(s);
    Vec3d u = c.LengthSquared() > kMinSquaredCross ? c.Cross(d) : Perpendicular(d);
    u.Normalize();
    ups[tm] = u;

    Refine(ups, eyeAndTarget, t0, tm, p0, pm, q0, qm, depth + 1);
    Refine(ups, eyeAndTarget, tm, t1, pm, p1, qm, q1, depth + 1);
}

}  // namespace

bool ComputeOrthogonalUp(const Vec3d& d, const Vec3d& r, Vec3d* out, double minSquaredLength) {
    const Vec3d c = d.Cross(r);
    if (!(c.LengthSquared() > minSquaredLength)) return false;
    if (out != nullptr) {
        *out = c.Cross(d);
        out->Normalize();
    }
    return true;
}

void RefineCameraUpVectors(CameraUpVectorMap& ups, const CameraEyeAndTargetFunction& eyeAndTarget, double t0,
                           double t1, const Vec3d& p0, const Vec3d& p1, const Vec3d& q0, const Vec3d& q1) {
    Refine(ups, eyeAndTarget, t0, t1, p0, p1, q0, q1, 0);
}

void SlerpDirection(Vec3d& out, const Vec3d& a, const Vec3d& b, double f) {
    const double theta = std::fabs(Vec3d::S_GetSignedAngle(a, b));
    const double sine = std::sin(theta);
    if (sine == 0.0) {
        out = a;
        return;
    }
    if (theta > std::numbers::pi / 2 && sine < kMinOppositeSine) {
        Vec3d side = Perpendicular(a);
        side.Normalize();
        side *= a.Length();
        out = a * std::cos(f * theta) + side * std::sin(f * theta);
        return;
    }
    out = a * (std::sin((1.0 - f) * theta) / sine) + b * (std::sin(f * theta) / sine);
}
