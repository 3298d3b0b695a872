#include "engine/agents/Agent.h"

#include "attributes/AttributeData.h"
#include "engine/agents/AgentIssue.h"
#include "engine/events/ActionCommand.h"
#include "engine/events/ActionLog.h"
#include "engine/events/ActionSource.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/recording/AppliedActionRecord.h"
#include "engine/simulation/Clock.h"
#include "engine/tasks/ExitTask.h"
#include "geometry/Avatar.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/attrs/AvatarActorAttr.h"
#include "model/attrs/SettingsAttr.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using actiontest::MakeProbe;
using actiontest::ProbeAction;
using modeltest::LogCapture;
using modeltest::Store;

Agent* AddAgent(Store& store, bool logging) {
    auto* agent = static_cast<Agent*>(store->AddObject(std::make_unique<Agent>(nullptr, -1)));
    Settings settings;
    settings.GetAttribute(SettingsAttr::ActionLogEnabled::kAttributeID)->SetValue(logging);
    agent->Init(&settings);
    return agent;
}

}  // namespace

TEST(AgentActions, QueueingIgnoresMissingActions) {
    Agent agent(nullptr, 3);
    agent.QueueAction(nullptr, 1, ActionSourceProfileBirth, "ignored");
    agent.QueueActionCommand(nullptr);
    agent.QueueActionCommand(std::make_shared<ActionCommand>());
    EXPECT_TRUE(agent.GetPendingActionCommands().empty());

    auto probe = MakeProbe();
    agent.QueueAction(probe, 7, ActionSourceProfileBirth, "");
    agent.QueueAction(probe, 8, ActionSourceEventInit, "init");
    auto shared = std::make_shared<ActionCommand>(probe, 9, ActionSourceAgentTask);
    agent.QueueActionCommand(shared);
    const auto& pending = agent.GetPendingActionCommands();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0]->GetAction(), probe);
    EXPECT_EQ(pending[0]->GetSourceObjectID(), 7);
    EXPECT_EQ(pending[0]->GetActionSource(), ActionSourceProfileBirth);
    EXPECT_TRUE(pending[0]->GetDescription().empty());
    EXPECT_TRUE(pending[0]->GetRecordFlag());
    EXPECT_EQ(pending[1]->GetDescription(), "init");
    EXPECT_EQ(pending[2], shared);
}

TEST(AgentActions, CommandsApplyInQueueOrderEachSeeingTheTasksBefore) {
    Agent agent(nullptr, 3);
    std::vector<std::string> order;
    auto first = MakeProbe(ProbeAction::ActionExit);
    std::shared_ptr<Task> made;
    first->onApply = [&order](Agent*) { order.push_back("first"); };
    first->makeTask = [&made] { return made = std::make_shared<ExitTask>(); };
    auto second = MakeProbe(ProbeAction::ActionNone);
    const Task* seenBySecond = nullptr;
    second->onApply = [&](Agent* a) {
        order.push_back("second");
        seenBySecond = a->GetCurrentTask();
    };
    agent.QueueAction(first, 1, ActionSourceEventBirth, "");
    agent.QueueAction(second, 2, ActionSourceEventInit, "");
    agent.ApplyPendingActions();

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenBySecond, made.get());
    EXPECT_TRUE(agent.GetPendingActionCommands().empty());
    ASSERT_EQ(agent.GetAppliedActionRecords().size(), 2u);
    EXPECT_EQ(agent.GetAppliedActionRecords()[0]->sourceId, 1);
    EXPECT_EQ(agent.GetAppliedActionRecords()[1]->sourceType, ActionSourceEventInit);
    EXPECT_EQ(agent.GetAppliedActionRecords()[1]->frame, agent.GetClock().GetCurrentFrame());

    // Applied once: a second pass has nothing to do.
    agent.ApplyPendingActions();
    EXPECT_EQ(order.size(), 2u);
}

TEST(AgentActions, CommandsQueuedWhileApplyingWaitForTheNextPass) {
    Agent agent(nullptr, 3);
    auto later = MakeProbe(ProbeAction::ActionWait);
    auto last = MakeProbe(ProbeAction::ActionExit);
    auto queuing = MakeProbe(ProbeAction::ActionApplyAction);
    queuing->onApply = [&](Agent* a) {
        a->QueueAction(later, -1, ActionSourceAgentTask, "");
        a->QueueAction(last, -1, ActionSourceAgentTask, "");
    };
    agent.QueueAction(queuing, -1, ActionSourceAgentTask, "");

    agent.ApplyPendingActions();
    EXPECT_EQ(queuing->calls->size(), 1u);
    EXPECT_TRUE(later->calls->empty());
    ASSERT_EQ(agent.GetPendingActionCommands().size(), 2u);

    agent.ApplyPendingActions();
    EXPECT_EQ(queuing->calls->size(), 1u);
    EXPECT_EQ(later->calls->size(), 1u);
    EXPECT_EQ(last->calls->size(), 1u);
    EXPECT_TRUE(agent.GetPendingActionCommands().empty());
}

