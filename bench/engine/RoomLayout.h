#pragma once

// The open room the crowd benchmarks fill: count agents at density per
// square metre on a jittered grid, with a 2 m margin on every side.

#include "math/Vec3f.h"

#include <cmath>
#include <random>

namespace benchroom {

// Side of the square room in metres.
inline float RoomSide(int count, double density) { return static_cast<float>(std::sqrt(count / density)) + 4.0f; }

// Calls add(start) for each agent in grid order.
template <class Add>
void FillGrid(int count, double density, std::mt19937& random, Add add) {
    const double area = count / density;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float spacing = static_cast<float>(std::sqrt(area)) / static_cast<float>(perRow);
    std::uniform_real_distribution<float> jitter(-0.1f * spacing, 0.1f * spacing);
    for (int i = 0; i < count; ++i) {
        const float x = 2.0f + (static_cast<float>(i % perRow) + 0.5f) * spacing + jitter(random);
        const float z = 2.0f + (static_cast<float>(i / perRow) + 0.5f) * spacing + jitter(random);
        add(Vec3f(x, 0, z));
    }
}

}  // namespace benchroom
