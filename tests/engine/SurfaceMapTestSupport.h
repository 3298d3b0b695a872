#pragma once

// Floors, obstacle maps and bare rasters for the tests of surface maps,
// available space and connector maps.

#include "engine/ObstacleImageGridAccessImpl.h"
#include "engine/ObstacleMap.h"
#include "tests/engine/RasterTestSupport.h"
#include "tests/model/WalkableTestSupport.h"

#include <limits>
#include <memory>
#include <vector>

namespace maptest {

using walkabletest::AddFloor;
using walkabletest::MakePlate;

// The class of the raster's cell at p.
enum class Cell { Outside, Unset, Blocked, Max, Open };

inline Cell ClassOf(const ImageGridAccess& raster, const Vec3f& p) {
    if (!raster.IsInside(p)) return Cell::Outside;
    const double v = raster.GetValue(p);
    if (v == raster.GetUnsetValue()) return Cell::Unset;
    if (v == raster.GetBlockedValue()) return Cell::Blocked;
    if (v == raster.GetMaxValue()) return Cell::Max;
    return Cell::Open;
}

// The classes of the cells along z = z from x = x0 in steps of the raster's
// cell size, run-length coded as (class, count).
inline std::vector<std::pair<Cell, int>> RowRuns(const ImageGridAccess& raster, float x0, float x1, float z) {
    std::vector<std::pair<Cell, int>> runs;
    const float step = raster.GetCellSize();
    for (float x = x0; x < x1; x += step) {
        const Cell c = ClassOf(raster, Vec3f(x, 0, z));
        if (!runs.empty() && runs.back().first == c) {
            ++runs.back().second;
        } else {
            runs.emplace_back(c, 1);
        }
    }
    return runs;
}

// A surface map over a raster of any kind and width, filled by the test.
template <class T>
class RasterMap : public SurfaceMap {
public:
    RasterMap() = default;
    RasterMap(const RasterMap& other) : SurfaceMap(other), raster_(other.raster_) {}
    std::unique_ptr<SurfaceMap> Clone() const override { return std::make_unique<RasterMap>(*this); }
    const ImageGridAccess* GetRaster() const override { return &raster_; }
    ImageGridAccess* GetRaster() override { return &raster_; }
    ObstacleImageGridAccessImpl<T>& Raster() { return raster_; }

    // cols x rows cells of the given size from (x0, 0, z0), every cell raw.
    void Fill(int cols, int rows, float cellSize, std::uint32_t raw, float x0 = 0.0f, float z0 = 0.0f) {
        raster_.Allocate(Vec3f(x0, 0, z0), Vec3f(cols * cellSize, 0, rows * cellSize), cellSize, 0.0);
        raster_.GetGrid()->Fill(static_cast<T>(raw));
    }
    void SetRaw(int c, int r, std::uint32_t raw) {
        const std::size_t index = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * raster_.GetWidth();
        raster_.GetGrid()->GetCells()[index] = static_cast<T>(raw);
    }
    std::uint32_t GetRaw(int c, int r) const {
        const std::size_t index = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * raster_.GetWidth();
        return raster_.GetGrid()->GetCells()[index];
    }

private:
    ObstacleImageGridAccessImpl<T> raster_;
};

// A finished obstacle map of a floor.
inline std::unique_ptr<ObstacleMap> FinishedMap(const WalkableActor* actor,
                                                const std::vector<const geometry::Geometry*>& obstacles,
                                                double cellSize) {
    auto map = std::make_unique<ObstacleMap>();
    if (!map->Build(actor, obstacles, cellSize, 0.2)) return nullptr;
    map->Finish();
    return map;
}

}  // namespace maptest
