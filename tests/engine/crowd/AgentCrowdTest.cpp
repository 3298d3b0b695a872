#include "engine/agents/Agent.h"

#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "engine/agents/AgentIssue.h"
#include "engine/events/ActionSource.h"
#include "engine/locomotion/AgentEcho.h"
#include "tests/engine/crowd/CrowdTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using crowdtest::CrowdWorld;

std::vector<int> NeighbourIds(const Agent& agent) {
    std::vector<int> ids;
    for (const EchoNeighbour* n : agent.GetEcho().GetNeighbours()) ids.push_back(n->GetAgentID());
    return ids;
}

}  // namespace

TEST(AgentCrowd, AJoinedAgentReadsTheCrowdsClockAndStartFrame) {
    CrowdWorld world(1, 5.0);
    world.clock->SetCurrentFrame(42);
    Agent* agent = world.Queue(Vec3f(0, 0, 0));
    // Before joining: the default clock, and no start frame.
    EXPECT_EQ(agent->GetClock().GetFrameLength(), 0.2);
    EXPECT_EQ(agent->GetClock().GetCurrentFrame(), 0);
    agent->BeginFrame();
    EXPECT_EQ(agent->GetStartFrame(), -1);

    world.Frame();
    EXPECT_EQ(&agent->GetClock(), world.clock.get());
    agent->BeginFrame();
    EXPECT_EQ(agent->GetStartFrame(), 43);
    world.clock->SetCurrentFrame(50);
    agent->BeginFrame();
    EXPECT_EQ(agent->GetStartFrame(), 43);
}

TEST(AgentCrowd, LeavingGoesThroughTheCrowdsRequests) {
    CrowdWorld world;
    Agent* exiting = world.Queue(Vec3f(0, 0, 0));
    Agent* failing = world.Queue(Vec3f(2, 0, 0));
    Agent* broken = world.Queue(Vec3f(4, 0, 0));
    world.Frame();

    exiting->ExitSimulation();
    EXPECT_EQ(exiting->GetExitState(), Agent::ExitExited);
    const auto issue = AgentIssue::MakeNoElevatorDestination(failing);
    failing->RemoveWithIssue(issue);
    EXPECT_EQ(failing->GetExitState(), Agent::ExitRemovedWithIssue);
    // The end-of-frame check of the motion state removes an agent with a NaN.
    broken->SetVelocity(Vec3f(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    broken->EndFrame();
    EXPECT_EQ(world.crowd->GetPendingExitCount(), 1u);
    EXPECT_EQ(world.crowd->GetPendingErrorRemovalCount(), 2u);

    world.Frame();
    EXPECT_EQ(world.Db().GetTable<Agent>().size(), 0u);
    EXPECT_EQ(world.crowd->GetCompletedCount(), 1);
    EXPECT_EQ(world.crowd->GetRemovedWithErrorsCount(), 2);
    IssueSet issues;
    world.crowd->TakeIssues(issues);
    ASSERT_EQ(issues.GetIssues().size(), 2u);
    EXPECT_EQ(issues.GetIssues()[0], issue);
}

TEST(AgentCrowd, AFailedActionsStampedIssueReachesTheCrowd) {
    CrowdWorld world;
    Agent* agent = world.Queue(Vec3f(0, 0, 0));
    world.Frame();
    auto probe = actiontest::MakeProbe();
    probe->failure = "no portal in range";
    agent->QueueAction(probe, -1, ActionSourceProfileBirth, "");
    agent->BeginFrame();
    ASSERT_TRUE(world.crowd->HasIssues());
    IssueSet issues;
    world.crowd->TakeIssues(issues);
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    const Issue& issue = *issues.GetIssues()[0];
    EXPECT_EQ(issue.GetCode(), 7006);
    EXPECT_EQ(issue.GetData("AgentID").GetInt(), agent->GetID());
    EXPECT_TRUE(issue.HasData("ActionSourceType"));
}

TEST(AgentCrowd, TheEchoAsksTheBinsForItsLookAheadBox) {
    CrowdWorld world;
    FloorActor* floor = world.AddFloor(-10, -10, 10, 10);
    // Ids out of order; the two at the same distance are listed by id.
    Agent* self = world.Queue(Vec3f(0, 0, 0), floor, 5);
    world.Queue(Vec3f(1, 1.4f, 0), floor, 8);    // within 1.5 m in y
    world.Queue(Vec3f(-1, 0, 0), floor, 3);
    world.Queue(Vec3f(0, 1.6f, 1), floor, 2);    // above the box
    world.Queue(Vec3f(0, -1.6f, -1), floor, 9);  // below it
    std::vector<Agent*> agents;
    world.crowd->StartUpdateAndGetAgents(agents);
    ASSERT_GT(self->GetEcho().GetLookAhead(), 1.5f);
    EXPECT_EQ(NeighbourIds(*self), (std::vector<int>{3, 8}));
    world.crowd->EndUpdate(agents);

    // An agent whose floor ignores neighbours asks for none.
    floor->GetAttribute(WalkableActorAttr::IsIgnoreNeighbors::kAttributeID)->SetValue(true);
    agents.clear();
    world.crowd->StartUpdateAndGetAgents(agents);
    EXPECT_TRUE(NeighbourIds(*self).empty());
    // Outside a crowd the pass finds no candidates.
    floor->GetAttribute(WalkableActorAttr::IsIgnoreNeighbors::kAttributeID)->SetValue(false);
    Agent loner(nullptr, 1);
    loner.SetCurrentFloor(floor);
    loner.CaptureEcho();
    loner.ComputeEchoSpace();
    loner.FindEchoNeighbours();
    EXPECT_TRUE(NeighbourIds(loner).empty());
    world.crowd->EndUpdate(agents);
}
