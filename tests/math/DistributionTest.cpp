#include "math/DiscreteDistributions.h"

#include "core/EnumStringTable.h"
#include "core/Translator.h"
#include "core/XmlDocument.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::vector<double> Parameters(const Distribution& d) {
    std::vector<double> out;
    d.GetParameters(out);
    return out;
}

std::shared_ptr<Distribution> Weighted(std::vector<double> weights, std::vector<double> values) {
    return std::make_shared<DiscreteDistribution>(std::move(weights), std::move(values));
}

// Translates the listed (context, text) pairs and leaves every other text.
class TableDriver : public Translator::TranslatorDriver {
public:
    explicit TableDriver(std::map<std::pair<std::string, std::string>, std::string> entries)
        : entries_(std::move(entries)) {}
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        const auto it = entries_.find({context, text});
        return it != entries_.end() ? it->second : text;
    }
    LocaleId GetLocaleId() const override { return {}; }
    void SetLocaleId(const LocaleId&) override {}

private:
    std::map<std::pair<std::string, std::string>, std::string> entries_;
};

struct DriverReset {
    ~DriverReset() { Translator::SetDriver(nullptr); }
};

// A group "Data" with the given "Type" and "Values" texts (absent for nullopt).
std::unique_ptr<xml::Group> MakeGroup(std::optional<std::string> type, std::optional<std::string> values) {
    auto group = std::make_unique<xml::Group>("Data");
    if (type) group->AddElement(std::make_unique<xml::Element>("Type", *type));
    if (values) group->AddElement(std::make_unique<xml::Element>("Values", *values));
    return group;
}

}  // namespace

