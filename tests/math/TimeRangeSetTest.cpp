#include "math/TimeRangeSet.h"
#include "TimeRangeTestUtil.h"

#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

TimeRange B(int start, int end) { return TimeRange(start, end); }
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
const TimeRange kInvalid = TimeRange::S_GetInvalid();
const TimeRange kAll;

TimeRangeSet SetOf(const std::vector<TimeRange>& ranges) {
    TimeRangeSet set;
    for (const TimeRange& r : ranges) set.Add(r);
    return set;
}

std::vector<TimeRange> Ranges(const TimeRangeSet& set) { return set.GetRanges(); }

TEST(TimeRangeSet, AddKeepsRangesOrderedDisjointAndJoined) {
    const struct {
        std::vector<TimeRange> start;
        TimeRange added;
        std::vector<TimeRange> result;
    } cases[] = {
        {{B(0, 10), B(20, 30)}, B(10, 20), {B(0, 30)}},
        {{B(0, 10), B(20, 30)}, B(5, 25), {B(0, 30)}},
        {{B(0, 10), B(20, 30)}, B(12, 15), {B(0, 10), B(12, 15), B(20, 30)}},
        {{B(20, 30)}, B(0, 10), {B(0, 10), B(20, 30)}},
        {{B(0, 10)}, B(20, 30), {B(0, 10), B(20, 30)}},
        {{B(0, 10), B(20, 30)}, B(40, 50), {B(0, 10), B(20, 30), B(40, 50)}},
        {{B(0, 10), B(20, 30)}, StartOnly(25), {B(0, 10), StartOnly(20)}},
        {{B(0, 10), B(20, 30)}, EndOnly(20), {EndOnly(30)}},
        {{EndOnly(5), B(20, 30)}, StartOnly(3), {kAll}},
        {{TimeRange(10)}, TimeRange(11), {B(10, 12)}},  // touching instants join
        {{TimeRange(10)}, TimeRange(10), {TimeRange(10)}},
        {{B(0, 10), B(20, 30)}, kAll, {kAll}},
        {{kAll}, B(0, 10), {kAll}},
        {{B(0, 10), B(20, 30)}, kInvalid, {B(0, 10), B(20, 30)}},
        {{}, kInvalid, {}},
        {{}, B(3, 4), {B(3, 4)}},
    };
    for (const auto& c : cases) {
        TimeRangeSet set = SetOf(c.start);
        set.Add(c.added);
        EXPECT_EQ(Ranges(set), c.result) << c.added.ToString();
    }

    // Order of addition does not matter for the result.
    EXPECT_EQ(Ranges(SetOf({B(0, 10), B(20, 30), B(10, 20)})), std::vector<TimeRange>{B(0, 30)});

    TimeRangeSet set = SetOf({B(0, 10), B(20, 30)});
    set.Add(set);  // a set added to itself is unchanged
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{B(0, 10), B(20, 30)}));
    set.Add(SetOf({B(10, 12), B(40, 50)}));
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{B(0, 12), B(20, 30), B(40, 50)}));
}

