#include "AttributeTestSupport.h"
#include "attributes/AttributeImpl.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorFunction.h"
#include "attributes/kinds/ColorFunctionAttributeData.h"
#include "attributes/kinds/LOSColorFunctionFactory.h"
#include "core/EnumStringTable.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Color kBlack(0, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);
const Color kA(1, 0, 0, 1);
const Color kB(0, 1, 0, 1);
const Color kC(0, 0, 1, 1);
const Color kD(1, 1, 0, 0.5f);

testing::AssertionResult SameColor(const Color& got, const Color& expected) {
    if (std::fabs(got.r - expected.r) < 1e-6f && std::fabs(got.g - expected.g) < 1e-6f &&
        std::fabs(got.b - expected.b) < 1e-6f && std::fabs(got.a - expected.a) < 1e-6f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << ColorToListText(got, 6) << " is not " << ColorToListText(expected, 6);
}

Color Mix(const Color& p, float wp, const Color& s, float ws) {
    return Color(wp * p.r + ws * s.r, wp * p.g + ws * s.g, wp * p.b + ws * s.b, wp * p.a + ws * s.a);
}

ColorFunction Make(const std::vector<double>& cutoffs, const std::vector<Color>& colors, int style) {
    ColorFunction function;
    EXPECT_TRUE(function.Set(cutoffs, colors, style, kWhite, kBlack));
    return function;
}

void ExpectResetState(const ColorFunction& function) {
    EXPECT_TRUE(function.GetCutoffs().empty());
    ASSERT_EQ(function.GetColors().size(), 1u);
    EXPECT_TRUE(SameColor(function.GetColors()[0], kBlack));
    EXPECT_EQ(function.GetStyle(), 0);
    EXPECT_TRUE(SameColor(function.GetInfiniteColor(), kWhite));
    EXPECT_TRUE(SameColor(function.GetNoDataColor(), kBlack));
}

// ---------------------------------------------------------------- colouring

TEST(ColorFunction, DefaultColoursEverythingBlack) {
    const ColorFunction function;
    ExpectResetState(function);
    for (const double v : {-5.0, 0.0, 1e9}) EXPECT_TRUE(SameColor(function.GetColor(v, 2), kBlack));
    EXPECT_TRUE(SameColor(ColorFunction::S_GetDefaultInfiniteColor(), kWhite));
    EXPECT_TRUE(SameColor(ColorFunction::S_GetDefaultNoDataColor(), kBlack));
}

TEST(ColorFunction, ContourBands) {
    const ColorFunction function = Make({1, 2}, {kA, kB, kC}, ColorFunction::ColorStyleContour);
    const struct {
        double value;
        int side;
        Color expected;
    } cases[] = {
        {1, 0, kA}, {1, 1, kB}, {1, 2, kA}, {1.5, 2, kB}, {2, 2, kB}, {2.00005, 2, kC},
        {0, 2, kA}, {99, 2, kC}, {-1e300, 1, kA}, {kNaN, 2, kA},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameColor(function.GetColor(c.value, c.side), c.expected)) << c.value << " side " << c.side;
    }
}

TEST(ColorFunction, GradientWithTwoCutoffsKeepsTheBands) {
    const ColorFunction function = Make({1, 2}, {kA, kB, kC}, ColorFunction::ColorStyleGradient);
    const struct {
        double value;
        int side;
        Color expected;
    } cases[] = {{1, 0, kA}, {1, 1, kB}, {1.5, 2, kB}, {2, 2, kB}, {2.00005, 2, kC}, {0, 2, kA}, {99, 2, kC}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SameColor(function.GetColor(c.value, c.side), c.expected)) << c.value << " side " << c.side;
    }
}

