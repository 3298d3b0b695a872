#include "geometry/NearestPickTracker.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace geometry {
namespace {

using test::MakeRay;

// Offers the points in order; answers which offers were taken and the point kept.
std::vector<bool> OfferAll(NearestPickTracker& tracker, const std::vector<Vec3d>& points) {
    std::vector<bool> taken;
    for (const Vec3d& p : points) {
        Vec3d out(7, 7, 7);
        const bool accepted = tracker.Offer(p, &out);
        EXPECT_EQ(out, accepted ? p : Vec3d(7, 7, 7)) << p;
        taken.push_back(accepted);
    }
    return taken;
}

TEST(NearestPickTracker, ScoresAndDepthsDecide) {
    // Along +x with a distance tolerance: the score is the distance from the axis.
    const PickRay ray = MakeRay({0, 0, 0}, {1, 0, 0}, 0.1);
    const Vec3d deepNear(5, 0.0100, 0);
    const Vec3d shallowNear(3, 0, 0.0105);
    const Vec3d deepBest(9, 0.010, 0);
    const Vec3d shallowWorse(1, 0.012, 0);
    const struct {
        const char* name;
        std::vector<Vec3d> points;
        std::vector<bool> taken;
        Vec3d kept;
    } cases[] = {
        {"near tie, smaller depth later", {deepNear, shallowNear}, {true, true}, shallowNear},
        {"near tie, smaller depth first", {shallowNear, deepNear}, {true, false}, shallowNear},
        {"clear win, whatever the depth", {deepBest, shallowWorse}, {true, false}, deepBest},
        {"clear win arriving later", {shallowWorse, deepBest}, {true, true}, deepBest},
        {"exact tie keeps the earlier point", {{5, 0.01, 0}, {5, 0, -0.01}}, {true, false}, {5, 0.01, 0}},
        {"later NaN refused", {{5, 0, 0}, {std::nan(""), 0, 0}}, {true, false}, {5, 0, 0}},
    };
    for (const auto& c : cases) {
        NearestPickTracker tracker(ray);
        EXPECT_FALSE(tracker.HasPoint()) << c.name;
        EXPECT_EQ(OfferAll(tracker, c.points), c.taken) << c.name;
        EXPECT_TRUE(tracker.HasPoint()) << c.name;
        EXPECT_EQ(tracker.GetPoint(), c.kept) << c.name;
    }

    // The first candidate is always taken, even one that cannot be scored.
    NearestPickTracker first(ray);
    EXPECT_TRUE(first.Offer({std::nan(""), 0, 0}, nullptr));
    EXPECT_FALSE(first.Offer({1, 0, 0}, nullptr));
}

TEST(NearestPickTracker, WithoutToleranceTheAngleDecides) {
    // (10, 1) lies 0.0997 rad off the axis, (1, 0.2) 0.197 rad: the farther
    // point from the axis wins because it is seen at the smaller angle.
    NearestPickTracker tracker(MakeRay({0, 0, 0}, {1, 0, 0}, 0.0, 0.3));
    EXPECT_EQ(OfferAll(tracker, {{1, 0.2, 0}, {10, 1, 0}}), (std::vector<bool>{true, true}));
    EXPECT_EQ(tracker.GetPoint(), Vec3d(10, 1, 0));

    NearestPickTracker byDistance(MakeRay({0, 0, 0}, {1, 0, 0}, 0.5, 0.3));
    EXPECT_EQ(OfferAll(byDistance, {{1, 0.2, 0}, {10, 1, 0}}), (std::vector<bool>{true, false}));
    EXPECT_EQ(byDistance.GetPoint(), Vec3d(1, 0.2, 0));
}

}  // namespace
}  // namespace geometry
