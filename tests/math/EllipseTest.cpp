#include "math/Ellipse.h"

#include "MathTestUtil.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

const Ellipse3d kUnitCircle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});

TEST(Ellipse, SimpsonIntegration) {
    EXPECT_NEAR(IntegrateSimpson([](double x) { return x * x * x; }, 0.0, 2.0, 3), 4.0, kTol);
    EXPECT_NEAR(IntegrateSimpson([](double x) { return std::cos(x); }, 0.0, kPi / 2, 48), 1.0, kTol);
    EXPECT_EQ(IntegrateSimpson([](double) { return 1.0; }, 0.0, 1.0, 0), 0.0);
    EXPECT_THROW(IntegrateSimpson(std::function<double(double)>(), 0.0, 1.0, 4), std::bad_function_call);

    const auto speed = GetArcLengthDerivative(Ellipse3d({5, 5, 5}, {3, 0, 0}, {0, 1, 0}));
    EXPECT_NEAR(speed(0.0), 1.0, kTol);
    EXPECT_NEAR(speed(kPi / 2), 3.0, kTol);
}

TEST(Ellipse, LengthsOfCirclesAndArcs) {
    EXPECT_NEAR(kUnitCircle.GetLength(), 2 * kPi, kTol);
    EXPECT_NEAR(Ellipse3d({1, 2, 3}, {0, 0, 2}, {2, 0, 0}).GetLength(), 4 * kPi, kTol);
    // An ellipse with semi-axes 2 and 1 (its perimeter is 9.688448...).
    EXPECT_NEAR(Ellipse3d({}, {2, 0, 0}, {0, 1, 0}).GetLength(), 9.688448220547675, 1e-5);

    const EllipseArc3d half(kUnitCircle, 0, kPi);
    EXPECT_NEAR(half.GetLength(), kPi, kTol);
    const EllipseArc3d reversed(kUnitCircle, kPi, 0);
    EXPECT_NEAR(reversed.GetLength(), -kPi, kTol);
    EXPECT_NEAR(reversed.GetCentroid().second, kPi, kTol);
}