TEST(TimeRangeSet, BuildingFromRanges) {
    EXPECT_EQ(Ranges(TimeRangeSet(kInvalid)), std::vector<TimeRange>{kInvalid});  // held unchecked
    EXPECT_FALSE(TimeRangeSet(kInvalid).IsValid());

    TimeRangeSet set(B(0, 10));
    set.Set(kInvalid);
    EXPECT_TRUE(Ranges(set).empty());
    set.Set(B(5, 6));
    EXPECT_EQ(Ranges(set), std::vector<TimeRange>{B(5, 6)});
    set.SetUnbounded();
    EXPECT_TRUE(set.IsUnbounded());
    set.Clear();
    EXPECT_TRUE(Ranges(set).empty());

    EXPECT_EQ(Ranges(TimeRangeSet::UnionOf(B(0, 10), B(10, 20))), std::vector<TimeRange>{B(0, 20)});
    EXPECT_EQ(Ranges(TimeRangeSet::UnionOf({B(20, 30), B(0, 10), B(40, 50)})),
              (std::vector<TimeRange>{B(0, 10), B(20, 30), B(40, 50)}));
    EXPECT_TRUE(Ranges(TimeRangeSet::UnionOf(std::vector<TimeRange>{})).empty());
    EXPECT_EQ(Ranges(TimeRangeSet::IntersectionOf(B(0, 10), B(5, 20))), std::vector<TimeRange>{B(5, 10)});
    EXPECT_EQ(Ranges(TimeRangeSet::IntersectionOf({StartOnly(0), EndOnly(10), B(5, 20)})),
              std::vector<TimeRange>{B(5, 10)});
    EXPECT_TRUE(Ranges(TimeRangeSet::IntersectionOf(std::vector<TimeRange>{})).empty());

    EXPECT_TRUE(Ranges(TimeRangeSet::S_GetEmpty()).empty());
    EXPECT_TRUE(TimeRangeSet::S_GetUnbounded().IsUnbounded());
}

TEST(TimeRangeSet, Intersection) {
    const TimeRangeSet twoWindows = SetOf({B(0, 10), B(20, 30)});
    const struct {
        TimeRange with;
        std::vector<TimeRange> result;
    } byRange[] = {
        {B(5, 25), {B(5, 10), B(20, 25)}},
        {B(10, 20), {}},
        {StartOnly(25), {B(25, 30)}},
        {EndOnly(5), {B(0, 5)}},
        {TimeRange(22), {TimeRange(22)}},
        {kAll, {B(0, 10), B(20, 30)}},
        {kInvalid, {}},
    };
    for (const auto& c : byRange) {
        TimeRangeSet set = twoWindows;
        set.IntersectRange(c.with);
        EXPECT_EQ(Ranges(set), c.result) << c.with.ToString();
    }

    TimeRangeSet all(kAll);
    all.IntersectRange(B(3, 4));
    EXPECT_EQ(Ranges(all), std::vector<TimeRange>{B(3, 4)});
    TimeRangeSet holdsInvalid(kInvalid);
    holdsInvalid.IntersectRange(B(3, 4));  // left alone
    EXPECT_EQ(Ranges(holdsInvalid), std::vector<TimeRange>{kInvalid});
    TimeRangeSet empty;
    empty.IntersectRange(B(3, 4));
    EXPECT_TRUE(Ranges(empty).empty());

    const struct {
        std::vector<TimeRange> with;
        std::vector<TimeRange> result;
    } bySet[] = {
        {{B(8, 22)}, {B(8, 10), B(20, 22)}},
        {{B(5, 7), B(9, 21), B(29, 40)}, {B(5, 7), B(9, 10), B(20, 21), B(29, 30)}},
        {{B(12, 18)}, {}},
        {{}, {}},
        {{kAll}, {B(0, 10), B(20, 30)}},
    };
    for (const auto& c : bySet) {
        TimeRangeSet set = twoWindows;
        set.Intersect(SetOf(c.with));
        EXPECT_EQ(Ranges(set), c.result);
    }
    TimeRangeSet self = twoWindows;
    self.Intersect(self);
    EXPECT_EQ(self, twoWindows);
}