TEST(ColorFunction, GradientBlendsAcrossInnerCutoffs) {
    const ColorFunction function = Make({0, 1, 2}, {kA, kB, kC, kD}, ColorFunction::ColorStyleGradient);
    const std::vector<ColorFunction::Stop>& stops = function.GetStops();
    const std::vector<double> stopValues{0, 0, 0.5, 1.5, 2, 2};
    ASSERT_EQ(stops.size(), stopValues.size());
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i].value, stopValues[i]) << i;

    EXPECT_TRUE(SameColor(function.GetColor(1, 2), Mix(kB, 0.5f, kC, 0.5f)));
    EXPECT_TRUE(SameColor(function.GetColor(0.4, 2), kB));
    EXPECT_TRUE(SameColor(function.GetColor(1.25, 2), Mix(kB, 0.25f, kC, 0.75f)));
    EXPECT_TRUE(SameColor(function.GetColor(1.75, 2), kC));
    EXPECT_TRUE(SameColor(function.GetColor(2, 1), kD));
    EXPECT_TRUE(SameColor(function.GetColor(0, 2), kA));
    // No stop lies at or above NaN: the first colour, never a read past the end.
    EXPECT_TRUE(SameColor(function.GetColor(kNaN, 2), kA));
}

TEST(ColorFunction, GradientWidthIsTheSmallerNeighbouringBand) {
    // Bands of 1, 3, 2 and 3: at 1 the left band is the smaller (width 1),
    // at 4 the right one (width 2), at 6 the left one (width 2).
    const Color kE(0.5f, 0.5f, 0.5f, 1);
    const Color kF(0, 1, 1, 1);
    const ColorFunction function = Make({0, 1, 4, 6, 9}, {kA, kB, kC, kD, kE, kF}, ColorFunction::ColorStyleGradient);
    const std::vector<double> stopValues{0, 0, 0.5, 1.5, 3, 5, 5, 7, 9, 9};
    const std::vector<ColorFunction::Stop>& stops = function.GetStops();
    ASSERT_EQ(stops.size(), stopValues.size());
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i].value, stopValues[i]) << i;

    const struct {
        double value;
        Color expected;
    } cases[] = {
        {1, Mix(kB, 0.5f, kC, 0.5f)},     {4, Mix(kC, 0.5f, kD, 0.5f)},     {6, Mix(kD, 0.5f, kE, 0.5f)},
        {0.75, Mix(kB, 0.75f, kC, 0.25f)}, {3.5, Mix(kC, 0.75f, kD, 0.25f)}, {5.5, Mix(kD, 0.75f, kE, 0.25f)},
        {2, kC},  // flat inside the band between the blends
        {8, kE},  {0.25, kB}, {9.5, kF},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameColor(function.GetColor(c.value, 2), c.expected)) << c.value;
}

TEST(ColorFunction, OtherStylesColourNothing) {
    const ColorFunction function = Make({1}, {kA, kB}, 7);
    EXPECT_EQ(function.GetStyle(), 7);
    EXPECT_TRUE(SameColor(function.GetColor(0.5, 2), Color(0, 0, 0, 0)));
    EXPECT_TRUE(SameColor(function.GetColor(5, 2), Color(0, 0, 0, 0)));
}

TEST(ColorFunction, SetRefusesListsThatDoNotFit) {
    const struct {
        std::vector<double> cutoffs;
        std::vector<Color> colors;
    } refused[] = {
        {{2, 1}, {kA, kB, kC}},
        {{1, 2}, {kA, kB}},
        {{1, 2}, {kA, kB, kC, kD}},
        {{}, {}},
        {{0, kNaN, 2}, {kA, kB, kC, kD}},
    };
    for (const auto& r : refused) {
        ColorFunction function = Make({5}, {kC, kD}, ColorFunction::ColorStyleGradient);
        EXPECT_FALSE(function.Set(r.cutoffs, r.colors, 1, kA, kB));
        ExpectResetState(function);
    }
    // Equal neighbours are allowed.
    ColorFunction equal;
    EXPECT_TRUE(equal.Set({1, 1}, {kA, kB, kC}, 0, kA, kB));

    const std::shared_ptr<ColorFunction> made = ColorFunction::S_Create({3, 2}, {kA, kB, kC}, 1);
    ASSERT_NE(made, nullptr);
    ExpectResetState(*made);
    const std::shared_ptr<ColorFunction> good = ColorFunction::S_Create({1}, {kA, kB}, 1);
    EXPECT_EQ(good->GetStyle(), 1);
    EXPECT_TRUE(SameColor(good->GetInfiniteColor(), kWhite));
}