TEST(AgentActions, TheRecordFlagAndTheLogSettingDecideWhatIsKept) {
    struct Case {
        const char* name;
        bool logging;
        bool record;
        std::size_t records;
        std::size_t logs;
        bool logUsed;
    };
    const Case cases[] = {
        {"logging off, record", false, true, 1, 0, false},
        {"logging off, no record", false, false, 0, 0, false},
        {"logging on, record", true, true, 1, 1, true},
        {"logging on, no record", true, false, 0, 0, true},
    };
    const LogCapture capture;
    for (const Case& c : cases) {
        Store store;
        Agent* agent = AddAgent(store, c.logging);
        ASSERT_EQ(agent->IsActionLoggingOn(), c.logging) << c.name;
        auto probe = MakeProbe();
        probe->failure = "blocked";
        auto command = std::make_shared<ActionCommand>(probe, 4, ActionSourcePortalEnter);
        command->SetDescription("north door");
        command->SetRecordFlag(c.record);
        agent->QueueActionCommand(command);
        agent->ApplyPendingActions();

        ASSERT_EQ(probe->calls->size(), 1u) << c.name;
        const std::shared_ptr<ActionLog>& used = probe->calls->front().log;
        EXPECT_EQ(used != nullptr, c.logUsed) << c.name;
        if (used) {
            EXPECT_EQ(used->GetLines(), (std::vector<std::string>{"ERROR: blocked"})) << c.name;
            EXPECT_EQ(used->GetSourceObjectID(), 4) << c.name;
            EXPECT_EQ(used->GetDescription(), "north door") << c.name;
        }
        EXPECT_EQ(agent->GetAppliedActionRecords().size(), c.records) << c.name;
        EXPECT_EQ(agent->GetActionLogs().size(), c.logs) << c.name;
        if (c.logs == 1) {
            EXPECT_EQ(agent->GetActionLogs()[0], used) << c.name;
            EXPECT_EQ(agent->GetActionLogs()[0]->GetRecord(), agent->GetAppliedActionRecords()[0]) << c.name;
        }
        if (c.records == 1) {
            EXPECT_EQ(agent->GetAppliedActionRecords()[0]->creationNotes, "north door") << c.name;
        }
    }
}

TEST(AgentActions, AFailedActionIssueNamesTheActionAndItsSource) {
    Store store;
    auto* profile = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(px::GlobalID(), -1, "Profile1")));
    ASSERT_NE(profile, nullptr);
    Agent agent(nullptr, 4);
    const ProbeAction seek(ProbeAction::ActionSeekPortal);

    const AgentIssue::Ptr issue = AgentIssue::Create(&agent, seek, std::string("no portal in range"));
    EXPECT_EQ(issue->GetCode(), 7006);
    EXPECT_EQ(issue->GetCategory(), 3);
    EXPECT_EQ(issue->GetData("ActionType").GetString(), "Seek portal");
    AgentIssue::SetActionSourceGlobalID(*issue, profile->GetGlobalID());
    AgentIssue::SetActionSourceType(*issue, ActionSourceProfileBirth);
    const CompiledIssue out = issue->Compile(store.db);
    EXPECT_EQ(out.summary, "Error applying seek portal action to agent 4 from Profile1");
    EXPECT_EQ(out.description, "Unable to apply Profile1 (Profile Birth): no portal in range");

    // Without an agent: no agent data, and the plain-text reason form.
    const AgentIssue::Ptr loose = AgentIssue::Create(nullptr, seek, "untranslated");
    EXPECT_FALSE(loose->HasData("AgentID"));
    EXPECT_FALSE(loose->HasData("CurrentTime"));
    EXPECT_EQ(loose->GetData("ActionDescription").GetString(), "untranslated");
}

TEST(AgentActions, FramesApplyPendingActionsAtTheirStartAndEnd) {
    Agent agent(nullptr, 3);
    auto probe = MakeProbe();
    agent.QueueAction(probe, -1, ActionSourceNone, "");
    agent.BeginFrame();
    EXPECT_EQ(probe->calls->size(), 1u);
    // Outside a crowd the start frame is left for the crowd to set.
    EXPECT_EQ(agent.GetStartFrame(), -1);
    agent.QueueAction(probe, -1, ActionSourceNone, "");
    agent.EndFrame();
    EXPECT_EQ(probe->calls->size(), 2u);
    EXPECT_EQ(agent.GetExitState(), Agent::ExitNone);
}

TEST(AgentFrame, QueueTimeGrowsOnlyWhileQueuing) {
    Agent agent(nullptr, 3);
    agent.EndFrame();
    EXPECT_EQ(agent.GetQueueTime(), 0);
    agent.SetActivityState(Agent::ActivityQueueAdvancing);
    agent.EndFrame();
    agent.SetActivityState(Agent::ActivityQueueHeld);
    agent.EndFrame();
    EXPECT_EQ(agent.GetQueueTime(), 2);
    agent.SetActivityState(Agent::ActivityWaiting);
    agent.EndFrame();
    EXPECT_EQ(agent.GetQueueTime(), 0);
}

