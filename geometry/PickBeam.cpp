#include "geometry/PickBeam.h"

#include "geometry/CuboidGeometry.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace geometry {

namespace {

constexpr double kPlaneTolerance = 1e-6;

Frame3d ZeroFrame() { return Frame3d(Vec3d(), Vec3d(), Vec3d(), Vec3d()); }

std::unique_ptr<CuboidGeometry> CopyBox(const CuboidGeometry* box) {
    return box ? std::make_unique<CuboidGeometry>(*box) : nullptr;
}

}  // namespace

PickBeam::PickBeam()
    : cornerRays_{}, eyeFrame_(ZeroFrame()), nearDistance_(std::numeric_limits<double>::infinity()) {}

PickBeam::PickBeam(const std::array<Plane3d, 4>& sidePlanes, const std::array<Axis3d, 4>& cornerRays,
                   const Frame3d& eyeFrame, double nearDistance, bool crossing, const CuboidGeometry* clipBox)
    : sidePlanes_(sidePlanes),
      cornerRays_(cornerRays),
      eyeFrame_(eyeFrame),
      nearDistance_(nearDistance),
      crossing_(crossing),
      clipBox_(CopyBox(clipBox)) {}

PickBeam::PickBeam(const PickBeam& other)
    : PickBeam(other.sidePlanes_, other.cornerRays_, other.eyeFrame_, other.nearDistance_, other.crossing_,
               other.clipBox_.get()) {}

PickBeam::PickBeam(PickBeam&& other) noexcept
    : sidePlanes_(other.sidePlanes_),
      cornerRays_(other.cornerRays_),
      eyeFrame_(other.eyeFrame_),
      nearDistance_(other.nearDistance_),
      crossing_(other.crossing_),
      clipBox_(std::move(other.clipBox_)) {}

PickBeam& PickBeam::operator=(const PickBeam& other) {
    if (this != &other) *this = PickBeam(other);
    return *this;
}

PickBeam& PickBeam::operator=(PickBeam&& other) noexcept {
    if (this != &other) {
        sidePlanes_ = other.sidePlanes_;
        cornerRays_ = other.cornerRays_;
        eyeFrame_ = other.eyeFrame_;
        nearDistance_ = other.nearDistance_;
        crossing_ = other.crossing_;
        clipBox_ = std::move(other.clipBox_);
    }
    return *this;
}

PickBeam::~PickBeam() = default;

bool PickBeam::IsInFront(const Vec3d& p) const { return nearDistance_ <= (eyeFrame_.origin - p).Dot(eyeFrame_.zAxis); }

bool PickBeam::IsInsideClipBox(const Vec3d& p) const { return !clipBox_ || clipBox_->ContainsPoint(p); }

bool PickBeam::IsClipped(const Vec3d& p) const {
    return nearDistance_ > (eyeFrame_.origin - p).Dot(eyeFrame_.zAxis) || !IsInsideClipBox(p);
}

bool PickBeam::ContainsPoint(const Vec3d& p) const {
    // Written so that a NaN distance rejects the point.
    if (!IsInFront(p) || !IsInsideClipBox(p)) return false;
    for (const Plane3d& plane : sidePlanes_) {
        if (!(plane.SignedDistance(p) <= kPlaneTolerance)) return false;
    }
    return true;
}

bool PickBeam::ContainsSegment(const Vec3d& a, const Vec3d& b) const {
    if (!crossing_) return ContainsPoint(a) && ContainsPoint(b);
    if (ContainsPoint(a) || ContainsPoint(b)) return true;
    for (const Plane3d& plane : sidePlanes_) {
        Vec3d crossingPoint;
        const int side = plane.IntersectSegment(a, b, crossingPoint);
        const bool crosses = side == Plane3d::kSegmentCrossesToNegative || side == Plane3d::kSegmentCrossesToPositive;
        if (crosses && ContainsPoint(crossingPoint)) return true;
    }
    return false;
}

bool PickBeam::ContainsSegment(const LineSeg3d& s) const { return ContainsSegment(s.start, s.end); }

bool PickBeam::ContainsTriangle(const Tri3d& t, bool edgesOnly) const {
    if (!crossing_) return ContainsPoint(t.a) && ContainsPoint(t.b) && ContainsPoint(t.c);
    if (ContainsSegment(t.a, t.b) || ContainsSegment(t.b, t.c) || ContainsSegment(t.c, t.a)) return true;
    if (edgesOnly) return false;
    const double area = (t.b - t.a).Cross(t.c - t.a).Length() / 2.0;
    if (!(area < -kPlaneTolerance || area > kPlaneTolerance)) return false;
    // A triangle that covers the whole rectangle is met by the corner rays.
    for (const Axis3d& ray : cornerRays_) {
        Vec3d hit;
        if (ray.IntersectTriangle(t, hit) && IsInFront(hit) && IsInsideClipBox(hit)) return true;
    }
    return false;
}

bool PickBeam::ContainsQuad(const Quad3d& q, bool edgesOnly) const {
    for (const Tri3d& t : Quad3d::SplitIntoTriangles(q)) {
        if (ContainsTriangle(t, edgesOnly)) return true;
    }
    return false;
}

bool PickBeam::ContainsSphere(const Vec3d& centre, double radius) const {
    if (!IsInFront(centre) || !IsInsideClipBox(centre)) return false;
    const double limit = crossing_ ? radius : -radius;
    for (const Plane3d& plane : sidePlanes_) {
        if (!(plane.SignedDistance(centre) <= limit)) return false;
    }
    return true;
}

bool PickBeam::OverlapsBox(const BoundingBoxImpl<Vec3d>& box) const {
    for (const Plane3d& plane : sidePlanes_) {
        bool anyInside = false;
        for (int i = 0; i < 8 && !anyInside; ++i) {
            const Vec3d corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z);
            anyInside = plane.SignedDistance(corner) <= kPlaneTolerance;
        }
        if (!anyInside) return false;
    }
    return true;
}

double PickBeam::GetMaxPlaneDistance(const Vec3d& p) const {
    double result = 0.0;
    for (const Plane3d& plane : sidePlanes_) result = std::max(result, plane.SignedDistance(p));
    return result;
}

PickBeam PickBeam::ToLocal(const Frame3d& frame) const {
    PickBeam local;
    for (std::size_t i = 0; i < 4; ++i) {
        local.sidePlanes_[i] = frame.ToLocal(sidePlanes_[i]);
        local.cornerRays_[i] = frame.ToLocal(cornerRays_[i]);
    }
    local.eyeFrame_ = frame.ToLocal(eyeFrame_);
    local.nearDistance_ = nearDistance_;
    local.crossing_ = crossing_;
    if (clipBox_) {
        std::array<Vec3d, 8> corners;
        for (int i = 0; i < 8; ++i) corners[static_cast<std::size_t>(i)] = frame.ToLocalPoint(clipBox_->GetCorner(i));
        local.clipBox_ = std::make_unique<CuboidGeometry>(corners);
    }
    return local;
}

}  // namespace geometry
