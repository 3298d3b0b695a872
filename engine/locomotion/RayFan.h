#pragma once

#include "engine/ImageGridAccess.h"

#include <cstddef>
#include <vector>

// Horizontal rays cast from one point over a floor raster, each with what it
// hit (a RayHit: unit direction, hit cell centre, value, distance, -1 for no
// hit). The rasters fill the hits; callers pick one ray by a rule. Every
// selection looks only at rays with a hit, answers false and leaves its out
// entry alone when there is none, and otherwise copies the middle entry of
// the first run of equally best consecutive rays (runs do not wrap).
class RayFan {
public:
    RayFan() = default;
    // count rays turned about +y from (0, 0, 1) by equal steps, the angle
    // accumulated in single precision: ray i points (sin a_i, 0, cos a_i).
    // No hits.
    explicit RayFan(int count);

    // Adds a ray along direction, normalised (a zero direction stays zero),
    // without a hit.
    void AddRay(const Vec3f& direction);
    // Sets a ray's direction, normalised.
    void SetDirection(std::size_t index, const Vec3f& direction);
    void Clear() { rays_.clear(); }

    std::size_t GetCount() const { return rays_.size(); }
    RayHit& operator[](std::size_t index) { return rays_[index]; }
    const RayHit& operator[](std::size_t index) const { return rays_[index]; }
    std::vector<RayHit>& GetRays() { return rays_; }
    const std::vector<RayHit>& GetRays() const { return rays_; }

    // The hit with the smallest distance.
    bool SelectNearestHit(RayHit& out) const;
    // The hit with the largest (or smallest) value.
    bool SelectByValue(bool preferLarger, RayHit& out) const;
    // Until a hit's value reaches the threshold (at least it when preferring
    // larger values, at most it otherwise) the best value wins; from the first
    // such hit on only hits that reach it count, and the nearest of them
    // wins. Runs are rays equal in both distance and value.
    bool SelectByThreshold(bool preferLarger, float threshold, RayHit& out) const;

private:
    std::vector<RayHit> rays_;
};