TEST(TimeRangeSet, Complement) {
    const struct {
        std::vector<TimeRange> set;
        std::vector<TimeRange> complement;
        std::vector<TimeRange> twice;
    } cases[] = {
        {{B(0, 10), B(20, 30)}, {EndOnly(0), B(10, 20), StartOnly(30)}, {B(0, 10), B(20, 30)}},
        {{}, {kAll}, {}},
        {{kAll}, {}, {kAll}},
        {{TimeRange(5)}, {EndOnly(5), StartOnly(6)}, {B(5, 6)}},
        {{StartOnly(5)}, {EndOnly(5)}, {StartOnly(5)}},
        {{EndOnly(5)}, {StartOnly(5)}, {EndOnly(5)}},
        {{EndOnly(0), B(10, 20), StartOnly(30)}, {B(0, 10), B(20, 30)}, {EndOnly(0), B(10, 20), StartOnly(30)}},
    };
    for (const auto& c : cases) {
        TimeRangeSet set = SetOf(c.set);
        set.Complement();
        EXPECT_EQ(Ranges(set), c.complement);
        set.Complement();
        EXPECT_EQ(Ranges(set), c.twice);
    }

    TimeRangeSet holdsInvalid(kInvalid);
    holdsInvalid.Complement();
    EXPECT_TRUE(holdsInvalid.IsUnbounded());

    // Each piece leaves its unused field at -1.
    const TimeRangeSet pieces = TimeRangeSet::ComplementOf(B(10, 20));
    ASSERT_EQ(pieces.GetRanges().size(), 2u);
    EXPECT_EQ(pieces.GetRanges()[0].GetStart(), -1);
    EXPECT_EQ(pieces.GetRanges()[1].GetEnd(), -1);
    EXPECT_TRUE(TimeRangeSet::ComplementOf(kInvalid).IsUnbounded());
    EXPECT_TRUE(Ranges(TimeRangeSet::ComplementOf(kAll)).empty());

    // A range that holds no second has all time as its complement.
    TimeRange empty;
    empty.SetStartAndDuration(10, -5);
    EXPECT_TRUE(TimeRangeSet::ComplementOf(empty).IsUnbounded());
    // The last second of the int range cannot be held: its complement is all time.
    EXPECT_TRUE(TimeRangeSet::ComplementOf(TimeRange(INT_MAX)).IsUnbounded());
}

TEST(TimeRangeSet, ExtentBoundsAndQueries) {
    const struct {
        std::vector<TimeRange> set;
        TimeRange extent;
    } extents[] = {
        {{EndOnly(5), B(10, 20)}, EndOnly(20)},
        {{B(0, 10), B(20, 30)}, B(0, 30)},
        {{B(0, 10), StartOnly(20)}, StartOnly(0)},
        {{EndOnly(5), StartOnly(20)}, kAll},
        {{B(3, 4)}, B(3, 4)},
        {{}, kInvalid},
    };
    for (const auto& c : extents) EXPECT_EQ(SetOf(c.set).GetExtent(), c.extent);

    const TimeRangeSet empty;
    EXPECT_FALSE(empty.HasAnyBound());
    EXPECT_FALSE(empty.HasStartTime());
    EXPECT_FALSE(empty.HasEndTime());
    EXPECT_FALSE(empty.IsBounded());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetStart(), -1);
    EXPECT_EQ(empty.GetEnd(), -1);

    const TimeRangeSet windows = SetOf({EndOnly(5), B(10, 20)});
    EXPECT_FALSE(windows.HasStartTime());
    EXPECT_TRUE(windows.HasEndTime());
    EXPECT_TRUE(windows.HasAnyBound());
    EXPECT_FALSE(windows.IsBounded());
    EXPECT_TRUE(windows.IsValid());
    EXPECT_EQ(windows.GetStart(), -1);
    EXPECT_EQ(windows.GetEnd(), 20);
    EXPECT_TRUE(windows.Contains(4));
    EXPECT_FALSE(windows.Contains(5));
    EXPECT_TRUE(windows.Contains(15));
    EXPECT_FALSE(windows.Contains(20));

    EXPECT_TRUE(SetOf({B(0, 10), B(20, 30)}).IsBounded());
    EXPECT_TRUE(TimeRangeSet(TimeRange(4)).IsInstant());
    EXPECT_FALSE(SetOf({TimeRange(4), TimeRange(8)}).IsInstant());
    EXPECT_FALSE(SetOf({kAll}).HasAnyBound());
}

