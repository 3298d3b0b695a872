#include "engine/ObstacleImageGridAccessImpl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

using CellKey = std::int64_t;                 // column + row * width
using WallRing = std::map<CellKey, Vec2f>;    // ascending by key
using PathSet = std::set<CellKey>;

struct Offset {
    std::int32_t column;
    std::int32_t row;
};

// Clockwise from the upper left neighbour and back to it: nine visits.
constexpr Offset kRingScan[9] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Rotation of (x, z) about the vertical axis.
Vec2f RotateAboutVertical(const Vec2f& v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {static_cast<float>(v.x * c + v.y * s), static_cast<float>(-v.x * s + v.y * c)};
}

// Unsigned angle between two plane vectors.
float AngleBetween(const Vec2f& u, const Vec2f& w) { return std::fabs(std::atan2(u.Cross(w), u.Dot(w))); }

}  // namespace

// The grid walks of this kind; a member so that it reads the cells directly.
template <class T>
struct ObstacleImageGridAccessImpl<T>::Walks {
    using Raster = ObstacleImageGridAccessImpl<T>;

    static CellKey KeyOf(const Raster& g, std::int64_t column, std::int64_t row) {
        return column + row * static_cast<std::int64_t>(g.GetWidth());
    }

    // Marches from start along record.direction; see Raycast. Clearances from
    // 0.1 to 1.4 cells count as 1.5 cells.
    static bool MarchGridRay(const Raster& g, const Vec2f& start, double maxCells, double minStepCells,
                             T clearanceRaw, GridRayHit<T>& record) {
        const T threshold = clearanceRaw >= 1 && clearanceRaw <= 14 ? T(15) : clearanceRaw;
        const T* startCell = g.CellAt(start);
        if (startCell == nullptr) return false;
        record.direction.Normalize();
        const Vec2f dir = record.direction;
        // Without a direction every sample is the start cell, so the first
        // sample decides.
        const bool still = dir == Vec2f(0.0f, 0.0f);
        auto closes = [&](T raw) { return !Raster::IsOpenRaw(raw) || raw < threshold; };

        // Each jump stays within the clearance of the cell it starts from.
        double r = std::min(maxCells, std::max(*startCell / 10 - 1.0, minStepCells));
        double lastSafe = 0.0;
        bool hit = false;
        while (r <= maxCells) {
            const Vec2f p = start + dir * static_cast<float>(r);
            const T* cell = g.CellAt(p);
            if (cell == nullptr || closes(*cell)) {
                record.cell = p;
                record.value = cell != nullptr ? *cell : static_cast<T>(Raster::kMaxRaw / 10);
                record.distance = static_cast<float>(r);
                hit = true;
                break;
            }
            if (r >= maxCells || still) break;
            lastSafe = r;
            const double step = std::max(minStepCells, *cell / 10 - 1.0);
            r = r + step >= maxCells ? maxCells : r + step;
        }
        if (!hit) return false;

        // Back from the hit, cell by cell, to the first closing sample.
        for (double t = lastSafe + 1.0; t < r; t += 1.0) {
            const Vec2f p = start + dir * static_cast<float>(t);
            const T* cell = g.CellAt(p);
            if (cell == nullptr || closes(*cell)) {
                record.cell = p;
                record.value = cell != nullptr ? *cell : static_cast<T>(Raster::kBlockedRaw / 10);
                record.distance = static_cast<float>(t);
                break;
            }
        }
        return true;
    }

    // The non-open neighbours of the cell that touch an open neighbour along
    // the ring of its eight neighbours. Cells outside the grid are never
    // added: they count as not open, and the visit after one is not compared.
    static void ScanWallRing(const Raster& g, const Vec2f& cell, WallRing& ring) {
        if (g.CellAt(cell) == nullptr) return;
        const auto column = static_cast<std::int64_t>(std::trunc(cell.x));
        const auto row = static_cast<std::int64_t>(std::trunc(cell.y));
        const std::int64_t width = g.GetWidth();
        const std::int64_t height = g.GetHeight();
        const T* cells = g.grid_->GetCells();

        bool compare = false;
        bool previousOpen = false;
        std::int64_t previousColumn = 0;
        std::int64_t previousRow = 0;
        for (const Offset& o : kRingScan) {
            const std::int64_t c = column + o.column;
            const std::int64_t r = row + o.row;
            const bool inside = c >= 0 && r >= 0 && c < width && r < height;
            const bool open = inside && Raster::IsOpenRaw(cells[static_cast<std::size_t>(c + r * width)]);
            if (compare) {
                if (!previousOpen && open) {
                    ring.emplace(KeyOf(g, previousColumn, previousRow),
                                 Vec2f(static_cast<float>(previousColumn), static_cast<float>(previousRow)));
                } else if (previousOpen && !open && inside) {
                    ring.emplace(KeyOf(g, c, r), Vec2f(static_cast<float>(c), static_cast<float>(r)));
                }
            }
            compare = inside;
            previousOpen = open;
            previousColumn = c;
            previousRow = r;
        }
    }

