// What an echo perceives of the agents around it: which candidates it sees
// (through walls, across floors and connectors), in which order, the local
// density, and the collisions it predicts with the neighbours ahead.

#include "engine/locomotion/AgentEcho.h"

#include "LocomotionTestSupport.h"
#include "engine/ObstacleMap.h"
#include "engine/network/Connector.h"
#include "model/actors/WalkableSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using locotest::AddShapedFloor;
using locotest::FinishedMap;
using locotest::MakeAgent;
using locotest::MakePlate;
using locotest::ShapedFloor;
using locotest::Store;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A floor whose settings the tests choose.
class TestFloor : public ShapedFloor {
public:
    explicit TestFloor(const std::string& name) : ShapedFloor(name) {}
    bool IsIgnoreNeighbors() const override { return ignoresNeighbours; }
    bool LimitsSight() const override { return sightLimit > 0.0f; }
    float GetSightLimit() const override { return sightLimit > 0.0f ? sightLimit : ShapedFloor::GetSightLimit(); }

    bool ignoresNeighbours = false;
    float sightLimit = 0.0f;  // 0: no limit
};

// A few agents on mapped floors, captured and measured as the crowd's first
// two passes leave them.
struct Scene {
    Store store;
    std::vector<std::unique_ptr<Agent>> agents;
    std::vector<std::unique_ptr<Connector>> connectors;

    // A floor over the plate, mapped at 0.1 m cells with the obstacles.
    TestFloor* AddFloor(const std::string& name, double x0, double z0, double x1, double z1,
                        const std::vector<const geometry::Geometry*>& obstacles = {}) {
        auto* floor = static_cast<TestFloor*>(store->AddObject(std::make_unique<TestFloor>(name)));
        floor->SetGeometry(MakePlate(x0, z0, x1, z1).get(), false);
        floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, obstacles, 0.1));
        return floor;
    }

    // An agent of radius 0.25 heading along its velocity (along +z when it
    // stands) unless a heading is given.
    Agent* Add(int id, WalkableActor* floor, const Vec3f& position, const Vec3f& velocity = Vec3f(),
               float personalSpace = 0.0f, float heading = NAN) {
        auto agent = MakeAgent(id);
        agent->SetCurrentFloor(floor);
        agent->SetRadius(0.25f);
        agent->SetPersonalSpace(personalSpace);
        agent->SetPosition(position);
        agent->SetVelocity(velocity);
        if (std::isnan(heading)) heading = velocity.LengthSquared() > 0.0f ? std::atan2(velocity.x, velocity.z) : 0.0f;
        agent->SetHeading(heading);
        agents.push_back(std::move(agent));
        return agents.back().get();
    }

    std::vector<Agent*> All() const {
        std::vector<Agent*> all;
        for (const auto& agent : agents) all.push_back(agent.get());
        return all;
    }

    // Capture and space for every agent.
    void Measure() {
        for (const auto& agent : agents) agent->GetEcho().Capture(agent.get());
        for (const auto& agent : agents) agent->GetEcho().ComputeSpace();
    }

    // Measure, then the neighbour pass of one agent with every agent a candidate.
    const AgentEcho& Perceive(Agent* agent) {
        Measure();
        std::vector<Agent*> candidates = All();
        agent->GetEcho().FindNeighbours(candidates);
        return agent->GetEcho();
    }
};

std::vector<int> NeighbourIds(const AgentEcho& echo) {
    std::vector<int> ids;
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) ids.push_back(neighbour->GetAgentID());
    return ids;
}

}  // namespace

// ------------------------------------------------------------ selection

