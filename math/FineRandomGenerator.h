#pragma once

#include "math/RandomGenerator.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_real_distribution.hpp>

// The project's seeded generator: a 32-bit Mersenne twister (MT19937) with a
// uniform real distribution over [0, 1). Each value takes one engine output
// z and is z / 2^32. Seeding discards seed % 100 + 127 values (the remainder
// truncating toward zero), so nearby seeds start far apart; the whole
// sequence follows from the seed. The engine lives inside the object and a
// draw allocates nothing. Not for use from several threads at once.
class FineRandomGenerator : public RandomGenerator {
public:
    explicit FineRandomGenerator(int seed);
    FineRandomGenerator(const FineRandomGenerator& other);
    FineRandomGenerator& operator=(const FineRandomGenerator& other);
    ~FineRandomGenerator() override;

    std::unique_ptr<RandomGenerator> Clone() const override;
    // The engine takes the seed's 32-bit pattern (-1 gives 4294967295).
    void Seed(int seed) override;
    // 624 decimal numbers separated by single blanks, no line end: the state
    // rewound to the start of its block, so a generator that reads it goes
    // on with exactly this one's next values.
    void WriteState(std::ostream& out) const override;
    // Reads 624 numbers, skipping white space after each (a stream that ends
    // after the last one is not failed by it); the next draw regenerates the
    // block.
    void ReadState(std::istream& in) override;
    double NextDouble() override;

private:
    boost::random::mt19937 engine_;
    boost::random::uniform_real_distribution<double> distribution_;
};
