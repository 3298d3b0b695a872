#include "engine/network/Waypoint.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/network/Connector.h"
#include "engine/network/ServerWaypoint.h"
#include "engine/network/WaitSpaceWaypoint.h"
#include "engine/servers/Controller.h"
#include "engine/servers/Processor.h"
#include "engine/servers/Target.h"
#include "engine/servers/VirtualMarshal.h"
#include "engine/simulation/Clock.h"
#include "math/FineRandomGenerator.h"
#include "model/Settings.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/SettingsAttr.h"
#include "tests/attributes/AttributeTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/WalkableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::Store;
using waypointtest::FixedCapacitySource;
using waypointtest::InstallMarshal;
using waypointtest::PlainWaypoint;
using waypointtest::RecordingMarshal;

PlainWaypoint* AddWaypoint(Store& store) {
    return static_cast<PlainWaypoint*>(store->AddObject(std::make_unique<PlainWaypoint>()));
}

Clock AtFrame(int frame) {
    Clock clock(5.0, 0, 1000);
    clock.SetCurrentFrame(frame);
    return clock;
}

// Notes its updates in a journal shared with the test.
class JournalController : public RequestController {
public:
    JournalController(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}
    void Update(const Clock&) override { journal_->push_back(name_); }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

std::vector<std::string> Dump(const Waypoint& waypoint, const std::string& indent) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    waypoint.DumpState(GlobalLog, indent);
    GlobalLog << std::endl;
    std::vector<std::string> lines = log.Lines();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The first line may carry the level prefix of the log.
    if (!lines.empty()) {
        const std::size_t at = lines[0].find(indent + "ID");
        if (at != std::string::npos) lines[0] = lines[0].substr(at);
    }
    return lines;
}

}  // namespace

// ------------------------------------------------------------ construction

TEST(Waypoint, StartsWithItsDefaultsAFreeProcessorAndFixedAnswers) {
    PlainWaypoint waypoint;
    Agent agent(nullptr, 1);
    EXPECT_EQ(waypoint.GetObjectType(), 12);
    EXPECT_EQ(waypoint.GetObjectSubType(), Waypoint::TypeChannel);
    EXPECT_EQ(waypoint.GetBankID(), 0);
    EXPECT_FALSE(waypoint.IsGroupedOrBanked());
    ASSERT_NE(dynamic_cast<FreeProcessor*>(waypoint.GetProcessor()), nullptr);
    EXPECT_EQ(waypoint.GetMarshal(), nullptr);
    EXPECT_EQ(waypoint.GetSampleInterval(), 5);
    EXPECT_EQ(waypoint.GetSampleWindow(), 5);
    EXPECT_EQ(waypoint.GetFrameRate(), 5u);
    EXPECT_EQ(waypoint.GetStartFrame(), 0u);
    EXPECT_TRUE(waypoint.GetReleaseWhenDone());
    EXPECT_EQ(waypoint.GetQueueCostFactor(), 1.0f);
    EXPECT_EQ(waypoint.GetOpposingFlowCostFactor(), 1.0f);
    EXPECT_EQ(waypoint.GetPartner(), nullptr);
    EXPECT_FALSE(waypoint.CopyFrom(&waypoint));
    EXPECT_EQ(waypoint.AsChannel(), nullptr);

    // Without marshal, anchor or controllers every query has its fixed answer.
    EXPECT_EQ(waypoint.GetQueueCount(), 0);
    EXPECT_EQ(waypoint.GetQueueAndApproachCount(), 0);
    EXPECT_EQ(waypoint.GetApproachCount(), 0);
    EXPECT_EQ(waypoint.GetAgentsAhead(&agent), 0);
    EXPECT_EQ(waypoint.GetRemainingCapacity(), -1);
    EXPECT_FALSE(waypoint.HasLimitedCapacity());
    EXPECT_EQ(waypoint.GetProcessedCount(), 0);
    EXPECT_EQ(waypoint.GetMeanProcessTime(), 0.0f);
    EXPECT_EQ(waypoint.GetReleaseRate(), 0.0f);
    EXPECT_EQ(waypoint.GetDistanceTo(&agent), -1.0f);
    EXPECT_EQ(waypoint.GetDistanceTo(waypoint), -1.0f);
    EXPECT_EQ(waypoint.GetAnchorWidth(), 1.0f);
    EXPECT_EQ(waypoint.GetAnchorElevation(), 1.0f);
    EXPECT_TRUE(waypoint.IsGateOpenFor(&agent));
    EXPECT_FALSE(waypoint.IsBlockedForAgent(&agent));
    EXPECT_TRUE(waypoint.CanAcceptAgent(&agent));
    EXPECT_FALSE(waypoint.IsOccupied());
    EXPECT_TRUE(waypoint.IsHoldOpen());
    EXPECT_EQ(waypoint.GetConnector(), nullptr);
    EXPECT_EQ(waypoint.GetObstacleMap(1), nullptr);
    EXPECT_FALSE(waypoint.HasController());
    EXPECT_FALSE(waypoint.HasGateController());
    EXPECT_EQ(waypoint.GetAccessPenalty(&agent), 0.0f);
    EXPECT_EQ(waypoint.GetProcessingCost(), 0.0f);
    EXPECT_EQ(waypoint.GetFlowRate(0), -1.0f);
    EXPECT_EQ(waypoint.GetFlowRatePerMetre(0), -1.0f);
    IssueSet issues;
    EXPECT_EQ(waypoint.ReportIssues(issues), 0);
    std::vector<Agent*> held;
    EXPECT_EQ(waypoint.CollectHeldAgents(held), 0);

    // The wiring setters that reach the marshal do nothing without one.
    waypoint.SetGateController(std::make_shared<RequestController>());
    waypoint.SetMarshalEnabled(true);
    waypoint.SetMarshalMoveState(3);
    EXPECT_FALSE(waypoint.HasGateController());
}

