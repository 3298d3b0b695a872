// The social-forces driver: its force terms, the velocity and wall/neighbour
// limits, and the waiting rules (wait, stop, cluster).

#include "engine/locomotion/SocialForcesLocoDriver.h"

#include "DriverTestSupport.h"
#include "core/Logger.h"
#include "tests/attributes/AttributeTestSupport.h"
#include "engine/ObstacleMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

using drivertest::DriverOf;
using drivertest::IsFinite;
using drivertest::SetFullDensity;
using drivertest::SetTarget;
using drivertest::World;
using locotest::MakePlate;

namespace {

constexpr float kDt = 0.2f;  // the default clock's frame

void ExpectNear(const Vec3f& actual, const Vec3f& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(SocialForcesLocoDriver, ClampLengthScalesDownOnly) {
    struct Case {
        Vec3f in;
        float max;
        Vec3f out;
    };
    const Case cases[] = {
        {{3, 0, 4}, 10, {3, 0, 4}},
        {{3, 0, 4}, 2.5f, {1.5f, 0, 2}},
        {{3, 0, 4}, 0, {}},
        {{3, 0, 4}, -1, {}},
        {{0, 0, 0}, 1, {}},
    };
    for (const Case& c : cases) ExpectNear(SocialForcesLocoDriver::ClampLength(c.in, c.max), c.out);
}

TEST(SocialForcesLocoDriver, TargetForceFollowsFrustrationFactorsAndModes) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 20, 20);
    Agent* agent = world.Add(1, floor, {5, 0, 5});
    const Vec3f target(5, 0, 15);
    SetTarget(agent, target);
    agent->CaptureEcho();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Capture();

    // max(v_des, v_floor) = 1.2 towards the target, relaxed over 0.96 s.
    const Vec3f plain = driver.GetTargetForce(target, LocoDriver::ModeSeek);
    ExpectNear(plain, {0, 0, 1.25f});
    driver.SetFrustration(1.0f);
    ExpectNear(driver.GetTargetForce(target, LocoDriver::ModeSeek), plain * 3.0f);
    driver.SetFrustration(0.5f);
    ExpectNear(driver.GetTargetForce(target, LocoDriver::ModeSeek), plain * 2.0f);
    driver.SetFrustration(0.0f);

    EXPECT_EQ(driver.GetTargetForce(target, LocoDriver::ModeDrift), Vec3f());
    driver.SetTargetFactor(0.5f);
    ExpectNear(driver.GetTargetForce(target, LocoDriver::ModeSeek), plain * 0.5f);
    driver.SetTargetFactor(0.0f);
    EXPECT_EQ(driver.GetTargetForce(target, LocoDriver::ModeSeek), Vec3f());
}

TEST(SocialForcesLocoDriver, ArrivalBrakesUnlessAGoalDirectionIsSet) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 20, 20);
    Agent* agent = world.Add(1, floor, {5, 0, 5});
    agent->CaptureEcho();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Capture();
    // Braking distance 1.2^2 / (2 x 3) = 0.24 m.
    const Vec3f near(5, 0, 5.12f);
    const Vec3f far(5, 0, 12);
    ExpectNear(driver.GetTargetForce(near, LocoDriver::ModeArrive), {0, 0, 0.6f / 0.96f});
    ExpectNear(driver.GetTargetForce(near, LocoDriver::ModeSeek), {0, 0, 1.25f});
    // A goal direction replaces the target's, unnormalised, and never brakes.
    driver.SetGoalDirection(Vec3f(2, 0, 0));
    for (const Vec3f& point : {near, far}) {
        ExpectNear(driver.GetTargetForce(point, LocoDriver::ModeArrive), {2.5f, 0, 0});
    }
    driver.ClearGoalDirection();
    ExpectNear(driver.GetTargetForce(near, LocoDriver::ModeArrive), {0, 0, 0.6f / 0.96f});
}

