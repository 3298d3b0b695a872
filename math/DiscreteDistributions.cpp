#include "math/DiscreteDistributions.h"

#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/DistributionSampling.h"
#include "math/RandomGenerator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

using namespace distribution_internal;

namespace {

constexpr const char* kContext = "ctxStatistics";

// Halves away from zero, as every bound of the counterparts is stored.
double Nearest(double x) { return std::round(x); }

bool ListsEqual(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!ParametersEqual(a[i], b[i])) return false;
    }
    return true;
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

}  // namespace

// ---------------------------------------------------------------- Weighted values

std::unique_ptr<Distribution> DiscreteDistribution::Clone() const {
    return std::make_unique<DiscreteDistribution>(*this);
}

bool DiscreteDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const DiscreteDistribution*>(&other);
    return o != nullptr && ListsEqual(weights_, o->weights_) && ListsEqual(values_, o->values_);
}

bool DiscreteDistribution::IsValid() const {
    if (values_.empty() || weights_.size() != values_.size()) return false;
    for (const double weight : weights_) {
        if (weight < 0) return false;
    }
    return true;
}

bool DiscreteDistribution::IsZero() const {
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kTolerance && std::fabs(values_[i]) > kTolerance) return false;
    }
    return true;
}

double DiscreteDistribution::GetMin() const {
    const std::size_t n = std::min(weights_.size(), values_.size());
    double min = DBL_MAX;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kTolerance && values_[i] < min) {
            min = values_[i];
            found = true;
        }
    }
    return found ? min : 0;
}

double DiscreteDistribution::GetMax() const {
    const std::size_t n = std::min(weights_.size(), values_.size());
    double max = -DBL_MAX;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kTolerance && values_[i] > max) {
            max = values_[i];
            found = true;
        }
    }
    return found ? max : 0;
}

double DiscreteDistribution::GetMean() const {
    if (weights_.empty() || values_.empty()) return 0;
    const std::size_t n = std::min(weights_.size(), values_.size());
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) total += weights_[i];
    if (total == 0) return 0;
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i) mean += weights_[i] * values_[i] / total;
    return mean;
}

void DiscreteDistribution::SetParameters(const std::vector<double>& parameters) {
    const std::size_t n = parameters.size() / 2;
    weights_.resize(n);
    values_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        weights_[i] = parameters[2 * i];
        values_[i] = parameters[2 * i + 1];
    }
}

void DiscreteDistribution::GetParameters(std::vector<double>& parameters) const {
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        parameters.push_back(weights_[i]);
        parameters.push_back(values_[i]);
    }
}

void DiscreteDistribution::Reset() {
    weights_.clear();
    values_.clear();
}

double DiscreteDistribution::Sample(RandomGenerator& random) const {
    if (weights_.empty()) return 0;
    const std::size_t index = PickWeightedIndex(weights_, Sum(weights_), random);
    return index < values_.size() ? values_[index] : 0;
}

bool DiscreteDistribution::IsDiscrete() const {
    for (const double value : values_) {
        if (!IsInteger(value)) return false;
    }
    return true;
}

std::string DiscreteDistribution::ToString() const {
    std::string text = "[" + Translator::Translate(kContext, "Discrete") + ":";
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += NumberText(weights_[i]) + "," + NumberText(values_[i]);
    }
    return text + "]";
}

// ---------------------------------------------------------------- Choice

ChoiceDistribution::ChoiceDistribution(std::vector<double> weights, int shift)
    : weights_(std::move(weights)), shift_(shift), total_(Sum(weights_)) {}

std::unique_ptr<Distribution> ChoiceDistribution::Clone() const {
    return std::make_unique<ChoiceDistribution>(*this);
}

bool ChoiceDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const ChoiceDistribution*>(&other);
    return o != nullptr && shift_ == o->shift_ && ListsEqual(weights_, o->weights_);
}

bool ChoiceDistribution::IsValid() const {
    if (!(total_ >= 0)) return false;
    for (const double weight : weights_) {
        if (weight < 0) return false;
    }
    return true;
}

// In doubles: shift + n - 1 may not fit in 32 bits.
double ChoiceDistribution::GetMax() const {
    return static_cast<double>(shift_) + static_cast<double>(weights_.size()) - 1;
}

void ChoiceDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.empty()) {
        Reset();
        return;
    }
    shift_ = TruncateToInt(parameters[0]);
    weights_.assign(parameters.begin() + 1, parameters.end());
    total_ = Sum(weights_);
}

void ChoiceDistribution::GetParameters(std::vector<double>& parameters) const {
    parameters.push_back(shift_);
    parameters.insert(parameters.end(), weights_.begin(), weights_.end());
}

void ChoiceDistribution::Reset() {
    weights_.clear();
    shift_ = 0;
    total_ = 0;
}

double ChoiceDistribution::Sample(RandomGenerator& random) const {
    if (weights_.empty()) return static_cast<double>(shift_) - 1;
    return static_cast<double>(PickWeightedIndex(weights_, total_, random)) + shift_;
}

