#include "engine/locomotion/AgentEcho.h"

#include "LocomotionTestSupport.h"
#include "engine/ObstacleMap.h"
#include "engine/servers/Target.h"
#include "model/actors/WalkableSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using locotest::AddShapedFloor;
using locotest::FinishedMap;
using locotest::MakeAgent;
using locotest::MakePlate;
using locotest::ShapedFloor;
using locotest::Store;

namespace {

constexpr float kDegree = static_cast<float>(std::numbers::pi / 180.0);

// A 10 m x 10 m floor at y = 0 with a finished obstacle map of 0.1 m cells.
ShapedFloor* AddMappedFloor(Store& store, const std::string& name) {
    ShapedFloor* floor = AddShapedFloor(*store, name, MakePlate(0, 0, 10, 10));
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.1));
    return floor;
}

void ExpectEmptyState(const AgentEcho& echo) {
    EXPECT_TRUE(echo.IsEmpty());
    EXPECT_FALSE(echo.HasTarget());
    EXPECT_FALSE(echo.IsInsideObstacleMap());
    EXPECT_EQ(echo.GetClearance(), -1.0f);
    EXPECT_EQ(echo.GetHeadingVector(), Vec3f(1, 0, 0));
    EXPECT_EQ(echo.GetPosition(), Vec3f());
    EXPECT_EQ(echo.GetVelocity(), Vec3f());
    EXPECT_EQ(echo.GetTargetPoint(), Vec3f());
    EXPECT_EQ(echo.GetHeading(), 0.0f);
    EXPECT_EQ(echo.GetRadius(), 0.0f);
    EXPECT_EQ(echo.GetPersonalSpace(), 0.0f);
    EXPECT_EQ(echo.GetFloorSpeed(), 0.0f);
    EXPECT_EQ(echo.GetDesiredSpeed(), 0.0f);
    EXPECT_EQ(echo.GetMoveState(), 0);
    EXPECT_EQ(echo.GetActivityState(), 0);
    EXPECT_EQ(echo.GetFloor(), nullptr);
    EXPECT_EQ(echo.GetLookAhead(), 0.0f);
    EXPECT_FALSE(echo.GetOpenSpace().IsValid());
    EXPECT_TRUE(echo.GetNeighbours().empty());
    EXPECT_TRUE(echo.GetCollisions().empty());
    EXPECT_FALSE(echo.IsOnVirtualFloorOrElevator());
    EXPECT_FALSE(echo.IgnoresNeighbors());
    EXPECT_EQ(echo.GetFullDensity().density, 0.0f);
    EXPECT_EQ(echo.GetFullDensity().grade, 0);
    EXPECT_EQ(echo.GetForwardDensity().density, 0.0f);
    EXPECT_EQ(echo.GetObstacleMap(), nullptr);
    EXPECT_FALSE(echo.IsInsideMap(Vec3f()));
    EXPECT_EQ(echo.GetTargetWaypointID(), -1);
    EXPECT_EQ(echo.GetSpeedRatio(), 0.0f);
}

}  // namespace

// ------------------------------------------------------------ capture

TEST(AgentEcho, NewAndResetEchoesAreEmpty) {
    AgentEcho echo(12);
    EXPECT_EQ(echo.GetAgentID(), 12);
    ExpectEmptyState(echo);
    EXPECT_EQ(echo.GetFullDensity().spacePerPerson, -1.0f);
    EXPECT_EQ(echo.GetFullDensity().standard, 0);
    EXPECT_EQ(echo.GetPreviousFullDensity(), 0.0f);

    // A capture of no agent resets a captured echo.
    const auto agent = MakeAgent(12);
    agent->SetPosition(Vec3f(1, 2, 3));
    agent->SetVelocity(Vec3f(1, 0, 0));
    echo.Capture(agent.get());
    ASSERT_FALSE(echo.IsEmpty());
    echo.AddNeighbour(&echo, 1.0f);
    echo.Capture(nullptr);
    ExpectEmptyState(echo);
    EXPECT_EQ(echo.GetAgentID(), 12);
}