TEST(Waypoint, KeepsAProcessorAlwaysAndGivesANewOneTheGenerator) {
    Store store;
    PlainWaypoint& waypoint = *AddWaypoint(store);
    Processor* original = waypoint.GetProcessor();
    waypoint.SetProcessor(nullptr);
    EXPECT_EQ(waypoint.GetProcessor(), original);

    const Settings settings;
    ASSERT_TRUE(waypoint.Init(&settings));
    auto replacement = std::make_unique<FreeProcessor>();
    Processor* installed = replacement.get();
    waypoint.SetProcessor(std::move(replacement));
    EXPECT_EQ(waypoint.GetProcessor(), installed);
    EXPECT_EQ(installed->GetRandomGenerator(), waypoint.GetRandomGenerator());
    ASSERT_NE(waypoint.GetRandomGenerator(), nullptr);
}

// ------------------------------------------------------------ Init

TEST(Waypoint, StartFrameConvertsOnlyFiniteInRangeValues) {
    struct Case {
        int frameRate;
        int start;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {10, 0, 0u},     // floor(0.049999999)
        {10, 10, 100u},  // whole seconds give start x rate
        {5, 3, 15u},
        {0, 10, 0u},     // no frames per second
        {-4, 10, 0u},
        {10, -3, 0u},    // before the counter starts
        {1000, std::numeric_limits<int>::max(), 0u},  // past the counter's range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Waypoint::S_ComputeStartFrame(c.frameRate, c.start), c.expected)
            << c.frameRate << " fps, start " << c.start;
    }
}

TEST(Waypoint, InitSeedsItsOwnGeneratorAndHandsItOverInOrder) {
    Store store;
    PlainWaypoint& waypoint = *AddWaypoint(store);
    waypoint.SetObjectName("W");
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Settings settings;
    settings.GetAttribute(SettingsAttr::FrameRate::kAttributeID)->SetValue(10);
    settings.SetStartTimeInSeconds(10);
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(7);
    settings.CreateRandomGenerator();

    ASSERT_TRUE(waypoint.Init(&settings));
    EXPECT_TRUE(waypoint.IsInitialised());
    EXPECT_EQ(waypoint.GetStartFrame(), 100u);
    EXPECT_EQ(waypoint.GetFrameRate(), 10u);
    EXPECT_EQ(waypoint.GetSampleInterval(), 10);
    EXPECT_EQ(marshal.GetStartFrame(), 100);
    // The marshal has the generator before its Init; the processor gets it
    // after its own Init, which took the settings' one.
    const std::vector<std::string> expected = {"SetRandomGenerator", "Init:random"};
    EXPECT_EQ(marshal.calls, expected);
    ASSERT_NE(waypoint.GetRandomGenerator(), nullptr);
    EXPECT_EQ(marshal.GetRandomGenerator(), waypoint.GetRandomGenerator());
    EXPECT_EQ(waypoint.GetProcessor()->GetRandomGenerator(), waypoint.GetRandomGenerator());
    FineRandomGenerator expectedDraws(waypoint.GetRandomSeed(7));
    EXPECT_EQ(waypoint.GetRandomGenerator()->NextDouble(), expectedDraws.NextDouble());

    // A second Init changes nothing.
    const auto random = waypoint.GetRandomGenerator();
    EXPECT_TRUE(waypoint.Init(&settings));
    EXPECT_EQ(waypoint.GetRandomGenerator(), random);
}

TEST(Waypoint, InitOutsideAStoreFailsAndStaysUninitialised) {
    PlainWaypoint waypoint;
    const Settings settings;
    EXPECT_FALSE(waypoint.Init(&settings));
    EXPECT_FALSE(waypoint.IsInitialised());
    EXPECT_EQ(waypoint.GetRandomGenerator(), nullptr);
}

TEST(Waypoint, AFrameRateBelowOneStopsSamplingAndReadsRateZero) {
    for (const int frameRate : {0, -3}) {
        Store store;
        PlainWaypoint& waypoint = *AddWaypoint(store);
        InstallMarshal(waypoint);
        Settings settings;
        settings.GetAttribute(SettingsAttr::FrameRate::kAttributeID)->SetValue(frameRate);
        settings.SetStartTimeInSeconds(10);
        ASSERT_TRUE(waypoint.Init(&settings));
        EXPECT_EQ(waypoint.GetSampleInterval(), 0) << frameRate;
        EXPECT_EQ(waypoint.GetFrameRate(), 0u) << frameRate;
        EXPECT_EQ(waypoint.GetStartFrame(), 0u) << frameRate;

        Agent agent(nullptr, 1);
        for (int frame = 0; frame < 4; ++frame) {
            waypoint.ReleaseAgent(&agent);
            waypoint.ProcessAgents(AtFrame(frame));
        }
        EXPECT_TRUE(waypoint.GetReleaseSamples().empty()) << frameRate;
        EXPECT_EQ(waypoint.GetReleasedInSample(), 4) << frameRate;
        EXPECT_EQ(waypoint.GetReleaseRate(), 0.0f) << frameRate;
    }
}

