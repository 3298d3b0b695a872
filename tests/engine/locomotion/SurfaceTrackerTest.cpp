#include "engine/locomotion/SurfaceTracker.h"

#include "LocomotionTestSupport.h"
#include "engine/simulation/Clock.h"
#include "model/actors/WalkableSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using locotest::AddShapedFloor;
using locotest::FinishedMap;
using locotest::MakeAgent;
using locotest::MakePlate;
using locotest::MakeRamp;
using locotest::ShapedFloor;
using locotest::Store;

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// A floor whose mesh spans heights 0 to rise: a plate tilted along z.
boost::intrusive_ptr<geometry::MeshGeometry> MakeTiltedPlate(double rise) {
    const Vec3d a(0, 0, 0), b(10, 0, 0), c(10, rise, 10), d(0, rise, 10);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6);
}

}  // namespace

TEST(SurfaceTracker, FlatBoxPutsEveryAgentAtItsMiddleWithoutARay) {
    Store store;
    ShapedFloor* floor = AddShapedFloor(*store, "F", MakeTiltedPlate(0.14));
    const Body::Boxf box = floor->GetBody()->GetBoundingBoxf();
    const float middle = (box.min.y + box.max.y) / 2.0f;
    ASSERT_NEAR(middle, 0.07f, 1e-6f);
    const SurfaceTracker tracker;
    // Under the high edge, far above, and far off the mesh: no ray decides.
    for (const Vec3f start : {Vec3f(5, 0.14f, 9.9f), Vec3f(5, 30, 5), Vec3f(80, -4, -80)}) {
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(floor);
        agent->SetPosition(start);
        agent->SetVelocity(Vec3f(1, 0, 0));
        tracker.Track(agent.get());
        // y + (middle - y), in single precision
        EXPECT_NEAR(agent->GetPosition().y, middle, 1e-5f) << start.y;
        EXPECT_EQ(agent->GetPosition().x, start.x);
        EXPECT_EQ(agent->GetPosition().z, start.z);
    }
}

TEST(SurfaceTracker, RayFindsTheFloorBelowWithinItsHalfLength) {
    Store store;
    const double slope = 30.0 * kDegree;
    ShapedFloor* ramp = AddShapedFloor(*store, "R", MakeRamp(10, slope));
    ramp->actorType = 5;
    ramp->riseAngle = static_cast<float>(slope);
    const float surfaceAt4 = static_cast<float>(4.0 * std::tan(slope));
    const double frame = Clock().GetFrameLength();
    ASSERT_EQ(frame, 0.2);
    const SurfaceTracker tracker;

    const struct {
        float speed;
        float above;  // the agent's height over the surface at its position
        bool moved;
        const char* what;
    } cases[] = {
        // Standing, radius 0.25: reach 0.5, max(2.5, tan 35 x 0.5 + 1) = 2.5.
        {0.0f, 2.4f, true, "standing: within 2.5 above"},
        {0.0f, -2.4f, true, "standing: within 2.5 below"},
        {0.0f, 2.6f, false, "standing: beyond 2.5 above"},
        {0.0f, -2.6f, false, "standing: beyond 2.5 below"},
        {0.0f, 0.0f, true, "already on the surface"},
        // 20 m/s: reach 4.5, tan 35 x 4.5 + 1 = 4.15.
        {20.0f, 4.0f, true, "fast: the ray grows with the reach"},
        {20.0f, 4.3f, false, "fast: beyond 4.15"},
    };
    for (const auto& c : cases) {
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(ramp);
        agent->SetRadius(0.25f);
        agent->SetVelocity(Vec3f(c.speed, 0, 0));
        const Vec3f start(5, surfaceAt4 + c.above, 4);
        agent->SetPosition(start);
        tracker.Track(agent.get());
        const Vec3f end = agent->GetPosition();
        EXPECT_EQ(end.x, start.x) << c.what;
        EXPECT_EQ(end.z, start.z) << c.what;
        if (c.moved) {
            EXPECT_NEAR(end.y, surfaceAt4, 1e-4f) << c.what;
        } else {
            EXPECT_EQ(end.y, start.y) << c.what;
        }
    }
}

TEST(SurfaceTracker, AgentOffTheWalkableAreaWithNoFreePointIsAdjustedWhereItStands) {
    Store store;
    const double slope = 20.0 * kDegree;
    ShapedFloor* ramp = AddShapedFloor(*store, "R", MakeRamp(10, slope));
    ramp->actorType = 5;
    ramp->riseAngle = static_cast<float>(slope);
    const auto agent = MakeAgent(1);
    agent->SetCurrentFloor(ramp);
    ASSERT_FALSE(agent->HasObstacleMap());  // no map, so no free point either
    agent->SetPosition(Vec3f(3, 3, 6));
    SurfaceTracker().Track(agent.get());
    EXPECT_NEAR(agent->GetPosition().y, 6.0 * std::tan(slope), 1e-4);
}

