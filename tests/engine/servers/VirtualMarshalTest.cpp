#include "engine/servers/VirtualMarshal.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Controller.h"
#include "engine/servers/Target.h"
#include "engine/simulation/Clock.h"
#include "geometry/PipeGeometry.h"
#include "math/RoughRandomGenerator.h"
#include "tests/engine/network/WaypointTestSupport.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three agents with generators of their own seeds, so their draws differ.
struct Trio {
    Trio() {
        for (int i = 0; i < 3; ++i) {
            agents.push_back(std::make_unique<Agent>(nullptr, 10 + i));
            agents.back()->GetRandomGenerator()->Seed(100 + i);
            agents.back()->SetPosition(Vec3f(-5.0f, 0.0f, static_cast<float>(i)));
        }
    }
    Agent* operator[](int i) const { return agents[static_cast<std::size_t>(i)].get(); }
    std::vector<Agent*> All() const { return {(*this)[0], (*this)[1], (*this)[2]}; }

    std::vector<std::unique_ptr<Agent>> agents;
};

std::shared_ptr<Anchor> LineAnchor() {
    return std::make_shared<Anchor>(Vec3f(0.0f, 1.0f, 0.0f), Vec3f(10.0f, 1.0f, 0.0f));
}

// The next draw of the agent's generator, without taking it.
double PeekDraw(const Agent& agent) { return agent.GetRandomGenerator()->Clone()->NextDouble(); }

std::vector<Agent*> Ready(VirtualMarshal& marshal) {
    std::vector<Agent*> ready;
    marshal.CollectReadyAgents(ready);
    return ready;
}

// The movement phase as the waypoint drives it: refresh, then placement.
void Move(VirtualMarshal& marshal) {
    pxpl::WorkUnitVector units;
    marshal.RefreshAgents();
    marshal.CollectWorkUnits(units);
    EXPECT_TRUE(units.empty());
}

}  // namespace

TEST(VirtualMarshal, AgentsWaitBehindAClosedGateAndGoInAdmissionOrderWhenItOpens) {
    VirtualMarshal marshal;
    auto gate = std::make_shared<RequestController>(ControllerEnums::CommandClose);
    marshal.SetGateController(gate);
    marshal.SetAnchor(LineAnchor());
    Trio trio;
    // Admitted A, B, C although their ids would sort otherwise.
    for (int i : {0, 1, 2}) marshal.AdmitAgent(trio[i]);
    EXPECT_EQ(marshal.GetAgentCount(), 3);
    for (Agent* agent : trio.All()) {
        EXPECT_EQ(agent->GetActivityState(), Marshal::ActivityApproaching);
        // Agents wait where they stand: no target.
        EXPECT_EQ(agent->GetTarget(), nullptr);
        EXPECT_FALSE(marshal.IsAgentReady(agent));
        EXPECT_FALSE(marshal.CheckControllers(agent));
    }

    // The admission frame places them; the next one holds them short.
    Move(marshal);
    Move(marshal);
    for (Agent* agent : trio.All()) EXPECT_EQ(agent->GetActivityState(), Marshal::ActivityHeld);
    EXPECT_TRUE(Ready(marshal).empty());
    marshal.RefreshQueue(Clock());
    EXPECT_EQ(marshal.GetQueueCount(), 3);
    EXPECT_EQ(marshal.GetJoinedCount(), 0);

    gate->AddOpenRequest();
    Move(marshal);
    for (Agent* agent : trio.All()) {
        EXPECT_EQ(agent->GetActivityState(), Marshal::ActivityQueuing);
        // Still blocked for route choice, whatever the gate says.
        EXPECT_FALSE(marshal.CheckControllers(agent));
    }
    EXPECT_EQ(Ready(marshal), trio.All());
    EXPECT_EQ(marshal.GetFirstAgent(), trio[0]);

    // The waypoint takes the first two; the third stays queuing.
    marshal.ReleaseAgent(trio[0]);
    marshal.ReleaseAgent(trio[1]);
    EXPECT_EQ(trio[0]->GetActivityState(), Marshal::ActivityNone);
    EXPECT_EQ(Ready(marshal), std::vector<Agent*>{trio[2]});
    EXPECT_EQ(marshal.GetFirstAgent(), trio[2]);
    marshal.RefreshQueue(Clock());
    EXPECT_EQ(marshal.GetQueueCount(), 1);

    // A processed agent is no longer waiting, so neither refreshed nor ready.
    trio[2]->SetActivityState(Marshal::ActivityProcessing);
    Move(marshal);
    EXPECT_EQ(trio[2]->GetActivityState(), Marshal::ActivityProcessing);
    EXPECT_TRUE(Ready(marshal).empty());
}

