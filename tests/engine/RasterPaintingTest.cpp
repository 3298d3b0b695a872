#include "RasterTestSupport.h"

#include <limits>

namespace {

using namespace enginetest;

template <class T>
class RasterPainting : public ::testing::Test {};
TYPED_TEST_SUITE(RasterPainting, CellTypes);

constexpr double kPaint = 0.7;  // raw 7
constexpr std::uint32_t kPainted = 7;

TYPED_TEST(RasterPainting, TrianglesFillTheCellsTheyCover) {
    struct Case {
        const char* name;
        Vec3f a, b, c;  // cell centres unless a case says otherwise
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"right triangle: 15 cells", Centre(0, 0), Centre(4, 0), Centre(0, 4),
         {"xxxxx...", "xxxx....", "xxx.....", "xx......", "x.......", "........"}},
        {"thin triangle", Centre(1, 1), Centre(6, 1), Centre(3, 2),
         {"........", ".xxxxxx.", "...x....", "........", "........", "........"}},
        {"general triangle split at its middle row", Centre(1, 1), Centre(6, 2), Centre(3, 4),
         {"........", ".x......", "..xxxxx.", "..xxxx..", "...x....", "........"}},
        {"middle vertex on the long edge: two cell lines", Centre(0, 0), Centre(2, 2), Centre(4, 4),
         {"x.......", ".x......", "..x.....", "...x....", "....x...", "........"}},
        {"three points in one cell", Vec3f(2.1f, 0, 3.2f), Vec3f(2.9f, 0, 3.9f), Vec3f(2.5f, 0, 3.5f),
         {"........", "........", "........", "..x.....", "........", "........"}},
        {"three points on one row", Centre(5, 2), Centre(1, 2), Centre(3, 2),
         {"........", "........", ".xxxxx..", "........", "........", "........"}},
        {"three points in one column", Centre(6, 4), Centre(6, 1), Centre(6, 2),
         {"........", "......x.", "......x.", "......x.", "......x.", "........"}},
        {"partly outside: only the inside cells", Centre(-3, 2), Centre(3, 2), Centre(3, 8),
         {"........", "........", "xxxx....", "xxxx....", "xxxx....", "xxxx...."}},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(8, 6, Width<TypeParam>::kUnset);
        raster.FillTriangle(c.a, c.b, c.c, kPaint);
        EXPECT_EQ(Picture(raster, kPainted), c.expected) << c.name;
    }
}

TYPED_TEST(RasterPainting, FarOffAndNaNShapesPaintOnlyTheirInsideCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::string> all(6, "xxxxxxxx");
    const std::vector<std::string> none(6, "........");
    struct Case {
        const char* name;
        Vec3f a, b, c;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a huge triangle covers the raster", Vec3f(-1e9f, 0, -1e9f), Vec3f(1e9f, 0, -1e9f), Vec3f(0, 0, 1e9f), all},
        {"a far-off triangle paints nothing", Vec3f(1e9f, 0, 1e9f), Vec3f(2e9f, 0, 1e9f), Vec3f(1e9f, 0, 2e9f), none},
        {"NaN corner", Centre(0, 0), Vec3f(nan, 0, 2), Centre(0, 4), none},
        {"a far-off row through the raster", Vec3f(-1e30f, 0, 3.5f), Vec3f(1e30f, 0, 3.5f), Vec3f(0.5f, 0, 3.5f),
         {"........", "........", "........", "xxxxxxxx", "........", "........"}},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(8, 6, Width<TypeParam>::kUnset);
        raster.FillTriangle(c.a, c.b, c.c, kPaint);
        EXPECT_EQ(Picture(raster, kPainted), c.expected) << c.name;
    }
}

