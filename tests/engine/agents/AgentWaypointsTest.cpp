#include "engine/agents/Agent.h"

#include "core/Logger.h"
#include "engine/ObstacleMap.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/network/Waypoint.h"
#include "engine/servers/Processor.h"
#include "engine/servers/VirtualMarshal.h"
#include "engine/simulation/Clock.h"
#include "engine/tasks/Task.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using maptest::AddFloor;
using maptest::FinishedMap;
using maptest::MakePlate;
using modeltest::LogCapture;
using modeltest::Store;

// A plain waypoint with an object id.
class PlainWaypoint : public waypointtest::PlainWaypoint {
public:
    explicit PlainWaypoint(int id) { SetID(id); }
};

class IdleTask : public Task {
public:
    std::unique_ptr<Task> Clone() const override { return std::make_unique<IdleTask>(*this); }
    int GetTaskType() const override { return TaskWait; }
};

std::string Address(const void* p) {
    std::ostringstream out;
    out << p;
    return out.str();
}

std::vector<std::string> DumpLines(const Agent& agent) {
    LogCapture log;
    GlobalLog.SetMessageLevel(vq::Log::INFO);
    agent.DumpToLog(GlobalLog);
    return log.Lines();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(AgentWaypoints, TargetWaypointRegistersAndLeaves) {
    PlainWaypoint a(4), b(5);
    Agent agent(nullptr, 12);

    agent.SetTargetWaypoint(&a, 3);
    EXPECT_EQ(agent.GetTargetWaypoint(), &a);
    EXPECT_EQ(agent.GetTargetWaypointValue(), 3);
    EXPECT_EQ(agent.GetRegisteredWaypointID(), 4);
    ASSERT_TRUE(a.HasAgent(&agent));
    EXPECT_EQ(a.GetPendingAgents().count(12), 1u);

    // The same waypoint, or another object with its id, re-registers nothing:
    // a new registration would set the activity back to 0.
    agent.SetActivityState(Agent::ActivityQueueHeld);
    PlainWaypoint twin(4);
    for (Waypoint* same : {static_cast<Waypoint*>(&a), static_cast<Waypoint*>(&twin)}) {
        agent.SetTargetWaypoint(same, 9);
        EXPECT_EQ(agent.GetTargetWaypoint(), &a);
        EXPECT_EQ(agent.GetTargetWaypointValue(), 3);
        EXPECT_EQ(agent.GetActivityState(), Agent::ActivityQueueHeld);
    }
    EXPECT_FALSE(twin.HasAgent(&agent));

    // Another waypoint: the old one lets the agent go.
    agent.SetTargetWaypoint(&b, 7);
    EXPECT_FALSE(a.HasAgent(&agent));
    EXPECT_TRUE(b.HasAgent(&agent));
    EXPECT_EQ(agent.GetRegisteredWaypointID(), 5);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);

    agent.ReleaseTargetWaypoint();
    EXPECT_FALSE(b.HasAgent(&agent));
    EXPECT_EQ(agent.GetTargetWaypoint(), nullptr);
    EXPECT_EQ(agent.GetTargetWaypointValue(), -1);
    EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);
    agent.ReleaseTargetWaypoint();
    EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);

    // Null is a change too: from none to none nothing happens.
    agent.SetTargetWaypoint(nullptr, 2);
    EXPECT_EQ(agent.GetTargetWaypointValue(), -1);
}

TEST(AgentWaypoints, WaypointsWithoutAnIdAreToldApartByObject) {
    PlainWaypoint a(-1), b(-1);
    Agent agent(nullptr, 12);
    agent.SetTargetWaypoint(&a, 0);
    agent.SetTargetWaypoint(&b, 1);
    EXPECT_EQ(agent.GetTargetWaypoint(), &b);
    EXPECT_FALSE(a.HasAgent(&agent));
    EXPECT_TRUE(b.HasAgent(&agent));
    agent.ReleaseTargetWaypoint();
}

TEST(AgentWaypoints, ARegistrationEndsEvenWhenTheWaypointDroppedTheAgentItself) {
    PlainWaypoint a(4);
    Agent agent(nullptr, 12);
    agent.SetTargetWaypoint(&a, 0);
    a.RemoveAgent(&agent);
    ASSERT_FALSE(a.HasAgent(&agent));
    agent.ReleaseTargetWaypoint();
    EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);
}

TEST(AgentWaypoints, TasksAndTeardownReleaseTheTargetWaypoint) {
    PlainWaypoint a(4);
    {
        Agent agent(nullptr, 12);
        agent.SetTargetWaypoint(&a, 0);
        agent.AddTaskAsActive(std::make_shared<IdleTask>());
        EXPECT_FALSE(a.HasAgent(&agent));
        EXPECT_EQ(agent.GetTargetWaypoint(), nullptr);

        agent.SetTargetWaypoint(&a, 0);
        agent.ClearTasks();
        EXPECT_FALSE(a.HasAgent(&agent));
        EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);

        agent.SetTargetWaypoint(&a, 0);
        ASSERT_TRUE(a.HasAgent(&agent));
    }
    EXPECT_TRUE(a.GetPendingAgents().empty());
}

