#include "engine/network/ServerWaypoint.h"

#include "engine/agents/Agent.h"
#include "engine/events/ActionCommand.h"
#include "engine/events/ActionSource.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Processor.h"
#include "engine/simulation/Clock.h"
#include "model/Settings.h"
#include "model/actors/FloorActor.h"
#include "tests/engine/network/WaypointTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/WalkableTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::Store;
using waypointtest::InstallMarshal;
using waypointtest::RecordingMarshal;

Clock AtFrame(int frame) {
    Clock clock(5.0, 0, 1000);
    clock.SetCurrentFrame(frame);
    return clock;
}

// "<source kind>@<source id>" of each queued command, in order.
std::vector<std::string> Commands(const Agent& agent) {
    std::vector<std::string> out;
    for (const auto& command : agent.GetPendingActionCommands()) {
        out.push_back(std::to_string(command->GetActionSource()) + "@" +
                      std::to_string(command->GetSourceObjectID()) + command->GetDescription());
    }
    return out;
}

// A server waypoint into a stored actor, with a recording marshal.
struct ServerFixture {
    Store store;
    FloorActor* server = walkabletest::AddFloor(*store, "S", walkabletest::MakePlate(0, 0, 2, 2));
    ServerWaypoint* waypoint = static_cast<ServerWaypoint*>(store->AddObject(std::make_unique<ServerWaypoint>()));
    RecordingMarshal& marshal = InstallMarshal(*waypoint);

    ServerFixture() { waypoint->SetToActor(server); }
    std::string At(int source) const { return std::to_string(source) + "@" + std::to_string(server->GetID()); }
};

}  // namespace

TEST(ServerWaypoint, IsKindTwoAndBindsEveryProcessorToItsFinishNotice) {
    ServerWaypoint waypoint;
    EXPECT_EQ(waypoint.GetWaypointType(), Waypoint::TypeServer);
    EXPECT_EQ(waypoint.GetObjectSubType(), 2);
    EXPECT_TRUE(waypoint.GetProcessor()->HasProcessedCallback());
    EXPECT_EQ(waypoint.GetExitAction(), nullptr);
    EXPECT_EQ(waypoint.GetFinishAction(), nullptr);
    EXPECT_EQ(waypoint.GetAdmittedWithoutWaiting(), 0);

    auto replacement = std::make_unique<FreeProcessor>();
    Processor* installed = replacement.get();
    EXPECT_FALSE(installed->HasProcessedCallback());
    waypoint.SetProcessor(std::move(replacement));
    EXPECT_TRUE(installed->HasProcessedCallback());
    waypoint.SetProcessor(nullptr);
    EXPECT_EQ(waypoint.GetProcessor(), installed);

    const std::unique_ptr<SimObject> clone = waypoint.Clone();
    const auto* copy = dynamic_cast<const ServerWaypoint*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMarshal(), nullptr);
    EXPECT_TRUE(copy->GetProcessor()->HasProcessedCallback());
}

TEST(ServerWaypoint, CountsOnlyAgentsThatReachServiceWithoutQueuing) {
    ServerWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Agent agent(nullptr, 1);
    int expected = 0;
    for (int state = 0; state <= 6; ++state) {
        agent.SetActivityState(state);
        waypoint.OnProcessingStart(&agent);
        if (state < 2 || state > 5) ++expected;
        EXPECT_EQ(waypoint.GetAdmittedWithoutWaiting(), expected) << "state " << state;
    }
    waypoint.OnProcessingStart(nullptr);
    EXPECT_EQ(waypoint.GetAdmittedWithoutWaiting(), 3);
    EXPECT_EQ(waypoint.GetEnteredCount(), 3 + marshal.GetJoinedCount());

    waypoint.Update(AtFrame(1), nullptr);
    EXPECT_EQ(waypoint.GetAdmittedWithoutWaiting(), 0);
    EXPECT_EQ(waypoint.GetEnteredCount(), 0);
}