TEST(DistributionTypes, TableListsTheRowsInOrderWithUnknownAsDefault) {
    const EnumStringTable& table = Distribution::S_GetTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{-1, 0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(table.GetKeys(),
              (std::vector<std::string>{"Invalid", "Constant", "Uniform", "Triangular", "Normal", "LogNormal",
                                        "Exponential", "Discrete", "Choice", "DiscreteUniform", "DiscreteNormal",
                                        "DiscreteTriangular", "DiscreteLogNormal", "DiscreteExponential", "Unknown"}));
    EXPECT_EQ(
        table.GetDisplayTexts(),
        (std::vector<std::string>{"Invalid", "Constant", "Uniform", "Triangular", "Normal", "Log Normal", "Exponential",
                                  "Discrete", "Choice", "Discrete Uniform", "Discrete Normal", "Discrete Triangular",
                                  "Discrete Log Normal", "Discrete Exponential", "Unknown"}));
    EXPECT_EQ(&table, &Distribution::S_GetTypeTable());

    EXPECT_EQ(Distribution::S_TypeFromKey("LogNormal"), Distribution::DistributionLogNormal);
    EXPECT_EQ(Distribution::S_TypeFromKey("Invalid"), Distribution::DistributionInvalid);
    EXPECT_EQ(Distribution::S_TypeFromKey("lognormal"), Distribution::DistributionUnknown);
    EXPECT_EQ(Distribution::S_KeyFromType(Distribution::DistributionDiscreteTriangular), "DiscreteTriangular");
    EXPECT_EQ(Distribution::S_KeyFromType(42), "Unknown");
    EXPECT_EQ(Distribution::S_GetTypeDisplayName(42), "Unknown");
}

TEST(DistributionTypes, DisplayNamesAndDescriptionsAreTranslatedInTheirContexts) {
    DriverReset reset;
    Translator::SetDriver(std::make_unique<TableDriver>(std::map<std::pair<std::string, std::string>, std::string>{
        {{"ctxStatistics", "Log Normal"}, "Lognormal*"},
        {{"ctxStatistics", "[%1:min=%2:max=%3]"}, "<%1 from %2 to %3>"},
        {{"ctxStatistics", "Constant"}, "Fixed"},
        {{"ctxStatistics", "Discrete"}, "Weighted"},
        {{"ctxStatistics", "Choice:shift=%1,values=%2"}, "Pick %2 from %1"},
        {{"ctxDefault", "Invalid"}, "Broken"},
    }));
    EXPECT_EQ(Distribution::S_GetTypeDisplayName(Distribution::DistributionLogNormal), "Lognormal*");
    EXPECT_EQ(UniformDistribution(0, 1.5).ToString(), "<Uniform from 0 to 1.5>");  // the key is not translated
    EXPECT_EQ(ConstantDistribution(2).ToString(), "[Fixed:2]");
    EXPECT_EQ(DiscreteDistribution({1}, {2}).ToString(), "[Weighted:1,2]");
    EXPECT_EQ(ChoiceDistribution({1, 2}, 3).ToString(), "[Pick [1,2] from 3]");
    EXPECT_EQ(InvalidDistribution().ToString(), "[Broken]");
}

TEST(DistributionTypes, Descriptions) {
    struct Case {
        std::shared_ptr<Distribution> distribution;
        std::string expected;
    };
    const Case cases[] = {
        {std::make_shared<UniformDistribution>(0, 1.5), "[Uniform:min=0:max=1.5]"},
        {std::make_shared<DiscreteUniformDistribution>(1, 3), "[DiscreteUniform:min=1:max=3]"},
        {std::make_shared<InvalidDistribution>(), "[Invalid]"},
        {std::make_shared<ConstantDistribution>(1234567.0), "[Constant:1.23457e+06]"},
        {std::make_shared<TriangularDistribution>(0, 1, 0.5), "[Triangular:min=0:max=1:mode=0.5]"},
        {std::make_shared<NormalDistribution>(), "[Normal:min=0:max=2:mean=1:std=0.1]"},
        {std::make_shared<DiscreteLogNormalDistribution>(), "[DiscreteLogNormal:shift=0:max=10:mu=1:sigma=0.1]"},
        {std::make_shared<ExponentialDistribution>(1, 9, 2), "[Exponential:shift=1:max=9:1/lambda=2]"},
        {Weighted({1, 3}, {10, 20.5}), "[Discrete:1,10,3,20.5]"},
        {Weighted({1, 3}, {10}), "[Discrete:1,10]"},
        {std::make_shared<DiscreteDistribution>(), "[Discrete:]"},
        {std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1, 2.5}, -5),
         "[Choice:shift=-5,values=[1,1,2.5]]"},
        {std::make_shared<ChoiceDistribution>(), "[Choice:shift=0,values=[]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.distribution->ToString(), c.expected);
}

TEST(DistributionFactory, DefaultsDifferFromReset) {
    struct Case {
        int type;
        std::vector<double> factory;
        std::vector<double> reset;
    };
    const Case cases[] = {
        {0, {0}, {0}},
        {1, {0, 1}, {0, 0}},
        {2, {0, 2, 1, 0.1}, {0, 2, 1, 0.1}},
        {3, {0, 1, 0.5}, {0, 0, 0}},
        {4, {0, 10, 1, 0.1}, {0, 10, 0, 0.1}},
        {5, {0, 10, 1}, {0, 10, 1}},  // shift, max, scale
        {6, {}, {}},
        {7, {0}, {0}},  // the shift alone
        {8, {0, 1}, {0, 0}},
        {9, {0, 2, 1, 0.1}, {0, 2, 1, 0.1}},
        {10, {0, 1, 0.5}, {0, 0, 0}},
        {11, {0, 10, 1, 0.1}, {0, 10, 0, 0.1}},
        {12, {0, 10, 1}, {0, 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::shared_ptr<Distribution> d = Distribution::S_CreateDistribution(c.type);
        EXPECT_EQ(d->GetType(), c.type);
        EXPECT_EQ(Parameters(*d), c.factory);

        const std::unique_ptr<Distribution> clone = d->Clone();
        EXPECT_EQ(clone->GetType(), c.type);
        EXPECT_TRUE(clone->Equals(*d));

        d->Reset();
        EXPECT_EQ(Parameters(*d), c.reset);
    }
    for (const int type : {-1, 13, 99, INT_MIN}) {
        EXPECT_EQ(Distribution::S_CreateDistribution(type)->GetType(), Distribution::DistributionInvalid) << type;
    }
}

TEST(DistributionFactory, GetParametersReplacesForContinuousKindsAndAppendsForDiscreteOnes) {
    std::vector<double> list = {99, 98, 97, 96, 95};
    UniformDistribution(1, 2).GetParameters(list);
    EXPECT_EQ(list, (std::vector<double>{1, 2}));
    InvalidDistribution().GetParameters(list);
    EXPECT_TRUE(list.empty());

    list = {99};
    DiscreteDistribution({1}, {2}).GetParameters(list);
    EXPECT_EQ(list, (std::vector<double>{99, 1, 2}));
    ChoiceDistribution({3}, 4).GetParameters(list);
    EXPECT_EQ(list, (std::vector<double>{99, 1, 2, 4, 3}));
}

TEST(DistributionProperties, ValidityRangeAndMean) {
    struct Case {
        const char* name;
        std::shared_ptr<Distribution> d;
        bool valid;
        double min, max, mean;
    };
    const double logMean = std::exp(0.125) + 1;
    const Case cases[] = {
        {"invalid", std::make_shared<InvalidDistribution>(), false, 0, 0, 0},
        {"constant", std::make_shared<ConstantDistribution>(3), true, 3, 3, 3},
        {"uniform equal", std::make_shared<UniformDistribution>(5, 5), true, 5, 5, 5},
        {"uniform reversed", std::make_shared<UniformDistribution>(5, 4), false, 5, 4, 4.5},
        {"triangular", std::make_shared<TriangularDistribution>(0, 3, 3), true, 0, 3, 2},
        {"triangular mode outside", std::make_shared<TriangularDistribution>(0, 3, 4), false, 0, 3, 7.0 / 3},
        {"normal", std::make_shared<NormalDistribution>(0, 2, 2, 0.5), true, 0, 2, 2},
        {"normal mean outside", std::make_shared<NormalDistribution>(0, 2, 3, 0.5), false, 0, 2, 3},
        {"normal std 0", std::make_shared<NormalDistribution>(0, 2, 1, 0), false, 0, 2, 1},
        {"log-normal", std::make_shared<LogNormalDistribution>(1, 10, 0, 0.5), true, 1, 10, logMean},
        {"log-normal shift at max", std::make_shared<LogNormalDistribution>(10, 10, 0, 0.5), true, 10, 10,
         std::exp(0.125) + 10},
        {"log-normal sigma 0", std::make_shared<LogNormalDistribution>(1, 10, 0, 0), false, 1, 10, 2},
        {"exponential", std::make_shared<ExponentialDistribution>(0, 10, 2), true, 0, 10, 2},
        {"exponential shift at max", std::make_shared<ExponentialDistribution>(10, 10, 2), false, 10, 10, 12},
        {"exponential scale 0", std::make_shared<ExponentialDistribution>(0, 10, 0), false, 0, 10, 0},
        {"weighted", Weighted({1, 0, 3}, {10, 20, 30}), true, 10, 30, 25},
        {"weighted negative values", Weighted({0, 1, 1}, {7, -3, -5}), true, -5, -3, -4},
        {"weighted all zero", Weighted({0, 0}, {4, 5}), true, 0, 0, 0},
        {"weighted negative weight", Weighted({1, -1}, {4, 5}), false, 4, 5, 0},  // the weights sum to 0
        {"weighted longer weights", Weighted({1, 2, 3}, {4, 5}), false, 4, 5, 14.0 / 3},
        {"weighted empty", std::make_shared<DiscreteDistribution>(), false, 0, 0, 0},
        {"choice", std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1, 2}, 5), true, 5, 7, 6},
        {"choice empty", std::make_shared<ChoiceDistribution>(std::vector<double>{}, 5), true, 5, 4, 4.5},
        {"choice negative weight", std::make_shared<ChoiceDistribution>(std::vector<double>{1, -1, 2}, 0), false, 0, 2,
         1},
        {"choice negative total", std::make_shared<ChoiceDistribution>(std::vector<double>{1}, 0, -1), false, 0, 0, 0},
        {"choice at the top of int", std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1, 1}, INT_MAX), true,
         INT_MAX, INT_MAX + 2.0, INT_MAX + 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.d->IsValid(), c.valid);
        EXPECT_DOUBLE_EQ(c.d->GetMin(), c.min);
        EXPECT_DOUBLE_EQ(c.d->GetMax(), c.max);
        EXPECT_DOUBLE_EQ(c.d->GetMean(), c.mean);
    }
}