TYPED_TEST(RasterPainting, CellLinesStopAtCellBoundaries) {
    struct Case {
        const char* name;
        Vec2f p, q;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"ends on integer coordinates", {0, 0}, {3, 0}, {"xxx.....", "........", "........", "........"}},
        {"ends at cell centres", {0.5f, 0.5f}, {3.5f, 0.5f}, {"xxxx....", "........", "........", "........"}},
        {"steep", {1.5f, 0.5f}, {2.5f, 3.5f}, {".x......", ".x......", "..x.....", "..x....."}},
        {"vertical", {6.5f, 3.5f}, {6.5f, 1.5f}, {"........", "......x.", "......x.", "......x."}},
        {"far off to the left", {-1e9f, 1.5f}, {2.5f, 1.5f}, {"........", "xxx.....", "........", "........"}},
        {"beyond 2^22 to the right", {5.5f, 2.5f}, {3e7f, 2.5f}, {"........", "........", ".....xxx", "........"}},
        {"NaN end", {std::numeric_limits<float>::quiet_NaN(), 1.5f}, {2.5f, 1.5f},
         {"........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(8, 4, 0);
        raster.DrawCellLine(c.p, c.q, kPainted);
        EXPECT_EQ(Picture(raster, kPainted), c.expected) << c.name;
    }

    // The world form draws between the points' cells.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(8, 4, 0, 0.5f);
    raster.DrawLine(Vec3f(0.1f, 0, 0.1f), Vec3f(1.9f, 0, 0.1f), kPaint);
    EXPECT_EQ(Picture(raster, kPainted), (std::vector<std::string>{"xxxx....", "........", "........", "........"}));
}

TYPED_TEST(RasterPainting, BorderRingsSpareMinimumAndAboveUnsetCells) {
    const std::uint32_t blocked = Width<TypeParam>::kBlocked;
    const std::uint32_t unset = Width<TypeParam>::kUnset;
    const std::uint32_t above = Width<TypeParam>::kAboveMarkers;
    // Distances of 30 everywhere; (1, 1) at the minimum, (0, 0) above every
    // marker; a blocked and an unset cell on the edge.
    auto make = [&](int cols, int rows) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(cols, rows, 30);
        if (cols > 3) {
            SetRaw(raster, 1, 1, 0);
            SetRaw(raster, 0, 0, above);
            SetRaw(raster, 2, 0, blocked);
            SetRaw(raster, 3, 0, unset);
        }
        return raster;
    };
    struct Case {
        const char* name;
        int cols, rows;
        double widthInCells;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"two cells wide on 6 x 4: every cell", 6, 4, 2.0, {".xxxxx", "x.xxxx", "xxxxxx", "xxxxxx"}},
        {"width 0 still paints ring 0", 6, 4, 0.0, {".xxxxx", "x....x", "x....x", "xxxxxx"}},
        {"one cell", 6, 4, 1.0, {".xxxxx", "x....x", "x....x", "xxxxxx"}},
        {"a fraction rounds up", 7, 7, 1.2,
         {".xxxxxx", "x.xxxxx", "xx...xx", "xx...xx", "xx...xx", "xxxxxxx", "xxxxxxx"}},
        {"wider than the raster: held to half of it", 7, 7, 50.0,
         {".xxxxxx", "x.xxxxx", "xxxxxxx", "xxx.xxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}},
        {"a raster one cell wide: its whole column", 1, 4, 0.0, {"x", "x", "x", "x"}},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = make(c.cols, c.rows);
        raster.DrawBorder(c.widthInCells * raster.GetCellSize(), kPaint);
        EXPECT_EQ(Picture(raster, kPainted), c.expected) << c.name;
    }

    // The one-argument form is one cell wide; the kept cells keep their raws.
    Raster<TypeParam> raster = make(6, 4);
    raster.DrawBorder(kPaint);
    EXPECT_EQ(Picture(raster, kPainted), (std::vector<std::string>{".xxxxx", "x....x", "x....x", "xxxxxx"}));
    EXPECT_EQ(Raw(raster, 0, 0), above);
    EXPECT_EQ(Raw(raster, 1, 1), 0u);
}

}  // namespace