TEST(TimeRangeSet, OffsetAndClearingEnds) {
    TimeRangeSet set = SetOf({B(0, 10), B(20, 30)});
    set.Offset(100);
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{B(100, 110), B(120, 130)}));
    set.ClearStart();
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{EndOnly(110), B(120, 130)}));
    set.ClearEnd();
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{EndOnly(110), StartOnly(120)}));
    set.ClearStart();  // the first range has no start left
    EXPECT_EQ(Ranges(set), (std::vector<TimeRange>{EndOnly(110), StartOnly(120)}));

    TimeRangeSet far = SetOf({B(INT_MAX - 5, INT_MAX)});
    far.Offset(INT_MAX);
    EXPECT_EQ(far.GetStart(), INT_MAX);
    EXPECT_EQ(far.GetEnd(), INT_MAX);
}

TEST(TimeRangeSet, XmlChildrenByIndex) {
    const TimeRangeSet set = SetOf({EndOnly(0), B(10, 20), StartOnly(30)});
    xml::Group group("Set");
    set.WriteXml(&group);
    ASSERT_EQ(group.GetChildCount(), 3u);
    ASSERT_NE(group.GetGroup("TimeRange0"), nullptr);
    EXPECT_EQ(group.GetGroup("TimeRange0")->GetString("TimeRangeType", ""), "TimeRangeBoundedEnd");
    EXPECT_EQ(group.GetGroup("TimeRange1")->GetString("BoundedStartTime", ""), "00:00:10");
    EXPECT_EQ(group.GetGroup("TimeRange2")->GetString("TimeRangeType", ""), "TimeRangeBoundedStart");

    TimeRangeSet back;
    ASSERT_TRUE(back.ReadXml(&group));
    EXPECT_EQ(back, set);

    // Children are placed by the index in their names, not by their order.
    xml::Group reversed("Set");
    B(20, 30).WriteXml(reversed.AddGroup("TimeRange1"));
    B(0, 10).WriteXml(reversed.AddGroup("TimeRange 0"));
    ASSERT_TRUE(back.ReadXml(&reversed));
    EXPECT_EQ(Ranges(back), (std::vector<TimeRange>{B(0, 10), B(20, 30)}));

    // An index that repeats leaves a position at the default range.
    xml::Group repeated("Set");
    B(0, 10).WriteXml(repeated.AddGroup("TimeRange1"));
    B(20, 30).WriteXml(repeated.AddGroup("Range1"));
    ASSERT_TRUE(back.ReadXml(&repeated));
    ASSERT_EQ(back.GetRanges().size(), 2u);
    EXPECT_EQ(back.GetRanges()[0], kAll);

    // Value elements beside the child groups are not ranges.
    xml::Group withElement("Set");
    B(0, 10).WriteXml(withElement.AddGroup("TimeRange0"));
    withElement.AddElement(std::make_unique<xml::Element>("Note", std::string("x")));
    ASSERT_TRUE(back.ReadXml(&withElement));
    EXPECT_EQ(Ranges(back), std::vector<TimeRange>{B(0, 10)});
}

TEST(TimeRangeSet, XmlChildWithoutUsableIndexEmptiesTheSet) {
    for (const char* badName : {"TimeRangeA", "TimeRange2", "TimeRange-1x", "12", "TimeRange99999999999"}) {
        xml::Group group("Set");
        B(0, 10).WriteXml(group.AddGroup("TimeRange0"));
        B(20, 30).WriteXml(group.AddGroup(badName));
        TimeRangeSet set = SetOf({B(1, 2)});
        EXPECT_FALSE(set.ReadXml(&group)) << badName;
        EXPECT_TRUE(Ranges(set).empty()) << badName;
    }

    TimeRangeSet set = SetOf({B(1, 2)});
    EXPECT_FALSE(set.ReadXml(nullptr));
    EXPECT_EQ(Ranges(set), std::vector<TimeRange>{B(1, 2)});
    xml::Group empty("Set");
    EXPECT_TRUE(set.ReadXml(&empty));
    EXPECT_TRUE(Ranges(set).empty());
    set.WriteXml(nullptr);
}

}  // namespace