TEST(ColorFunction, ValueRanges) {
    const struct {
        ColorFunction function;
        int mode;
        double low;
        double high;
    } cases[] = {
        {ColorFunction(), 0, -1, 1},
        {Make({10, 20}, {kA, kB, kC}, 0), 0, 9.5, 20.5},
        {Make({10, 20}, {kA, kB, kC}, 0), 1, 9, 21},
        {Make({10, 20}, {kA, kB, kC}, 0), 2, 0, 0},
        {Make({4}, {kA, kB}, 0), 0, 3.8, 4.2},
        {Make({-4}, {kA, kB}, 0), 0, -4.2, -3.8},
        {Make({0, 1, 2}, {kA, kB, kC, kD}, 1), 0, -0.1, 2.1},
        {Make({0.2, 0.4}, {kA, kB, kC}, 1), 1, -1, 1},
        {Make({10, 20}, {kA, kB, kC}, 4), 1, -1, 1},
    };
    for (const auto& c : cases) {
        const auto [low, high] = c.function.GetValueRange(c.mode);
        EXPECT_NEAR(low, c.low, 1e-12) << "mode " << c.mode;
        EXPECT_NEAR(high, c.high, 1e-12) << "mode " << c.mode;
    }
}

TEST(ColorFunction, EqualityTolerances) {
    const ColorFunction base = Make({1, 2}, {kA, kB, kC}, 0);
    const Color nearA(1, 0.00005f, 0, 1);
    const Color farA(1, 0.0002f, 0, 1);
    ColorFunction differentInfinite;
    differentInfinite.Set({1, 2}, {kA, kB, kC}, 0, Color(1, 1, 0.9998f, 1), kBlack);
    ColorFunction differentNoData;
    differentNoData.Set({1, 2}, {kA, kB, kC}, 0, kWhite, Color(0.0002f, 0, 0, 1));
    const struct {
        ColorFunction other;
        bool equal;
    } cases[] = {
        {Make({1, 2}, {kA, kB, kC}, 0), true},
        {Make({1.0000005, 2}, {kA, kB, kC}, 0), true},
        {Make({1.000002, 2}, {kA, kB, kC}, 0), false},
        {Make({1, 2}, {nearA, kB, kC}, 0), true},
        {Make({1, 2}, {farA, kB, kC}, 0), false},
        {Make({1, 2}, {kA, kB, kC}, 1), false},
        {Make({1}, {kA, kB}, 0), false},
        {differentInfinite, false},
        {differentNoData, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(base.IsEqual(cases[i].other), cases[i].equal) << i;
        EXPECT_EQ(cases[i].other.IsEqual(base), cases[i].equal) << i;
    }
    EXPECT_TRUE(base.Clone()->IsEqual(base));
}

// ---------------------------------------------------------------- XML

std::string Text(const xml::Group& group, const char* name, int* type = nullptr) {
    const xml::Element* element = group.GetElement(name);
    if (element == nullptr) return "<missing>";
    if (type != nullptr) *type = element->GetType();
    return element->GetValue();
}

TEST(ColorFunction, XmlForm) {
    ColorFunction function;
    ASSERT_TRUE(function.Set({0.5, 2}, {kC, Color(1, 0.6f, 0, 1), kA}, 1, Color(1, 1, 1, 0.25f), kBlack));
    xml::Group group("Function");
    ASSERT_TRUE(function.WriteXml(&group));
    EXPECT_EQ(group.GetChildCount(), 5u);
    int type = -2;
    EXPECT_EQ(Text(group, "Cutoffs", &type), "[0.500000,2.000000]");
    EXPECT_EQ(type, xml::RealType);
    EXPECT_EQ(Text(group, "Colors", &type),
              "[[0.000000,0.000000,1.000000,1.000000],[1.000000,0.600000,0.000000,1.000000],"
              "[1.000000,0.000000,0.000000,1.000000]]");
    EXPECT_EQ(type, xml::RealType);
    EXPECT_EQ(Text(group, "Style", &type), "ColorStyleGradient");
    EXPECT_EQ(type, xml::TextType);
    EXPECT_EQ(Text(group, "InfiniteColor", &type), "[1.000000,1.000000,1.000000,0.250000]");
    EXPECT_EQ(type, xml::RealType);
    EXPECT_EQ(Text(group, "NoDataColor"), "[0.000000,0.000000,0.000000,1.000000]");

    const std::shared_ptr<ColorFunction> back = ColorFunction::S_CreateFromXml(&group);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqual(function));

    xml::Group contour("Function");
    ASSERT_TRUE(ColorFunction().WriteXml(&contour));
    EXPECT_EQ(Text(contour, "Cutoffs"), "[]");
    EXPECT_EQ(Text(contour, "Style"), "ColorStyleContour");
    EXPECT_TRUE(ColorFunction::S_CreateFromXml(&contour)->IsEqual(ColorFunction()));

    EXPECT_FALSE(function.WriteXml(nullptr));
}