TEST(EchoPerception, CandidatesAreKeptWithinReachUnlessHidden) {
    Scene scene;
    // A 0.1 m wall across x = 5 from z = 2 to z = 8.
    const auto wall = MakePlate(4.95, 2, 5.05, 8, 0.2);
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10, {wall.get()});
    TestFloor* open = scene.AddFloor("G", 20, 0, 30, 10);

    Agent* nearWall = scene.Add(1, floor, {4.5f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, floor, {5.5f, 0, 5.0f});      // behind the wall, 1 m away
    scene.Add(3, floor, {4.5f, 0, 6.0f});      // same side, 1 m away
    scene.Add(4, floor, {4.5f, 0, 9.0f});      // same side, beyond the look-ahead
    scene.Add(5, floor, {4.5f, 0, 5.0f});      // the same place
    Agent* inOpen = scene.Add(6, open, {25.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(8, open, {25.0f, 0, 5.5f});      // 0.5 m off, well within the clearance
    scene.Add(7, open, {25.5f, 0, 5.0f});      // as far

    scene.Measure();
    ASSERT_LT(nearWall->GetEcho().GetClearance(), 1.0f);
    ASSERT_GT(inOpen->GetEcho().GetClearance(), 2.0f);

    std::vector<Agent*> candidates = scene.All();
    nearWall->GetEcho().FindNeighbours(candidates);
    EXPECT_EQ(NeighbourIds(nearWall->GetEcho()), (std::vector<int>{5, 3}));
    // The record of the hidden agent went back to the pool and was reused.
    EXPECT_EQ(nearWall->GetEcho().GetNeighbourPoolSize(), 2u);

    candidates = scene.All();
    inOpen->GetEcho().FindNeighbours(candidates);
    EXPECT_EQ(NeighbourIds(inOpen->GetEcho()), (std::vector<int>{7, 8}));
}

TEST(EchoPerception, NoSightTestWithinTheClearance) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    // About 2 m from the floor's edge.
    Agent* agent = scene.Add(1, floor, {2.1f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, floor, {2.6f, 0, 5.0f});
    scene.Add(3, floor, {4.6f, 0, 5.0f});
    // Captured only: no open space yet, so any sight test would hide both.
    for (const auto& a : scene.agents) a->GetEcho().Capture(a.get());
    const AgentEcho& echo = agent->GetEcho();
    ASSERT_GT(echo.GetClearance(), 1.5f);
    ASSERT_LT(echo.GetClearance(), 2.5f);
    std::vector<Agent*> candidates = scene.All();
    agent->GetEcho().SelectNeighbours(candidates, 3.0f);
    EXPECT_EQ(NeighbourIds(echo), (std::vector<int>{2}));
    EXPECT_FALSE(echo.IsNeighbourOccluded(Vec3f(0.5f, 0, 0), *echo.GetNeighbours()[0]));
}

TEST(EchoPerception, VirtualFloorAgentsAreNeverCandidates) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    auto* lift = static_cast<ShapedFloor*>(scene.store->AddObject(std::make_unique<ShapedFloor>("Lift")));
    lift->actorType = 24;  // an elevator
    lift->SetGeometry(MakePlate(4, 4, 6, 6).get(), false);
    Agent* agent = scene.Add(1, floor, {5.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, lift, {5.5f, 0, 5.0f});
    scene.Add(3, floor, {5.0f, 0, 5.6f});
    EXPECT_EQ(NeighbourIds(scene.Perceive(agent)), (std::vector<int>{3}));
}

TEST(EchoPerception, AcrossFloorsTheMapsConnectorsAndSightLimitsDecide) {
    // This agent stands 2 m inside the edge of floor F at x = 10; the other
    // is 2.5 m away on floor G. Both open spaces reach far enough towards
    // each other, so only the floor rules can drop the other agent.
    struct Case {
        const char* name;
        double otherFloorStart;  // G spans x from here to 20
        float sightLimit;        // G's, 0 for none
        bool connector;          // a connector map of F covers both agents
        bool seen;
    };
    const Case cases[] = {
        {"neither map reaches the other agent", 10.3, 0.0f, false, false},
        {"a connector map covers both", 10.3, 0.0f, true, true},
        {"only G's map reaches this agent", 7.5, 0.0f, false, true},
        {"... but G limits sight to 2 m", 7.5, 2.0f, false, false},
        {"... or to 3 m", 7.5, 3.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        TestFloor* here = scene.AddFloor("F", 0, 0, 10, 10);
        TestFloor* there = scene.AddFloor("G", c.otherFloorStart, 0, 20, 10);
        there->sightLimit = c.sightLimit;
        Agent* agent = scene.Add(1, here, {8.0f, 0, 5.0f}, {1, 0, 0});
        scene.Add(2, there, {10.5f, 0, 5.0f});
        if (c.connector) {
            auto connector = std::make_unique<Connector>(90);
            connector->SetActors(here, there);
            TestFloor* bridge = scene.AddFloor("B", 6, 3, 12, 7);
            connector->SetObstacleMap(FinishedMap(bridge, {}, 0.1));
            scene.connectors.push_back(std::move(connector));
        }
        scene.Measure();
        const AgentEcho& echo = agent->GetEcho();
        ASSERT_LT(echo.GetClearance(), 2.5f);
        ASSERT_TRUE(echo.IsInsideObstacleMap());

        std::vector<Agent*> candidates = scene.All();
        agent->GetEcho().SelectNeighbours(candidates, 3.0f);
        EXPECT_EQ(echo.GetNeighbours().size(), c.seen ? 1u : 0u);
    }
}

TEST(EchoPerception, NeighboursAreOrderedByDistanceThenId) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    Agent* agent = scene.Add(4, floor, {5.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(9, floor, {6.0f, 0, 5.0f});
    scene.Add(2, floor, {4.0f, 0, 5.0f});
    scene.Add(7, floor, {5.0f, 0, 6.0f});
    scene.Add(8, floor, {5.0f, 0, 5.5f});
    scene.Add(1, floor, {5.0f, 0, 3.0f});
    EXPECT_EQ(NeighbourIds(scene.Perceive(agent)), (std::vector<int>{8, 2, 7, 9, 1}));

    std::vector<const AgentEcho*> within;
    agent->GetEcho().GetNeighboursWithin(1.0f, within);
    ASSERT_EQ(within.size(), 4u);
    EXPECT_EQ(within.front()->GetAgentID(), 8);
    EXPECT_EQ(within.back()->GetAgentID(), 9);
}

TEST(EchoPerception, AnglesAreSignedFromTheHeading) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    // Walking along +z towards a target ahead.
    Agent* agent = scene.Add(1, floor, {5.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, floor, {6.0f, 0, 6.0f}, {-1, 0, 0});  // ahead on the +x side, walking across
    scene.Add(3, floor, {5.0f, 0, 4.0f});              // behind, standing, facing +z
    scene.Add(4, floor, {4.0f, 0, 5.0f}, {0, 0, -1});  // abreast on the -x side, walking the other way
    const AgentEcho& echo = scene.Perceive(agent);
    ASSERT_EQ(NeighbourIds(echo), (std::vector<int>{3, 4, 2}));
    const auto& n = echo.GetNeighbours();
    EXPECT_FLOAT_EQ(n[2]->GetBearing(), kPi / 4);
    EXPECT_FLOAT_EQ(n[2]->GetRelativeHeading(), -kPi / 2);
    EXPECT_TRUE(n[2]->IsMotionValid());
    EXPECT_FLOAT_EQ(n[2]->GetRelativeMotion(), -kPi / 2);
    EXPECT_FLOAT_EQ(std::fabs(n[0]->GetBearing()), kPi);
    EXPECT_FLOAT_EQ(n[0]->GetRelativeHeading(), 0.0f);
    EXPECT_FALSE(n[0]->IsMotionValid());  // it stands
    EXPECT_FLOAT_EQ(n[1]->GetBearing(), -kPi / 2);
    EXPECT_FLOAT_EQ(std::fabs(n[1]->GetRelativeMotion()), kPi);

    // A standing agent has no motion of its own: no neighbour's is valid.
    const AgentEcho& standing = scene.Perceive(scene.agents[2].get());
    ASSERT_EQ(standing.GetNeighbours().size(), 3u);
    for (const EchoNeighbour* neighbour : standing.GetNeighbours()) EXPECT_FALSE(neighbour->IsMotionValid());
}

// ------------------------------------------------------------ density

TEST(EchoPerception, DensityCountsTheSharesOfDiscsInsideTheCircles) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    Agent* agent = scene.Add(1, floor, {5.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, floor, {5.0f, 0, 5.5f});                // ahead, wholly in both circles
    scene.Add(3, floor, {5.0f - 1.016f, 0, 5.0f});       // abreast on the full circle's rim: half in, half ahead
    scene.Add(4, floor, {5.0f, 0, 3.5f});                // behind, outside the full circle
    const AgentEcho& echo = scene.Perceive(agent);

    const AvailableSpace& space = echo.GetOpenSpace();
    const float fullArea = space.GetArea(1.016f);
    const float halfArea = space.GetAreaInArc(1.21661f, -kPi / 2, kPi / 2);
    EXPECT_FLOAT_EQ(echo.GetFullDensity().spacePerPerson, fullArea);
    EXPECT_FLOAT_EQ(echo.GetForwardDensity().spacePerPerson, 2 * halfArea);
    // Full: itself, 2, half of 3. Forward: its front half, 2, and of 3 the
    // share inside 1.21661 m ((1.21661 - 1.016) / 0.5 + 0.5) times half ahead.
    EXPECT_NEAR(echo.GetFullDensity().density, 2.5f / fullArea, 1e-5);
    const float third = ((1.21661f - 1.016f) * 0.5f / 0.25f + 0.5f) * 0.5f;
    EXPECT_NEAR(echo.GetForwardDensity().density, (1.5f + third) / halfArea, 1e-5);
    EXPECT_EQ(echo.GetFullDensity().grade, LevelOfService::GetGrade(0, echo.GetFullDensity().density));
    EXPECT_EQ(echo.GetForwardDensity().grade, LevelOfService::GetGrade(4, echo.GetForwardDensity().density));
}

TEST(EchoPerception, IgnoringNeighboursOrLackingSpaceStillGivesDensities) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    floor->ignoresNeighbours = true;
    Agent* agent = scene.Add(1, floor, {5.0f, 0, 5.0f}, {0, 0, 1});
    scene.Add(2, floor, {5.0f, 0, 5.5f}, {0, 0, -1});
    const AgentEcho& echo = scene.Perceive(agent);
    EXPECT_TRUE(echo.GetNeighbours().empty());
    EXPECT_TRUE(echo.GetCollisions().empty());
    EXPECT_FLOAT_EQ(echo.GetFullDensity().density, 1.0f / echo.GetOpenSpace().GetArea(1.016f));

    // Without any open space measured: the density where the worst grade begins.
    floor->ignoresNeighbours = false;
    agent->GetEcho().Capture(agent);
    std::vector<Agent*> none;
    agent->GetEcho().FindNeighbours(none);
    EXPECT_EQ(echo.GetFullDensity().density, LevelOfService::GetThreshold(0, 5));
    EXPECT_EQ(echo.GetForwardDensity().density, LevelOfService::GetThreshold(4, 5));
    EXPECT_EQ(echo.GetFullDensity().spacePerPerson, 0.0f);
}

// ------------------------------------------------------------ collisions

TEST(EchoPerception, CollisionsWithTheNeighboursAhead) {
    struct Other {
        Vec3f position;
        Vec3f velocity;
    };
    struct Case {
        const char* name;
        Vec3f velocity;        // this agent's, from (5, 0, 3)
        float personalSpace;
        Other other;
        int kind;              // 0: no collision
        float gap;
    };
    const Vec3f north(0, 0, 1);
    const Case cases[] = {
        {"standing still", {0, 0, 0.2f}, 0.0f, {{5, 0, 3.3f}, {0, 0, -1}}, 0, 0},
        {"overlap ahead with personal space: following", north, 0.3f, {{5, 0, 3.6f}, {0, 0, 0.5f}}, 4, 0},
        {"overlap ahead without personal space", north, 0.0f, {{5, 0, 3.4f}, {0, 0, 0.5f}}, 1, 0},
        {"overlap at an angle", north, 0.3f, {{5.6f, 0, 3.4f}, {0, 0, 0.5f}}, 1, 0},
        {"overlap ahead, the other turned away", north, 0.3f, {{5, 0, 3.6f}, {0.5f, 0, 0.3f}}, 1, 0},
        {"overlap, the leader as fast", north, 0.3f, {{5, 0, 3.6f}, north}, 0, 0},
        {"overlap, the leader faster", north, 0.3f, {{5, 0, 3.6f}, {0, 0, 1.2f}}, 0, 0},
        {"overlap behind", north, 0.3f, {{5, 0, 2.6f}, north}, 0, 0},
        // gap = s1 x dist / closing - m = 1 x 3 / 2 - 0.25
        {"head-on", north, 0.0f, {{5, 0, 6}, {0, 0, -1}}, 1, 1.25f},
        // gap 1 x 3 / 1.5 - 0.25 = 1.75 takes longer than 1.5 s to close
        {"head-on, too far to matter yet", north, 0.0f, {{5, 0, 6}, {0, 0, -0.5f}}, 0, 0},
        {"standing in the path", north, 0.0f, {{5, 0, 4.5f}, {}}, 2, 1.0f},
        // Crossing at (5, 5): both reach the crossing band at once.
        {"crossing, meeting together", north, 0.5f, {{7, 0, 5}, {-1, 0, 0}}, 2, 1.25f},
        {"crossing, the other later", north, 0.5f, {{7.2f, 0, 5}, {-1, 0, 0}}, 3, 1.25f},
        {"crossing, the other long past", north, 0.5f, {{3, 0, 5}, {-1, 0, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
        Agent* agent = scene.Add(1, floor, {5, 0, 3}, c.velocity, c.personalSpace);
        scene.Add(2, floor, c.other.position, c.other.velocity);
        const AgentEcho& echo = scene.Perceive(agent);
        ASSERT_EQ(echo.GetNeighbours().size(), 1u);
        if (c.kind == 0) {
            EXPECT_TRUE(echo.GetCollisions().empty());
            continue;
        }
        ASSERT_EQ(echo.GetCollisions().size(), 1u);
        const Collision& collision = echo.GetCollisions()[0];
        EXPECT_EQ(collision.GetKind(), c.kind);
        EXPECT_NEAR(collision.GetGap(), c.gap, 1e-5);
        const float s1 = std::hypot(c.velocity.x, c.velocity.z);
        EXPECT_NEAR(collision.GetTime(), c.gap / s1, 1e-5);
        EXPECT_EQ(collision.GetNeighbour(), echo.GetNeighbours()[0]);
    }
}

TEST(EchoPerception, CollisionsAreSortedByGapAndNeverNaN) {
    Scene scene;
    TestFloor* floor = scene.AddFloor("F", 0, 0, 10, 10);
    Agent* agent = scene.Add(1, floor, {5, 0, 3}, {0, 0, 1});
    scene.Add(2, floor, {5, 0, 5.6f}, {0, 0, -1});   // head-on, gap 1.05
    scene.Add(3, floor, {5.1f, 0, 3.3f}, {0, 0, 0});  // touching, gap 0
    scene.Add(4, floor, {4.9f, 0, 4.5f}, {0, 0, -2}); // head-on, faster, gap 0.75
    // A neighbour of radius 0 standing dead ahead.
    Agent* point = scene.Add(5, floor, {5, 0, 4.0f});
    point->SetRadius(0.0f);
    const AgentEcho& echo = scene.Perceive(agent);
    std::vector<float> gaps;
    for (const Collision& collision : echo.GetCollisions()) {
        EXPECT_TRUE(std::isfinite(collision.GetTime()));
        gaps.push_back(collision.GetGap());
    }
    ASSERT_FALSE(gaps.empty());
    EXPECT_TRUE(std::is_sorted(gaps.begin(), gaps.end()));
    EXPECT_EQ(gaps.front(), 0.0f);
}
