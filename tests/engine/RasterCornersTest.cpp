#include "RasterTestSupport.h"

#include <cmath>

namespace {

using namespace enginetest;

template <class T>
class RasterCorners : public ::testing::Test {
protected:
    static std::vector<CornerPoint> Corners(const Raster<T>& raster) {
        std::vector<CornerPoint> corners;
        raster.FindCorners(corners);
        return corners;
    }
};
TYPED_TEST_SUITE(RasterCorners, CellTypes);

struct Expected {
    Vec2f cell;
    Vec3f direction;
    double angle;
};

void ExpectCorners(const std::vector<CornerPoint>& corners, const std::vector<Expected>& expected, float cellSize) {
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        const CornerPoint& corner = corners[i];
        EXPECT_EQ(corner.cell, expected[i].cell);
        EXPECT_NEAR(corner.direction.x, expected[i].direction.x, 1e-6);
        EXPECT_EQ(corner.direction.y, 0.0f);
        EXPECT_NEAR(corner.direction.z, expected[i].direction.z, 1e-6);
        EXPECT_DOUBLE_EQ(corner.angle, expected[i].angle);
        const Vec3f centre = Centre(static_cast<int>(corner.cell.x), static_cast<int>(corner.cell.y), cellSize);
        EXPECT_NEAR(corner.position.x, centre.x, 1e-3);
        EXPECT_NEAR(corner.position.z, centre.z, 1e-3);
    }
}

TYPED_TEST(RasterCorners, SquaresHaveFourConvexCorners) {
    const double angle = std::fabs(std::atan2(16.0, -4.0));
    for (const int side : {5, 10}) {
        SCOPED_TRACE(side);
        const int c0 = 5;
        const int r0 = 6;
        const int c1 = c0 + side - 1;
        const int r1 = r0 + side - 1;
        Raster<TypeParam> raster = MakeRaster<TypeParam>(c1 + 6, r1 + 6, 30, 0.5f);
        Block(raster, c0, r0, c1, r1);
        // Equal angles: row-major order.
        ExpectCorners(this->Corners(raster),
                      {{Vec2f(c0 - 1, r0), Vec3f(-0.8f, 0, -0.6f), angle},
                       {Vec2f(c1 + 1, r0), Vec3f(0.8f, 0, -0.6f), angle},
                       {Vec2f(c0, r1 + 1), Vec3f(-0.6f, 0, 0.8f), angle},
                       {Vec2f(c1, r1 + 1), Vec3f(0.6f, 0, 0.8f), angle}},
                      0.5f);
    }
}

TYPED_TEST(RasterCorners, ThinWallsHaveTwoSharpEnds) {
    const double angle = std::fabs(std::atan2(8.0, 15.0));
    for (const int length : {4, 9}) {
        SCOPED_TRACE(length);
        Raster<TypeParam> raster = MakeRaster<TypeParam>(length + 12, 11, 30);
        Block(raster, 6, 5, 6 + length - 1, 5);
        ExpectCorners(this->Corners(raster),
                      {{Vec2f(5, 5), Vec3f(-1, 0, 0), angle}, {Vec2f(6 + length, 5), Vec3f(1, 0, 0), angle}}, 1.0f);
    }
}

TYPED_TEST(RasterCorners, ShapesWithoutConvexCorners) {
    struct Case {
        const char* name;
        int cols, rows;
        void (*shape)(Raster<TypeParam>&);
    };
    const Case cases[] = {
        {"one blocked cell", 9, 9, [](Raster<TypeParam>& r) { Block(r, 4, 4, 4, 4); }},
        {"nothing blocked", 9, 9, [](Raster<TypeParam>&) {}},
        {"a room's walls", 9, 7,
         [](Raster<TypeParam>& r) {
             Block(r, 0, 0, 8, 0);
             Block(r, 0, 6, 8, 6);
             Block(r, 0, 0, 0, 6);
             Block(r, 8, 0, 8, 6);
         }},
        {"narrower than 3 cells", 2, 9, [](Raster<TypeParam>& r) { Block(r, 0, 4, 1, 4); }},
        {"lower than 3 cells", 9, 2, [](Raster<TypeParam>& r) { Block(r, 4, 0, 4, 1); }},
    };
    for (const Case& c : cases) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(c.cols, c.rows, 30);
        c.shape(raster);
        EXPECT_TRUE(this->Corners(raster).empty()) << c.name;
    }
}

TYPED_TEST(RasterCorners, DeadEndsComeLastWithAngleZero) {
    // A room (columns 1 to 5) with a corridor one cell wide leaving it along
    // row 7 and ending at column 11.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(15, 15, Width<TypeParam>::kBlocked);
    for (int r = 3; r <= 11; ++r) {
        for (int c = 1; c <= 5; ++c) SetRaw(raster, c, r, 30);
    }
    for (int c = 6; c <= 11; ++c) SetRaw(raster, c, 7, 30);
    const std::vector<CornerPoint> corners = this->Corners(raster);
    ASSERT_FALSE(corners.empty());
    const CornerPoint& end = corners.back();
    EXPECT_EQ(end.cell, Vec2f(11, 7));
    EXPECT_EQ(end.angle, 0.0);
    // It points away from its blocked neighbours, back down the corridor.
    EXPECT_EQ(end.direction, Vec3f(-1, 0, 0));
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) EXPECT_GT(corners[i].angle, 0.0) << i;

    // A second call appends the same corners again.
    std::vector<CornerPoint> twice = corners;
    raster.FindCorners(twice);
    ASSERT_EQ(twice.size(), 2 * corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(twice[corners.size() + i].cell, corners[i].cell);
        EXPECT_EQ(twice[corners.size() + i].angle, corners[i].angle);
    }

    // The base interface appends nothing.
    std::vector<CornerPoint> none;
    raster.ImageGridAccess::FindCorners(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
