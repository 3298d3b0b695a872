#include "math/Date.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S";

// Central European time as a POSIX rule, so no zone database is needed.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static Date Parse(const std::string& text) {
        Date d(12345000);
        d.SetFromString(kPattern, text);
        return d;
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DateTest, ZeroIsNoDate) {
    const Date none;
    EXPECT_EQ(none.GetMilliseconds(), 0);
    EXPECT_EQ(none.ToString(kPattern), "");
    EXPECT_EQ(none.ToString("%Y"), "");
    EXPECT_EQ(Parse("").GetMilliseconds(), 0);
}

TEST_F(DateTest, TextRoundTrips) {
    const Date d = Parse("2019-03-05 14:07:09");
    EXPECT_EQ(d.GetMilliseconds(), 1551791229000);  // 13:07:09 UTC
    EXPECT_EQ(d.ToString(kPattern), "2019-03-05 14:07:09");

    // Summer time is chosen by the date read.
    const Date summer = Parse("2019-07-01 12:00:00");
    EXPECT_EQ(summer.GetMilliseconds(), 1561975200000);  // 10:00 UTC
    EXPECT_EQ(summer.ToString(kPattern), "2019-07-01 12:00:00");

    EXPECT_EQ(Parse("2019-03-05 14:07:09 and more").ToString(kPattern), "2019-03-05 14:07:09");
    EXPECT_EQ(d.ToString("%d.%m.%Y"), "05.03.2019");
    EXPECT_EQ(d.ToString(""), "");
    EXPECT_EQ(d.ToString(nullptr), "");
}

TEST_F(DateTest, UnreadableTextGivesZero) {
    for (const char* text : {"yesterday", "2019-03-05", "2019-13-45 99:99:99", " ", "14:07:09 2019-03-05"}) {
        EXPECT_EQ(Parse(text).GetMilliseconds(), 0) << text;
    }
    Date d(5000);
    d.SetFromString(nullptr, "2019-03-05 14:07:09");
    EXPECT_EQ(d.GetMilliseconds(), 0);
}

TEST_F(DateTest, MillisecondsAreDroppedTowardZero) {
    EXPECT_EQ(Date(1999).ToString(kPattern), "1970-01-01 01:00:01");
    EXPECT_EQ(Date(-1500).ToString(kPattern), "1970-01-01 00:59:59");
}

TEST_F(DateTest, SettersCarryOverAndKeepOtherFields) {
    Date d = Parse("2019-03-05 14:07:09");
    d.SetTime(25, 0, 0);
    EXPECT_EQ(d.ToString(kPattern), "2019-03-06 01:00:00");

    d = Parse("2019-03-05 14:07:09");
    d.SetDate(119, 12, 1);  // month 12 is January of the next year
    EXPECT_EQ(d.ToString(kPattern), "2020-01-01 14:07:09");

    d = Parse("2019-03-05 14:07:09");
    d.SetDate(119, 2, 0);  // day 0 is the last day of the previous month
    EXPECT_EQ(d.ToString(kPattern), "2019-02-28 14:07:09");

    d = Parse("2019-03-05 14:07:09");
    d.SetDate(119, 6, 1);  // into summer time: the wall-clock time stays
    EXPECT_EQ(d.ToString(kPattern), "2019-07-01 14:07:09");

    EXPECT_EQ(Date(120, 1, 29, 12, 30, 0).ToString(kPattern), "2020-02-29 12:30:00");
    EXPECT_EQ(Date(120, 1, 29, 12, 30, 0).GetMilliseconds(), 1582975800000);

    Date fraction(1234567);
    const int hour = fraction.QueryLocalTime([](const std::tm& t) { return t.tm_hour; });
    fraction.SetTime(hour, 20, 34);
    EXPECT_EQ(fraction.GetMilliseconds(), 1234000);

    // The one second that mktime also uses to report failure.
    EXPECT_EQ(Date(70, 0, 1, 0, 59, 59).GetMilliseconds(), -1000);
}

TEST_F(DateTest, LocalFieldAccess) {
    Date d = Parse("2019-03-05 14:07:09");
    EXPECT_EQ(d.QueryLocalTime([](const std::tm& t) { return t.tm_year; }), 119);
    EXPECT_EQ(d.QueryLocalTime([](const std::tm& t) { return t.tm_mon; }), 2);
    EXPECT_EQ(d.QueryLocalTime(nullptr, -7), -7);
    EXPECT_TRUE(d.ModifyLocalTime([](std::tm& t) { t.tm_min += 60; }));
    EXPECT_EQ(d.ToString(kPattern), "2019-03-05 15:07:09");
}

TEST_F(DateTest, FieldsOutsideTheRepresentableRangeLeaveTheValue) {
    const Date start = Parse("2019-03-05 14:07:09");
    Date d = start;
    d.SetDate(INT_MAX, 0, 1);  // mktime cannot represent the year
    EXPECT_EQ(d, start);
    d.SetDate(1000000000, 0, 1);  // representable in seconds, not in milliseconds
    EXPECT_EQ(d, start);
    d.SetDateTime(119, 0, 1, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_NE(d.ToString(kPattern), "");  // carried over, still a date
    EXPECT_FALSE(d.ModifyLocalTime([](std::tm& t) { t.tm_year = INT_MAX; }));

    // The largest values still format without failing.
    EXPECT_NE(Date(INT64_MAX).ToString(kPattern), "");
    EXPECT_NE(Date(INT64_MIN).ToString(kPattern), "");
}

}  // namespace
