#pragma once

namespace vq {

// What a shape or a mesh needs of a random source: the next uniform value.
class UniformRandomInterface {
public:
    virtual double NextUniform() = 0;
    virtual ~UniformRandomInterface() = default;
};

}  // namespace vq

// The random source that distributions sample from. The seeded engines
// derive from it; both entries return one and the same stream of values.
class RandomGenerator : public vq::UniformRandomInterface {
public:
    double NextUniform() final { return NextDouble(); }
    ~RandomGenerator() override = default;

    // The next value of the generator's range, [0, 1) for every engine of the
    // system.
    virtual double NextDouble() = 0;
};
