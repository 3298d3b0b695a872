// The per-agent frame passes of the echo and the tracker write only their
// own agent: run from several threads over agents sharing floors and maps,
// they give what one thread gives (and a thread-sanitised build sees no race).

#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/SurfaceTracker.h"

#include "LocomotionTestSupport.h"
#include "model/actors/WalkableSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

using locotest::AddShapedFloor;
using locotest::FinishedMap;
using locotest::MakeAgent;
using locotest::MakePlate;
using locotest::MakeRamp;
using locotest::ShapedFloor;
using locotest::Store;

namespace {

struct Snapshot {
    float y;
    float clearance;
    float lookAhead;
    AvailableSpace::Radii radii;
    bool operator==(const Snapshot&) const = default;
};

std::vector<std::unique_ptr<Agent>> MakeAgents(const std::vector<WalkableActor*>& floors) {
    std::vector<std::unique_ptr<Agent>> agents;
    for (int i = 0; i < 96; ++i) {
        auto agent = MakeAgent(i + 1);
        agent->SetCurrentFloor(floors[static_cast<std::size_t>(i) % floors.size()]);
        agent->SetRadius(0.25f);
        agent->SetPosition(Vec3f(0.4f + 0.09f * i, 1.0f, 0.3f + 0.1f * static_cast<float>(i % 97)));
        agent->SetVelocity(Vec3f(0.0f, 0.0f, 0.01f * i));
        agents.push_back(std::move(agent));
    }
    return agents;
}

void ForEach(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::size_t i = t; i < count; i += threads) work(i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

std::vector<Snapshot> RunPasses(const std::vector<WalkableActor*>& floors, std::size_t threads) {
    std::vector<std::unique_ptr<Agent>> agents = MakeAgents(floors);
    std::vector<Agent*> raw;
    for (const auto& agent : agents) raw.push_back(agent.get());
    std::vector<AgentEcho*> echoes;
    for (const auto& agent : agents) echoes.push_back(&agent->GetEcho());

    SurfaceTracker::PrepareFloors(raw);
    const SurfaceTracker tracker;
    ForEach(agents.size(), threads, [&](std::size_t i) { tracker.Track(raw[i]); });
    ForEach(agents.size(), threads, [&](std::size_t i) { echoes[i]->Capture(raw[i]); });
    ForEach(agents.size(), threads, [&](std::size_t i) { echoes[i]->ComputeSpace(); });

    std::vector<Snapshot> out;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        out.push_back({raw[i]->GetPosition().y, echoes[i]->GetClearance(), echoes[i]->GetLookAhead(),
                       echoes[i]->GetOpenSpace().GetRadii()});
    }
    return out;
}

}  // namespace

TEST(LocomotionPasses, ParallelRunsMatchOneThread) {
    Store store;
    ShapedFloor* flat = AddShapedFloor(*store, "Flat", MakePlate(0, 0, 10, 10));
    ShapedFloor* ramp = AddShapedFloor(*store, "Ramp", MakeRamp(10, 25.0 * std::numbers::pi / 180.0));
    ramp->actorType = 5;
    ramp->riseAngle = static_cast<float>(25.0 * std::numbers::pi / 180.0);
    for (ShapedFloor* floor : {flat, ramp}) floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.1));
    const std::vector<WalkableActor*> floors = {flat, ramp};

    const std::vector<Snapshot> serial = RunPasses(floors, 1);
    const std::vector<Snapshot> parallel = RunPasses(floors, 4);
    ASSERT_EQ(serial.size(), parallel.size());
    for (std::size_t i = 0; i < serial.size(); ++i) EXPECT_TRUE(serial[i] == parallel[i]) << i;
    // The ramp's agents were moved onto it, the flat floor's down to 0.
    EXPECT_EQ(serial[0].y, 0.0f);
    EXPECT_GT(serial[1].y, 0.0f);
}