// ------------------------------------------------------------ agents

TEST(Waypoint, RegisteringTwiceKeepsOneEntryAndReleasesTheMarshalsHoldFirst) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Agent agent(nullptr, 4);
    agent.SetActivityState(Agent::ActivityQueueHeld);
    waypoint.AddAgent(&agent);
    waypoint.AddAgent(&agent);
    EXPECT_EQ(waypoint.GetPendingAgents().size(), 1u);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);
    EXPECT_TRUE(waypoint.HasAgent(&agent));
    EXPECT_TRUE(marshal.agents.empty());

    // Handed over, then in service: registering again takes it out of the
    // processor and the marshal before it waits as pending.
    waypoint.Update(AtFrame(1), nullptr);
    ASSERT_EQ(marshal.agents.size(), 1u);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityApproaching);
    ASSERT_TRUE(waypoint.GetProcessor()->AddAgent(&agent));
    marshal.calls.clear();
    waypoint.AddAgent(&agent);
    EXPECT_FALSE(waypoint.GetProcessor()->HasAgent(&agent));
    EXPECT_TRUE(marshal.agents.empty());
    EXPECT_EQ(marshal.calls, std::vector<std::string>{"RemoveAgent:4"});
    EXPECT_EQ(agent.GetTarget(), nullptr);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(waypoint.GetPendingAgents().size(), 1u);
}

TEST(Waypoint, RemoveAgentTakesOutPendingOrMarshalledAgentsOnly) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Agent pending(nullptr, 1);
    Agent marshalled(nullptr, 2);
    Agent serving(nullptr, 3);
    Agent stranger(nullptr, 4);

    waypoint.AddAgent(&marshalled);
    waypoint.Update(AtFrame(0), nullptr);
    waypoint.AddAgent(&pending);
    ASSERT_TRUE(waypoint.GetProcessor()->AddAgent(&serving));
    stranger.SetActivityState(Agent::ActivityQueueHeld);

    waypoint.RemoveAgent(&pending);
    EXPECT_TRUE(waypoint.GetPendingAgents().empty());
    EXPECT_EQ(pending.GetActivityState(), Agent::ActivityFree);
    EXPECT_FALSE(waypoint.HasAgent(&pending));

    waypoint.RemoveAgent(&marshalled);
    EXPECT_TRUE(marshal.agents.empty());
    EXPECT_EQ(marshalled.GetActivityState(), Agent::ActivityFree);

    // Held by the processor alone: nothing changes, not even the activity.
    EXPECT_TRUE(waypoint.HasAgent(&serving));
    waypoint.RemoveAgent(&serving);
    EXPECT_TRUE(waypoint.GetProcessor()->HasAgent(&serving));
    EXPECT_EQ(serving.GetActivityState(), Agent::ActivityProcessing);

    waypoint.RemoveAgent(&stranger);
    EXPECT_EQ(stranger.GetActivityState(), Agent::ActivityQueueHeld);
    waypoint.RemoveAgent(nullptr);
    EXPECT_FALSE(waypoint.HasAgent(nullptr));
}

TEST(Waypoint, PendingAgentsReachTheMarshalByAscendingId) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    waypoint.SetMarshalMoveState(3);
    Agent a(nullptr, 9);
    Agent b(nullptr, 3);
    Agent c(nullptr, 5);
    for (Agent* agent : {&a, &b, &c}) waypoint.AddAgent(agent);
    EXPECT_EQ(waypoint.GetQueueAndApproachCount(), 3);

    pxpl::WorkUnitVector units;
    waypoint.MoveAgents(AtFrame(0), units);
    const std::vector<std::string> expected = {"AddAgent:3", "AddAgent:5", "AddAgent:9", "RefreshAgents",
                                               "CollectWorkUnits"};
    EXPECT_EQ(marshal.calls, expected);
    EXPECT_TRUE(waypoint.GetPendingAgents().empty());
    for (Agent* agent : {&a, &b, &c}) {
        EXPECT_EQ(agent->GetActivityState(), Agent::ActivityApproaching);
        EXPECT_EQ(agent->GetImposedMoveState(), 3);
        EXPECT_NE(agent->GetTarget(), nullptr);
    }
    EXPECT_EQ(waypoint.GetQueueAndApproachCount(), 3);
}

TEST(Waypoint, AgentsPendingWithoutAMarshalStayPending) {
    PlainWaypoint waypoint;
    Agent agent(nullptr, 2);
    waypoint.AddAgent(&agent);
    pxpl::WorkUnitVector units;
    waypoint.MoveAgents(AtFrame(0), units);
    waypoint.ProcessAgents(AtFrame(0));
    waypoint.Update(AtFrame(0), nullptr);
    waypoint.UpdateControllers(AtFrame(0));
    EXPECT_EQ(waypoint.GetPendingAgents().size(), 1u);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);
    EXPECT_TRUE(units.empty());

    // A marshal installed later takes them at the next hand-over.
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    waypoint.UpdateControllers(AtFrame(1));
    EXPECT_EQ(marshal.agents, std::vector<Agent*>{&agent});
    EXPECT_TRUE(waypoint.GetPendingAgents().empty());
}

