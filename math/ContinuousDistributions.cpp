#include "math/ContinuousDistributions.h"

#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/DistributionSampling.h"
#include "math/RandomGenerator.h"

#include <cmath>
#include <initializer_list>

using namespace distribution_internal;

namespace {

constexpr const char* kContext = "ctxStatistics";

// The translated template filled with the kind's own key and then the numbers.
std::string Describe(const Distribution& d, const char* pattern, std::initializer_list<double> numbers) {
    std::string text = Translator::Translate(kContext, pattern);
    FormatArg(text, Distribution::S_KeyFromType(d.GetType()));
    for (const double number : numbers) FormatArg(text, NumberText(number));
    return text;
}

// Zero within the tolerance on both ends of a range.
bool IsZeroRange(double low, double high) { return low > -kTolerance && high < kTolerance; }

}  // namespace

// ---------------------------------------------------------------- Invalid

std::unique_ptr<Distribution> InvalidDistribution::Clone() const {
    return std::make_unique<InvalidDistribution>(*this);
}

void InvalidDistribution::SetParameters(const std::vector<double>&) {}

void InvalidDistribution::GetParameters(std::vector<double>& parameters) const { parameters.clear(); }

double InvalidDistribution::Sample(RandomGenerator&) const { return 0; }

std::string InvalidDistribution::ToString() const {
    return "[" + Translator::Translate(Translator::DefaultContext, "Invalid") + "]";
}

// ---------------------------------------------------------------- Constant

std::unique_ptr<Distribution> ConstantDistribution::Clone() const {
    return std::make_unique<ConstantDistribution>(*this);
}

bool ConstantDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const ConstantDistribution*>(&other);
    return o != nullptr && ParametersEqual(value_, o->value_);
}

bool ConstantDistribution::IsZero() const { return std::fabs(value_) < kTolerance; }

void ConstantDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.empty()) {
        Reset();
        return;
    }
    value_ = parameters[0];
}

void ConstantDistribution::GetParameters(std::vector<double>& parameters) const { parameters = {value_}; }

double ConstantDistribution::Sample(RandomGenerator&) const { return value_; }

bool ConstantDistribution::IsDiscrete() const { return IsInteger(value_); }

std::string ConstantDistribution::ToString() const {
    return "[" + Translator::Translate(kContext, "Constant") + ":" + NumberText(value_) + "]";
}

// ---------------------------------------------------------------- Uniform

std::unique_ptr<Distribution> UniformDistribution::Clone() const {
    return std::make_unique<UniformDistribution>(*this);
}

bool UniformDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const UniformDistribution*>(&other);
    return o != nullptr && ParametersEqual(min_, o->min_) && ParametersEqual(max_, o->max_);
}

bool UniformDistribution::IsZero() const { return IsZeroRange(min_, max_); }

void UniformDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.size() < 2) {
        Reset();
        return;
    }
    SetMin(parameters[0]);
    SetMax(parameters[1]);
}

void UniformDistribution::GetParameters(std::vector<double>& parameters) const { parameters = {min_, max_}; }

void UniformDistribution::Reset() {
    min_ = 0;
    max_ = 0;
}

double UniformDistribution::Sample(RandomGenerator& random) const {
    return min_ + random.NextDouble() * (max_ - min_);
}

std::string UniformDistribution::ToString() const { return Describe(*this, "[%1:min=%2:max=%3]", {min_, max_}); }

// ---------------------------------------------------------------- Triangular

std::unique_ptr<Distribution> TriangularDistribution::Clone() const {
    return std::make_unique<TriangularDistribution>(*this);
}

bool TriangularDistribution::Equals(const Distribution& other) const {
    if (!UniformDistribution::Equals(other)) return false;
    const auto* o = dynamic_cast<const TriangularDistribution*>(&other);
    return o != nullptr && ParametersEqual(mode_, o->mode_);
}

bool TriangularDistribution::IsValid() const { return GetMin() <= mode_ && mode_ <= GetMax(); }

void TriangularDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.size() < 3) {
        Reset();
        return;
    }
    SetMin(parameters[0]);
    SetMax(parameters[1]);
    mode_ = parameters[2];
}

void TriangularDistribution::GetParameters(std::vector<double>& parameters) const {
    parameters = {GetMin(), GetMax(), mode_};
}

void TriangularDistribution::Reset() {
    UniformDistribution::Reset();
    mode_ = 0;
}

double TriangularDistribution::Sample(RandomGenerator& random) const {
    return SampleTriangular(random, GetMin(), GetMax(), mode_);
}

std::string TriangularDistribution::ToString() const {
    return Describe(*this, "[%1:min=%2:max=%3:mode=%4]", {GetMin(), GetMax(), mode_});
}

// ---------------------------------------------------------------- Normal

