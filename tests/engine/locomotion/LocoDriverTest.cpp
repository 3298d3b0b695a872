// The locomotion driver base: its wall factor, the capture/apply frame, the
// base operations, and the map rules every driver shares (keeping a step on
// the map, finding the obstacle point ahead).

#include "engine/locomotion/LocoDriver.h"

#include "DriverTestSupport.h"
#include "engine/ObstacleMap.h"
#include "math/RandomGenerator.h"
#include "math/RoughRandomGenerator.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using drivertest::World;
using locotest::MakePlate;

namespace {

// Plays the values in turn, over and over; counts the draws.
class ScriptedRandom : public RandomGenerator {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    std::unique_ptr<RandomGenerator> Clone() const override { return std::make_unique<ScriptedRandom>(*this); }
    void Seed(int) override {}
    double NextDouble() override { return values_[draws_++ % values_.size()]; }
    std::size_t GetDraws() const { return draws_; }

private:
    std::vector<double> values_;
    std::size_t draws_ = 0;
};

// 1 + 0.15 x the polar sample of one pair (u, v).
double PolarValue(double u, double v) {
    const double x = 2 * u - 1;
    const double y = 2 * v - 1;
    const double s = x * x + y * y;
    return 1.0 + 0.15000000596046448 * y * std::sqrt(-2 * std::log(s) / s);
}

// A driver that records the step modes asked of it.
class ProbeDriver : public LocoDriver {
public:
    using LocoDriver::LocoDriver;
    void Step(int mode) override {
        modes.push_back(mode);
        position_ = position_ + Vec3f(1, 0, 0);
        velocity_ = Vec3f(0, 0, 2);
        heading_ = 0.5f;
        moveState_ = MoveWalk;
    }
    std::vector<int> modes;
};

}  // namespace

TEST(LocoDriver, WallFactorIsATruncatedNormalDrawnOnce) {
    // (0.5, 0.55) lies far out (1.45); (0.5, 0.75) just inside (1.2497);
    // (0, 0) falls outside the unit circle and is drawn again.
    const double inside = PolarValue(0.5, 0.75);
    ASSERT_LE(inside, 1.25);
    struct Case {
        const char* name;
        std::vector<double> values;
        double factor;
        std::size_t draws;
    };
    const Case cases[] = {
        {"first draw inside", {0.5, 0.75}, inside, 2},
        {"a miss, then inside", {0.5, 0.55, 0.5, 0.75}, inside, 4},
        {"outside the circle, redrawn", {0.0, 0.0, 0.5, 0.75}, inside, 4},
        {"9,999 misses: a 10,000th drawn, then 1", {0.5, 0.55}, 1.0, 20000},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.values);
        EXPECT_FLOAT_EQ(LocoDriver::S_DrawWallFactor(random), static_cast<float>(c.factor)) << c.name;
        EXPECT_EQ(random.GetDraws(), c.draws) << c.name;
    }

    // Without an agent nothing is drawn.
    EXPECT_EQ(ProbeDriver(nullptr).GetWallFactor(), 1.0f);

    // Over many draws: always inside, centred on 1.
    RoughRandomGenerator random;
    random.Seed(42);
    double sum = 0.0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const float factor = LocoDriver::S_DrawWallFactor(random);
        ASSERT_GE(factor, 0.75f);
        ASSERT_LE(factor, 1.25f);
        sum += factor;
    }
    EXPECT_NEAR(sum / kDraws, 1.0, 0.01);
}