std::shared_ptr<ColorFunction> ReadFunction(const std::vector<std::pair<const char*, const char*>>& elements) {
    xml::Group group("Function");
    for (const auto& [name, text] : elements) group.AddElement(std::make_unique<xml::Element>(name, std::string(text)));
    return ColorFunction::S_CreateFromXml(&group);
}

TEST(ColorFunction, XmlReading) {
    // Brackets optional, blanks around the style, missing extra colours.
    std::shared_ptr<ColorFunction> read = ReadFunction(
        {{"Cutoffs", "1, 2"}, {"Colors", "[[1,0,0],[0,1,0,1],(0,0,1)]"}, {"Style", " ColorStyleGradient "}});
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(Make({1, 2}, {kA, kB, kC}, 1)));

    // A key the style table does not list: style -1, which colours nothing.
    read = ReadFunction({{"Cutoffs", "[1]"}, {"Colors", "[[1,0,0,1],[0,1,0,1]]"}, {"Style", "ColorStyleFancy"}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetStyle(), -1);
    EXPECT_TRUE(SameColor(read->GetColor(0, 2), Color(0, 0, 0, 0)));

    // No style element, a blank style: contour. An unreadable colour is black.
    read = ReadFunction({{"Colors", "[x]"}, {"Style", "  "}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetStyle(), 0);
    EXPECT_TRUE(SameColor(read->GetColors()[0], kBlack));
    EXPECT_TRUE(SameColor(read->GetInfiniteColor(), kWhite));

    // Lists that do not fit, no group, nothing at all: no function.
    EXPECT_EQ(ReadFunction({{"Cutoffs", "[1,2]"}, {"Colors", "[[1,0,0,1]]"}}), nullptr);
    EXPECT_EQ(ReadFunction({{"Cutoffs", "[2,1]"}, {"Colors", "[[1,0,0],[0,1,0],[0,0,1]]"}}), nullptr);
    EXPECT_EQ(ReadFunction({}), nullptr);
    EXPECT_EQ(ColorFunction::S_CreateFromXml(nullptr), nullptr);
}

// ---------------------------------------------------------------- level of service

TEST(LOSColorFunctionFactory, StandardCutoffsAndColours) {
    const auto widened = [](std::initializer_list<float> thresholds) {
        std::vector<double> cutoffs{0.0};
        for (const float t : thresholds) cutoffs.push_back(static_cast<double>(t));
        return cutoffs;
    };
    EXPECT_EQ(LOSColorFunctionFactory::S_GetFruinWalkwayCutoffs(),
              widened({0.30864197f, 0.4310345f, 0.7194245f, 1.0752689f, 2.173913f}));
    EXPECT_EQ(LOSColorFunctionFactory::S_GetFruinStairwayCutoffs(),
              widened({0.5405405f, 0.7194245f, 1.0752689f, 1.5384616f, 2.7027028f}));
    EXPECT_EQ(LOSColorFunctionFactory::S_GetFruinPlatformCutoffs(),
              widened({0.82644624f, 1.0752689f, 1.5384616f, 3.5714285f, 5.263158f}));
    EXPECT_EQ(LOSColorFunctionFactory::S_GetIATAWaitCirculateCutoffs(),
              widened({0.37037036f, 0.43478262f, 0.5263158f, 0.6666667f, 1.0f}));

    const std::vector<Color> expected{kBlack,          Color(0, 0, 1, 1), Color(0, 1, 1, 1), Color(0, 1, 0, 1),
                                      Color(1, 1, 0, 1), Color(1, 0.6f, 0, 1), Color(1, 0, 0, 1)};
    ASSERT_EQ(LOSColorFunctionFactory::S_GetLOSColors().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(SameColor(LOSColorFunctionFactory::S_GetLOSColors()[i], expected[i])) << i;
    }

    const std::shared_ptr<ColorFunction> walkway = LOSColorFunctionFactory::S_CreateFruinWalkway(0);
    const std::pair<double, Color> densities[] = {
        {-1, kBlack}, {0, kBlack}, {0.3, Color(0, 0, 1, 1)}, {0.31, Color(0, 1, 1, 1)}, {2.2, Color(1, 0, 0, 1)}};
    for (const auto& [density, color] : densities) {
        EXPECT_TRUE(SameColor(walkway->GetColor(density, 2), color)) << density;
    }
    EXPECT_EQ(LOSColorFunctionFactory::S_CreateIATAWaitCirculate(1)->GetStyle(), 1);
}

TEST(LOSColorFunctionFactory, FunctionTypeTable) {
    attrtest::EchoTranslator translator;
    const EnumStringTable& table = GetLOSColorFunctionTypeTable();
    const std::vector<std::string> keys{"LOSColorFruinAuto",     "LOSColorFuinWalkway",       "LOSColorFruinStairway",
                                        "LOSColorFruinPlatform", "LOSColorIATAWaitCirculate", "LOSColorCustom"};
    const std::vector<std::string> texts{"Fruin (auto)",   "Fruin Walkway",       "Fruin Stairway",
                                         "Fruin Queuing (Platform)", "IATA Wait/Circulate", "Custom"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(table.GetKey(i), keys[i]);
        EXPECT_EQ(table.GetValue(keys[i]), i);
        EXPECT_EQ(table.GetDisplayName(i), "ctxLOS|" + texts[i]);
    }
    // No default: unlisted keys give -1.
    EXPECT_EQ(table.GetValue("LOSColorFruinWalkway"), -1);
    EXPECT_FALSE(table.HasKey(table.GetKey(6)));
}

TEST(LOSColorFunctionFactory, ChoosingAFunction) {
    const auto cutoffsOf = [](const std::shared_ptr<ColorFunction>& function) {
        return function ? function->GetCutoffs() : std::vector<double>{-99};
    };
    const LOSColorFunctionFactory automatic;
    EXPECT_EQ(automatic.GetFunctionType(), 0);
    EXPECT_EQ(automatic.GetStyle(), 0);
    EXPECT_EQ(cutoffsOf(automatic.CreateColorFunction(0)), LOSColorFunctionFactory::S_GetFruinWalkwayCutoffs());
    EXPECT_EQ(cutoffsOf(automatic.CreateColorFunction(1)), LOSColorFunctionFactory::S_GetFruinStairwayCutoffs());
    EXPECT_EQ(cutoffsOf(automatic.CreateColorFunction(2)), LOSColorFunctionFactory::S_GetFruinPlatformCutoffs());
    EXPECT_EQ(cutoffsOf(automatic.CreateColorFunction(7)), LOSColorFunctionFactory::S_GetIATAWaitCirculateCutoffs());

    const struct {
        int type;
        const std::vector<double>& cutoffs;
    } fixed[] = {
        {1, LOSColorFunctionFactory::S_GetFruinWalkwayCutoffs()},
        {2, LOSColorFunctionFactory::S_GetFruinStairwayCutoffs()},
        {3, LOSColorFunctionFactory::S_GetFruinPlatformCutoffs()},
        {4, LOSColorFunctionFactory::S_GetIATAWaitCirculateCutoffs()},
    };
    for (const auto& f : fixed) {
        const LOSColorFunctionFactory factory(f.type, 1);
        const std::shared_ptr<ColorFunction> function = factory.CreateColorFunction(0);
        EXPECT_EQ(cutoffsOf(function), f.cutoffs) << f.type;
        EXPECT_EQ(function->GetStyle(), 1) << f.type;  // the custom function's style
    }

    EXPECT_EQ(LOSColorFunctionFactory(6).CreateColorFunction(0), nullptr);
    EXPECT_EQ(LOSColorFunctionFactory(-1).CreateColorFunction(0), nullptr);

    const auto custom = std::make_shared<ColorFunction>(Make({3}, {kA, kB}, 1));
    const LOSColorFunctionFactory customFactory(LOSColorFunctionFactory::LOSColorCustom, custom);
    EXPECT_EQ(customFactory.GetCustomColorFunction(), custom);  // shared, not copied
    const std::shared_ptr<ColorFunction> made = customFactory.CreateColorFunction(0);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, custom);
    EXPECT_TRUE(made->IsEqual(*custom));
}

