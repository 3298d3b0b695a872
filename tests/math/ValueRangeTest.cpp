#include "math/ValueRange.h"

#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectRange(const ValueRange& r, int type, float minimum, float maximum) {
    EXPECT_EQ(r.GetType(), type);
    EXPECT_FLOAT_EQ(r.GetMinimum(), minimum);
    EXPECT_FLOAT_EQ(r.GetMaximum(), maximum);
}

TEST(ValueRange, DefaultHoldsEverything) {
    const ValueRange r;
    ExpectRange(r, ValueRangeUnbounded, -1, -1);
    for (float v : {-1000.0f, 0.0f, 1e30f, kNaN}) EXPECT_TRUE(r.Contains(v)) << v;
    ExpectRange(ValueRange::S_GetUnbounded(), ValueRangeUnbounded, -1, -1);
    ExpectRange(ValueRange::S_GetInvalid(), ValueRangeInvalid, -1, -1);
    EXPECT_TRUE(ValueRange::S_GetInvalid().Contains(5));
}

TEST(ValueRange, SetBoundedClamps) {
    const struct {
        float a, b, minimum, maximum;
    } cases[] = {
        {2, 5, 2, 5}, {5, 3, 0, 3}, {-2, 3, 0, 3}, {-5, -3, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
        ExpectRange(ValueRange(c.a, c.b), ValueRangeBounded, c.minimum, c.maximum);
    }
    const ValueRange nanMin(kNaN, 3);  // NaN passes the comparisons unchanged
    EXPECT_TRUE(std::isnan(nanMin.GetMinimum()));
    EXPECT_FLOAT_EQ(nanMin.GetMaximum(), 3);
}

TEST(ValueRange, ContainsLowerInclusiveUpperExclusive) {
    const ValueRange r(2, 5);
    EXPECT_TRUE(r.Contains(2));
    EXPECT_TRUE(r.Contains(4.999f));
    EXPECT_FALSE(r.Contains(5));
    EXPECT_FALSE(r.Contains(1.999f));
    EXPECT_TRUE(r.Contains(kNaN));

    ValueRange below;
    below.SetMaximum(10);
    EXPECT_TRUE(below.Contains(-1e30f));
    EXPECT_FALSE(below.Contains(10));
    EXPECT_TRUE(below.Contains(kNaN));
}

TEST(ValueRange, OneEndAtATime) {
    ValueRange r;
    r.SetMinimum(3);
    ExpectRange(r, ValueRangeBoundedMin, 3, -1);
    EXPECT_TRUE(r.Contains(3));
    EXPECT_TRUE(r.Contains(1e30f));
    EXPECT_FALSE(r.Contains(2.9f));
    EXPECT_TRUE(r.Contains(kNaN));

    r.SetMaximum(10);
    ExpectRange(r, ValueRangeBounded, 3, 10);
    r.SetMinimum(12);  // above the maximum: becomes 0
    ExpectRange(r, ValueRangeBounded, 0, 10);
    r.SetMaximum(-4);
    ExpectRange(r, ValueRangeBounded, 0, 0);

    ValueRange unclamped;
    unclamped.SetMinimum(-4);  // no clamping outside SetBounded
    ExpectRange(unclamped, ValueRangeBoundedMin, -4, -1);
    ValueRange maxOnly;
    maxOnly.SetMaximum(-2);
    ExpectRange(maxOnly, ValueRangeBoundedMax, -1, -2);
    maxOnly.SetMinimum(-3);
    ExpectRange(maxOnly, ValueRangeBounded, 0, 0);

    r = ValueRange(3, 10);
    r.ResetBounds();
    ExpectRange(r, ValueRangeBounded, -1, -1);
}

TEST(ValueRange, Equality) {
    EXPECT_EQ(ValueRange(3, 10), ValueRange(3, 10));
    EXPECT_FALSE(ValueRange(3, 10) == ValueRange(3, 11));
    EXPECT_FALSE(ValueRange() == ValueRange::S_GetInvalid());  // kinds differ, ends equal
    // Unlike time ranges, an end the kind does not use still takes part.
    ValueRange minOnly;
    minOnly.SetMinimum(3);
    xml::Group g("Range");
    g.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("ValueRangeBoundedMin")));
    g.AddElement(std::make_unique<xml::Element>("BoundedMin", std::string("3")));
    g.AddElement(std::make_unique<xml::Element>("BoundedMax", std::string("7")));
    ValueRange minOnlyWithMax;
    ASSERT_TRUE(minOnlyWithMax.ReadXml(&g));
    EXPECT_FALSE(minOnly == minOnlyWithMax);

    const ValueRange nan(kNaN, 3);
    const ValueRange copy = nan;
    EXPECT_FALSE(nan == copy);
}

