#include "math/RoughRandomGenerator.h"

#include <cstdint>
#include <istream>
#include <ostream>

RoughRandomGenerator::RoughRandomGenerator() : engine_(), distribution_(GetLowerBound(), GetUpperBound()) {}

RoughRandomGenerator::RoughRandomGenerator(const RoughRandomGenerator& other) = default;

RoughRandomGenerator& RoughRandomGenerator::operator=(const RoughRandomGenerator& other) = default;

RoughRandomGenerator::~RoughRandomGenerator() = default;

std::unique_ptr<RandomGenerator> RoughRandomGenerator::Clone() const {
    return std::make_unique<RoughRandomGenerator>(*this);
}

void RoughRandomGenerator::Seed(int seed) {
    engine_.seed(static_cast<std::uint32_t>(seed));
    distribution_.reset();
    // Through the virtual draw, as every caller of the generator would.
    const int discards = seed % 100 + 127;
    for (int i = 0; i < discards; ++i) NextDouble();
}

void RoughRandomGenerator::WriteState(std::ostream& out) const { out << engine_; }

void RoughRandomGenerator::ReadState(std::istream& in) { in >> engine_; }

double RoughRandomGenerator::NextDouble() { return distribution_(engine_); }
