// The crowd and the route network's waypoints together: what a waypoint
// measures from the crowd's bins, and what a leaving agent leaves behind.

#include "core/LevelOfService.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/network/WaitSpaceWaypoint.h"
#include "engine/servers/Marshal.h"
#include "engine/servers/Processor.h"
#include "engine/servers/VirtualMarshal.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/scene/Body.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/engine/crowd/CrowdTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using crowdtest::CrowdWorld;
using waypointtest::PlainWaypoint;

void SetDensity(Agent* agent, float density) {
    LevelOfService full;
    full.density = density;
    agent->GetEcho().SetDensities(full, LevelOfService());
}

}  // namespace

TEST(CrowdWaypoint, AWaitSpaceMeasuresTheMeanDensityOfTheAgentsStandingInIt) {
    CrowdWorld world;
    FloorActor* hall = world.AddFloor(-10, -10, 10, 10);
    FloorActor* other = world.AddFloor(-10, -10, 10, 10);
    auto* seats = modeltest::AddNamed<WaitSpaceActor>(world.Db(), "Seats");
    WaitSpaceWaypoint waypoint;
    waypoint.Connect(hall, seats, nullptr);

    const BoundingBoxImpl<Vec3f> box = seats->GetBody()->GetBoundingBoxf();
    const Vec3f centre((box.min.x + box.max.x) * 0.5f, 0.0f, (box.min.z + box.max.z) * 0.5f);
    ASSERT_LT(box.max.x + 0.2f, 9.0f);

    // Nobody there yet.
    waypoint.Update(*world.clock, world.crowd.get());
    EXPECT_EQ(waypoint.GetMeanDensity(), 0.0);

    Agent* first = world.Queue(centre, hall);
    Agent* second = world.Queue(centre + Vec3f(0.1f, 0.0f, 0.0f), hall);
    Agent* third = world.Queue(centre + Vec3f(0.0f, 0.0f, 0.1f), hall);
    Agent* upstairs = world.Queue(centre, other);                         // inside the box, another floor
    Agent* far = world.Queue(Vec3f(9.0f, 0.0f, 9.0f), hall);              // outside the box
    Agent* edge = world.Queue(Vec3f(box.max.x + 0.2f, 0.0f, centre.z), hall);  // in the grown box
    world.Frame();
    SetDensity(first, 1.0f);
    SetDensity(second, 2.0f);
    SetDensity(third, 6.0f);
    SetDensity(upstairs, 100.0f);
    SetDensity(far, 50.0f);
    SetDensity(edge, 0.0f);
    // Without surface data every agent of the floor in the grown box counts.
    waypoint.Update(*world.clock, world.crowd.get());
    EXPECT_DOUBLE_EQ(waypoint.GetMeanDensity(), 9.0 / 4.0);

    // With a map only the agents on its walkable area count.
    auto map = maptest::FinishedMap(seats, {}, 0.1);
    ASSERT_NE(map, nullptr);
    seats->GetWalkableSurface()->SetObstacleMap(std::move(map));
    waypoint.Update(*world.clock, world.crowd.get());
    EXPECT_DOUBLE_EQ(waypoint.GetMeanDensity(), 3.0);

    // One counted agent gives its own value.
    second->ExitSimulation();
    third->ExitSimulation();
    world.Frame();
    SetDensity(first, 1.5f);
    waypoint.Update(*world.clock, world.crowd.get());
    EXPECT_DOUBLE_EQ(waypoint.GetMeanDensity(), 1.5);

    // Without a crowd there is nothing to count.
    waypoint.Update(*world.clock, nullptr);
    EXPECT_EQ(waypoint.GetMeanDensity(), 0.0);
}

TEST(CrowdWaypoint, AnAgentLeavingTheRunLeavesNoTraceAtItsWaypoint) {
    CrowdWorld world;
    FloorActor* hall = world.AddFloor(-10, -10, 10, 10);
    Agent* pending = world.Queue(Vec3f(0.0f, 0.0f, 0.0f), hall);
    Agent* queued = world.Queue(Vec3f(1.0f, 0.0f, 0.0f), hall);
    Agent* served = world.Queue(Vec3f(2.0f, 0.0f, 0.0f), hall);
    Agent* moved = world.Queue(Vec3f(3.0f, 0.0f, 0.0f), hall);
    world.Frame();

    PlainWaypoint waypoint;
    PlainWaypoint elsewhere;
    waypoint.SetMarshal(std::make_unique<VirtualMarshal>());
    pxpl::WorkUnitVector units;
    // Served and moved: in service when the marshal is replaced, so only the
    // processor still holds them.
    served->SetTargetWaypoint(&waypoint, 0);
    moved->SetTargetWaypoint(&waypoint, 0);
    waypoint.MoveAgents(*world.clock, units);
    ASSERT_TRUE(waypoint.GetProcessor()->AddAgent(served));
    ASSERT_TRUE(waypoint.GetProcessor()->AddAgent(moved));
    waypoint.SetMarshal(std::make_unique<VirtualMarshal>());
    // Heading elsewhere takes moved out of service here too.
    moved->SetTargetWaypoint(&elsewhere, 0);
    EXPECT_FALSE(waypoint.HasAgent(moved));
    EXPECT_TRUE(elsewhere.HasAgent(moved));
    queued->SetTargetWaypoint(&waypoint, 0);
    waypoint.MoveAgents(*world.clock, units);
    pending->SetTargetWaypoint(&waypoint, 0);
    ASSERT_EQ(waypoint.GetPendingAgents().size(), 1u);
    ASSERT_EQ(waypoint.GetMarshal()->GetAgentCount(), 1);
    ASSERT_EQ(waypoint.GetProcessor()->GetAgentCount(), 1);
    ASSERT_TRUE(waypoint.HasAgent(served));

    pending->ExitSimulation();
    queued->ExitSimulation();
    served->ExitSimulation();
    moved->ExitSimulation();
    world.Frame();
    EXPECT_TRUE(world.agents.empty());
    EXPECT_TRUE(elsewhere.GetPendingAgents().empty());
    EXPECT_TRUE(waypoint.GetPendingAgents().empty());
    EXPECT_EQ(waypoint.GetMarshal()->GetAgentCount(), 0);
    EXPECT_EQ(waypoint.GetProcessor()->GetAgentCount(), 0);
}

TEST(CrowdWaypoint, InTheFrameAfterAHandOverTheAgentIsOnTheWaypointsDestination) {
    CrowdWorld world;
    FloorActor* hall = world.AddFloor(-10, -10, 10, 10);
    FloorActor* landing = world.AddFloor(-10, -10, 10, 10);
    Agent* agent = world.Queue(Vec3f(0.0f, 0.0f, 0.0f), hall);
    world.Frame();

    PlainWaypoint waypoint;
    waypoint.SetFromActor(hall);
    waypoint.SetToActor(landing);
    const int frame = world.clock->GetCurrentFrame();
    waypoint.ReleaseAgent(agent);
    EXPECT_EQ(agent->GetLastWaypointFrame(), frame);
    EXPECT_EQ(agent->GetCurrentFloor(), hall);
    world.clock->SetCurrentFrame(frame + 1);
    EXPECT_EQ(agent->GetCurrentFloor(), landing);
    world.clock->SetCurrentFrame(frame + 2);
    EXPECT_EQ(agent->GetCurrentFloor(), hall);
}