TEST(AgentEcho, CaptureCopiesTheAgentsState) {
    const auto agent = MakeAgent(7);
    agent->SetPosition(Vec3f(1, 2, 3));
    agent->SetHeading(0.5f);
    agent->SetVelocity(Vec3f(0.3f, 0.1f, 0.4f));
    agent->SetRadius(0.3f);
    agent->SetPersonalSpace(0.2f);
    agent->SetDesiredSpeed(1.1f);
    agent->SetActivityState(Agent::ActivityProcessing);
    agent->SetMoveState(12);  // the state in effect reads as signed 4 bits

    AgentEcho echo(-1);
    echo.Capture(agent.get());
    EXPECT_FALSE(echo.IsEmpty());
    EXPECT_EQ(echo.GetAgentID(), 7);
    EXPECT_EQ(echo.GetPosition(), Vec3f(1, 2, 3));
    EXPECT_EQ(echo.GetHeading(), 0.5f);
    EXPECT_EQ(echo.GetVelocity(), Vec3f(0.3f, 0.1f, 0.4f));
    EXPECT_EQ(echo.GetRadius(), 0.3f);
    EXPECT_EQ(echo.GetPersonalSpace(), 0.2f);
    EXPECT_EQ(echo.GetDesiredSpeed(), agent->GetDesiredSpeed());
    EXPECT_EQ(echo.GetFloorSpeed(), agent->GetMaxSpeedOnFloor());
    EXPECT_EQ(echo.GetActivityState(), Agent::ActivityProcessing);
    EXPECT_EQ(echo.GetMoveState(), -4);
    EXPECT_FLOAT_EQ(echo.GetHeadingVector().x, std::sin(0.5f));
    EXPECT_EQ(echo.GetHeadingVector().y, 0.0f);
    EXPECT_FLOAT_EQ(echo.GetHeadingVector().z, std::cos(0.5f));
    // No target: the target point is the agent's own position.
    EXPECT_FALSE(echo.HasTarget());
    EXPECT_EQ(echo.GetTargetPoint(), Vec3f(1, 2, 3));
    // No floor: no map, clearance 0, walkway and movement standards.
    EXPECT_EQ(echo.GetFloor(), nullptr);
    EXPECT_EQ(echo.GetObstacleMap(), nullptr);
    EXPECT_FALSE(echo.IsInsideObstacleMap());
    EXPECT_EQ(echo.GetClearance(), 0.0f);
    EXPECT_EQ(echo.GetFullDensity().standard, 0);
    EXPECT_EQ(echo.GetForwardDensity().standard, AgentEcho::ForwardStandard);
    EXPECT_EQ(echo.GetForwardDensity().standard, 4);
    EXPECT_EQ(echo.GetFullDensity().spacePerPerson, -1.0f);
    EXPECT_EQ(echo.GetTargetWaypointID(), -1);
}

TEST(AgentEcho, TargetPointIsTheTargetsWhileTheAgentHasOne) {
    const auto agent = MakeAgent(1);
    agent->SetPosition(Vec3f(1, 0, 1));
    agent->SetTarget(std::make_unique<Target>(Vec3f(4, 0.5f, 5), 1.0f));
    AgentEcho echo(1);
    echo.Capture(agent.get());
    EXPECT_TRUE(echo.HasTarget());
    EXPECT_EQ(echo.GetTargetPoint(), Vec3f(4, 0.5f, 5));
    EXPECT_EQ(echo.GetFlags() & AgentEcho::HasTargetFlag, AgentEcho::HasTargetFlag);

    agent->SetTarget(nullptr);
    echo.Capture(agent.get());
    EXPECT_FALSE(echo.HasTarget());
    EXPECT_EQ(echo.GetTargetPoint(), Vec3f(1, 0, 1));
}

