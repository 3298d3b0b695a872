#include "model/actions/AgentAction.h"

#include "attributes/AttributeData.h"
#include "core/XmlDocument.h"
#include "core/XmlTree.h"
#include "engine/agents/Agent.h"
#include "engine/agents/AgentIssue.h"
#include "engine/events/ActionLog.h"
#include "engine/tasks/ExitTask.h"
#include "model/actions/EmptyAction.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using actiontest::MakeProbe;
using actiontest::ProbeAction;
using modeltest::LogCapture;

std::vector<std::string> ErrorLines(const LogCapture& capture) {
    std::vector<std::string> out;
    for (const std::string& line : capture.Lines()) {
        if (line.rfind("[ERROR] ", 0) == 0) out.push_back(line.substr(8));
    }
    return out;
}

// A list-like action for walking trees: its children are visited in order.
class TreeAction : public AgentAction {
public:
    explicit TreeAction(std::vector<std::shared_ptr<AgentAction>> children) : children_(std::move(children)) {}
    bool HasCircularReference(const std::shared_ptr<ObjectDB>&, std::vector<int>&) const override { return false; }
    std::unique_ptr<AgentAction> Clone() const override { return std::make_unique<TreeAction>(*this); }
    int GetOwnDependencyFlags() const override { return 0; }
    bool DoesNothing() const override { return false; }
    int GetActionType() const override { return ActionGroupList; }
    IssuePtr Apply(Agent*, std::shared_ptr<Task>&, const std::shared_ptr<ActionLog>&) const override { return {}; }
    void ForEachChildAction(const Visitor& visitor) const override {
        for (const auto& child : children_) ForEachActionRecursive(child.get(), visitor);
    }

private:
    std::vector<std::shared_ptr<AgentAction>> children_;
};

}  // namespace

TEST(EmptyAction, DoesNothingAndEqualsAnyOtherEmptyAction) {
    EmptyAction a;
    EmptyAction b;
    a.SetName("first");
    b.SetName("second");
    EXPECT_EQ(a.GetActionType(), 0);
    EXPECT_TRUE(a.DoesNothing());
    EXPECT_EQ(a.GetOwnDependencyFlags(), 0);
    EXPECT_EQ(a.GetDependencyFlags(nullptr), 0);
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(ProbeAction(AgentAction::ActionExit)));
    // Two probes of one type are equal whatever their names.
    EXPECT_TRUE(ProbeAction(AgentAction::ActionExit, "x").IsEqual(ProbeAction(AgentAction::ActionExit, "y")));
    std::vector<int> path;
    EXPECT_FALSE(a.HasCircularReference(nullptr, path));
}

TEST(EmptyAction, CopiesKeepNameAndCompiledFlagButNotTheOwner) {
    auto owned = std::make_shared<EmptyAction>();
    owned->SetName("Do it");
    EXPECT_FALSE(owned->IsCompiled());
    ASSERT_TRUE(owned->CompileForSimulation(nullptr, nullptr));
    EXPECT_TRUE(owned->IsCompiled());
    EXPECT_EQ(owned->AsBasicAction().get(), owned.get());
    EXPECT_EQ(owned->AsGroupAction(), nullptr);
    EXPECT_EQ(owned->AsReferenceAction(), nullptr);
    EXPECT_EQ(owned->AsIfThenElseAction(), nullptr);

    std::unique_ptr<AgentAction> clone = owned->Clone();
    EXPECT_EQ(clone->GetName(), "Do it");
    EXPECT_TRUE(clone->IsCompiled());
    // No shared pointer owns the clone yet.
    EXPECT_THROW(clone->AsBasicAction(), std::bad_weak_ptr);
    EmptyAction copy(*owned);
    EXPECT_THROW(copy.AsBasicAction(), std::bad_weak_ptr);
    // Placed in one, it answers for itself.
    std::shared_ptr<AgentAction> placed(std::move(clone));
    EXPECT_EQ(placed->AsBasicAction().get(), placed.get());

    ASSERT_TRUE(placed->UncompileForSimulation());
    EXPECT_FALSE(placed->IsCompiled());
    EXPECT_TRUE(owned->IsCompiled());
}

