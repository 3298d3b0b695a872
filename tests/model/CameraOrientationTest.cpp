#include "model/CameraOrientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kTol = 1e-12;
const double kHalfRoot2 = 0.5 * std::sqrt(2.0);

::testing::AssertionResult Near(const Vec3d& actual, const Vec3d& expected, double tol = kTol) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(CameraOrientation, OrthogonalUpNeedsAViewAwayFromTheReference) {
    const Vec3d up(0, 1, 0);
    const Vec3d diagonal = Vec3d(1, 1, 0).GetNormalized();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        Vec3d d;
        Vec3d r;
        double m;
        bool result;
        Vec3d out;
    } cases[] = {
        {"straight up", {0, 1, 0}, up, 1e-6, false, {}},
        {"straight down", {0, -1, 0}, up, 1e-6, false, {}},
        {"level", {1, 0, 0}, up, 1e-6, true, {0, 1, 0}},
        {"diagonal", diagonal, up, 1e-6, true, {-kHalfRoot2, kHalfRoot2, 0}},
        {"cross exactly at the minimum", {1, 0, 0}, {0, 0.5, 0}, 0.25, false, {}},
        {"cross just above the minimum", {1, 0, 0}, {0, 0.5, 0}, 0.2499, true, {0, 1, 0}},
        {"reference not unit, view tilted", Vec3d(0, 1, 1).GetNormalized(), {0, 3, 0}, 1e-6, true,
         Vec3d(0, 1, -1).GetNormalized()},
        {"no view", {nan, 0, 0}, up, 1e-6, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3d sentinel(7, 8, 9);
        Vec3d out = sentinel;
        EXPECT_EQ(ComputeOrthogonalUp(c.d, c.r, &out, c.m), c.result);
        EXPECT_TRUE(Near(out, c.result ? c.out : sentinel));
        EXPECT_EQ(ComputeOrthogonalUp(c.d, c.r, nullptr, c.m), c.result);
        if (c.result) {
            EXPECT_NEAR(out.Dot(c.d), 0.0, kTol);
            EXPECT_GT(out.Dot(c.r), 0.0);
        }
    }
}

// A camera path given by two functions of the parameter, recording the
// parameters it is asked for.
struct Path {
    Path(std::function<Vec3d(double)> eye_, std::function<Vec3d(double)> target_)
        : eye(std::move(eye_)), target(std::move(target_)) {}

    std::function<Vec3d(double)> eye;
    std::function<Vec3d(double)> target;
    std::vector<double> asked;

    CameraEyeAndTargetFunction Function() {
        return [this](double t, Vec3d& p, Vec3d& q) {
            asked.push_back(t);
            p = eye(t);
            q = target(t);
        };
    }
    void Refine(CameraUpVectorMap& ups, double t0, double t1) {
        RefineCameraUpVectors(ups, Function(), t0, t1, eye(t0), eye(t1), target(t0), target(t1));
    }
};

TEST(CameraOrientation, RefinementSplitsOnlyWhileTheCameraOrItsTargetMoves) {
    // Standing still, the target moving less than 0.1: nothing at all.
    Path still{[](double) { return Vec3d(0, 0, 0); }, [](double t) { return Vec3d(0.09 * t, 0, 5); }};
    CameraUpVectorMap ups;
    still.Refine(ups, 0, 1);
    EXPECT_TRUE(ups.empty());
    EXPECT_TRUE(still.asked.empty());

    // Only the target moves, 0.35 in all: split into quarters, depth first.
    Path turning{[](double) { return Vec3d(0, 0, 0); }, [](double t) { return Vec3d(0.35 * t, 0, 5); }};
    ups = {{0.0, {0, 1, 0}}, {1.0, {0, 1, 0}}};
    turning.Refine(ups, 0, 1);
    EXPECT_EQ(turning.asked, (std::vector<double>{0.5, 0.25, 0.75}));
    ASSERT_EQ(ups.size(), 5u);
    for (const auto& [t, u] : ups) EXPECT_TRUE(Near(u, {0, 1, 0})) << t;

    // Moving camera, ends up and sideways: every new up is unit and
    // perpendicular to the view there.
    Path moving{[](double t) { return Vec3d(0, 0, 2 * t); }, [](double t) { return Vec3d(0, 0, 2 * t + 1); }};
    ups = {{3.0, {0, 1, 0}}, {4.0, {1, 0, 0}}};
    moving.Refine(ups, 3, 4);
    EXPECT_EQ(moving.asked.front(), 3.5);
    EXPECT_EQ(ups.size(), 2u + 31u);  // moves of 2 halve five times below 0.1
    EXPECT_TRUE(Near(ups[3.5], {kHalfRoot2, kHalfRoot2, 0}));
    for (const auto& [t, u] : ups) {
        EXPECT_NEAR(u.Length(), 1.0, kTol) << t;
        EXPECT_NEAR(u.z, 0.0, kTol) << t;
    }
    EXPECT_GT(ups[3.25].y, ups[3.75].y);
}

