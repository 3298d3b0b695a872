#include "engine/locomotion/RayFan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr float kNoHit = -1.0f;

// A fan whose rays carry the given distances and values; each ray's hit
// point x is its index, so the chosen ray can be read back.
RayFan Fan(const std::vector<float>& distances, const std::vector<float>& values = {}) {
    RayFan fan(static_cast<int>(distances.size()));
    for (std::size_t i = 0; i < distances.size(); ++i) {
        fan[i].distance = distances[i];
        fan[i].value = values.empty() ? 0.0f : values[i];
        fan[i].position = Vec3f{static_cast<float>(i), 0.0f, 0.0f};
    }
    return fan;
}

// The index of the chosen ray, or -1 when the selection answered false (the
// out entry must then be untouched).
template <class Select>
int Chosen(const RayFan& fan, Select select) {
    RayHit out;
    out.position = Vec3f{-7.0f, -7.0f, -7.0f};
    if (!select(fan, out)) {
        EXPECT_EQ(-7.0f, out.position.x) << "out entry left alone";
        return -1;
    }
    return static_cast<int>(out.position.x);
}

TEST(RayFan, RaysTurnFromPlusZTowardsPlusXInEqualSteps) {
    const RayFan four(4);
    ASSERT_EQ(4u, four.GetCount());
    const Vec3f expected[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i].x, four[i].direction.x, 1e-6);
        EXPECT_EQ(0.0f, four[i].direction.y);
        EXPECT_NEAR(expected[i].z, four[i].direction.z, 1e-6);
        EXPECT_EQ(kNoHit, four[i].distance);
        EXPECT_EQ(0.0f, four[i].value);
        EXPECT_EQ(0.0f, four[i].position.x);
    }
    const RayFan seventeen(17);
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_NEAR(1.0f, seventeen[i].direction.Length(), 1e-6);
        const double angle = std::atan2(seventeen[i].direction.x, seventeen[i].direction.z);
        const double turn = 2 * std::numbers::pi;
        EXPECT_NEAR(std::remainder(turn * static_cast<double>(i) / 17, turn), angle, 1e-5) << i;
    }
    EXPECT_EQ(0u, RayFan(0).GetCount());
    EXPECT_EQ(0u, RayFan(-3).GetCount());
    EXPECT_EQ(0u, RayFan().GetCount());

    RayFan made;
    made.AddRay(Vec3f{3, 0, 4});
    made.AddRay(Vec3f{0, 0, 0});
    EXPECT_FLOAT_EQ(0.6f, made[0].direction.x);
    EXPECT_FLOAT_EQ(0.8f, made[0].direction.z);
    EXPECT_EQ(0.0f, made[1].direction.Length()) << "a zero direction stays zero";
    made.SetDirection(1, Vec3f{0, 0, -9});
    EXPECT_EQ(-1.0f, made[1].direction.z);
    const RayFan copy(made);
    EXPECT_EQ(made[0].direction.x, copy[0].direction.x);
}

TEST(RayFan, TheNearestHitIsTheMiddleOfTheFirstRunOfTheBestDistance) {
    const struct {
        const char* name;
        std::vector<float> distances;
        int chosen;
    } cases[] = {
        {"three in a row", {kNoHit, kNoHit, kNoHit, kNoHit, kNoHit, 3, 3, 3, kNoHit}, 6},
        {"equal hits apart", {kNoHit, kNoHit, 2, 5, 5, 5, 5, 5, 5, 2}, 2},
        {"a run of two rounds down", {4, 1, 1, 4}, 1},
        {"a strictly smaller one starts again", {2, 2, 1, 2}, 2},
        {"a ray without hit breaks a run", {2, kNoHit, 2}, 0},
        {"runs do not wrap", {1, 5, 5, 1}, 0},
        {"distance 0 is a hit", {kNoHit, 0}, 1},
        {"no hit", {kNoHit, kNoHit, kNoHit}, -1},
        {"no rays", {}, -1},
    };
    for (const auto& c : cases) {
        const RayFan fan = Fan(c.distances);
        EXPECT_EQ(c.chosen, Chosen(fan, [](const RayFan& f, RayHit& out) { return f.SelectNearestHit(out); }))
            << c.name;
    }
}

TEST(RayFan, SelectionByValueUsesTheSameRuns) {
    const struct {
        const char* name;
        std::vector<float> distances;
        std::vector<float> values;
        bool preferLarger;
        int chosen;
    } cases[] = {
        {"largest", {1, 1, 1, 1}, {3, 9, 9, 2}, true, 1},
        {"smallest", {1, 1, 1, 1}, {3, 9, 9, 2}, false, 3},
        {"middle of three largest", {1, 1, 1, 1, 1}, {9, 9, 9, 1, 9}, true, 1},
        {"rays without hit are not read", {kNoHit, 1, kNoHit}, {100, 5, 100}, true, 1},
        {"no hit", {kNoHit}, {1}, true, -1},
    };
    for (const auto& c : cases) {
        const RayFan fan = Fan(c.distances, c.values);
        const auto select = [&](const RayFan& f, RayHit& out) { return f.SelectByValue(c.preferLarger, out); };
        EXPECT_EQ(c.chosen, Chosen(fan, select)) << c.name;
    }
}

TEST(RayFan, ThresholdSelectionTakesTheNearestRayThatReachesIt) {
    const struct {
        const char* name;
        std::vector<float> distances;
        std::vector<float> values;
        bool preferLarger;
        float threshold;
        int chosen;
    } cases[] = {
        {"none reaches: the largest value", {5, 4, 3}, {1, 3, 2}, true, 5, 1},
        {"none reaches: the smallest value", {5, 4, 3}, {4, 3, 6}, false, 2, 1},
        {"the nearest of those that reach", {5, 4, 2, 1}, {1, 6, 7, 4}, true, 5, 2},
        {"a ray that reaches beats a nearer one that does not", {1, 9}, {4, 6}, true, 5, 1},
        {"from the first that reaches on, the rest must reach too", {9, 1, 9}, {6, 4, 6}, true, 5, 0},
        {"a run equal in distance and value", {3, 3, 3, 1}, {6, 6, 6, 2}, true, 5, 1},
        {"tie on the value, other distance, next: a new best run", {1, 2}, {3, 3}, true, 5, 1},
        {"tie on the distance, other value, next: a new best run", {2, 2, 2}, {6, 7, 7}, true, 5, 1},
        {"tie after a ray that does not reach: ignored", {2, 9, 2}, {6, 1, 6}, true, 5, 0},
        {"prefer smaller values", {1, 4, 3}, {5, 1, 0}, false, 2, 2},
        {"no hit", {kNoHit, kNoHit}, {9, 9}, true, 5, -1},
    };
    for (const auto& c : cases) {
        const RayFan fan = Fan(c.distances, c.values);
        EXPECT_EQ(c.chosen, Chosen(fan, [&](const RayFan& f, RayHit& out) {
                      return f.SelectByThreshold(c.preferLarger, c.threshold, out);
                  }))
            << c.name;
    }
}

}  // namespace
