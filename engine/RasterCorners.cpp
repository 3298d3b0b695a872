// Convex corners of the blocked area of a raster, seen from the open side.
#include "engine/ImageGridAccessImpl.h"
#include "engine/RasterInstances.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace {

struct Offset {
    std::int32_t column;
    std::int32_t row;
};

// Ring directions 0..7: even ones are the edge neighbours, odd ones the
// diagonals; the opposite of d is (d + 4) mod 8.
constexpr Offset kDirections[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// Corners must turn by more than 20 degrees: arms at most 160 degrees apart.
constexpr double kMaxCornerAngle = 2.792526803190927;

// Ring direction of a bisector angle in [0, 2 pi). Edge directions take their
// bounds, diagonal directions the open interval between.
int BisectorDirection(double b) {
    if (b >= 6.0381410801995825 || b <= 0.2443530765962141) return 0;
    if (b < 1.3263804183456107) return 1;
    if (b <= 1.8152122352441824) return 2;
    if (b < 2.8971767451405075) return 3;
    if (b <= 3.3866368805697973) return 4;
    if (b < 4.467344753404686) return 5;
    if (b <= 4.957433207364693) return 6;
    return 7;
}

}  // namespace

// Cells visited by one corner measurement (the corner and its two arms: at
// most seven cells).
template <class K, class T>
struct ImageGridAccessImpl<K, T>::CornerTrace {
    Offset cells[8];
    int count = 0;

    bool Contains(std::int32_t column, std::int32_t row) const {
        for (int i = 0; i < count; ++i) {
            if (cells[i].column == column && cells[i].row == row) return true;
        }
        return false;
    }
    void Add(std::int32_t column, std::int32_t row) {
        if (count < 8 && !Contains(column, row)) cells[count++] = {column, row};
    }
};

