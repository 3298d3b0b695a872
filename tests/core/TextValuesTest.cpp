#include "core/CoreUtf8StringDriver.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/Utf8String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(TextValues, FloatFromText) {
    const std::pair<const char*, float> cases[] = {
        {"", -1.0f},   {" ", -1.0f},    {"   ", -1.0f},    {"abc", -1.0f}, {"1e999", -1.0f},
        {" 2.5 ", 2.5f}, {"12abc", 12.0f}, {"0x10", 16.0f}, {"-3", -3.0f},   {"1e-60", -1.0f},
    };
    for (const auto& [text, expected] : cases) EXPECT_FLOAT_EQ(expected, FromString<float>(text, -1.0f)) << text;
    EXPECT_TRUE(std::isinf(FromString<float>("inf", 0)));
}

TEST(TextValues, NumberLists) {
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"[1, 2.5, 3]", {1, 2.5, 3}},
        {"1,2.5,3", {1, 2.5, 3}},
        {"1,2,", {1, 2, 0}},
        {",1", {0, 1}},
        {"1,,2", {1, 0, 2}},
        {"[1,2] [3]", {0}},  // the first closer is not the last: one element
        {"[1,2", {0}},
        {"abc[1,2]xyz", {1, 2}},
        {"[]", {}},
        {"[ ]", {0}},
        {"", {}},
        {"(4;5)", {4}},  // another separator: one element, read up to the ";"
    };
    for (const auto& c : cases) {
        std::vector<double> out = {-7};  // existing values stay
        ParseNumberList(c.text, ',', 0, out);
        std::vector<double> expected = {-7};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(expected, out) << c.text;
    }
}

TEST(TextValues, StringListsNest) {
    std::vector<std::string> out;
    ParseStringList("a, b ,, c", ',', "x", out);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "x", "c"}), out);

    out.clear();
    ParseStringList("[(1,2),(3,{4,5})]", ',', "", out);
    ASSERT_EQ((std::vector<std::string>{"(1,2)", "(3,{4,5})"}), out);
    std::vector<double> inner;
    ParseNumberList(out[0], ',', 0, inner);
    EXPECT_EQ((std::vector<double>{1, 2}), inner);
}

TEST(TextValues, MatchingBracket) {
    const auto none = std::string::npos;
    EXPECT_EQ(4u, FindMatchingBracket("[(a)]", 0));
    EXPECT_EQ(3u, FindMatchingBracket("[(a)]", 1));
    EXPECT_EQ(4u, FindMatchingBracket("[1,2)", 0));
    EXPECT_EQ(none, FindMatchingBracket("a[", 0));
    EXPECT_EQ(none, FindMatchingBracket("a[", 1));
    EXPECT_EQ(none, FindMatchingBracket("[]", 5));
    EXPECT_EQ(none, FindMatchingBracket("[]", none));
}