    // Follows the wall from start for depth cells, each time to the wall
    // cell of its ring off the path that lies closest in angle, seen from
    // reference, to the first wall cell (never more than a quarter turn off).
    static void FollowWall(const Raster& g, const Vec2f& start, const Vec2f& reference, const Vec2f& firstWall,
                           int depth, PathSet& path, Vec2f& end) {
        end = start;
        if (depth == 0 || g.CellAt(start) == nullptr) return;
        WallRing ring;
        ScanWallRing(g, start, ring);
        const CellKey startKey =
            KeyOf(g, static_cast<std::int64_t>(std::trunc(start.x)), static_cast<std::int64_t>(std::trunc(start.y)));
        path.insert(startKey);

        const Vec2f wallDirection = firstWall - reference;
        float best = std::numbers::pi_v<float> / 2.0f;
        const Vec2f* chosen = nullptr;
        for (const auto& [key, entry] : ring) {
            if (path.count(key) != 0) continue;
            const float angle = AngleBetween(entry - reference, wallDirection);
            if (angle <= best) {  // a later entry wins a tie
                best = angle;
                chosen = &entry;
            }
        }
        if (chosen != nullptr) FollowWall(g, *chosen, reference, firstWall, depth - 1, path, end);
        path.erase(startKey);
    }
};

template <class T>
ObstacleImageGridAccessImpl<T>::~ObstacleImageGridAccessImpl() = default;

template <class T>
std::unique_ptr<ImageGridAccess> ObstacleImageGridAccessImpl<T>::Clone() const {
    return std::make_unique<ObstacleImageGridAccessImpl>(*this);
}

template <class T>
GridRayHit<T> ObstacleImageGridAccessImpl<T>::ToGridRayHit(const RayHit& hit) const {
    GridRayHit<T> grid = Base::ToGridRayHit(hit);
    if (grid.distance >= 0.0f) grid.value = Base::ToRaw(static_cast<double>(hit.value) / this->cellSize_);
    return grid;
}

