#pragma once

#include "math/RandomGenerator.h"

#include <boost/random/linear_congruential.hpp>
#include <boost/random/uniform_real_distribution.hpp>

// The light seeded generator: the 48-bit linear congruential engine of the
// drand48 family (multiplier 0x5DEECE66D, increment 0xB, modulus 2^48, each
// output the upper 31 bits of the state) with a uniform real distribution
// over [0, 1). Each value takes one engine output z and is z / 2^31. A new
// generator stands in the engine's default state (that of seed 1, 0x1330E,
// nothing discarded). Not for use from several threads at once.
class RoughRandomGenerator : public RandomGenerator {
public:
    RoughRandomGenerator();
    RoughRandomGenerator(const RoughRandomGenerator& other);
    RoughRandomGenerator& operator=(const RoughRandomGenerator& other);
    ~RoughRandomGenerator() override;

    std::unique_ptr<RandomGenerator> Clone() const override;
    // The engine takes the seed's 32-bit pattern (state = seed * 65536 +
    // 0x330E; -1 gives 4294967295), then seed % 100 + 127 values are
    // discarded (the remainder truncating toward zero: 28 to 226).
    void Seed(int seed) override;
    // The 48-bit state as one unsigned decimal number.
    void WriteState(std::ostream& out) const override;
    // Reads one unsigned decimal number; a failed read, or a number above
    // 2^48 - 1 (which fails the stream), leaves the state as it was.
    void ReadState(std::istream& in) override;
    double NextDouble() override;

private:
    boost::random::rand48 engine_;
    boost::random::uniform_real_distribution<double> distribution_;
};
