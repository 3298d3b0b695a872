#include "engine/agents/AgentIssue.h"
#include "attributes/AttributeData.h"
#include "core/EnumStringTable.h"
#include "core/GlobalID.h"
#include "engine/agents/Agent.h"
#include "engine/events/ActionSource.h"
#include "engine/network/Waypoint.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/attrs/ProfileAttr.h"
#include "model/actors/FloorActor.h"
#include "tests/attributes/IssueTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

using attrtest::FakeContainer;
using attrtest::FakeObject;
using attrtest::MakeId;
using modeltest::EchoTranslator;

// An issue as a maker leaves it for an agent on a floor at a time.
std::shared_ptr<AgentIssue> MakeIssue(int code, int seconds, int agentId, const px::GlobalID& floor) {
    auto issue = std::make_shared<AgentIssue>(code, nullptr);
    issue->SetIntData("CurrentTime", seconds);
    issue->SetIntData("AgentID", agentId);
    if (floor.IsValid()) issue->SetGlobalIDData("CurrentFloor", floor);
    return issue;
}

// A plain waypoint with an object id.
class PlainWaypoint : public waypointtest::PlainWaypoint {
public:
    explicit PlainWaypoint(int id) { SetID(id); }
};

}  // namespace

TEST(AgentIssue, TimeTextsSplitWholeSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {3725, "01:02:05"},
        {-5, "-00:00:05"},
        {59, "00:00:59"},
        {-3725, "-01:02:05"},
        {360000, "100:00:00"},
        {std::numeric_limits<int>::max(), "596523:14:07"},
        {std::numeric_limits<int>::min(), "-596523:14:08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(AgentIssue::SecondsToTimeTextInt(c.seconds), c.text);
    }
}

TEST(AgentIssue, HeaderGivesTimeTitleMinuteAndSummary) {
    FakeObject floor(MakeId(1), "Concourse", "Floor");
    auto container = std::make_shared<FakeContainer>();
    container->Add(floor);

    const struct {
        int seconds;
        const char* title;
        const char* minute;
    } times[] = {{0, "00:00:00", "00:00:00"}, {3725, "01:02:05", "01:02:00"}, {-5, "-00:00:05", "00:00:00"}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.seconds);
        const CompiledIssue out = MakeIssue(7005, t.seconds, 12, floor.GetGlobalID())->Compile(container);
        EXPECT_EQ(out.category, 5);
        EXPECT_EQ(out.title, t.title);
        EXPECT_EQ(out.time, t.minute);
        EXPECT_EQ(out.summary, "Agent 12 deleted on Concourse: Internal error");
    }

    // Standing on nothing, or on an object no longer in the container.
    EXPECT_EQ(MakeIssue(7001, 0, 12, px::GlobalID())->Compile(container).summary,
              "Agent 12 deleted on <unknown>: No route to goal");
    EXPECT_EQ(MakeIssue(7004, 0, 12, MakeId(9))->Compile(container).summary,
              "Agent 12 deleted on <unknown>: No route across floor");
}

TEST(AgentIssue, IssueWithoutAgentHasNoValuesAndRendersUnknowns) {
    auto issue = std::make_shared<AgentIssue>(7004, nullptr);
    EXPECT_EQ(issue->GetCategory(), 5);
    int count = 0;
    issue->ForEachData([&](const AttributeData&) { ++count; });
    EXPECT_EQ(count, 0);
    const CompiledIssue out = issue->Compile(nullptr);
    EXPECT_EQ(out.title, "00:00:00");
    EXPECT_EQ(out.time, "00:00:00");
    EXPECT_EQ(out.summary, "Agent  deleted on <unknown>: No route across floor");
    EXPECT_EQ(out.description, "Agent unable to cross <unknown> between <unknown> and <unknown>");
    EXPECT_TRUE(out.references.empty());

    EXPECT_EQ(AgentIssue(7006, nullptr, 3).GetCategory(), 3);
}