TEST(AgentFrame, AnimationPhaseRestartsWhenWalkingStartsOrStops) {
    Agent agent(nullptr, 3);
    const double frame = agent.GetClock().GetFrameLength();
    agent.SetVelocity(Vec3f(1.0f, 0.0f, 0.0f));
    agent.CaptureEcho();  // walking (move state 0) at the start of the frame
    agent.EndFrame();
    const double stride = ComputeHalfStrideLength(1.0, agent.GetHeight(), 1.706116, 1.1666667);
    ASSERT_GT(stride, 0.0);
    const float walked = static_cast<float>(1.0 * frame / (2.0 * stride) - std::floor(1.0 * frame / (2.0 * stride)));
    EXPECT_FLOAT_EQ(agent.GetAnimationPhase(), walked);

    agent.SetMoveState(2);  // standing now, walking at the frame's start
    agent.EndFrame();
    EXPECT_EQ(agent.GetAnimationPhase(), 0.0f);

    // Standing through whole frames: a 6 s cycle without an avatar.
    agent.CaptureEcho();
    agent.EndFrame();
    EXPECT_FLOAT_EQ(agent.GetAnimationPhase(), static_cast<float>(frame / 6.0));
    for (int i = 0; i < 29; ++i) agent.EndFrame();
    EXPECT_NEAR(agent.GetAnimationPhase(), 0.0f, 1e-4f);  // the cycle came round
    EXPECT_LT(agent.GetAnimationPhase(), 1.0f);

    for (int state : {0, 3, 4}) {
        agent.SetMoveState(5);
        agent.CaptureEcho();
        agent.EndFrame();
        ASSERT_GT(agent.GetAnimationPhase(), 0.0f);
        agent.SetMoveState(state);  // walking again
        agent.EndFrame();
        EXPECT_EQ(agent.GetAnimationPhase(), 0.0f) << state;
    }
}

TEST(AgentFrame, AnAvatarSetsTheStandingCycleAndOneOfNoLengthStopsThePhase) {
    AvatarActor avatar(px::GlobalID(), 40, "Slow");
    Agent agent(nullptr, 3);
    agent.SetAvatar(&avatar);
    agent.SetMoveState(2);
    agent.CaptureEcho();
    const double frame = agent.GetClock().GetFrameLength();
    struct Case {
        double cycle;
        float phase;
    };
    // A cycle of no length (or a negative or missing one) would give the
    // phase no number: it stays where it was.
    const Case cases[] = {{2.0, static_cast<float>(frame / 2.0)},
                          {0.0, static_cast<float>(frame / 2.0)},
                          {-1.0, static_cast<float>(frame / 2.0)},
                          {std::nan(""), static_cast<float>(frame / 2.0)}};
    for (const Case& c : cases) {
        avatar.GetAttribute(AvatarActorAttr::IdleCycleTime::kAttributeID)->SetValue(c.cycle);
        agent.EndFrame();
        EXPECT_FLOAT_EQ(agent.GetAnimationPhase(), c.phase) << c.cycle;
    }
    agent.SetAvatar(nullptr);
}

TEST(AgentFrame, DistanceWalkedAddsTheFramesMovement) {
    Agent agent(nullptr, 3);
    agent.SetPosition(Vec3f(1.0f, 0.0f, 1.0f));
    agent.CaptureEcho();
    agent.SetPosition(Vec3f(4.0f, 0.0f, 5.0f));
    agent.EndFrame();
    EXPECT_FLOAT_EQ(agent.GetDistanceWalked(), 5.0f);
    agent.CaptureEcho();
    agent.EndFrame();
    EXPECT_FLOAT_EQ(agent.GetDistanceWalked(), 5.0f);
}

TEST(AgentFrame, ANaNInTheMotionStateRemovesTheAgent) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vec3f position;
        Vec3f velocity;
        float heading;
        int exitState;
    };
    const Case cases[] = {
        {"sound", Vec3f(1, 0, 2), Vec3f(0.5f, 0, 0), 0.3f, Agent::ExitNone},
        {"velocity", Vec3f(1, 0, 2), Vec3f(nan, 0, 0), 0.3f, Agent::ExitRemovedWithIssue},
        {"position", Vec3f(1, 0, nan), Vec3f(0, 0, 0), 0.3f, Agent::ExitRemovedWithIssue},
        {"heading", Vec3f(1, 0, 2), Vec3f(0, 0, 0), nan, Agent::ExitRemovedWithIssue},
        // An endless heading gives a quaternion of NaNs.
        {"endless heading", Vec3f(1, 0, 2), Vec3f(0, 0, 0), inf, Agent::ExitRemovedWithIssue},
    };
    for (const Case& c : cases) {
        Agent agent(nullptr, 3);
        agent.SetPosition(c.position);
        agent.CaptureEcho();
        agent.SetVelocity(c.velocity);
        agent.SetHeading(c.heading);
        agent.EndFrame();
        EXPECT_EQ(agent.GetExitState(), c.exitState) << c.name;
    }
}
