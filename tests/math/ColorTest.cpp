#include "math/Color.h"
#include "math/ColorBlend.h"
#include "math/NamedColors.h"
#include "math/TimeRange.h"

#include "core/CoreUtf8StringDriver.h"
#include "core/LocaleId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <type_traits>

void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

namespace {

::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, float tol = 1e-4f) {
    if (std::fabs(actual.r - expected.r) <= tol && std::fabs(actual.g - expected.g) <= tol &&
        std::fabs(actual.b - expected.b) <= tol && std::fabs(actual.a - expected.a) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") is not within " << tol << " of (" << expected.r << ", " << expected.g
                                         << ", " << expected.b << ", " << expected.a << ")";
}

TEST(Color, PlainValue) {
    static_assert(std::is_trivially_copyable_v<Color>);
    static_assert(sizeof(Color) == 4 * sizeof(float));
    EXPECT_EQ(Color(), Color(0, 0, 0, 1));
    const Color c(2, -1, 0.5f, 0.25f);  // never clamped
    EXPECT_EQ(*c.Clone(), c);
}

TEST(Color, OfALevelOfServiceGradeOrDensity) {
    const struct {
        int grade;
        Color color;
    } grades[] = {
        {0, {0, 0, 1, 1}}, {1, {0, 1, 1, 1}},  {2, {0, 1, 0, 1}}, {3, {1, 1, 0, 1}},
        {4, {1, 0.5f, 0, 1}}, {5, {1, 0, 0, 1}}, {6, {0, 0, 0, 1}}, {-1, {0, 0, 0, 1}},
    };
    for (const auto& c : grades) EXPECT_EQ(Color(c.grade), c.color) << "grade " << c.grade;

    // A density takes the colour of its grade under the standard.
    const struct {
        int standard;
        float density;
        int grade;
    } densities[] = {
        {2, 3.0f, 3},  // queuing: yellow
        {0, 0.3086f, 0}, {0, 0.3088f, 1}, {0, 2.18f, 5}, {3, 1.0f, 4}, {3, 1.00011f, 5},
        {1, -1.0f, 0}, {4, 0.5f, 2}, {0, std::numeric_limits<float>::quiet_NaN(), 5},
    };
    for (const auto& c : densities) {
        EXPECT_EQ(Color(c.standard, c.density), Color(c.grade)) << "standard " << c.standard << " density " << c.density;
    }
}

// Every named colour: its index, its 8-bit value and the constant for it.
TEST(Color, NamedColorTable) {
    const struct {
        int index;
        const char* name;
        std::uint32_t r, g, b, a;
        Color constant;
    } table[] = {
        {1, "amber", 255, 191, 0, 255, Color::Amber()},
        {2, "aqua", 0, 255, 255, 255, Color::Aqua()},
        {3, "azure", 0, 127, 255, 255, Color::Azure()},
        {4, "beige", 245, 245, 220, 255, Color::Beige()},
        {5, "black", 0, 0, 0, 255, Color::Black()},
        {6, "blue", 0, 0, 255, 255, Color::Blue()},
        {7, "brown", 139, 69, 19, 255, Color::Brown()},
        {8, "chartreuse", 127, 255, 0, 255, Color::Chartreuse()},
        {9, "clear", 0, 0, 0, 0, Color::Clear()},
        {0, "custom", 0, 0, 0, 255, Color()},
        {10, "darkblue", 0, 0, 127, 255, Color::DarkBlue()},
        {11, "darkgrey", 63, 63, 63, 255, Color::DarkGrey()},
        {12, "darkgreen", 0, 127, 0, 255, Color::DarkGreen()},
        {13, "darkred", 127, 0, 0, 255, Color::DarkRed()},
        {14, "grey", 127, 127, 127, 255, Color::Grey()},
        {15, "green", 0, 255, 0, 255, Color::Green()},
        {16, "ivory", 255, 255, 240, 255, Color::Ivory()},
        {17, "lightgrey", 191, 191, 191, 255, Color::LightGrey()},
        {23, "magenta", 255, 0, 255, 255, Color::Magenta()},
        {22, "mint", 189, 252, 201, 255, Color::Mint()},
        {24, "navy", 0, 0, 127, 255, Color::Navy()},
        {18, "olive", 107, 142, 35, 255, Color::Olive()},
        {19, "orange", 255, 127, 0, 255, Color::Orange()},
        {20, "pink", 255, 181, 197, 255, Color::Pink()},
        {21, "purple", 155, 48, 255, 255, Color::Purple()},
        {25, "red", 255, 0, 0, 255, Color::Red()},
        {26, "rose", 255, 0, 127, 255, Color::Rose()},
        {27, "salmon", 250, 128, 114, 255, Color::Salmon()},
        {28, "teal", 0, 128, 128, 255, Color::Teal()},
        {29, "turquoise", 64, 224, 208, 255, Color::Turquoise()},
        {30, "vermilion", 227, 66, 52, 255, Color::Vermilion()},
        {31, "violet", 127, 0, 255, 255, Color::Violet()},
        {32, "wheat", 245, 222, 179, 255, Color::Wheat()},
        {33, "white", 255, 255, 255, 255, Color::White()},
        {34, "yellow", 255, 255, 0, 255, Color::Yellow()},
    };
    EXPECT_EQ(GetNamedColorsByIndex().size(), std::size(table));
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Color::GetNamedColorIndex(e.name), e.index);
        EXPECT_EQ(Color::GetNamedColorName(e.index), e.name);
        const Color c = Color::GetNamedColor(e.index);
        EXPECT_EQ(c, e.constant);
        EXPECT_EQ(Color::FromName(e.name), c);
        const std::uint32_t key = e.r << 24 | e.g << 16 | e.b << 8 | e.a;
        const auto found = GetNamedColorIndicesByValue().find(key);
        ASSERT_NE(found, GetNamedColorIndicesByValue().end());
        EXPECT_EQ(Color::GetNamedColorIndexOf(c), found->second);
        EXPECT_EQ(Color::GetNamedColor(found->second), c);
    }
    // Shared values keep the later name.
    EXPECT_EQ(Color::GetNamedColorIndexOf(Color()), 5);
    EXPECT_EQ(Color().GetName(), "black");
    EXPECT_EQ(Color::GetNamedColorIndexOf(Color(0, 0, 0.5f, 1)), 24);
}