TEST(AgentEcho, ClearanceAndInsideFlagComeFromTheFloorsMap) {
    Store store;
    ShapedFloor* floor = AddMappedFloor(store, "F");
    ShapedFloor* bare = AddShapedFloor(*store, "Bare", MakePlate(0, 0, 10, 10));
    const ObstacleMap* map = floor->GetSurfaceData();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(bare->GetSurfaceData(), nullptr);

    const struct {
        WalkableActor* floor;
        Vec3f position;
        bool inside;
        bool positiveClearance;
    } cases[] = {
        {floor, {5.05f, 0, 5.05f}, true, true},    // middle of the floor
        {floor, {0.15f, 0, 5.05f}, true, false},   // inside the raster, in the edge band
        {floor, {50.0f, 0, 5.0f}, false, false},   // off the raster
        {bare, {5.05f, 0, 5.05f}, false, false},   // a floor without a map
        {nullptr, {5.05f, 0, 5.05f}, false, false},
    };
    for (const auto& c : cases) {
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(c.floor);
        agent->SetPosition(c.position);
        AgentEcho echo(1);
        echo.Capture(agent.get());
        const std::string where = (c.floor != nullptr ? c.floor->GetName() : "none") + " at x " +
                                  std::to_string(c.position.x);
        EXPECT_EQ(echo.GetFloor(), c.floor) << where;
        EXPECT_EQ(echo.IsInsideObstacleMap(), c.inside) << where;
        EXPECT_EQ(echo.IsInsideMap(c.position), c.inside) << where;
        const ObstacleMap* used = c.floor != nullptr ? c.floor->GetSurfaceData() : nullptr;
        EXPECT_EQ(echo.GetObstacleMap(), used) << where;
        // World units: the raster's value times its cell size.
        EXPECT_EQ(echo.GetClearance(), used != nullptr ? used->GetObstacleDistance(c.position) : 0.0f) << where;
        EXPECT_EQ(echo.GetClearance() > 0.0f, c.positiveClearance) << where;
    }
    const auto agent = MakeAgent(1);
    agent->SetCurrentFloor(floor);
    agent->SetPosition(Vec3f(5.05f, 0, 5.05f));
    AgentEcho echo(1);
    echo.Capture(agent.get());
    EXPECT_GT(echo.GetClearance(), 4.0f);  // metres, not cells
    EXPECT_LT(echo.GetClearance(), 5.1f);
}

TEST(AgentEcho, FloorKindSetsStandardsAndNeighbourFlags) {
    Store store;
    const struct {
        int actorType;
        LOS::Type los;
        bool ignoreNeighbours;
        int fullStandard;
        bool virtualOrElevator;
        bool ignores;
    } cases[] = {
        {2, LOS::Walkway, false, 0, false, false},  // floor
        {6, LOS::Stair, false, 1, false, false},    // stair
        {7, LOS::Stair, false, 1, false, false},    // escalator
        {2, LOS::Walkway, true, 0, false, true},    // a floor that ignores neighbours
        {24, LOS::Walkway, false, 0, true, true},   // elevator
    };
    for (const auto& c : cases) {
        ShapedFloor* floor = AddShapedFloor(*store, "F", MakePlate(0, 0, 10, 10));
        floor->actorType = c.actorType;
        floor->losType = c.los;
        if (c.ignoreNeighbours) {
            walkabletest::Set<BoolAttributeData>(*floor, WalkableActorAttr::IsIgnoreNeighbors::kAttributeID, true);
        }
        const auto agent = MakeAgent(3);
        agent->SetCurrentFloor(floor);
        AgentEcho echo(3);
        echo.Capture(agent.get());
        EXPECT_EQ(echo.GetFullDensity().standard, c.fullStandard) << c.actorType;
        EXPECT_EQ(echo.GetForwardDensity().standard, 4) << c.actorType;
        EXPECT_EQ(echo.GetFullDensity().density, 0.0f) << c.actorType;
        EXPECT_EQ(echo.GetFullDensity().grade, 0) << c.actorType;
        EXPECT_EQ(echo.IsOnVirtualFloorOrElevator(), c.virtualOrElevator) << c.actorType;
        EXPECT_EQ(echo.IgnoresNeighbors(), c.ignores) << c.actorType;
    }
}

