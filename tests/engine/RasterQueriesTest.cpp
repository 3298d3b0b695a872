#include "RasterTestSupport.h"

#include <limits>

namespace {

using namespace enginetest;
using Runs = std::vector<ImageRegion::Run>;

template <class T>
class RasterQueries : public ::testing::Test {};
TYPED_TEST_SUITE(RasterQueries, CellTypes);

TYPED_TEST(RasterQueries, SlopeFollowsTheMonotoneRunOfOpenCells) {
    const std::uint32_t blocked = Width<TypeParam>::kBlocked;
    struct Case {
        const char* name;
        std::vector<std::uint32_t> row;  // raws from the start cell along +x
        float maxDistance;
        bool found;
        float slope;
    };
    const Case cases[] = {
        {"rising run stops where it turns", {30, 40, 50, 50, 60, 55, 90}, 8.0f, true, 1.5f},
        {"falling run", {60, 50, 40, 40, 45}, 8.0f, true, 4.0f / 3.0f},
        {"flat run", {30, 30, 30, 30}, 2.0f, true, 1.5f},
        {"the reach ends the run", {30, 40, 50, 60}, 2.0f, true, 2.5f},
        {"next cell blocked", {30, blocked, 50}, 8.0f, false, 0.0f},
        {"no reach", {30, 40, 50}, 0.0f, false, 0.0f},
        {"start not open", {blocked, 40, 50}, 8.0f, false, 0.0f},
        {"run ends at the grid's edge", {30, 40}, 8.0f, true, 4.0f},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(static_cast<int>(c.row.size()), 1, 0);
        for (std::size_t i = 0; i < c.row.size(); ++i) SetRaw(raster, static_cast<int>(i), 0, c.row[i]);
        float slope = -7.0f;
        EXPECT_EQ(raster.GetSlopeAlongRay(Centre(0, 0), Vec3f(2, 9, 0), c.maxDistance, &slope), c.found) << c.name;
        EXPECT_FLOAT_EQ(slope, c.found ? c.slope : -7.0f) << c.name;
    }

    Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 1, 20);
    EXPECT_FALSE(raster.GetSlopeAlongRay(Centre(0, 0), Vec3f(1, 0, 0), 5.0f, nullptr));
    // Without a direction every sample is the start cell: one flat run as
    // long as the reach, however long that is.
    float slope = 0.0f;
    EXPECT_TRUE(raster.GetSlopeAlongRay(Centre(1, 0), Vec3f(0, 1, 0), 4.0f, &slope));
    EXPECT_FLOAT_EQ(slope, 0.5f);
    EXPECT_TRUE(raster.GetSlopeAlongRay(Centre(1, 0), Vec3f(0, 0, 0), 1e30f, &slope));
    EXPECT_NEAR(slope, 0.0f, 1e-20);
    // The grid form refuses a reach under one cell.
    EXPECT_FALSE(raster.GetSlopeAlongGridRay(Vec2f(0.5f, 0.5f), Vec2f(1, 0), 0.5f, &slope));
    // A long reach ends where the ray leaves the grid.
    EXPECT_TRUE(raster.GetSlopeAlongRay(Centre(0, 0), Vec3f(1, 0, 0), 1e30f, &slope));
    EXPECT_FLOAT_EQ(slope, 1.0f);
}

