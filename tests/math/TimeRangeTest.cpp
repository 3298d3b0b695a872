#include "math/TimeRange.h"
#include "math/TimeText.h"
#include "TimeRangeTestUtil.h"

#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

namespace {

TimeRange Bounded(int start, int end) { return TimeRange(start, end); }
TimeRange Instant(int t) { return TimeRange(t); }
TimeRange StartOnly(int start) {
    TimeRange r;
    r.SetStart(start);
    return r;
}
TimeRange EndOnly(int end) {
    TimeRange r;
    r.SetEnd(end);
    return r;
}
TimeRange Invalid() { return TimeRange::S_GetInvalid(); }
TimeRange Unbounded() { return TimeRange(); }

void ExpectFields(const TimeRange& r, int type, int start, int end) {
    EXPECT_EQ(r.GetType(), type);
    EXPECT_EQ(r.GetStart(), start);
    EXPECT_EQ(r.GetEnd(), end);
}

TEST(TimeText, SecondsToText) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {3725, "01:02:05"},        {0, "00:00:00"},           {-1, "-00:00:01"},
        {360000, "100:00:00"},     {-3725, "-01:02:05"},      {59, "00:00:59"},
        {INT_MAX, "596523:14:07"}, {INT_MIN, "-596523:14:08"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeTextFromSeconds(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(TimeTextFromHMS(1, 2, 5), "01:02:05");
    EXPECT_EQ(TimeTextFromHMS(0, 90, 0), "01:30:00");
    // Totals beyond the int range are held at its ends.
    EXPECT_EQ(TimeTextFromHMS(INT_MAX, INT_MAX, INT_MAX), "596523:14:07");
    EXPECT_EQ(TimeTextFromHMS(INT_MIN, 0, 0), "-596523:14:08");
}

TEST(TimeText, TextToSeconds) {
    const struct {
        const char* text;
        int seconds;
    } cases[] = {
        {"01:02:05", 3725},     {"1:30", 5400},       {"90m", 5400},          {"1.5h", 5400},
        {"45s", 45},            {"45", 45},           {"-00:00:01", -1},      {"01:30:15.9", 5415},
        {"-0:0:1.5", -1},       {"100:00:00", 360000}, {"abc", 0},            {"", 0},
        {"1:2:3:4", 0},         {"596523:14:07", INT_MAX},
        {"596523:14:08", 0},  // one past the int range is not a time this program holds
    };
    for (const auto& c : cases) EXPECT_EQ(SecondsFromTimeText(c.text, 0), c.seconds) << c.text;
    for (const char* text : {"01:00:00", "-596523:14:08", "00:00:00"}) {
        EXPECT_EQ(TimeTextFromSeconds(SecondsFromTimeText(text, 0)), text);
    }
}

TEST(TimeRange, DefaultIsUnboundedAndHoldsEverySecond) {
    const TimeRange r;
    ExpectFields(r, TimeRangeUnbounded, -1, -1);
    for (int t : {-5, 0, 1000000, INT_MIN, INT_MAX}) EXPECT_TRUE(r.Contains(t)) << t;
    EXPECT_FALSE(r.HasStartTime());
    EXPECT_FALSE(r.HasEndTime());
    ExpectFields(TimeRange::S_GetUnbounded(), TimeRangeUnbounded, -1, -1);
    ExpectFields(TimeRange::S_GetInvalid(), TimeRangeInvalid, -1, -1);
}

TEST(TimeRange, ConstructionAndBoundedSetters) {
    ExpectFields(Bounded(100, 100), TimeRangeBounded, 100, 101);
    ExpectFields(Bounded(100, 50), TimeRangeBounded, 100, 101);
    ExpectFields(Bounded(100, 200), TimeRangeBounded, 100, 200);
    ExpectFields(Instant(10), TimeRangeInstant, 10, 11);

    TimeRange r;
    r.SetStartAndDuration(10, 5);
    ExpectFields(r, TimeRangeBounded, 10, 15);
    r.SetStartAndDuration(10, -5);  // not raised: holds no second
    ExpectFields(r, TimeRangeBounded, 10, 5);
    EXPECT_FALSE(r.Contains(7));
    r.SetUnbounded();
    ExpectFields(r, TimeRangeUnbounded, -1, -1);
}

TEST(TimeRange, ContainsHalfOpen) {
    const TimeRange instant = Instant(10);
    EXPECT_TRUE(instant.Contains(10));
    EXPECT_FALSE(instant.Contains(9));
    EXPECT_FALSE(instant.Contains(11));

    const TimeRange bounded = Bounded(10, 20);
    EXPECT_TRUE(bounded.Contains(10));
    EXPECT_TRUE(bounded.Contains(19));
    EXPECT_FALSE(bounded.Contains(20));
    EXPECT_FALSE(bounded.Contains(9));

    EXPECT_TRUE(StartOnly(10).Contains(10));
    EXPECT_FALSE(StartOnly(10).Contains(9));
    EXPECT_TRUE(EndOnly(10).Contains(9));
    EXPECT_FALSE(EndOnly(10).Contains(10));
    EXPECT_FALSE(Invalid().Contains(0));
}

TEST(TimeRange, SetStartAndSetEnd) {
    // A start added to a range without an end leaves the end field alone.
    TimeRange r;
    r.SetStart(50);
    ExpectFields(r, TimeRangeBoundedStart, 50, -1);

    r = EndOnly(40);
    r.SetStart(50);  // past the end: Invalid, fields kept
    ExpectFields(r, TimeRangeInvalid, -1, 40);

    r = EndOnly(60);
    r.SetStart(50);
    ExpectFields(r, TimeRangeBounded, 50, 60);

    r = Instant(10);
    r.SetStart(5);
    ExpectFields(r, TimeRangeBounded, 5, 11);

    r = StartOnly(50);
    r.SetEnd(40);
    ExpectFields(r, TimeRangeInvalid, 50, -1);
    r = StartOnly(50);
    r.SetEnd(50);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);
    r = StartOnly(50);
    r.SetEnd(60);
    ExpectFields(r, TimeRangeBounded, 50, 60);

    r = Invalid();
    r.SetEnd(7);
    ExpectFields(r, TimeRangeBoundedEnd, -1, 7);
}

TEST(TimeRange, ClearStartAndEnd) {
    TimeRange r = Bounded(10, 20);
    r.ClearStart();
    ExpectFields(r, TimeRangeBoundedEnd, -1, 20);
    r.ClearEnd();
    ExpectFields(r, TimeRangeUnbounded, -1, -1);

    r = Instant(10);
    r.ClearEnd();
    ExpectFields(r, TimeRangeBoundedStart, 10, -1);
    r.ClearStart();
    ExpectFields(r, TimeRangeUnbounded, -1, -1);

    r = StartOnly(5);
    r.ClearEnd();  // nothing to clear
    ExpectFields(r, TimeRangeBoundedStart, 5, -1);
    r = Invalid();
    r.ClearStart();
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);
}

