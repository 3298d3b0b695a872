#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ValueText.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "core/XmlTree.h"
#include "math/TimeRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectVec(const Vec3d& v, double x, double y, double z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(FlagText, CharactersOutsideOffAndFalseMakeTrue) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"no", true},    {"2", true},    {"falsch", true}, {"yes", true},  {"1", true},
        {"OFF", false},  {" false ", false}, {"00", false}, {"f", false}, {"FALSE", false},
        {"", false},     {" ", false},   {"   ", false},
    };
    for (const auto& c : cases) {
        BoolAttributeData flag(!c.value);
        flag.SetString(c.text);
        EXPECT_EQ(flag.GetBool(), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(BoolAttributeData(true).GetVectorInt(), std::vector<int>{1});
}

TEST(Vec3Text, ShortAndFixedForms) {
    const struct {
        Vec3d v;
        const char* shortText;
        const char* xmlText;
    } cases[] = {
        {{0, 0, 1}, "[0,0,1]", "[0.000000,0.000000,1.000000]"},
        {{1.5, -2, 0.25}, "[1.5,-2,0.25]", "[1.500000,-2.000000,0.250000]"},
        {{1.5, 0, -2.25}, "[1.5,0,-2.25]", "[1.500000,0.000000,-2.250000]"},
        {{1234567, 0.1, 1e-9}, "[1.23457e+06,0.1,1e-09]", "[1234567.000000,0.100000,0.000000]"},
        // Only a whole text of a minus sign and zeros loses its sign.
        {{-0.0, 0, 0}, "[-0,0,0]", "[-0.000000,0.000000,0.000000]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString<Vec3d>(c.v), c.shortText);
        EXPECT_EQ(ToString<Vec3d>(c.v, 6), c.xmlText);
    }
}

TEST(Vec3Text, Reading) {
    const Vec3d fallback(7, 8, 9);
    const struct {
        const char* text;
        Vec3d expected;
    } cases[] = {
        {"1,2", {1, 2, 0}},
        {"[4,5,6]", {4, 5, 6}},
        {" (1, x, 3) ", {1, 0, 3}},
        {"{7}", {7, 0, 0}},
        {"1,2,3,4", {1, 2, 3}},
        {"[]", {0, 0, 0}},
        {"", fallback},
        {"   ", fallback},
    };
    for (const auto& c : cases) {
        const Vec3d v = FromStringOr<Vec3d>(c.text, fallback);
        EXPECT_TRUE(v == c.expected) << '"' << c.text << "\" gave " << ToString<Vec3d>(v);
    }
}

TEST(DropNegativeZeroSign, OnlyAWholeNegativeZeroLosesItsSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"-0.000", "0.000"}, {"-0", "0"}, {"-", ""}, {"-.", "."}, {"-0.5", "-0.5"},
        {"-00", "00"},       {"0", "0"},  {"", ""},  {"[-0]", "[-0]"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DropNegativeZeroSign(in), out) << in;
}

TEST(TimeRangeText, BlankTextGivesTheDefaultOtherTextGoesToTheParser) {
    const TimeRange fallback(10, 20);
    for (const char* blank : {"", " ", "    "}) {
        EXPECT_TRUE(FromStringOr<TimeRange>(blank, fallback) == fallback) << '"' << blank << '"';
    }
    const std::string text = TimeRange(3600, 5400).ToString();
    EXPECT_TRUE(FromStringOr<TimeRange>("  " + text + " ", fallback) == TimeRange(3600, 5400));
    // A tab is not a blank: the parser sees it.
    EXPECT_TRUE(FromStringOr<TimeRange>("\t" + text, fallback) == TimeRange::FromString("\t" + text, fallback));
    EXPECT_TRUE(FromStringOr<TimeRange>("nonsense", fallback) == TimeRange::FromString("nonsense", fallback));

    for (const TimeRange& range : {TimeRange(), TimeRange(5), TimeRange(0, 900), TimeRange::S_GetInvalid()}) {
        EXPECT_EQ(ToString<TimeRange>(range), range.ToString());
        EXPECT_EQ(ToString<TimeRange>(range, 6), ToString<TimeRange>(range));
    }
}

TEST(Vec3AttributeData, TextAndXml) {
    Vec3AttributeData value(Vec3d(1.5, 0, -2.25));
    EXPECT_EQ(value.GetDataType(), 8);
    EXPECT_EQ(value.GetString(), "[1.5,0,-2.25]");
    xml::Group group("Attr");
    ASSERT_TRUE(value.WriteToXml(&group, "Data"));
    const xml::Element* element = group.GetElement("Data");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetValue(), "[1.500000,0.000000,-2.250000]");
    EXPECT_EQ(element->GetType(), xml::RealType);
    EXPECT_FALSE(value.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(value.WriteToXml(&group, ""));

    Vec3AttributeData back;
    ASSERT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.Equals(value));
    group.AddElement(std::make_unique<xml::Element>("Data", std::string("[1.000000,2.000000,3.000000]")));
    ASSERT_TRUE(back.ReadFromXml(&group, "Data"));
    ExpectVec(back.GetVec3Ref(), 1, 2, 3);

    EXPECT_FALSE(back.ReadFromXml(&group, "Missing"));
    ExpectVec(back.GetVec3(), 1, 2, 3);
    group.AddGroup("Data");  // not an element: the default vector
    EXPECT_TRUE(back.ReadFromXml(&group, "Data"));
    ExpectVec(back.GetVec3(), 0, 0, 0);

    back.SetString("1,2");
    ExpectVec(back.GetVec3(), 1, 2, 0);
    back.SetString("   ");
    ExpectVec(back.GetVec3(), 0, 0, 0);
}

TEST(Vec3AttributeData, EqualWithinATenThousandth) {
    const Vec3AttributeData origin(Vec3d(0, 0, 0));
    EXPECT_TRUE(origin.Equals(Vec3AttributeData(Vec3d(0.00005, 0.00005, 0.00005))));  // 7.5e-9 squared
    EXPECT_FALSE(origin.Equals(Vec3AttributeData(Vec3d(0.0001, 0, 0))));
    EXPECT_FALSE(origin.Equals(Vec3AttributeData(Vec3d(0, 0, -0.001))));
    const Vec3AttributeData nan(Vec3d(kNaN, 0, 0));
    EXPECT_FALSE(nan.Equals(nan));
    EXPECT_FALSE(origin.Equals(IntAttributeData(0)));
}

TEST(Vec3AttributeData, CopyListsAndClone) {
    Vec3AttributeData value(Vec3d(1, 2, 3));
    value.Copy(Vec3AttributeData(Vec3d(4, 5, 6)));
    ExpectVec(value.GetVec3(), 4, 5, 6);
    value.Copy(IntAttributeData(7));  // holds no vector
    ExpectVec(value.GetVec3(), 0, 0, 0);

    value.SetVec3(Vec3d(1, 2, 3));
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_TRUE(value.IsSingleElement());
    EXPECT_EQ(value.GetVectorInt(), std::vector<int>{0});
    EXPECT_EQ(value.GetVectorDouble(), std::vector<double>{0.0});
    EXPECT_EQ(value.GetVectorString(), std::vector<std::string>{"[1,2,3]"});
    EXPECT_EQ(value.GetVectorGlobalID(), std::vector<px::GlobalID>{px::GlobalID()});

    const std::unique_ptr<AttributeData> clone = value.Clone();
    EXPECT_NE(dynamic_cast<Vec3AttributeData*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->Equals(value));
}

}  // namespace
