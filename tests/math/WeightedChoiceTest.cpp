#include "math/RandomGenerator.h"
#include "math/RoughRandomGenerator.h"
#include "tests/math/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(WeightedChoice, PicksByOneScaledDraw) {
    struct Case {
        std::vector<double> weights;
        double draw;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // Weights summing to exactly 1: the draw is used as it is.
        {{0.2, 0.8}, 0.1, 0},
        {{0.2, 0.8}, 0.2, 0},  // a draw on a boundary stays with the weight below
        {{0.2, 0.8}, 0.5, 1},
        {{0.2, 0.3, 0.5}, 0.2, 0},
        {{0.2, 0.3, 0.5}, 0.45, 1},
        {{0.2, 0.3, 0.5}, 0.99, 2},
        // Any other sum scales the draw: 0.6 x 4 = 2.4 lies in the third weight.
        {{1, 1, 2}, 0.6, 2},
        {{1, 1, 2}, 0.25, 0},
        {{3, 1}, 0.8, 1},
        // All weights zero: e is 0, which the first weight does not fall short of.
        {{0, 0, 0}, 0.7, 0},
        // A zero weight is skipped unless e is exactly at its boundary.
        {{0.5, 0, 0.5}, 0.75, 2},
        // An e left above every weight (here a scripted draw past 1) ends on
        // the last index.
        {{0.2, 0.8}, 1.5, 1},
        // Negative weights are not guarded against: e = -1 is not above -1.
        {{-1, -1}, 0.5, 0},
        // Not-a-number weights still give an index of the list.
        {{nan, 1}, 0.5, 0},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(random.ChooseWeightedIndex(c.weights), c.expected) << c.draw;
        EXPECT_EQ(random.Draws(), 1u);
    }
}

TEST(WeightedChoice, FewerThanTwoWeightsDrawNothing) {
    ScriptedRandom random({});
    EXPECT_EQ(random.ChooseWeightedIndex(std::vector<double>{}), -1);
    EXPECT_EQ(random.ChooseWeightedIndex(std::vector<double>{0.0}), 0);
    EXPECT_EQ(random.ChooseWeightedIndex(std::vector<double>{7.5}), 0);
    EXPECT_EQ(random.Draws(), 0u);

    // On a seeded generator a pick among several weights takes exactly one
    // value of its sequence.
    RoughRandomGenerator picked;
    RoughRandomGenerator plain;
    picked.Seed(9);
    plain.Seed(9);
    const std::vector<double> weights = {2, 5, 1};
    for (int i = 0; i < 20; ++i) {
        const double e = plain.NextDouble() * 8;
        const int expected = e <= 2 ? 0 : (e <= 7 ? 1 : 2);
        EXPECT_EQ(picked.ChooseWeightedIndex(weights), expected);
    }
    EXPECT_EQ(picked.NextDouble(), plain.NextDouble());
}

}  // namespace