TEST(SocialForcesLocoDriver, TargetWeightFallsInDenseCrowdsButNotNearTheTarget) {
    struct Case {
        float density;
        float targetDistance;
        float weight;
    };
    const Case cases[] = {
        {0.0f, 10, 1.0f}, {4.5f, 10, 1.0f}, {5.0f, 10, 0.5f}, {5.5f, 10, 0.0f},
        {7.0f, 10, 0.0f}, {7.0f, 1, 0.5f},  {5.0f, 1.5f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        World world;
        FloorActor* floor = world.AddFloor(0, 0, 20, 20);
        Agent* agent = world.Add(1, floor, {5, 0, 5});
        SetTarget(agent, {5, 0, 5 + c.targetDistance});
        agent->CaptureEcho();
        SetFullDensity(agent, c.density, 0);
        SocialForcesLocoDriver& driver = DriverOf(agent);
        driver.Capture();
        EXPECT_NEAR(driver.GetTargetWeight(), c.weight, 1e-6);
        // The marshal's force is weighed the same way.
        driver.SetMarshalForce(Vec3f(2, 0, 0));
        ExpectNear(driver.GetMarshalForce(), Vec3f(2, 0, 0) * c.weight);
    }
}

TEST(SocialForcesLocoDriver, PersonalSpaceZeroTurnsOffItsForceAndFollowing) {
    // A follower 0.4 m behind a slower leader: with personal space the
    // overlap is a following collision the follower yields to; without, it
    // is a contact and neither the personal-space force nor the yield acts.
    for (const float ps : {0.0f, 0.3f}) {
        SCOPED_TRACE(ps);
        World world;
        FloorActor* floor = world.AddFloor(0, 0, 10, 10);
        Agent* follower = world.Add(1, floor, {5, 0, 3}, {0, 0, 1}, ps);
        world.Add(2, floor, {5, 0, 3.4f}, {0, 0, 0.5f});
        world.Perceive();
        SocialForcesLocoDriver& driver = DriverOf(follower);
        driver.Capture();
        ASSERT_EQ(follower->GetEcho().GetCollisions().size(), 1u);
        const int kind = follower->GetEcho().GetCollisions()[0].GetKind();
        EXPECT_LT(driver.GetBodyForce(-1).z, 0.0f);
        if (ps == 0.0f) {
            EXPECT_EQ(kind, Collision::Contact);
            EXPECT_EQ(driver.GetPersonalSpaceForce(-1), Vec3f());
            EXPECT_EQ(driver.GetYieldForce(), Vec3f());
        } else {
            EXPECT_EQ(kind, Collision::Following);
            EXPECT_LT(driver.GetPersonalSpaceForce(-1).z, 0.0f);
            // (-n x 0.5 k - u) x 4 k with k = 1, both heading +z.
            ExpectNear(driver.GetYieldForce(), {0, 0, -6});
        }
    }
}

TEST(SocialForcesLocoDriver, YieldStopsAtGradeFiveAndSidestepAtFour) {
    // Head-on, 3 m apart at 1 m/s each: a contact 1.25 s away (T = 1.5 s),
    // and a follower overlapping its leader as above for the yield.
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10);
    Agent* walker = world.Add(1, floor, {3, 0, 3}, {0, 0, 1});
    world.Add(2, floor, {3, 0, 6}, {0, 0, -1});
    Agent* follower = world.Add(3, floor, {7, 0, 3}, {0, 0, 1}, 0.3f);
    world.Add(4, floor, {7, 0, 3.4f}, {0, 0, 0.5f});
    world.Perceive();
    SocialForcesLocoDriver& sidestepping = DriverOf(walker);
    SocialForcesLocoDriver& yielding = DriverOf(follower);
    sidestepping.Capture();
    yielding.Capture();
    for (int grade = 0; grade <= 5; ++grade) {
        SCOPED_TRACE(grade);
        SetFullDensity(walker, 0.0f, grade);
        SetFullDensity(follower, 0.0f, grade);
        const Vec3f sidestep = sidestepping.GetSidestepForce();
        const Vec3f yield = yielding.GetYieldForce();
        if (grade <= 3) {
            // No bias: a turn of +90 degrees, (1 - 1.25 / 1.5) x 4.
            ExpectNear(sidestep, {4.0f / 6.0f, 0, 0}, 1e-4f);
        } else {
            EXPECT_EQ(sidestep, Vec3f());
        }
        if (grade <= 4) {
            ExpectNear(yield, {0, 0, -6});
        } else {
            EXPECT_EQ(yield, Vec3f());
        }
    }
}