TEST(AgentEcho, CaptureReleasesLastFramesNeighboursAndKeepsThePool) {
    const auto agent = MakeAgent(1);
    AgentEcho echo(1);
    AgentEcho other(2);
    echo.Capture(agent.get());
    EchoNeighbour* first = &echo.AddNeighbour(&other, 4.0f);
    EchoNeighbour* second = &echo.AddNeighbour(&other, 9.0f);
    EXPECT_EQ(echo.GetNeighbours().size(), 2u);
    EXPECT_EQ(first->GetAgentID(), 2);

    echo.Capture(agent.get());
    EXPECT_TRUE(echo.GetNeighbours().empty());
    EXPECT_EQ(echo.GetNeighbourPoolSize(), 2u);
    EXPECT_EQ(first->GetAgentID(), -1);  // pooled records are cleared
    EXPECT_EQ(second->GetEcho(), nullptr);

    // The next frame reuses the same records before growing the pool.
    EXPECT_EQ(&echo.AddNeighbour(&other, 1.0f), first);
    EXPECT_EQ(&echo.AddNeighbour(&other, 1.0f), second);
    echo.AddNeighbour(&other, 1.0f);
    EXPECT_EQ(echo.GetNeighbourPoolSize(), 3u);
    echo.ReleaseNeighbours();
    EXPECT_TRUE(echo.GetNeighbours().empty());
    EXPECT_EQ(echo.GetNeighbourPoolSize(), 3u);
}

TEST(AgentEcho, SpeedRatioIsSpeedOverFloorSpeed) {
    const auto agent = MakeAgent(1);
    AgentEcho echo(1);
    agent->SetVelocity(Vec3f(0.3f, 0.0f, 0.4f));
    agent->SetDesiredSpeed(1.0f);
    echo.Capture(agent.get());
    EXPECT_FLOAT_EQ(echo.GetSpeedRatio(), 0.5f / agent->GetMaxSpeedOnFloor());
    agent->SetDesiredSpeed(0.0f);
    echo.Capture(agent.get());
    ASSERT_EQ(echo.GetFloorSpeed(), 0.0f);
    EXPECT_EQ(echo.GetSpeedRatio(), 0.0f);  // not a division by zero
}

// ------------------------------------------------------------ space

TEST(AgentEcho, LookAheadGrowsWithSpeedAndShrinksWithDensity) {
    const struct {
        float speed;
        float density;
        float expected;
    } cases[] = {
        {0.0f, 0.0f, 0.5f + 1.0f + 2.0f},   // empty floor: 2 m of density term
        {0.0f, 0.33f, 0.5f + 1.0f + 2.0f},  // still 2 m up to 0.33 per square metre
        {0.0f, 3.0f, 0.5f + 1.0f},          // none left at 3
        {0.0f, 7.0f, 0.5f + 1.0f},          // densities above 3 count as 3
        {0.0f, -1.0f, 0.5f + 1.0f + 2.0f},  // below 0.33 count as 0.33
        {0.0f, 1.665f, 0.5f + 1.0f + (std::sqrt(10.0f) - 1.0f) * 2.0f / 9.0f},  // half way
        {1.5f, 0.0f, 0.5f + 1.0f + 3.0f},   // twice the speed wins over the density term
        {0.5f, 0.0f, 0.5f + 1.0f + 2.0f},
    };
    for (const auto& c : cases) {
        // body = 2 x (0.1 + 0.15) = 0.5
        EXPECT_NEAR(AgentEcho::ComputeLookAhead(c.speed, 0.15f, 0.1f, c.density, nullptr), c.expected, 1e-5f)
            << c.speed << " m/s at " << c.density;
    }
}

