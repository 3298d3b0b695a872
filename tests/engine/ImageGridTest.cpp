#include "RasterTestSupport.h"

#include <cmath>
#include <limits>
#include <new>

namespace {

using namespace enginetest;

template <class T>
class RasterGrid : public ::testing::Test {};
TYPED_TEST_SUITE(RasterGrid, CellTypes);

TYPED_TEST(RasterGrid, AllocateCoversTheBoxWithWholeCellsCentredOnIt) {
    struct Case {
        const char* name;
        float sizeX;
        std::int32_t columns;
        float originX;
    };
    const Case cases[] = {
        // The area is centred on the box less 0.0001, so even an exact
        // multiple starts 0.00005 before the corner.
        {"exact multiple gains no cell", 10.0f, 20, 2.0f - 0.00005f},
        {"a little more gains one, centred", 10.01f, 21, 2.0f - 0.24505f},
        {"empty box", 0.0f, 0, 2.0f - 0.00005f},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster;
        raster.Allocate(Vec3f(2.0f, 1.5f, -3.0f), Vec3f(c.sizeX, 4.0f, 5.0f), 0.5f, 0.0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raster.GetWidth(), c.columns);
        EXPECT_EQ(raster.GetHeight(), 10);
        EXPECT_NEAR(raster.GetOrigin().x, c.originX, 1e-5);
        EXPECT_FLOAT_EQ(raster.GetOrigin().y, 1.5f);
        EXPECT_NEAR(raster.GetOrigin().z, -3.0f - 0.00005f, 1e-5);
        EXPECT_FLOAT_EQ(raster.GetExtent().x, c.columns * 0.5f);
        EXPECT_FLOAT_EQ(raster.GetExtent().y, 4.0f);
        EXPECT_FLOAT_EQ(raster.GetExtent().z, 5.0f);
        EXPECT_FLOAT_EQ(raster.GetCellSize(), 0.5f);
        EXPECT_EQ(raster.GetDataSize(), static_cast<std::int64_t>(c.columns) * 10 * sizeof(TypeParam));
    }
}

TYPED_TEST(RasterGrid, SecondAllocateWithTheSameCountsChangesNothing) {
    Raster<TypeParam> raster;
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(4, 0, 3), 1.0f, 2.0);
    raster.SetValue(Centre(1, 1), 7.0);
    const Vec3f origin = raster.GetOrigin();
    // Other corner, cell size and fill, but again 4 x 3 cells.
    raster.Allocate(Vec3f(10, 5, 10), Vec3f(8, 0, 6), 2.0f, 3.0);
    EXPECT_EQ(raster.GetOrigin(), origin);
    EXPECT_FLOAT_EQ(raster.GetCellSize(), 1.0f);
    EXPECT_EQ(Raw(raster, 1, 1), 70u);
    EXPECT_EQ(Raw(raster, 0, 0), 20u);

    // Other counts: a fresh fill.
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(5, 0, 3), 1.0f, 3.0);
    EXPECT_EQ(raster.GetWidth(), 5);
    EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(15, 30u));
}

TYPED_TEST(RasterGrid, MarkersAndTheThreeArgumentFill) {
    Raster<TypeParam> raster;
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(3, 0, 2), 1.0f);
    EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(6, Width<TypeParam>::kAboveMarkers));
    // Above every marker: neither open, blocked nor unset.
    EXPECT_FALSE(raster.HasValue(Centre(1, 1)));
    EXPECT_FALSE(raster.IsUnset(Centre(1, 1)));

    EXPECT_EQ(raster.GetMinRaw(), 0u);
    EXPECT_EQ(raster.GetMaxRaw(), Width<TypeParam>::kMax);
    EXPECT_EQ(raster.GetBlockedRaw(), Width<TypeParam>::kBlocked);
    EXPECT_EQ(raster.GetUnsetRaw(), Width<TypeParam>::kUnset);
    EXPECT_EQ(raster.GetScale(), 10.0);
    EXPECT_EQ(raster.GetMinValue(), 0.0);
    EXPECT_EQ(raster.GetMaxValue(), Width<TypeParam>::kMax / 10.0);
    EXPECT_EQ(raster.GetBlockedValue(), Width<TypeParam>::kBlocked / 10.0);
    EXPECT_EQ(raster.GetUnsetValue(), Width<TypeParam>::kUnset / 10.0);
    EXPECT_EQ(MakeRaster<TypeParam>(100, 50, 0).GetDataSize(), sizeof(TypeParam) == 2 ? 10000 : 20000);
    if constexpr (sizeof(TypeParam) == 2) {
        EXPECT_EQ(raster.GetMaxValue(), 6549.5);
        EXPECT_EQ(raster.GetBlockedValue(), 6550.5);
        EXPECT_EQ(raster.GetUnsetValue(), 6551.5);
    }
}