TEST(EmptyAction, WritesOnlyItsTypeAndReadsPastOtherElements) {
    xml::Document doc;
    xml::Group* group = doc.CreateRoot("Root")->AddGroup("Action");
    group->AddElement(std::make_unique<xml::Element>("Stray", 5));
    group->AddElement(std::make_unique<xml::Element>("ActionType", "ActionNone"));
    EmptyAction action;
    ASSERT_TRUE(action.ReadXml(group));

    xml::Group* written = doc.GetRoot()->AddGroup("Written");
    ASSERT_TRUE(action.WriteXml(written));
    ASSERT_EQ(written->GetChildCount(), 1u);
    const xml::Element* type = written->GetElement("ActionType");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetValue(), "ActionNone");
    EXPECT_EQ(type->GetType(), xml::TextType);

    std::string text;
    ASSERT_TRUE(doc.SaveBuffer(text, true));
    EXPECT_NE(text.find("<Written>\n        <ActionType v=\"ActionNone\" t=\"3\"/>\n    </Written>"),
              std::string::npos)
        << text;
}

TEST(AgentAction, ReadingOrWritingWithoutAGroupLogsAndFails) {
    const LogCapture capture;
    EmptyAction action;
    EXPECT_FALSE(action.ReadXml(nullptr));
    EXPECT_FALSE(action.WriteXml(nullptr));
    EXPECT_EQ(ErrorLines(capture), (std::vector<std::string>{"Internal error: Agent action definition is corrupt",
                                                             "Internal error: Unable to write agent action"}));
}

TEST(AgentAction, ApplyingChecksTheAgentAndTheCompiledFlag) {
    struct Case {
        const char* name;
        bool withAgent;
        bool compiled;
        bool applyCalled;
        const char* issue;  // null: none
    };
    const Case cases[] = {
        {"agent, uncompiled", true, false, false, "Internal error: Action Probe was not properly prepared for simulation"},
        {"agent, compiled", true, true, true, nullptr},
        {"no agent, uncompiled", false, false, true, "Attempt to apply action to invalid/empty agent"},
        {"no agent, compiled", false, true, true, "Attempt to apply action to invalid/empty agent"},
    };
    for (const Case& c : cases) {
        Agent agent(nullptr, 9);
        auto probe = MakeProbe(AgentAction::ActionSeekPortal, c.compiled);
        probe->checkReady = true;
        const AgentAction::IssuePtr issue = probe->ApplyToAgent(c.withAgent ? &agent : nullptr, nullptr);
        EXPECT_EQ(!probe->calls->empty(), c.applyCalled) << c.name;
        if (c.issue == nullptr) {
            EXPECT_EQ(issue, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(issue, nullptr) << c.name;
        EXPECT_EQ(issue->GetCode(), AgentIssue::ActionError) << c.name;
        EXPECT_EQ(issue->GetCategory(), 3) << c.name;
        EXPECT_EQ(issue->GetData("ActionDescription").GetString(), c.issue) << c.name;
        EXPECT_EQ(issue->GetData("ActionType").GetString(), "Seek portal") << c.name;
        EXPECT_EQ(issue->HasData("AgentID"), c.withAgent) << c.name;
    }
}

TEST(AgentAction, AnEmptyActionNeedsNoAgentButStillItsCompilation) {
    Agent agent(nullptr, 3);
    EmptyAction action;
    EXPECT_EQ(action.ApplyToAgent(nullptr, std::make_shared<ActionLog>()), nullptr);
    EXPECT_NE(action.ApplyToAgent(&agent, nullptr), nullptr);
    action.CompileForSimulation(nullptr, nullptr);
    auto log = std::make_shared<ActionLog>();
    EXPECT_EQ(action.ApplyToAgent(nullptr, log), nullptr);
    EXPECT_EQ(action.ApplyToAgent(&agent, log), nullptr);
    EXPECT_TRUE(log->GetLines().empty());
}

TEST(AgentAction, ReadinessFailuresAreJournalled) {
    const LogCapture capture;
    Agent agent(nullptr, 17);
    ProbeAction uncompiled;
    std::shared_ptr<Task> task;

    auto noAgentLog = std::make_shared<ActionLog>();
    AgentAction::IssuePtr issue = uncompiled.CheckReadyToApply(nullptr, task, noAgentLog);
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(noAgentLog->GetLines(), (std::vector<std::string>{"ERROR: Unknown agent"}));

    auto agentLog = std::make_shared<ActionLog>();
    issue = uncompiled.CheckReadyToApply(&agent, task, agentLog);
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetData("ActionDescription").GetString(),
              "Internal error: action not properly prepared for simulation");
    EXPECT_EQ(issue->GetData("AgentID").GetInt(), 17);
    EXPECT_EQ(agentLog->GetLines(), (std::vector<std::string>{"ERROR: Could not prepare action for simulation"}));
    EXPECT_EQ(ErrorLines(capture).size(), 2u);

    uncompiled.CompileForSimulation(nullptr, nullptr);
    EXPECT_EQ(uncompiled.CheckReadyToApply(&agent, task, agentLog), nullptr);
    EXPECT_EQ(agentLog->GetLines().size(), 1u);
}

TEST(AgentAction, ACreatedTaskReachesTheAgentEvenWithAnIssue) {
    Agent agent(nullptr, 5);
    auto probe = MakeProbe();
    std::shared_ptr<Task> made;
    probe->makeTask = [&made] { return made = std::make_shared<ExitTask>(); };
    probe->failure = "no portal in range";
    const AgentAction::IssuePtr issue = probe->ApplyToAgent(&agent, nullptr);
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetData("ActionDescription").GetString(), "no portal in range");
    ASSERT_TRUE(agent.HasTasks());
    EXPECT_EQ(agent.GetCurrentTask(), made.get());

    // Refused for want of compilation: nothing is applied, no task given.
    Agent other(nullptr, 6);
    auto uncompiled = MakeProbe(AgentAction::ActionExit, false);
    uncompiled->makeTask = [] { return std::make_shared<ExitTask>(); };
    EXPECT_NE(uncompiled->ApplyToAgent(&other, nullptr), nullptr);
    EXPECT_FALSE(other.HasTasks());
}

