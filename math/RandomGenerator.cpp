#include "math/RandomGenerator.h"

void RandomGenerator::WriteState(std::ostream&) const {}

void RandomGenerator::ReadState(std::istream&) {}
