#include "math/FineRandomGenerator.h"

#include <array>
#include <cstdint>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>

FineRandomGenerator::FineRandomGenerator(int seed)
    : engine_(), distribution_(GetLowerBound(), GetUpperBound()) {
    Seed(seed);
}

FineRandomGenerator::FineRandomGenerator(const FineRandomGenerator& other) = default;

FineRandomGenerator& FineRandomGenerator::operator=(const FineRandomGenerator& other) = default;

FineRandomGenerator::~FineRandomGenerator() = default;

std::unique_ptr<RandomGenerator> FineRandomGenerator::Clone() const {
    return std::make_unique<FineRandomGenerator>(*this);
}

void FineRandomGenerator::Seed(int seed) {
    engine_.seed(static_cast<std::uint32_t>(seed));
    distribution_.reset();
    // Through the virtual draw, as every caller of the generator would.
    const int discards = seed % 100 + 127;
    for (int i = 0; i < discards; ++i) NextDouble();
}

void FineRandomGenerator::WriteState(std::ostream& out) const { out << engine_; }

void FineRandomGenerator::ReadState(std::istream& in) {
    // The engine's own reader skips white space after the last number too,
    // which fails a stream that ends right there (as the written text does);
    // here the blanks after the last number are skipped only when some
    // follow, and the engine reads the words from a text of its own.
    std::array<std::uint32_t, boost::random::mt19937::state_size> words{};
    for (std::uint32_t& word : words) {
        in >> word;
        if (in.good()) in >> std::ws;
    }
    std::stringstream text;
    text.imbue(std::locale::classic());
    for (const std::uint32_t word : words) text << word << ' ';
    text >> engine_;
}

double FineRandomGenerator::NextDouble() { return distribution_(engine_); }
