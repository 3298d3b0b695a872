#include "engine/simulation/Clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

namespace {

TEST(Clock, FramesAndTimeTexts) {
    const Clock run(5, 0, 3000);
    EXPECT_DOUBLE_EQ(run.GetFrameLength(), 0.2);
    EXPECT_EQ(run.GetFirstFrame(), 0);
    EXPECT_EQ(run.GetLastFrame(), 3000);
    EXPECT_EQ(run.GetCurrentFrame(), 0);
    EXPECT_DOUBLE_EQ(run.GetLastFrame() * run.GetFrameLength(), 600.0);

    const Clock fallback;
    EXPECT_EQ(fallback.GetFrameLength(), 0.2);
    EXPECT_EQ(fallback.GetFirstFrame(), 0);
    EXPECT_EQ(fallback.GetLastFrame(), 0);
    EXPECT_EQ(fallback.GetCurrentFrame(), 0);

    Clock clock = run;
    clock.SetCurrentFrame(1000);
    EXPECT_EQ(clock.GetCurrentTimeString(), "00:03:20");
    EXPECT_EQ(clock.GetElapsedFrameString(), "1000");
    int h = -1;
    int m = -1;
    int s = -1;
    clock.GetCurrentTimeHMS(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 320);
    Clock copy;
    copy = clock;
    EXPECT_EQ(copy.GetCurrentFrame(), 1000);
    EXPECT_EQ(copy.GetFrameLength(), clock.GetFrameLength());

    struct Case {
        double frameLength;
        int first;
        int current;
        const char* time;
        const char* tenths;
        const char* timeOfDay;
        const char* elapsed;
    };
    const Case cases[] = {
        {0.2, 0, 63, "00:00:12", "00:00:12.6", "00:00:12", "63"},
        {0.25, 0, 49, "00:00:12", "00:00:12.2.5", "00:00:12", "49"},
        {1.0, 0, 90061, "25:01:01", "25:01:01.0", "01:01:01", "90061"},
        {0.1, 0, 35999, "00:59:59", "00:59:59.9", "00:59:59", "35999"},
        {1.0, 100, 70, "00:01:10", "00:01:10.0", "00:01:10", "-30"},
        {1.0, 0, -30, "-00:00:30", "-00:00:30.0", "-00:00:30", "-30"},
        // Frames far apart: the elapsed count does not overflow.
        {1.0, INT_MIN, INT_MAX, "596523:14:07", "596523:14:07.0", "03:14:07", "4294967295"},
        // A frame length that is not a number shows as zero time.
        {std::numeric_limits<double>::quiet_NaN(), 0, 5, "00:00:00", "00:00:00.0", "00:00:00", "5"},
    };
    for (const Case& c : cases) {
        Clock at;
        at.SetFrameLength(c.frameLength);
        at.SetFirstFrame(c.first);
        at.SetCurrentFrame(c.current);
        EXPECT_EQ(at.GetCurrentTimeString(), c.time) << c.current;
        EXPECT_EQ(at.GetCurrentTimeStringWithTenths(), c.tenths) << c.current;
        EXPECT_EQ(at.GetTimeOfDayString(), c.timeOfDay) << c.current;
        EXPECT_EQ(at.GetElapsedFrameString(), c.elapsed) << c.current;
    }
}

TEST(Clock, SecondsSplitAndFormat) {
    struct Case {
        double seconds;
        int h, m, s;
        const char* text;
        const char* timeOfDay;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {90061, 25, 1, 1, "25:01:01", "01:01:01"},
        {3599.9, 0, 59, 59, "00:59:59", "00:59:59"},
        {-30, 0, 0, -30, "-00:00:30", "-00:00:30"},
        {-3661.5, -1, -1, -1, "-01:01:01", "-01:01:01"},
        {0, 0, 0, 0, "00:00:00", "00:00:00"},
        // Values beyond the int range are held at its ends (and their text
        // at the int range's); NaN is zero.
        {1e300, INT_MAX, INT_MAX, INT_MAX, "596523:14:07", "596523:14:07"},
        {inf, INT_MAX, INT_MAX, INT_MAX, "596523:14:07", "596523:14:07"},
        {-inf, INT_MIN, INT_MIN, INT_MIN, "-596523:14:08", "-596523:14:08"},
        {nan, 0, 0, 0, "00:00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        int h = 7;
        int m = 7;
        int s = 7;
        SecondsToHMS(c.seconds, h, m, s);
        EXPECT_EQ(h, c.h) << c.seconds;
        EXPECT_EQ(m, c.m) << c.seconds;
        EXPECT_EQ(s, c.s) << c.seconds;
        EXPECT_EQ(SecondsToTimeText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(SecondsToTimeOfDayText(c.seconds), c.timeOfDay) << c.seconds;
    }

    // Units beyond their size carry; the sum is taken in 64 bits and held.
    EXPECT_EQ(FormatHMS(0, 75, 0), "01:15:00");
    EXPECT_EQ(FormatHMS(1, 2, 3), "01:02:03");
    EXPECT_EQ(FormatHMS(0, 0, 3725), "01:02:05");
    EXPECT_EQ(FormatHMS(2, -30, 0), "01:30:00");
    EXPECT_EQ(FormatHMS(0, 0, -30), "-00:00:30");
    EXPECT_EQ(FormatHMS(INT_MAX, INT_MAX, INT_MAX), "596523:14:07");
    EXPECT_EQ(FormatHMS(INT_MIN, 0, 0), "-596523:14:08");
    EXPECT_EQ(FormatTimeOfDay(49, 5, 0), "01:05:00");
    EXPECT_EQ(FormatTimeOfDay(24, 0, 0), "00:00:00");

    EXPECT_EQ(HMSToSeconds(1, 2, 3), 3723.0);
    EXPECT_EQ(HMSToSeconds(0, 0, 4294967295u), -1.0);  // 32-bit sum read as signed
    EXPECT_EQ(HMSToSeconds(596524, 0, 0), -2147480896.0);
    EXPECT_EQ(HMSToSeconds(1193047, 0, 0), 1904.0);
}

TEST(Clock, ParseTimeTextReadsIntegerParts) {
    struct Case {
        const char* text;
        bool parsed;
        int h, m, s;
        double seconds;
    };
    const Case cases[] = {
        {"1:02:03", true, 1, 2, 3, 3723},
        {"45", true, 0, 0, 45, 45},
        {"2:30", true, 0, 2, 30, 150},
        {" 1 : 2 : 3 ", true, 1, 2, 3, 3723},
        {"1:2:3:4", false, 0, 0, 0, 0},
        {"::::", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"   ", false, 0, 0, 0, 0},
        // Parts are integers: fractions are cut, unreadable parts are 0.
        {"1:30.9", true, 0, 1, 30, 90},
        {"x:5", true, 0, 0, 5, 5},
        {"1::", true, 1, 0, 0, 3600},
        {"-1:00:00", true, -1, 0, 0, -3600},
        // Large parts do not overflow the total.
        {"2147483647:59:59", true, INT_MAX, 59, 59, 2147483647.0 * 3600 + 59 * 60 + 59},
        {"99999999999", true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int h = 9;
        int m = 9;
        int s = 9;
        EXPECT_EQ(ParseTimeTextHMS(c.text, h, m, s), c.parsed) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
        EXPECT_EQ(m, c.m) << c.text;
        EXPECT_EQ(s, c.s) << c.text;
        EXPECT_EQ(ParseTimeText(c.text), c.seconds) << c.text;
    }
    // What FormatHMS writes for a time that is not negative reads back.
    for (const int total : {0, 59, 3600, 90061, 2147483647}) {
        EXPECT_EQ(ParseTimeText(FormatHMS(0, 0, total)), total);
    }
}

}  // namespace
