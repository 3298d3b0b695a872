#include "engine/locomotion/RayFan.h"

#include <cmath>
#include <numbers>

namespace {

bool HasHit(const RayHit& ray) { return ray.distance >= 0.0f; }

// The best run met so far: its first and last index and the sum of its
// indices, so its middle is sum / length.
struct Run {
    bool any = false;
    std::size_t last = 0;
    std::size_t sum = 0;
    std::size_t length = 0;

    void Start(std::size_t index) {
        any = true;
        last = index;
        sum = index;
        length = 1;
    }
    bool Follows(std::size_t index) const { return any && index == last + 1; }
    void Extend(std::size_t index) {
        last = index;
        sum += index;
        ++length;
    }
    std::size_t Middle() const { return sum / length; }
};

// One key, better being strictly smaller or strictly larger.
template <class Key, class Better>
bool SelectByKey(const std::vector<RayHit>& rays, Key key, Better better, RayHit& out) {
    Run run;
    float best = 0.0f;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        if (!HasHit(rays[i])) continue;
        const float k = key(rays[i]);
        if (!run.any || better(k, best)) {
            best = k;
            run.Start(i);
        } else if (k == best && run.Follows(i)) {
            run.Extend(i);
        }
    }
    if (!run.any) return false;
    out = rays[run.Middle()];
    return true;
}

}  // namespace

RayFan::RayFan(int count) {
    if (count <= 0) return;
    rays_.reserve(static_cast<std::size_t>(count));
    const float step = static_cast<float>(2.0 * std::numbers::pi / count);
    float angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        AddRay(Vec3f{std::sin(angle), 0.0f, std::cos(angle)});
        angle += step;
    }
}

void RayFan::AddRay(const Vec3f& direction) {
    RayHit ray;
    ray.direction = direction;
    ray.direction.Normalize();
    rays_.push_back(ray);
}

void RayFan::SetDirection(std::size_t index, const Vec3f& direction) {
    Vec3f& d = rays_[index].direction;
    d = direction;
    d.Normalize();
}

bool RayFan::SelectNearestHit(RayHit& out) const {
    return SelectByKey(
        rays_, [](const RayHit& r) { return r.distance; }, [](float a, float b) { return a < b; }, out);
}

bool RayFan::SelectByValue(bool preferLarger, RayHit& out) const {
    const auto key = [](const RayHit& r) { return r.value; };
    if (preferLarger) return SelectByKey(rays_, key, [](float a, float b) { return a > b; }, out);
    return SelectByKey(rays_, key, [](float a, float b) { return a < b; }, out);
}

bool RayFan::SelectByThreshold(bool preferLarger, float threshold, RayHit& out) const {
    const auto meets = [&](float value) { return preferLarger ? value >= threshold : value <= threshold; };
    const auto betterValue = [&](float a, float b) { return preferLarger ? a > b : a < b; };
    Run run;
    bool met = false;
    float bestValue = 0.0f;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < rays_.size(); ++i) {
        const RayHit& ray = rays_[i];
        if (!HasHit(ray)) continue;
        const bool reaches = meets(ray.value);
        bool startRun = false;
        if (!met) {
            if (reaches) {
                met = true;
                startRun = true;
            } else if (!run.any || betterValue(ray.value, bestValue)) {
                startRun = true;
            } else if (ray.value == bestValue && run.Follows(i)) {
                // A tie on the value: the same run only when the distance is
                // the same too, else a new best run.
                if (ray.distance == bestDistance) {
                    run.Extend(i);
                } else {
                    startRun = true;
                }
            }
        } else if (reaches) {
            if (ray.distance < bestDistance) {
                startRun = true;
            } else if (ray.distance == bestDistance && run.Follows(i)) {
                if (ray.value == bestValue) {
                    run.Extend(i);
                } else {
                    startRun = true;
                }
            }
        }
        if (startRun) {
            bestValue = ray.value;
            bestDistance = ray.distance;
            run.Start(i);
        }
    }
    if (!run.any) return false;
    out = rays_[run.Middle()];
    return true;
}
