#pragma once

#include "math/ContinuousDistributions.h"

// Weighted values: value i is drawn with weight i. Entries exist up to the
// shorter list's length; Sample walks every weight and answers 0 for a picked
// weight without a value. Parameters: weight, value pairs.
class DiscreteDistribution : public Distribution {
public:
    DiscreteDistribution() = default;
    DiscreteDistribution(std::vector<double> weights, std::vector<double> values)
        : weights_(std::move(weights)), values_(std::move(values)) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    Type GetType() const override { return DistributionDiscrete; }
    // The extremes of the values whose weight is not zero; 0 when there are none.
    double GetMin() const override;
    double GetMax() const override;
    double GetMean() const override;
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    bool IsDiscrete() const override;
    std::string ToString() const override;

    const std::vector<double>& GetWeights() const { return weights_; }
    const std::vector<double>& GetValues() const { return values_; }

private:
    std::vector<double> weights_;
    std::vector<double> values_;
};

// A weighted choice among consecutive integers: weight i belongs to shift + i.
// The total is kept with the weights and used as their sum when sampling.
// Parameters: shift, then the weights.
class ChoiceDistribution : public Distribution {
public:
    ChoiceDistribution() = default;
    ChoiceDistribution(std::vector<double> weights, int shift);
    // Keeps total as given, even when it differs from the weights' sum.
    ChoiceDistribution(std::vector<double> weights, int shift, double total)
        : weights_(std::move(weights)), shift_(shift), total_(total) {}

    std::unique_ptr<Distribution> Clone() const override;
    // Totals are not compared.
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override { return shift_ == 0 && total_ <= 0; }
    Type GetType() const override { return DistributionChoice; }
    double GetMin() const override { return shift_; }
    double GetMax() const override;
    // The middle of the range, not a weighted mean.
    double GetMean() const override { return (GetMin() + GetMax()) / 2; }
    // The shift is the first number truncated toward zero; NaN counts as 0
    // and numbers beyond the 32-bit range as its nearest limit.
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    const std::vector<double>& GetWeights() const { return weights_; }
    int GetShift() const { return shift_; }
    double GetTotal() const { return total_; }

private:
    std::vector<double> weights_;
    int shift_ = 0;
    double total_ = 0;
};

// The whole-number counterparts of the shaped kinds. Their bound setters (and
// so SetParameters and the constructors) store the nearest integer, halves
// away from zero; the other parameters are kept as given.

// Every integer from min to max equally likely. The bounds are taken as
// 32-bit integers when sampling: NaN counts as 0, a bound beyond the range as
// its nearest limit.
class DiscreteUniformDistribution : public UniformDistribution {
public:
    DiscreteUniformDistribution() = default;
    DiscreteUniformDistribution(double min, double max);

    std::unique_ptr<Distribution> Clone() const override;
    Type GetType() const override { return DistributionDiscreteUniform; }
    double Sample(RandomGenerator& random) const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};

class DiscreteNormalDistribution : public NormalDistribution {
public:
    DiscreteNormalDistribution() = default;
    DiscreteNormalDistribution(double min, double max, double mean, double std);

    std::unique_ptr<Distribution> Clone() const override;
    Type GetType() const override { return DistributionDiscreteNormal; }
    double Sample(RandomGenerator& random) const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};

class DiscreteTriangularDistribution : public TriangularDistribution {
public:
    DiscreteTriangularDistribution() = default;
    DiscreteTriangularDistribution(double min, double max, double mode);

    std::unique_ptr<Distribution> Clone() const override;
    Type GetType() const override { return DistributionDiscreteTriangular; }
    double Sample(RandomGenerator& random) const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};

class DiscreteLogNormalDistribution : public LogNormalDistribution {
public:
    DiscreteLogNormalDistribution() = default;
    DiscreteLogNormalDistribution(double shift, double max, double mu, double sigma);

    std::unique_ptr<Distribution> Clone() const override;
    Type GetType() const override { return DistributionDiscreteLogNormal; }
    double Sample(RandomGenerator& random) const override;
    void SetMax(double max) override;
    void SetShift(double shift) override;
};

class DiscreteExponentialDistribution : public ExponentialDistribution {
public:
    DiscreteExponentialDistribution() = default;
    DiscreteExponentialDistribution(double shift, double max, double scale);

    std::unique_ptr<Distribution> Clone() const override;
    Type GetType() const override { return DistributionDiscreteExponential; }
    double Sample(RandomGenerator& random) const override;
    void SetShift(double shift) override;
    void SetMax(double max) override;
};