TEST(ServerWaypoint, FinishActionBeforeReleaseAndExitActionAfterEachRelease) {
    ServerFixture f;
    f.waypoint->SetFinishAction(actiontest::MakeProbe());
    f.waypoint->SetExitAction(actiontest::MakeProbe());
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    f.waypoint->AddAgent(&a);
    f.waypoint->AddAgent(&b);
    f.waypoint->Update(AtFrame(0), nullptr);

    f.waypoint->ProcessAgents(AtFrame(1));
    // Both arrived straight from their approach.
    EXPECT_EQ(f.waypoint->GetAdmittedWithoutWaiting(), 2);
    const std::vector<std::string> both = {f.At(ActionSourceServerProcessed), f.At(ActionSourceServerExit)};
    EXPECT_EQ(Commands(a), both);
    EXPECT_EQ(Commands(b), both);
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(a.GetLastWaypoint(), f.waypoint);

    // A held agent sent on by hand gets the exit action after its release.
    Agent c(nullptr, 3);
    f.waypoint->SetReleaseWhenDone(false);
    f.waypoint->AddAgent(&c);
    f.waypoint->Update(AtFrame(2), nullptr);
    f.waypoint->ProcessAgents(AtFrame(3));
    EXPECT_EQ(Commands(c), std::vector<std::string>{f.At(ActionSourceServerProcessed)});
    EXPECT_EQ(c.GetActivityState(), Agent::ActivityProcessed);
    f.waypoint->ReleaseAgent(&c);
    EXPECT_EQ(Commands(c), both);
    EXPECT_EQ(c.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(f.waypoint->GetProcessor()->GetProcessedCount(), 0);
}

TEST(ServerWaypoint, WithoutActionsNothingIsQueued) {
    ServerFixture f;
    Agent a(nullptr, 1);
    f.waypoint->AddAgent(&a);
    f.waypoint->Update(AtFrame(0), nullptr);
    f.waypoint->ProcessAgents(AtFrame(1));
    EXPECT_EQ(a.GetLastWaypoint(), f.waypoint);
    EXPECT_TRUE(a.GetPendingActionCommands().empty());
    f.waypoint->OnServiceFinished(nullptr);
    f.waypoint->ReleaseAgent(nullptr);
}

TEST(ServerWaypoint, FiniKeepsOnlyTheFinishAction) {
    ServerFixture f;
    const auto finish = actiontest::MakeProbe();
    f.waypoint->SetFinishAction(finish);
    f.waypoint->SetExitAction(actiontest::MakeProbe());
    // Not initialised: nothing to finish.
    f.waypoint->Fini();
    EXPECT_NE(f.waypoint->GetExitAction(), nullptr);

    const Settings settings;
    ASSERT_TRUE(f.waypoint->Init(&settings));
    f.waypoint->Fini();
    EXPECT_FALSE(f.waypoint->IsInitialised());
    EXPECT_EQ(f.waypoint->GetExitAction(), nullptr);
    EXPECT_EQ(f.waypoint->GetFinishAction(), finish);
    EXPECT_EQ(f.marshal.calls.back(), "Release");
}

TEST(ServerWaypoint, ConnectWiresTheActorsAndNamesTheWaypoint) {
    Store store;
    FloorActor* floor = walkabletest::AddFloor(*store, "Hall", walkabletest::MakePlate(0, 0, 4, 4));
    FloorActor* server = walkabletest::AddFloor(*store, "Desk", walkabletest::MakePlate(4, 0, 6, 4));
    ServerWaypoint waypoint;
    auto anchor = std::make_shared<Anchor>(Vec3f(4, 0, 1), Vec3f(4, 0, 3));
    waypoint.Connect(floor, server, anchor);
    EXPECT_EQ(waypoint.GetFromActor(), floor);
    EXPECT_EQ(waypoint.GetToActor(), server);
    EXPECT_EQ(waypoint.GetAnchor(), anchor);
    EXPECT_EQ(waypoint.GetName(), "Hall->Desk");
    // Servers are not entered in the actors' channel lists.
    EXPECT_TRUE(floor->GetOutChannels().empty());
    EXPECT_TRUE(server->GetInChannels().empty());

    ServerWaypoint loose;
    loose.SetObjectName("kept");
    loose.Connect(floor, nullptr, nullptr);
    EXPECT_EQ(loose.GetName(), "kept");
    EXPECT_EQ(loose.GetFromActor(), floor);
    EXPECT_EQ(loose.GetMarshal(), nullptr);
}
