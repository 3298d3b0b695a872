#include "RasterTestSupport.h"

#include <cmath>
#include <thread>

namespace {

using namespace enginetest;

template <class T>
class ObstacleRaster : public ::testing::Test {
protected:
    static constexpr std::uint32_t kBlocked = Width<T>::kBlocked;

    // A row of cells with the given raws, of the given cell size.
    static Raster<T> Row(const std::vector<std::uint32_t>& raws, float cellSize = 1.0f) {
        Raster<T> raster = MakeRaster<T>(static_cast<int>(raws.size()), 1, 0, cellSize);
        for (std::size_t i = 0; i < raws.size(); ++i) SetRaw(raster, static_cast<int>(i), 0, raws[i]);
        return raster;
    }

    // A cols x rows room whose border ring is blocked and whose other cells
    // hold their clearance, in tenths of a cell.
    static Raster<T> Room(int cols, int rows) {
        Raster<T> raster = MakeRaster<T>(cols, rows, Width<T>::kUnset);
        Block(raster, 0, 0, cols - 1, 0);
        Block(raster, 0, rows - 1, cols - 1, rows - 1);
        Block(raster, 0, 0, 0, rows - 1);
        Block(raster, cols - 1, 0, cols - 1, rows - 1);
        raster.Propagate(raster.GetBlockedValue(), 0.0, raster.GetMaxValue(), nullptr, true);
        raster.ReplaceRange(0.0, 0.0, raster.GetBlockedValue());  // the walls themselves
        return raster;
    }

