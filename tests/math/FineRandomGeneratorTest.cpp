#include "math/FineRandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The plain engine the generator must follow: one output per value, divided
// by 2^32.
std::vector<double> PlainValues(std::uint32_t seed, int skip, int count) {
    std::mt19937 engine(seed);
    engine.discard(static_cast<unsigned long long>(skip));
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(static_cast<double>(engine()) / 4294967296.0);
    return values;
}

std::vector<double> Draw(RandomGenerator& generator, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.NextDouble());
    return values;
}

TEST(FineRandomGenerator, FollowsThePlainEngineAfterItsDiscards) {
    struct Case {
        int seed;
        std::uint32_t engineSeed;
        int discards;
    };
    const Case cases[] = {
        {0, 0u, 127},           {1, 1u, 128},
        {99, 99u, 226},         {1234, 1234u, 161},
        {-1, 4294967295u, 126}, {-99, 4294967197u, 28},
        {INT_MAX, 2147483647u, 174}, {INT_MIN, 2147483648u, 79},
    };
    for (const Case& c : cases) {
        FineRandomGenerator generator(c.seed);
        EXPECT_EQ(generator.GetLowerBound(), 0.0);
        EXPECT_EQ(generator.GetUpperBound(), 1.0);
        // The first value is output number discards + 1 of the plain engine,
        // and every later value the next output.
        EXPECT_EQ(Draw(generator, 1000), PlainValues(c.engineSeed, c.discards, 1000)) << c.seed;
        // The interface entry gives the same stream.
        EXPECT_EQ(generator.NextUniform(), PlainValues(c.engineSeed, c.discards + 1000, 1)[0]) << c.seed;
    }
}

TEST(FineRandomGenerator, ReseedingAndCloningRepeatTheSequence) {
    FineRandomGenerator used(7);
    Draw(used, 333);
    used.Seed(42);
    FineRandomGenerator fresh(42);
    EXPECT_EQ(Draw(used, 700), Draw(fresh, 700));

    // A clone goes on from where its source stands, independently of it.
    for (const int drawn : {0, 1, 623, 624, 900}) {
        FineRandomGenerator source(5);
        Draw(source, drawn);
        const std::unique_ptr<RandomGenerator> clone = source.Clone();
        const std::vector<double> fromClone = Draw(*clone, 1500);
        EXPECT_EQ(Draw(source, 1500), fromClone) << drawn;
    }
}

TEST(FineRandomGenerator, StateTextReadsBackAnywhereInTheBlock) {
    for (const int drawn : {0, 1, 396, 623, 624, 625, 5000}) {
        FineRandomGenerator source(2024);
        Draw(source, drawn);
        std::ostringstream out;
        source.WriteState(out);
        const std::string text = out.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 623) << drawn;
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');

        FineRandomGenerator reader(-5);
        std::istringstream in(text);
        reader.ReadState(in);
        EXPECT_FALSE(in.fail()) << drawn;
        EXPECT_EQ(Draw(reader, 2000), Draw(source, 2000)) << drawn;
    }

    // Blanks after the text are read past; a text cut short fails the stream.
    FineRandomGenerator source(11);
    std::ostringstream out;
    source.WriteState(out);
    std::istringstream padded(out.str() + " \n 17");
    FineRandomGenerator reader(0);
    reader.ReadState(padded);
    EXPECT_TRUE(padded.good());
    int next = 0;
    padded >> next;
    EXPECT_EQ(next, 17);
    EXPECT_EQ(Draw(reader, 700), Draw(source, 700));
    std::istringstream cut("1 2 3");
    reader.ReadState(cut);
    EXPECT_TRUE(cut.fail());
}

TEST(FineRandomGenerator, ValuesStayBelowOne) {
    FineRandomGenerator generator(3);
    double largest = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double value = generator.NextDouble();
        ASSERT_GE(value, 0.0);
        largest = std::max(largest, value);
    }
    EXPECT_LT(largest, 1.0);
    EXPECT_GT(largest, 0.999);
}

}  // namespace