TEST(CameraOrientation, RefinementFallsBackToAPerpendicularOfTheView) {
    const struct {
        const char* name;
        Vec3d view;
        Vec3d u0, u1;
        Vec3d expected;
    } cases[] = {
        {"opposite ends, view along z", {0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {0, 1, 0}},
        {"opposite ends, view along x", {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}},
        {"opposite ends, view along y", {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}},
        {"sum along the view", {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
        {"sum against a tilted view", Vec3d(3, 2, 1).GetNormalized(), {-3, -2, -1}, {-3, -2, -1},
         Vec3d(2, -3, 0).GetNormalized()},
        {"no view", {0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera slides sideways by 0.15 while keeping its view; with no
        // view, position and target meet at the midpoint.
        const Vec3d side = std::fabs(c.view.x) > 0.5 ? Vec3d(0, 0.15, 0) : Vec3d(0.15, 0, 0);
        Path path{[&](double t) { return side * t; },
                  [&](double t) {
                      if (c.view == Vec3d()) return side * (1 - t);
                      return side * t + c.view;
                  }};
        CameraUpVectorMap ups{{0.0, c.u0}, {1.0, c.u1}};
        path.Refine(ups, 0, 1);
        EXPECT_EQ(path.asked.front(), 0.5);
        EXPECT_TRUE(Near(ups[0.5], c.expected));
    }
}

TEST(CameraOrientation, RefinementEntersMissingEndsAsZero) {
    Path path{[](double t) { return Vec3d(0, 0, 0.15 * t); }, [](double t) { return Vec3d(0, 0, 0.15 * t + 1); }};
    CameraUpVectorMap ups;
    path.Refine(ups, 0, 1);
    ASSERT_EQ(ups.size(), 3u);
    EXPECT_EQ(ups[0.0], Vec3d());
    EXPECT_EQ(ups[1.0], Vec3d());
    EXPECT_TRUE(Near(ups[0.5], {0, 1, 0}));
}

TEST(CameraOrientation, RefinementEndsOnPathsThatJump) {
    // A cut at t = 0.3: the eye jumps by 10, however short the interval.
    Path jump{[](double t) { return t < 0.3 ? Vec3d(0, 0, 0) : Vec3d(10, 0, 0); },
              [](double t) { return (t < 0.3 ? Vec3d(0, 0, 0) : Vec3d(10, 0, 0)) + Vec3d(0, 0, 1); }};
    CameraUpVectorMap ups{{0.0, {0, 1, 0}}, {1.0, {0, 1, 0}}};
    jump.Refine(ups, 0, 1);
    EXPECT_GE(jump.asked.size(), 40u);
    EXPECT_LE(jump.asked.size(), 41u);  // one interval per halving holds the cut
    EXPECT_NEAR(jump.asked.back(), 0.3, 1e-11);
    for (const auto& [t, u] : ups) EXPECT_TRUE(Near(u, {0, 1, 0})) << t;

    // Points that are not finite end the splitting where they appear.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Path broken{[&](double t) { return t > 0.6 ? Vec3d(nan, 0, 0) : Vec3d(t, 0, 0); },
                [](double t) { return Vec3d(t, 0, 1); }};
    ups = {{0.0, {0, 1, 0}}, {1.0, {0, 1, 0}}};
    broken.Refine(ups, 0, 1);  // eye at 1 is NaN: nothing
    EXPECT_TRUE(broken.asked.empty());
    RefineCameraUpVectors(ups, broken.Function(), 0, 1, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1});
    for (const double t : broken.asked) EXPECT_LE(t, 0.75);
    for (const auto& [t, u] : ups) EXPECT_TRUE(std::isfinite(u.x)) << t;
    const std::size_t asked = broken.asked.size();
    const std::size_t entries = ups.size();
    RefineCameraUpVectors(ups, broken.Function(), 0, 1, {0, 0, 0}, {inf, 0, 0}, {0, 0, 1}, {1, 0, 1});
    RefineCameraUpVectors(ups, broken.Function(), 0, nan, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1});
    EXPECT_EQ(broken.asked.size(), asked);
    EXPECT_EQ(ups.size(), entries);

    // Parameters with no double between them are not split.
    const double t0 = 9007199254740992.0;  // 2^53: neighbours are 2 apart
    Path far{[t0](double t) { return Vec3d(t - t0, 0, 0); }, [t0](double t) { return Vec3d(t - t0, 0, 1); }};
    ups.clear();
    far.Refine(ups, t0, t0 + 2);
    EXPECT_TRUE(far.asked.empty());
    EXPECT_EQ(ups.size(), 2u);
}

TEST(CameraOrientation, SlerpFollowsTheShorterArc) {
    const Vec3d x(1, 0, 0);
    const Vec3d y(0, 1, 0);
    Vec3d out;
    SlerpDirection(out, x, y, 0.5);
    EXPECT_TRUE(Near(out, {kHalfRoot2, kHalfRoot2, 0}));
    SlerpDirection(out, x, y, 0.0);
    EXPECT_TRUE(Near(out, x));
    SlerpDirection(out, x, y, 1.0);
    EXPECT_TRUE(Near(out, y));
    const Vec3d tilted = Vec3d(1, 2, 3).GetNormalized();
    SlerpDirection(out, x, tilted, 1.0 / 3.0);
    EXPECT_NEAR(out.Length(), 1.0, kTol);
    EXPECT_NEAR(std::acos(out.Dot(x)), std::acos(tilted.Dot(x)) / 3, 1e-9);

    for (const double f : {0.0, 0.3, 1.0, 2.0}) {
        out = Vec3d(5, 5, 5);
        SlerpDirection(out, tilted, tilted, f);
        EXPECT_EQ(out, tilted) << f;
        SlerpDirection(out, Vec3d(), y, f);
        EXPECT_EQ(out, Vec3d()) << f;
    }
}

TEST(CameraOrientation, SlerpBetweenOppositeDirectionsStaysUnit) {
    const Vec3d x(1, 0, 0);
    const Vec3d nearlyOpposite = Vec3d(-1, 1e-9, 0).GetNormalized();
    const Vec3d almostOpposite = Vec3d(-1, 1e-3, 0).GetNormalized();
    for (const Vec3d& b : {Vec3d(-1, 0, 0), nearlyOpposite, almostOpposite}) {
        for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            SCOPED_TRACE(f);
            Vec3d out;
            SlerpDirection(out, x, b, f);
            EXPECT_NEAR(out.Length(), 1.0, 1e-9);
            EXPECT_NEAR(std::acos(std::clamp(out.Dot(x), -1.0, 1.0)), f * std::acos(b.Dot(x)), 1e-6);
        }
    }
    // Exactly opposite: a turns towards its fixed perpendicular.
    Vec3d out;
    SlerpDirection(out, x, Vec3d(-1, 0, 0), 0.5);
    EXPECT_TRUE(Near(out, {0, 0, -1}));
    SlerpDirection(out, x, Vec3d(-1, 0, 0), 1.0);
    EXPECT_TRUE(Near(out, {-1, 0, 0}));
    // Just outside the fallback, the great circle through b still decides.
    SlerpDirection(out, x, almostOpposite, 0.5);
    const double half = std::acos(almostOpposite.Dot(x)) / 2;
    EXPECT_TRUE(Near(out, {std::cos(half), std::sin(half), 0}, 1e-9));
}

}  // namespace