TEST(ValueRange, XmlRoundTrip) {
    const ValueRange r(3, 10);
    xml::Group group("Range");
    ASSERT_TRUE(r.WriteXml(&group));
    ASSERT_EQ(group.GetChildCount(), 3u);
    EXPECT_EQ(group.GetElement("ValueRangeType")->GetValue(), "ValueRangeBounded");
    EXPECT_EQ(group.GetElement("ValueRangeType")->GetType(), xml::TextType);
    EXPECT_EQ(group.GetElement("BoundedMin")->GetValue(), "3.000000");
    EXPECT_EQ(group.GetElement("BoundedMin")->GetType(), xml::RealType);
    EXPECT_EQ(group.GetElement("BoundedMax")->GetValue(), "10.000000");

    ValueRange back;
    ASSERT_TRUE(back.ReadXml(&group));
    EXPECT_EQ(back, r);

    const struct {
        ValueRange range;
        const char* key;
        const char* minimum;
    } written[] = {
        {ValueRange(), "ValueRangeUnbounded", "-1.000000"},
        {ValueRange::S_GetInvalid(), "ValueRangeInvalid", "-1.000000"},
        {ValueRange(0.5f, 1), "ValueRangeBounded", "0.500000"},
        {ValueRange(-0.0f, 1), "ValueRangeBounded", "0.000000"},
        {ValueRange(0.1f, 1), "ValueRangeBounded", "0.100000"},
    };
    for (const auto& c : written) {
        xml::Group g("Range");
        ASSERT_TRUE(c.range.WriteXml(&g));
        EXPECT_EQ(g.GetString("ValueRangeType", ""), c.key);
        EXPECT_EQ(g.GetElement("BoundedMin")->GetValue(), c.minimum);
    }
    for (const char* key : {"ValueRangeBoundedMin", "ValueRangeBoundedMax"}) {
        xml::Group g("Range");
        g.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string(key)));
        ValueRange kind;
        ASSERT_TRUE(kind.ReadXml(&g));
        xml::Group again("Range");
        kind.WriteXml(&again);
        EXPECT_EQ(again.GetString("ValueRangeType", ""), key);
    }
    EXPECT_FALSE(r.WriteXml(nullptr));
}

TEST(ValueRange, XmlReadingIsLenient) {
    xml::Group noType("Range");
    noType.AddElement(std::make_unique<xml::Element>("BoundedMin", std::string("2.5")));
    ValueRange r;
    ASSERT_TRUE(r.ReadXml(&noType));
    ExpectRange(r, ValueRangeBoundedMin, 2.5f, -1);

    xml::Group unknown("Range");
    unknown.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("ValueRangeSometimes")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedMin", std::string("fast")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedMax", std::string(" 7.5 m/s ")));
    ASSERT_TRUE(r.ReadXml(&unknown));
    ExpectRange(r, ValueRangeInvalid, -1, 7.5f);
    EXPECT_TRUE(r.Contains(1e30f));

    xml::Group stored("Range");  // stored as read, no clamping
    stored.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("  ValueRangeBounded ")));
    stored.AddElement(std::make_unique<xml::Element>("BoundedMin", std::string("9")));
    stored.AddElement(std::make_unique<xml::Element>("BoundedMax", std::string("1e40")));  // beyond a float
    ASSERT_TRUE(r.ReadXml(&stored));
    ExpectRange(r, ValueRangeBounded, 9, -1);

    xml::Group blankType("Range");
    blankType.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("   ")));
    ASSERT_TRUE(r.ReadXml(&blankType));
    EXPECT_EQ(r.GetType(), ValueRangeBoundedMin);

    r = ValueRange(3, 10);
    EXPECT_FALSE(r.ReadXml(nullptr));
    ExpectRange(r, ValueRangeBounded, -1, -1);  // ends reset, kind kept
}

}  // namespace