TEST(DistributionProperties, IsZeroAndIsDiscrete) {
    struct Case {
        const char* name;
        std::shared_ptr<Distribution> d;
        bool zero;
        bool discrete;
    };
    const Case cases[] = {
        {"invalid", std::make_shared<InvalidDistribution>(), true, false},
        {"constant near 0", std::make_shared<ConstantDistribution>(5e-8), true, false},
        {"constant 2", std::make_shared<ConstantDistribution>(2), false, true},
        {"constant 2.5", std::make_shared<ConstantDistribution>(2.5), false, false},
        {"constant NaN", std::make_shared<ConstantDistribution>(kNaN), false, false},
        {"uniform near 0", std::make_shared<UniformDistribution>(-5e-8, 5e-8), true, false},
        {"uniform", std::make_shared<UniformDistribution>(0, 1), false, false},
        {"discrete uniform", std::make_shared<DiscreteUniformDistribution>(0, 0), true, true},
        {"normal", std::make_shared<NormalDistribution>(), false, false},
        {"discrete normal", std::make_shared<DiscreteNormalDistribution>(), false, true},
        {"discrete triangular", std::make_shared<DiscreteTriangularDistribution>(), false, true},
        {"log-normal at 0", std::make_shared<LogNormalDistribution>(0, 0, 1, 1), true, false},
        {"discrete log-normal", std::make_shared<DiscreteLogNormalDistribution>(), false, true},
        {"exponential", std::make_shared<ExponentialDistribution>(), false, false},
        {"discrete exponential", std::make_shared<DiscreteExponentialDistribution>(), false, true},
        // Zero only where weight and value are both non-zero somewhere.
        {"weighted zero", Weighted({0, 1}, {5, 0}), true, true},
        {"weighted", Weighted({1, 1}, {0, 1.5}), false, false},
        {"weighted empty", std::make_shared<DiscreteDistribution>(), true, true},
        {"choice zero", std::make_shared<ChoiceDistribution>(std::vector<double>{}, 0), true, true},
        {"choice", std::make_shared<ChoiceDistribution>(std::vector<double>{1}, 0), false, true},
        {"choice shifted", std::make_shared<ChoiceDistribution>(std::vector<double>{}, 1), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.d->IsZero(), c.zero);
        EXPECT_EQ(c.d->IsDiscrete(), c.discrete);
    }
}

