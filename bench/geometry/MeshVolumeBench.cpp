// The volume test's cost: a query visits only the cells under the point, so
// it should not grow with the mesh's triangle count; building visits each
// triangle once plus the cells under its footprint.

#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"

#include <benchmark/benchmark.h>

namespace {

// A closed column of the given segment count, 20 m across and 5 m high.
MeshGeometryHandle MakeColumn(int segments) {
    return ColumnGeometryParameters(5.0, 10.0, 0.0, segments).CreateMeshGeometry();
}

void BM_MeshVolumeBuild(benchmark::State& state) {
    const MeshGeometryHandle mesh = MakeColumn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MeshVolume volume(mesh.get());
        benchmark::DoNotOptimize(volume.GetGrid());
    }
    state.counters["triangles"] = mesh->GetFaceCount();
}
BENCHMARK(BM_MeshVolumeBuild)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_MeshVolumeContains(benchmark::State& state) {
    const MeshGeometryHandle mesh = MakeColumn(static_cast<int>(state.range(0)));
    const MeshVolume volume(mesh.get());
    double x = -9.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(volume.Contains(Vec3d(x, 2.5, 0.5 * x), 0.25));
        x = x > 9.0 ? -9.0 : x + 0.37;
    }
    state.counters["triangles"] = mesh->GetFaceCount();
}
BENCHMARK(BM_MeshVolumeContains)->Arg(16)->Arg(256)->Arg(4096);

}  // namespace