TEST(TextValues, FormatTime) {
    struct Case {
        int hours;
        int minutes;
        double seconds;
        const char* expected;
    };
    const Case cases[] = {
        {1, 2, 3, "01:02:03"},          {12, 30, 5.5, "12:30:05.5"},  {100, 0, 0, "100:00:00"},
        {0, -1, -30, "-00:01:30"},      {0, 0, 59.9999999, "00:00:60"}, {0, 0, 0, "00:00:00"},
        {-2, 0, 0, "-02:00:00"},        {0, 0, 9.5, "00:00:09.5"},     {INT_MIN, 0, 0, "-2147483648:00:00"},
        // One digit gets a leading zero, two do not, for each field and sign.
        {9, 9, 9, "09:09:09"},          {10, 10, 10, "10:10:10"},      {-9, 0, 0, "-09:00:00"},
        {-10, 0, 0, "-10:00:00"},       {0, -9, 0, "-00:09:00"},       {0, -10, 0, "-00:10:00"},
        {0, 0, -9, "-00:00:09"},        {0, 0, -9.5, "-00:00:09.5"},   {0, 0, -10, "-00:00:10"},
        {0, 0, 9.99, "00:00:09.99"},    {0, 0, 10.5, "00:00:10.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, FormatTime(c.hours, c.minutes, c.seconds)) << c.expected;
}

TEST(TextValues, ParseTime) {
    struct Case {
        const char* text;
        bool ok;
        int hours;
        int minutes;
        double seconds;
    };
    const Case cases[] = {
        {"1:30", true, 1, 30, 0},
        {"1:30:15.5", true, 1, 30, 15.5},
        {"-1:30", true, -1, -30, 0},
        {"90m", true, 1, 30, 0},
        {"1.5h", true, 1, 30, 0},
        {"45", true, 0, 0, 45},
        {"45s", true, 0, 0, 45},
        {"3700", true, 1, 1, 40},
        {" : ", true, 0, 0, 0},
        {"5 H", true, 5, 0, 0},
        {"1:-30", false, 0, 0, 0},
        {"1:2:3:4", false, 0, 0, 0},
        {"1h30m", false, 0, 0, 0},
        {"1e3", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"   ", false, 0, 0, 0},
        {"99999999999999999999999h", false, 0, 0, 0},  // beyond the hours a time can hold
        // Only the first character can be a sign: a "-" further in ends the number.
        {"5-3", true, 0, 0, 5},
        {"1-30m", true, 0, 1, 0},
        {"90-s", true, 0, 1, 30},
        {"5 -", true, 0, 0, 5},
        {"-5m", true, 0, -5, -0.0},
        {" -90s", true, 0, -1, -30},
        {"+90s", true, 0, 1, 30},
        {"--5", true, 0, 0, -0.0},  // no number after the sign
    };
    for (const auto& c : cases) {
        int hours = 99;
        int minutes = 99;
        double seconds = 99;
        EXPECT_EQ(c.ok, ParseTime(c.text, 0, hours, minutes, seconds)) << c.text;
        if (!c.ok) {
            EXPECT_EQ(99, seconds) << c.text;  // untouched on failure
            continue;
        }
        EXPECT_EQ(c.hours, hours) << c.text;
        EXPECT_EQ(c.minutes, minutes) << c.text;
        EXPECT_DOUBLE_EQ(c.seconds, seconds) << c.text;
    }
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    EXPECT_FALSE(ParseTime("x", 5430, hours, minutes, seconds));
    EXPECT_EQ(1, hours);  // the split of the default
    EXPECT_EQ(30, minutes);
    EXPECT_TRUE(std::signbit(ParseTime("-1:30", 0, hours, minutes, seconds) ? seconds : 1.0));
}

TEST(TextValues, TextToTimeAndBool) {
    EXPECT_EQ(5400, TextToTime("1:30", -1));
    EXPECT_EQ(-5400, TextToTime("-1:30", -1));
    EXPECT_EQ(15, TextToTime("15.9s", -1));
    EXPECT_EQ(-1, TextToTime("soon", -1));
    EXPECT_EQ(-1, TextToTime("999999:00:00", -1));  // more seconds than an int holds

    EXPECT_TRUE(TextToBool("Yes", false));
    EXPECT_FALSE(TextToBool("0", true));
    EXPECT_TRUE(TextToBool("maybe", true));
    EXPECT_FALSE(TextToBool("", false));
}

TEST(TextValues, TimeTextChecks) {
    const std::pair<const char*, bool> durations[] = {
        {"h", false}, {"5 h", true}, {"+5", true}, {"5x", false}, {"", false}, {"  ", false}, {"1.5M", true},
    };
    for (const auto& [text, expected] : durations) EXPECT_EQ(expected, IsDurationText(text)) << text;
    const std::pair<const char*, bool> clocks[] = {
        {"-1:30", true}, {"1:-30", false}, {"1::30", true}, {" +1:30:00", true}, {"1", false}, {"1:2:3:4", false},
    };
    for (const auto& [text, expected] : clocks) EXPECT_EQ(expected, IsClockTimeText(text)) << text;
    EXPECT_TRUE(IsTimeText("1:30"));
    EXPECT_TRUE(IsTimeText("90m"));
    EXPECT_FALSE(IsTimeText(""));
    EXPECT_FALSE(IsTimeText("1:3a"));
}

struct CheckCase {
    bool (*check)(std::string_view);
    const char* name;
    const char* text;
    bool expected;
};

void RunChecks() {
    const CheckCase cases[] = {
        {IsNameText, "IsNameText", "Gate A", false},
        {IsNameText, "IsNameText", "GateA", true},
        {IsNameText, "IsNameText", "A1", true},
        {IsNameText, "IsNameText", "123", false},
        {IsNameText, "IsNameText", "a.b", false},
        {IsNameText, "IsNameText", "a\\b", false},
        {IsNameText, "IsNameText", "", false},
        {IsSpacedNameText, "IsSpacedNameText", "Gate A", true},
        {IsSpacedNameText, "IsSpacedNameText", "Gate/A", false},
        {IsSpacedNameText, "IsSpacedNameText", "12", false},
        {IsIntegerText, "IsIntegerText", "+-1", true},
        {IsIntegerText, "IsIntegerText", "1.0", false},
        {IsIntegerText, "IsIntegerText", "", false},
        {IsRealText, "IsRealText", "1.5E-3", true},
        {IsRealText, "IsRealText", "1,5", false},
        {IsTrueText, "IsTrueText", "Y", true},
        {IsTrueText, "IsTrueText", "True", true},
        {IsTrueText, "IsTrueText", "1", true},
        {IsTrueText, "IsTrueText", "yes ", false},
        {IsTrueText, "IsTrueText", "", false},
        {IsFalseText, "IsFalseText", "NO", true},
        {IsFalseText, "IsFalseText", "0", true},
        {IsFalseText, "IsFalseText", "00", false},
        {IsTrueWord, "IsTrueWord", "1", false},
        {IsFalseWord, "IsFalseWord", "f", true},
        {IsBoolWord, "IsBoolWord", "T", true},
        {IsBoolWord, "IsBoolWord", "0", false},
        {IsBoolText, "IsBoolText", "0", true},
        {IsBoolText, "IsBoolText", "x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.check(c.text)) << c.name << "(\"" << c.text << "\")";
}

TEST(TextValues, ValueChecksWithAndWithoutDriver) {
    RunChecks();
    Utf8String::SetDriver(std::make_unique<CoreUtf8StringDriver>(LocaleId(1, 2)));
    RunChecks();
    EXPECT_EQ("00:00:60", FormatTime(0, 0, 59.9999999));
    std::vector<double> out;
    ParseNumberList("[1, 2.5]", ',', 0, out);
    EXPECT_EQ((std::vector<double>{1, 2.5}), out);
    Utf8String::SetDriver(nullptr);
}

}  // namespace