TEST(DistributionProperties, Equality) {
    struct Case {
        const char* name;
        std::shared_ptr<Distribution> a, b;
        bool equal;
    };
    const auto uniform = [](double min, double max) { return std::make_shared<UniformDistribution>(min, max); };
    const auto constant = [](double value) { return std::make_shared<ConstantDistribution>(value); };
    const Case cases[] = {
        {"within 1e-7", uniform(0, 1), uniform(0, 1 + 5e-8), true},
        {"beyond 1e-7", uniform(0, 1), uniform(0, 1 + 2e-7), false},
        {"other type same bounds", uniform(0, 1), std::make_shared<DiscreteUniformDistribution>(0, 1), false},
        {"uniform and triangular", uniform(0, 1), std::make_shared<TriangularDistribution>(0, 1, 0.5), false},
        {"triangular mode", std::make_shared<TriangularDistribution>(0, 1, 0.5),
         std::make_shared<TriangularDistribution>(0, 1, 0.6), false},
        {"normal std", std::make_shared<NormalDistribution>(0, 2, 1, 0.1),
         std::make_shared<NormalDistribution>(0, 2, 1, 0.2), false},
        {"log-normal mu", std::make_shared<LogNormalDistribution>(0, 10, 1, 0.1),
         std::make_shared<LogNormalDistribution>(0, 10, 0, 0.1), false},
        {"exponential scale", std::make_shared<ExponentialDistribution>(0, 10, 1),
         std::make_shared<ExponentialDistribution>(0, 10, 2), false},
        {"invalid", std::make_shared<InvalidDistribution>(), std::make_shared<InvalidDistribution>(), true},
        {"NaN and NaN", constant(kNaN), constant(kNaN), true},
        {"NaN and a number", constant(kNaN), constant(5), false},
        {"a number and NaN", constant(5), constant(kNaN), false},
        {"infinities", constant(kInf), constant(kInf), true},
        {"opposite infinities", constant(kInf), constant(-kInf), false},
        {"weighted", Weighted({1, 2}, {3, 4}), Weighted({1, 2}, {3, 4 + 5e-8}), true},
        {"weighted longer list", Weighted({1, 2}, {3, 4}), Weighted({1, 2}, {3, 4, 5}), false},
        {"weighted NaN weight", Weighted({kNaN}, {3}), Weighted({1}, {3}), false},
        {"choice totals ignored", std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1}, 0, 5),
         std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1}, 0), true},
        {"choice shift", std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1}, 0),
         std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1}, 1), false},
        {"choice count", std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1}, 0),
         std::make_shared<ChoiceDistribution>(std::vector<double>{1, 1, 0}, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->Equals(*c.b), c.equal);
        EXPECT_EQ(c.b->Equals(*c.a), c.equal);
    }
}