TEST(LOSColorFunctionFactory, CustomFunctionOwnership) {
    const LOSColorFunctionFactory withoutCustom(5, std::shared_ptr<ColorFunction>());
    ASSERT_NE(withoutCustom.GetCustomColorFunction(), nullptr);
    EXPECT_TRUE(withoutCustom.GetCustomColorFunction()->IsEqual(ColorFunction()));

    const auto custom = std::make_shared<ColorFunction>(Make({3}, {kA, kB}, 1));
    const LOSColorFunctionFactory original(5, custom);
    LOSColorFunctionFactory copy(original);
    EXPECT_NE(copy.GetCustomColorFunction(), custom);
    EXPECT_TRUE(copy.GetCustomColorFunction()->IsEqual(*custom));
    LOSColorFunctionFactory assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetFunctionType(), 5);
    EXPECT_NE(assigned.GetCustomColorFunction(), custom);

    LOSColorFunctionFactory sharing(2);
    EXPECT_FALSE(sharing.CopyFrom(nullptr));
    EXPECT_TRUE(sharing.CopyFrom(&original));
    EXPECT_EQ(sharing.GetFunctionType(), 5);
    EXPECT_EQ(sharing.GetCustomColorFunction(), custom);

    sharing.SetCustomColorFunction(nullptr);
    EXPECT_TRUE(sharing.GetCustomColorFunction()->IsEqual(ColorFunction()));
    sharing.SetCustomColorFunction(custom.get());
    EXPECT_NE(sharing.GetCustomColorFunction(), custom);
    EXPECT_EQ(sharing.GetStyle(), 1);
}

