#include "math/Distribution.h"

#include "core/EnumStringTable.h"
#include "core/Exception.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "math/DiscreteDistributions.h"
#include "math/DistributionSampling.h"
#include "math/RandomGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace distribution_internal {

bool ParametersEqual(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Written as "not more than" so that equal infinities compare equal.
    return !(std::fabs(a - b) > kTolerance);
}

int TruncateToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

std::string NumberText(double x) { return ::ToString<double>(x); }

double Clamp(double x, double low, double high) {
    if (x < low) return low;
    if (x > high) return high;
    return x;
}

double DrawPolarDeviate(RandomGenerator& random) {
    for (;;) {
        const double a = 2 * random.NextDouble() - 1;
        const double b = 2 * random.NextDouble() - 1;
        const double s = a * a + b * b;
        if (s == 0 || s >= 1) continue;
        return b * std::sqrt(-2 * std::log(s) / s);
    }
}

double SampleBoundedNormal(RandomGenerator& random, double low, double high, double mean, double std) {
    if (low > high) return mean;
    const double centre = Clamp(mean, low, high);
    for (int remaining = kMaxTries;;) {
        const double x = DrawPolarDeviate(random) * std + centre;
        if (--remaining == 0) return centre;
        if (low <= x && x <= high) return x;
    }
}

double SampleBoundedLogNormal(RandomGenerator& random, double shift, double max, double mu, double sigma) {
    if (shift > max) return mu;
    for (int i = 0; i < kMaxTries; ++i) {
        const double x = std::exp(DrawPolarDeviate(random) * sigma + mu) + shift;
        if (x <= max) return x;
    }
    return std::min(std::exp(sigma * sigma * 0.5 + mu) + shift, max);
}

double SampleBoundedExponential(RandomGenerator& random, double shift, double max, double scale) {
    if (scale <= 0) return 0;
    double rate = 1 / scale;
    if (!(rate > 0)) rate = 1e-8;
    const double mean = 1 / rate + shift;
    if (shift > max) return mean;
    for (int i = 0; i < kMaxTries; ++i) {
        const double x = shift - std::log(random.NextDouble()) / rate;
        if (x <= max) return x;
    }
    return std::min(mean, max);
}

double SampleTriangular(RandomGenerator& random, double min, double max, double mode) {
    if (min == max) return min;
    if (min > max) return mode;
    const double u = random.NextDouble();
    const double c = Clamp(mode, min, max);
    const double r = max - min;
    if (c != min && (c == max || u <= (c - min) / r)) return min + std::sqrt(r * u * (c - min));
    return max - std::sqrt((1 - u) * r * (max - c));
}

std::size_t PickWeightedIndex(const std::vector<double>& weights, double total, RandomGenerator& random) {
    const std::size_t n = weights.size();
    if (n <= 1) return 0;
    const double u = random.NextDouble();
    double a = total == 1 ? u : u * total;
    for (std::size_t i = 0; i < n; ++i) {
        if (a <= weights[i]) return i;
        a -= weights[i];
    }
    return n - 1;
}

}  // namespace distribution_internal

namespace {

constexpr const char* kXmlComment =
    "Constant: [value,,,], Uniform: [min,max,,], Normal: [min,max,mean,std], Triangular: [min,max,mode,], "
    "Exponential: [min,max,lambda]";

EnumStringTable MakeTypeTable() {
    struct Row {
        int type;
        const char* key;
        const char* displayText;
    };
    // The listing order is the order of the rows, not of the codes.
    static constexpr Row kRows[] = {
        {Distribution::DistributionInvalid, "Invalid", "Invalid"},
        {Distribution::DistributionConstant, "Constant", "Constant"},
        {Distribution::DistributionUniform, "Uniform", "Uniform"},
        {Distribution::DistributionTriangular, "Triangular", "Triangular"},
        {Distribution::DistributionNormal, "Normal", "Normal"},
        {Distribution::DistributionLogNormal, "LogNormal", "Log Normal"},
        {Distribution::DistributionExponential, "Exponential", "Exponential"},
        {Distribution::DistributionDiscrete, "Discrete", "Discrete"},
        {Distribution::DistributionChoice, "Choice", "Choice"},
        {Distribution::DistributionDiscreteUniform, "DiscreteUniform", "Discrete Uniform"},
        {Distribution::DistributionDiscreteNormal, "DiscreteNormal", "Discrete Normal"},
        {Distribution::DistributionDiscreteTriangular, "DiscreteTriangular", "Discrete Triangular"},
        {Distribution::DistributionDiscreteLogNormal, "DiscreteLogNormal", "Discrete Log Normal"},
        {Distribution::DistributionDiscreteExponential, "DiscreteExponential", "Discrete Exponential"},
        {Distribution::DistributionUnknown, "Unknown", "Unknown"},
    };
    EnumStringTable table;
    for (const Row& row : kRows) table.AddWithDisplayName(row.type, row.key, row.displayText);
    table.SetDefaultValue(Distribution::DistributionUnknown);
    table.SetDefaultKey("Unknown");
    table.SetContext("ctxStatistics");
    return table;
}

}  // namespace

