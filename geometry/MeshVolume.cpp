#include "geometry/MeshVolume.h"

#include "geometry/MeshGeometry.h"
#include "math/UpVector.h"
#include "math/Vec3f.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kHeightMargin = 0.1;    // added to the box and to every cell
constexpr double kBoxMargin = 0.001;     // slack of the box test
constexpr double kBorderSlack = 1e-12;   // vertices on a cell border reach both cells
constexpr double kMinCellSize = 0.2;
constexpr double kTargetCellCount = 250000;
constexpr double kMaxCellCount = 16777216;
constexpr double kMinFootprintArea = 1e-6;  // smaller triangles (walls) add only their vertices

struct PlanePoint {
    double u;
    double v;
};

double Cross(const PlanePoint& a, const PlanePoint& b) { return a.u * b.v - a.v * b.u; }
PlanePoint Minus(const PlanePoint& a, const PlanePoint& b) { return {a.u - b.u, a.v - b.v}; }

PlanePoint Project(const MeshVolume::Frame& frame, const Vec3d& p) {
    const Vec3d d = p - frame.origin;
    return {d.Dot(frame.firstAxis), d.Dot(frame.secondAxis)};
}

MeshVolume::Frame GridFrame(const Vec3d& origin) {
    MeshVolume::Frame frame;
    frame.origin = origin;
    frame.firstAxis = Vec3d(-1.0, 0.0, 0.0);
    frame.secondAxis = Vec3d(0.0, 0.0, 1.0);
    frame.normal = frame.firstAxis.Cross(frame.secondAxis);
    frame.orientation = 1;
    return frame;
}

bool IsFinite(const Vec3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The index range [low, high] of cells, both clamped into [first, last] in
// double before they become ints, so far-off or huge values never convert
// out of range. An empty range has low > high.
struct CellRange {
    int low;
    int high;
};

CellRange Clamp(double low, double high, int first, int last) {
    if (!(low <= high) || last < first) return {1, 0};
    low = std::max(low, static_cast<double>(first));
    high = std::min(high, static_cast<double>(last));
    if (!(low <= high)) return {1, 0};
    return {static_cast<int>(low), static_cast<int>(high)};
}

void Widen(MeshVolumeGrid::Interval& cell, double z) {
    if (std::isnan(cell.lower)) {
        cell.lower = z;
        cell.upper = z;
    } else {
        cell.lower = std::min(cell.lower, z);
        cell.upper = std::max(cell.upper, z);
    }
}

}  // namespace

MeshVolume::MeshVolume() = default;

MeshVolume::MeshVolume(const geometry::MeshGeometry* mesh) { SetGeometry(mesh); }

MeshVolume::MeshVolume(const MeshVolume& other)
    : bounds_(other.bounds_),
      frame_(other.frame_),
      cellSize_(other.cellSize_),
      grid_(other.grid_ ? std::make_unique<MeshVolumeGrid>(*other.grid_) : nullptr) {}