TEST(AgentWaypoints, MapsComeFromTheTargetWaypointsMarshal) {
    Store store;
    FloorActor* floor = AddFloor(*store, "Floor", MakePlate(0, 0, 10, 10));
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.1));
    FloorActor* queue = AddFloor(*store, "Queue", MakePlate(20, 0, 30, 10));
    queue->GetWalkableSurface()->SetObstacleMap(FinishedMap(queue, {}, 0.1));
    ASSERT_NE(floor->GetSurfaceData(), nullptr);
    ASSERT_NE(queue->GetSurfaceData(), nullptr);

    PlainWaypoint marshalled(4), bare(5);
    marshalled.SetMarshal(std::make_unique<VirtualMarshal>());
    marshalled.SetFromActor(queue);

    Agent agent(nullptr, 12);
    agent.SetCurrentFloor(floor);
    agent.SetPosition(Vec3f(25.05f, 0.0f, 5.05f));
    AgentEcho& echo = agent.GetEcho();
    echo.Capture(&agent);
    EXPECT_EQ(agent.GetObstacleMap(), floor->GetSurfaceData());
    EXPECT_EQ(echo.GetObstacleMap(), floor->GetSurfaceData());
    EXPECT_EQ(echo.GetTargetWaypointID(), -1);
    EXPECT_FALSE(echo.IsInsideObstacleMap());

    agent.SetTargetWaypoint(&marshalled, 0);
    EXPECT_EQ(agent.GetObstacleMap(), queue->GetSurfaceData());
    // The echo keeps the start of the frame until it is captured again.
    EXPECT_EQ(echo.GetTargetWaypointID(), -1);
    echo.Capture(&agent);
    EXPECT_EQ(echo.GetTargetWaypointID(), 4);
    EXPECT_EQ(echo.GetObstacleMap(), queue->GetSurfaceData());
    EXPECT_TRUE(echo.IsInsideObstacleMap());
    EXPECT_GT(echo.GetClearance(), 0.0f);

    // A waypoint without a marshal has no map to give.
    agent.SetTargetWaypoint(&bare, 0);
    EXPECT_EQ(agent.GetObstacleMap(), nullptr);
    EXPECT_FALSE(agent.HasObstacleMap());
    echo.Capture(&agent);
    EXPECT_EQ(echo.GetTargetWaypointID(), 5);
    EXPECT_EQ(echo.GetObstacleMap(), nullptr);

    agent.ReleaseTargetWaypoint();
    echo.Reset();
    EXPECT_EQ(echo.GetTargetWaypointID(), -1);
    agent.SetCurrentFloor(nullptr);
}

TEST(AgentWaypoints, DumpWritesTheWaypointsIdAndActors) {
    Store store;
    FloorActor* from = AddFloor(*store, "From", MakePlate(0, 0, 10, 10));
    FloorActor* to = AddFloor(*store, "To", MakePlate(20, 0, 30, 10));
    PlainWaypoint last(4), next(5);
    last.SetFromActor(from);
    last.SetToActor(to);
    next.SetToActor(from);

    Agent agent(nullptr, 12);
    agent.SetLastWaypoint(&last);
    agent.SetTargetWaypoint(&next, 0);
    const std::vector<std::string> lines = DumpLines(agent);
    EXPECT_TRUE(HasLine(lines, "Last Waypoint       : [4:" + Address(from) + "->" + Address(to) + "]"));
    EXPECT_TRUE(HasLine(lines, "Next Waypoint       : [5:" + Address(nullptr) + "->" + Address(from) + "]"));
    agent.ReleaseTargetWaypoint();
}

TEST(AgentWaypoints, CurrentFloorIsTheStoredOneOutsideTheFrameAfterAChange) {
    // Outside a crowd the clock stays at frame 0, the frame of the change.
    Store store;
    FloorActor* floor = AddFloor(*store, "Floor", MakePlate(0, 0, 10, 10));
    FloorActor* upper = AddFloor(*store, "Upper", MakePlate(0, 0, 10, 10, 3.0));
    PlainWaypoint up(4);
    up.SetFromActor(floor);
    up.SetToActor(upper);
    Agent agent(nullptr, 12);
    agent.SetCurrentFloor(floor);
    agent.SetLastWaypoint(&up);
    ASSERT_EQ(agent.GetLastWaypointFrame(), 0);
    EXPECT_EQ(agent.GetCurrentFloor(), floor);
    agent.SetCurrentFloor(nullptr);
}

TEST(AgentWaypoints, AServedAgentMovesOnAndIsFreeToWalkAgain) {
    Store store;
    FloorActor* from = AddFloor(*store, "From", MakePlate(0, 0, 10, 10));
    FloorActor* to = AddFloor(*store, "To", MakePlate(20, 0, 30, 10));
    PlainWaypoint gate(4);
    gate.SetMarshal(std::make_unique<VirtualMarshal>());
    gate.SetFromActor(from);
    gate.SetToActor(to);
    Agent agent(nullptr, 12);
    Clock clock(5.0, 0, 100);

    agent.SetTargetWaypoint(&gate, 0);
    gate.Update(clock, nullptr);
    ASSERT_TRUE(gate.GetMarshal()->HasAgent(&agent));
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityApproaching);
    EXPECT_EQ(agent.GetRegisteredWaypointID(), 4);

    // Admitted, served at once by the free processor and released.
    gate.ProcessAgents(clock);
    EXPECT_FALSE(gate.HasAgent(&agent));
    EXPECT_FALSE(gate.GetMarshal()->HasAgent(&agent));
    EXPECT_EQ(gate.GetProcessor()->GetTotalCompleted(), 1);
    EXPECT_EQ(agent.GetLastWaypoint(), &gate);
    EXPECT_EQ(agent.GetLastWaypointChanges(), 1);
    EXPECT_EQ(agent.GetTargetWaypoint(), nullptr);
    EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);
    EXPECT_FALSE(agent.IsLocked());
}