// ------------------------------------------------------------ per-frame protocol

TEST(Waypoint, MoveAgentsTellsTheMarshalWhetherTheProcessorHasRoom) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    pxpl::WorkUnitVector units;
    marshal.SetProcessorHasRoom(false);
    waypoint.MoveAgents(AtFrame(0), units);
    EXPECT_TRUE(marshal.GetProcessorHasRoom());

    auto source = std::make_shared<FixedCapacitySource>(true, 4, 0);
    waypoint.SetCapacitySource(source);
    waypoint.MoveAgents(AtFrame(1), units);
    EXPECT_FALSE(marshal.GetProcessorHasRoom());
    source->SetAvailable(2);
    waypoint.MoveAgents(AtFrame(2), units);
    EXPECT_TRUE(marshal.GetProcessorHasRoom());
}

TEST(Waypoint, AdmissionIsCappedByTheEffectiveAvailableCapacity) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    waypoint.SetReleaseWhenDone(false);
    waypoint.SetCapacitySource(std::make_shared<FixedCapacitySource>(true, 4, 2));
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    Agent c(nullptr, 3);
    for (Agent* agent : {&c, &a, &b}) waypoint.AddAgent(agent);
    waypoint.Update(AtFrame(0), nullptr);

    waypoint.ProcessAgents(AtFrame(1));
    EXPECT_TRUE(waypoint.GetProcessor()->HasAgent(&a));
    EXPECT_TRUE(waypoint.GetProcessor()->HasAgent(&b));
    EXPECT_FALSE(waypoint.GetProcessor()->HasAgent(&c));
    EXPECT_EQ(c.GetActivityState(), Agent::ActivityApproaching);
    EXPECT_EQ(waypoint.GetProcessedCount(), 2);
    EXPECT_TRUE(waypoint.IsOccupied());
    EXPECT_EQ(marshal.agents.size(), 3u);
}

TEST(Waypoint, NoRoomAtAllAdmitsNobody) {
    PlainWaypoint waypoint;
    InstallMarshal(waypoint);
    waypoint.SetCapacitySource(std::make_shared<FixedCapacitySource>(true, 4, -2));
    Agent a(nullptr, 1);
    waypoint.AddAgent(&a);
    waypoint.Update(AtFrame(0), nullptr);
    waypoint.ProcessAgents(AtFrame(1));
    EXPECT_FALSE(waypoint.GetProcessor()->HasAgent(&a));
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityApproaching);
}

TEST(Waypoint, FinishedAgentsAreReleasedInTheSamePassUnlessHeld) {
    PlainWaypoint waypoint;
    InstallMarshal(waypoint);
    auto hold = std::make_shared<RequestController>(ControllerEnums::CommandClose);
    waypoint.SetHoldController(hold);
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    waypoint.AddAgent(&a);
    waypoint.AddAgent(&b);
    waypoint.Update(AtFrame(0), nullptr);

    // A closed hold controller keeps them, even with release when done set.
    waypoint.ProcessAgents(AtFrame(1));
    EXPECT_EQ(waypoint.GetProcessedCount(), 2);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 0);
    EXPECT_FALSE(waypoint.IsHoldOpen());
    std::vector<Agent*> held;
    EXPECT_EQ(waypoint.CollectHeldAgents(held), 0);

    // Held agents are listed only while release when done is off and the
    // hold is open.
    waypoint.SetReleaseWhenDone(false);
    EXPECT_EQ(waypoint.CollectHeldAgents(held), 0);
    hold->AddOpenRequest();
    EXPECT_EQ(waypoint.CollectHeldAgents(held), 2);
    EXPECT_EQ(held, (std::vector<Agent*>{&a, &b}));
    waypoint.ProcessAgents(AtFrame(2));
    EXPECT_EQ(waypoint.GetProcessedCount(), 2);

    // One is sent on by hand; the other leaves with the next pass.
    waypoint.ReleaseAgent(&a);
    EXPECT_EQ(a.GetLastWaypoint(), &waypoint);
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 1);
    waypoint.SetReleaseWhenDone(true);
    waypoint.ProcessAgents(AtFrame(3));
    EXPECT_EQ(waypoint.GetProcessedCount(), 0);
    EXPECT_EQ(b.GetLastWaypoint(), &waypoint);
    EXPECT_EQ(b.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 2);
    EXPECT_EQ(waypoint.GetProcessor()->GetTotalCompleted(), 2);

    waypoint.Update(AtFrame(4), nullptr);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 0);
    EXPECT_EQ(waypoint.GetProcessor()->GetCompletedThisFrame(), 0);
}

TEST(Waypoint, ReleaseWithoutMarshalOnlyCounts) {
    PlainWaypoint waypoint;
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    Processor& processor = *waypoint.GetProcessor();
    processor.AddAgent(&a);
    processor.AddAgent(&b);
    processor.Update(AtFrame(1));
    waypoint.ReleaseFinishedAgents();
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 2);
    EXPECT_EQ(waypoint.GetReleasedInSample(), 2);
    EXPECT_EQ(processor.GetProcessedCount(), 0);
    EXPECT_EQ(a.GetLastWaypoint(), nullptr);
    EXPECT_EQ(a.GetLastWaypointChanges(), 0);
}