TEST(DistributionParameters, ShortListsResetTheContinuousKinds) {
    NormalDistribution normal(5, 9, 7, 1);
    normal.SetParameters({1, 2, 3});
    EXPECT_EQ(Parameters(normal), (std::vector<double>{0, 2, 1, 0.1}));

    LogNormalDistribution logNormal(5, 9, 7, 1);
    logNormal.SetParameters({1, 2, 3});
    EXPECT_EQ(Parameters(logNormal), (std::vector<double>{0, 10, 0, 0.1}));

    ConstantDistribution constant(4);
    constant.SetParameters({});
    EXPECT_EQ(constant.GetValue(), 0);

    // Exponential parameters are shift, max, scale, whatever the XML comment says.
    ExponentialDistribution exponential;
    exponential.SetParameters({1, 9, 2});
    EXPECT_EQ(exponential.GetShift(), 1);
    EXPECT_EQ(exponential.GetMax(), 9);
    EXPECT_EQ(exponential.GetScale(), 2);

    InvalidDistribution invalid;
    invalid.SetParameters({1, 2, 3});
    EXPECT_TRUE(Parameters(invalid).empty());
}

TEST(DistributionParameters, WeightedValuesTakePairs) {
    DiscreteDistribution discrete;
    discrete.SetParameters({1, 10, 2, 20, 3});
    EXPECT_EQ(discrete.GetWeights(), (std::vector<double>{1, 2}));
    EXPECT_EQ(discrete.GetValues(), (std::vector<double>{10, 20}));
    discrete.SetParameters({1});
    EXPECT_TRUE(discrete.GetWeights().empty());
    EXPECT_TRUE(discrete.GetValues().empty());
}

TEST(DistributionParameters, ChoiceTruncatesItsShift) {
    struct Case {
        double first;
        int shift;
    };
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {kNaN, 0}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {kInf, INT_MAX}, {-kInf, INT_MIN},
    };
    for (const Case& c : cases) {
        ChoiceDistribution choice;
        choice.SetParameters({c.first, 1, 1});
        EXPECT_EQ(choice.GetShift(), c.shift) << c.first;
        EXPECT_EQ(choice.GetWeights(), (std::vector<double>{1, 1}));
        EXPECT_EQ(choice.GetTotal(), 2);
    }
    ChoiceDistribution choice({1, 2}, 3);
    choice.SetParameters({});
    EXPECT_EQ(Parameters(choice), (std::vector<double>{0}));
    EXPECT_EQ(choice.GetTotal(), 0);
}

TEST(DistributionParameters, CounterpartsRoundTheirBoundsOnly) {
    DiscreteUniformDistribution uniform;
    uniform.SetMin(2.5);
    EXPECT_EQ(uniform.GetMin(), 3);
    uniform.SetMin(-2.5);
    EXPECT_EQ(uniform.GetMin(), -3);

    DiscreteTriangularDistribution triangular;
    triangular.SetParameters({0.4, 3.6, 1.7});
    EXPECT_EQ(Parameters(triangular), (std::vector<double>{0, 4, 1.7}));

    DiscreteNormalDistribution normal;
    normal.SetParameters({-0.6, 2.2, 1.3, 0.25});
    EXPECT_EQ(Parameters(normal), (std::vector<double>{-1, 2, 1.3, 0.25}));

    DiscreteLogNormalDistribution logNormal;
    logNormal.SetParameters({0.5, 9.4, 1.5, 0.2});
    EXPECT_EQ(Parameters(logNormal), (std::vector<double>{1, 9, 1.5, 0.2}));

    DiscreteExponentialDistribution exponential;
    exponential.SetParametersWithRate(0.4, 9.6, 4);
    EXPECT_EQ(Parameters(exponential), (std::vector<double>{0, 10, 0.25}));
    exponential.SetParametersWithRate(1.2, 5, 0);  // rate 0: scale 1
    EXPECT_EQ(Parameters(exponential), (std::vector<double>{1, 5, 1}));

    ExponentialDistribution continuous;
    continuous.SetParametersWithScale(0.4, 9.6, 3);
    EXPECT_EQ(Parameters(continuous), (std::vector<double>{0.4, 9.6, 3}));
}