TYPED_TEST(RasterGrid, WritesTruncateAndWrapIntoTheCellWidth) {
    const bool narrow = sizeof(TypeParam) == 2;
    struct Case {
        double value;
        std::uint32_t raw;
    };
    const Case cases[] = {
        {1.27, 12},
        {-0.04, 0},  // truncation toward zero
        {-1.0, narrow ? 65526u : 4294967286u},
        {6600.0, narrow ? 464u : 66000u},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, 0},  // a multiple of 2^32 once scaled
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(2, 2, 5);
        raster.SetValue(Centre(1, 0), c.value);
        EXPECT_EQ(Raw(raster, 1, 0), c.raw) << c.value;
        raster.Fill(c.value);
        EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(4, c.raw)) << c.value;
    }
}

TYPED_TEST(RasterGrid, CellAddressingTruncatesTowardZero) {
    Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, Width<TypeParam>::kUnset, 0.5f);
    struct Case {
        const char* name;
        Vec3f point;
        bool inside;
        Vec2f cell;
    };
    const Case cases[] = {
        {"inside", {1.3f, 9.0f, 0.7f}, true, {2, 1}},
        {"0.3 cells below the low X edge reads column 0", {-0.15f, 0.0f, 0.2f}, true, {-1, 0}},
        {"1.3 cells below it is outside", {-0.65f, 0.0f, 0.2f}, false, {-2, 0}},
        {"0.3 cells below the low Z edge reads row 0", {0.2f, 0.0f, -0.15f}, true, {0, -1}},
        {"past the high X edge", {2.0f, 0.0f, 0.2f}, false, {4, 0}},
        {"NaN", {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.2f}, false, {std::nanf(""), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raster.IsInside(c.point), c.inside);
        const Vec2f cell = raster.GetCell(c.point);
        if (std::isnan(c.cell.x)) {
            EXPECT_TRUE(std::isnan(cell.x));
        } else {
            EXPECT_EQ(cell, c.cell);
        }
        raster.SetValue(c.point, 1.0);
        EXPECT_EQ(raster.HasValue(c.point), c.inside);
        EXPECT_EQ(raster.GetValue(c.point), c.inside ? 1.0 : raster.GetUnsetValue());
        EXPECT_FALSE(raster.IsUnset(c.point));
        raster.Clear();
    }
    EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(12, Width<TypeParam>::kUnset));

    // Writes at the "0.3 below" point land in column 0, row 0.
    raster.SetValue(Vec3f(-0.15f, 0.0f, 0.2f), 2.5);
    EXPECT_EQ(Raw(raster, 0, 0), 25u);
    EXPECT_TRUE(raster.IsUnset(Centre(1, 0, 0.5f)));

    const Vec3f centre = raster.GetCellCenter(Vec2f(2.9f, 1.2f));
    EXPECT_NEAR(centre.x, 1.25f, 1e-4);
    EXPECT_EQ(centre.y, 0.0f);
    EXPECT_NEAR(centre.z, 0.75f, 1e-4);
    EXPECT_EQ(raster.GetCellCoords(Vec3f(-0.15f, 3.0f, 0.2f)), Vec2f(-0.5f, 0.5f));
}

