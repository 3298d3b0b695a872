#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EnumStringTable;
class RandomGenerator;

namespace xml {
class Group;
}

namespace px {

// The distribution kinds; their XML keys and display texts are in
// Distribution::S_GetTypeTable.
struct DistributionEnums {
    enum Type : int {
        DistributionInvalid = -1,
        DistributionConstant = 0,
        DistributionUniform = 1,
        DistributionNormal = 2,
        DistributionTriangular = 3,
        DistributionLogNormal = 4,
        DistributionExponential = 5,
        DistributionDiscrete = 6,
        DistributionChoice = 7,
        DistributionDiscreteUniform = 8,
        DistributionDiscreteNormal = 9,
        DistributionDiscreteTriangular = 10,
        DistributionDiscreteLogNormal = 11,
        DistributionDiscreteExponential = 12,
        DistributionUnknown = 13,
    };
};

}  // namespace px

// How a number is drawn: a small polymorphic value that project objects and
// the engine copy freely and sample with a random generator. Parameters are
// never checked on the way in; IsValid reports combinations that cannot be
// used, and Sample still answers a fall-back value for them.
//
// Parameters compare equal within 1e-7; a NaN parameter equals only NaN.
class Distribution : public px::DistributionEnums {
public:
    virtual ~Distribution();

    virtual std::unique_ptr<Distribution> Clone() const = 0;
    // The same type and, for kinds with parameters, the same parameters.
    virtual bool Equals(const Distribution& other) const;
    virtual bool IsValid() const = 0;
    // True when every value the distribution can produce is zero.
    virtual bool IsZero() const = 0;
    virtual Type GetType() const = 0;
    virtual double GetMin() const = 0;
    virtual double GetMax() const = 0;
    virtual double GetMean() const = 0;
    // The parameters in the kind's order (the XML "Values"); see each kind for
    // what a short list does.
    virtual void SetParameters(const std::vector<double>& parameters) = 0;
    // The continuous kinds replace the list's contents, the discrete and
    // choice kinds append to it.
    virtual void GetParameters(std::vector<double>& parameters) const = 0;
    virtual void Reset() = 0;
    // One value drawn from random; changes nothing but the generator.
    virtual double Sample(RandomGenerator& random) const = 0;
    // True for the kinds that produce whole numbers only.
    virtual bool IsDiscrete() const;
    // Writes the explanatory comment, "Type" and "Values" into group. False
    // without a group.
    virtual bool WriteXml(xml::Group* group) const;
    // The description, e.g. "[Uniform:min=0:max=1.5]".
    virtual std::string ToString() const = 0;

    // A new distribution of type with the factory defaults; an unknown type
    // gives an InvalidDistribution.
    static std::shared_ptr<Distribution> S_CreateDistribution(int type);
    // Null when group is null, lacks "Type" or "Values", or has no values for
    // a type other than Invalid.
    static std::shared_ptr<Distribution> S_ReadXml(const xml::Group* group);
    // The whole-number counterpart of distribution (null for null): constants
    // and weighted values are rounded with roundingMode, the bounds of the
    // shaped kinds to the nearest integer; other kinds are cloned.
    static std::unique_ptr<Distribution> S_CreateDiscreteDistribution(const Distribution* distribution,
                                                                      int roundingMode);
    // The continuous kind behind a discrete counterpart, unrounded; other
    // kinds are cloned. Null for null.
    static std::unique_ptr<Distribution> S_CreateContinuousDistribution(const Distribution* distribution);

    // Rounding modes: 1 and 3 round down, 2 rounds up (each with a 1e-7
    // allowance), others to the nearest integer with halves away from zero.
    static double S_RoundToInteger(double x, int roundingMode);
    // Mode 1 rounds both ends down, 2 widens the range, 3 narrows it, others
    // round both ends to the nearest integer.
    static std::pair<double, double> S_RoundRange(double low, double high, int roundingMode);

    static int S_TypeFromKey(std::string_view key);
    static const std::string& S_KeyFromType(int type);
    // The display text of type translated in "ctxStatistics".
    static std::string S_GetTypeDisplayName(int type);
    static const EnumStringTable& S_GetTypeTable();

protected:
    Distribution() = default;
    Distribution(const Distribution&) = default;
    Distribution& operator=(const Distribution&) = default;
};

// x has no fractional part (false for NaN).
bool IsInteger(double x);
