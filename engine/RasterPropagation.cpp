// Distance propagation over a raster: from seed cells, from a range of
// values and from a goal polyline.
#include "engine/BucketQueue.h"
#include "engine/ImageGridAccessImpl.h"
#include "engine/Line2f.h"
#include "engine/RasterInstances.h"
#include "math/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

struct Offset {
    std::int32_t column;
    std::int32_t row;
};

// The eight direct neighbours, then the twelve cells of the outer ring of
// the 5 x 5 neighbourhood without its corners, each in the order the front
// visits them.
constexpr Offset kStencil[20] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1},  {1, -1}, {1, 0},
                                 {1, 1},   {-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 2}, {0, -2},
                                 {0, 2},   {1, -2},  {1, 2},  {2, -1}, {2, 0},   {2, 1}};

// Largest step the 44-bucket queue can hold ahead of the level being drained.
constexpr int kMaxStep = 43;

// Step between two sample points in tenths of a cell: the distance in single
// precision, scaled in single precision and rounded in double. Jittered
// samples lie within 36; the step is held to 1 .. kMaxStep so that even a
// generator outside [0, 1) cannot break the queue's ring.
std::int64_t StepBetween(const Vec2f& from, const Vec2f& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float scaled = std::sqrt(dx * dx + dy * dy) * 10.0f;
    const double step = std::trunc(static_cast<double>(scaled) + 0.5);
    if (!(step >= 1.0)) return 1;
    if (step > kMaxStep) return kMaxStep;
    return static_cast<std::int64_t>(step);
}

}  // namespace

