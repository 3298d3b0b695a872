// Ray probes of a raster: nearest open cell, and the lowest or highest value
// reachable over open cells, along one ray or a fan of rays.
#include "engine/ImageGridAccessImpl.h"
#include "engine/RasterInstances.h"

#include <algorithm>
#include <cmath>

namespace {

void ResetWorldHit(RayHit& hit) {
    hit.position = Vec3f(0.0f, 0.0f, 0.0f);
    hit.value = 0.0f;
    hit.distance = -1.0f;
}

template <class T>
void ResetGridHit(GridRayHit<T>& hit) {
    hit.value = 0;
    hit.distance = -1.0f;
    hit.cell = Vec2f(0.0f, 0.0f);
}

template <class T>
bool IsBetter(T candidate, T reference, bool seekHigher) {
    return seekHigher ? candidate > reference : candidate < reference;
}

}  // namespace

template <class K, class T>
const T* ImageGridAccessImpl<K, T>::OpenCellAt(const Vec2f& cell) const {
    const T* raw = CellAt(cell);
    if (raw == nullptr || *raw < GetMinRaw() || *raw > GetMaxRaw()) return nullptr;
    return raw;
}

template <class K, class T>
float ImageGridAccessImpl<K, T>::ClampReach(const Vec2f& start, float maxCells) const {
    if (!std::isfinite(start.x) || !std::isfinite(start.y)) return -1.0f;
    // Past the farthest grid corner (plus a cell of slack) every sample of a
    // unit ray lies outside, so a longer reach finds nothing more; this also
    // bounds the marches for an infinite reach.
    const double w = GetWidth();
    const double h = GetHeight();
    const double dx = std::max(std::fabs(static_cast<double>(start.x)), std::fabs(start.x - w));
    const double dy = std::max(std::fabs(static_cast<double>(start.y)), std::fabs(start.y - h));
    const double bound = std::sqrt(dx * dx + dy * dy) + 2.0;
    // Float radii stop advancing by whole cells near 2^24; a start that far
    // away has no cell precision left and reaches nothing.
    if (bound > 8388608.0) return -1.0f;
    if (!(static_cast<double>(maxCells) <= bound)) {
        // NaN reaches nothing.
        return std::isnan(maxCells) ? -1.0f : static_cast<float>(bound);
    }
    return maxCells;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindOpenAlongGridRay(const Vec2f& start, float maxCells, float stepCells,
                                                     GridRayHit<T>& hit) const {
    ResetGridHit(hit);
    if (const T* raw = OpenCellAt(start)) {
        hit.cell = start;
        hit.distance = 0.0f;
        hit.value = *raw;
        return true;
    }
    const float a = ClampReach(start, maxCells);
    if (a < 0.0f) return false;
    Vec2f dir = hit.direction;
    dir.Normalize();
    const float s = std::max(1.0f, stepCells);

    float last = 0.0f;
    for (float k = 1.0f;; k += 1.0f) {
        const float r = s * k;
        if (!(r <= a)) break;
        const Vec2f p = start + dir * r;
        if (const T* raw = OpenCellAt(p)) {
            hit.cell = p;
            hit.distance = r;
            hit.value = *raw;
            break;
        }
        last = r;
    }
    if (s > 1.1f) {
        // The coarse find may have jumped over nearer open cells.
        for (float u = last; u <= a; u += 1.0f) {
            const Vec2f p = start + dir * u;
            if (const T* raw = OpenCellAt(p)) {
                hit.cell = p;
                hit.distance = u;
                hit.value = *raw;
                break;
            }
        }
    }
    return hit.distance >= 0.0f;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindOpenAroundGrid(const Vec2f& start, float maxCells, float stepCells,
                                                   std::vector<GridRayHit<T>>& hits) const {
    const float b = stepCells;
    if (!(maxCells >= b) || !(b >= 1.0f)) return false;
    const float a = ClampReach(start, maxCells);
    if (a < 0.0f) return false;
    for (GridRayHit<T>& hit : hits) hit.direction.Normalize();

    bool found = false;
    for (float k = 1.0f;; k += 1.0f) {
        const float r = b * k;
        if (k > 1.0f && !(r <= a)) break;
        for (GridRayHit<T>& hit : hits) {
            Vec2f p = start + hit.direction * r;
            const T* raw = OpenCellAt(p);
            if (raw == nullptr) continue;
            float distance = r;
            if (b > 1.1f) {
                // Look back one cell at a time for a nearer open cell.
                for (float u = r - b + 1.0f; u < r; u += 1.0f) {
                    const Vec2f q = start + hit.direction * u;
                    if (const T* nearer = OpenCellAt(q)) {
                        p = q;
                        raw = nearer;
                        distance = u;
                        break;
                    }
                }
            }
            hit.cell = p;
            hit.distance = distance;
            hit.value = *raw;
            found = true;
        }
        if (found) break;
    }
    return found;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindExtremeAlongGridRay(const Vec2f& start, float maxCells, float stepCells,
                                                        bool seekHigher, bool stopOnReversal,
                                                        GridRayHit<T>& hit) const {
    Vec2f dir = hit.direction;
    ResetGridHit(hit);
    const float s = std::max(1.0f, stepCells);
    if (!FindOpenAlongGridRay(start, maxCells, s, hit)) return false;
    const Vec2f base = hit.cell;
    const float remaining = ClampReach(base, maxCells - hit.distance);
    const T baseValue = hit.value;
    dir.Normalize();
    hit.direction = dir;
    ResetGridHit(hit);

    T best = baseValue;
    // The latest two accepted coarse samples, newest first.
    float acceptedRadius[2] = {0.0f, 0.0f};
    T acceptedValue[2] = {baseValue, baseValue};
    int accepted = 0;
    for (float k = 1.0f;; k += 1.0f) {
        const float t = s * k;
        if (!(t <= remaining)) break;
        const Vec2f p = base + dir * t;
        const T* raw = OpenCellAt(p);
        if (raw == nullptr) break;
        const T w = *raw;
        if (IsBetter(w, best, seekHigher)) {
            hit.cell = p;
            hit.distance = t;
            hit.value = w;
            best = w;
        } else if (stopOnReversal && w != best) {
            break;
        }
        acceptedRadius[1] = acceptedRadius[0];
        acceptedValue[1] = acceptedValue[0];
        acceptedRadius[0] = t;
        acceptedValue[0] = w;
        ++accepted;
    }
    if (s > 1.1f) {
        // Cell by cell from the sample before the last accepted one: the
        // coarse steps may have passed over a better cell.
        float from = 0.0f;
        T cmp = baseValue;
        if (accepted >= 2) {
            from = acceptedRadius[1];
            cmp = acceptedValue[1];
        }
        for (float u = from + 1.0f; u <= remaining; u += 1.0f) {
            const Vec2f p = base + dir * u;
            const T* raw = OpenCellAt(p);
            if (raw == nullptr) break;
            const T w = *raw;
            if (IsBetter(w, cmp, seekHigher)) {
                hit.cell = p;
                hit.distance = u;
                hit.value = w;
                cmp = w;
            } else if (stopOnReversal && w != cmp) {
                break;
            }
        }
    }
    return hit.distance >= 0.0f;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindOpenAround(const Vec3f& point, float maxDistance, float step,
                                               std::vector<RayHit>& hits) const {
    for (RayHit& hit : hits) ResetWorldHit(hit);
    const Vec2f start = this->GetCellCoords(point);
    if (OpenCellAt(start) != nullptr) {
        for (RayHit& hit : hits) {
            hit.position = point;
            hit.value = 0.0f;
            hit.distance = 0.0f;
        }
        return true;
    }
    std::vector<GridRayHit<T>> gridHits;
    gridHits.reserve(hits.size());
    for (const RayHit& hit : hits) gridHits.push_back(ToGridRayHit(hit));
    const float maxCells = std::ceil(maxDistance / this->cellSize_);
    const float stepCells = std::max(1.0f, step / this->cellSize_);
    const bool found = FindOpenAroundGrid(start, maxCells, stepCells, gridHits);
    if (found) {
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (gridHits[i].distance >= 0.0f) hits[i] = ToWorldRayHit(gridHits[i]);
        }
    }
    return found;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindOpenAlongRay(const Vec3f& point, float maxDistance, float step,
                                                 RayHit& hit) const {
    ResetWorldHit(hit);
    GridRayHit<T> gridHit = ToGridRayHit(hit);
    if (!FindOpenAlongGridRay(this->GetCellCoords(point), std::ceil(maxDistance / this->cellSize_),
                              step / this->cellSize_, gridHit)) {
        return false;
    }
    hit = ToWorldRayHit(gridHit);
    return true;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindExtremeAround(const Vec3f& point, float maxDistance, float step,
                                                  bool seekHigher, bool stopOnReversal,
                                                  std::vector<RayHit>& hits) const {
    for (RayHit& hit : hits) ResetWorldHit(hit);
    const Vec2f start = this->GetCellCoords(point);
    if (OpenCellAt(start) == nullptr) return false;
    const float maxCells = std::ceil(maxDistance / this->cellSize_);
    const float stepCells = step / this->cellSize_;
    bool found = false;
    for (RayHit& hit : hits) {
        GridRayHit<T> gridHit = ToGridRayHit(hit);
        if (FindExtremeAlongGridRay(start, maxCells, stepCells, seekHigher, stopOnReversal, gridHit)) found = true;
        hit = ToWorldRayHit(gridHit);
    }
    return found;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindExtremeAlongRay(const Vec3f& point, float maxDistance, float step,
                                                    bool seekHigher, bool stopOnReversal, RayHit& hit) const {
    ResetWorldHit(hit);
    GridRayHit<T> gridHit = ToGridRayHit(hit);
    if (!FindExtremeAlongGridRay(this->GetCellCoords(point), std::ceil(maxDistance / this->cellSize_),
                                 step / this->cellSize_, seekHigher, stopOnReversal, gridHit)) {
        return false;
    }
    hit = ToWorldRayHit(gridHit);
    return true;
}

#define PX_INSTANTIATE_PROBES(K, T)                                                                              \
    template const T* ImageGridAccessImpl<K, T>::OpenCellAt(const Vec2f&) const;                                 \
    template float ImageGridAccessImpl<K, T>::ClampReach(const Vec2f&, float) const;                             \
    template bool ImageGridAccessImpl<K, T>::FindOpenAlongGridRay(const Vec2f&, float, float, GridRayHit<T>&)     \
        const;                                                                                                   \
    template bool ImageGridAccessImpl<K, T>::FindOpenAroundGrid(const Vec2f&, float, float,                      \
                                                                std::vector<GridRayHit<T>>&) const;              \
    template bool ImageGridAccessImpl<K, T>::FindExtremeAlongGridRay(const Vec2f&, float, float, bool, bool,     \
                                                                     GridRayHit<T>&) const;                      \
    template bool ImageGridAccessImpl<K, T>::FindOpenAround(const Vec3f&, float, float, std::vector<RayHit>&)     \
        const;                                                                                                   \
    template bool ImageGridAccessImpl<K, T>::FindOpenAlongRay(const Vec3f&, float, float, RayHit&) const;        \
    template bool ImageGridAccessImpl<K, T>::FindExtremeAround(const Vec3f&, float, float, bool, bool,           \
                                                               std::vector<RayHit>&) const;                      \
    template bool ImageGridAccessImpl<K, T>::FindExtremeAlongRay(const Vec3f&, float, float, bool, bool, RayHit&) \
        const;
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_PROBES)
