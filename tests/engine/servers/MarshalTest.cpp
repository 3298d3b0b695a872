#include "engine/servers/Marshal.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/LocoDriver.h"
#include "engine/servers/Controller.h"
#include "engine/servers/Target.h"
#include "engine/simulation/Clock.h"
#include "model/Settings.h"
#include "model/attrs/SettingsAttr.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The least concrete marshal: a list of agents, a fixed target, and a queue
// update that notes what it was asked.
class ListMarshal : public Marshal {
public:
    using Marshal::Marshal;

    int GetAgentCount() const override { return static_cast<int>(agents.size()); }
    void ForEachAgent(std::function<void(Agent*)> function) override {
        for (Agent* agent : agents) function(agent);
    }
    void UpdateQueue(const Clock& clock, bool force) override {
        Marshal::UpdateQueue(clock, force);
        ++queueUpdates;
        lastForce = force;
        joinedCount_ = 7;
    }
    void CollectWorkUnits(pxpl::WorkUnitVector&) override {}
    float GetDistanceToHeadFromPoint(const Vec3f&) override { return -1.0f; }
    float GetDistanceToHead(Agent*) override { return -1.0f; }
    float GetDistanceFromWaypoint(const Waypoint&) override { return -1.0f; }
    bool IsOccupiedBefore(float) override { return false; }
    std::unique_ptr<Target> CreateTarget(Agent*) override {
        return std::make_unique<Target>(Vec3f(1.0f, 0.0f, 2.0f), 0.5f);
    }
    void CollectReadyAgents(std::vector<Agent*>&) override {}
    bool IsAgentReady(Agent*) override { return false; }
    Agent* GetFirstAgent() override { return agents.empty() ? nullptr : agents.front(); }
    bool HasAgent(const Agent* agent) const override {
        return std::find(agents.begin(), agents.end(), agent) != agents.end();
    }
    void AddAgent(Agent* agent) override {
        if (!HasAgent(agent)) agents.push_back(agent);
    }
    void RemoveAgent(Agent* agent) override { agents.erase(std::remove(agents.begin(), agents.end(), agent), agents.end()); }
    void AppendAgents(std::vector<Agent*>& out) override { out.insert(out.end(), agents.begin(), agents.end()); }

    std::vector<Agent*> agents;
    int queueUpdates = 0;
    bool lastForce = true;
};

// A controller that refuses every agent, or lets every agent through, with
// the cost, commit flag and frame of last change given.
std::shared_ptr<Controller> MakeController(bool open, float cost, bool commit, int frame = 0) {
    auto controller = std::make_shared<RequestController>(open ? ControllerEnums::CommandOpen
                                                                : ControllerEnums::CommandClose);
    controller->SetCostWhenClosed(cost);
    controller->SetCommitWhenWaiting(commit);
    controller->SetFrameAtLastChange(frame);
    return controller;
}

std::vector<std::string> Dump(const Marshal& marshal, const std::string& prefix) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    marshal.PrintState(GlobalLog, prefix);
    GlobalLog << std::endl;
    std::vector<std::string> lines = log.Lines();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The first line may carry the level prefix of the log.
    if (!lines.empty()) {
        const std::size_t at = lines[0].find(prefix + "Agents");
        if (at != std::string::npos) lines[0] = lines[0].substr(at);
    }
    return lines;
}

}  // namespace