template <class K, class T>
T ImageGridAccessImpl<K, T>::PropagateFromSeeds(const std::vector<Vec2f>& seeds, T base, T limit,
                                                const std::shared_ptr<RandomGenerator>& generator) {
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const T unset = GetUnsetRaw();
    const T blocked = GetBlockedRaw();
    BucketQueue queue(base, kMaxStep);

    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t count = grid_ ? grid_->GetCellCount() : 0;
    T* cells = count > 0 ? grid_->GetCells() : nullptr;
    std::vector<std::uint8_t> visited(count, 0);

    // Sample points are kept only with a generator: without one every sample
    // is its cell's centre and the steps are fixed by the offset alone.
    std::vector<Vec2f> samples;
    if (generator) {
        samples.resize(count);
        // Column by column, two draws per cell, whether or not the front
        // gets there: a generator's sequence never depends on the raster's
        // contents.
        for (std::int32_t c = 0; c < width; ++c) {
            for (std::int32_t r = 0; r < height; ++r) {
                const double u = generator->NextDouble();
                const double v = generator->NextDouble();
                samples[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * w] =
                    Vec2f(static_cast<float>(c + u), static_cast<float>(r + v));
            }
        }
    }
    std::int64_t centreSteps[20];
    for (int k = 0; k < 20; ++k) {
        centreSteps[k] = StepBetween({0.5f, 0.5f}, {kStencil[k].column + 0.5f, kStencil[k].row + 0.5f});
    }

    for (const Vec2f& seed : seeds) {
        std::size_t index = 0;
        if (!CellIndex(seed, index)) continue;
        const auto column = static_cast<std::int32_t>(index % w);
        const auto row = static_cast<std::int32_t>(index / w);
        if (generator) samples[index] = Vec2f(column + 0.5f, row + 0.5f);
        queue.Push(base, {column, row});
    }

    // The lowest level queued for each cell so far. An entry at that level
    // or above would only be discarded when taken (a cell keeps the level of
    // its first taking, and equal levels come out in push order), so it is
    // not queued; its level still counts for the result, which is the level
    // of the last entry taken.
    constexpr std::uint32_t kNoneQueued = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> queuedLevel(count, kNoneQueued);
    std::int64_t lastLevel = base;

    std::ptrdiff_t offsets[20];
    for (int k = 0; k < 20; ++k) {
        offsets[k] = kStencil[k].column + static_cast<std::ptrdiff_t>(kStencil[k].row) * width;
    }

    if (base <= limit) {
        BucketQueue::Cell cell;
        while (queue.Take(cell)) {
            const std::int64_t level = queue.current;
            if (level > limit) break;
            const std::size_t index = static_cast<std::size_t>(cell.column) + static_cast<std::size_t>(cell.row) * w;
            if (visited[index] != 0) continue;
            cells[index] = static_cast<T>(level);
            visited[index] = 1;

            // The direct neighbours first; a cell beside a blocked cell
            // reaches only those, so the front never jumps a blocked line one
            // cell thick. A stencil cell is queued when it is inside, not yet
            // taken and unset.
            const bool nearEdge =
                cell.column < 2 || cell.row < 2 || cell.column + 2 >= width || cell.row + 2 >= height;
            bool nextToBlocked = false;
            for (int k = 0; k < 20; ++k) {
                if (k == 8 && nextToBlocked) break;
                const Offset& o = kStencil[k];
                if (nearEdge) {
                    const std::int64_t nc = static_cast<std::int64_t>(cell.column) + o.column;
                    const std::int64_t nr = static_cast<std::int64_t>(cell.row) + o.row;
                    if (nc < 0 || nr < 0 || nc >= width || nr >= height) continue;
                }
                const std::size_t n = index + static_cast<std::size_t>(offsets[k]);
                const T raw = cells[n];
                // Any other raw leaves the cell alone, taken or not.
                if (raw != blocked && raw != unset) continue;
                if (visited[n] != 0) continue;
                if (raw == blocked) {
                    nextToBlocked = true;  // only read for the direct neighbours
                    continue;
                }
                const std::int64_t next = level + (generator ? StepBetween(samples[index], samples[n]) : centreSteps[k]);
                if (next > limit) continue;
                lastLevel = std::max(lastLevel, next);
                if (queuedLevel[n] != kNoneQueued && next >= queuedLevel[n]) continue;
                queuedLevel[n] = static_cast<std::uint32_t>(next);
                queue.Push(next, {cell.column + o.column, cell.row + o.row});
            }
        }
        return static_cast<T>(std::max(queue.current, lastLevel));
    }
    return static_cast<T>(queue.current);
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::Propagate(double lo, double hi, double base, double limit,
                                            const std::shared_ptr<RandomGenerator>& generator, bool /*flag*/) {
    const T low = ToRaw(lo);
    const T high = ToRaw(hi);
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const std::size_t w = static_cast<std::size_t>(width);
    const T* cells = grid_ && grid_->GetCellCount() > 0 ? grid_->GetCells() : nullptr;

    // Column by column: the seeds' order fixes the order in which equal
    // levels are expanded.
    std::vector<Vec2f> seeds;
    if (cells != nullptr) {
        for (std::int32_t c = 0; c < width; ++c) {
            for (std::int32_t r = 0; r < height; ++r) {
                const T raw = cells[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * w];
                if (raw >= low && raw <= high) seeds.emplace_back(static_cast<float>(c), static_cast<float>(r));
            }
        }
    }
    return PropagateFromSeeds(seeds, ToRaw(base), ToRaw(limit), generator) / GetScale();
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::PropagateFromPolyline(const std::vector<Vec3f>& points, double base, double limit,
                                                        const std::shared_ptr<RandomGenerator>& generator,
                                                        bool /*flag*/) {
    const T rawBase = ToRaw(base);
    const T rawLimit = ToRaw(limit);
    if (points.empty()) return limit;

    const double width = GetWidth();
    const double height = GetHeight();
    std::vector<Vec2f> seeds;
    auto addCandidate = [&](const Vec2f& candidate) {
        std::size_t index = 0;
        if (CellIndex(candidate, index)) seeds.push_back(candidate);
    };

    if (points.size() == 1) {
        addCandidate(this->GetCellCoords(points.front()));
    } else {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2f p = this->GetCellCoords(points[i - 1]);
            const Vec2f q = this->GetCellCoords(points[i]);
            Line2f line;
            line.Set(p, q);
            // The line is evaluated at integer k, the column's (or row's) low
            // edge. Steps outside the grid give no candidate, so the walk
            // starts and ends at the grid's edges: a far-off point costs
            // nothing.
            if (line.slope > -1.0f && line.slope < 1.0f) {
                const double first = std::max(static_cast<double>(std::trunc(std::min(p.x, q.x))), 0.0);
                const double end = std::min(static_cast<double>(std::max(p.x, q.x)), width);
                for (double k = first; k < end; k += 1.0) {
                    const auto kf = static_cast<float>(k);
                    addCandidate({kf, line.slope == 0.0f ? line.intercept : line.slope * kf + line.intercept});
                }
            } else {
                const double first = std::max(static_cast<double>(std::trunc(std::min(p.y, q.y))), 0.0);
                const double end = std::min(static_cast<double>(std::max(p.y, q.y)), height);
                for (double k = first; k < end; k += 1.0) {
                    const auto kf = static_cast<float>(k);
                    addCandidate({line.vertical ? line.intercept : (kf - line.intercept) / line.slope, kf});
                }
            }
        }
        addCandidate(this->GetCellCoords(points.back()));
    }
    return PropagateFromSeeds(seeds, rawBase, rawLimit, generator) / GetScale();
}

#define PX_INSTANTIATE_PROPAGATION(K, T)                                                                     \
    template T ImageGridAccessImpl<K, T>::PropagateFromSeeds(const std::vector<Vec2f>&, T, T,                \
                                                             const std::shared_ptr<RandomGenerator>&);       \
    template double ImageGridAccessImpl<K, T>::Propagate(double, double, double, double,                     \
                                                         const std::shared_ptr<RandomGenerator>&, bool);     \
    template double ImageGridAccessImpl<K, T>::PropagateFromPolyline(                                        \
        const std::vector<Vec3f>&, double, double, const std::shared_ptr<RandomGenerator>&, bool);
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_PROPAGATION)