TYPED_TEST(RasterGrid, ReplaceOperationsTouchTheirRangesOnly) {
    const std::uint32_t max = Width<TypeParam>::kMax;
    const std::uint32_t blocked = Width<TypeParam>::kBlocked;
    const std::uint32_t unset = Width<TypeParam>::kUnset;
    const std::vector<std::uint32_t> start = {0, 5, 30, max, blocked, unset};
    auto make = [&] {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(6, 1, 0);
        for (int c = 0; c < 6; ++c) SetRaw(raster, c, 0, start[static_cast<std::size_t>(c)]);
        return raster;
    };
    const double unsetValue = unset / 10.0;
    struct Case {
        const char* name;
        void (*apply)(Raster<TypeParam>&, double unsetValue);
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"ReplaceValues spares the markers",
         [](Raster<TypeParam>& r, double u) { r.ReplaceValues(0.0, u, 0.7); },
         {7, 7, 7, 7, blocked, unset}},
        {"ReplaceValues with a raised low bound",
         [](Raster<TypeParam>& r, double) { r.ReplaceValues(0.5, 3.0, 0.7); },
         {0, 7, 7, max, blocked, unset}},
        {"ReplaceRange reaches the markers",
         [](Raster<TypeParam>& r, double u) { r.ReplaceRange(r.GetMaxValue(), u, 0.7); },
         {0, 5, 30, 7, 7, 7}},
        {"UnsetRange", [](Raster<TypeParam>& r, double) { r.UnsetRange(0.0, 0.5); }, {unset, unset, 30, max, blocked, unset}},
        {"ReplaceUnset", [](Raster<TypeParam>& r, double) { r.ReplaceUnset(1.5); }, {0, 5, 30, max, blocked, 15}},
        {"Clear", [](Raster<TypeParam>& r, double) { r.Clear(); }, std::vector<std::uint32_t>(6, unset)},
        {"Fill 0", [](Raster<TypeParam>& r, double) { r.Fill(0.0); }, std::vector<std::uint32_t>(6, 0)},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = make();
        c.apply(raster, unsetValue);
        EXPECT_EQ(Raws(raster), c.expected) << c.name;
    }
}

TYPED_TEST(RasterGrid, CloneAndCopyAreIndependent) {
    Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 2, 40, 0.5f);
    std::unique_ptr<ImageGridAccess> clone = raster.Clone();
    auto* copy = dynamic_cast<Raster<TypeParam>*>(clone.get());
    ASSERT_NE(copy, nullptr);
    raster.SetValue(Centre(0, 0, 0.5f), 1.0);
    copy->SetValue(Centre(2, 1, 0.5f), 2.0);
    EXPECT_EQ(Raws(raster), (std::vector<std::uint32_t>{10, 40, 40, 40, 40, 40}));
    EXPECT_EQ(Raws(*copy), (std::vector<std::uint32_t>{40, 40, 40, 40, 40, 20}));
    EXPECT_EQ(copy->GetOrigin(), raster.GetOrigin());
    EXPECT_EQ(copy->GetExtent(), raster.GetExtent());
    EXPECT_EQ(copy->GetCellSize(), raster.GetCellSize());

    // A raster without a grid copies as one without a grid.
    Raster<TypeParam> empty;
    std::unique_ptr<ImageGridAccess> emptyClone = empty.Clone();
    EXPECT_EQ(emptyClone->GetWidth(), 0);
    EXPECT_EQ(emptyClone->GetDataSize(), 0);
    EXPECT_FALSE(emptyClone->IsInside(Vec3f(0, 0, 0)));
}

TYPED_TEST(RasterGrid, UnusableAllocationFailsAndLeavesTheRasterAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vec3f size;
        float cellSize;
    };
    const Case cases[] = {
        {"cell size 0", {4, 0, 4}, 0.0f},
        {"negative cell size", {4, 0, 4}, -1.0f},
        {"NaN cell size", {4, 0, 4}, nan},
        {"infinite cell size", {4, 0, 4}, inf},
        {"NaN size", {nan, 0, 4}, 1.0f},
        {"infinite size", {inf, 0, 4}, 1.0f},
        {"negative size", {-5, 0, 4}, 1.0f},
        {"more than 2^31 - 1 cells", {65536, 0, 65536}, 1.0f},
        {"one side beyond the index range", {3e9f, 0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 2, 40);
        const Vec3f origin = raster.GetOrigin();
        EXPECT_THROW(raster.Allocate(Vec3f(1, 1, 1), c.size, c.cellSize, 0.0), std::bad_alloc) << c.name;
        EXPECT_EQ(raster.GetWidth(), 3) << c.name;
        EXPECT_EQ(raster.GetHeight(), 2) << c.name;
        EXPECT_EQ(raster.GetOrigin(), origin) << c.name;
        EXPECT_EQ(raster.GetCellSize(), 1.0f) << c.name;
        EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(6, 40u)) << c.name;
    }
}

