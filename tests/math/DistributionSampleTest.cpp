#include "math/DiscreteDistributions.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Draw pairs of the polar method with known deviates:
// (0.75, 0.75) gives a = b = 0.5, s = 0.5, z = +sqrt(ln 2);
// (0.75, 0.25) gives b = -0.5, z = -sqrt(ln 2).
const double kZ = std::sqrt(std::log(2.0));
const std::vector<double> kPlusZ = {0.75, 0.75};
const std::vector<double> kMinusZ = {0.75, 0.25};

// count copies of pair, then tail.
std::vector<double> Repeat(const std::vector<double>& pair, int count, const std::vector<double>& tail = {}) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), pair.begin(), pair.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest value a [0, 1) generator can give.
const double kAlmostOne = 1 - DBL_EPSILON / 2;

}  // namespace

TEST(DistributionSample, ConstantAndInvalidDrawNothing) {
    ScriptedRandom random({});
    EXPECT_EQ(ConstantDistribution(4.5).Sample(random), 4.5);
    EXPECT_EQ(InvalidDistribution().Sample(random), 0);
    EXPECT_EQ(random.Draws(), 0u);
}

TEST(DistributionSample, Uniform) {
    struct Case {
        double min, max, u, expected;
    };
    const Case cases[] = {
        {1, 5, 0.25, 2},
        {2, 2, 0.7, 2},
        {3, 1, 0.5, 2},  // reversed bounds still give min + u * (max - min)
        {3, 1, 0.0, 3},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.u});
        EXPECT_DOUBLE_EQ(UniformDistribution(c.min, c.max).Sample(random), c.expected)
            << c.min << ".." << c.max << " u=" << c.u;
    }
}

TEST(DistributionSample, Triangular) {
    struct Case {
        double min, max, mode;
        std::vector<double> draws;
        double expected;
    };
    const Case cases[] = {
        {5, 5, 1, {}, 5},                           // empty range: min, no draw
        {5, 1, 3, {}, 3},                           // reversed: the mode, no draw
        {0, 4, 1, {0.25}, 1},                       // rising side up to u = (mode - min) / range
        {0, 4, 1, {0.625}, 4 - std::sqrt(4.5)},     // falling side
        {0, 4, 9, {0.25}, 2},                       // mode clamped to max: 4 * sqrt(u)
        {0, 4, -3, {0.75}, 2},                      // mode clamped to min: 4 - 4 * sqrt(1 - u)
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_DOUBLE_EQ(TriangularDistribution(c.min, c.max, c.mode).Sample(random), c.expected)
            << c.min << ".." << c.max << " mode " << c.mode;
        EXPECT_EQ(random.Draws(), c.draws.size());
    }
}

TEST(DistributionSample, NormalUsesTheSecondValueOfAcceptedPolarPairs) {
    // (0.5, 0.5) gives s = 0 and (0, 0) gives s = 2: both pairs are redrawn.
    ScriptedRandom random({0.5, 0.5, 0.0, 0.0, 0.75, 0.75});
    EXPECT_DOUBLE_EQ(NormalDistribution(-10, 10, 1, 2).Sample(random), 1 + 2 * kZ);
    EXPECT_EQ(random.Draws(), 6u);

    // a = 0.5, b = 0.2: the deviate is built from b.
    ScriptedRandom asymmetric({0.75, 0.6});
    const double s = 0.29;
    EXPECT_DOUBLE_EQ(NormalDistribution(-10, 10, 0, 1).Sample(asymmetric), 0.2 * std::sqrt(-2 * std::log(s) / s));
}

TEST(DistributionSample, NormalFallBacks) {
    {
        ScriptedRandom random({});
        EXPECT_EQ(NormalDistribution(4, 2, 3.5, 1).Sample(random), 3.5);  // reversed bounds: the mean
        EXPECT_EQ(random.Draws(), 0u);
    }
    {
        ScriptedRandom random({0.9, 0.3});
        EXPECT_EQ(NormalDistribution(0, 2, 1.25, 0).Sample(random), 1.25);  // std 0: first deviate accepted
        EXPECT_EQ(random.Draws(), 2u);
    }
}