TEST(AgentIssue, DescriptionsFillTheirValues) {
    FakeObject floor(MakeId(1), "Concourse", "Floor");
    FakeObject network(MakeId(2), "Staff", "Network");
    FakeObject lift(MakeId(3), "Lift A", "Elevator");
    FakeObject s1(MakeId(4), "S1", "Server");
    FakeObject s2(MakeId(5), "S2", "Server");
    FakeObject upper(MakeId(6), "Upper", "Floor");
    auto container = std::make_shared<FakeContainer>();
    for (FakeObject* object : {&floor, &network, &lift, &s1, &s2, &upper}) container->Add(*object);
    const px::GlobalID onFloor = floor.GetGlobalID();

    auto noRoute = MakeIssue(7001, 10, 3, onFloor);
    noRoute->SetStringData("TaskName", "Seek exit");
    EXPECT_EQ(noRoute->Compile(container).description,
              "Agent unable to reach goal from Concourse in network 'World' while executing task 'Seek exit'");
    noRoute->SetGlobalIDData("Network", network.GetGlobalID());
    EXPECT_EQ(noRoute->Compile(container).description,
              "Agent unable to reach goal from Concourse in network 'Staff' while executing task 'Seek exit'");

    auto lifted = MakeIssue(7002, 10, 3, onFloor);
    EXPECT_EQ(lifted->Compile(container).description,
              "Agent removed after trying to use <unknown> without specifying a target stop/floor.");
    lifted->SetGlobalIDData("Elevator", lift.GetGlobalID());
    EXPECT_EQ(lifted->Compile(container).description,
              "Agent removed after trying to use Lift A without specifying a target stop/floor.");

    const std::string tokenText =
        "Agent removed because it did not have the correct token to access any of the available servers";
    auto token = MakeIssue(7003, 10, 3, onFloor);
    EXPECT_EQ(token->Compile(container).summary, "Agent 3 deleted on Concourse: Missing token for access to servers");
    EXPECT_EQ(token->Compile(container).description, tokenText);
    token->SetGlobalIDListData("Servers", {});
    EXPECT_EQ(token->Compile(container).description, tokenText);
    token->SetGlobalIDListData("Servers", {s1.GetGlobalID(), s2.GetGlobalID()});
    EXPECT_EQ(token->Compile(container).description, tokenText + ": S1,S2");
    token->SetGlobalIDListData("Servers", {s1.GetGlobalID(), MakeId(99)});
    EXPECT_EQ(token->Compile(container).description, tokenText + ": S1,<unknown>");

    auto across = MakeIssue(7004, 10, 3, onFloor);
    across->SetGlobalIDData("LastFloor", upper.GetGlobalID());
    EXPECT_EQ(across->Compile(container).description, "Agent unable to cross Concourse between Upper and <unknown>");

    EXPECT_EQ(MakeIssue(7005, 10, 3, onFloor)->Compile(container).description,
              "Agent removed due to corrupt velocity/position/orientation/heading: please try "
              "running with a different random seed");
}

TEST(AgentIssue, ActionErrorNamesTheActionAndItsSource) {
    FakeObject profile(MakeId(1), "Profile1", "Profile");
    auto container = std::make_shared<FakeContainer>();
    container->Add(profile);

    auto issue = std::make_shared<AgentIssue>(7006, nullptr, 3);
    issue->SetIntData("CurrentTime", 65);
    issue->SetIntData("AgentID", 4);
    issue->SetStringData("ActionType", "Seek portal");
    issue->SetStringData("ActionDescription", "no portal in range");
    AgentIssue::SetActionSourceGlobalID(*issue, profile.GetGlobalID());
    AgentIssue::SetActionSourceType(*issue, ActionSourceProfileBirth);

    const CompiledIssue out = issue->Compile(container);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "00:01:05");
    EXPECT_EQ(out.time, "00:01:00");
    EXPECT_EQ(out.summary, "Error applying seek portal action to agent 4 from Profile1");
    EXPECT_EQ(out.description,
              "Unable to apply Profile1 (" + GetActionSourceTable().GetDisplayName(0) + "): no portal in range");

    // The stamp goes on an issue of any family; an unknown source names nothing.
    AgentIssue::SetActionSourceGlobalID(*issue, px::GlobalID());
    EXPECT_EQ(issue->Compile(container).summary, "Error applying seek portal action to agent 4 from <unknown>");
}

TEST(AgentIssue, TextsTranslateInTheirContexts) {
    const EchoTranslator translator;
    auto issue = MakeIssue(7001, 0, 12, px::GlobalID());
    const CompiledIssue out = issue->Compile(nullptr);
    EXPECT_EQ(out.summary, "ctxAgentIssue|Agent 12 deleted on ctxDefault|<unknown>: ctxAgentIssue|No route to goal");
    EXPECT_TRUE(translator.Asked("ctxAgentIssue",
                                 "Agent unable to reach goal from %1 in network '%2' while executing task '%3'"));
}

TEST(AgentIssue, UnknownCodeRendersNothing) {
    auto issue = MakeIssue(7007, 3725, 12, MakeId(1));
    const CompiledIssue out = issue->Compile(nullptr);
    EXPECT_TRUE(out.title.empty());
    EXPECT_TRUE(out.time.empty());
    EXPECT_TRUE(out.summary.empty());
    EXPECT_TRUE(out.description.empty());
    EXPECT_TRUE(MakeIssue(7000, 0, 1, px::GlobalID())->Compile(nullptr).summary.empty());
}