TEST(TimeRange, MovesAndOffsets) {
    TimeRange r = Instant(10);
    r.MoveEnd(5);
    ExpectFields(r, TimeRangeBounded, 10, 16);

    r = Instant(10);
    r.MoveEnd(-1);  // an instant moved past its start
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    r = Instant(10);
    r.MoveStart(1);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    r = Instant(10);
    r.MoveStart(0);
    r.MoveEnd(0);
    ExpectFields(r, TimeRangeInstant, 10, 11);

    r = Instant(10);
    r.MoveStart(-3);
    ExpectFields(r, TimeRangeBounded, 7, 11);

    r = StartOnly(10);
    r.MoveEnd(5);  // no end to move
    ExpectFields(r, TimeRangeBoundedStart, 10, -1);
    r.MoveStart(-20);
    ExpectFields(r, TimeRangeBoundedStart, -10, -1);

    r = EndOnly(10);
    r.MoveEnd(-100);  // one-ended ranges never become Invalid
    ExpectFields(r, TimeRangeBoundedEnd, -1, -90);

    r = Bounded(10, 20);
    r.Offset(-30);
    ExpectFields(r, TimeRangeBounded, -20, -10);
    r = StartOnly(10);
    r.Offset(5);
    ExpectFields(r, TimeRangeBoundedStart, 15, -1);
    r = Unbounded();
    r.Offset(5);
    ExpectFields(r, TimeRangeUnbounded, -1, -1);
}