TEST(LocoDriver, BaseOperationsCaptureStepAndApply) {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10);
    Agent* agent = world.Add(1, floor, {2, 0, 3}, {0, 0, 1});
    agent->SetLocked(true);
    ProbeDriver driver(agent);
    EXPECT_FALSE(driver.CanArrive() || driver.CanSeek() || driver.CanDrift() || driver.CanWait());
    EXPECT_FALSE(driver.ReservedQuery());

    driver.Arrive();
    driver.Seek();
    driver.Drift();
    EXPECT_EQ(driver.modes, (std::vector<int>{LocoDriver::ModeArrive, LocoDriver::ModeSeek, LocoDriver::ModeDrift}));
    EXPECT_EQ(driver.GetPosition(), Vec3f(3, 0, 3));  // each step from a fresh capture

    // Wait, spread out, cluster and stop only capture: the agent stays put.
    driver.modes.clear();
    driver.Wait();
    driver.SpreadOut();
    driver.Cluster(nullptr, 1.0f);
    driver.Stop();
    EXPECT_TRUE(driver.modes.empty());
    EXPECT_EQ(driver.GetPosition(), Vec3f(2, 0, 3));
    EXPECT_EQ(driver.GetVelocity(), Vec3f(0, 0, 1));
    driver.StandStill();
    EXPECT_EQ(driver.GetMoveState(), LocoDriver::MoveStand);

    driver.Seek();
    driver.Apply();
    EXPECT_EQ(agent->GetPosition(), Vec3f(3, 0, 3));
    EXPECT_EQ(agent->GetVelocity(), Vec3f(0, 0, 2));
    EXPECT_EQ(agent->GetHeading(), 0.5f);
    EXPECT_EQ(agent->GetMoveState(), LocoDriver::MoveWalk);
    EXPECT_FALSE(agent->IsLocked());

    // The requested move state is the low nibble of the agent's byte.
    agent->SetImposedMoveState(LocoDriver::MoveStand);
    EXPECT_EQ(driver.GetRequestedMoveState(), LocoDriver::MoveStand);

    driver.SetTargetFactor(0.2f);
    driver.SetNeighbourFactor(0.3f);
    driver.SetControlFactor(0.0f);
    driver.SetMarshalForce(Vec3f(1, 0, 1));
    driver.ResetFactors();
    EXPECT_EQ(driver.GetTargetFactor(), 1.0f);
    EXPECT_EQ(driver.GetNeighbourFactor(), 1.0f);
    EXPECT_EQ(driver.GetControlFactor(), 1.0f);
    EXPECT_EQ(driver.GetMarshalForce(), Vec3f());
}

TEST(LocoDriver, DumpWritesTheFactorsAndTheMarshalForce) {
    ProbeDriver driver(nullptr);
    driver.SetNeighbourFactor(0.75f);
    driver.SetMarshalForce(Vec3f(0.5f, 0, -1));
    attrtest::LogCapture log;
    GlobalLog.SetMessageLevel(vq::Log::INFO);
    driver.Dump(GlobalLog, "    ");
    EXPECT_EQ(log.Text(),
              "    TargetFactor       : 1.000000\n"
              "    NeighborFactor     : 0.750000\n"
              "    ControlFactor      : 1.000000\n"
              "    MarshalForce       : (0.500000,0.000000,-1.000000)\n");
}

namespace {

// A 10 m square floor split at x = 4.95 to 5.05 by a thin wall (blocked
// from about 4.75 to 5.25 with the map's buffer), and one agent on it.
struct WalledRoom {
    World world;
    FloorActor* floor = world.AddFloor(0, 0, 10, 10, {MakePlate(4.95, 0, 5.05, 10)});
    Agent* agent = world.Add(1, floor, {4.5f, 0, 5});
    ProbeDriver driver{agent};

    bool IsFree(const Vec3f& p) const { return agent->GetObstacleDistance(p) > 0.0f; }
    void MoveTo(const Vec3f& p) {
        agent->SetPosition(p);
        driver.Capture();
    }
};

}  // namespace