TEST(DistributionParameters, CloneIsIndependent) {
    ChoiceDistribution choice({1, 1, 2}, 5);
    const std::unique_ptr<Distribution> clone = choice.Clone();
    clone->SetParameters({7, 3});
    EXPECT_EQ(Parameters(choice), (std::vector<double>{5, 1, 1, 2}));
    EXPECT_EQ(Parameters(*clone), (std::vector<double>{7, 3}));
}

TEST(DistributionConversion, RoundingHelpers) {
    struct Case {
        double x;
        int mode;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 3},   {2.5, 1, 2},        {2.5, 2, 3},        {2.5, 3, 2},
        {-2.5, 0, -3}, {2.99999995, 1, 3}, {2.00000005, 2, 2}, {2.5, 7, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Distribution::S_RoundToInteger(c.x, c.mode), c.expected) << c.x << " mode " << c.mode;
    }
    using Range = std::pair<double, double>;
    EXPECT_EQ(Distribution::S_RoundRange(0.5, 2.5, 0), Range(1, 3));
    EXPECT_EQ(Distribution::S_RoundRange(0.5, 2.5, 1), Range(0, 2));
    EXPECT_EQ(Distribution::S_RoundRange(0.5, 2.5, 2), Range(0, 3));  // grows
    EXPECT_EQ(Distribution::S_RoundRange(0.5, 2.5, 3), Range(1, 2));  // shrinks
    EXPECT_EQ(Distribution::S_RoundRange(0.99999995, 2.00000005, 2), Range(1, 2));

    EXPECT_TRUE(IsInteger(-3));
    EXPECT_FALSE(IsInteger(0.5));
    EXPECT_FALSE(IsInteger(kNaN));
}

TEST(DistributionConversion, ToDiscreteCounterparts) {
    for (const auto& [mode, expected] : {std::pair{0, 3.0}, {1, 2.0}, {2, 3.0}, {3, 2.0}}) {
        const ConstantDistribution constant(2.5);
        const auto discrete = Distribution::S_CreateDiscreteDistribution(&constant, mode);
        EXPECT_EQ(discrete->GetType(), Distribution::DistributionConstant);
        EXPECT_EQ(discrete->GetMean(), expected) << "mode " << mode;
    }
    {
        const ConstantDistribution almostThree(2.99999995);
        EXPECT_EQ(Distribution::S_CreateDiscreteDistribution(&almostThree, 1)->GetMean(), 3);
    }

    struct Case {
        std::shared_ptr<Distribution> d;
        int type;
        std::vector<double> parameters;
    };
    const Case cases[] = {
        {std::make_shared<UniformDistribution>(0.5, 2.5), 8, {1, 3}},
        {std::make_shared<NormalDistribution>(0.4, 2.6, 1.3, 0.2), 9, {0, 3, 1.3, 0.2}},
        {std::make_shared<TriangularDistribution>(-0.5, 2.5, 1.25), 10, {-1, 3, 1.25}},
        {std::make_shared<LogNormalDistribution>(0.5, 9.5, 1.5, 0.3), 11, {1, 10, 1.5, 0.3}},
        {std::make_shared<ExponentialDistribution>(0.4, 9.5, 2.5), 12, {0, 10, 2.5}},
    };
    for (const Case& c : cases) {
        for (const int mode : {0, 1, 2, 3}) {  // the shaped kinds always round to nearest
            const auto discrete = Distribution::S_CreateDiscreteDistribution(c.d.get(), mode);
            EXPECT_EQ(discrete->GetType(), c.type);
            EXPECT_EQ(Parameters(*discrete), c.parameters) << c.d->ToString() << " mode " << mode;
        }
    }

    const DiscreteDistribution weighted({1, 2}, {1.5, 2.4});
    EXPECT_EQ(Parameters(*Distribution::S_CreateDiscreteDistribution(&weighted, 0)), (std::vector<double>{1, 2, 2, 2}));
    EXPECT_EQ(Parameters(*Distribution::S_CreateDiscreteDistribution(&weighted, 2)), (std::vector<double>{1, 2, 2, 3}));

    for (const std::shared_ptr<Distribution>& d :
         {std::shared_ptr<Distribution>(std::make_shared<ChoiceDistribution>(std::vector<double>{1, 2}, 3)),
          std::shared_ptr<Distribution>(std::make_shared<DiscreteUniformDistribution>(1, 3)),
          std::shared_ptr<Distribution>(std::make_shared<InvalidDistribution>())}) {
        const auto copy = Distribution::S_CreateDiscreteDistribution(d.get(), 1);
        EXPECT_TRUE(copy->Equals(*d)) << d->ToString();
        EXPECT_NE(copy.get(), d.get());
    }
    EXPECT_EQ(Distribution::S_CreateDiscreteDistribution(nullptr, 0), nullptr);
}

