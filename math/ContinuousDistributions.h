#pragma once

#include "math/Distribution.h"

// The continuous kinds. A parameter list shorter than a kind needs resets it.
// The default constructors make the factory defaults, which differ from the
// values Reset gives for some kinds.

// Stands for a distribution that could not be read: never valid, samples 0.
class InvalidDistribution : public Distribution {
public:
    InvalidDistribution() = default;

    std::unique_ptr<Distribution> Clone() const override;
    bool IsValid() const override { return false; }
    bool IsZero() const override { return true; }
    Type GetType() const override { return DistributionInvalid; }
    double GetMin() const override { return 0; }
    double GetMax() const override { return 0; }
    double GetMean() const override { return 0; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override {}
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;
};

// Parameters: value.
class ConstantDistribution : public Distribution {
public:
    explicit ConstantDistribution(double value = 0) : value_(value) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override { return true; }
    bool IsZero() const override;
    Type GetType() const override { return DistributionConstant; }
    double GetMin() const override { return value_; }
    double GetMax() const override { return value_; }
    double GetMean() const override { return value_; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override { value_ = 0; }
    double Sample(RandomGenerator& random) const override;
    bool IsDiscrete() const override;
    std::string ToString() const override;

    double GetValue() const { return value_; }
    void SetValue(double value) { value_ = value; }

private:
    double value_;
};

// Parameters: min, max. Factory defaults 0, 1; Reset gives 0, 0.
class UniformDistribution : public Distribution {
public:
    UniformDistribution() : UniformDistribution(0, 1) {}
    UniformDistribution(double min, double max) : min_(min), max_(max) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override { return max_ >= min_; }
    bool IsZero() const override;
    Type GetType() const override { return DistributionUniform; }
    double GetMin() const override { return min_; }
    double GetMax() const override { return max_; }
    double GetMean() const override { return (min_ + max_) / 2; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    virtual void SetMin(double min) { min_ = min; }
    virtual void SetMax(double max) { max_ = max; }

private:
    double min_;
    double max_;
};

// Parameters: min, max, mode. Factory defaults 0, 1, 0.5; Reset gives 0, 0, 0.
class TriangularDistribution : public UniformDistribution {
public:
    TriangularDistribution() : TriangularDistribution(0, 1, 0.5) {}
    TriangularDistribution(double min, double max, double mode) : UniformDistribution(min, max), mode_(mode) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    Type GetType() const override { return DistributionTriangular; }
    double GetMean() const override { return (GetMin() + GetMax() + mode_) / 3; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    double GetMode() const { return mode_; }
    void SetMode(double mode) { mode_ = mode; }

private:
    double mode_;
};

// Parameters: min, max, mean, std; values outside [min, max] are redrawn.
// Factory defaults and Reset both give 0, 2, 1, 0.1.
class NormalDistribution : public Distribution {
public:
    NormalDistribution() : NormalDistribution(0, 2, 1, 0.1) {}
    NormalDistribution(double min, double max, double mean, double std)
        : min_(min), max_(max), mean_(mean), std_(std) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    Type GetType() const override { return DistributionNormal; }
    double GetMin() const override { return min_; }
    double GetMax() const override { return max_; }
    double GetMean() const override { return mean_; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    virtual void SetMin(double min) { min_ = min; }
    virtual void SetMax(double max) { max_ = max; }

    double GetStd() const { return std_; }
    void SetMean(double mean) { mean_ = mean; }
    void SetStd(double std) { std_ = std; }

private:
    double min_;
    double max_;
    double mean_;
    double std_;
};

// Parameters: shift, max, mu, sigma: exp(N(mu, sigma)) + shift, values above
// max redrawn. Factory defaults 0, 10, 1, 0.1; Reset gives 0, 10, 0, 0.1.
class LogNormalDistribution : public Distribution {
public:
    LogNormalDistribution() : LogNormalDistribution(0, 10, 1, 0.1) {}
    LogNormalDistribution(double shift, double max, double mu, double sigma)
        : shift_(shift), max_(max), mu_(mu), sigma_(sigma) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override { return max_ >= shift_ && sigma_ > 0; }
    bool IsZero() const override;
    Type GetType() const override { return DistributionLogNormal; }
    double GetMin() const override { return shift_; }
    double GetMax() const override { return max_; }
    double GetMean() const override;
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    virtual void SetMax(double max) { max_ = max; }
    virtual void SetShift(double shift) { shift_ = shift; }

    double GetShift() const { return shift_; }
    double GetMu() const { return mu_; }
    double GetSigma() const { return sigma_; }
    void SetMu(double mu) { mu_ = mu; }
    void SetSigma(double sigma) { sigma_ = sigma; }

private:
    double shift_;
    double max_;
    double mu_;
    double sigma_;
};

// Parameters: shift, max, scale (the mean of the unshifted exponential,
// 1/rate); values above max are redrawn. Factory defaults and Reset both give
// shift 0, scale 1, max 10.
class ExponentialDistribution : public Distribution {
public:
    ExponentialDistribution() : ExponentialDistribution(0, 10, 1) {}
    ExponentialDistribution(double shift, double max, double scale) : shift_(shift), scale_(scale), max_(max) {}

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override { return max_ > shift_ && scale_ > 0; }
    bool IsZero() const override;
    Type GetType() const override { return DistributionExponential; }
    double GetMin() const override { return shift_; }
    double GetMax() const override { return max_; }
    double GetMean() const override { return shift_ + scale_; }
    void SetParameters(const std::vector<double>& parameters) override;
    void GetParameters(std::vector<double>& parameters) const override;
    void Reset() override;
    double Sample(RandomGenerator& random) const override;
    std::string ToString() const override;

    virtual void SetShift(double shift) { shift_ = shift; }
    virtual void SetMax(double max) { max_ = max; }
    // Both set the bounds through SetShift and SetMax. A rate of exactly 0
    // stores the scale 1.
    virtual void SetParametersWithScale(double shift, double max, double scale);
    virtual void SetParametersWithRate(double shift, double max, double rate);

    double GetShift() const { return shift_; }
    double GetScale() const { return scale_; }

private:
    double shift_;
    double scale_;
    double max_;
};
