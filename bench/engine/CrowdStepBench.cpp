// One frame of the crowd's per-agent passes (capture, space, neighbours with
// densities and collisions, the social-forces move) for 1,000 and 10,000
// agents crossing an open room at 0.5 and 1 agent per square metre, on one
// thread. Reports agent-steps per second and the heap allocations per
// agent-step once the pools have grown (every operator new is counted);
// the index rebuild between frames is timed with the frame but its
// allocations are reported on their own.
#include "bench/engine/RoomLayout.h"
#include "tests/engine/locomotion/CrowdHarness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>

namespace {

std::atomic<long long> gAllocations{0};

// Out of line, so the compiler never pairs an inlined free with a new
// expression it can see.
[[gnu::noinline]] void* Acquire(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

// Shared with the other benchmarks of this program.
long long BenchAllocationCount();
long long BenchAllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using crowdtest::CrowdHarness;

constexpr int kWarmUpFrames = 200;

// A square room holding count agents at density (per square metre), with a
// 2 m margin, agents on a jittered grid, each walking to a random point and
// given a new one on arrival.
struct Room {
    CrowdHarness harness{1};
    float side = 0.0f;
    std::mt19937 random{20261218};

    Room(int count, double density) {
        side = benchroom::RoomSide(count, density);
        if (!harness.SetFloor(0, 0, side, side, {}, 0.2)) std::abort();
        benchroom::FillGrid(count, density, random,
                            [this](const Vec3f& start) { harness.AddAgent(start, RandomPoint()); });
        harness.Start();
    }

    Vec3f RandomPoint() {
        std::uniform_real_distribution<float> along(1.0f, side - 1.0f);
        const float x = along(random);
        return {x, 0.0f, along(random)};
    }

    // Agents at their target get a new one (the target is moved, not replaced).
    void Retarget() {
        for (Agent* agent : harness.GetAgents()) {
            Target* target = agent->GetTarget();
            const Vec3f d = target->GetPoint() - agent->GetPosition();
            if (d.x * d.x + d.z * d.z < 0.25f) target->SetPoint(RandomPoint());
        }
    }
};

void BM_CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const double density = static_cast<double>(state.range(1)) / 10.0;
    Room room(count, density);
    for (int f = 0; f < kWarmUpFrames; ++f) {
        room.harness.Step();
        room.Retarget();
    }

    long long stepAllocations = 0;
    long long indexAllocations = 0;
    long long echoAllocations = 0;
    for (auto _ : state) {
        const long long start = gAllocations.load(std::memory_order_relaxed);
        room.harness.EchoPasses();
        echoAllocations += gAllocations.load(std::memory_order_relaxed) - start;
        room.harness.Move();
        const long long moved = gAllocations.load(std::memory_order_relaxed);
        room.harness.RebuildIndex();
        indexAllocations += gAllocations.load(std::memory_order_relaxed) - moved;
        stepAllocations += moved - start;
        state.PauseTiming();
        room.Retarget();
        state.ResumeTiming();
    }
    const double agentSteps = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<std::int64_t>(agentSteps));
    state.counters["agent_steps_per_s"] = benchmark::Counter(agentSteps, benchmark::Counter::kIsRate);
    state.counters["allocs_per_agent_step"] = static_cast<double>(stepAllocations) / agentSteps;
    state.counters["echo_allocs_per_agent_step"] = static_cast<double>(echoAllocations) / agentSteps;
    state.counters["index_allocs_per_agent"] = static_cast<double>(indexAllocations) / agentSteps;
    std::size_t neighbours = 0;
    for (Agent* agent : room.harness.GetAgents()) neighbours += agent->GetEcho().GetNeighbours().size();
    state.counters["neighbours_per_agent"] = static_cast<double>(neighbours) / count;
}

// Agents, density x 10.
BENCHMARK(BM_CrowdStep)
    ->Args({1000, 5})
    ->Args({1000, 10})
    ->Args({10000, 5})
    ->Args({10000, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