TYPED_TEST(RasterQueries, OpenBoundaryIsTheLastOpenAndFirstClosedCell) {
    const std::uint32_t blocked = Width<TypeParam>::kBlocked;
    Raster<TypeParam> raster = MakeRaster<TypeParam>(8, 3, 20);
    Block(raster, 5, 0, 7, 2);
    const Vec3f untouched(-9, -9, -9);
    struct Case {
        const char* name;
        Vec3f open, closed;
        bool found;
        Vec3f lastOpen, firstClosed;
    };
    const Case cases[] = {
        {"walks to the wall", Centre(1, 1), Centre(7, 1), true, Centre(4, 1), Centre(5, 1)},
        {"adjacent cells: their centres", Centre(4, 2), Centre(5, 2), true, Centre(4, 2), Centre(5, 2)},
        {"the line leaves the grid first", Centre(2, 1), Vec3f(2.5f, 0, -7.5f), true, Centre(2, 0), Centre(2, -1)},
        {"both open", Centre(1, 1), Centre(3, 2), false, untouched, untouched},
        {"the first point not open", Centre(6, 1), Centre(7, 1), false, untouched, untouched},
        {"a far-off closed point", Centre(2, 1), Vec3f(2.5f, 0, 1e30f), true, Centre(2, 2), Centre(2, 3)},
    };
    for (const Case& c : cases) {
        Vec3f lastOpen = untouched;
        Vec3f firstClosed = untouched;
        EXPECT_EQ(raster.FindOpenBoundary(c.open, c.closed, &lastOpen, &firstClosed), c.found) << c.name;
        EXPECT_NEAR(lastOpen.x, c.lastOpen.x, 1e-3) << c.name;
        EXPECT_NEAR(lastOpen.z, c.lastOpen.z, 1e-3) << c.name;
        EXPECT_NEAR(firstClosed.x, c.firstClosed.x, 1e-3) << c.name;
        EXPECT_NEAR(firstClosed.z, c.firstClosed.z, 1e-3) << c.name;
    }
    Vec3f out;
    EXPECT_FALSE(raster.FindOpenBoundary(Centre(1, 1), Centre(7, 1), &out, nullptr));
    EXPECT_FALSE(raster.FindOpenBoundary(Centre(1, 1), Centre(7, 1), nullptr, &out));
    EXPECT_EQ(Raw(raster, 6, 1), blocked);

    // The grid form reports the sample positions themselves.
    Vec2f lastOpenCell;
    Vec2f firstClosedCell;
    ASSERT_TRUE(raster.WalkToBoundary(Vec2f(1.5f, 1.5f), Vec2f(7.5f, 1.5f), &lastOpenCell, &firstClosedCell));
    EXPECT_EQ(lastOpenCell, Vec2f(4.5f, 1.5f));
    EXPECT_EQ(firstClosedCell, Vec2f(5.5f, 1.5f));
}

TYPED_TEST(RasterQueries, TraceStopsAtTheFirstCellThatIsNotFree) {
    // 10 x 6 cells of 1 m: a one-cell wall in column 5 (rows 0 to 3), an
    // unset cell at (2, 5), and a diagonal wall of cells (7, 4), (8, 3), (9, 2)
    // whose cells touch only at corners.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(10, 6, 30);
    Block(raster, 5, 0, 5, 3);
    SetRaw(raster, 2, 5, Width<TypeParam>::kUnset);
    Block(raster, 7, 4, 7, 4);
    Block(raster, 8, 3, 8, 3);
    Block(raster, 9, 2, 9, 2);
    const Vec3f untouched(-9, -9, -9);
    struct Case {
        const char* name;
        Vec3f start;
        Vec3f end;
        bool found;
        Vec3f lastFree;
        Vec3f firstBlocked;
    };
    const Case cases[] = {
        {"through the wall to open floor beyond", {1.2f, 0, 1.3f}, {8.7f, 0, 1.6f}, true, Centre(4, 1), Centre(5, 1)},
        {"ending on the wall", {1.2f, 0, 1.3f}, {5.5f, 0, 1.2f}, true, Centre(4, 1), Centre(5, 1)},
        {"backwards through the wall", {8.5f, 0, 2.5f}, {0.5f, 0, 0.5f}, true, Centre(6, 1), Centre(5, 1)},
        {"onto an unset cell", {2.5f, 0, 2.5f}, {2.5f, 0, 5.5f}, true, Centre(2, 4), Centre(2, 5)},
        {"off the grid", {0.5f, 0, 4.5f}, {-3.0f, 0, 4.5f}, true, Centre(0, 4), Centre(-1, 4)},
        // A walk in whole-cell samples would step from (7, 3) to (8, 4).
        {"between the corners of a diagonal wall", {7.25f, 0, 3.25f}, {8.75f, 0, 4.85f}, true, Centre(7, 3),
         Centre(7, 4)},
        {"open all the way", {0.5f, 0, 4.5f}, {9.5f, 0, 5.5f}, false, untouched, untouched},
        {"within one cell", {0.2f, 0, 0.2f}, {0.8f, 0, 0.9f}, false, untouched, untouched},
        {"from a blocked cell", {5.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, false, untouched, untouched},
        {"not a number", {1.5f, 0, 1.5f}, {std::numeric_limits<float>::quiet_NaN(), 0, 1.5f}, false, untouched,
         untouched},
    };
    for (const Case& c : cases) {
        Vec3f lastFree = untouched;
        Vec3f firstBlocked = untouched;
        EXPECT_EQ(raster.TraceToObstacle(c.start, c.end, lastFree, firstBlocked), c.found) << c.name;
        EXPECT_NEAR(lastFree.x, c.lastFree.x, 1e-3) << c.name;
        EXPECT_NEAR(lastFree.z, c.lastFree.z, 1e-3) << c.name;
        EXPECT_NEAR(firstBlocked.x, c.firstBlocked.x, 1e-3) << c.name;
        EXPECT_NEAR(firstBlocked.z, c.firstBlocked.z, 1e-3) << c.name;
    }
}

TYPED_TEST(RasterQueries, BlockedOutlineHoldsTheBlockedCellsOnTheEdgeOfTheBlockedArea) {
    {
        SCOPED_TRACE("a 5 x 5 square in open floor");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(10, 9, 30, 0.5f);
        Block(raster, 3, 2, 7, 6);
        const ImageRegion region = raster.GetBlockedOutline();
        EXPECT_EQ(region.width, 10);
        EXPECT_EQ(region.height, 9);
        EXPECT_EQ(region.cellSize, 0.5);
        EXPECT_EQ(region.originX, raster.GetOrigin().x);
        EXPECT_EQ(region.originZ, raster.GetOrigin().z);
        const Runs edge = {{3, 8}};
        const Runs sides = {{3, 4}, {7, 8}};
        EXPECT_EQ(region.rows, (std::vector<Runs>{{}, {}, edge, sides, sides, sides, edge, {}, {}}));
    }
    {
        SCOPED_TRACE("a fully blocked raster: its border ring");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(5, 4, Width<TypeParam>::kBlocked);
        const Runs full = {{0, 5}};
        const Runs ends = {{0, 1}, {4, 5}};
        EXPECT_EQ(raster.GetBlockedOutline().rows, (std::vector<Runs>{full, ends, ends, full}));
    }
    {
        SCOPED_TRACE("diagonal contact does not count; runs close at the right edge");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, 30);
        Block(raster, 2, 0, 3, 2);
        SetRaw(raster, 0, 0, Width<TypeParam>::kBlocked);
        EXPECT_EQ(raster.GetBlockedOutline().rows, (std::vector<Runs>{{{0, 1}, {2, 4}}, {{2, 4}}, {{2, 4}}}));
    }
    {
        SCOPED_TRACE("no blocked cell");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, 30);
        EXPECT_EQ(raster.GetBlockedOutline().rows, std::vector<Runs>(3));
    }
    {
        SCOPED_TRACE("the base interface");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, Width<TypeParam>::kBlocked);
        const ImageRegion region = raster.ImageGridAccess::GetBlockedOutline();
        EXPECT_EQ(region.width, 0);
        EXPECT_EQ(region.height, 0);
        EXPECT_EQ(region.cellSize, 0.0);
        EXPECT_TRUE(region.rows.empty());
    }
}