TEST(AgentEcho, LookAheadIsCappedOnSlopes) {
    Store store;
    ShapedFloor* floor = AddShapedFloor(*store, "S", MakePlate(0, 0, 10, 10));
    const float cap81 = static_cast<float>(1.25 / std::tan(1.413716694115407));
    const struct {
        int actorType;
        float slopeDegrees;
        float radius;
        float expected;
        const char* what;
    } cases[] = {
        {6, 30.0f, 0.25f, 2.1650635f, "30 degree stair: 1.25 / tan 30"},
        {5, -30.0f, 0.25f, 2.1650635f, "downward ramp: the slope's size"},
        {7, 30.0f, 1.5f, 3.0f, "a body larger than the cap keeps the body"},
        {6, 10.0f, 0.25f, 3.5f, "shallow: the cap 7.09 m is not reached"},
        {6, 90.0f, 0.5f, 1.0f, "vertical reads as 81 degrees (cap 0.198), body 1"},
        {6, 95.0f, 0.0f, cap81, "99 degrees and less read as 81"},
        {6, 82.0f, 0.0f, cap81, "more than 81 degrees read as 81"},
        {6, 0.0f, 0.25f, 3.5f, "level stair: no cap"},
        {2, 30.0f, 0.25f, 3.5f, "an ordinary floor is never capped"},
        {24, 30.0f, 0.25f, 3.5f, "nor is an elevator"},
    };
    for (const auto& c : cases) {
        floor->actorType = c.actorType;
        floor->riseAngle = c.slopeDegrees * kDegree;
        EXPECT_NEAR(AgentEcho::ComputeLookAhead(0.0f, c.radius, 0.0f, 0.0f, floor), c.expected, 2e-5f) << c.what;
    }
    // 100 degrees is past the band: 1.25 / |tan 100| = 0.2204
    floor->actorType = 6;
    floor->riseAngle = 100.0f * kDegree;
    EXPECT_NEAR(AgentEcho::ComputeLookAhead(0.0f, 0.0f, 0.0f, 0.0f, floor), 0.22041f, 1e-4f);
}

TEST(AgentEcho, ComputeSpaceStoresLookAheadAndTheOpenSpaceWithinIt) {
    Store store;
    ShapedFloor* floor = AddMappedFloor(store, "F");
    const struct {
        WalkableActor* floor;
        Vec3f position;
    } cases[] = {
        {floor, {5.05f, 0, 5.05f}},  // open all round within the look-ahead
        {floor, {1.05f, 0, 5.05f}},  // the floor's edge is within reach
        {nullptr, {1.05f, 0, 5.05f}},
    };
    for (const auto& c : cases) {
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(c.floor);
        agent->SetPosition(c.position);
        agent->SetRadius(0.25f);
        agent->SetVelocity(Vec3f(0, 0, 1));
        AgentEcho echo(1);
        echo.Capture(agent.get());
        echo.ComputeSpace();
        const float lookAhead = AgentEcho::ComputeLookAhead(1.0f, 0.25f, 0.0f, 0.0f, c.floor);
        EXPECT_EQ(echo.GetLookAhead(), lookAhead);
        EXPECT_EQ(lookAhead, 3.5f);
        AvailableSpace expected;
        FindAvailableSpace(expected, c.floor, c.position, lookAhead);
        ASSERT_TRUE(echo.GetOpenSpace().IsValid());
        EXPECT_EQ(echo.GetOpenSpace().GetMinRadius(), expected.GetMinRadius());
        EXPECT_EQ(echo.GetOpenSpace().GetRadii(), expected.GetRadii());
        if (c.floor == nullptr || c.position.x > 4.0f) {
            EXPECT_EQ(echo.GetOpenSpace().GetMinRadius(), lookAhead);
        } else {
            EXPECT_LT(echo.GetOpenSpace().GetMinRadius(), 1.1f);  // about 0.8 m to the edge band
        }
        // The next capture clears the space and the look-ahead again.
        echo.Capture(agent.get());
        EXPECT_EQ(echo.GetLookAhead(), 0.0f);
        EXPECT_FALSE(echo.GetOpenSpace().IsValid());
    }
}