TEST(LocoDriver, AStepThatStaysOnTheMapIsNeverAltered) {
    const std::pair<Vec3f, Vec3f> steps[] = {
        {{2, 0, 2}, {2.2f, 0, 2.3f}},
        {{4.5f, 0, 5}, {4.5f, 0, 5.3f}},  // along the wall
        {{1, 0, 9}, {0.6f, 0, 8.7f}},
        {{7, 0, 5}, {7.8f, 0, 5.4f}},     // a long one on the far side
    };
    WalledRoom room;
    for (const auto& [from, to] : steps) {
        room.MoveTo(from);
        ASSERT_TRUE(room.IsFree(to));
        EXPECT_EQ(room.driver.KeepOnMap(to, -1.0f), to);
    }
    // Without a map nothing is altered at all.
    room.agent->SetCurrentFloor(nullptr);
    room.driver.Capture();
    EXPECT_EQ(room.driver.KeepOnMap(Vec3f(20, 0, 20), -1.0f), Vec3f(20, 0, 20));
}

TEST(LocoDriver, AStepLeavingTheMapStopsAtItsEdgeWithinTheMaxStep) {
    WalledRoom room;
    room.MoveTo(Vec3f(9.5f, 0, 5));
    const Vec3f out(10.3f, 0, 5.1f);
    ASSERT_FALSE(room.IsFree(out));
    const Vec3f kept = room.driver.KeepOnMap(out, 0.3f);
    EXPECT_LE(std::hypot(kept.x - 9.5f, kept.z - 5.0f), 0.3f + 1e-5f);
    EXPECT_LT(kept.x, 10.0f);
    // Starting off the map the step is left alone.
    room.MoveTo(Vec3f(9.95f, 0, 5));
    ASSERT_FALSE(room.IsFree(Vec3f(9.95f, 0, 5)));
    EXPECT_EQ(room.driver.KeepOnMap(out, 0.3f), out);
}

TEST(LocoDriver, NoStepPassesThroughAWall) {
    // Straight through from the near side.
    {
        WalledRoom room;
        room.MoveTo(Vec3f(4.5f, 0, 5));
        const Vec3f beyond(5.6f, 0, 5.1f);
        ASSERT_TRUE(room.IsFree(beyond));
        const Vec3f kept = room.driver.KeepOnMap(beyond, -1.0f);
        EXPECT_LT(kept.x, 4.8f);
        EXPECT_TRUE(room.IsFree(kept));
    }
    // Pushed into the wall's buffer, then back out on the far side (the
    // return force aims at the nearest free point, which may lie beyond).
    {
        WalledRoom room;
        room.MoveTo(Vec3f(4.6f, 0, 5));
        room.MoveTo(Vec3f(4.95f, 0, 5));
        ASSERT_FALSE(room.IsFree(room.agent->GetPosition()));
        const Vec3f kept = room.driver.KeepOnMap(Vec3f(5.4f, 0, 5), -1.0f);
        EXPECT_LT(kept.x, 4.8f);
        EXPECT_TRUE(room.IsFree(kept));
    }
}

TEST(LocoDriver, ObstaclePointAheadAndItsNormal) {
    WalledRoom room;
    room.MoveTo(Vec3f(3.5f, 0, 5));
    Vec3f point;
    Vec3f normal;
    // The wall's buffer starts near 4.75: within 0.25 of it from about 4.5.
    ASSERT_TRUE(room.driver.FindObstaclePoint(0.25f, Vec3f(1, 0, 0), 2.0f, point, normal));
    EXPECT_GT(point.x, 4.3f);
    EXPECT_LT(point.x, 4.75f);
    EXPECT_NEAR(point.z, 5.0f, 0.1f);
    EXPECT_LT(normal.x, -0.9f);
    EXPECT_NEAR(normal.y, 0.0f, 1e-6);

    // Out of reach, off the map, or without a map: nothing.
    EXPECT_FALSE(room.driver.FindObstaclePoint(0.25f, Vec3f(1, 0, 0), 0.5f, point, normal));
    room.MoveTo(Vec3f(4.9f, 0, 5));
    EXPECT_FALSE(room.driver.FindObstaclePoint(0.25f, Vec3f(1, 0, 0), 2.0f, point, normal));
    room.agent->SetCurrentFloor(nullptr);
    room.MoveTo(Vec3f(3.5f, 0, 5));
    EXPECT_FALSE(room.driver.FindObstaclePoint(0.25f, Vec3f(1, 0, 0), 2.0f, point, normal));
}