TEST(AgentAction, TreesAreWalkedDepthFirstEachBeforeItsChildren) {
    auto wait = MakeProbe(AgentAction::ActionWait);
    auto exit = MakeProbe(AgentAction::ActionExit);
    auto inner = std::make_shared<TreeAction>(std::vector<std::shared_ptr<AgentAction>>{exit});
    const TreeAction outer({wait, inner});

    std::vector<const AgentAction*> seen;
    const AgentAction::Visitor visit = [&seen](const AgentAction* action) { seen.push_back(action); };
    outer.ForEachChildAction(visit);
    EXPECT_EQ(seen, (std::vector<const AgentAction*>{wait.get(), inner.get(), exit.get()}));

    seen.clear();
    AgentAction::ForEachActionRecursive(&outer, visit);
    EXPECT_EQ(seen, (std::vector<const AgentAction*>{&outer, wait.get(), inner.get(), exit.get()}));

    // A leaf has no children to visit.
    seen.clear();
    wait->ForEachChildAction(visit);
    EXPECT_TRUE(seen.empty());
}

TEST(AgentAction, RefusalsTranslateInTheActionIssueContext) {
    const modeltest::EchoTranslator translator;
    Agent agent(nullptr, 2);
    ProbeAction uncompiled(AgentAction::ActionExit, "Leave");
    uncompiled.checkReady = true;
    AgentAction::IssuePtr issue = uncompiled.ApplyToAgent(&agent, nullptr);
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetData("ActionDescription").GetString(),
              "ctxActionIssue|Internal error: Action Leave was not properly prepared for simulation");
    EXPECT_EQ(issue->GetData("ActionType").GetString(), "ctxActionType|Exit simulation");
    issue = uncompiled.ApplyToAgent(nullptr, nullptr);
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetData("ActionDescription").GetString(),
              "ctxActionIssue|Attempt to apply action to invalid/empty agent");
}
