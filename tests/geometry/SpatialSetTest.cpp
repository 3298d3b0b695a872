#include "geometry/MeshVectors.h"
#include "geometry/SpatialSet.h"
#include "math/Matrix4d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace geometry {
namespace {

std::vector<int> LeafOrder(const std::vector<Vec3d>& points) {
    return SpatialSet<Vec3d>(points).GetTree().GetLeafOrder();
}

TEST(SpatialSet, LeafOrderFollowsTheSplitRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<Vec3d> points;
        std::vector<int> order;
    } cases[] = {
        {"one", {{1, 2, 3}}, {0}},
        {"two by x", {{2, 0, 0}, {1, 9, 9}}, {1, 0}},
        {"two tied: list order", {{1, 5, 0}, {1, 0, 0}}, {0, 1}},
        // Root by x: {3, 4} (ties by position) | {1, 2, 0}; then y: 4 before
        // 3; the other half splits {0} | {1, 2} on y (all tied), then z.
        {"five", {{3, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 5, 0}, {0, -5, 0}}, {4, 3, 0, 1, 2}},
        // Not a full sort: the second level splits on y.
        {"axes cycle", {{0, 1, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}}, {1, 0, 3, 2}},
        {"not a number last", {{nan, 0, 0}, {5, 0, 0}}, {1, 0}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LeafOrder(c.points), c.order) << c.name;
}

TEST(SpatialSet, OverlapTraversal) {
    std::vector<Vec3d> points;
    for (int i = 0; i < 50; ++i) points.emplace_back(i, (i * 7) % 11, (i * 3) % 5);
    const SpatialSet<Vec3d> set(points);
    const struct {
        SpatialBox box;
        double tolerance;
    } queries[] = {
        {SpatialBox::S_OfPoints({10, 0, 0}, {20, 5, 4}, {10, 0, 0}), 0.0},
        {SpatialBox::S_OfPoint({10, 4, 0}), 0.0},
        {SpatialBox::S_OfPoint({10.5, 4, 0}), 0.5},
        {SpatialBox::S_OfPoint({10.5, 4, 0}), 0.49},
        {SpatialBox::S_OfPoints({-1e9, -1e9, -1e9}, {1e9, 1e9, 1e9}, {0, 0, 0}), 0.0},
        {SpatialBox(), 100.0},  // the empty box overlaps nothing
    };
    for (const auto& q : queries) {
        std::vector<Vec3d> found;
        set.ForEachOverlapping(q.box, q.tolerance, [&found](const Vec3d& p) { found.push_back(p); });
        std::vector<Vec3d> expected;
        for (const Vec3d& p : points) {
            if (SpatialBox::S_OfPoint(p).Overlaps(q.box, q.tolerance)) expected.push_back(p);
        }
        const auto less = [](const Vec3d& a, const Vec3d& b) { return a.x < b.x; };
        std::sort(found.begin(), found.end(), less);
        EXPECT_EQ(found, expected) << q.tolerance;
    }
    EXPECT_EQ(SpatialBox::S_Hull(SpatialBox(), SpatialBox::S_OfPoint({1, 2, 3})).axes[1].lower, 2.0);
}

TEST(SpatialSet, UniquePoints) {
    const double d = 0.5;
    const struct {
        const char* name;
        std::vector<Vec3d> points;
        std::vector<int> representatives;  // input indices
        std::vector<int> mapping;
    } cases[] = {
        {"four identical: the first leaf", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0}, {0, 0, 0, 0}},
        {"first leaf, not first listed", {{0.3, 0, 0}, {0, 0, 0}, {9, 0, 0}}, {1, 2}, {0, 0, 1}},
        {"exactly d apart", {{0, 0, 0}, {0, 0, d}}, {0}, {0, 0}},
        {"d + epsilon apart", {{0, 0, 0}, {0, 0, d + 1e-12}}, {0, 1}, {0, 1}},
        {"not transitive", {{0, 0, 0}, {0.4, 0, 0}, {0.8, 0, 0}}, {0, 2}, {0, 0, 1}},
        {"empty", {}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<Vec3d, int>> unique{{Vec3d(), 99}};
        std::vector<int> mapping{7};
        GetUniqueElements(SpatialSet<Vec3d>(c.points), d, unique, mapping);
        std::vector<int> representatives;
        for (const auto& [p, i] : unique) {
            representatives.push_back(i);
            EXPECT_EQ(p, c.points[static_cast<std::size_t>(i)]) << c.name;
        }
        EXPECT_EQ(representatives, c.representatives) << c.name;
        EXPECT_EQ(mapping, c.mapping) << c.name;
    }
}

TEST(SpatialSet, VectorFunctions) {
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(SignedAngleAboutY({1, 0, 0}, {0, 0, 1}), -pi / 2);
    EXPECT_DOUBLE_EQ(SignedAngleAboutY({0, 0, 1}, {1, 0, 0}), pi / 2);
    EXPECT_DOUBLE_EQ(SignedAngleAboutY({1, 0, 0}, {-1, 0, 0}), pi);
    EXPECT_DOUBLE_EQ(SignedAngleAboutY({1, 0, 0}, {2, 0, 0}), 0.0);

    Matrix4d translation;
    translation.MakeTranslate(3, -4, 5);
    EXPECT_EQ(GetRowLengths(translation), Vec3d(1, 1, 1));
    EXPECT_EQ(TransformPoint(translation, {1, 1, 1}), Vec3d(4, -3, 6));
    const Matrix4d scaleAndW(2, 0, 0, 0, 0, 3, 0, 0, 4, 0, 1, 0, 0, 0, 0, 2);
    EXPECT_TRUE(VecNear(GetRowLengths(scaleAndW), {std::sqrt(20.0), 3, 1}));
    EXPECT_TRUE(VecNear(TransformPoint(scaleAndW, {1, 1, 1}), {3, 1.5, 0.5}));
    EXPECT_DOUBLE_EQ(Length(Vec2d(3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(Length(Vec3d(2, 3, 6)), 7.0);
}

}  // namespace
}  // namespace geometry