MeshVolume& MeshVolume::operator=(const MeshVolume& other) {
    if (this != &other) {
        MeshVolume copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MeshVolume::MeshVolume(MeshVolume&& other) noexcept = default;
MeshVolume& MeshVolume::operator=(MeshVolume&& other) noexcept = default;
MeshVolume::~MeshVolume() = default;

void MeshVolume::SetGeometry(const geometry::MeshGeometry* mesh) {
    bounds_ = BoundingBoxImpl<Vec3d>();
    if (mesh == nullptr) return;
    bounds_ = mesh->GetBoundingBox();
    bounds_.min.y -= kHeightMargin;
    bounds_.max.y += kHeightMargin;
    BuildGrid(*mesh);
}

void MeshVolume::BuildGrid(const geometry::MeshGeometry& mesh) {
    grid_.reset();
    frame_ = Frame();
    cellSize_ = 0.0;

    const Frame base = GridFrame(Vec3d());
    const PlanePoint cornerA = Project(base, bounds_.min);
    const PlanePoint cornerB = Project(base, bounds_.max);
    const double uMin = std::min(cornerA.u, cornerB.u);
    const double uMax = std::max(cornerA.u, cornerB.u);
    const double vMin = std::min(cornerA.v, cornerB.v);
    const double vMax = std::max(cornerA.v, cornerB.v);
    const double width = uMax - uMin;
    const double depth = vMax - vMin;
    double cellSize = std::sqrt(width * depth / kTargetCellCount);
    if (!(cellSize > kMinCellSize)) cellSize = kMinCellSize;
    const Frame frame = GridFrame(base.origin + base.firstAxis * uMin + base.secondAxis * vMin);

    const PlanePoint near = Project(frame, bounds_.min);
    const PlanePoint far = Project(frame, bounds_.max);
    const double columnCount = std::ceil(std::max(near.u, far.u) / cellSize);
    const double rowCount = std::ceil(std::max(near.v, far.v) / cellSize);
    // A box that is empty, not finite or too large for a grid gives none
    // (a faceless mesh has the empty box, whose extent is infinite).
    const double intMax = std::numeric_limits<std::int32_t>::max();
    if (!std::isfinite(cellSize) || !(columnCount >= 0 && columnCount <= intMax) ||
        !(rowCount >= 0 && rowCount <= intMax) || columnCount * rowCount > kMaxCellCount) {
        return;
    }

    frame_ = frame;
    cellSize_ = cellSize;
    auto grid = std::make_unique<MeshVolumeGrid>();
    grid->columns = static_cast<std::int32_t>(columnCount);
    grid->rows = static_cast<std::int32_t>(rowCount);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    grid->cells.assign(static_cast<std::size_t>(grid->columns) * static_cast<std::size_t>(grid->rows), {nan, nan});
    const int columns = grid->columns;
    const int rows = grid->rows;
    auto cell = [&grid, columns](int c, int r) -> MeshVolumeGrid::Interval& {
        return grid->cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)];
    };

    std::vector<Vec3f> corners;
    mesh.AppendTrianglePointsF(corners);
    const Vec3d& up = GetUpVector();
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const Vec3d v[3] = {Vec3d(corners[t]), Vec3d(corners[t + 1]), Vec3d(corners[t + 2])};
        if (!IsFinite(v[0]) || !IsFinite(v[1]) || !IsFinite(v[2])) continue;
        const PlanePoint p[3] = {Project(frame_, v[0]), Project(frame_, v[1]), Project(frame_, v[2])};
        const double area = Cross(Minus(p[1], p[0]), Minus(p[2], p[0])) / 2 * frame_.orientation;

        for (int k = 0; k < 3; ++k) {
            const double z = v[k].Dot(up);
            const double s = p[k].u / cellSize_;
            const double tv = p[k].v / cellSize_;
            const CellRange cs = Clamp(std::floor(s - kBorderSlack), std::floor(s + kBorderSlack), 0, columns - 1);
            const CellRange rs = Clamp(std::floor(tv - kBorderSlack), std::floor(tv + kBorderSlack), 0, rows - 1);
            for (int c = cs.low; c <= cs.high; ++c) {
                for (int r = rs.low; r <= rs.high; ++r) {
                    if (c - kBorderSlack <= s && s <= c + 1 + kBorderSlack && r - kBorderSlack <= tv &&
                        tv <= r + 1 + kBorderSlack) {
                        Widen(cell(c, r), z);
                    }
                }
            }
        }

        if (!(std::abs(area) > kMinFootprintArea)) continue;
        const double boxUMin = std::min({p[0].u, p[1].u, p[2].u});
        const double boxUMax = std::max({p[0].u, p[1].u, p[2].u});
        const double boxVMin = std::min({p[0].v, p[1].v, p[2].v});
        const double boxVMax = std::max({p[0].v, p[1].v, p[2].v});
        const CellRange rs = Clamp(std::floor(boxVMin / cellSize_ - kBorderSlack),
                                   std::floor(boxVMax / cellSize_ + kBorderSlack), 1, rows - 1);
        const CellRange cs = Clamp(std::ceil(boxUMin / cellSize_ - kBorderSlack),
                                   std::ceil(boxUMax / cellSize_ + kBorderSlack), 1, columns - 1);
        for (int r = rs.low; r <= rs.high; ++r) {
            for (int c = cs.low; c <= cs.high; ++c) {
                const PlanePoint sample{(c + 0.5) * cellSize_, (r + 0.5) * cellSize_};
                const double a0 = Cross(Minus(p[2], p[1]), Minus(sample, p[1])) / 2;
                const double a1 = Cross(Minus(p[0], p[2]), Minus(sample, p[2])) / 2;
                const double a2 = Cross(Minus(p[1], p[0]), Minus(sample, p[0])) / 2;
                const bool inside = (a0 >= 0 && a1 >= 0 && a2 >= 0) || (a0 <= 0 && a1 <= 0 && a2 <= 0);
                if (!inside) continue;
                const double z = (a0 * v[0].y + a1 * v[1].y + a2 * v[2].y) / area;
                Widen(cell(c - 1, r - 1), z);
                Widen(cell(c - 1, r), z);
                Widen(cell(c, r - 1), z);
                Widen(cell(c, r), z);
            }
        }
    }

    for (MeshVolumeGrid::Interval& interval : grid->cells) {
        if (std::isnan(interval.lower)) continue;
        interval.lower -= kHeightMargin;
        interval.upper += kHeightMargin;
    }
    grid_ = std::move(grid);
}

bool MeshVolume::Contains(const Vec3d& point, double radius) const {
    if (!IsFinite(point) || !std::isfinite(radius)) return false;
    if (bounds_.IsEmpty()) return false;
    if (point.x + radius < bounds_.min.x - kBoxMargin || point.x - radius > bounds_.max.x + kBoxMargin ||
        point.y + radius < bounds_.min.y - kBoxMargin || point.y - radius > bounds_.max.y + kBoxMargin ||
        point.z + radius < bounds_.min.z - kBoxMargin || point.z - radius > bounds_.max.z + kBoxMargin) {
        return false;
    }
    if (!grid_) return false;

    const double h = point.Dot(GetUpVector());
    const PlanePoint p = Project(frame_, point);
    const CellRange cs =
        Clamp(std::floor((p.u - radius) / cellSize_), std::floor((p.u + radius) / cellSize_), 0, grid_->columns - 1);
    const CellRange rs =
        Clamp(std::floor((p.v - radius) / cellSize_), std::floor((p.v + radius) / cellSize_), 0, grid_->rows - 1);
    for (int c = cs.low; c <= cs.high; ++c) {
        for (int r = rs.low; r <= rs.high; ++r) {
            const MeshVolumeGrid::Interval& interval =
                grid_->cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(grid_->columns) +
                             static_cast<std::size_t>(c)];
            if (!std::isnan(interval.lower) && interval.lower - kBorderSlack <= h &&
                h <= interval.upper + kBorderSlack) {
                return true;
            }
        }
    }
    return false;
}

double MeshVolume::GetCoveredArea() const {
    if (!grid_) return 0.0;
    const auto covered = std::count_if(grid_->cells.begin(), grid_->cells.end(),
                                       [](const MeshVolumeGrid::Interval& i) { return !std::isnan(i.lower); });
    return static_cast<double>(covered) * cellSize_ * cellSize_;
}
