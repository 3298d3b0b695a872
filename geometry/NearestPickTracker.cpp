#include "geometry/NearestPickTracker.h"

namespace geometry {

NearestPickTracker::NearestPickTracker(const PickRay& ray)
    : ray_(ray), distanceWeight_(ray.tolerance != 0.0 ? 1.0 : 0.0), angleWeight_(ray.tolerance != 0.0 ? 0.0 : 1.0) {}

bool NearestPickTracker::Offer(const Vec3d& p, Vec3d* out) {
    const double score = distanceWeight_ * ray_.GetDistanceFromAxis(p) + angleWeight_ * ray_.GetAngleFromAxis(p);
    const double depth = (p - ray_.origin).Dot(ray_.direction);
    if (hasPoint_) {
        const double difference = score - bestScore_;
        // NaN scores and depths compare false and are refused.
        const bool take = (difference >= -0.001 && difference <= 0.001) ? depth < bestDepth_ : score < bestScore_;
        if (!take) return false;
    }
    hasPoint_ = true;
    bestPoint_ = p;
    bestScore_ = score;
    bestDepth_ = depth;
    if (out) *out = p;
    return true;
}

}  // namespace geometry