TEST(Marshal, NewMarshalHoldsItsDefaultsAndPassesEveryoneWithoutControllers) {
    ListMarshal marshal(3);
    EXPECT_EQ(marshal.GetFlags(), 0x19);
    EXPECT_TRUE(marshal.GetAllowEarlyProcessing());
    EXPECT_FALSE(marshal.HasDirection());
    EXPECT_FALSE(marshal.IsSteeringEnabled());
    EXPECT_TRUE(marshal.GetClearAreaForPriority());
    EXPECT_TRUE(marshal.GetProcessorHasRoom());
    EXPECT_EQ(marshal.GetMoveState(), 3);
    EXPECT_EQ(marshal.GetQueueCount(), 0);
    EXPECT_EQ(marshal.GetJoinedCount(), 0);
    EXPECT_EQ(marshal.GetStartFrame(), 0);
    EXPECT_EQ(marshal.GetMaxQueueCapacity(), -1);
    EXPECT_EQ(marshal.GetDirection(), Vec3f());
    EXPECT_EQ(marshal.GetFloor(), nullptr);
    EXPECT_EQ(marshal.GetToActor(), nullptr);
    EXPECT_FALSE(marshal.GetAnchor());
    EXPECT_FALSE(marshal.GetRandomGenerator());
    EXPECT_FALSE(marshal.HasGateController());
    EXPECT_FALSE(marshal.HasPriorityController());
    EXPECT_EQ(marshal.GetFloorSurfaceData(12), nullptr);

    Agent agent(nullptr, 1);
    EXPECT_TRUE(marshal.IsGateOpenFor(&agent));
    EXPECT_TRUE(marshal.IsPriorityOpenFor(&agent));
    EXPECT_TRUE(marshal.PassesControllers(&agent));
    EXPECT_TRUE(marshal.CheckControllers(&agent));
    EXPECT_TRUE(marshal.CanEnter(&agent, 0));
    EXPECT_TRUE(marshal.IsUsableFor(&agent, 0));
    EXPECT_TRUE(marshal.AcceptsAgent(&agent));
    EXPECT_EQ(marshal.GetControllerCost(&agent), 0.0f);
    EXPECT_EQ(marshal.GetQueuePosition(&agent), 0.0f);
    EXPECT_FALSE(marshal.IsFull());
    EXPECT_EQ(marshal.GetEarliestFrame(), 0);
    marshal.UpdateControllers(Clock());

    // The flag setters touch their own bit only.
    marshal.SetSteeringEnabled(true);
    marshal.SetAllowEarlyProcessing(false);
    marshal.SetProcessorHasRoom(false);
    EXPECT_EQ(marshal.GetFlags(), 0x0C);
    marshal.SetClearAreaForPriority(false);
    marshal.SetSteeringEnabled(false);
    EXPECT_EQ(marshal.GetFlags(), 0x00);
}

TEST(Marshal, ControllersDecideChecksAndCostsGateFirst) {
    enum Kind { None, Open, Refuses, RefusesCommitted };
    const auto make = [](Kind kind, float cost) -> std::shared_ptr<Controller> {
        if (kind == None) return nullptr;
        return MakeController(kind == Open, cost, kind == RefusesCommitted);
    };
    const struct {
        Kind gate;
        Kind priority;
        bool gateOpen, priorityOpen, passes, check;
        float cost;
    } cases[] = {
        {Open, Open, true, true, true, true, 0.0f},
        {Refuses, None, false, true, false, true, 30.0f},
        {RefusesCommitted, None, false, true, false, false, 30.0f},
        {None, RefusesCommitted, true, false, false, false, 12.5f},
        {None, Refuses, true, false, false, true, 12.5f},
        // The refusing gate decides alone, whatever the priority says.
        {Refuses, RefusesCommitted, false, false, false, true, 42.5f},
        {RefusesCommitted, Refuses, false, false, false, false, 42.5f},
        {Open, RefusesCommitted, true, false, false, false, 12.5f},
    };
    for (const auto& c : cases) {
        ListMarshal marshal;
        marshal.SetGateController(make(c.gate, 30.0f));
        marshal.SetPriorityController(make(c.priority, 12.5f));
        Agent agent(nullptr, 4);
        const std::string where = std::to_string(c.gate) + "/" + std::to_string(c.priority);
        EXPECT_EQ(marshal.IsGateOpenFor(&agent), c.gateOpen) << where;
        EXPECT_EQ(marshal.CanEnter(&agent, 0), c.gateOpen) << where;
        EXPECT_EQ(marshal.IsPriorityOpenFor(&agent), c.priorityOpen) << where;
        EXPECT_EQ(marshal.PassesControllers(&agent), c.passes) << where;
        EXPECT_EQ(marshal.CheckControllers(&agent), c.check) << where;
        EXPECT_FLOAT_EQ(marshal.GetControllerCost(&agent), c.cost) << where;
    }
}