TEST(Waypoint, TheSixthSampleDropsTheFirst) {
    PlainWaypoint waypoint;
    InstallMarshal(waypoint);
    Agent agent(nullptr, 1);
    EXPECT_EQ(waypoint.GetReleaseRate(), 0.0f);
    // Samples are taken at frames 0, 5, 10, ... of releases since the last.
    for (int sample = 1; sample <= 6; ++sample) {
        for (int i = 0; i < sample; ++i) waypoint.ReleaseAgent(&agent);
        waypoint.ProcessAgents(AtFrame(5 * sample - 4));
        waypoint.ProcessAgents(AtFrame(5 * sample));
    }
    EXPECT_EQ(waypoint.GetReleaseSamples(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(waypoint.GetReleasedInSample(), 0);
    // 20 agents over five one-second samples.
    EXPECT_FLOAT_EQ(waypoint.GetReleaseRate(), 4.0f);
}

TEST(Waypoint, UpdateHandsOverRefreshesTheQueueAndRestartsTheFrameCounts) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Agent a(nullptr, 1);
    waypoint.ReleaseAgent(&a);
    waypoint.AddAgent(&a);
    waypoint.Update(AtFrame(2), nullptr);
    const std::vector<std::string> expected = {"AddAgent:1", "RefreshQueue"};
    EXPECT_EQ(marshal.calls, expected);
    EXPECT_EQ(waypoint.GetQueueCount(), 1);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 0);
    EXPECT_EQ(waypoint.GetReleasedInSample(), 1);
    EXPECT_EQ(waypoint.GetWaitSpaceQueueCount(), 0u);
}

TEST(Waypoint, UpdateControllersRunsAccessMarshalThenHold) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    const auto journal = marshal.journal;
    waypoint.SetAccessController(std::make_shared<JournalController>("access", journal));
    waypoint.SetHoldController(std::make_shared<JournalController>("hold", journal));
    waypoint.SetGateController(std::make_shared<JournalController>("gate", journal));
    waypoint.SetPriorityController(std::make_shared<JournalController>("priority", journal));
    waypoint.UpdateControllers(AtFrame(0));
    const std::vector<std::string> expected = {"access", "UpdateControllers", "gate", "priority", "hold"};
    EXPECT_EQ(*journal, expected);
}

TEST(Waypoint, FiniDropsRunStateAndTheDestructorFreesTheMarshalOnce) {
    Store store;
    PlainWaypoint& waypoint = *AddWaypoint(store);
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    const auto journal = marshal.journal;
    const Settings settings;
    ASSERT_TRUE(waypoint.Init(&settings));
    Agent agent(nullptr, 1);
    waypoint.AddAgent(&agent);
    journal->clear();
    waypoint.Fini();
    EXPECT_FALSE(waypoint.IsInitialised());
    EXPECT_EQ(waypoint.GetRandomGenerator(), nullptr);
    EXPECT_TRUE(waypoint.GetPendingAgents().empty());
    EXPECT_EQ(*journal, std::vector<std::string>{"Release"});

    journal->clear();
    waypoint.SetMarshal(nullptr);
    EXPECT_EQ(*journal, (std::vector<std::string>{"Release", "deleted"}));
}

TEST(Waypoint, CompileEmptiesTheWaitSpaceListsAndCountsNoQueues) {
    Store store;
    PlainWaypoint& waypoint = *AddWaypoint(store);
    const Settings settings;
    ASSERT_TRUE(waypoint.CompileForSimulation(&settings));
    EXPECT_TRUE(waypoint.IsCompiled());
    EXPECT_TRUE(waypoint.GetWaitSpaces().empty());
    EXPECT_TRUE(waypoint.GetWaitSpaceWeights().empty());
    waypoint.CountWaitSpaceQueues();
    EXPECT_EQ(waypoint.GetWaitSpaceQueueCount(), 0u);
    EXPECT_TRUE(waypoint.CompileForSimulation(&settings));
}

// ------------------------------------------------------------ wiring

