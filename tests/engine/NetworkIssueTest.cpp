#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "core/GlobalID.h"
#include "engine/issues/NetworkIssue.h"
#include "tests/attributes/IssueTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using attrtest::FakeContainer;
using attrtest::FakeObject;
using attrtest::MakeId;
using modeltest::EchoTranslator;
using Ptr = NetworkIssue::Ptr;

const char* const kFloorText =
    "is not connected to a floor.  Please ensure that both ends of the goal line are positioned above the same "
    "floor and more than 0.2m away from the floor edge.";
const char* const kPointsText =
    "is not connected to a floor.  Please ensure that all points of the goal line are positioned above the same "
    "floor and more than 0.2m away from the floor edge.";
const char* const kObjectText =
    "is not connected to its object.  Please ensure that all points of the goal line are positioned above the "
    "object.";

TEST(NetworkIssue, GoalLineIssuesNameTheLineInSentenceAndLowerCase) {
    const struct {
        Ptr issue;
        int code;
        const char* summary;
        const char* description;
    } cases[] = {
        {NetworkIssue::Create("Ball goal line"), 3002, "Ball goal line not connected to a floor",
         "The ball goal line "},
        {NetworkIssue::Create("Ball goal line", "North"), 3002, "North ball goal line not connected to a floor",
         "The North ball goal line "},
        // The type is lower-cased whole, the sentence form capitalises its
        // first character that is not a blank; a name keeps its case.
        {NetworkIssue::Create(" PORTAL Goal Line", "gate %1"), 3002, "gate %1  portal goal line not connected to a floor",
         "The gate %1  portal goal line "},
        {NetworkIssue::Create("  elevator STOP"), 3002, "  Elevator stop not connected to a floor",
         "The   elevator stop "},
        {NetworkIssue::MakeGoalLinePointsOffFloor("Wait space line"), 3003, "Wait space line not connected to a floor",
         "The wait space line "},
        {NetworkIssue::MakeGoalLineOffObject("Wait space line", "Queue A"), 3005,
         "Queue A wait space line not connected to its object", "The Queue A wait space line "},
        {NetworkIssue::Create(""), 3002, " not connected to a floor", "The  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetCategory(), 3);
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(out.category, 3);
        EXPECT_EQ(out.summary, c.summary);
        const char* tail = c.code == 3002 ? kFloorText : c.code == 3003 ? kPointsText : kObjectText;
        EXPECT_EQ(out.description, std::string(c.description) + tail);
    }
    // The name is stored only when given.
    EXPECT_TRUE(NetworkIssue::Create("Box goal line")->HasData("GoalLineType"));
    EXPECT_FALSE(NetworkIssue::Create("Box goal line")->HasData("GoalLineName"));
    EXPECT_EQ(NetworkIssue::Create("Box goal line", "S")->GetData("GoalLineName").GetString(), "S");
}

TEST(NetworkIssue, ValidationStampsTheSubjectAsTitle) {
    FakeObject portal(MakeId(1), "Portal 3", "Portal");
    auto container = std::make_shared<FakeContainer>();
    container->Add(portal);
    IssueSet issues;
    issues.PushSubject(&portal);
    issues.AddIssue(NetworkIssue::Create("Portal goal line"));
    issues.AddIssue(NetworkIssue::MakeGoalLinesSameFloor());
    issues.PopContext();
    ASSERT_EQ(issues.GetIssues().size(), 2u);

    CompiledIssue out = issues.GetIssues()[0]->Compile(container);
    EXPECT_EQ(out.title, "Portal 3");
    EXPECT_EQ(out.subject, portal.GetGlobalID());
    EXPECT_EQ(out.summary, "Portal goal line not connected to a floor");

    out = issues.GetIssues()[1]->Compile(container);
    EXPECT_EQ(issues.GetIssues()[1]->GetCode(), 3004);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Portal 3");
    EXPECT_EQ(out.summary, "Goal lines are on the same floor");
    EXPECT_EQ(out.description,
              "The ball and box goal lines are on the same floor. Ensure that each goal line is on a different floor.");
}

TEST(NetworkIssue, ApproachMapIssuesNameTheirTargetAndFloor) {
    FakeObject floor(MakeId(1), "Level %2", "Floor");
    FakeObject server(MakeId(2), "Check-in %1", "Server");
    auto container = std::make_shared<FakeContainer>();
    container->Add(floor);
    container->Add(server);

    const Ptr failed = NetworkIssue::MakeApproachMapFailed(&floor, &server);
    EXPECT_EQ(failed->GetCode(), 3006);
    EXPECT_EQ(failed->GetCategory(), 3);
    EXPECT_EQ(failed->GetData("CurrentFloor").GetGlobalID(), floor.GetGlobalID());
    EXPECT_EQ(failed->GetData("NextFloor").GetGlobalID(), server.GetGlobalID());
    EXPECT_EQ(failed->GetData("SubjectGlobalID").GetGlobalID(), server.GetGlobalID());
    CompiledIssue out = failed->Compile(container);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Check-in %1");
    EXPECT_EQ(out.subject, server.GetGlobalID());
    // Names that hold placeholders are never filled again.
    EXPECT_EQ(out.summary, "Unable to build approach map for Check-in %1 on Level %2");
    EXPECT_EQ(out.description,
              "Map construction can fail when a) the target object is too close to an obstacle or b) the floor is too "
              "large.");

    const Ptr incomplete = NetworkIssue::MakeApproachMapsIncomplete(&floor, &server);
    EXPECT_EQ(incomplete->GetCode(), 3007);
    EXPECT_EQ(incomplete->GetCategory(), 2);
    EXPECT_EQ(incomplete->GetData("CurrentFloor").GetGlobalID(), floor.GetGlobalID());
    EXPECT_EQ(incomplete->GetData("NextFloor").GetGlobalID(), server.GetGlobalID());
    out = incomplete->Compile(container);
    EXPECT_EQ(out.category, 2);
    EXPECT_EQ(out.summary, "Unable to build one or more approach maps for Check-in %1 on Level %2");
    EXPECT_EQ(out.description,
              "Ensure that there are no obstacles covering Check-in %1 and that all points along the line are far "
              "enough away from the edges of the floor.");

    // Without objects: no ids, an empty subject and an unknown floor.
    const Ptr bare = NetworkIssue::MakeApproachMapsIncomplete(nullptr, nullptr);
    EXPECT_EQ(bare->GetCategory(), 2);
    EXPECT_FALSE(bare->HasData("CurrentFloor"));
    EXPECT_FALSE(bare->HasData("NextFloor"));
    EXPECT_FALSE(bare->HasData("SubjectGlobalID"));
    out = bare->Compile(container);
    EXPECT_EQ(out.title, "");
    EXPECT_EQ(out.summary, "Unable to build one or more approach maps for  on <unknown>");
    EXPECT_TRUE(out.references.empty());
}

TEST(NetworkIssue, NoRouteIsTitledByTheFloorAndItsDescriptionStartsWithABlank) {
    FakeObject floor(MakeId(1), "Concourse", "Floor");
    FakeObject stair(MakeId(2), "Stair 1", "Stair");
    FakeObject link(MakeId(3), "Link 4", "Link");
    auto container = std::make_shared<FakeContainer>();
    container->Add(floor);
    container->Add(stair);
    container->Add(link);

    NetworkIssue issue(3001);
    EXPECT_EQ(issue.GetCategory(), 3);
    issue.SetGlobalIDListData("GoalGlobalIDs", {MakeId(9)});
    issue.SetStringData("GoalName", "Exit %1");
    issue.SetGlobalIDData("CurrentFloor", floor.GetGlobalID());
    issue.SetGlobalIDData("LastFloor", stair.GetGlobalID());
    issue.SetGlobalIDData("NextFloor", link.GetGlobalID());
    CompiledIssue out = issue.Compile(container);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Concourse");
    EXPECT_FALSE(out.subject.IsValid());
    EXPECT_EQ(out.summary, "Unable to trace route to Exit %1");
    EXPECT_EQ(out.description,
              " No route found across Concourse between Stair 1 and Link 4 while building routes to Exit %1");

    // Without a goal and with actors the project no longer holds.
    NetworkIssue bare(3001);
    bare.SetGlobalIDListData("GoalGlobalIDs", {});
    bare.SetGlobalIDData("LastFloor", MakeId(7));
    out = bare.Compile(container);
    EXPECT_EQ(out.title, "<unknown>");
    EXPECT_EQ(out.summary, "Unable to trace route to ");
    EXPECT_EQ(out.description,
              " No route found across <unknown> between <unknown> and <unknown> while building routes to ");
}

TEST(NetworkIssue, TextsTranslateInTheRouteNetworkContextBeforeFilling) {
    const EchoTranslator translator;
    CompiledIssue out = NetworkIssue::Create("Ball goal line")->Compile(nullptr);
    EXPECT_EQ(out.summary, "ctxRouteNetworkIssue|Ball goal line not connected to a floor");
    out = NetworkIssue::MakeGoalLinesSameFloor()->Compile(nullptr);
    EXPECT_EQ(out.summary, "ctxRouteNetworkIssue|Goal lines are on the same floor");
    // The unknown object's text comes from the default context.
    out = NetworkIssue(3001).Compile(nullptr);
    EXPECT_EQ(out.title, "ctxDefault|<unknown>");
}

TEST(NetworkIssue, CodesOutsideTheCatalogueRenderNothing) {
    for (const int code : {3000, 3008, 0}) {
        NetworkIssue issue(code);
        issue.SetStringData("GoalLineType", "Ball goal line");
        issue.SetSubjectText("Link 1");
        EXPECT_EQ(issue.GetCategory(), 3);
        const CompiledIssue out = issue.Compile(nullptr);
        EXPECT_EQ(out.title + out.summary + out.description, "") << code;
    }
}

}  // namespace
