#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/TimeRangeAttributeData.h"
#include "core/XmlTree.h"
#include "math/TimeRange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

void ExpectRange(const TimeRange& range, int type, int start, int end) {
    EXPECT_EQ(range.GetType(), type);
    EXPECT_EQ(range.GetStart(), start);
    EXPECT_EQ(range.GetEnd(), end);
}

TEST(TimeRangeAttributeData, CodeDefaultAndEmptiness) {
    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(AttributeData::DataTypeTimeRange);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDataType(), 12);
    ExpectRange(made->GetTimeRange(), TimeRangeUnbounded, -1, -1);
    EXPECT_TRUE(made->IsValid());
    EXPECT_FALSE(made->IsEmpty());
    EXPECT_EQ(made->GetCount(), 1);
    EXPECT_TRUE(made->IsSingleElement());
    EXPECT_FALSE(made->HasObjectReferences());

    const TimeRangeAttributeData invalid(TimeRange::S_GetInvalid());
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_TRUE(invalid.IsEmpty());
    EXPECT_EQ(invalid.GetCount(), 0);

    // The typed accessors see the held range; the others give the base answers.
    TimeRangeAttributeData value(TimeRange(0, 900));
    EXPECT_EQ(&value.GetTimeRangeRef(), &value.GetHeldValue());
    value.SetTimeRange(TimeRange(60, 120));
    ExpectRange(value.GetTimeRange(), TimeRangeBounded, 60, 120);
    EXPECT_EQ(value.GetInt(), 0);
    EXPECT_FALSE(value.GetBool());
    value.SetInt(5);
    ExpectRange(value.GetTimeRange(), TimeRangeBounded, 60, 120);
}

TEST(TimeRangeAttributeData, EqualityAndCopyFollowTheRange) {
    TimeRange openA;
    TimeRange openB;
    openB.SetStart(10);
    openB.SetUnbounded();
    struct Case {
        TimeRange a, b;
        bool equal;
    };
    const Case cases[] = {
        {openA, openB, true},  // unbounded: the stored ends do not count
        {TimeRange(0, 900), TimeRange(0, 900), true},
        {TimeRange(0, 900), TimeRange(0, 901), false},
        {TimeRange(0, 900), openA, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeRangeAttributeData(c.a).Equals(TimeRangeAttributeData(c.b)), c.equal) << c.a.ToString();
    }
    // Another kind is never equal, whatever it holds.
    EXPECT_FALSE(TimeRangeAttributeData().Equals(IntAttributeData(12)));

    TimeRangeAttributeData copy(TimeRange(5, 6));
    copy.Copy(TimeRangeAttributeData(TimeRange(100, 1000)));
    ExpectRange(copy.GetTimeRange(), TimeRangeBounded, 100, 1000);
    copy.Copy(IntAttributeData(7));
    ExpectRange(copy.GetTimeRange(), TimeRangeUnbounded, -1, -1);

    const std::unique_ptr<AttributeData> clone = TimeRangeAttributeData(TimeRange(1, 2)).Clone();
    EXPECT_TRUE(clone->Equals(TimeRangeAttributeData(TimeRange(1, 2))));
}

TEST(TimeRangeAttributeData, TextFormUsesTheRangesOwn) {
    TimeRangeAttributeData value(TimeRange(0, 900));
    EXPECT_EQ(value.GetString(), "[00:00:00,00:15:00]");
    value.SetString("[01:00:00,open]");
    ExpectRange(value.GetTimeRange(), TimeRangeBoundedStart, 3600, -1);
    for (const char* text : {"", "   ", "[01:00:00"}) {
        value.SetTimeRange(TimeRange(1, 2));
        value.SetString(text);
        ExpectRange(value.GetTimeRange(), TimeRangeUnbounded, -1, -1);
    }
}

TEST(TimeRangeAttributeData, XmlIsAChildGroupWrittenByTheRange) {
    xml::Group parent("Attr");
    ASSERT_TRUE(TimeRangeAttributeData(TimeRange(100, 1000)).WriteToXml(&parent, "Data"));
    const xml::Group* child = parent.GetGroup("Data");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetString("TimeRangeType", ""), "TimeRangeBounded");
    EXPECT_EQ(child->GetString("BoundedStartTime", ""), "00:01:40");
    EXPECT_EQ(child->GetString("BoundedEndTime", ""), "00:16:40");

    TimeRangeAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&parent, "Data"));
    ExpectRange(read.GetTimeRange(), TimeRangeBounded, 100, 1000);

    // Writing again replaces the child.
    EXPECT_TRUE(TimeRangeAttributeData().WriteToXml(&parent, "Data"));
    EXPECT_EQ(parent.GetGroup("Data")->GetString("TimeRangeType", ""), "TimeRangeUnbounded");

    // Nothing to read from: false and the value kept.
    parent.AddElement(std::make_unique<xml::Element>("Flat", std::string("TimeRangeBounded")));
    for (const std::string name : {"Missing", "Flat", ""}) {
        TimeRangeAttributeData kept(TimeRange(7, 8));
        EXPECT_FALSE(kept.ReadFromXml(&parent, name)) << name;
        ExpectRange(kept.GetTimeRange(), TimeRangeBounded, 7, 8);
    }
    TimeRangeAttributeData kept(TimeRange(7, 8));
    EXPECT_FALSE(kept.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(kept.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(kept.WriteToXml(&parent, ""));
    ExpectRange(kept.GetTimeRange(), TimeRangeBounded, 7, 8);
}

}  // namespace