TEST(TimeRange, ArithmeticStaysInsideTheIntRange) {
    ExpectFields(Instant(INT_MAX), TimeRangeInstant, INT_MAX, INT_MAX);
    ExpectFields(Bounded(INT_MAX, 0), TimeRangeBounded, INT_MAX, INT_MAX);

    TimeRange r;
    r.SetStartAndDuration(INT_MAX, INT_MAX);
    ExpectFields(r, TimeRangeBounded, INT_MAX, INT_MAX);
    r.SetStartAndDuration(INT_MIN, INT_MIN);
    ExpectFields(r, TimeRangeBounded, INT_MIN, INT_MIN);

    r = Bounded(INT_MAX - 10, INT_MAX - 1);
    r.Offset(INT_MAX);
    ExpectFields(r, TimeRangeBounded, INT_MAX, INT_MAX);
    r = Bounded(INT_MIN + 1, INT_MIN + 10);
    r.Offset(INT_MIN);
    ExpectFields(r, TimeRangeBounded, INT_MIN, INT_MIN);

    r = Bounded(0, 10);
    r.MoveEnd(INT_MAX);
    ExpectFields(r, TimeRangeBounded, 0, INT_MAX);
    r.MoveEnd(INT_MAX);
    ExpectFields(r, TimeRangeBounded, 0, INT_MAX);
    r.MoveStart(INT_MIN);
    r.MoveStart(INT_MIN);
    ExpectFields(r, TimeRangeBounded, INT_MIN, INT_MAX);

    r = EndOnly(INT_MAX);
    r.SetStart(INT_MAX - 1);
    ExpectFields(r, TimeRangeBounded, INT_MAX - 1, INT_MAX);
    r = StartOnly(INT_MAX);
    r.SetEnd(INT_MAX);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    EXPECT_EQ(Bounded(INT_MIN, -5).Span(Bounded(100, INT_MAX)), Bounded(INT_MIN, INT_MAX));
}

TEST(TimeRange, EqualityComparesOnlyUsedFields) {
    // Both are BoundedStart 5; the second keeps an end field of 100.
    TimeRange withEnd = EndOnly(100);
    withEnd.SetStart(200);  // Invalid, fields kept
    withEnd.SetStart(5);
    ASSERT_EQ(withEnd.GetEnd(), 100);
    EXPECT_EQ(StartOnly(5), withEnd);
    EXPECT_FALSE(StartOnly(5) == StartOnly(6));

    xml::Group group("Range");
    group.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("TimeRangeUnbounded")));
    group.AddElement(std::make_unique<xml::Element>("BoundedStartTime", std::string("01:00:00")));
    TimeRange unboundedWithStart;
    ASSERT_TRUE(unboundedWithStart.ReadXml(&group));
    ASSERT_EQ(unboundedWithStart.GetStart(), 3600);
    EXPECT_EQ(unboundedWithStart, Unbounded());

    EXPECT_FALSE(Instant(5) == Bounded(5, 6));  // types differ
    EXPECT_EQ(Instant(5), Instant(5));
    EXPECT_FALSE(Bounded(5, 7) == Bounded(5, 8));
    EXPECT_FALSE(EndOnly(5) == EndOnly(6));
}