TEST(Waypoint, SetMarshalHandsOverTheWiringInOrderAndReleasesTheOldOne) {
    Store store;
    FloorActor* floor = walkabletest::AddFloor(*store, "F", walkabletest::MakePlate(0, 0, 4, 4));
    PlainWaypoint waypoint;
    auto anchor = std::make_shared<Anchor>(Vec3f(0, 0, 0), Vec3f(2, 0, 0));
    waypoint.SetAnchor(anchor);
    waypoint.SetFromActor(floor);
    waypoint.SetToActor(floor);

    auto first = std::make_unique<RecordingMarshal>();
    RecordingMarshal& marshal = *first;
    const auto firstJournal = first->journal;
    waypoint.SetMarshal(std::move(first));
    const std::vector<std::string> expected = {"SetAnchor", "SetFloor", "SetToActor", "SetRandomGenerator"};
    EXPECT_EQ(marshal.calls, expected);
    EXPECT_EQ(marshal.GetAnchor(), anchor);
    EXPECT_EQ(marshal.GetFloor(), floor);
    EXPECT_EQ(marshal.GetToActor(), floor);

    // Each setter also reaches the marshal.
    marshal.calls.clear();
    waypoint.SetFromActor(nullptr);
    EXPECT_EQ(marshal.GetFloor(), nullptr);
    waypoint.SetAllowAgentsToProcessEarly(false);
    waypoint.SetMarshalPriorityFlag(false);
    waypoint.SetMarshalEnabled(true);
    waypoint.SetMarshalMoveState(4);
    EXPECT_EQ(marshal.GetFlags(), Marshal::FlagSteeringEnabled | Marshal::FlagProcessorHasRoom);
    EXPECT_EQ(marshal.GetMoveState(), 4);

    // The same marshal again changes nothing; another one replaces it.
    waypoint.SetMarshal(std::unique_ptr<Marshal>(waypoint.GetMarshal()));
    EXPECT_EQ(waypoint.GetMarshal(), &marshal);
    waypoint.SetMarshal(std::make_unique<RecordingMarshal>());
    EXPECT_EQ(*firstJournal, (std::vector<std::string>{"SetFloor", "Release", "deleted"}));
}

TEST(Waypoint, SetPartnerLinksBothWaysAndFreesFormerPartners) {
    PlainWaypoint a;
    PlainWaypoint b;
    PlainWaypoint c;
    Waypoint::SetPartner(&a, &c);
    EXPECT_EQ(a.GetPartner(), &c);
    EXPECT_EQ(c.GetPartner(), &a);

    Waypoint::SetPartner(&a, &b);
    EXPECT_EQ(a.GetPartner(), &b);
    EXPECT_EQ(b.GetPartner(), &a);
    EXPECT_EQ(c.GetPartner(), nullptr);

    // B taking C frees A.
    Waypoint::SetPartner(&b, &c);
    EXPECT_EQ(b.GetPartner(), &c);
    EXPECT_EQ(c.GetPartner(), &b);
    EXPECT_EQ(a.GetPartner(), nullptr);

    Waypoint::SetPartner(&c, &b);
    EXPECT_EQ(b.GetPartner(), &c);
    EXPECT_EQ(c.GetPartner(), &b);

    Waypoint::SetPartner(&b, nullptr);
    EXPECT_EQ(b.GetPartner(), nullptr);
    EXPECT_EQ(c.GetPartner(), nullptr);

    // A partner that goes away unlinks itself.
    {
        PlainWaypoint d;
        Waypoint::SetPartner(&a, &d);
    }
    EXPECT_EQ(a.GetPartner(), nullptr);
}

// ------------------------------------------------------------ queries

TEST(Waypoint, QueriesForwardToTheMarshalAndProcessor) {
    PlainWaypoint waypoint;
    RecordingMarshal& marshal = InstallMarshal(waypoint);
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    Agent c(nullptr, 3);
    waypoint.AddAgent(&a);
    waypoint.AddAgent(&b);
    waypoint.Update(AtFrame(0), nullptr);
    waypoint.AddAgent(&c);
    marshal.queuePosition = 2.7f;
    marshal.issues = 2;

    EXPECT_EQ(waypoint.GetQueueCount(), 2);
    EXPECT_EQ(waypoint.GetQueueAndApproachCount(), 3);
    EXPECT_EQ(waypoint.GetApproachCount(), 0);
    EXPECT_EQ(waypoint.GetAgentsAhead(&a), 2);
    marshal.queuePosition = std::nanf("");
    EXPECT_EQ(waypoint.GetAgentsAhead(&a), 0);
    EXPECT_EQ(waypoint.GetDistanceTo(&a), 7.5f);
    EXPECT_EQ(waypoint.GetDistanceTo(waypoint), 7.5f);
    IssueSet issues;
    EXPECT_EQ(waypoint.ReportIssues(issues), 2);
    EXPECT_TRUE(waypoint.IsOccupied());

    // Limited capacity: queue capacity 3 plus processor capacity 4, less the
    // pending agent and the two registered ones.
    EXPECT_EQ(waypoint.GetRemainingCapacity(), -1);
    waypoint.SetCapacitySource(std::make_shared<FixedCapacitySource>(true, 4, 4));
    EXPECT_EQ(waypoint.GetRemainingCapacity(), -1);
    marshal.SetMaxQueueCapacity(3);
    EXPECT_TRUE(waypoint.HasLimitedCapacity());
    EXPECT_EQ(waypoint.GetRemainingCapacity(), 4);
    marshal.SetMaxQueueCapacity(0);
    EXPECT_EQ(waypoint.GetRemainingCapacity(), 1);
    waypoint.SetCapacitySource(std::make_shared<FixedCapacitySource>(true, 1, 1));
    EXPECT_EQ(waypoint.GetRemainingCapacity(), 0);

    // A closed gate that keeps refused agents committed.
    auto gate = std::make_shared<RequestController>(ControllerEnums::CommandClose);
    gate->SetCostWhenClosed(30.0f);
    gate->SetCommitWhenWaiting(true);
    waypoint.SetGateController(gate);
    EXPECT_TRUE(waypoint.HasController());
    EXPECT_TRUE(waypoint.HasGateController());
    EXPECT_FALSE(waypoint.IsGateOpenFor(&a));
    EXPECT_TRUE(waypoint.IsBlockedForAgent(&a));
    EXPECT_EQ(waypoint.GetAccessPenalty(&a), 30.0f);
    gate->AddOpenRequest();
    EXPECT_TRUE(waypoint.IsGateOpenFor(&a));
    EXPECT_FALSE(waypoint.IsBlockedForAgent(&a));
    EXPECT_EQ(waypoint.GetAccessPenalty(&a), 0.0f);
}