TEST(AgentIssue, MakersCaptureTheAgent) {
    Profile profile(MakeId(20), 20, "Commuter");
    FloorActor floor(MakeId(21), 21, "Concourse");
    Agent agent(&profile, 12);

    // Outside a crowd the time is 0; off any floor there is no "CurrentFloor".
    const AgentIssue::Ptr offFloor = AgentIssue::MakeCorruptState(&agent);
    EXPECT_EQ(offFloor->GetCode(), 7005);
    EXPECT_EQ(offFloor->GetCategory(), 5);
    EXPECT_TRUE(offFloor->HasData("CurrentTime"));
    EXPECT_EQ(offFloor->GetData("CurrentTime").GetInt(), 0);
    EXPECT_EQ(offFloor->GetData("AgentID").GetInt(), 12);
    EXPECT_FALSE(offFloor->HasData("CurrentFloor"));

    agent.SetCurrentFloor(&floor);
    const struct {
        AgentIssue::Ptr issue;
        int code;
    } cases[] = {
        {AgentIssue::MakeNoRouteToGoal(&agent, "", {}), 7001}, {AgentIssue::MakeNoElevatorDestination(&agent), 7002},
        {AgentIssue::MakeMissingServerToken(&agent), 7003},    {AgentIssue::MakeNoRouteAcrossFloor(&agent), 7004},
        {AgentIssue::MakeCorruptState(&agent), 7005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetCategory(), 5);
        EXPECT_EQ(c.issue->GetData("AgentID").GetInt(), 12);
        EXPECT_EQ(c.issue->GetData("CurrentFloor").GetGlobalID(), floor.GetGlobalID());
        // Nothing the agent lacks: no network, waypoints or dispatch.
        int count = 0;
        c.issue->ForEachData([&](const AttributeData&) { ++count; });
        EXPECT_EQ(count, 3);
    }

    const AgentIssue::Ptr noRoute = AgentIssue::MakeNoRouteToGoal(&agent, "Seek exit", {MakeId(30), MakeId(31)});
    EXPECT_EQ(noRoute->GetData("TaskName").GetString(), "Seek exit");
    EXPECT_EQ(noRoute->GetData("GoalGlobalIDs").GetVectorGlobalID(),
              (std::vector<px::GlobalID>{MakeId(30), MakeId(31)}));
    EXPECT_FALSE(noRoute->HasData("Network"));

    // Captured anew: earlier values go.
    noRoute->SetAgentData(nullptr);
    EXPECT_FALSE(noRoute->HasData("TaskName"));
    EXPECT_FALSE(noRoute->HasData("AgentID"));
    agent.SetCurrentFloor(nullptr);
}

TEST(AgentIssue, NoRouteNamesTheAgentsNetwork) {
    modeltest::Store store;
    auto* profile = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(MakeId(20), -1, "Commuter")));
    auto* network = static_cast<Network*>(store->AddObject(std::make_unique<Network>(MakeId(22), -1, "Staff")));
    profile->GetAttribute(ProfileAttr::UseDefaultNetwork::kAttributeID)->SetValue(false);
    profile->GetAttribute(ProfileAttr::Network::kAttributeID)->SetValue(network->GetGlobalID());
    const Settings settings;
    ASSERT_TRUE(profile->CompileForSimulation(&settings));
    Agent agent(profile, 12);
    ASSERT_EQ(agent.GetAssignedNetwork(), network);

    const AgentIssue::Ptr issue = AgentIssue::MakeNoRouteToGoal(&agent, "Seek exit", {});
    EXPECT_EQ(issue->GetData("Network").GetGlobalID(), network->GetGlobalID());
    EXPECT_EQ(issue->Compile(store.db).description,
              "Agent unable to reach goal from <unknown> in network 'Staff' while executing task 'Seek exit'");
}

TEST(AgentIssue, ElevatorAndFloorsComeFromTheAgentsWaypoints) {
    FloorActor hall(MakeId(21), 21, "Hall");
    FloorActor lift(MakeId(22), 22, "Lift");
    FloorActor upper(MakeId(23), 23, "Upper");
    PlainWaypoint last(30), next(31), bare(32);
    last.SetFromActor(&hall);
    last.SetToActor(&lift);
    next.SetFromActor(&lift);
    next.SetToActor(&upper);
    Agent agent(nullptr, 12);

    // Without waypoints: none of the values.
    EXPECT_FALSE(AgentIssue::MakeNoElevatorDestination(&agent)->HasData("Elevator"));
    AgentIssue::Ptr across = AgentIssue::MakeNoRouteAcrossFloor(&agent);
    EXPECT_FALSE(across->HasData("LastFloor"));
    EXPECT_FALSE(across->HasData("NextFloor"));

    agent.SetLastWaypoint(&last);
    agent.SetTargetWaypoint(&next, 0);
    EXPECT_EQ(AgentIssue::MakeNoElevatorDestination(&agent)->GetData("Elevator").GetGlobalID(),
              upper.GetGlobalID());
    across = AgentIssue::MakeNoRouteAcrossFloor(&agent);
    EXPECT_EQ(across->GetData("LastFloor").GetGlobalID(), hall.GetGlobalID());
    EXPECT_EQ(across->GetData("NextFloor").GetGlobalID(), upper.GetGlobalID());

    // Waypoints without the actor asked for leave the value out.
    agent.SetLastWaypoint(&bare);
    agent.SetTargetWaypoint(&bare, 0);
    EXPECT_FALSE(AgentIssue::MakeNoElevatorDestination(&agent)->HasData("Elevator"));
    across = AgentIssue::MakeNoRouteAcrossFloor(&agent);
    EXPECT_FALSE(across->HasData("LastFloor"));
    EXPECT_FALSE(across->HasData("NextFloor"));
    agent.ReleaseTargetWaypoint();
}