template <class K, class T>
void ImageGridAccessImpl<K, T>::StepInDirection(int direction, std::int32_t& columnOffset, std::int32_t& rowOffset) {
    columnOffset += kDirections[direction].column;
    rowOffset += kDirections[direction].row;
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::TraceOutlineArm(const std::vector<bool>& outline, std::int32_t column,
                                                std::int32_t row, int stepsLeft, CornerTrace& visited,
                                                std::int32_t& columnOffset, std::int32_t& rowOffset) const {
    const std::size_t width = static_cast<std::size_t>(GetWidth());
    for (; stepsLeft > 0; --stepsLeft) {
        visited.Add(column, row);
        int candidates[8];
        int candidateCount = 0;
        int ahead = 0;  // straight on, away from the visited neighbour last seen
        for (int d = 0; d < 8; ++d) {
            const std::int32_t c = column + kDirections[d].column;
            const std::int32_t r = row + kDirections[d].row;
            if (!outline[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * width]) continue;
            if (visited.Contains(c, r)) {
                ahead = (d + 4) % 8;
            } else {
                candidates[candidateCount++] = d;
            }
        }
        int next = -1;
        if (candidateCount == 1) {
            next = candidates[0];
        } else if (candidateCount == 2) {
            if (candidates[0] == ahead) {
                next = candidates[0];
            } else if (candidates[1] == ahead) {
                next = candidates[1];
            }
        }
        if (next < 0) {
            // A fork without a straight continuation, a dead end or a run
            // into visited cells: no arm.
            columnOffset = 0;
            rowOffset = 0;
            return;
        }
        StepInDirection(next, columnOffset, rowOffset);
        column += kDirections[next].column;
        row += kDirections[next].row;
    }
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::MeasureCorner(const std::vector<bool>& outline, std::int32_t column,
                                                std::int32_t row, int armSteps, Vec3f& direction) const {
    constexpr double kNoCorner = std::numbers::pi;
    const std::size_t width = static_cast<std::size_t>(GetWidth());
    const T* cells = grid_->GetCells();
    const T blocked = GetBlockedRaw();
    auto index = [&](int d) {
        return static_cast<std::size_t>(column + kDirections[d].column) +
               static_cast<std::size_t>(row + kDirections[d].row) * width;
    };
    auto isBlocked = [&](int d) { return cells[index(d)] == blocked; };

    CornerTrace visited;
    visited.Add(column, row);
    int arms[8];
    int armCount = 0;
    int blockedCount = 0;
    Offset blockedSum{0, 0};
    for (int d = 0; d < 8; ++d) {
        if (outline[index(d)]) arms[armCount++] = d;
        if (isBlocked(d)) {
            ++blockedCount;
            blockedSum.column += kDirections[d].column;
            blockedSum.row += kDirections[d].row;
        }
    }
    if (armCount == 1) {
        // The end of an outline run: it points away from its blocked neighbours.
        direction = Vec3f(static_cast<float>(-blockedSum.column), 0.0f, static_cast<float>(-blockedSum.row));
        direction.Normalize();
        return 0.0;
    }
    if (armCount != 2) return kNoCorner;

    Offset ends[2];
    for (int i = 0; i < 2; ++i) {
        const Offset& first = kDirections[arms[i]];
        ends[i] = first;
        TraceOutlineArm(outline, column + first.column, row + first.row, armSteps, visited, ends[i].column,
                        ends[i].row);
    }
    if ((ends[0].column == 0 && ends[0].row == 0) || (ends[1].column == 0 && ends[1].row == 0)) return kNoCorner;

    const double dx1 = ends[0].column;
    const double dy1 = ends[0].row;
    const double dx2 = ends[1].column;
    const double dy2 = ends[1].row;
    const double angle = std::fabs(std::atan2(dy1 * dx2 - dx1 * dy2, dx1 * dx2 + dy1 * dy2));
    if (angle > kMaxCornerAngle) return kNoCorner;

    const Offset sum{ends[0].column + ends[1].column, ends[0].row + ends[1].row};
    if (sum.column == 0 && sum.row == 0) return kNoCorner;
    direction = Vec3f(static_cast<float>(-sum.column), 0.0f, static_cast<float>(-sum.row));
    direction.Normalize();

    // Convex seen from the open side: the arms wrap around a blocked cell
    // along their bisector.
    double bisector = std::atan2(static_cast<double>(sum.row), static_cast<double>(sum.column));
    if (bisector < 0.0) bisector += 2.0 * std::numbers::pi;
    const int towards = BisectorDirection(bisector);
    if (isBlocked(towards)) return angle;
    if (blockedCount > 2) return kNoCorner;
    if (isBlocked((towards + 1) % 8) || isBlocked((towards + 7) % 8)) return angle;
    return kNoCorner;
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::FindCorners(std::vector<CornerPoint>& corners) const {
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    if (width < 3 || height < 3 || grid_->GetCells() == nullptr) return;
    const std::size_t w = static_cast<std::size_t>(width);
    const T* cells = grid_->GetCells();
    const T blocked = GetBlockedRaw();
    auto at = [&](std::int32_t c, std::int32_t r) { return static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * w; };

    // The outline: open cells beside the blocked area, one bit per cell.
    // Only cells off the raster's border are examined, so every neighbour
    // looked at from here on lies inside.
    std::vector<bool> outline(w * static_cast<std::size_t>(height), false);
    std::vector<Offset> pending;
    for (std::int32_t r = 1; r + 1 < height; ++r) {
        for (std::int32_t c = 1; c + 1 < width; ++c) {
            if (cells[at(c, r)] == blocked) continue;
            int blocked8 = 0;
            int blocked4 = 0;
            for (int d = 0; d < 8; ++d) {
                if (cells[at(c + kDirections[d].column, r + kDirections[d].row)] != blocked) continue;
                ++blocked8;
                if (d % 2 == 0) ++blocked4;
            }
            if (blocked8 == 1) {
                // Beside a lone edge neighbour: decided once the rest is known.
                if (blocked4 == 1) pending.push_back({c, r});
            } else if (blocked4 >= 1) {
                outline[at(c, r)] = true;
            }
        }
    }
    for (const Offset& cell : pending) {
        int neighbours = 0;
        for (const Offset& d : kDirections) {
            if (outline[at(cell.column + d.column, cell.row + d.row)]) ++neighbours;
        }
        if (neighbours == 2) outline[at(cell.column, cell.row)] = true;
    }

    // Candidates in row-major order, then ordered by pi - angle; equal keys
    // keep row-major order.
    struct Candidate {
        double key;
        CornerPoint point;
    };
    std::vector<Candidate> candidates;
    for (std::int32_t r = 1; r + 1 < height; ++r) {
        for (std::int32_t c = 1; c + 1 < width; ++c) {
            if (!outline[at(c, r)]) continue;
            Vec3f direction;
            const double angle = MeasureCorner(outline, c, r, 3, direction);
            if (angle >= kMaxCornerAngle) continue;
            const Vec2f cell(static_cast<float>(c), static_cast<float>(r));
            candidates.push_back({std::numbers::pi - angle, CornerPoint{GetCellCenter(cell), cell, direction, angle}});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    // Of corners that crowd together the sharpest survives: a candidate is
    // dropped when one later in key order lies within 2.85 cells, which for
    // whole-cell offsets means within two columns and two rows.
    std::unordered_map<std::size_t, std::size_t> rankAt;
    rankAt.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2f& cell = candidates[i].point.cell;
        rankAt[at(static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y))] = i;
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto c = static_cast<std::int32_t>(candidates[i].point.cell.x);
        const auto r = static_cast<std::int32_t>(candidates[i].point.cell.y);
        bool crowded = false;
        for (std::int32_t dr = -2; dr <= 2 && !crowded; ++dr) {
            for (std::int32_t dc = -2; dc <= 2 && !crowded; ++dc) {
                if ((dc == 0 && dr == 0) || c + dc < 0 || r + dr < 0 || c + dc >= width || r + dr >= height) continue;
                const auto found = rankAt.find(at(c + dc, r + dr));
                crowded = found != rankAt.end() && found->second > i;
            }
        }
        if (!crowded) corners.push_back(candidates[i].point);
    }
}

#define PX_INSTANTIATE_CORNERS(K, T)                                                                          \
    template void ImageGridAccessImpl<K, T>::StepInDirection(int, std::int32_t&, std::int32_t&);              \
    template void ImageGridAccessImpl<K, T>::TraceOutlineArm(const std::vector<bool>&, std::int32_t,           \
                                                             std::int32_t, int, CornerTrace&, std::int32_t&,  \
                                                             std::int32_t&) const;                            \
    template double ImageGridAccessImpl<K, T>::MeasureCorner(const std::vector<bool>&, std::int32_t,           \
                                                             std::int32_t, int, Vec3f&) const;                \
    template void ImageGridAccessImpl<K, T>::FindCorners(std::vector<CornerPoint>&) const;
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_CORNERS)