TEST(DistributionConversion, ToContinuousKinds) {
    struct Case {
        std::shared_ptr<Distribution> d;
        int type;
    };
    const Case cases[] = {
        {std::make_shared<DiscreteUniformDistribution>(1, 3), 1},
        {std::make_shared<DiscreteNormalDistribution>(0, 3, 1.3, 0.2), 2},
        {std::make_shared<DiscreteTriangularDistribution>(-1, 3, 1.25), 3},
        {std::make_shared<DiscreteLogNormalDistribution>(1, 10, 1.5, 0.3), 4},
        {std::make_shared<DiscreteExponentialDistribution>(0, 10, 2.5), 5},
        {std::make_shared<UniformDistribution>(0.5, 2.5), 1},
        {std::make_shared<ChoiceDistribution>(std::vector<double>{1}, 2), 7},
    };
    for (const Case& c : cases) {
        const auto continuous = Distribution::S_CreateContinuousDistribution(c.d.get());
        EXPECT_EQ(continuous->GetType(), c.type);
        EXPECT_EQ(Parameters(*continuous), Parameters(*c.d)) << c.d->ToString();
    }
    EXPECT_EQ(Distribution::S_CreateContinuousDistribution(nullptr), nullptr);
}

TEST(DistributionXml, WritesCommentTypeAndValues) {
    xml::Document document;
    xml::Group* data = document.CreateRoot("Data");
    EXPECT_TRUE(Distribution::S_CreateDistribution(Distribution::DistributionLogNormal)->WriteXml(data));

    const std::string comment =
        "Constant: [value,,,], Uniform: [min,max,,], Normal: [min,max,mean,std], Triangular: [min,max,mode,], "
        "Exponential: [min,max,lambda]";
    ASSERT_EQ(comment.size(), 130u);
    ASSERT_NE(data->GetNode(comment), nullptr);
    EXPECT_NE(data->GetNode(comment)->AsComment(), nullptr);
    const xml::Element* type = data->GetElement("Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetValue(), "LogNormal");
    EXPECT_EQ(type->GetType(), xml::TextType);
    const xml::Element* values = data->GetElement("Values");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->GetValue(), "[0.000000,10.000000,1.000000,0.100000]");
    EXPECT_EQ(values->GetType(), xml::RealType);
    EXPECT_EQ(data->GetChildCount(), 3u);

    std::string text;
    ASSERT_TRUE(document.SaveBuffer(text, true));
    const std::size_t commentAt = text.find("<!--" + comment + "-->");
    const std::size_t typeAt = text.find("<Type v=\"LogNormal\" t=\"3\"/>");
    const std::size_t valuesAt = text.find("<Values v=\"[0.000000,10.000000,1.000000,0.100000]\" t=\"2\"/>");
    ASSERT_NE(commentAt, std::string::npos) << text;
    ASSERT_NE(typeAt, std::string::npos) << text;
    ASSERT_NE(valuesAt, std::string::npos) << text;
    EXPECT_LT(commentAt, typeAt);
    EXPECT_LT(typeAt, valuesAt);

    // Writing again replaces the children; empty lists are "[]".
    EXPECT_TRUE(DiscreteDistribution().WriteXml(data));
    EXPECT_EQ(data->GetChildCount(), 3u);
    EXPECT_EQ(data->GetElement("Values")->GetValue(), "[]");
    EXPECT_FALSE(ConstantDistribution(1).WriteXml(nullptr));
}