template <class T>
RayHit ObstacleImageGridAccessImpl<T>::ToWorldRayHit(const GridRayHit<T>& hit) const {
    RayHit world = Base::ToWorldRayHit(hit);
    if (hit.distance >= 0.0f) world.value = static_cast<float>(hit.value / this->GetScale() * this->cellSize_);
    return world;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::Raycast(const Vec3f& point, float maxDistance, float minStep, float clearance,
                                             RayHit& hit) const {
    const Vec2f start = this->GetCellCoords(point);
    if (this->CellAt(start) == nullptr) return false;
    const T clearanceRaw = Base::ToRaw(clearance / this->cellSize_);
    // Only the direction carries over: the march reports a hit only when it
    // finds one.
    RayHit ray = hit;
    ray.distance = -1.0f;
    GridRayHit<T> record = ToGridRayHit(ray);
    const bool found =
        Walks::MarchGridRay(*this, start, std::ceil(maxDistance / this->cellSize_),
                            std::max(1.0, static_cast<double>(minStep / this->cellSize_)), clearanceRaw, record);
    if (found) hit = ToWorldRayHit(record);
    return found;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::SnapToCellCenter(const Vec3f& point, float /*maxDistance*/, Vec3f& out) const {
    const Vec2f cell = this->GetCellCoords(point);
    out = Vec3f(this->origin_.x + cell.x * this->cellSize_, this->origin_.y,
                this->origin_.z + cell.y * this->cellSize_);
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::Raycast(const Vec3f& point, float maxDistance, float minStep,
                                             RayHit& hit) const {
    return Raycast(point, maxDistance, minStep, 0.0f, hit);
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::RaycastAll(const Vec3f& point, float maxDistance, float minStep,
                                                std::vector<RayHit>& hits) const {
    const double maxCells = std::ceil(maxDistance / this->cellSize_);
    const Vec2f start = this->GetCellCoords(point);
    const double minStepCells = std::max(1.0, static_cast<double>(minStep / this->cellSize_));
    for (RayHit& hit : hits) {
        hit.value = 0.0f;
        hit.distance = -1.0f;
        hit.position = Vec3f(0.0f, 0.0f, 0.0f);
    }
    const T* startCell = this->CellAt(start);
    if (startCell == nullptr || !Base::IsOpenRaw(*startCell)) return false;
    // No obstacle can lie within reach.
    if (*startCell / 10 >= maxCells) return true;

    bool any = false;
    for (RayHit& hit : hits) {
        GridRayHit<T> record = ToGridRayHit(hit);
        if (Walks::MarchGridRay(*this, start, maxCells, minStepCells, 0, record)) any = true;
        hit = ToWorldRayHit(record);
        hit.value = -1.0f;
    }
    return any;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindSteeringDirection(const Vec3f& target, const Vec3f& position,
                                                           Vec3f& out) const {
    Vec2f direction;
    if (!FindWallTangent(this->GetCellCoords(target), this->GetCellCoords(position), direction)) return false;
    out = Vec3f(direction.x, 0.0f, direction.y);
    out.Normalize();
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindWallNormal(const Vec2f& openCell, const Vec2f& wallCell, Vec2f& wallPoint,
                                                    Vec2f& direction) const {
    Vec2f lastOpen;
    Vec2f firstWall;
    if (!this->WalkToBoundary(openCell, wallCell, &lastOpen, &firstWall)) return false;
    wallPoint = firstWall;

    Vec2f normal = openCell - wallCell;  // from the wall back to the open side
    normal.Normalize();
    float best = 0.0f;
    if (!this->GetSlopeAlongGridRay(lastOpen, normal, 10.0f, &best) || best < 0.0f) return false;
    direction = normal;

    // Turn away from the normal in 15 degree steps, first one way, then the
    // other, while the values rise at least as steeply.
    constexpr double kStep = std::numbers::pi / 12.0;
    for (const double sense : {-1.0, 1.0}) {
        for (int k = 1; k < 12; ++k) {
            const Vec2f candidate = RotateAboutVertical(normal, sense * kStep * k);
            float slope = 0.0f;
            if (!this->GetSlopeAlongGridRay(lastOpen, candidate, 10.0f, &slope) || slope < best) break;
            direction = candidate;
            best = slope;
        }
    }
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindWallTangent(const Vec2f& target, const Vec2f& position,
                                                     Vec2f& direction) const {
    WallRing ring;
    Walks::ScanWallRing(*this, position, ring);
    if (ring.empty()) return false;
    std::size_t positionIndex = 0;
    this->CellIndex(position, positionIndex);

    // Follow the first two wall cells by key a few cells along the wall.
    Vec2f ends[2];
    int endCount = 0;
    for (auto it = ring.begin(); it != ring.end() && endCount < 2; ++it, ++endCount) {
        PathSet path;
        path.insert(static_cast<CellKey>(positionIndex));
        for (const auto& entry : ring) path.insert(entry.first);
        Walks::FollowWall(*this, it->second, position, it->second, 4, path, ends[endCount]);
    }

    Vec2f goal = target - position;
    goal.Normalize();
    float angles[2] = {0.0f, 0.0f};
    for (int i = 0; i < endCount; ++i) {
        const Vec2f d = ends[i] - position;
        angles[i] = std::atan2(d.Cross(goal), d.Dot(goal));  // from d to the goal direction
    }
    // With both ends on one side of the goal direction, the one closer to it
    // leads and the other is turned round to follow it.
    int preferred = -1;
    if (endCount == 2 && ((angles[0] < 0.0f && angles[1] < 0.0f) || (angles[0] > 0.0f && angles[1] > 0.0f)) &&
        std::fabs(angles[0] - angles[1]) > 0.0001f) {
        preferred = std::fabs(angles[0]) < std::fabs(angles[1]) ? 0 : 1;
    }
    Vec2f sum;
    for (int i = 0; i < endCount; ++i) {
        const Vec2f d = ends[i] - position;
        int turn = angles[i] < 0.0f ? 1 : -1;
        if (preferred >= 0 && i != preferred) turn = -turn;
        sum += turn > 0 ? Vec2f(d.y, -d.x) : Vec2f(-d.y, d.x);
    }
    sum.Normalize();
    direction = sum;
    return true;
}

template class ObstacleImageGridAccessImpl<std::uint16_t>;
template class ObstacleImageGridAccessImpl<std::uint32_t>;