TEST(SocialForcesLocoDriver, VelocityNeverReversesAndTurnsAtMostTheTurnRate) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 20, 20);
    Agent* agent = world.Add(1, floor, {5, 0, 5}, {0, 0, 0.5f});
    agent->CaptureEcho();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Capture();
    // Braking harder than the speed allows ends at rest, not walking back.
    EXPECT_EQ(driver.ComputeVelocity(Vec3f(0, 0, -10)), Vec3f());
    ExpectNear(driver.ComputeVelocity(Vec3f(0, 0, -1)), {0, 0, 0.3f});
    // A sideways pull turns by at most turn x dt x (2 - s0 / v_floor).
    const Vec3f turned = driver.ComputeVelocity(Vec3f(50, 0, 0));
    const float allowed = agent->GetMaxTurnRate() * kDt * (2.0f - 0.5f / 1.2f);
    EXPECT_NEAR(std::atan2(turned.x, turned.z), allowed, 1e-5);
    // Never faster than the floor allows.
    EXPECT_LE(driver.ComputeVelocity(Vec3f(0, 0, 100)).Length(), 1.2f + 1e-6f);
}

TEST(SocialForcesLocoDriver, NeighbourLimitShortensAStepIntoSomeoneAhead) {
    struct Case {
        const char* name;
        Vec3f other;
        float speed;
    };
    // Walking at 1.2 m/s (a 0.24 m step); bodies touch at 0.8 x 0.25 + 0.25.
    const Case cases[] = {
        {"standing 0.5 m ahead: half speed", {5, 0, 3.5f}, 0.6f},
        {"standing 0.8 m ahead: out of reach", {5, 0, 3.8f}, 1.2f},
        {"behind: ignored", {5, 0, 2.6f}, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        FloorActor* floor = world.AddFloor(0, 0, 10, 10);
        Agent* agent = world.Add(1, floor, {5, 0, 3}, {0, 0, 1.2f});
        world.Add(2, floor, c.other);
        world.Perceive();
        SocialForcesLocoDriver& driver = DriverOf(agent);
        driver.Capture();
        EXPECT_NEAR(driver.LimitVelocityByNeighbours(Vec3f(0, 0, 1.2f)).z, c.speed, 1e-5) << c.name;
    }
}

TEST(SocialForcesLocoDriver, WaitPushesApartOnlyWhenTooClose) {
    struct Case {
        const char* name;
        float otherZ;
        bool pushed;
    };
    const Case cases[] = {
        {"spacing kept: only slows", 7.0f, false},
        {"too close: pushed back", 4.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        FloorActor* floor = world.AddFloor(0, 0, 10, 10);
        Agent* agent = world.Add(1, floor, {5, 0, 4}, {0, 0, 1});
        world.Add(2, floor, {5, 0, c.otherZ});
        world.Perceive();
        ASSERT_EQ(agent->GetEcho().GetNeighbours().size(), 1u);
        SocialForcesLocoDriver& driver = DriverOf(agent);
        driver.SetFrustration(0.5f);
        driver.Wait();
        EXPECT_EQ(driver.GetFrustration(), 0.0f);
        if (c.pushed) {
            EXPECT_LT(driver.GetVelocity().z, 1.0f - 3.0f * kDt);
        } else {
            // Decelerates by a_max x dt, straight on, and moves that far.
            ExpectNear(driver.GetVelocity(), {0, 0, 1.0f - 3.0f * kDt});
            ExpectNear(driver.GetPosition(), {5, 0, 4 + 0.4f * kDt});
        }
    }
}

TEST(SocialForcesLocoDriver, StopComesToRestAndStands) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10);
    Agent* agent = world.Add(1, floor, {5, 0, 4}, {0, 0, 0.5f});
    agent->SetImposedMoveState(LocoDriver::MoveWalk);
    agent->CaptureEcho();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    // 0.5 m/s less a_max x dt: at rest, still in the requested state.
    driver.Stop();
    EXPECT_EQ(driver.GetVelocity(), Vec3f());
    EXPECT_EQ(driver.GetPosition(), Vec3f(5, 0, 4));
    EXPECT_EQ(driver.GetMoveState(), LocoDriver::MoveWalk);
    // Stopping at rest stands.
    driver.Apply();
    driver.Stop();
    EXPECT_EQ(driver.GetVelocity(), Vec3f());
    EXPECT_EQ(driver.GetPosition(), Vec3f(5, 0, 4));
    EXPECT_EQ(driver.GetMoveState(), LocoDriver::MoveStand);
}