TEST(DistributionXml, Reads) {
    struct Case {
        const char* name;
        std::optional<std::string> type, values;
        std::optional<int> expectedType;  // nullopt: nothing is read
        std::vector<double> parameters;
    };
    const Case cases[] = {
        {"uniform without numbers", "Uniform", "[]", std::nullopt, {}},
        {"invalid without numbers", "Invalid", "[]", -1, {}},
        {"unknown key", "Bogus", "[1]", -1, {}},
        {"no values", "Uniform", std::nullopt, std::nullopt, {}},
        {"no type", std::nullopt, "[1]", std::nullopt, {}},
        {"invalid without values", "Invalid", std::nullopt, std::nullopt, {}},
        {"empty type is constant", "", "[4]", 0, {4}},
        {"constant with empty places", "Constant", "[5,,,]", 0, {5}},
        {"blanks and no brackets", "  Uniform ", " 1 , 2 ", 1, {1, 2}},
        {"round brackets", "Uniform", "(1,2)", 1, {1, 2}},
        {"a piece that is no number reads as 0", "Normal", "[0,2,x,0.5]", 2, {0, 2, 0, 0.5}},
        {"too few numbers reset", "Normal", "[1,2,3]", 2, {0, 2, 1, 0.1}},
        {"exponential order", "Exponential", "[1,9,2]", 5, {1, 9, 2}},
        {"log-normal order", "LogNormal", "[1,9,2,0.5]", 4, {1, 9, 2, 0.5}},
        {"counterpart rounds its bounds", "DiscreteUniform", "[0.4,3.6]", 8, {0, 4}},
        {"weighted pairs", "Discrete", "[1,10,3,20]", 6, {1, 10, 3, 20}},
        {"choice with NaN shift", "Choice", "[nan,1,1]", 7, {0, 1, 1}},
        {"choice with huge shift", "Choice", "[1e300,1]", 7, {INT_MAX, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = MakeGroup(c.type, c.values);
        const std::shared_ptr<Distribution> d = Distribution::S_ReadXml(group.get());
        if (!c.expectedType) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetType(), *c.expectedType);
        EXPECT_EQ(Parameters(*d), c.parameters);
    }
    EXPECT_EQ(Distribution::S_ReadXml(nullptr), nullptr);

    // "Type" or "Values" as groups instead of value elements read as missing.
    auto typeGroup = std::make_unique<xml::Group>("Data");
    typeGroup->AddGroup("Type");
    typeGroup->AddElement(std::make_unique<xml::Element>("Values", "[1]"));
    EXPECT_EQ(Distribution::S_ReadXml(typeGroup.get()), nullptr);
    auto valuesGroup = MakeGroup("Constant", std::nullopt);
    valuesGroup->AddGroup("Values");
    EXPECT_EQ(Distribution::S_ReadXml(valuesGroup.get()), nullptr);
}

TEST(DistributionXml, EveryKindReadsBackAsWritten) {
    const std::shared_ptr<Distribution> kinds[] = {
        std::make_shared<InvalidDistribution>(),
        std::make_shared<ConstantDistribution>(-2.25),
        std::make_shared<UniformDistribution>(1.5, 4),
        std::make_shared<TriangularDistribution>(1, 4, 2.5),
        std::make_shared<NormalDistribution>(0.5, 3, 1.75, 0.25),
        std::make_shared<LogNormalDistribution>(1, 20, 1.5, 0.125),
        std::make_shared<ExponentialDistribution>(2, 30, 4.5),
        Weighted({1, 2.5}, {-3, 7}),
        std::make_shared<ChoiceDistribution>(std::vector<double>{0.5, 1, 2}, -4),
        std::make_shared<DiscreteUniformDistribution>(1, 6),
        std::make_shared<DiscreteNormalDistribution>(1, 6, 3.5, 1.25),
        std::make_shared<DiscreteTriangularDistribution>(1, 6, 2.5),
        std::make_shared<DiscreteLogNormalDistribution>(1, 6, 0.5, 0.75),
        std::make_shared<DiscreteExponentialDistribution>(1, 6, 1.5),
    };
    for (const std::shared_ptr<Distribution>& d : kinds) {
        xml::Group group("Data");
        ASSERT_TRUE(d->WriteXml(&group));
        const std::shared_ptr<Distribution> read = Distribution::S_ReadXml(&group);
        ASSERT_NE(read, nullptr) << d->ToString();
        EXPECT_TRUE(read->Equals(*d)) << d->ToString() << " read as " << read->ToString();
    }

    // Parameters come back rounded to 6 decimals.
    xml::Group group("Data");
    ConstantDistribution(1.23456789).WriteXml(&group);
    EXPECT_EQ(Parameters(*Distribution::S_ReadXml(&group)), (std::vector<double>{1.234568}));
}