Distribution::~Distribution() = default;

bool Distribution::Equals(const Distribution& other) const { return GetType() == other.GetType(); }

bool Distribution::IsDiscrete() const {
    const Type type = GetType();
    return type >= DistributionChoice && type <= DistributionDiscreteExponential;
}

bool Distribution::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    std::vector<double> parameters;
    GetParameters(parameters);
    group->AddComment(kXmlComment);
    group->AddElement(std::make_unique<xml::Element>("Type", S_KeyFromType(GetType())));
    group->AddElement(std::make_unique<xml::Element>("Values", parameters));
    return true;
}

std::shared_ptr<Distribution> Distribution::S_CreateDistribution(int type) {
    switch (type) {
    case DistributionConstant: return std::make_shared<ConstantDistribution>();
    case DistributionUniform: return std::make_shared<UniformDistribution>();
    case DistributionNormal: return std::make_shared<NormalDistribution>();
    case DistributionTriangular: return std::make_shared<TriangularDistribution>();
    case DistributionLogNormal: return std::make_shared<LogNormalDistribution>();
    case DistributionExponential: return std::make_shared<ExponentialDistribution>();
    case DistributionDiscrete: return std::make_shared<DiscreteDistribution>();
    case DistributionChoice: return std::make_shared<ChoiceDistribution>();
    case DistributionDiscreteUniform: return std::make_shared<DiscreteUniformDistribution>();
    case DistributionDiscreteNormal: return std::make_shared<DiscreteNormalDistribution>();
    case DistributionDiscreteTriangular: return std::make_shared<DiscreteTriangularDistribution>();
    case DistributionDiscreteLogNormal: return std::make_shared<DiscreteLogNormalDistribution>();
    case DistributionDiscreteExponential: return std::make_shared<DiscreteExponentialDistribution>();
    default: return std::make_shared<InvalidDistribution>();
    }
}

std::shared_ptr<Distribution> Distribution::S_ReadXml(const xml::Group* group) {
    if (group == nullptr) return nullptr;
    int type = DistributionUnknown;
    std::vector<double> parameters;
    try {
        // A child of another kind under these names reads as missing.
        const xml::Element* typeElement = group->GetElement("Type", true);
        if (typeElement == nullptr) return nullptr;
        type = S_TypeFromKey(TrimSpacesOr(typeElement->GetValue(), S_KeyFromType(DistributionConstant)));
        const xml::Element* valuesElement = group->GetElement("Values", true);
        if (valuesElement == nullptr) return nullptr;
        ParseNumberList(valuesElement->GetValue(), ',', 0.0, parameters);
    } catch (const vq::Exception&) {
        return nullptr;
    }
    if (type != DistributionInvalid && parameters.empty()) return nullptr;
    std::shared_ptr<Distribution> distribution = S_CreateDistribution(type);
    distribution->SetParameters(parameters);
    return distribution;
}