TEST(AgentEcho, LastFramesFullDensityShortensTheLookAhead) {
    const auto agent = MakeAgent(1);
    agent->SetRadius(0.25f);
    AgentEcho echo(1);
    echo.Capture(agent.get());
    LevelOfService full;
    full.density = 3.0f;
    LevelOfService forward;
    forward.density = 9.0f;  // the forward record plays no part
    echo.SetDensities(full, forward);

    // The next capture keeps 3 as the previous density and clears the records.
    echo.Capture(agent.get());
    EXPECT_EQ(echo.GetPreviousFullDensity(), 3.0f);
    EXPECT_EQ(echo.GetFullDensity().density, 0.0f);
    echo.ComputeSpace();
    EXPECT_EQ(echo.GetLookAhead(), 0.5f + 1.0f);  // no density term left at 3

    // And that capture's 0 makes the following frame look 2 m farther.
    echo.Capture(agent.get());
    EXPECT_EQ(echo.GetPreviousFullDensity(), 0.0f);
    echo.ComputeSpace();
    EXPECT_EQ(echo.GetLookAhead(), 0.5f + 1.0f + 2.0f);
}

// ------------------------------------------------------------ neighbours

TEST(EchoNeighbour, DistanceIsTakenOnceFromTheSquare) {
    AgentEcho other(42);
    EchoNeighbour neighbour;
    EXPECT_EQ(neighbour.GetAgentID(), -1);
    neighbour.Set(&other, 6.25f);
    EXPECT_EQ(neighbour.GetAgentID(), 42);
    EXPECT_EQ(neighbour.GetSquaredDistance(), 6.25f);
    EXPECT_EQ(neighbour.GetDistance(), 2.5f);
    EXPECT_FALSE(neighbour.IsMotionValid());
    EXPECT_EQ(neighbour.GetBearing(), 0.0f);

    neighbour.SetRelativeMotion(false, 1.0f);
    EXPECT_EQ(neighbour.GetRelativeMotion(), 0.0f);  // not valid reads 0
    neighbour.SetRelativeMotion(true, -1.0f);
    EXPECT_EQ(neighbour.GetRelativeMotion(), -1.0f);

    // A new record for the next frame forgets the old distance and angles.
    neighbour.SetAngles(1.0f, 2.0f);
    neighbour.Set(&other, 16.0f);
    EXPECT_EQ(neighbour.GetDistance(), 4.0f);
    EXPECT_EQ(neighbour.GetBearing(), 0.0f);
    EXPECT_FALSE(neighbour.IsMotionValid());
}

TEST(EchoNeighbour, AheadMeansBearingWithinAQuarterTurn) {
    const struct {
        float bearing;
        bool ahead;
    } cases[] = {
        {0.0f, true},        {1.5707f, true},      {-1.5707f, true},      {1.5707964f, false},
        {-1.5707964f, false}, {3.14159f, false},   {-2.0f, false},
    };
    AgentEcho other(1);
    for (const auto& c : cases) {
        EchoNeighbour neighbour;
        neighbour.Set(&other, 1.0f);
        neighbour.SetAngles(c.bearing, 0.0f);
        EXPECT_EQ(neighbour.IsAhead(), c.ahead) << c.bearing;
    }
}

TEST(EchoNeighbour, CrossingAheadNeedsThePointAheadOfBoth) {
    // The neighbour stands at (0, 0, 0) walking along +z.
    const auto agent = MakeAgent(5);
    agent->SetVelocity(Vec3f(0, 0, 1));
    AgentEcho other(5);
    other.Capture(agent.get());
    EchoNeighbour neighbour;
    neighbour.Set(&other, 1.0f);

    const struct {
        Vec3f position;
        Vec3f velocity;
        Vec3f point;
        bool crossing;
        const char* what;
    } cases[] = {
        {{-2, 0, 2}, {1, 0, 0}, {0, 0, 2}, true, "paths cross ahead of both"},
        {{-2, 0, 2}, {-1, 0, 0}, {0, 0, 2}, false, "behind this agent"},
        {{-2, 0, -2}, {1, 0, 0}, {0, 0, -2}, false, "behind the neighbour"},
        {{-2, 0, 2}, {1, 0, 0}, {0, 0, 0}, false, "at the neighbour: not ahead of it"},
        {{-2, 5, 2}, {1, -9, 0}, {0, 7, 2}, true, "heights do not count"},
        {{-2, 0, 2}, {0, 0, 0}, {0, 0, 2}, false, "this agent stands still"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(neighbour.IsCrossingAhead(c.position, c.velocity, c.point), c.crossing) << c.what;
    }
}