TEST(DistributionSample, NormalGivesTheClampedMeanOnTheTenThousandthDeviate) {
    // Range [0, 3], mean 5 (clamped to 3), std 2: +z gives 4.67 (rejected),
    // -z gives 1.33 (accepted).
    const NormalDistribution normal(0, 3, 5, 2);
    {
        ScriptedRandom random(Repeat(kPlusZ, 9998, kMinusZ));
        EXPECT_DOUBLE_EQ(normal.Sample(random), 3 - 2 * kZ);  // the 9,999th deviate is used
    }
    {
        ScriptedRandom random(Repeat(kPlusZ, 9999, kMinusZ));
        EXPECT_EQ(normal.Sample(random), 3);  // the 10,000th is not
        EXPECT_EQ(random.Draws(), 20000u);
    }
}

TEST(DistributionSample, LogNormal) {
    {
        ScriptedRandom random(kPlusZ);
        EXPECT_DOUBLE_EQ(LogNormalDistribution(1, 100, 1, 0.5).Sample(random), std::exp(0.5 * kZ + 1) + 1);
    }
    {
        ScriptedRandom random({});
        EXPECT_EQ(LogNormalDistribution(20, 10, 1.5, 0.1).Sample(random), 1.5);  // shift above max: mu itself
    }
    // mu 2, sigma 0.5, max 5: +z gives 11.2 (rejected), -z gives 4.87 (accepted).
    const LogNormalDistribution logNormal(0, 5, 2, 0.5);
    {
        ScriptedRandom random(Repeat(kPlusZ, 9999, kMinusZ));
        EXPECT_DOUBLE_EQ(logNormal.Sample(random), std::exp(2 - 0.5 * kZ));  // every one of the 10,000 tries counts
    }
    {
        ScriptedRandom random(kPlusZ, true);
        EXPECT_EQ(logNormal.Sample(random), 5);  // min(exp(sigma^2 / 2 + mu), max)
        EXPECT_EQ(random.Draws(), 20000u);
    }
}

TEST(DistributionSample, Exponential) {
    {
        ScriptedRandom random({std::exp(-1.0)});
        EXPECT_DOUBLE_EQ(ExponentialDistribution(1, 100, 2).Sample(random), 3);  // shift - ln(u) * scale
    }
    {
        ScriptedRandom random({});
        EXPECT_EQ(ExponentialDistribution(1, 100, 0).Sample(random), 0);  // scale 0
        EXPECT_EQ(ExponentialDistribution(5, 4, 2).Sample(random), 7);    // shift above max: shift + scale
        EXPECT_EQ(random.Draws(), 0u);
    }
    {
        // u = 0 gives an infinite value, rejected like any value above max.
        ScriptedRandom random({0.0, kAlmostOne});
        const double x = ExponentialDistribution(5, 100, 2).Sample(random);
        EXPECT_GE(x, 5);
        EXPECT_LT(x, 5.001);
    }
    {
        ScriptedRandom random({0.01}, true);
        EXPECT_EQ(ExponentialDistribution(0, 1, 2).Sample(random), 1);  // min(mean, max) after 10,000 draws
        EXPECT_EQ(random.Draws(), 10000u);
    }
}

TEST(DistributionSample, GeneratorGivingNaNEndsWithTheFallBacks) {
    ScriptedRandom random({kNaN}, true);
    EXPECT_EQ(NormalDistribution(0, 3, 5, 2).Sample(random), 3);
    EXPECT_EQ(LogNormalDistribution(0, 5, 2, 0.5).Sample(random), 5);
    EXPECT_EQ(ExponentialDistribution(0, 1, 2).Sample(random), 1);
    EXPECT_EQ(DiscreteNormalDistribution(0, 2, 5, 2).Sample(random), 2);
}