TEST(Ellipse, HalfCircleCentroid) {
    const auto [centroid, weight] = EllipseArc3d(kUnitCircle, 0, kPi).GetCentroid();
    // 48 mid-angle pieces of equal length h: the sum of sin over the mid angles
    // is 1 / sin(h / 2), so the sampled centroid is (2/pi) (h/2) / sin(h/2).
    const double h = kPi / 48;
    EXPECT_NEAR(centroid.x, 0.0, kTol);
    EXPECT_NEAR(centroid.y, 2 / kPi * (h / 2) / std::sin(h / 2), kTol);
    EXPECT_NEAR(centroid.y, 2 / kPi, 2e-4);
    EXPECT_EQ(centroid.z, 0.0);
    EXPECT_NEAR(weight, kPi, kTol);

    const Ellipse3d shifted({3, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(VecNear(EllipseArc3d(shifted, 0, kPi).GetCentroid().first, centroid + Vec3d(3, 0, 1)));
}

TEST(Ellipse, EmptyArc) {
    const EllipseArc3d arc(kUnitCircle, 0.5, 0.5);
    EXPECT_EQ(arc.GetLength(), 0.0);
    const std::vector<Vec3d> points = arc.GetPoints();
    ASSERT_EQ(points.size(), 49u);
    for (const Vec3d& p : points) EXPECT_EQ(p, points[0]);
    const auto [c, w] = arc.GetCentroid();
    EXPECT_EQ(c, Vec3d());
    EXPECT_EQ(w, 0.0);
}

TEST(Ellipse, ArcPointsBoxAndSphere) {
    const EllipseArc3d quarter(kUnitCircle, 0, kPi / 2);
    const std::vector<Vec3d> points = quarter.GetPoints();
    ASSERT_EQ(points.size(), 49u);
    EXPECT_TRUE(VecNear(points.front(), {1, 0, 0}));
    EXPECT_TRUE(VecNear(points[24], {std::cos(kPi / 4), std::sin(kPi / 4), 0}));
    EXPECT_EQ(points.back(), Vec3d(std::cos(kPi / 2), std::sin(kPi / 2), 0));

    const auto box = quarter.GetBoundingBox();
    EXPECT_TRUE(VecNear(box.min, {0, 0, 0}));
    EXPECT_TRUE(VecNear(box.max, {1, 1, 0}));

    const auto sphere = quarter.GetBoundingSphere();
    for (const Vec3d& p : points) EXPECT_LE((p - sphere.centre).Length(), sphere.radius + kTol);
}

TEST(Ellipse, ExactBoundingBox) {
    const auto unit = kUnitCircle.GetBoundingBox();
    EXPECT_TRUE(VecNear(unit.min, {-1, -1, 0}));
    EXPECT_TRUE(VecNear(unit.max, {1, 1, 0}));
    EXPECT_EQ(unit.min.z, 0.0);
    EXPECT_EQ(unit.max.z, 0.0);

    // A tilted ellipse with skewed axes: the box touches the densely sampled curve.
    const Ellipse3d e({1, 2, 3}, {2, 1, 0}, {0.5, 1, 1.5});
    BoundingBoxImpl<Vec3d> sampled;
    for (int i = 0; i < 20000; ++i) sampled.ExpandToInclude(e.centre + e.GetOffsetAt(2 * kPi * i / 20000));
    const auto box = e.GetBoundingBox();
    EXPECT_TRUE(VecNear(box.min, sampled.min, 1e-6));
    EXPECT_TRUE(VecNear(box.max, sampled.max, 1e-6));
    EXPECT_LE(box.min.x, sampled.min.x);
    EXPECT_GE(box.max.y, sampled.max.y);

    const Ellipse3d zero({4, 5, 6}, {}, {});
    EXPECT_EQ(zero.GetLength(), 0.0);
    EXPECT_EQ(zero.GetBoundingBox().min, zero.centre);
    EXPECT_EQ(zero.GetBoundingBox().max, zero.centre);
    EXPECT_EQ(zero.GetBoundingSphere().centre, zero.centre);
    EXPECT_EQ(zero.GetBoundingSphere().radius, 0.0);
}

TEST(Ellipse, ExtentsAndOffsets) {
    EXPECT_EQ(kUnitCircle.GetHalfExtentAlong({0, 0, 3}), Vec3d());
    EXPECT_EQ(kUnitCircle.GetOffsetTowards({0, 0, 3}), Vec3d());

    const Ellipse3d c({1, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(VecNear(c.GetExtentAlong({1, 0, 0}), {2, 0, 0}));
    EXPECT_TRUE(VecNear(c.GetExtentAlong({2, 0, 0}), {2, 0, 0}));
    EXPECT_TRUE(VecNear(c.GetHalfExtentAlong({1, 1, 0}), {0.5 * std::sqrt(2.0), 0.5 * std::sqrt(2.0), 0}));
    EXPECT_TRUE(VecNear(c.GetOffsetTowards({1, 1, 5}), {std::sqrt(0.5), std::sqrt(0.5), 0}));

    // Half extent of a stretched ellipse along a diagonal matches sampling.
    const Ellipse3d e({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
    const Vec3d s(1, 1, 0);
    double best = -1e9;
    for (int i = 0; i < 20000; ++i) best = std::max(best, e.GetOffsetAt(2 * kPi * i / 20000).Dot(s));
    EXPECT_NEAR(e.GetHalfExtentAlong(s).Dot(s), best, 1e-6);
    EXPECT_NEAR(e.GetHalfExtentAlong(s).Dot(s), std::sqrt(10.0), kTol);
    EXPECT_NEAR(e.GetHalfExtentAlong(s).Cross(s).Length(), 0.0, kTol);

    EXPECT_TRUE(VecNear(e.GetOffsetAt(kPi / 2), {0, 1, 0}));
}

TEST(Ellipse, BoundingSphereOverTheParallelogramCorners) {
    const auto s = kUnitCircle.GetBoundingSphere();
    const Vec3d corners[] = {{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}};
    for (const Vec3d& p : corners) EXPECT_LE((p - s.centre).Length(), s.radius + kTol);
    EXPECT_GE(s.radius, std::sqrt(2.0) - kTol);
}

}  // namespace