TEST(Color, NameLookup) {
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"Light Grey", 17}, {"lightgray", 17}, {"SILVER", 17},  {"  light   grey ", 17},
        {"Dark Green", 12}, {"gray", 14},      {"Dark Gray", 11}, {"cyan", 2},
        {"CUSTOM", 0},      {"Mauve", 0},      {"", 0},           {"red\t", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Color::GetNamedColorIndex(c.text), c.index) << c.text;
    EXPECT_EQ(Color::FromName("Light Grey"), Color(0.75f, 0.75f, 0.75f, 1));
    EXPECT_EQ(Color::FromName("cyan"), Color::Aqua());
    EXPECT_EQ(Color::FromName("Mauve"), Color());
    EXPECT_EQ(Color::GetNamedColor(99), Color());
    EXPECT_EQ(Color::GetNamedColor(-1), Color());
    EXPECT_EQ(Color::GetNamedColorName(99), "custom");
}

TEST(Color, NameOfValueTruncatesComponents) {
    const struct {
        Color color;
        int index;
    } cases[] = {
        {Color(1, 191.0f / 255, 0, 1), 1},
        {Color(1, 191.0f / 255, 0, 0.5f), 1},  // found again at full opacity
        {Color(0, 0, 0, 0), 9},
        {Color(0.3f, 0.3f, 0.3f, 1), 0},
        {Color(0.5f, 0.5f, 0.5f, 1), 14},  // 127.5 truncates to 127
        {Color(0.502f, 0.502f, 0.502f, 1), 0},
        {Color(0.75f, 0.75f, 0.75f, 0.2f), 17},
        {Color(2, 0, 0, 1), 0},  // outside 0..1: no name
        {Color(-0.5f, 0, 0, 1), 0},
        {Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Color::GetNamedColorIndexOf(c.color), c.index) << ::testing::PrintToString(c.color);
    }
    EXPECT_EQ(Color(0.3f, 0.3f, 0.3f, 1).GetName(), "custom");
    EXPECT_EQ(Color(0, 0, 0, 0).GetName(), "clear");
}