TEST(TimeRange, OverlapsAndOrder) {
    const struct {
        TimeRange a;
        TimeRange b;
        bool overlaps;
    } cases[] = {
        {Bounded(0, 10), Bounded(10, 20), false},  // touching
        {Bounded(0, 11), Bounded(10, 20), true},
        {Bounded(0, 10), Invalid(), false},
        {Invalid(), Unbounded(), false},
        {Unbounded(), Bounded(0, 10), true},
        {Instant(5), Instant(5), true},
        {Instant(5), Instant(6), false},
        {Instant(5), Bounded(0, 6), true},
        {Instant(6), Bounded(0, 6), false},
        {StartOnly(5), StartOnly(500), true},
        {EndOnly(5), EndOnly(500), true},
        {StartOnly(5), EndOnly(5), false},
        {StartOnly(5), EndOnly(6), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.a.ToString() << " " << c.b.ToString();
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.b.ToString() << " " << c.a.ToString();
    }

    EXPECT_TRUE(Bounded(0, 10).IsBefore(Bounded(10, 20)));
    EXPECT_FALSE(Bounded(0, 11).IsBefore(Bounded(10, 20)));
    EXPECT_FALSE(StartOnly(0).IsBefore(Bounded(10, 20)));
    EXPECT_TRUE(Bounded(10, 20).IsAfter(Bounded(0, 10)));
    EXPECT_TRUE(Bounded(10, 20).IsAfter(EndOnly(10)));
    EXPECT_FALSE(Bounded(10, 20).IsAfter(StartOnly(0)));
}

TEST(TimeRange, SpanAndIntersect) {
    const struct {
        TimeRange a;
        TimeRange b;
        TimeRange span;
        TimeRange intersection;
    } cases[] = {
        {Bounded(0, 10), Bounded(10, 20), Bounded(0, 20), Invalid()},
        {Bounded(0, 10), Bounded(5, 20), Bounded(0, 20), Bounded(5, 10)},
        {StartOnly(5), EndOnly(8), Unbounded(), Bounded(5, 8)},
        {StartOnly(8), EndOnly(8), Unbounded(), Invalid()},
        {StartOnly(5), Bounded(0, 3), StartOnly(0), Invalid()},
        {StartOnly(5), Bounded(0, 30), StartOnly(0), Bounded(5, 30)},
        {EndOnly(5), StartOnly(9), Unbounded(), Invalid()},
        {EndOnly(5), EndOnly(9), EndOnly(9), EndOnly(5)},
        {StartOnly(5), StartOnly(9), StartOnly(5), StartOnly(9)},
        {Instant(5), Instant(8), Bounded(5, 9), Invalid()},
        {Instant(5), Instant(5), Instant(5), Instant(5)},
        {Instant(5), Bounded(0, 10), Bounded(0, 10), Instant(5)},
        {Bounded(0, 10), Instant(5), Bounded(0, 10), Instant(5)},
        {Instant(20), Bounded(0, 10), Bounded(0, 21), Invalid()},
        {Invalid(), Bounded(0, 10), Bounded(0, 10), Invalid()},
        {Bounded(0, 10), Invalid(), Bounded(0, 10), Invalid()},
        {Unbounded(), Bounded(0, 10), Unbounded(), Bounded(0, 10)},
        {Bounded(0, 10), Unbounded(), Unbounded(), Bounded(0, 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Span(c.b), c.span) << c.a.ToString() << " " << c.b.ToString();
        EXPECT_EQ(c.a.Intersect(c.b), c.intersection) << c.a.ToString() << " " << c.b.ToString();
    }
    // An empty intersection is the plain invalid range.
    ExpectFields(Bounded(0, 10).Intersect(Bounded(20, 30)), TimeRangeInvalid, -1, -1);
}

TEST(TimeRange, TextForms) {
    const struct {
        TimeRange range;
        const char* text;
    } written[] = {
        {Bounded(3600, 5400), "[01:00:00,01:30:00]"},
        {Instant(28800), "[08:00:00,08:00:01]"},
        {StartOnly(26100), "[07:15:00,open]"},
        {EndOnly(36000), "[open,10:00:00]"},
        {Unbounded(), "[open]"},
        {Invalid(), "[invalid]"},
        {Bounded(-60, 0), "[-00:01:00,00:00:00]"},
    };
    for (const auto& c : written) EXPECT_EQ(c.range.ToString(), c.text);

    const TimeRange fallback = Bounded(1, 2);
    const struct {
        const char* text;
        TimeRange range;
    } read[] = {
        {"[01:00:00,01:30:00]", Bounded(3600, 5400)},
        {"[OPEN,01:30:00]", EndOnly(5400)},
        {"[01:30:00, Open]", StartOnly(5400)},
        {"[ , 01:30:00]", EndOnly(5400)},
        {"[]", Unbounded()},
        {"[open]", Unbounded()},
        {"[open,open]", Unbounded()},
        {"[Invalid]", Invalid()},
        {"[10:00:00,10:00:00]", Instant(36000)},
        {"[08:00:00,08:00:01]", Bounded(28800, 28801)},  // an instant reads back as Bounded
        {"[02:00:00,01:00:00]", Bounded(7200, 7201)},
        {"[abc,01:00:00]", Bounded(0, 3600)},  // a time that cannot be read is 0
        {"01:00:00,01:30:00", Bounded(3600, 5400)},
        {"open", Unbounded()},
        {"OPEN", fallback},  // only bracketed text is lower-cased
        {"", fallback},
        {"[", fallback},
        {"[1,2,3]", fallback},
        {"[08:00:00", fallback},
        {"08:00:00]", fallback},
        {"[08:00:00]", fallback},
        {"<invalid>", fallback},
    };
    for (const auto& c : read) EXPECT_EQ(TimeRange::FromString(c.text, fallback), c.range) << c.text;

    EXPECT_EQ(TimeRange::FromString("[08:00:00,08:00:01]", fallback).GetType(), TimeRangeBounded);
    for (const TimeRange& r : {Bounded(3600, 5400), StartOnly(-5), EndOnly(90), Unbounded(), Invalid()}) {
        EXPECT_EQ(TimeRange::FromString(r.ToString(), fallback), r) << r.ToString();
    }
}

TEST(TimeRange, WritesAllThreeElementsWhateverTheType) {
    TimeRange r;
    r.SetStart(7200);
    xml::Group group("Range");
    r.WriteXml(&group);
    ASSERT_EQ(group.GetChildCount(), 3u);
    ASSERT_NE(group.GetElement("TimeRangeType"), nullptr);
    EXPECT_EQ(group.GetElement("TimeRangeType")->GetValue(), "TimeRangeBoundedStart");
    EXPECT_EQ(group.GetElement("TimeRangeType")->GetType(), xml::TextType);
    EXPECT_EQ(group.GetElement("BoundedStartTime")->GetValue(), "02:00:00");
    EXPECT_EQ(group.GetElement("BoundedEndTime")->GetValue(), "-00:00:01");

    TimeRange back = Instant(3);
    ASSERT_TRUE(back.ReadXml(&group));
    ExpectFields(back, TimeRangeBoundedStart, 7200, -1);

    const struct {
        TimeRange range;
        const char* key;
    } keys[] = {
        {Invalid(), "TimeRangeInvalid"},     {Unbounded(), "TimeRangeUnbounded"},
        {Instant(1), "TimeRangeInstant"},    {Bounded(1, 5), "TimeRangeBounded"},
        {StartOnly(1), "TimeRangeBoundedStart"}, {EndOnly(1), "TimeRangeBoundedEnd"},
    };
    for (const auto& c : keys) {
        xml::Group g("Range");
        c.range.WriteXml(&g);
        EXPECT_EQ(g.GetString("TimeRangeType", ""), c.key);
        TimeRange readBack;
        ASSERT_TRUE(readBack.ReadXml(&g));
        EXPECT_EQ(readBack, c.range) << c.key;
    }
    r.WriteXml(nullptr);  // nothing to write into
}

TEST(TimeRange, ReadsMissingAndUnreadableValues) {
    xml::Group empty("Range");
    TimeRange r = Instant(5);
    ASSERT_TRUE(r.ReadXml(&empty));
    ExpectFields(r, TimeRangeUnbounded, 0, 0);  // missing times read as 0 seconds

    xml::Group unknown("Range");
    unknown.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("TimeRangeSometimes")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedStartTime", std::string("soon")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedEndTime", std::string(" 00:01:00 ")));
    ASSERT_TRUE(r.ReadXml(&unknown));
    ExpectFields(r, TimeRangeInvalid, 0, 60);

    xml::Group stored("Range");  // stored as read: an end before the start stays
    stored.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string(" TimeRangeBounded ")));
    stored.AddElement(std::make_unique<xml::Element>("BoundedStartTime", std::string("02:00:00")));
    stored.AddElement(std::make_unique<xml::Element>("BoundedEndTime", std::string("01:00:00")));
    stored.AddGroup("Extra");
    ASSERT_TRUE(r.ReadXml(&stored));
    ExpectFields(r, TimeRangeBounded, 7200, 3600);

    xml::Group notAnElement("Range");  // a group of that name counts as missing
    notAnElement.AddGroup("TimeRangeType");
    ASSERT_TRUE(r.ReadXml(&notAnElement));
    EXPECT_EQ(r.GetType(), TimeRangeUnbounded);

    r = Instant(5);
    EXPECT_FALSE(r.ReadXml(nullptr));
    ExpectFields(r, TimeRangeUnbounded, -1, -1);
}