std::unique_ptr<Distribution> Distribution::S_CreateDiscreteDistribution(const Distribution* distribution,
                                                                         int roundingMode) {
    if (distribution == nullptr) return nullptr;
    const Distribution& d = *distribution;
    const auto nearest = [](double x) { return S_RoundToInteger(x, 0); };
    switch (d.GetType()) {
    case DistributionConstant:
        return std::make_unique<ConstantDistribution>(S_RoundToInteger(d.GetMean(), roundingMode));
    case DistributionUniform:
        return std::make_unique<DiscreteUniformDistribution>(nearest(d.GetMin()), nearest(d.GetMax()));
    case DistributionNormal:
        if (const auto* normal = dynamic_cast<const NormalDistribution*>(&d)) {
            return std::make_unique<DiscreteNormalDistribution>(nearest(d.GetMin()), nearest(d.GetMax()),
                                                                normal->GetMean(), normal->GetStd());
        }
        break;
    case DistributionTriangular:
        if (const auto* triangular = dynamic_cast<const TriangularDistribution*>(&d)) {
            return std::make_unique<DiscreteTriangularDistribution>(nearest(d.GetMin()), nearest(d.GetMax()),
                                                                    triangular->GetMode());
        }
        break;
    case DistributionLogNormal:
        if (const auto* logNormal = dynamic_cast<const LogNormalDistribution*>(&d)) {
            return std::make_unique<DiscreteLogNormalDistribution>(nearest(d.GetMin()), nearest(d.GetMax()),
                                                                   logNormal->GetMu(), logNormal->GetSigma());
        }
        break;
    case DistributionExponential:
        if (const auto* exponential = dynamic_cast<const ExponentialDistribution*>(&d)) {
            return std::make_unique<DiscreteExponentialDistribution>(nearest(d.GetMin()), nearest(d.GetMax()),
                                                                     exponential->GetScale());
        }
        break;
    case DistributionDiscrete:
        if (const auto* discrete = dynamic_cast<const DiscreteDistribution*>(&d)) {
            std::vector<double> values = discrete->GetValues();
            for (double& value : values) value = S_RoundToInteger(value, roundingMode);
            return std::make_unique<DiscreteDistribution>(discrete->GetWeights(), std::move(values));
        }
        break;
    default: break;
    }
    return d.Clone();
}

std::unique_ptr<Distribution> Distribution::S_CreateContinuousDistribution(const Distribution* distribution) {
    if (distribution == nullptr) return nullptr;
    const Distribution& d = *distribution;
    switch (d.GetType()) {
    case DistributionDiscreteUniform: return std::make_unique<UniformDistribution>(d.GetMin(), d.GetMax());
    case DistributionDiscreteNormal:
        if (const auto* normal = dynamic_cast<const NormalDistribution*>(&d)) {
            return std::make_unique<NormalDistribution>(d.GetMin(), d.GetMax(), normal->GetMean(), normal->GetStd());
        }
        break;
    case DistributionDiscreteTriangular:
        if (const auto* triangular = dynamic_cast<const TriangularDistribution*>(&d)) {
            return std::make_unique<TriangularDistribution>(d.GetMin(), d.GetMax(), triangular->GetMode());
        }
        break;
    case DistributionDiscreteLogNormal:
        if (const auto* logNormal = dynamic_cast<const LogNormalDistribution*>(&d)) {
            return std::make_unique<LogNormalDistribution>(d.GetMin(), d.GetMax(), logNormal->GetMu(),
                                                           logNormal->GetSigma());
        }
        break;
    case DistributionDiscreteExponential:
        if (const auto* exponential = dynamic_cast<const ExponentialDistribution*>(&d)) {
            return std::make_unique<ExponentialDistribution>(d.GetMin(), d.GetMax(), exponential->GetScale());
        }
        break;
    default: break;
    }
    return d.Clone();
}

double Distribution::S_RoundToInteger(double x, int roundingMode) {
    using distribution_internal::kTolerance;
    switch (roundingMode) {
    case 1:
    case 3: return std::floor(x + kTolerance);
    case 2: return std::ceil(x - kTolerance);
    default: return std::round(x);
    }
}

std::pair<double, double> Distribution::S_RoundRange(double low, double high, int roundingMode) {
    using distribution_internal::kTolerance;
    switch (roundingMode) {
    case 1: return {std::floor(low + kTolerance), std::floor(high + kTolerance)};
    case 2: return {std::floor(low + kTolerance), std::ceil(high - kTolerance)};
    case 3: return {std::ceil(low - kTolerance), std::floor(high + kTolerance)};
    default: return {std::round(low), std::round(high)};
    }
}

int Distribution::S_TypeFromKey(std::string_view key) { return S_GetTypeTable().GetValue(key); }

const std::string& Distribution::S_KeyFromType(int type) { return S_GetTypeTable().GetKey(type); }

std::string Distribution::S_GetTypeDisplayName(int type) { return S_GetTypeTable().GetDisplayName(type); }

const EnumStringTable& Distribution::S_GetTypeTable() {
    static const EnumStringTable table = MakeTypeTable();
    return table;
}

bool IsInteger(double x) { return x == std::floor(x); }