    static RayHit Ray(float x, float z) {
        RayHit hit;
        hit.direction = Vec3f(x, 5.0f, z);
        return hit;
    }
};
TYPED_TEST_SUITE(ObstacleRaster, CellTypes);

TYPED_TEST(ObstacleRaster, ClearanceDecidesWhereARayStops) {
    // Clearances along +x, then a wall; cells of 0.5.
    const Raster<TypeParam> raster = this->Row({50, 40, 30, 20, 14, 10, this->kBlocked, 90}, 0.5f);
    struct Case {
        const char* name;
        float clearanceInCells;
        float distanceInCells;
        std::uint32_t hitRaw;
    };
    const Case cases[] = {
        {"no clearance: the wall", 0.0f, 6.0f, this->kBlocked},
        {"0.05 cells truncates to none", 0.05f, 6.0f, this->kBlocked},
        {"0.3 cells counts as 1.5", 0.3f, 4.0f, 14},
        {"1.4 cells counts as 1.5", 1.4f, 4.0f, 14},
        {"2.5 cells: found by stepping back from the first hit", 2.5f, 3.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RayHit hit = this->Ray(1.0f, 0.0f);
        ASSERT_TRUE(raster.Raycast(Centre(0, 0, 0.5f), 20.0f, 0.5f, c.clearanceInCells * 0.5f, hit));
        EXPECT_FLOAT_EQ(hit.distance, c.distanceInCells * 0.5f);
        EXPECT_NEAR(hit.position.x, (c.distanceInCells + 0.5f) * 0.5f, 1e-4);
        EXPECT_NEAR(hit.position.z, 0.25f, 1e-4);
        EXPECT_EQ(hit.direction, Vec3f(1, 0, 0));
        // World units, as GetValue * cell size reads the same cell.
        EXPECT_FLOAT_EQ(hit.value, static_cast<float>(c.hitRaw / 10.0 * 0.5));
        EXPECT_FLOAT_EQ(hit.value, static_cast<float>(raster.GetValue(hit.position) * 0.5));
    }
    // The form without clearance.
    RayHit hit = this->Ray(1.0f, 0.0f);
    ASSERT_TRUE(raster.Raycast(Centre(0, 0, 0.5f), 20.0f, 0.5f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
}

TYPED_TEST(ObstacleRaster, MarchJumpsByTheStartClearanceWithinStepAndReach) {
    // Open cells of 10 cells' clearance, a start of 4 cells' clearance and
    // walls that a clearance field would not have: they show which samples
    // the march takes.
    struct Case {
        const char* name;
        std::uint32_t startRaw;
        std::vector<int> walls;
        float minStep;
        float maxDistance;
        float distance;  // -1: miss
    };
    const Case cases[] = {
        {"the first jump (3 cells) passes a wall at 1", 40, {1}, 1.0f, 5.0f, -1.0f},
        {"a wall at the first jump", 40, {3}, 1.0f, 10.0f, 3.0f},
        {"the minimum step lengthens the first jump", 40, {4}, 4.0f, 10.0f, 4.0f},
        {"the reach shortens it", 40, {2}, 1.0f, 2.0f, 2.0f},
        {"a start of 1.5 cells jumps the minimum step", 15, {1}, 1.0f, 10.0f, 1.0f},
        {"a hit is stepped back to the first wall cell", 40, {2, 3}, 1.0f, 10.0f, 2.0f},
        {"the reach ends the march", 40, {9}, 1.0f, 6.0f, -1.0f},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> raws(12, 100);
        raws[0] = c.startRaw;
        for (const int wall : c.walls) raws[static_cast<std::size_t>(wall)] = this->kBlocked;
        const Raster<TypeParam> raster = this->Row(raws);
        RayHit hit = this->Ray(1.0f, 0.0f);
        EXPECT_EQ(raster.Raycast(Centre(0, 0), c.maxDistance, c.minStep, hit), c.distance >= 0.0f) << c.name;
        EXPECT_FLOAT_EQ(hit.distance, c.distance) << c.name;
    }
}

TYPED_TEST(ObstacleRaster, RaysLeavingTheGridHitAtTheirFirstOutsideSample) {
    const Raster<TypeParam> raster = this->Row(std::vector<std::uint32_t>(10, 30), 0.5f);
    RayHit hit = this->Ray(3.0f, 0.0f);
    ASSERT_TRUE(raster.Raycast(Centre(2, 0, 0.5f), 10.0f, 0.5f, hit));
    // Samples at 2, 4, 6 and 8 cells; the last lies in column 10.
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_NEAR(hit.position.x, 5.25f, 1e-4);
    EXPECT_FLOAT_EQ(hit.value, static_cast<float>(Width<TypeParam>::kMax / 10 / 10.0 * 0.5));

    // From outside the grid: no cast, the record untouched.
    RayHit untouched = this->Ray(1.0f, 0.0f);
    untouched.distance = 7.0f;
    untouched.value = 3.0f;
    EXPECT_FALSE(raster.Raycast(Vec3f(-3, 0, 0.25f), 10.0f, 0.5f, untouched));
    EXPECT_FALSE(raster.Raycast(Vec3f(1, 0, 9), 10.0f, 0.5f, 1.0f, untouched));
    EXPECT_EQ(untouched.distance, 7.0f);
    EXPECT_EQ(untouched.value, 3.0f);
    EXPECT_EQ(untouched.direction, Vec3f(1, 5, 0));

    // Without a direction the start cell decides at once.
    RayHit still = this->Ray(0.0f, 0.0f);
    EXPECT_FALSE(raster.Raycast(Centre(2, 0, 0.5f), 1e30f, 0.5f, still));
}

TYPED_TEST(ObstacleRaster, RaycastAllResetsAndCastsEveryRay) {
    std::vector<RayHit> hits = {this->Ray(1, 0), this->Ray(0, 1), this->Ray(-1, 0), this->Ray(0, -1)};
    for (RayHit& hit : hits) {
        hit.value = 4.0f;
        hit.distance = 9.0f;
        hit.position = Vec3f(1, 2, 3);
    }
    auto expectReset = [&](const char* name) {
        for (const RayHit& hit : hits) {
            EXPECT_EQ(hit.distance, -1.0f) << name;
            EXPECT_EQ(hit.value, 0.0f) << name;
            EXPECT_EQ(hit.position, Vec3f(0, 0, 0)) << name;
            EXPECT_EQ(hit.direction.y, 5.0f) << name;  // the directions stay as given
        }
    };
    {
        // Clearance 12 cells, reach 10: nothing can lie within reach.
        const Raster<TypeParam> open = MakeRaster<TypeParam>(5, 5, 120);
        EXPECT_TRUE(open.RaycastAll(Centre(2, 2), 10.0f, 1.0f, hits));
        expectReset("clearance beyond the reach");
    }
    for (RayHit& hit : hits) hit.distance = 9.0f;
    {
        Raster<TypeParam> room = this->Room(9, 9);
        EXPECT_FALSE(room.RaycastAll(Centre(0, 4), 10.0f, 1.0f, hits));
        expectReset("a start on the wall");
        EXPECT_FALSE(room.RaycastAll(Vec3f(-5, 0, -5), 10.0f, 1.0f, hits));
        expectReset("a start outside");
    }
    {
        // A long room: from its middle the side walls lie 4 cells away, the
        // end walls beyond the reach.
        const Raster<TypeParam> room = this->Room(9, 31);
        EXPECT_TRUE(room.RaycastAll(Centre(4, 15), 10.0f, 1.0f, hits));
        const float distances[4] = {4.0f, -1.0f, 4.0f, -1.0f};
        const Vec3f walls[4] = {Centre(8, 15), Vec3f(0, 0, 0), Centre(0, 15), Vec3f(0, 0, 0)};
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_FLOAT_EQ(hits[i].distance, distances[i]) << i;
            EXPECT_EQ(hits[i].value, -1.0f) << i;
            EXPECT_NEAR(hits[i].position.x, walls[i].x, 1e-4) << i;
            EXPECT_NEAR(hits[i].position.z, walls[i].z, 1e-4) << i;
            EXPECT_EQ(hits[i].direction.y, 0.0f) << i;
        }
    }
    {
        // Clearance 5 cells, reach 10, and nothing to hit.
        const Raster<TypeParam> open = MakeRaster<TypeParam>(40, 40, 50);
        EXPECT_FALSE(open.RaycastAll(Centre(20, 20), 10.0f, 1.0f, hits));
        for (const RayHit& hit : hits) {
            EXPECT_EQ(hit.distance, -1.0f);
            EXPECT_EQ(hit.value, -1.0f);
        }
    }
}

TYPED_TEST(ObstacleRaster, RayRecordsCarryWorldUnitsAndCellRaws) {
    Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 4, 0, 0.5f);
    RayHit world;
    world.direction = Vec3f(0, 0, 2);
    world.position = Centre(1, 2, 0.5f);
    world.value = 0.75f;  // 1.5 cells
    world.distance = 1.0f;
    const GridRayHit<TypeParam> grid = raster.ToGridRayHit(world);
    EXPECT_EQ(grid.value, 15u);
    EXPECT_EQ(grid.direction, Vec2f(0, 1));
    EXPECT_FLOAT_EQ(grid.distance, 2.0f);
    const RayHit back = raster.ToWorldRayHit(grid);
    EXPECT_FLOAT_EQ(back.value, 0.75f);
    EXPECT_FLOAT_EQ(back.distance, 1.0f);

    // No hit: the template's reset values stand.
    world.distance = -1.0f;
    EXPECT_EQ(raster.ToGridRayHit(world).value, 0u);
    GridRayHit<TypeParam> none;
    none.value = 40;
    EXPECT_EQ(raster.ToWorldRayHit(none).value, 0.0f);
}

TYPED_TEST(ObstacleRaster, SnapToCellCenterGivesThePointsOwnCell) {
    const Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 4, 0, 0.5f);
    struct Case {
        Vec3f point;
        Vec3f centre;
    };
    const Case cases[] = {
        {{1.3f, 7.0f, 0.7f}, {1.25f, 0.0f, 0.75f}},
        {{-0.7f, 0.0f, 0.2f}, {-0.75f, 0.0f, 0.25f}},
        {{9.1f, 0.0f, 0.2f}, {9.25f, 0.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        Vec3f out(-1, -1, -1);
        EXPECT_TRUE(raster.SnapToCellCenter(c.point, 3.0f, out));
        EXPECT_NEAR(out.x, c.centre.x, 1e-4) << c.point;
        EXPECT_EQ(out.y, c.centre.y) << c.point;
        EXPECT_NEAR(out.z, c.centre.z, 1e-4) << c.point;
    }
}

TYPED_TEST(ObstacleRaster, SteeringAlongWalls) {
    {
        SCOPED_TRACE("open space: no wall cell borders the position");
        const Raster<TypeParam> open = MakeRaster<TypeParam>(5, 5, 30);
        Vec3f out(7, 7, 7);
        EXPECT_FALSE(open.FindSteeringDirection(Centre(4, 2), Centre(2, 2), out));
        EXPECT_EQ(out, Vec3f(7, 7, 7));
        Vec2f tangent(7, 7);
        EXPECT_FALSE(open.FindWallTangent(Vec2f(4.5f, 2.5f), Vec2f(2.5f, 2.5f), tangent));
    }
    {
        // A wall along row 0. The wall cells either side of the position,
        // followed along the wall, end 4 cells away at (0, 0) and (8, 0);
        // both lie on the goal's left, so the nearer one leads and the sum
        // of the two turned offsets points away from the wall.
        SCOPED_TRACE("beside a wall");
        Raster<TypeParam> room = MakeRaster<TypeParam>(9, 5, 30);
        Block(room, 0, 0, 8, 0);
        Vec3f out;
        ASSERT_TRUE(room.FindSteeringDirection(Centre(8, 1), Centre(4, 1), out));
        EXPECT_NEAR(out.x, 0.0f, 1e-6);
        EXPECT_EQ(out.y, 0.0f);
        EXPECT_NEAR(out.z, 1.0f, 1e-6);
    }
    {
        // In a corridor one cell wide the ring holds wall cells on both
        // sides; only the first two by index, on the upper wall, are
        // followed, so the result is the one beside a single upper wall.
        SCOPED_TRACE("in a corridor");
        Raster<TypeParam> corridor = MakeRaster<TypeParam>(9, 5, 30);
        Block(corridor, 0, 0, 8, 1);
        Block(corridor, 0, 3, 8, 4);
        Vec2f tangent;
        ASSERT_TRUE(corridor.FindWallTangent(Vec2f(8.5f, 2.5f), Vec2f(4.5f, 2.5f), tangent));
        EXPECT_NEAR(tangent.x, 0.0f, 1e-6);
        EXPECT_NEAR(tangent.y, 1.0f, 1e-6);
    }
    {
        SCOPED_TRACE("a position on the raster's edge: outside cells are no wall cells");
        Raster<TypeParam> edge = MakeRaster<TypeParam>(5, 5, 30);
        Vec2f tangent;
        EXPECT_FALSE(edge.FindWallTangent(Vec2f(4.5f, 2.5f), Vec2f(0.5f, 2.5f), tangent));
        EXPECT_FALSE(edge.FindWallTangent(Vec2f(0.5f, 2.5f), Vec2f(4.5f, 2.5f), tangent));
    }
}

TYPED_TEST(ObstacleRaster, WallNormalPointsUpTheSteepestRunAwayFromTheWall) {
    // A wall along row 0; values rise by 10 a row and fall by 1 a column
    // away from column 4, so straight up from column 4 is the steepest run.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(9, 20, 0);
    for (int r = 1; r < 20; ++r) {
        for (int c = 0; c < 9; ++c) SetRaw(raster, c, r, static_cast<std::uint32_t>(10 * r - std::abs(c - 4)));
    }
    Block(raster, 0, 0, 8, 0);
    Vec2f wall(-1, -1);
    Vec2f direction(-1, -1);
    ASSERT_TRUE(raster.FindWallNormal(Vec2f(4.5f, 1.5f), Vec2f(4.5f, 0.5f), wall, direction));
    EXPECT_EQ(wall, Vec2f(4.5f, 0.5f));  // the adjacent blocked cell itself
    EXPECT_NEAR(direction.x, 0.0f, 1e-6);
    EXPECT_NEAR(direction.y, 1.0f, 1e-6);

    // From farther away the wall point is the first wall sample on the way.
    ASSERT_TRUE(raster.FindWallNormal(Vec2f(4.5f, 4.5f), Vec2f(4.5f, 0.5f), wall, direction));
    EXPECT_EQ(wall, Vec2f(4.5f, 0.5f));
    EXPECT_NEAR(direction.y, 1.0f, 1e-6);

    // Where turning keeps the run as steep, the turned direction is taken:
    // one column over, 15 degrees towards column 4 does as well.
    ASSERT_TRUE(raster.FindWallNormal(Vec2f(2.5f, 1.5f), Vec2f(2.5f, 0.5f), wall, direction));
    EXPECT_GT(direction.x, 0.0f);

    const Vec2f untouched(-1, -1);
    wall = untouched;
    EXPECT_FALSE(raster.FindWallNormal(Vec2f(4.5f, 0.5f), Vec2f(4.5f, 3.5f), wall, direction));  // not open
    EXPECT_FALSE(raster.FindWallNormal(Vec2f(4.5f, 2.5f), Vec2f(4.5f, 3.5f), wall, direction));  // both open
    EXPECT_EQ(wall, untouched);

    // A cell between two walls has no run away from the first.
    Block(raster, 0, 2, 8, 2);
    EXPECT_FALSE(raster.FindWallNormal(Vec2f(4.5f, 1.5f), Vec2f(4.5f, 0.5f), wall, direction));
}

TYPED_TEST(ObstacleRaster, ReadersShareOneRasterAcrossThreads) {
    Raster<TypeParam> room = this->Room(40, 30);
    Block(room, 10, 8, 14, 12);
    Block(room, 25, 15, 25, 22);
    // Everything an agent's per-frame pass reads, summed up as numbers.
    auto read = [&room] {
        std::vector<float> seen;
        for (int r = 2; r < 28; r += 3) {
            for (int c = 2; c < 38; c += 3) {
                std::vector<RayHit> hits(8);
                for (int k = 0; k < 8; ++k) {
                    hits[static_cast<std::size_t>(k)].direction = Vec3f(std::cos(k * 0.785f), 0, std::sin(k * 0.785f));
                }
                room.RaycastAll(Centre(c, r), 12.0f, 1.0f, hits);
                for (const RayHit& hit : hits) seen.push_back(hit.distance);
                Vec3f steer;
                seen.push_back(room.FindSteeringDirection(Centre(38, 28), Centre(c, r), steer) ? steer.x : 9.0f);
                seen.push_back(static_cast<float>(room.GetValue(Centre(c, r))));
            }
        }
        std::vector<CornerPoint> corners;
        room.FindCorners(corners);
        for (const CornerPoint& corner : corners) seen.push_back(static_cast<float>(corner.angle));
        seen.push_back(static_cast<float>(room.GetBlockedOutline().rows[9].size()));
        return seen;
    };
    const std::vector<float> expected = read();
    std::vector<std::vector<float>> results(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i) threads.emplace_back([&, i] { results[i] = read(); });
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<float>& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
