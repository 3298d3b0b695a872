#include "engine/network/WaitSpaceWaypoint.h"

#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/simulation/Clock.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/actors/WalkableSurface.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using modeltest::AddNamed;
using modeltest::Store;
using waypointtest::InstallMarshal;
using waypointtest::RecordingMarshal;

std::vector<const Agent*> Visited(const WaitSpaceWaypoint& waypoint) {
    std::vector<const Agent*> visited;
    waypoint.ForEachAgentOnWaitSpace([&visited](const Agent* agent) { visited.push_back(agent); });
    return visited;
}

}  // namespace

TEST(WaitSpaceWaypoint, IsKindThreeAndConnectsFloorToWaitSpace) {
    Store store;
    FloorActor* floor = maptest::AddFloor(*store, "Hall", maptest::MakePlate(-5, -5, 5, 5));
    WaitSpaceActor* waitSpace = AddNamed<WaitSpaceActor>(store, "Seats");
    auto* waypoint = static_cast<WaitSpaceWaypoint*>(store->AddObject(std::make_unique<WaitSpaceWaypoint>()));
    EXPECT_EQ(waypoint->GetWaypointType(), Waypoint::TypeWaitSpace);
    EXPECT_EQ(waypoint->GetObjectSubType(), 3);
    EXPECT_EQ(waypoint->GetMeanDensity(), 0.0);
    EXPECT_EQ(WaitSpaceWaypoint::S_FindFor(waitSpace), nullptr);

    auto anchor = std::make_shared<Anchor>(Vec3f(-1, 0, 0), Vec3f(1, 0, 0));
    waypoint->Connect(floor, waitSpace, anchor);
    EXPECT_EQ(waypoint->GetWaitSpace(), waitSpace);
    EXPECT_EQ(waypoint->GetFromActor(), floor);
    EXPECT_EQ(waypoint->GetToActor(), waitSpace);
    EXPECT_EQ(waypoint->GetAnchor(), anchor);
    EXPECT_EQ(waypoint->GetName(), "Hall->Seats");
    EXPECT_TRUE(floor->GetOutChannels().empty());
    EXPECT_EQ(WaitSpaceWaypoint::S_FindFor(waitSpace), waypoint);

    // The update is the waypoint's; the density stays until agents count.
    RecordingMarshal& marshal = InstallMarshal(*waypoint);
    Agent agent(nullptr, 1);
    waypoint->AddAgent(&agent);
    waypoint->Update(Clock(), nullptr);
    EXPECT_EQ(marshal.agents, std::vector<Agent*>{&agent});
    EXPECT_EQ(waypoint->GetMeanDensity(), 0.0);

    const std::unique_ptr<SimObject> clone = waypoint->Clone();
    const auto* copy = dynamic_cast<const WaitSpaceWaypoint*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWaitSpace(), nullptr);
    EXPECT_EQ(copy->GetMarshal(), nullptr);
}

TEST(WaitSpaceWaypoint, VisitsOnlyAgentsOnItsMapAndAllWithoutSurfaceData) {
    Store store;
    WaitSpaceActor* waitSpace = AddNamed<WaitSpaceActor>(store, "Seats");
    WaitSpaceWaypoint waypoint;
    Agent inside(nullptr, 1);
    Agent outside(nullptr, 2);
    inside.SetPosition(Vec3f(0.0f, 0.02f, 0.0f));
    outside.SetPosition(Vec3f(20.0f, 0.0f, 20.0f));

    // No marshal: nothing to visit.
    waypoint.Connect(nullptr, waitSpace, nullptr);
    EXPECT_TRUE(Visited(waypoint).empty());
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    marshal.agents = {&outside, &inside};

    ASSERT_EQ(waitSpace->GetSurfaceData(), nullptr);
    EXPECT_TRUE(waypoint.IsAgentOnWaitSpace(&outside));
    EXPECT_EQ(Visited(waypoint), (std::vector<const Agent*>{&outside, &inside}));

    auto map = maptest::FinishedMap(waitSpace, {}, 0.1);
    ASSERT_NE(map, nullptr);
    waitSpace->GetWalkableSurface()->SetObstacleMap(std::move(map));
    ASSERT_NE(waitSpace->GetSurfaceData(), nullptr);
    EXPECT_TRUE(waypoint.IsAgentOnWaitSpace(&inside));
    EXPECT_FALSE(waypoint.IsAgentOnWaitSpace(&outside));
    EXPECT_FALSE(waypoint.IsAgentOnWaitSpace(nullptr));
    EXPECT_EQ(Visited(waypoint), std::vector<const Agent*>{&inside});
}