TEST(DistributionSample, WeightedValues) {
    struct Case {
        std::vector<double> weights, values;
        double u;
        double expected;
    };
    const Case cases[] = {
        {{1, 3}, {10, 20}, 0.0, 10},
        {{1, 3}, {10, 20}, 0.25, 10},  // a = 4u = 1: still entry 0
        {{1, 3}, {10, 20}, 0.2500001, 20},
        {{1, 1, 1}, {5}, 0.2, 5},
        {{1, 1, 1}, {5}, 0.5, 0},  // picked weight without a value
        {{0, 1}, {7, 8}, 0.0, 7},  // a draw of 0 picks entry 0 despite its weight 0
        {{0.5, 0.5}, {1, 2}, 0.75, 2},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.u});
        EXPECT_EQ(DiscreteDistribution(c.weights, c.values).Sample(random), c.expected) << "u=" << c.u;
    }
    ScriptedRandom none({});
    EXPECT_EQ(DiscreteDistribution({2}, {42}).Sample(none), 42);  // one weight: no draw
    EXPECT_EQ(DiscreteDistribution().Sample(none), 0);
    EXPECT_EQ(none.Draws(), 0u);
    ScriptedRandom once({0.5});
    EXPECT_EQ(DiscreteDistribution({1, 2}, {}).Sample(once), 0);
}

TEST(DistributionSample, Choice) {
    const ChoiceDistribution choice({1, 1, 2}, 5);
    for (const auto& [u, expected] : {std::pair{0.1, 5.0}, {0.4, 6.0}, {0.9, 7.0}}) {
        ScriptedRandom random({u});
        EXPECT_EQ(choice.Sample(random), expected) << "u=" << u;
    }
    {
        // The stored total scales the draw; a walk past the end picks the last.
        ScriptedRandom random({0.9});
        EXPECT_EQ(ChoiceDistribution({1, 1}, 5, 10).Sample(random), 6);
    }
    ScriptedRandom none({});
    EXPECT_EQ(ChoiceDistribution({}, 5).Sample(none), 4);
    EXPECT_EQ(ChoiceDistribution({}, INT_MIN).Sample(none), static_cast<double>(INT_MIN) - 1);
    EXPECT_EQ(none.Draws(), 0u);
}

TEST(DistributionSample, DiscreteUniform) {
    struct Case {
        double min, max, u, expected;
    };
    const Case cases[] = {
        {2, 4, 0.0, 2},
        {2, 4, 0.5, 3},
        {2, 4, kAlmostOne, 4},  // never max + 1
        {3, 3, 0.9, 3},
        // Bounds beyond 32 bits are taken as the nearest 32-bit limit.
        {-3e9, 3e9, 0.0, INT_MIN},
        {-3e9, 3e9, kAlmostOne, INT_MAX},
        // A NaN bound counts as 0.
        {kNaN, 4, 0.0, 0},
        {kNaN, 4, kAlmostOne, 4},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.u});
        EXPECT_EQ(DiscreteUniformDistribution(c.min, c.max).Sample(random), c.expected)
            << c.min << ".." << c.max << " u=" << c.u;
    }
}

TEST(DistributionSample, DiscreteNormal) {
    {
        ScriptedRandom random(kPlusZ);
        EXPECT_EQ(DiscreteNormalDistribution(0, 2, 1, 0.1).Sample(random), 1);
    }
    {
        // 1 + 1.45 = 2.45 lies in the half unit above max: accepted, rounded to 2.
        ScriptedRandom random(kPlusZ);
        EXPECT_EQ(DiscreteNormalDistribution(0, 2, 1, 1.45 / kZ).Sample(random), 2);
    }
    {
        // With std 1.55 / z: 2.55 and -0.55 lie beyond the half units around
        // [0, 2] and are redrawn; the zero deviate of (0.75, 0.5) gives the mean.
        ScriptedRandom random({0.75, 0.75, 0.75, 0.25, 0.75, 0.5});
        EXPECT_EQ(DiscreteNormalDistribution(0, 2, 1, 1.55 / kZ).Sample(random), 1);
        EXPECT_EQ(random.Draws(), 6u);
    }
    {
        ScriptedRandom random({});
        EXPECT_EQ(DiscreteNormalDistribution(3, 1, 1.6, 1).Sample(random), 2);  // reversed bounds: the mean, rounded
        EXPECT_EQ(random.Draws(), 0u);
    }
}