// ---------------------------------------------------------------- attribute value

TEST(ColorFunctionAttributeData, HoldsACopyOrNone) {
    const ColorFunction function = Make({1}, {kA, kB}, 1);
    ColorFunctionAttributeData value(function);
    EXPECT_EQ(value.GetDataType(), 15);
    ASSERT_NE(value.GetColorFunction(), nullptr);
    EXPECT_NE(value.GetColorFunction().get(), &function);
    EXPECT_TRUE(value.IsValid());
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_TRUE(value.IsSingleElement());
    EXPECT_EQ(value.GetString(), "ColorFunction");

    const ColorFunctionAttributeData none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetString(), "<none>");

    // An empty handle leaves no function, never a crash.
    value.SetColorFunction(std::shared_ptr<ColorFunction>());
    EXPECT_EQ(value.GetColorFunction(), nullptr);
    value.SetColorFunction(std::make_shared<ColorFunction>(function));
    EXPECT_TRUE(value.GetColorFunction()->IsEqual(function));
    value.SetColorFunction(std::unique_ptr<ColorFunction>());
    EXPECT_EQ(value.GetColorFunction(), nullptr);

    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(AttributeData::DataTypeColorFunction);
    ASSERT_NE(dynamic_cast<ColorFunctionAttributeData*>(made.get()), nullptr);
    EXPECT_TRUE(made->IsEmpty());
}

TEST(ColorFunctionAttributeData, EqualityCloneAndCopy) {
    const ColorFunctionAttributeData a(Make({1}, {kA, kB}, 1));
    const ColorFunctionAttributeData same(Make({1.0000001}, {kA, kB}, 1));
    const ColorFunctionAttributeData other(Make({1}, {kA, kC}, 1));
    const ColorFunctionAttributeData none;
    EXPECT_TRUE(a.Equals(same));
    EXPECT_FALSE(a.Equals(other));
    EXPECT_FALSE(a.Equals(none));
    EXPECT_FALSE(none.Equals(a));
    EXPECT_TRUE(none.Equals(ColorFunctionAttributeData()));
    EXPECT_FALSE(a.Equals(IntAttributeData(15)));

    const std::unique_ptr<AttributeData> clone = a.Clone();
    EXPECT_TRUE(clone->Equals(a));
    EXPECT_NE(clone->GetColorFunction().get(), a.GetColorFunction().get());

    ColorFunctionAttributeData target(Make({2}, {kC, kD}, 0));
    target.Copy(a);
    EXPECT_TRUE(target.Equals(a));
    target.Copy(IntAttributeData(1));  // another kind: unchanged
    EXPECT_TRUE(target.Equals(a));
    target.Copy(none);
    EXPECT_TRUE(target.IsEmpty());
}