TEST(Color, HexText) {
    const struct {
        const char* text;
        bool isHex;
    } checks[] = {
        {"#1A2b3C", true},   {"#1A2B3C80", true}, {"1A2B3C", false}, {"#1A2B3", false},
        {"#1A2B3CF", false}, {"#1A2G3C", false},  {"##1A2B3", true}, {"#######", true},
        {" #1A2B3C", false}, {"", false},         {"#", false},      {"1A2B3C8#", false},
    };
    for (const auto& c : checks) EXPECT_EQ(Color::IsHexText(c.text), c.isHex) << c.text;

    const struct {
        const char* text;
        Color color;
    } reads[] = {
        {"#FF8000", Color(1, 128.0f / 255, 0, 1)},
        {"#ff800080", Color(1, 128.0f / 255, 0, 128.0f / 255)},
        {"##1A2B3", Color(26.0f / 255, 43.0f / 255, 0, 1)},
        {"#######", Color()},
        {"  #FF0000  ", Color::Red()},
        {"red", Color()},
        {"#FF00", Color()},
    };
    for (const auto& c : reads) EXPECT_EQ(Color::FromHexText(c.text), c.color) << c.text;

    const struct {
        Color color;
        const char* hex;
        const char* hexWithAlpha;
    } writes[] = {
        {Color(1, 0.5f, 0, 1), "#FF8000", "#FF8000FF"},  // 127.5 rounds to 128
        {Color(0, 0, 0, 0), "#000000", "#00000000"},
        {Color(26.0f / 255, 43.0f / 255, 0.998f, 0.5f), "#1A2BFE", "#1A2BFE80"},
        {Color(2, 0, 0, 1), "#1FE0000", "#1FE0000FF"},  // above 1: more digits
        {Color(-1, 0, 0, 1), "#000000", "#000000FF"},
        {Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), "#000000", "#000000FF"},
    };
    for (const auto& c : writes) {
        EXPECT_EQ(c.color.ToHexText(), c.hex);
        EXPECT_EQ(c.color.ToHexTextWithAlpha(), c.hexWithAlpha);
    }
    for (const char* text : {"#12AB9F", "#00FF7FC0"}) {
        const Color c = Color::FromHexText(text);
        EXPECT_EQ(std::string(text).size() == 7 ? c.ToHexText() : c.ToHexTextWithAlpha(), text);
    }
}

TEST(Color, ListText) {
    EXPECT_EQ(ColorToListText(Color(1, 0.5f, -0.0f, 0.25f), 6), "[1.000000,0.500000,0.000000,0.250000]");
    EXPECT_EQ(ColorToListText(Color(-0.0000001f, 0, 0, 1), 3), "[0.000,0.000,0.000,1.000]");
    EXPECT_EQ(ColorToListText(Color(-0.5f, 0, 0, 1), 1), "[-0.5,0.0,0.0,1.0]");

    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    const struct {
        const char* text;
        Color color;
    } reads[] = {
        {"[1,0.5,0,0.25]", Color(1, 0.5f, 0, 0.25f)},
        {" (1, 0.5, 0) ", Color(1, 0.5f, 0, 1)},
        {"0.5", Color(0.5f, 0, 0, 1)},
        {"[1,x,0,0.5]", Color(1, 0, 0, 0.5f)},
        {"[1,2,3,4,5]", Color(1, 2, 3, 4)},
        {"[]", Color(0, 0, 0, 1)},
        {"   ", fallback},
        {"", fallback},
    };
    for (const auto& c : reads) EXPECT_EQ(ColorFromListText(c.text, fallback), c.color) << c.text;
    EXPECT_TRUE(std::isinf(ColorFromListText("[1e300,0,0]", fallback).r));

    const Color c(0.125f, 0.25f, 0.5f, 0.75f);
    EXPECT_EQ(ColorFromListText(ColorToListText(c, 6), fallback), c);

    EXPECT_EQ(RemoveCharacter(" a b  c ", ' '), "abc");
    EXPECT_EQ(RemoveCharacter("abc", 'x'), "abc");
    EXPECT_EQ(RemoveCharacter("", 'x'), "");
}