TEST(Marshal, EarliestFrameIsTheLatestOfStartAndControllerChanges) {
    Settings settings;
    settings.GetAttribute(SettingsAttr::FrameRate::kAttributeID)->SetValue(10);
    ASSERT_TRUE(settings.SetStartTimeInSeconds(10));
    ListMarshal marshal;
    marshal.Init(settings);
    EXPECT_EQ(marshal.GetStartFrame(), 100);
    EXPECT_EQ(marshal.GetEarliestFrame(), 100);
    marshal.SetGateController(MakeController(true, 0.0f, false, 80));
    EXPECT_EQ(marshal.GetEarliestFrame(), 100);
    marshal.SetPriorityController(MakeController(true, 0.0f, false, 140));
    EXPECT_EQ(marshal.GetEarliestFrame(), 140);
    marshal.GetGateController()->SetFrameAtLastChange(150);
    EXPECT_EQ(marshal.GetEarliestFrame(), 150);
}

TEST(Marshal, StartFrameConvertsOnlyUsableRatesAndFiniteFrames) {
    const struct {
        int frameRate;
        int start;
        int frame;
    } cases[] = {
        {10, 0, 0},     {10, 10, 100}, {0, 10, 0},      {-5, 10, 0},    {1, 7, 7},
        {30, 3600, 108000},
        // Below zero the floor goes down: -9.5 → -10.
        {1, -10, -10},
        // Beyond the frame counter: no frame rather than an undefined cast.
        {1000, 2000000000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Marshal::S_ComputeStartFrame(c.frameRate, c.start), c.frame) << c.frameRate << " " << c.start;
        Settings settings;
        settings.GetAttribute(SettingsAttr::FrameRate::kAttributeID)->SetValue(c.frameRate);
        ASSERT_TRUE(settings.SetStartTimeInSeconds(c.start) || c.start == 0);
        ListMarshal marshal;
        marshal.Init(settings);
        EXPECT_EQ(marshal.GetStartFrame(), c.frame) << c.frameRate << " " << c.start;
    }
}

TEST(Marshal, DirectionIsKeptOnlyWhenItPointsSomewhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vec3f direction;
        bool kept;
    } cases[] = {
        {Vec3f(0.0f, 0.0f, 0.0f), false}, {Vec3f(nan, 0.0f, 1.0f), false}, {Vec3f(1.0f, nan, 0.0f), false},
        {Vec3f(0.0f, 0.0f, nan), false},  {Vec3f(0.0f, -0.5f, 0.0f), true}, {Vec3f(3.0f, 0.0f, 4.0f), true},
    };
    for (const auto& c : cases) {
        ListMarshal marshal;
        marshal.SetDirection(c.direction.x, c.direction.y, c.direction.z);
        EXPECT_EQ(marshal.HasDirection(), c.kept);
        EXPECT_EQ(marshal.GetDirection(), c.kept ? c.direction : Vec3f());
        // Other flags stay as they were.
        EXPECT_EQ(marshal.GetFlags() & ~Marshal::FlagHasDirection, 0x19);
    }
    ListMarshal marshal;
    marshal.SetDirection(1.0f, 0.0f, 0.0f);
    marshal.ClearDirection();
    EXPECT_FALSE(marshal.HasDirection());
    EXPECT_EQ(marshal.GetDirection(), Vec3f());
    // A zero direction after a real one clears it too.
    marshal.SetDirection(1.0f, 0.0f, 0.0f);
    marshal.SetDirection(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(marshal.HasDirection());
}

