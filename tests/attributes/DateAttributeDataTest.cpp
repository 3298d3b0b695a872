#include "attributes/AttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/DateAttributeData.h"
#include "core/XmlTree.h"
#include "math/Date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace {

// 2019-03-05 14:07:09 in the pinned zone (13:07:09 UTC).
constexpr std::int64_t kMarch5 = 1551791229000;
// 2019-07-01 12:00:00 there, in summer time (10:00 UTC).
constexpr std::int64_t kJuly1 = 1561975200000;

// Central European time as a POSIX rule, so no zone database is needed.
class DateAttributeDataTest : public ::testing::Test {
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

private:
    std::optional<std::string> saved_;
};

TEST_F(DateAttributeDataTest, ZeroIsTheEmptyValueTheFactoryMakes) {
    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(AttributeData::DataTypeDate);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(dynamic_cast<DateAttributeData*>(made.get()), nullptr);
    EXPECT_EQ(made->GetDataType(), 13);
    EXPECT_EQ(made->GetDate().GetMilliseconds(), 0);
    EXPECT_TRUE(made->IsSingleElement());

    const struct {
        std::int64_t milliseconds;
        bool valid;
        int count;
        const char* text;
    } cases[] = {
        {0, false, 0, ""},
        {kMarch5, true, 1, "2019-03-05 14:07:09"},
        {kMarch5 + 999, true, 1, "2019-03-05 14:07:09"},  // milliseconds are not shown
        {kJuly1, true, 1, "2019-07-01 12:00:00"},
        {-1000, true, 1, "1970-01-01 00:59:59"},  // before 1970 is still a date
        {1, true, 1, "1970-01-01 01:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        const DateAttributeData value{Date(c.milliseconds)};
        EXPECT_EQ(value.IsValid(), c.valid);
        EXPECT_EQ(value.IsEmpty(), !c.valid);
        EXPECT_EQ(value.GetCount(), c.count);
        EXPECT_EQ(value.GetString(), c.text);
        EXPECT_EQ(value.GetDisplayString(), c.text);
        EXPECT_EQ(value.GetValue<Date>().GetMilliseconds(), c.milliseconds);
    }
}

TEST_F(DateAttributeDataTest, EqualOnlyToADateOfTheSameMilliseconds) {
    const DateAttributeData date{Date(kMarch5)};
    const struct {
        const char* what;
        std::unique_ptr<AttributeData> other;
        bool equal;
    } cases[] = {
        {"same", std::make_unique<DateAttributeData>(Date(kMarch5)), true},
        {"same second, other millisecond", std::make_unique<DateAttributeData>(Date(kMarch5 + 1)), false},
        {"no date", std::make_unique<DateAttributeData>(), false},
        {"its text", std::make_unique<StringAttributeData>("2019-03-05 14:07:09"), false},
        {"its number", std::make_unique<DoubleAttributeData>(static_cast<double>(kMarch5)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(date.Equals(*c.other), c.equal);
        EXPECT_EQ(c.other->Equals(date), c.equal);
    }
    EXPECT_TRUE(DateAttributeData().Equals(DateAttributeData()));
}

TEST_F(DateAttributeDataTest, CopyTakesOnlyDatesCloneKeepsEverything) {
    DateAttributeData value{Date(kJuly1)};
    value.Copy(DateAttributeData(Date(kMarch5 + 250)));
    EXPECT_EQ(value.GetDate().GetMilliseconds(), kMarch5 + 250);

    // Another kind gives no date, whatever it holds.
    const StringAttributeData text("2019-03-05 14:07:09");
    const IntAttributeData number(12);
    const AttributeData* const others[] = {&text, &number};
    for (const AttributeData* other : others) {
        DateAttributeData target{Date(kJuly1)};
        target.Copy(*other);
        EXPECT_EQ(target.GetDate().GetMilliseconds(), 0) << other->GetDataType();
    }

    const std::unique_ptr<AttributeData> clone = DateAttributeData(Date(kMarch5 + 250)).Clone();
    ASSERT_NE(dynamic_cast<DateAttributeData*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetDate().GetMilliseconds(), kMarch5 + 250);

    value.SetDate(Date(kJuly1));
    EXPECT_EQ(value.GetDate().GetMilliseconds(), kJuly1);
}

TEST_F(DateAttributeDataTest, TextToDateTrimsBlanksAndKeepsTheFallbackForBlankTextOnly) {
    const Date fallback(5000);
    const struct {
        const char* text;
        std::int64_t milliseconds;
    } cases[] = {
        {"", 5000},
        {" ", 5000},
        {"     ", 5000},
        {"2019-03-05 14:07:09", kMarch5},
        {"  2019-03-05 14:07:09   ", kMarch5},
        {"2019-07-01 12:00:00", kJuly1},
        {"x", 0},  // unreadable text is no date, not the fallback
        {" x ", 0},
        {"2019-03-05", 0},
        {"05/03/2019 14:07:09", 0},
        {"2019-13-05 14:07:09", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(AttributeValueTraits<Date>::FromText(c.text, fallback).GetMilliseconds(), c.milliseconds);

        // SetString falls back to no date.
        DateAttributeData value{Date(kJuly1)};
        value.SetString(c.text);
        EXPECT_EQ(value.GetDate().GetMilliseconds(), c.milliseconds == 5000 ? 0 : c.milliseconds);
    }
}

TEST_F(DateAttributeDataTest, WritesAnElementNamedByTheKeyAndReadsItBack) {
    xml::Group group("Attr");
    ASSERT_TRUE(DateAttributeData(Date(kMarch5 + 999)).WriteToXml(&group, "Data"));
    const xml::Element* element = group.GetElement("Data");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetValue(), "2019-03-05 14:07:09");
    EXPECT_EQ(element->GetType(), xml::TextType);

    DateAttributeData read;
    ASSERT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_EQ(read.GetDate().GetMilliseconds(), kMarch5);  // to the second

    ASSERT_TRUE(DateAttributeData().WriteToXml(&group, "None"));
    ASSERT_NE(group.GetElement("None"), nullptr);
    EXPECT_EQ(group.GetElement("None")->GetValue(), "");

    EXPECT_FALSE(DateAttributeData(Date(kMarch5)).WriteToXml(nullptr, "Data"));
    xml::Group untouched("Attr");
    EXPECT_FALSE(DateAttributeData(Date(kMarch5)).WriteToXml(&untouched, ""));
    EXPECT_EQ(untouched.GetNode(""), nullptr);
}

TEST_F(DateAttributeDataTest, ReadingKeepsTheValueUnlessItFindsTheElement) {
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Blank", "   ", xml::TextType));
    group.AddElement(std::make_unique<xml::Element>("Padded", " 2019-07-01 12:00:00 ", xml::TextType));
    group.AddElement(std::make_unique<xml::Element>("Garbage", "yesterday", xml::TextType));
    group.AddElement(std::make_unique<xml::Element>("Empty", "", xml::TextType));
    group.AddGroup("Nested");

    const struct {
        const xml::Group* group;
        const char* key;
        bool read;
        std::int64_t milliseconds;
    } cases[] = {
        {nullptr, "Padded", false, kMarch5},
        {&group, "", false, kMarch5},
        {&group, "Missing", false, kMarch5},
        {&group, "Nested", false, kMarch5},  // a group is no element
        {&group, "Padded", true, kJuly1},
        {&group, "Blank", true, 0},  // blank text gives the reader's fallback, no date
        {&group, "Empty", true, 0},
        {&group, "Garbage", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        DateAttributeData value{Date(kMarch5)};
        EXPECT_EQ(value.ReadFromXml(c.group, c.key), c.read);
        EXPECT_EQ(value.GetDate().GetMilliseconds(), c.milliseconds);
    }
}

}  // namespace
