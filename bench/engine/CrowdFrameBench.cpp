// One whole frame of the crowd (start: requests, echo capture, space and
// neighbours; the agents' own movement units; conflicts and floor height;
// end: requests and bins) in an open room of 10,000 and 100,000 walking
// agents at 0.5 and 1 agent per square metre, on 1, 2, 4 and 8 threads,
// after a warm-up (the large rooms run fewer frames). Reports agent-steps per second, the parallel efficiency
// (rate / (threads x one-thread rate of the same room)), the milliseconds
// per frame of each phase and the heap allocations per agent-step of the
// crowd's own phases (the movement units are the agents').
#include "bench/engine/RoomLayout.h"
#include "engine/simulation/SimulationPerformanceMonitor.h"
#include "tests/engine/crowd/CrowdScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>

long long BenchAllocationCount();

namespace {

using crowdtest::CrowdScene;

// Warm-up frames: 30 for 10,000 agents, 10 for 100,000.
int WarmUpFrames(int count) { return count > 10000 ? 10 : 30; }
// The movement's id with the simulation's performance monitor.
constexpr int kMovePhase = 18;

struct Room {
    CrowdScene scene;
    float side = 0.0f;
    std::mt19937 random{20261218};

    Room(int count, double density, int threads) : scene(threads) {
        side = benchroom::RoomSide(count, density);
        scene.SetFloor(0, 0, side, side, {}, 0.2);
        benchroom::FillGrid(count, density, random,
                            [this](const Vec3f& start) { scene.AddAgent(start, RandomPoint()); });
    }

    Vec3f RandomPoint() {
        std::uniform_real_distribution<float> along(1.0f, side - 1.0f);
        const float x = along(random);
        return {x, 0.0f, along(random)};
    }

    // Agents at their target get a new one (the target is moved, not replaced).
    void Retarget() {
        for (Agent* agent : scene.agents) {
            Target* target = agent->GetTarget();
            const Vec3f d = target->GetPoint() - agent->GetPosition();
            if (d.x * d.x + d.z * d.z < 0.25f) target->SetPoint(RandomPoint());
        }
    }
};

// The one-thread rate of each room, for the efficiency of the others.
std::map<std::pair<int, int>, double>& OneThreadRates() {
    static std::map<std::pair<int, int>, double> rates;
    return rates;
}

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int densityTenths = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    Room room(count, densityTenths / 10.0, threads);
    for (int f = 0; f < WarmUpFrames(count); ++f) {
        room.scene.Step();
        room.Retarget();
    }

    SimulationPerformanceMonitor monitor;
    room.scene.crowd->SetMonitor(&monitor);
    long long crowdAllocations = 0;
    long long startAllocations = 0;
    long long conflictAllocations = 0;
    long long endAllocations = 0;
    for (auto _ : state) {
        const long long start = BenchAllocationCount();
        room.scene.Start();
        const long long started = BenchAllocationCount();
        monitor.TimeComponent(kMovePhase, [&room] {
            room.scene.Move();
            return room.scene.agents.size();
        });
        const long long moved = BenchAllocationCount();
        room.scene.crowd->ResolveConflicts(room.scene.agents);
        const long long resolved = BenchAllocationCount();
        room.scene.crowd->EndUpdate(room.scene.agents);
        room.scene.clock->SetCurrentFrame(room.scene.clock->GetCurrentFrame() + 1);
        const long long ended = BenchAllocationCount();
        startAllocations += started - start;
        conflictAllocations += resolved - moved;
        endAllocations += ended - resolved;
        crowdAllocations += (started - start) + (ended - moved);
        state.PauseTiming();
        room.Retarget();
        state.ResumeTiming();
    }
    room.scene.crowd->SetMonitor(nullptr);

    const double frames = static_cast<double>(state.iterations());
    const double agentSteps = frames * count;
    state.SetItemsProcessed(static_cast<std::int64_t>(agentSteps));
    state.counters["agent_steps_per_s"] = benchmark::Counter(agentSteps, benchmark::Counter::kIsRate);
    state.counters["crowd_allocs_per_agent_step"] = static_cast<double>(crowdAllocations) / agentSteps;
    state.counters["start_allocs_per_frame"] = static_cast<double>(startAllocations) / frames;
    state.counters["conflict_allocs_per_frame"] = static_cast<double>(conflictAllocations) / frames;
    state.counters["end_allocs_per_frame"] = static_cast<double>(endAllocations) / frames;
    const ComponentTimes& times = monitor.GetComponentTimes();
    double total = 0.0;
    for (const int phase : {6, 7, 8, 9, 10, kMovePhase, 19, 20}) {
        const double seconds = times.Find(phase).totalTime;
        total += seconds;
        state.counters["ms_phase_" + std::to_string(phase)] = 1000.0 * seconds / frames;
    }
    // The rate from the phases' own wall-clock time, free of the paused retargeting.
    const double rate = total > 0.0 ? agentSteps / total : 0.0;
    state.counters["phase_rate"] = rate;
    auto& rates = OneThreadRates();
    if (threads == 1) rates[{count, densityTenths}] = rate;
    const auto one = rates.find({count, densityTenths});
    if (one != rates.end() && one->second > 0.0) {
        state.counters["efficiency"] = rate / (threads * one->second);
    }
}

// Agents, density x 10, threads; one thread first for each room.
template <int Count>
void Rooms(benchmark::internal::Benchmark* b) {
    for (const int density : {5, 10}) {
        for (const int threads : {1, 2, 4, 8}) b->Args({Count, density, threads});
    }
}

BENCHMARK(BM_CrowdFrame)->Apply(Rooms<10000>)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdFrame)->Apply(Rooms<100000>)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