std::string ChoiceDistribution::ToString() const {
    std::string weights = "[";
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        if (i > 0) weights += ',';
        weights += NumberText(weights_[i]);
    }
    weights += ']';
    std::string text = Translator::Translate(kContext, "Choice:shift=%1,values=%2");
    FormatArg(text, ::ToString<int>(shift_));
    FormatArg(text, weights);
    return "[" + text + "]";
}

// ---------------------------------------------------------------- Discrete uniform

DiscreteUniformDistribution::DiscreteUniformDistribution(double min, double max)
    : UniformDistribution(Nearest(min), Nearest(max)) {}

std::unique_ptr<Distribution> DiscreteUniformDistribution::Clone() const {
    return std::make_unique<DiscreteUniformDistribution>(*this);
}

void DiscreteUniformDistribution::SetMin(double min) { UniformDistribution::SetMin(Nearest(min)); }

void DiscreteUniformDistribution::SetMax(double max) { UniformDistribution::SetMax(Nearest(max)); }

double DiscreteUniformDistribution::Sample(RandomGenerator& random) const {
    // The bounds as 32-bit integers; the sum is formed in doubles, where
    // max - min cannot overflow. 0.999999999 rather than 1 keeps u close to 1
    // from giving max + 1.
    const double min = TruncateToInt(GetMin());
    const double max = TruncateToInt(GetMax());
    return min + std::trunc(random.NextDouble() * (max - min + 0.999999999));
}

// ---------------------------------------------------------------- Discrete normal

DiscreteNormalDistribution::DiscreteNormalDistribution(double min, double max, double mean, double std)
    : NormalDistribution(Nearest(min), Nearest(max), mean, std) {}

std::unique_ptr<Distribution> DiscreteNormalDistribution::Clone() const {
    return std::make_unique<DiscreteNormalDistribution>(*this);
}

void DiscreteNormalDistribution::SetMin(double min) { NormalDistribution::SetMin(Nearest(min)); }

void DiscreteNormalDistribution::SetMax(double max) { NormalDistribution::SetMax(Nearest(max)); }

double DiscreteNormalDistribution::Sample(RandomGenerator& random) const {
    // Half a unit more on each side gives the end integers their full share.
    const double low = GetMin() - 0.5 + kTolerance;
    const double high = GetMax() + 0.5 - kTolerance;
    return Nearest(SampleBoundedNormal(random, low, high, GetMean(), GetStd()));
}

// ---------------------------------------------------------------- Discrete triangular

DiscreteTriangularDistribution::DiscreteTriangularDistribution(double min, double max, double mode)
    : TriangularDistribution(Nearest(min), Nearest(max), mode) {}

std::unique_ptr<Distribution> DiscreteTriangularDistribution::Clone() const {
    return std::make_unique<DiscreteTriangularDistribution>(*this);
}

void DiscreteTriangularDistribution::SetMin(double min) { TriangularDistribution::SetMin(Nearest(min)); }

void DiscreteTriangularDistribution::SetMax(double max) { TriangularDistribution::SetMax(Nearest(max)); }

double DiscreteTriangularDistribution::Sample(RandomGenerator& random) const {
    const double min = GetMin();
    const double max = GetMax();
    if (min == max) return min;
    const double x = SampleTriangular(random, min, max, GetMode());
    // [min, max] spread over r + 1 bins of equal width, one per integer.
    const double r = max - min;
    double q = (x - min) / (r / (r + 1));
    if (q >= r + 1) q -= kTolerance;
    return std::floor(q) + min;
}

// ---------------------------------------------------------------- Discrete log-normal

DiscreteLogNormalDistribution::DiscreteLogNormalDistribution(double shift, double max, double mu, double sigma)
    : LogNormalDistribution(Nearest(shift), Nearest(max), mu, sigma) {}

std::unique_ptr<Distribution> DiscreteLogNormalDistribution::Clone() const {
    return std::make_unique<DiscreteLogNormalDistribution>(*this);
}

void DiscreteLogNormalDistribution::SetMax(double max) { LogNormalDistribution::SetMax(Nearest(max)); }

void DiscreteLogNormalDistribution::SetShift(double shift) { LogNormalDistribution::SetShift(Nearest(shift)); }

double DiscreteLogNormalDistribution::Sample(RandomGenerator& random) const {
    // Up to just under max + 1, then rounded down: max gets a whole unit.
    const double high = GetMax() + 1 - kTolerance;
    return std::floor(SampleBoundedLogNormal(random, GetMin(), high, GetMu(), GetSigma()));
}

// ---------------------------------------------------------------- Discrete exponential

DiscreteExponentialDistribution::DiscreteExponentialDistribution(double shift, double max, double scale)
    : ExponentialDistribution(Nearest(shift), Nearest(max), scale) {}

std::unique_ptr<Distribution> DiscreteExponentialDistribution::Clone() const {
    return std::make_unique<DiscreteExponentialDistribution>(*this);
}

void DiscreteExponentialDistribution::SetShift(double shift) { ExponentialDistribution::SetShift(Nearest(shift)); }

void DiscreteExponentialDistribution::SetMax(double max) { ExponentialDistribution::SetMax(Nearest(max)); }

double DiscreteExponentialDistribution::Sample(RandomGenerator& random) const {
    const double high = GetMax() + 1 - kTolerance;
    return std::floor(SampleBoundedExponential(random, GetShift(), high, GetScale()));
}
