#pragma once

#include <iosfwd>
#include <memory>
#include <span>

namespace vq {

// What a shape or a mesh needs of a random source: the next uniform value.
class UniformRandomInterface {
public:
    virtual double NextUniform() = 0;
    virtual ~UniformRandomInterface() = default;
};

}  // namespace vq

// The random source that distributions sample from. The seeded engines
// derive from it; both entries return one and the same stream of values,
// which lie in [lower bound, upper bound) = [0, 1) for every generator.
class RandomGenerator : public vq::UniformRandomInterface {
public:
    double NextUniform() final { return NextDouble(); }
    ~RandomGenerator() override = default;

    // A new generator of the same class in the same state: both go on with
    // the same values, independently.
    virtual std::unique_ptr<RandomGenerator> Clone() const = 0;
    // Restarts the sequence from seed.
    virtual void Seed(int seed) = 0;
    // The engine's state as text, and reading it back; nothing here. The
    // stream is not checked: a caller that must know tests its state.
    virtual void WriteState(std::ostream& out) const;
    virtual void ReadState(std::istream& in);

    // The next value of the generator's range.
    virtual double NextDouble() = 0;

    // The one rule of every weighted pick. No weights give -1 and one weight
    // 0, both without a draw; otherwise exactly one value is drawn: e is the
    // value itself when the weights (summed in order) make exactly 1, else
    // the value times their sum, and the answer is the first i whose weight
    // e does not exceed, e having lost every weight before it, or the last
    // index when the weights run out (all weights zero give 0).
    int ChooseWeightedIndex(std::span<const double> weights);

    double GetLowerBound() const { return lowerBound_; }
    double GetUpperBound() const { return upperBound_; }

protected:
    RandomGenerator() = default;
    RandomGenerator(const RandomGenerator&) = default;
    RandomGenerator& operator=(const RandomGenerator&) = default;

private:
    // Fixed by every constructor; nothing changes them.
    double lowerBound_ = 0.0;
    double upperBound_ = 1.0;
};