TEST(ColorBlend, LabConversions) {
    double L = 0, a = 0, b = 0;
    ASSERT_TRUE(RgbToLab(1, 1, 1, &L, &a, &b));
    EXPECT_NEAR(L, 100, 1e-3);
    EXPECT_NEAR(a, 0, 0.01);
    EXPECT_NEAR(b, 0, 0.01);
    EXPECT_TRUE(a != 0 || b != 0);  // the white point differs slightly from the matrix rows

    double r = 0, g = 0, bl = 0;
    ASSERT_TRUE(LabToRgb(100, 0, 0, &r, &g, &bl));
    EXPECT_NEAR(r, 1, 0.01);
    EXPECT_NEAR(g, 1, 0.01);
    EXPECT_NEAR(bl, 1, 0.01);

    // Round trips, including dark colours on the linear parts of the curves.
    for (const Color c : {Color::Orange(), Color::Teal(), Color(0.01f, 0.02f, 0.005f, 1), Color::Black()}) {
        RgbToLab(c.r, c.g, c.b, &L, &a, &b);
        LabToRgb(L, a, b, &r, &g, &bl);
        EXPECT_NEAR(r, c.r, 1e-5);
        EXPECT_NEAR(g, c.g, 1e-5);
        EXPECT_NEAR(bl, c.b, 1e-5);
    }
    RgbToLab(1, 0, 0, &L, nullptr, nullptr);  // outputs may be left out
    EXPECT_NEAR(L, 53.24, 0.01);
    EXPECT_TRUE(LabToRgb(50, 0, 0, nullptr, &g, nullptr));
}

TEST(ColorBlend, Angles) {
    constexpr double pi = std::numbers::pi;
    const struct {
        double a, b, difference;
    } cases[] = {
        {0, pi / 2, pi / 2},       {0.1, 2 * pi - 0.1, -0.2}, {2 * pi - 0.1, 0.1, 0.2},
        {0, pi, -pi},              {0, -pi, -pi},             {1, 1, 0},
        {0, 5 * pi / 2, pi / 2},
    };
    for (const auto& c : cases) EXPECT_NEAR(AngleDifference(c.a, c.b), c.difference, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(LerpAngle(2 * pi - 0.1, 0.1, 0.5), 2 * pi, 1e-12);
    EXPECT_DOUBLE_EQ(Lerp(2, 4, 0.25), 2.5);
    EXPECT_DOUBLE_EQ(Lerp(2, 4, 2), 6);
}

TEST(ColorBlend, BlendsBetweenTwoColours) {
    const Color black = Color::Black();
    const Color white = Color::White();
    const Color half = LinearRgbColorLerp(black, white).GetColorAt(0.5);
    EXPECT_NEAR(half.r, 0.7354, 1e-4);  // the encoding of 0.5, not 0.5
    EXPECT_NEAR(half.g, 0.7354, 1e-4);
    EXPECT_NEAR(half.b, 0.7354, 1e-4);
    EXPECT_EQ(RgbaColorLerp(black, white).GetColorAt(0.5), Color(0.5f, 0.5f, 0.5f, 1));

    const Color from(0.9f, 0.2f, 0.1f, 1.0f);
    const Color to(0.1f, 0.3f, 0.8f, 0.2f);
    const LabColorLerp lab(from, to);
    const LchColorLerp lch(from, to);
    const LinearRgbColorLerp linear(from, to);
    const RgbaColorLerp rgba(from, to);
    for (const auto& at : {0.0, 1.0}) {
        const Color expected = at == 0 ? from : to;
        EXPECT_TRUE(ColorNear(lab.GetColorAt(at), expected)) << at;
        EXPECT_TRUE(ColorNear(lch.GetColorAt(at), expected)) << at;
        EXPECT_TRUE(ColorNear(linear.GetColorAt(at), expected)) << at;
        EXPECT_TRUE(ColorNear(rgba.GetColorAt(at), expected)) << at;
    }
    EXPECT_NEAR(lab.GetColorAt(0.25).a, 0.8f, 1e-6);  // alpha always linear
    EXPECT_NEAR(lch.GetColorAt(0.25).a, 0.8f, 1e-6);
    EXPECT_NEAR(linear.GetColorAt(0.25).a, 0.8f, 1e-6);

    // Beyond the ends the perceptual blends stay inside 0..1; the others do not.
    for (const double t : {-1.0, 2.0}) {
        for (const Color c : {lab.GetColorAt(t), lch.GetColorAt(t)}) {
            for (const float v : {c.r, c.g, c.b}) {
                EXPECT_GE(v, 0.0f);
                EXPECT_LE(v, 1.0f);
            }
        }
    }
    EXPECT_LT(rgba.GetColorAt(2.0).r, 0.0f);
    EXPECT_LT(linear.GetColorAt(2.0).r, 0.0f);
}

TEST(ColorBlend, NearlyEqualColoursGiveTheFirst) {
    const Color from(0.4f, 0.4f, 0.4f, 0.5f);
    const Color close(0.40005f, 0.39995f, 0.4f, 0.50009f);
    const Color alphaApart(0.4f, 0.4f, 0.4f, 0.5002f);
    for (const double t : {0.0, 0.5, 1.0, 3.0}) {
        EXPECT_EQ(LabColorLerp(from, close).GetColorAt(t), from);
        EXPECT_EQ(LchColorLerp(from, close).GetColorAt(t), from);
        EXPECT_EQ(LinearRgbColorLerp(from, close).GetColorAt(t), from);
        EXPECT_EQ(RgbaColorLerp(from, close).GetColorAt(t), from);
    }
    EXPECT_FLOAT_EQ(RgbaColorLerp(from, alphaApart).GetColorAt(1).a, 0.5002f);
    EXPECT_FLOAT_EQ(LabColorLerp(from, alphaApart).GetColorAt(1).a, 0.5002f);
}

TEST(ColorBlend, LchTakesTheShorterWayRoundTheHueCircle) {
    // Two colours of equal lightness and chroma, hues just below 2 pi and just above 0.
    const auto fromLch = [](double hue) {
        double r = 0, g = 0, b = 0;
        LabToRgb(60, 30 * std::cos(hue), 30 * std::sin(hue), &r, &g, &b);
        return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
    };
    const LchColorLerp blend(fromLch(-0.3), fromLch(0.3));
    const Color middle = blend.GetColorAt(0.5);
    double L = 0, a = 0, b = 0;
    RgbToLab(middle.r, middle.g, middle.b, &L, &a, &b);
    EXPECT_GT(a, 25);  // hue 0 has a* = chroma; hue pi would give a* = -chroma
    EXPECT_NEAR(b, 0, 0.5);
}

// Names and range texts go through the installed case mapping, which must
// take any bytes a file holds.
TEST(Color, NamesThroughTheLocaleDriver) {
    Utf8String::SetDriver(std::make_unique<CoreUtf8StringDriver>(LocaleId(1, 2)));
    EXPECT_EQ(Color::GetNamedColorIndex("Light Grey"), 17);
    EXPECT_EQ(Color::GetNamedColorIndex("SILVER"), 17);
    EXPECT_EQ(Color::GetNamedColorIndex("\xff\xfe red"), 0);
    const TimeRange fallback(1, 2);
    EXPECT_EQ(TimeRange::FromString("[OPEN,01:30:00]", fallback).GetType(), TimeRangeBoundedEnd);
    EXPECT_EQ(TimeRange::FromString("[\xff\xfe,01:00:00]", fallback).GetEnd(), 3600);
    Utf8String::SetDriver(nullptr);
}

}  // namespace

