#include "math/RoughRandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The engine written out independently: 48-bit state, x' = (a x + c) mod
// 2^48, each output the upper 31 bits, each value the output over 2^31.
struct PlainRand48 {
    std::uint64_t state;

    static PlainRand48 Seeded(std::uint32_t seed) { return {(std::uint64_t{seed} << 16) | 0x330Eu}; }
    double Next() {
        state = (0x5DEECE66DULL * state + 0xBULL) & ((std::uint64_t{1} << 48) - 1);
        return static_cast<double>(state >> 17) / 2147483648.0;
    }
    std::vector<double> Values(int skip, int count) {
        for (int i = 0; i < skip; ++i) Next();
        std::vector<double> values;
        for (int i = 0; i < count; ++i) values.push_back(Next());
        return values;
    }
};

std::vector<double> Draw(RandomGenerator& generator, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.NextDouble());
    return values;
}

TEST(RoughRandomGenerator, NewAndSeededGeneratorsFollowThePlainEngine) {
    // A new generator stands in the default state 0x1330E, nothing discarded.
    RoughRandomGenerator fresh;
    EXPECT_EQ(fresh.GetLowerBound(), 0.0);
    EXPECT_EQ(fresh.GetUpperBound(), 1.0);
    std::ostringstream state;
    fresh.WriteState(state);
    EXPECT_EQ(state.str(), std::to_string(0x1330E));
    const std::vector<double> unseeded = Draw(fresh, 500);
    EXPECT_EQ(unseeded, PlainRand48::Seeded(1).Values(0, 500));

    struct Case {
        int seed;
        std::uint32_t engineSeed;
        int discards;
    };
    const Case cases[] = {
        {0, 0u, 127},           {1, 1u, 128},          {99, 99u, 226},
        {-1, 4294967295u, 126}, {-99, 4294967197u, 28}, {INT_MIN, 2147483648u, 79},
    };
    for (const Case& c : cases) {
        RoughRandomGenerator generator;
        Draw(generator, 17);  // seeding forgets what went before
        generator.Seed(c.seed);
        EXPECT_EQ(Draw(generator, 500), PlainRand48::Seeded(c.engineSeed).Values(c.discards, 500)) << c.seed;
        EXPECT_EQ(generator.NextUniform(), PlainRand48::Seeded(c.engineSeed).Values(c.discards + 500, 1)[0]);
    }

    // Seed(1) seeds like the default state but discards 128 values first.
    RoughRandomGenerator one;
    one.Seed(1);
    EXPECT_NE(one.NextDouble(), unseeded.front());
}

TEST(RoughRandomGenerator, ValuesAreMultiplesOfTwoToTheMinus31BelowOne) {
    RoughRandomGenerator generator;
    generator.Seed(2024);
    double largest = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double value = generator.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        const double scaled = value * 2147483648.0;
        ASSERT_EQ(scaled, std::floor(scaled)) << value;
        largest = std::max(largest, value);
    }
    EXPECT_GT(largest, 0.999);
}

TEST(RoughRandomGenerator, StateTextAndClonesContinueTheSequence) {
    RoughRandomGenerator source;
    source.Seed(77);
    Draw(source, 33);

    std::ostringstream out;
    source.WriteState(out);
    const std::string text = out.str();
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;

    RoughRandomGenerator reader;
    std::istringstream in(text);
    reader.ReadState(in);
    EXPECT_FALSE(in.fail());

    const std::unique_ptr<RandomGenerator> clone = source.Clone();
    const std::vector<double> expected = Draw(source, 300);
    EXPECT_EQ(Draw(reader, 300), expected);
    EXPECT_EQ(Draw(*clone, 300), expected);

    // Texts that do not hold a 48-bit state fail the stream and change
    // nothing: 2^48 is one too many, the others are no number at all.
    for (const char* bad : {"281474976710656", "-1", "", "x12", "99999999999999999999999"}) {
        RoughRandomGenerator kept;
        kept.Seed(5);
        RoughRandomGenerator twin;
        twin.Seed(5);
        std::istringstream badIn(bad);
        kept.ReadState(badIn);
        EXPECT_TRUE(badIn.fail()) << bad;
        EXPECT_EQ(Draw(kept, 50), Draw(twin, 50)) << bad;
    }
    // The largest state is accepted.
    RoughRandomGenerator top;
    std::istringstream topIn("281474976710655");
    top.ReadState(topIn);
    EXPECT_FALSE(topIn.fail());
    EXPECT_EQ(top.NextDouble(), PlainRand48{281474976710655ULL}.Next());
}

}  // namespace