TEST(ImageRegion, RowRunsAndPainting) {
    ImageGrid<std::uint16_t> grid;
    grid.Resize(5, 3, 1);
    std::uint16_t* cells = grid.GetCells();
    cells[4] = 2;          // (4, 0)
    cells[5 + 1] = 2;      // (1, 1)

    ImageRegion region;
    region.width = 5;
    region.height = 3;
    region.AddRowRuns(grid, 1, 0);
    region.AddRowRuns(grid, 2, 1);
    region.AddRowRuns(grid, 2, 7);   // outside: nothing
    region.AddRowRuns(grid, 2, -1);  // outside: nothing
    EXPECT_EQ(region.rows, (std::vector<Runs>{{{0, 4}}, {{1, 2}}}));

    // White on the runs, nothing else; rows beyond the region's height are
    // not painted.
    region.rows.push_back({{0, 5}});
    region.height = 2;
    std::vector<std::uint8_t> pixels(5 * 3 * 3, 0);
    region.Paint(pixels.data(), 15);
    std::vector<std::uint8_t> expected(5 * 3 * 3, 0);
    for (const int pixel : {0, 1, 2, 3, 6}) {
        for (int k = 0; k < 3; ++k) expected[static_cast<std::size_t>(pixel * 3 + k)] = 255;
    }
    EXPECT_EQ(pixels, expected);

    // A region larger than the picture paints only what fits.
    ImageRegion large;
    large.width = 8;
    large.height = 4;
    large.rows = {{{0, 8}}, {{-3, 20}}, {}, {{0, 8}}};
    std::vector<std::uint8_t> small(10 * 3, 0);
    large.Paint(small.data(), 10);
    EXPECT_EQ(small, std::vector<std::uint8_t>(30, 255));

    ImageRegion empty;
    empty.Paint(small.data(), 10);  // nothing to paint, nothing read
}

}  // namespace