TYPED_TEST(RasterGrid, ARasterWithoutCellsAnswersEveryOperation) {
    Raster<TypeParam> raster;
    const Vec3f p(1, 0, 1);
    EXPECT_FALSE(raster.IsInside(p));
    EXPECT_FALSE(raster.HasValue(p));
    EXPECT_FALSE(raster.IsUnset(p));
    EXPECT_EQ(raster.GetValue(p), raster.GetUnsetValue());
    raster.SetValue(p, 1.0);
    raster.DrawLine(p, Vec3f(5, 0, 5), 1.0);
    raster.FillTriangle(p, Vec3f(5, 0, 1), Vec3f(1, 0, 5), 1.0);
    raster.DrawBorder(1.0);
    raster.Fill(1.0);
    raster.ReplaceValues(0.0, 10.0, 2.0);
    raster.ReplaceRange(0.0, 10.0, 2.0);
    raster.ReplaceUnset(2.0);
    EXPECT_EQ(raster.Propagate(0.0, 0.0, 10.0, nullptr, true), 0.0);
    EXPECT_EQ(raster.PropagateFromPolyline({p, Vec3f(3, 0, 3)}, 0.0, 10.0, nullptr, true), 0.0);
    float slope = 0.0f;
    EXPECT_FALSE(raster.GetSlopeAlongRay(p, Vec3f(1, 0, 0), 5.0f, &slope));
    Vec3f a;
    Vec3f b;
    EXPECT_FALSE(raster.FindOpenBoundary(p, Vec3f(5, 0, 5), &a, &b));
    std::vector<CornerPoint> corners;
    raster.FindCorners(corners);
    EXPECT_TRUE(corners.empty());
    EXPECT_TRUE(raster.GetBlockedOutline().rows.empty());
    RayHit hit;
    EXPECT_FALSE(raster.Raycast(p, 5.0f, 1.0f, hit));
    std::vector<RayHit> hits(2);
    EXPECT_FALSE(raster.RaycastAll(p, 5.0f, 1.0f, hits));
    EXPECT_FALSE(raster.FindSteeringDirection(p, Vec3f(2, 0, 2), a));
    EXPECT_EQ(raster.GetWidth(), 0);
    EXPECT_EQ(raster.GetDataSize(), 0);
}

TYPED_TEST(RasterGrid, TemplateRayConversionsCarryRawsAndCellUnits) {
    Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 4, 0, 0.5f);
    using Template = ImageGridAccessImpl<ObstacleImageGridAccess, TypeParam>;

    RayHit world;
    world.direction = Vec3f(3, 7, 4);
    world.position = Vec3f(1.3f, 2.0f, 0.2f);
    world.value = 1.27f;
    world.distance = 1.0f;
    const GridRayHit<TypeParam> grid = raster.Template::ToGridRayHit(world);
    EXPECT_EQ(grid.direction, Vec2f(0.6f, 0.8f));
    EXPECT_EQ(grid.cell, Vec2f(2.5f, 0.5f));
    EXPECT_EQ(grid.value, 12u);
    EXPECT_FLOAT_EQ(grid.distance, 2.0f);

    const RayHit back = raster.Template::ToWorldRayHit(grid);
    EXPECT_EQ(back.direction, Vec3f(0.6f, 0.0f, 0.8f));
    EXPECT_NEAR(back.position.x, 1.25f, 1e-4);
    EXPECT_EQ(back.position.y, 0.0f);
    EXPECT_NEAR(back.position.z, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(back.value, 1.2f);
    EXPECT_FLOAT_EQ(back.distance, 1.0f);

    // A negative distance is no hit on either side.
    world.distance = -1.0f;
    const GridRayHit<TypeParam> none = raster.Template::ToGridRayHit(world);
    EXPECT_EQ(none.distance, -1.0f);
    EXPECT_EQ(none.cell, Vec2f(0, 0));
    EXPECT_EQ(none.value, 0u);
    const RayHit noneBack = raster.Template::ToWorldRayHit(none);
    EXPECT_EQ(noneBack.distance, -1.0f);
    EXPECT_EQ(noneBack.position, Vec3f(0, 0, 0));
    EXPECT_EQ(noneBack.value, 0.0f);
}

}  // namespace