TEST(Waypoint, AnchorQueriesWithoutMarshal) {
    PlainWaypoint waypoint;
    PlainWaypoint other;
    waypoint.SetAnchor(std::make_shared<Anchor>(Vec3f(0, 1, 0), Vec3f(2, 3, 0)));
    EXPECT_FLOAT_EQ(waypoint.GetAnchorWidth(), std::sqrt(8.0f));
    EXPECT_FLOAT_EQ(waypoint.GetAnchorElevation(), 2.0f);
    EXPECT_FLOAT_EQ(waypoint.GetFlowRatePerMetre(0), -1.0f / std::sqrt(8.0f));

    Agent agent(nullptr, 1);
    agent.SetPosition(Vec3f(1, 0, 3));
    EXPECT_FLOAT_EQ(waypoint.GetDistanceTo(&agent), 3.0f);
    EXPECT_EQ(waypoint.GetDistanceTo(other), -1.0f);
    other.SetAnchor(std::make_shared<Anchor>(Vec3f(1, 5, -4)));
    EXPECT_FLOAT_EQ(waypoint.GetDistanceTo(other), 4.0f);

    // A point has no width to share the flow over.
    other.SetAnchor(std::make_shared<Anchor>(Vec3f(1, 0, 1)));
    EXPECT_EQ(other.GetFlowRatePerMetre(0), -1.0f);
    EXPECT_EQ(other.GetConnector(), nullptr);
    auto connector = std::make_shared<Connector>(9);
    other.SetAnchor(connector);
    EXPECT_EQ(other.GetConnector(), connector.get());
}

// ------------------------------------------------------------ dump

TEST(Waypoint, DumpStateWritesTheLabelledLines) {
    Store store;
    FloorActor* from = walkabletest::AddFloor(*store, "Hall", walkabletest::MakePlate(0, 0, 4, 4));
    PlainWaypoint& waypoint = *AddWaypoint(store);
    waypoint.SetFromActor(from);

    const std::vector<std::string> lines = Dump(waypoint, "  ");
    ASSERT_GE(lines.size(), 13u);
    const std::vector<std::string> head = {
        "  ID                    : " + std::to_string(waypoint.GetID()),
        "  Base/From Actor       : Hall",
        "  Target/To Actor       : ",
        "  Is Grouped/Banked     : false",
        "  Partner               : <none>",
        "  Hold Agents When Done : false",
        "",
        "  Anchor                : ",
        "",
        "  Marshal               : ",
        "",
        "  Processor             : ",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), head);
    // The processor's own lines follow, four blanks further in.
    EXPECT_EQ(lines[12].rfind("      Total Agents Completed", 0), 0u) << lines[12];

    PlainWaypoint& partner = *AddWaypoint(store);
    Waypoint::SetPartner(&waypoint, &partner);
    waypoint.SetBankID(3);
    waypoint.SetReleaseWhenDone(false);
    waypoint.SetAnchor(std::make_shared<Anchor>(Vec3f(0, 0, 0), Vec3f(1, 0, 0)));
    InstallMarshal(waypoint);
    const std::vector<std::string> more = Dump(waypoint, "");
    EXPECT_EQ(more[3], "Is Grouped/Banked     : true");
    EXPECT_EQ(more[4], "Partner               : " + std::to_string(partner.GetID()));
    EXPECT_EQ(more[5], "Hold Agents When Done : true");
    EXPECT_EQ(more[7], "Anchor                : ");
    EXPECT_EQ(more[8].rfind("    ", 0), 0u) << more[8];
}

// ------------------------------------------------------------ store

TEST(Waypoint, KindsFileThemselvesInTheirOwnAndTheWaypointTables) {
    Store store;
    PlainWaypoint* plain = AddWaypoint(store);
    auto* server = static_cast<ServerWaypoint*>(store->AddObject(std::make_unique<ServerWaypoint>()));
    auto* waiting = static_cast<WaitSpaceWaypoint*>(store->AddObject(std::make_unique<WaitSpaceWaypoint>()));
    for (const Waypoint* waypoint : std::vector<const Waypoint*>{plain, server, waiting}) {
        EXPECT_GE(waypoint->GetID(), 0);
        EXPECT_TRUE(waypoint->IsValid());
    }

    std::vector<Waypoint*> all;
    for (Waypoint* waypoint : store->GetTable<Waypoint>()) all.push_back(waypoint);
    EXPECT_EQ(all, (std::vector<Waypoint*>{plain, server, waiting}));
    ASSERT_EQ(store->GetTable<ServerWaypoint>().size(), 1u);
    EXPECT_EQ(*store->GetTable<ServerWaypoint>().begin(), server);
    ASSERT_EQ(store->GetTable<WaitSpaceWaypoint>().size(), 1u);
    EXPECT_EQ(*store->GetTable<WaitSpaceWaypoint>().begin(), waiting);

    std::vector<int> ids;
    store->GetObjectIDs(Waypoint::kObjectType, ids);
    EXPECT_EQ(ids.size(), 3u);
    ids.clear();
    store->GetObjectIDs(Waypoint::kObjectType, Waypoint::TypeServer, ids);
    EXPECT_EQ(ids, std::vector<int>{server->GetID()});
    ids.clear();
    store->GetObjectIDs(Waypoint::kObjectType, Waypoint::TypeWaitSpace, ids);
    EXPECT_EQ(ids, std::vector<int>{waiting->GetID()});

    std::unique_ptr<SimObject> detached = store->DetachObject(server);
    EXPECT_TRUE(store->GetTable<ServerWaypoint>().empty());
    EXPECT_EQ(store->GetTable<Waypoint>().size(), 2u);
}

