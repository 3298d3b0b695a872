#pragma once

#include "geometry/PickRay.h"
#include "math/Vec3d.h"

namespace geometry {

// Keeps, among the candidate points a shape offers for one pick ray, the one
// nearest the ray: by its distance from the axis when the ray has a distance
// tolerance, else by its angle from the axis. Scores within 0.001 of the best
// are a tie that the smaller depth along the ray wins; an exact tie keeps the
// earlier point.
class NearestPickTracker {
public:
    explicit NearestPickTracker(const PickRay& ray);

    // Takes p when it beats the best so far (the first candidate always);
    // then writes p to out (when not null) and answers true.
    bool Offer(const Vec3d& p, Vec3d* out);
    bool HasPoint() const { return hasPoint_; }
    const Vec3d& GetPoint() const { return bestPoint_; }

private:
    PickRay ray_;
    double distanceWeight_;
    double angleWeight_;
    bool hasPoint_ = false;
    Vec3d bestPoint_;
    double bestScore_ = 0.0;
    double bestDepth_ = 0.0;
};

}  // namespace geometry