std::unique_ptr<Distribution> NormalDistribution::Clone() const {
    return std::make_unique<NormalDistribution>(*this);
}

bool NormalDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const NormalDistribution*>(&other);
    return o != nullptr && ParametersEqual(min_, o->min_) && ParametersEqual(max_, o->max_) &&
           ParametersEqual(mean_, o->mean_) && ParametersEqual(std_, o->std_);
}

bool NormalDistribution::IsValid() const { return min_ <= mean_ && mean_ <= max_ && std_ > 0; }

bool NormalDistribution::IsZero() const { return IsZeroRange(min_, max_); }

void NormalDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.size() < 4) {
        Reset();
        return;
    }
    SetMin(parameters[0]);
    SetMax(parameters[1]);
    mean_ = parameters[2];
    std_ = parameters[3];
}

void NormalDistribution::GetParameters(std::vector<double>& parameters) const {
    parameters = {min_, max_, mean_, std_};
}

void NormalDistribution::Reset() {
    min_ = 0;
    max_ = 2;
    mean_ = 1;
    std_ = 0.1;
}

double NormalDistribution::Sample(RandomGenerator& random) const {
    return SampleBoundedNormal(random, GetMin(), GetMax(), GetMean(), std_);
}

std::string NormalDistribution::ToString() const {
    return Describe(*this, "[%1:min=%2:max=%3:mean=%4:std=%5]", {min_, max_, mean_, std_});
}

// ---------------------------------------------------------------- Log-normal

std::unique_ptr<Distribution> LogNormalDistribution::Clone() const {
    return std::make_unique<LogNormalDistribution>(*this);
}

bool LogNormalDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const LogNormalDistribution*>(&other);
    return o != nullptr && ParametersEqual(shift_, o->shift_) && ParametersEqual(max_, o->max_) &&
           ParametersEqual(mu_, o->mu_) && ParametersEqual(sigma_, o->sigma_);
}

bool LogNormalDistribution::IsZero() const { return IsZeroRange(shift_, max_); }

double LogNormalDistribution::GetMean() const { return std::exp(mu_ + sigma_ * sigma_ / 2) + shift_; }

void LogNormalDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.size() < 4) {
        Reset();
        return;
    }
    SetShift(parameters[0]);
    SetMax(parameters[1]);
    mu_ = parameters[2];
    sigma_ = parameters[3];
}

void LogNormalDistribution::GetParameters(std::vector<double>& parameters) const {
    parameters = {shift_, max_, mu_, sigma_};
}

void LogNormalDistribution::Reset() {
    shift_ = 0;
    max_ = 10;
    mu_ = 0;
    sigma_ = 0.1;
}

double LogNormalDistribution::Sample(RandomGenerator& random) const {
    return SampleBoundedLogNormal(random, shift_, max_, mu_, sigma_);
}

std::string LogNormalDistribution::ToString() const {
    return Describe(*this, "[%1:shift=%2:max=%3:mu=%4:sigma=%5]", {shift_, max_, mu_, sigma_});
}

// ---------------------------------------------------------------- Exponential

std::unique_ptr<Distribution> ExponentialDistribution::Clone() const {
    return std::make_unique<ExponentialDistribution>(*this);
}

bool ExponentialDistribution::Equals(const Distribution& other) const {
    if (other.GetType() != GetType()) return false;
    const auto* o = dynamic_cast<const ExponentialDistribution*>(&other);
    return o != nullptr && ParametersEqual(shift_, o->shift_) && ParametersEqual(scale_, o->scale_) &&
           ParametersEqual(max_, o->max_);
}

bool ExponentialDistribution::IsZero() const { return IsZeroRange(shift_, max_); }

void ExponentialDistribution::SetParameters(const std::vector<double>& parameters) {
    if (parameters.size() < 3) {
        Reset();
        return;
    }
    SetShift(parameters[0]);
    SetMax(parameters[1]);
    scale_ = parameters[2];
}

void ExponentialDistribution::GetParameters(std::vector<double>& parameters) const {
    parameters = {shift_, max_, scale_};
}

void ExponentialDistribution::Reset() {
    shift_ = 0;
    scale_ = 1;
    max_ = 10;
}

double ExponentialDistribution::Sample(RandomGenerator& random) const {
    return SampleBoundedExponential(random, shift_, max_, scale_);
}

std::string ExponentialDistribution::ToString() const {
    return Describe(*this, "[%1:shift=%2:max=%3:1/lambda=%4]", {shift_, max_, scale_});
}

void ExponentialDistribution::SetParametersWithScale(double shift, double max, double scale) {
    SetShift(shift);
    SetMax(max);
    scale_ = scale;
}

void ExponentialDistribution::SetParametersWithRate(double shift, double max, double rate) {
    SetParametersWithScale(shift, max, rate == 0 ? 1 : 1 / rate);
}
