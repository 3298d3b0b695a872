#include "math/RandomGenerator.h"

#include <cstddef>

void RandomGenerator::WriteState(std::ostream&) const {}

void RandomGenerator::ReadState(std::istream&) {}

int RandomGenerator::ChooseWeightedIndex(std::span<const double> weights) {
    const std::size_t count = weights.size();
    if (count == 0) return -1;
    if (count == 1) return 0;
    double sum = 0.0;
    for (const double weight : weights) sum += weight;
    double e = sum == 1.0 ? NextUniform() : NextDouble() * sum;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(e > weights[i])) return static_cast<int>(i);
        e -= weights[i];
    }
    return static_cast<int>(count - 1);
}