TEST(SocialForcesLocoDriver, ClusterStopsAtItsThresholdAndLiftsWeakForcesToAQuarter) {
    // Alone and standing, threshold 0.1; with factor 1 the pull towards a
    // target d away (inside the braking distance) is 1.2 d / 0.24 / 0.96.
    struct Case {
        float distance;
        float speed;  // after the step
    };
    const Case cases[] = {
        {0.019f, 0.0f},         // 0.099: stops
        {0.0195f, 0.25f * kDt},  // 0.102: lifted to 0.25
        {0.2f, 1.0417f * kDt},   // 1.04: as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        World world;
        FloorActor* floor = world.AddFloor(0, 0, 10, 10);
        Agent* agent = world.Add(1, floor, {5, 0, 5});
        agent->SetMoveState(LocoDriver::MoveStand);
        SetTarget(agent, {5, 0, 5 + c.distance});
        agent->CaptureEcho();
        SocialForcesLocoDriver& driver = DriverOf(agent);
        driver.Cluster(agent->GetTarget(), 1.0f);
        EXPECT_NEAR(driver.GetVelocity().z, c.speed, 1e-4);
        EXPECT_EQ(driver.GetVelocity().x, 0.0f);
    }
}

TEST(SocialForcesLocoDriver, OffTheMapTheReturnForcePullsBackUnlessTheFloorHasNoSurface) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10, {MakePlate(4, 4, 6, 6)});
    // Inside the pillar, its nearest open side is -x.
    Agent* agent = world.Add(1, floor, {4.3f, 0, 5}, {0, 0, 1});
    SetTarget(agent, {5, 0, 9});
    agent->CaptureEcho();
    ASSERT_EQ(agent->GetObstacleDistance(agent->GetPosition()), 0.0f);
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Seek();
    EXPECT_LT(driver.GetVelocity().x, 0.0f);

    // A floor without a walkable surface: the agent only slows down.
    floor->SetWalkableSurface(nullptr);
    agent->CaptureEcho();
    driver.Seek();
    ExpectNear(driver.GetVelocity(), {0, 0, 1.0f - 3.0f * kDt});
}