TEST(TimeRange, ContainsFrame) {
    const TimeRange r = Bounded(10, 20);
    // Start frame floor(20 + 0.249999995) = 20, end frame 40.
    EXPECT_FALSE(r.ContainsFrame(19, 0.5));
    EXPECT_TRUE(r.ContainsFrame(20, 0.5));
    EXPECT_TRUE(r.ContainsFrame(39, 0.5));
    EXPECT_FALSE(r.ContainsFrame(40, 0.5));

    // With frames of 2 s the offset is 0.99999998 frames: second 11 is in frame 6.
    EXPECT_TRUE(Instant(11).ContainsFrame(6, 2.0));
    EXPECT_FALSE(Instant(11).ContainsFrame(5, 2.0));
    EXPECT_TRUE(StartOnly(10).ContainsFrame(20, 0.5));
    EXPECT_FALSE(StartOnly(10).ContainsFrame(19, 0.5));
    EXPECT_TRUE(EndOnly(10).ContainsFrame(19, 0.5));
    EXPECT_FALSE(EndOnly(10).ContainsFrame(20, 0.5));
    EXPECT_TRUE(Unbounded().ContainsFrame(123, 0.5));
    EXPECT_FALSE(Invalid().ContainsFrame(0, 0.5));

    // A frame length of 0 puts every time in frame 0.
    EXPECT_TRUE(Instant(500).ContainsFrame(0, 0.0));
    EXPECT_FALSE(r.ContainsFrame(0, 0.0));
    // Extreme frame lengths compare without overflow.
    EXPECT_FALSE(Bounded(INT_MAX - 1, INT_MAX).ContainsFrame(INT_MAX, 1e-300));
    EXPECT_TRUE(StartOnly(INT_MIN).ContainsFrame(INT_MIN, 1e-300));
}

}  // namespace
