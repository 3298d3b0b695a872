// Distance propagation over a floor-sized obstacle raster: 1000 x 1000
// 16-bit cells, walls round the edge and a few obstacles, the rest unset,
// spread from the blocked cells as an obstacle map does.
#include "engine/ObstacleImageGridAccessImpl.h"
#include "math/FineRandomGenerator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSide = 1000;

ObstacleImageGridAccessImpl<std::uint16_t> MakeFloor() {
    ObstacleImageGridAccessImpl<std::uint16_t> raster;
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(kSide * 0.25f, 3.0f, kSide * 0.25f), 0.25f, raster.GetUnsetValue());
    raster.DrawBorder(raster.GetBlockedValue());
    // Columns and counters spread over the floor.
    for (int i = 0; i < 24; ++i) {
        const float x = 20.0f + (i % 6) * 38.0f;
        const float z = 25.0f + (i / 6) * 55.0f;
        const float w = 2.0f + (i % 3) * 3.0f;
        raster.FillTriangle(Vec3f(x, 0, z), Vec3f(x + w, 0, z), Vec3f(x + w, 0, z + 4.0f), raster.GetBlockedValue());
        raster.FillTriangle(Vec3f(x, 0, z), Vec3f(x + w, 0, z + 4.0f), Vec3f(x, 0, z + 4.0f), raster.GetBlockedValue());
    }
    return raster;
}

void Propagate(benchmark::State& state, bool jitter) {
    const ObstacleImageGridAccessImpl<std::uint16_t> floor = MakeFloor();
    std::shared_ptr<RandomGenerator> generator;
    if (jitter) generator = std::make_shared<FineRandomGenerator>(20240611);
    for (auto _ : state) {
        state.PauseTiming();
        ObstacleImageGridAccessImpl<std::uint16_t> raster(floor);
        state.ResumeTiming();
        const double reached = raster.Propagate(raster.GetBlockedValue(), 0.0, raster.GetMaxValue(), generator, true);
        benchmark::DoNotOptimize(reached);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void BM_PropagateFromBlockedCells(benchmark::State& state) { Propagate(state, false); }
void BM_PropagateFromBlockedCellsJittered(benchmark::State& state) { Propagate(state, true); }

BENCHMARK(BM_PropagateFromBlockedCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropagateFromBlockedCellsJittered)->Unit(benchmark::kMillisecond);

}  // namespace