TEST(VirtualMarshal, EachAgentIsPlacedOnceOnTheAnchorLineByItsOwnGenerator) {
    VirtualMarshal marshal;
    marshal.SetMoveState(1);
    marshal.SetAnchor(LineAnchor());
    Trio trio;
    std::vector<double> draws;
    for (Agent* agent : trio.All()) {
        draws.push_back(PeekDraw(*agent));
        marshal.AdmitAgent(agent);
        EXPECT_FALSE(marshal.IsPlaced(agent->GetID()));
    }
    Move(marshal);
    for (int i = 0; i < 3; ++i) {
        const Vec3f& at = trio[i]->GetPosition();
        EXPECT_TRUE(marshal.IsPlaced(trio[i]->GetID()));
        EXPECT_NEAR(at.x, 10.0 * draws[static_cast<std::size_t>(i)], 1e-4) << i;
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        // Still approaching: the move state the marshal imposes.
        EXPECT_EQ(trio[i]->GetMoveState(), 1);
    }
    // Independent draws, independent points.
    EXPECT_NE(trio[0]->GetPosition(), trio[1]->GetPosition());
    EXPECT_NE(trio[1]->GetPosition(), trio[2]->GetPosition());

    // Never again: a moved agent stays where it was put, and stands once queuing.
    trio[0]->SetPosition(Vec3f(3.0f, 3.0f, 3.0f));
    Move(marshal);
    EXPECT_EQ(trio[0]->GetPosition(), Vec3f(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(trio[0]->GetActivityState(), Marshal::ActivityQueuing);
    Move(marshal);
    EXPECT_EQ(trio[0]->GetMoveState(), 2);
}

TEST(VirtualMarshal, PlacementNeedsAnAnchorWithPointsAndCanBeSwitchedOff) {
    // A single point takes everybody.
    {
        VirtualMarshal marshal;
        marshal.SetAnchor(std::make_shared<Anchor>(Vec3f(2.0f, 0.5f, -3.0f)));
        Trio trio;
        for (Agent* agent : trio.All()) marshal.AdmitAgent(agent);
        Move(marshal);
        for (Agent* agent : trio.All()) EXPECT_EQ(agent->GetPosition(), Vec3f(2.0f, 0.5f, -3.0f));
    }
    // No anchor, or one without points: nobody moves or counts as placed,
    // and admission and release work as usual.
    for (const bool withEmptyAnchor : {false, true}) {
        VirtualMarshal marshal;
        if (withEmptyAnchor) marshal.SetAnchor(std::make_shared<Anchor>());
        Trio trio;
        for (Agent* agent : trio.All()) marshal.AdmitAgent(agent);
        Move(marshal);
        Move(marshal);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(trio[i]->GetPosition(), Vec3f(-5.0f, 0.0f, static_cast<float>(i))) << withEmptyAnchor;
            EXPECT_FALSE(marshal.IsPlaced(trio[i]->GetID())) << withEmptyAnchor;
            // Unplaced agents are not refreshed, yet ready as admitted.
            EXPECT_EQ(trio[i]->GetActivityState(), Marshal::ActivityApproaching) << withEmptyAnchor;
        }
        EXPECT_EQ(Ready(marshal), trio.All());
        marshal.ReleaseAgent(trio[1]);
        EXPECT_EQ(marshal.GetAgentCount(), 2);
    }
    // Placing off: the agent keeps its position but is placed, and stands
    // from the frame it queues.
    {
        VirtualMarshal marshal;
        marshal.SetMoveState(4);
        marshal.SetPlaceAgents(false);
        EXPECT_FALSE(marshal.GetPlaceAgents());
        marshal.SetAnchor(LineAnchor());
        Trio trio;
        const double draw = PeekDraw(*trio[0]);
        marshal.AdmitAgent(trio[0]);
        Move(marshal);
        EXPECT_EQ(trio[0]->GetPosition(), Vec3f(-5.0f, 0.0f, 0.0f));
        EXPECT_TRUE(marshal.IsPlaced(trio[0]->GetID()));
        EXPECT_EQ(trio[0]->GetMoveState(), 4);
        // No draw was taken from the agent's generator.
        EXPECT_EQ(PeekDraw(*trio[0]), draw);
        Move(marshal);
        EXPECT_EQ(trio[0]->GetActivityState(), Marshal::ActivityQueuing);
        EXPECT_EQ(trio[0]->GetMoveState(), 2);
    }
}

TEST(VirtualMarshal, RegistrationIsByIdInAdmissionOrder) {
    VirtualMarshal marshal;
    Trio trio;
    EXPECT_FALSE(marshal.HasAgent(nullptr));
    EXPECT_EQ(marshal.GetFirstAgent(), nullptr);
    EXPECT_FALSE(marshal.IsOccupiedBefore(100.0f));
    marshal.AddAgent(trio[2]);
    marshal.AddAgent(trio[0]);
    marshal.AddAgent(trio[2]);
    marshal.AddAgent(nullptr);
    // Another agent object under a registered id is the same agent.
    Agent twin(nullptr, trio[0]->GetID());
    marshal.AddAgent(&twin);
    EXPECT_TRUE(marshal.HasAgent(&twin));
    marshal.AddAgent(trio[1]);
    std::vector<Agent*> agents{trio[1]};
    marshal.AppendAgents(agents);
    EXPECT_EQ(agents, (std::vector<Agent*>{trio[1], trio[2], trio[0], trio[1]}));
    std::vector<Agent*> visited;
    marshal.ForEachAgent([&visited](Agent* agent) { visited.push_back(agent); });
    EXPECT_EQ(visited, (std::vector<Agent*>{trio[2], trio[0], trio[1]}));
    EXPECT_EQ(marshal.GetAgentCount(), 3);

    // Anyone registered occupies the queue at any distance; everyone is at
    // the head, registered or not.
    EXPECT_TRUE(marshal.IsOccupiedBefore(0.0f));
    EXPECT_TRUE(marshal.IsOccupiedBefore(-1.0f));
    EXPECT_EQ(marshal.GetDistanceToHead(&twin), 0.0f);
    EXPECT_EQ(marshal.GetDistanceToHead(nullptr), 0.0f);
    EXPECT_EQ(marshal.GetQueuePosition(trio[1]), 0.0f);
    EXPECT_EQ(marshal.CreateTarget(trio[1]), nullptr);

    Agent stranger(nullptr, 99);
    marshal.RemoveAgent(&stranger);
    marshal.RemoveAgent(nullptr);
    EXPECT_EQ(marshal.GetAgentCount(), 3);
    // The twin removes the agent of its id.
    marshal.RemoveAgent(&twin);
    EXPECT_FALSE(marshal.HasAgent(trio[0]));
    visited.clear();
    marshal.ForEachAgent([&visited](Agent* agent) { visited.push_back(agent); });
    EXPECT_EQ(visited, (std::vector<Agent*>{trio[2], trio[1]}));
    EXPECT_EQ(marshal.GetFirstAgent(), trio[2]);
    marshal.ForEachAgent({});
}

TEST(VirtualMarshal, DistancesComeFromTheAnchorsCentroid) {
    VirtualMarshal marshal;
    EXPECT_EQ(marshal.GetDistanceToHeadFromPoint(Vec3f(1.0f, 2.0f, 3.0f)), -1.0f);
    marshal.SetAnchor(LineAnchor());
    EXPECT_EQ(marshal.GetLine().GetPointAtParameter(1.0), Vec3f(10.0f, 1.0f, 0.0f));
    // Centroid (5, 1, 0); the height does not count.
    EXPECT_FLOAT_EQ(marshal.GetDistanceToHeadFromPoint(Vec3f(8.0f, 40.0f, 4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(marshal.GetDistanceToHeadFromPoint(Vec3f(5.0f, -3.0f, 0.0f)), 0.0f);
    // A new anchor lays a new line.
    marshal.SetAnchor(std::make_shared<Anchor>(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(0.0f, 0.0f, 4.0f)));
    EXPECT_EQ(marshal.GetLine().GetPointAtParameter(0.5), Vec3f(0.0f, 0.0f, 2.0f));
    marshal.SetAnchor(nullptr);
    EXPECT_EQ(marshal.GetDistanceToHeadFromPoint(Vec3f()), -1.0f);
}

TEST(VirtualMarshal, DistanceFromAnotherWaypointJoinsTheTwoCentroids) {
    VirtualMarshal marshal;
    waypointtest::PlainWaypoint other;
    EXPECT_EQ(marshal.GetDistanceFromWaypoint(other), -1.0f);
    other.SetAnchor(std::make_shared<Anchor>(Vec3f(5.0f, 4.0f, 12.0f)));
    EXPECT_EQ(marshal.GetDistanceFromWaypoint(other), -1.0f);
    marshal.SetAnchor(LineAnchor());
    // (5, 1, 0) to (5, 4, 12): the height counts here.
    EXPECT_FLOAT_EQ(marshal.GetDistanceFromWaypoint(other), std::sqrt(9.0f + 144.0f));
    waypointtest::PlainWaypoint bare;
    EXPECT_EQ(marshal.GetDistanceFromWaypoint(bare), -1.0f);
}

TEST(VirtualMarshal, StateDumpNamesTheKindBeforeTheBaseLines) {
    VirtualMarshal marshal;
    Agent agent(nullptr, 1);
    marshal.AddAgent(&agent);
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    marshal.PrintState(GlobalLog, "  ");
    GlobalLog << std::endl;
    const std::string text = log.Text();
    const std::size_t at = text.find("  Type");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at, text.find("Move State") - at),
              "  Type                           : Virtual Marshal\n"
              "  Agents Registered              : 1\n"
              "  Has Max Queue Capacity         : false\n"
              "  Queue Count                    : 0\n"
              "  Allow Agents to Process Early  : true\n"
              "  ");
}