TEST(ColorFunctionAttributeData, Xml) {
    const ColorFunctionAttributeData value(Make({1, 2}, {kA, kB, kC}, 1));
    xml::Group group("Attr");
    ASSERT_TRUE(value.WriteToXml(&group, "Data"));
    ASSERT_NE(group.GetGroup("Data"), nullptr);
    EXPECT_EQ(Text(*group.GetGroup("Data"), "Style"), "ColorStyleGradient");

    ColorFunctionAttributeData back;
    ASSERT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.Equals(value));

    // Without the child: false, but the value now holds a default function.
    ColorFunctionAttributeData fresh;
    EXPECT_FALSE(fresh.ReadFromXml(&group, "Missing"));
    ASSERT_NE(fresh.GetColorFunction(), nullptr);
    EXPECT_TRUE(fresh.GetColorFunction()->IsEqual(ColorFunction()));

    // An unreadable function keeps what is held.
    xml::Group broken("Attr");
    xml::Group* data = broken.AddGroup("Data");
    data->AddElement(std::make_unique<xml::Element>("Cutoffs", std::string("[2,1]")));
    data->AddElement(std::make_unique<xml::Element>("Colors", std::string("[[1,0,0],[0,1,0],[0,0,1]]")));
    EXPECT_FALSE(back.ReadFromXml(&broken, "Data"));
    EXPECT_TRUE(back.Equals(value));

    // No group: false without a crash and without change.
    ColorFunctionAttributeData none;
    EXPECT_FALSE(none.ReadFromXml(nullptr, "Data"));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(value.WriteToXml(nullptr, "Data"));
    xml::Group untouched("Attr");
    EXPECT_FALSE(value.WriteToXml(&untouched, ""));
    EXPECT_FALSE(none.WriteToXml(&untouched, "Data"));
    EXPECT_EQ(untouched.GetChildCount(), 0u);
}

TEST(ColorFunctionAttributeData, AccessFromAnyValue) {
    ColorFunctionAttributeData value(Make({1}, {kA, kB}, 0));
    EXPECT_EQ(&GetColorFunctionOf(value), &value.GetColorFunction());
    IntAttributeData number(3);
    const std::unique_ptr<ColorFunction>& fallback = GetColorFunctionOf(number);
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->IsEqual(ColorFunction()));
    EXPECT_EQ(&GetColorFunctionOf(IntAttributeData(4)), &fallback);

    const ColorFunction replacement = Make({2}, {kC, kD}, 1);
    SetColorFunctionOf(value, &replacement);
    EXPECT_TRUE(value.GetColorFunction()->IsEqual(replacement));
    EXPECT_NE(value.GetColorFunction().get(), &replacement);
    SetColorFunctionOf(value, nullptr);
    EXPECT_EQ(value.GetColorFunction(), nullptr);
    SetColorFunctionOf(number, &replacement);
    EXPECT_EQ(number.GetInt(), 3);
}

struct CountColoursAttr : AttributeImpl<CountColoursAttr, ColorFunctionAttributeData> {
    using AttributeImpl::AttributeImpl;
    static inline const int kAttributeID = 170;
    static inline const std::string kXmlName = "AttrTestCountColours";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Colour Function";
};

TEST(ColorFunctionAttributeData, SetThroughTheAttribute) {
    CountColoursAttr attribute{ColorFunctionAttributeData()};
    int changes = 0;
    attribute.SetChangeCallback([&changes](const Attribute&, const AttributeData&) { ++changes; });
    const ColorFunction function = Make({1}, {kA, kB}, 0);
    EXPECT_TRUE(attribute.SetValue(function));
    EXPECT_TRUE(attribute.GetData().GetColorFunction()->IsEqual(function));
    EXPECT_FALSE(attribute.SetValue(function));
    EXPECT_EQ(changes, 1);
}

}  // namespace