TEST(DistributionSample, DiscreteTriangular) {
    struct Case {
        double min, max, mode;
        std::vector<double> draws;
        double expected;
    };
    const Case cases[] = {
        {5, 5, 2, {}, 5},
        {5, 1, 3, {}, 3},  // reversed: the mode, no draw
        {0, 2, 1, {0.0}, 0},
        {0, 2, 1, {0.5}, 1},  // x = 1 in the middle bin
        {0, 2, 1, {kAlmostOne}, 2},
        {0, 2, 2, {1.0}, 2},  // x = max exactly stays in the top bin
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(DiscreteTriangularDistribution(c.min, c.max, c.mode).Sample(random), c.expected)
            << c.min << ".." << c.max << " mode " << c.mode;
        EXPECT_EQ(random.Draws(), c.draws.size());
    }
}

TEST(DistributionSample, DiscreteLogNormal) {
    {
        // exp(z * 0.1 + mu) = 10.7: under max + 1, rounded down to max.
        ScriptedRandom random(kPlusZ);
        EXPECT_EQ(DiscreteLogNormalDistribution(0, 10, std::log(10.7) - 0.1 * kZ, 0.1).Sample(random), 10);
    }
    {
        ScriptedRandom random({});
        // Shift above max: mu, rounded down.
        EXPECT_EQ(DiscreteLogNormalDistribution(11, 10, 2.7, 0.1).Sample(random), 2);
    }
    {
        ScriptedRandom random(kPlusZ, true);
        // Fall-back min(exp(0.125 + 2), max + 1 - 1e-7) = 5.9999999, rounded down.
        EXPECT_EQ(DiscreteLogNormalDistribution(0, 5, 2, 0.5).Sample(random), 5);
    }
}

TEST(DistributionSample, DiscreteExponential) {
    const DiscreteExponentialDistribution exponential(0, 2, 1);
    {
        ScriptedRandom random({std::exp(-2.9)});
        EXPECT_EQ(exponential.Sample(random), 2);  // up to just under 3 is taken and rounded down
    }
    {
        ScriptedRandom random({std::exp(-3.1), std::exp(-0.5)});
        EXPECT_EQ(exponential.Sample(random), 0);  // 3.1 rejected, 0.5 taken
        EXPECT_EQ(random.Draws(), 2u);
    }
    ScriptedRandom none({});
    EXPECT_EQ(DiscreteExponentialDistribution(0, 2, 0).Sample(none), 0);
}

TEST(DistributionSample, OneDistributionSampledFromSeveralThreads) {
    // Each thread has its own generator; the distribution and the type table
    // (first used here) are shared.
    const NormalDistribution normal(-10, 10, 1, 2);
    ScriptedRandom reference({0.5, 0.5, 0.75, 0.75}, true);
    const double expected = normal.Sample(reference);
    std::vector<int> matches(4, 0);
    std::vector<std::string> keys(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        threads.emplace_back([&, i] {
            keys[i] = Distribution::S_KeyFromType(Distribution::DistributionNormal);
            ScriptedRandom random({0.5, 0.5, 0.75, 0.75}, true);
            for (int k = 0; k < 100; ++k) matches[i] += normal.Sample(random) == expected ? 1 : 0;
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < matches.size(); ++i) {
        EXPECT_EQ(matches[i], 100);
        EXPECT_EQ(keys[i], "Normal");
    }
}