TEST(Marshal, AdmittingAndReleasingSetTheAgentsTargetActivityMoveStateAndDriver) {
    ListMarshal marshal(4);
    Agent agent(nullptr, 9);
    agent.SetMoveState(2);
    agent.SetActivityState(6);
    marshal.AdmitAgent(&agent);
    EXPECT_TRUE(marshal.HasAgent(&agent));
    ASSERT_NE(agent.GetTarget(), nullptr);
    EXPECT_EQ(agent.GetTarget()->GetPoint(), Vec3f(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(agent.GetActivityState(), Marshal::ActivityApproaching);
    // Only the imposed nibble changes; the move state in effect stays.
    EXPECT_EQ(agent.GetImposedMoveState(), 4);
    EXPECT_EQ(agent.GetMoveState(), 2);

    // The driver carries this marshal's steering until the release.
    LocoDriver* driver = agent.GetLocoDriver();
    ASSERT_NE(driver, nullptr);
    driver->SetTargetFactor(0.25f);
    driver->SetNeighbourFactor(0.0f);
    driver->SetControlFactor(2.0f);
    driver->SetMarshalForce(Vec3f(1.0f, 0.0f, -1.0f));
    agent.SetActivityState(Marshal::ActivityHeld);

    marshal.ReleaseAgent(&agent);
    EXPECT_FALSE(marshal.HasAgent(&agent));
    EXPECT_EQ(marshal.GetAgentCount(), 0);
    EXPECT_EQ(agent.GetTarget(), nullptr);
    EXPECT_EQ(agent.GetActivityState(), Marshal::ActivityNone);
    EXPECT_EQ(driver->GetTargetFactor(), 1.0f);
    EXPECT_EQ(driver->GetNeighbourFactor(), 1.0f);
    EXPECT_EQ(driver->GetControlFactor(), 1.0f);
    EXPECT_EQ(driver->GetRawMarshalForce(), Vec3f());

    // A null agent is nobody's business.
    marshal.AdmitAgent(nullptr);
    marshal.ReleaseAgent(nullptr);
    EXPECT_EQ(marshal.GetAgentCount(), 0);
}

TEST(Marshal, RefreshQueueRestartsTheJoinedCountAndUpdatesWithoutForce) {
    ListMarshal marshal;
    marshal.RefreshQueue(Clock());
    EXPECT_EQ(marshal.queueUpdates, 1);
    EXPECT_FALSE(marshal.lastForce);
    // The fake's update counts 7 joiners; the base update counts no queue.
    EXPECT_EQ(marshal.GetJoinedCount(), 7);
    EXPECT_EQ(marshal.GetQueueCount(), 0);

    Agent a(nullptr, 1), b(nullptr, 2);
    marshal.AddAgent(&a);
    marshal.AddAgent(&b);
    std::vector<Agent*> agents{&b};
    marshal.GetAgents(agents);
    EXPECT_EQ(agents, (std::vector<Agent*>{&b, &a, &b}));
    IssueSet issues;
    EXPECT_EQ(marshal.CollectIssues(issues), 0);
    EXPECT_TRUE(issues.GetIssues().empty());
}

TEST(Marshal, StateDumpListsTheQueueFlagsAndNestedControllers) {
    ListMarshal marshal(3);
    Agent a(nullptr, 1), b(nullptr, 2);
    marshal.AddAgent(&a);
    marshal.AddAgent(&b);
    marshal.SetAllowEarlyProcessing(false);
    EXPECT_EQ(Dump(marshal, "  "), (std::vector<std::string>{
                                        "  Agents Registered              : 2",
                                        "  Has Max Queue Capacity         : false",
                                        "  Queue Count                    : 0",
                                        "  Allow Agents to Process Early  : false",
                                        "  Move State                     : 3",
                                        "  Gate Controller                : ",
                                        "  Priority Controller            : ",
                                    }));

    marshal.SetMaxQueueCapacity(0);
    marshal.SetAllowEarlyProcessing(true);
    marshal.SetGateController(MakeController(false, 30.0f, true, 5));
    const std::vector<std::string> lines = Dump(marshal, "");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "Has Max Queue Capacity         : true");
    EXPECT_EQ(lines[2], "Max Queue Capacity            : 0");
    EXPECT_EQ(lines[4], "Allow Agents to Process Early  : true");
    EXPECT_EQ(lines[6], "Gate Controller                : ");
    EXPECT_EQ(lines[7], "    Default state\t    : Closed");
    EXPECT_EQ(lines[9], "    Cost when closed     : 30 seconds");
    EXPECT_EQ(lines[11], "    Frame at last change : 5");
    EXPECT_EQ(lines[12], "Priority Controller            : ");
}
