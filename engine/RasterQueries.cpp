// Slope, open-boundary and blocked-outline queries of a raster.
#include "engine/ImageGridAccessImpl.h"
#include "engine/RasterInstances.h"

#include <algorithm>
#include <cmath>
#include <limits>

template <class K, class T>
bool ImageGridAccessImpl<K, T>::GetSlopeAlongGridRay(const Vec2f& start, const Vec2f& direction, float maxCells,
                                                     float* out) const {
    if (out == nullptr) return false;
    const T* startCell = CellAt(start);
    if (startCell == nullptr || !IsOpenRaw(*startCell)) return false;
    T previous = *startCell;
    Vec2f dir = direction;
    dir.Normalize();
    if (maxCells < 1.0f) return false;

    double lastStep = std::floor(static_cast<double>(maxCells));
    if (dir == Vec2f(0.0f, 0.0f)) {
        // Every sample is the start cell: one run of equal values that
        // reaches as far as the ray.
        if (!(lastStep >= 1.0)) return false;
        *out = static_cast<float>(previous / lastStep);
        return true;
    }
    // A unit ray leaves the grid within width + height steps, so a longer
    // reach changes nothing.
    lastStep = std::min(lastStep, static_cast<double>(GetWidth()) + GetHeight() + 2.0);

    int trend = 0;
    std::int64_t accepted = 0;
    for (std::int64_t s = 1; static_cast<double>(s) <= lastStep; ++s) {
        const T* cell = CellAt(start + dir * static_cast<float>(s));
        if (cell == nullptr || !IsOpenRaw(*cell)) break;
        const T raw = *cell;
        if (trend == 0 && raw != previous) {
            trend = raw > previous ? 1 : -1;
        } else if ((trend > 0 && raw < previous) || (trend < 0 && raw > previous)) {
            break;  // the run turned
        }
        accepted = s;
        previous = raw;
    }
    if (accepted == 0) return false;
    *out = static_cast<float>(static_cast<double>(previous) / static_cast<double>(accepted));
    return true;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::GetSlopeAlongRay(const Vec3f& point, const Vec3f& direction, float maxDistance,
                                                 float* out) const {
    if (out == nullptr) return false;
    float slope = 0.0f;
    if (!GetSlopeAlongGridRay(this->GetCellCoords(point), Vec2f(direction.x, direction.z),
                              std::ceil(maxDistance / this->cellSize_), &slope)) {
        return false;
    }
    *out = static_cast<float>(slope / GetScale());
    return true;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::WalkToBoundary(const Vec2f& openCell, const Vec2f& closedCell, Vec2f* lastOpen,
                                               Vec2f* firstClosed) const {
    if (lastOpen == nullptr || firstClosed == nullptr) return false;
    const T* open = CellAt(openCell);
    if (open == nullptr || !IsOpenRaw(*open)) return false;
    const T* closed = CellAt(closedCell);
    if (closed != nullptr && IsOpenRaw(*closed)) return false;

    Vec2f lastOpenCell = openCell;
    Vec2f firstClosedCell = closedCell;
    const Vec2f delta = closedCell - openCell;
    const float length = std::hypot(delta.x, delta.y);  // no overflow for far-off points
    if (length > 1.0f) {
        // Ends at the first sample off the open cells, at the latest where
        // the line leaves the grid, within width + height unit steps.
        const Vec2f step = delta / length;
        const double lastStep = std::min(static_cast<double>(length), GetWidth() + GetHeight() + 2.0);
        for (std::int64_t s = 1; static_cast<double>(s) <= lastStep; ++s) {
            const Vec2f p = openCell + step * static_cast<float>(s);
            const T* cell = CellAt(p);
            if (cell == nullptr || !IsOpenRaw(*cell)) {
                firstClosedCell = p;
                break;
            }
            lastOpenCell = p;
        }
    }
    *lastOpen = lastOpenCell;
    *firstClosed = firstClosedCell;
    return true;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::FindOpenBoundary(const Vec3f& openPoint, const Vec3f& closedPoint, Vec3f* lastOpen,
                                                 Vec3f* firstClosed) const {
    if (lastOpen == nullptr || firstClosed == nullptr) return false;
    Vec2f lastOpenCell;
    Vec2f firstClosedCell;
    if (!WalkToBoundary(this->GetCellCoords(openPoint), this->GetCellCoords(closedPoint), &lastOpenCell,
                        &firstClosedCell)) {
        return false;
    }
    *lastOpen = GetCellCenter(lastOpenCell);
    *firstClosed = GetCellCenter(firstClosedCell);
    return true;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::TraceGridToObstacle(const Vec2f& start, const Vec2f& end, Vec2f& lastFree,
                                                    Vec2f& firstBlocked) const {
    const auto isFree = [this](double column, double row) {
        const T* cell = CellAt(Vec2f(static_cast<float>(column), static_cast<float>(row)));
        return cell != nullptr && *cell >= GetMinRaw() && *cell <= GetMaxRaw();
    };
    if (!std::isfinite(end.x) || !std::isfinite(end.y)) return false;
    double column = std::floor(static_cast<double>(start.x));
    double row = std::floor(static_cast<double>(start.y));
    if (!isFree(column, row)) return false;

    // Every cell the segment passes through, in order (a grid walk, so a
    // thin wall is never stepped over between two samples). Where the
    // segment runs exactly through a corner the column step comes first.
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    const double stepX = dx > 0.0 ? 1.0 : -1.0;
    const double stepY = dy > 0.0 ? 1.0 : -1.0;
    const double inf = std::numeric_limits<double>::infinity();
    const double deltaX = dx != 0.0 ? std::fabs(1.0 / dx) : inf;
    const double deltaY = dy != 0.0 ? std::fabs(1.0 / dy) : inf;
    double nextX = dx != 0.0 ? ((dx > 0.0 ? column + 1.0 : column) - start.x) / dx : inf;
    double nextY = dy != 0.0 ? ((dy > 0.0 ? row + 1.0 : row) - start.y) / dy : inf;
    const double endColumn = std::floor(static_cast<double>(end.x));
    const double endRow = std::floor(static_cast<double>(end.y));

    // The walk leaves the grid, and so ends, within width + height steps.
    const std::int64_t maxSteps = static_cast<std::int64_t>(GetWidth()) + GetHeight() + 2;
    for (std::int64_t s = 0; s < maxSteps && (column != endColumn || row != endRow); ++s) {
        const double previousColumn = column;
        const double previousRow = row;
        if (nextX <= nextY) {
            if (nextX > 1.0) break;
            column += stepX;
            nextX += deltaX;
        } else {
            if (nextY > 1.0) break;
            row += stepY;
            nextY += deltaY;
        }
        if (!isFree(column, row)) {
            lastFree = Vec2f(static_cast<float>(previousColumn), static_cast<float>(previousRow));
            firstBlocked = Vec2f(static_cast<float>(column), static_cast<float>(row));
            return true;
        }
    }
    return false;
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::TraceToObstacle(const Vec3f& start, const Vec3f& end, Vec3f& lastFree,
                                                Vec3f& firstBlocked) const {
    if (!grid_ || !(this->cellSize_ > 0.0f)) return false;
    const auto toCell = [this](const Vec3f& p) {
        return Vec2f((p.x - this->origin_.x) / this->cellSize_, (p.z - this->origin_.z) / this->cellSize_);
    };
    Vec2f freeCell;
    Vec2f blockedCell;
    if (!TraceGridToObstacle(toCell(start), toCell(end), freeCell, blockedCell)) return false;
    lastFree = GetCellCenter(freeCell);
    firstBlocked = GetCellCenter(blockedCell);
    return true;
}

template <class K, class T>
ImageRegion ImageGridAccessImpl<K, T>::GetBlockedOutline() const {
    ImageRegion region;
    region.originX = this->origin_.x;
    region.originY = this->origin_.y;
    region.originZ = this->origin_.z;
    region.cellSize = this->cellSize_;
    region.width = GetWidth();
    region.height = GetHeight();
    region.rows.resize(static_cast<std::size_t>(region.height));
    if (grid_) {
        const T blocked = GetBlockedRaw();
        for (std::int32_t r = 0; r < region.height; ++r) region.AddRowRuns(*grid_, blocked, r);
    }
    return region;
}

#define PX_INSTANTIATE_QUERIES(K, T)                                                                         \
    template bool ImageGridAccessImpl<K, T>::GetSlopeAlongGridRay(const Vec2f&, const Vec2f&, float, float*)   \
        const;                                                                                               \
    template bool ImageGridAccessImpl<K, T>::GetSlopeAlongRay(const Vec3f&, const Vec3f&, float, float*) const; \
    template bool ImageGridAccessImpl<K, T>::WalkToBoundary(const Vec2f&, const Vec2f&, Vec2f*, Vec2f*) const;  \
    template bool ImageGridAccessImpl<K, T>::FindOpenBoundary(const Vec3f&, const Vec3f&, Vec3f*, Vec3f*)       \
        const;                                                                                               \
    template bool ImageGridAccessImpl<K, T>::TraceGridToObstacle(const Vec2f&, const Vec2f&, Vec2f&, Vec2f&)   \
        const;                                                                                               \
    template bool ImageGridAccessImpl<K, T>::TraceToObstacle(const Vec3f&, const Vec3f&, Vec3f&, Vec3f&) const; \
    template ImageRegion ImageGridAccessImpl<K, T>::GetBlockedOutline() const;
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_QUERIES)