TEST(SurfaceTracker, AgentOffItsMapIsProbedJustBeyondTheNearestFreePoint) {
    Store store;
    const double slope = 20.0 * kDegree;
    ShapedFloor* ramp = AddShapedFloor(*store, "R", MakeRamp(10, slope));
    ramp->actorType = 5;
    ramp->riseAngle = static_cast<float>(slope);
    ramp->GetWalkableSurface()->SetObstacleMap(FinishedMap(ramp, {}, 0.1));
    ASSERT_NE(ramp->GetSurfaceData(), nullptr);

    // Past the high end of the ramp and off its raster (a ray here finds no
    // mesh), and in the blocked band along that end: both are probed just
    // inside the nearest free point.
    const auto agent = MakeAgent(1);
    agent->SetCurrentFloor(ramp);
    agent->SetRadius(0.25f);
    for (const Vec3f start : {Vec3f(5.05f, 4.0f, 11.0f), Vec3f(5.05f, 4.0f, 9.95f)}) {
        agent->SetPosition(start);
        ASSERT_EQ(agent->GetObstacleDistance(start), 0.0f) << start.z;
        Vec3f freePoint;
        ASSERT_TRUE(agent->FindClearPoint(freePoint)) << start.z;
        ASSERT_LT(freePoint.z, std::min(start.z, 10.0f)) << start.z;

        SurfaceTracker().Track(agent.get());
        const Vec3f end = agent->GetPosition();
        EXPECT_EQ(end.x, start.x);
        EXPECT_EQ(end.z, start.z);
        // The probe went past the free point by the radius, along the way to it.
        const float dx = freePoint.x - start.x;
        const float dz = freePoint.z - start.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        const float probeZ = start.z + dz * (distance + 0.25f) / distance;
        EXPECT_NEAR(end.y, probeZ * std::tan(slope), 1e-3) << start.z;
        EXPECT_LT(end.y, start.z * std::tan(slope) - 0.1) << start.z;  // not the height where it stands
    }
    const Vec3f start(5.05f, 4.0f, 11.0f);

    // The same agent without a map stays where it is: no surface below it.
    ShapedFloor* bare = AddShapedFloor(*store, "Bare", MakeRamp(10, slope));
    bare->actorType = 5;
    bare->riseAngle = static_cast<float>(slope);
    agent->SetCurrentFloor(bare);
    agent->SetPosition(start);
    SurfaceTracker().Track(agent.get());
    EXPECT_EQ(agent->GetPosition(), start);
}

TEST(SurfaceTracker, ElevatorFloorsTakeTheCarsHeight) {
    Store store;
    ShapedFloor* car = AddShapedFloor(*store, "E", MakePlate(0, 0, 2, 2, 10.0));
    car->actorType = 24;
    const SurfaceTracker tracker;
    const struct {
        float carHeight;
        float expected;
        const char* what;
    } cases[] = {
        {12.5f, 12.5f, "the car's floor height, not the mesh's"},
        {std::numeric_limits<float>::quiet_NaN(), 3.0f, "an elevator not compiled: height kept"},
    };
    for (const auto& c : cases) {
        car->projectedHeight = c.carHeight;
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(car);
        agent->SetPosition(Vec3f(1, 3, 1));
        tracker.Track(agent.get());
        EXPECT_EQ(agent->GetPosition(), Vec3f(1, c.expected, 1)) << c.what;
    }
}

TEST(SurfaceTracker, NothingChangesWithoutAFloorOrAMesh) {
    Store store;
    ShapedFloor* empty = AddShapedFloor(*store, "Empty", MakePlate(0, 0, 2, 2));
    empty->SetGeometry(nullptr, false);
    const SurfaceTracker tracker;
    tracker.Track(nullptr);
    for (WalkableActor* floor : {static_cast<WalkableActor*>(nullptr), static_cast<WalkableActor*>(empty)}) {
        const auto agent = MakeAgent(1);
        agent->SetCurrentFloor(floor);
        agent->SetPosition(Vec3f(1, 3, 1));
        tracker.Track(agent.get());
        EXPECT_EQ(agent->GetPosition(), Vec3f(1, 3, 1));
    }
    std::vector<Agent*> agents = {nullptr};
    SurfaceTracker::PrepareFloors(agents);  // skips what has no floor
}