// ------------------------------------------------------------ with the agent's link

TEST(Waypoint, AgentsPassThroughAVirtualMarshalInAdmissionOrder) {
    Store store;
    PlainWaypoint& waypoint = *AddWaypoint(store);
    waypoint.SetAnchor(std::make_shared<Anchor>(Vec3f(0, 0, 0), Vec3f(2, 0, 0)));
    auto marshal = std::make_unique<VirtualMarshal>();
    marshal->SetPlaceAgents(false);
    waypoint.SetMarshal(std::move(marshal));
    auto gate = std::make_shared<RequestController>(ControllerEnums::CommandClose);
    waypoint.SetGateController(gate);
    const Settings settings;
    ASSERT_TRUE(waypoint.Init(&settings));
    Agent a(nullptr, 1);
    Agent b(nullptr, 2);
    Agent c(nullptr, 3);
    for (Agent* agent : {&c, &a, &b}) agent->SetTargetWaypoint(&waypoint, 0);
    EXPECT_EQ(waypoint.GetPendingAgents().size(), 3u);
    EXPECT_EQ(a.GetRegisteredWaypointID(), waypoint.GetID());

    // One frame of the protocol: move, process, update, controllers.
    const auto frame = [&waypoint](int number) {
        const Clock clock = AtFrame(number);
        pxpl::WorkUnitVector units;
        waypoint.MoveAgents(clock, units);
        waypoint.ProcessAgents(clock);
        waypoint.Update(clock, nullptr);
        waypoint.UpdateControllers(clock);
    };
    frame(1);
    frame(2);
    // The gate holds them all.
    for (Agent* agent : {&a, &b, &c}) EXPECT_EQ(agent->GetActivityState(), Agent::ActivityQueueHeld);
    EXPECT_EQ(waypoint.GetQueueCount(), 3);
    EXPECT_TRUE(waypoint.IsBlockedForAgent(&a));
    std::vector<Agent*> order;
    waypoint.GetMarshal()->AppendAgents(order);
    EXPECT_EQ(order, (std::vector<Agent*>{&a, &b, &c}));

    // Opened: served and released in the same pass, and through their link
    // they leave the marshal.
    gate->AddOpenRequest();
    frame(3);
    EXPECT_EQ(waypoint.GetReleasedThisFrame(), 0);  // counted, then restarted by Update
    EXPECT_EQ(waypoint.GetProcessor()->GetTotalCompleted(), 3);
    EXPECT_EQ(waypoint.GetMarshal()->GetAgentCount(), 0);
    EXPECT_EQ(waypoint.GetQueueAndApproachCount(), 0);
    for (Agent* agent : {&a, &b, &c}) {
        EXPECT_EQ(agent->GetActivityState(), Agent::ActivityFree);
        EXPECT_EQ(agent->GetLastWaypoint(), &waypoint);
        EXPECT_EQ(agent->GetTargetWaypoint(), nullptr);
        EXPECT_EQ(agent->GetRegisteredWaypointID(), -1);
        EXPECT_FALSE(waypoint.HasAgent(agent));
    }
}

TEST(Waypoint, ChangingTargetWhileQueuedLeavesMarshalAndProcessor) {
    Store store;
    PlainWaypoint& first = *AddWaypoint(store);
    PlainWaypoint& second = *AddWaypoint(store);
    first.SetMarshal(std::make_unique<VirtualMarshal>());
    second.SetMarshal(std::make_unique<VirtualMarshal>());
    first.SetReleaseWhenDone(false);
    Agent agent(nullptr, 5);
    agent.SetTargetWaypoint(&first, 0);
    pxpl::WorkUnitVector units;
    first.MoveAgents(AtFrame(1), units);
    first.ProcessAgents(AtFrame(1));
    ASSERT_TRUE(first.GetProcessor()->HasAgent(&agent));

    agent.SetTargetWaypoint(&second, 0);
    EXPECT_FALSE(first.HasAgent(&agent));
    EXPECT_EQ(first.GetMarshal()->GetAgentCount(), 0);
    EXPECT_EQ(first.GetProcessor()->GetAgentCount(), 0);
    EXPECT_FALSE(agent.IsLocked());
    EXPECT_EQ(second.GetPendingAgents().size(), 1u);
    EXPECT_EQ(agent.GetActivityState(), Agent::ActivityFree);
}