#include "core/EnumStringTable.h"
#include "math/TimeRange.h"
#include "math/ValueRange.h"

namespace {

// The value types' enumeration tables: the order, keys and defaults that
// project files rely on.
TEST(ValueTypeTables, KeysOrderAndDefaults) {
    const EnumStringTable& tr = GetTimeRangeTypeEnumTable();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 5, 3, 4}), tr.GetValues());
    EXPECT_EQ("TimeRangeBoundedStart", tr.GetKey(3));
    EXPECT_EQ("Bounded End", tr.GetDisplayText(4));
    EXPECT_EQ("TimeRangeInvalid", tr.GetKey(42));
    EXPECT_EQ(0, tr.GetValue("timerangebounded"));

    const EnumStringTable& vr = ValueRange::S_GetTypeTable();
    EXPECT_EQ((std::vector<int>{0, 1, 4, 2, 3}), vr.GetValues());
    EXPECT_EQ("ValueRangeBoundedMax", vr.GetKey(3));
    EXPECT_EQ("Bounded Min", vr.GetDisplayText(2));
    EXPECT_EQ(0, vr.GetValue("Nope"));

    const EnumStringTable& names = GetColorNameTable();
    EXPECT_EQ(35u, names.GetValues().size());
    EXPECT_EQ("custom", names.GetKey(99));
    EXPECT_EQ("darkgreen", names.GetKey(12));
    EXPECT_EQ(0, names.GetValue("custom"));
    EXPECT_EQ(names.GetKey(12), names.GetDisplayText(12));
}

}  // namespace