TEST(SocialForcesLocoDriver, DegenerateAgentsNeverLeaveANotANumber) {
    struct Case {
        const char* name;
        float radius;
        float desiredSpeed;
        Vec3f other;  // a second agent's position
    };
    const Case cases[] = {
        {"zero radius beside someone", 0.0f, 1.2f, {5, 0, 5.3f}},
        {"zero speed while moving", 0.25f, 0.0f, {5, 0, 5.3f}},
        {"someone on the very spot", 0.25f, 1.2f, {5, 0, 5}},
        {"zero radius on the very spot", 0.0f, 0.0f, {5, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int request = Agent::RequestSeek; request <= Agent::RequestStandStill; ++request) {
            World world;
            FloorActor* floor = world.AddFloor(0, 0, 10, 10);
            Agent* agent = world.Add(1, floor, {5, 0, 5}, {0, 0, 1}, 0.5f);
            agent->SetRadius(c.radius);
            agent->SetDesiredSpeed(c.desiredSpeed);
            world.Add(2, floor, c.other, {0, 0, -1});
            SetTarget(agent, {5, 0, 5.01f});
            world.Perceive();
            agent->SetLocomotionRequest(request);
            agent->ComputeMove();
            agent->CommitMove();
            EXPECT_TRUE(IsFinite(agent->GetPosition())) << request;
            EXPECT_TRUE(IsFinite(agent->GetVelocity())) << request;
            EXPECT_TRUE(std::isfinite(agent->GetHeading())) << request;
        }
    }
}

TEST(SocialForcesLocoDriver, LaneForceJoinsTheStreamGoingTheSameWay) {
    // Dense two-way flow: two walk with the agent on its left (+x), two come
    // the other way on its right.
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10);
    Agent* agent = world.Add(1, floor, {5, 0, 5}, {0, 0, 1});
    world.Add(2, floor, {5.6f, 0, 5.2f}, {0, 0, 1});
    world.Add(3, floor, {5.6f, 0, 4.6f}, {0, 0, 1});
    world.Add(4, floor, {4.4f, 0, 5.4f}, {0, 0, -1});
    world.Add(5, floor, {4.4f, 0, 4.8f}, {0, 0, -1});
    world.Perceive();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Capture();
    const int standard = agent->GetEcho().GetFullDensity().standard;
    const float high = LevelOfService::GetGradeValue(standard, 5);
    SetFullDensity(agent, high, 5);
    const Vec3f lane = driver.GetLaneForce();
    EXPECT_GT(lane.x, 0.5f);
    EXPECT_LE(lane.Length(), 2.0f * 0.6f + 1e-5f);
    SetFullDensity(agent, high, 2);
    EXPECT_EQ(driver.GetLaneForce(), Vec3f());
}

TEST(SocialForcesLocoDriver, WallsTakeThePushIntoThemOutOfForceAndVelocity) {
    // A wall from x = 6 on (blocked from 5.8 with the map's buffer); the
    // agent is closer to it than its braking distance.
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10, {MakePlate(6, 0, 10, 10)});
    Agent* agent = world.Add(1, floor, {5.45f, 0, 5}, {0.8f, 0, 0.6f});
    agent->CaptureEcho();
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.Capture();
    const Vec3f force = driver.LimitForceByWalls(Vec3f(3, 0, 0));
    EXPECT_LT(force.x, 3.0f);
    EXPECT_GE(force.x, 0.0f);
    const Vec3f velocity = driver.LimitVelocityByWalls(Vec3f(1.2f, 0, 0));
    EXPECT_LT(velocity.x, 1.2f);
    EXPECT_GE(velocity.x, 0.0f);
    // Along the wall nothing changes.
    EXPECT_EQ(driver.LimitForceByWalls(Vec3f(0, 0, 3)), Vec3f(0, 0, 3));
    // Far from any wall nothing changes either.
    Agent* free = world.Add(2, floor, {2, 0, 5}, {1, 0, 0});
    free->CaptureEcho();
    DriverOf(free).Capture();
    EXPECT_EQ(DriverOf(free).LimitForceByWalls(Vec3f(3, 0, 0)), Vec3f(3, 0, 0));
}

TEST(SocialForcesLocoDriver, DumpAddsTheFrustration) {
    World world;
    Agent* agent = world.Add(1, nullptr, {});
    SocialForcesLocoDriver& driver = DriverOf(agent);
    driver.SetFrustration(0.25f);
    driver.SetTargetFactor(0.5f);
    driver.SetMarshalForce(Vec3f(1, 0, -2));
    attrtest::LogCapture log;
    GlobalLog.SetMessageLevel(vq::Log::INFO);
    driver.Dump(GlobalLog, "  ");
    EXPECT_EQ(log.Text(),
              "  TargetFactor       : 0.500000\n"
              "  NeighborFactor     : 1.000000\n"
              "  ControlFactor      : 1.000000\n"
              "  MarshalForce       : (1.000000,0.000000,-2.000000)\n"
              "  FrustrationFactor  : 0.250000\n");
}
