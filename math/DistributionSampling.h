#pragma once

// Helpers shared by the distribution kinds; not part of the math interface.

#include <cstddef>
#include <string>
#include <vector>

class RandomGenerator;

namespace distribution_internal {

// Parameters closer than this are equal; also the allowance of roundings.
inline constexpr double kTolerance = 1e-7;
// Draws a bounded kind makes before it gives its fall-back value.
inline constexpr int kMaxTries = 10000;

// Within kTolerance; NaN equals only NaN, so a NaN parameter can always be
// replaced by a number through an attribute's equality check.
bool ParametersEqual(double a, double b);
// Truncation toward zero into 32 bits: NaN gives 0, values beyond the range
// the nearest limit.
int TruncateToInt(double x);
// The default stream form of a number, 6 significant digits.
std::string NumberText(double x);
// low when x < low, high when x > high, else x.
double Clamp(double x, double low, double high);

// A standard normal deviate by the polar method: redraws while s is 0 or at
// least 1, so it needs a generator that is not constant at such a pair.
double DrawPolarDeviate(RandomGenerator& random);
// Normal deviates around mean, clamped into [low, high], until one lies in
// [low, high]; the clamped mean after kMaxTries deviates (the last is not
// used), the mean itself when low > high.
double SampleBoundedNormal(RandomGenerator& random, double low, double high, double mean, double std);
// exp(N(mu, sigma)) + shift, redrawn above max at most kMaxTries times; mu
// when shift > max.
double SampleBoundedLogNormal(RandomGenerator& random, double shift, double max, double mu, double sigma);
// shift - ln(u) * scale, redrawn above max at most kMaxTries times; 0 for a
// scale that is not positive, the mean when shift > max.
double SampleBoundedExponential(RandomGenerator& random, double shift, double max, double scale);
// The inverse triangular distribution function; min when min == max and the
// mode when min > max, both without a draw.
double SampleTriangular(RandomGenerator& random, double min, double max, double mode);
// The index picked by one draw scaled by total (unscaled when total is
// exactly 1); weights must not be empty. One weight picks 0 without a draw.
std::size_t PickWeightedIndex(const std::vector<double>& weights, double total, RandomGenerator& random);

}  // namespace distribution_internal
