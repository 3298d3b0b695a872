#include "AttributeTestSupport.h"
#include "attributes/GenericEnumAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// A table whose default key is listed, with one entry without display text.
enum Shade : int { ShadeLight = 0, ShadeDark = 1, ShadeUnnamed = 2 };
// A table without a default: unlisted numbers have a key the table does not
// list.
enum Plain : int { PlainThree = 3, PlainFour = 4 };

const EnumStringTable& GetShadeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.AddWithDisplayName(ShadeLight, "ShadeLight", "Light");
        t.AddWithDisplayName(ShadeDark, "ShadeDark", "Dark");
        t.AddWithDisplayName(ShadeUnnamed, "ShadeUnnamed", "");
        t.SetDefaultValue(ShadeLight);
        t.SetContext("ctxTestShade");
        return t;
    }();
    return table;
}

const EnumStringTable& GetPlainTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.AddWithDisplayName(PlainThree, "PlainThree", "Three");
        t.AddWithDisplayName(PlainFour, "PlainFour", "Four");
        return t;
    }();
    return table;
}

}  // namespace

template <>
struct EnumTableOf<Shade> {
    static const EnumStringTable& Get() { return GetShadeTable(); }
};
template <>
struct EnumTableOf<Plain> {
    static const EnumStringTable& Get() { return GetPlainTable(); }
};

namespace {

using ShadeData = EnumAttributeData<Shade>;
using PlainData = EnumAttributeData<Plain>;

// The child group "Data" with the given elements; nullopt leaves one out.
std::unique_ptr<xml::Group> EnumGroup(std::optional<std::string> key, std::optional<std::string> number) {
    auto group = std::make_unique<xml::Group>("Attr");
    xml::Group* data = group->AddGroup("Data");
    if (key) data->AddElement(std::make_unique<xml::Element>("EnumString", *key));
    if (number) data->AddElement(std::make_unique<xml::Element>("EnumValue", *number, xml::IntType));
    return group;
}

TEST(EnumAttributeData, WritesKeyAndNumber) {
    xml::Group group("Attr");
    ASSERT_TRUE(ShadeData(ShadeDark).WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetElement("EnumString"), nullptr);
    ASSERT_NE(data->GetElement("EnumValue"), nullptr);
    EXPECT_EQ(data->GetElement("EnumString")->GetValue(), "ShadeDark");
    EXPECT_EQ(data->GetElement("EnumString")->GetType(), xml::TextType);
    EXPECT_EQ(data->GetElement("EnumValue")->GetValue(), "1");
    EXPECT_EQ(data->GetElement("EnumValue")->GetType(), xml::IntType);

    // An unlisted number keeps its own number beside the default key.
    ASSERT_TRUE(ShadeData(9).WriteToXml(&group, "Data"));
    data = group.GetGroup("Data");
    EXPECT_EQ(data->GetElement("EnumString")->GetValue(), "ShadeLight");
    EXPECT_EQ(data->GetElement("EnumValue")->GetValue(), "9");

    EXPECT_FALSE(ShadeData(ShadeDark).WriteToXml(nullptr, "Data"));
    xml::Group untouched("Attr");
    EXPECT_FALSE(ShadeData(ShadeDark).WriteToXml(&untouched, ""));
    EXPECT_EQ(untouched.GetChildCount(), 0u);
}

TEST(EnumAttributeData, ReadsTheKeyFirstThenTheNumber) {
    const struct {
        std::optional<std::string> key;
        std::optional<std::string> number;
        int expected;
    } cases[] = {
        {"ShadeDark", "0", ShadeDark},
        {"  ShadeDark ", std::nullopt, ShadeDark},
        {"shadedark", "2", 2},  // keys match case-sensitively
        {"Nope", "7", 7},        // an unlisted key: the number as stored
        {"", "12abc", 12},
        {"   ", " -3 ", -3},
        {std::nullopt, "x1", -1},
        {std::nullopt, "99999999999", -1},
        {std::nullopt, std::nullopt, -1},
        {"\tShadeDark", "5", 5},  // only spaces are trimmed
    };
    for (const auto& c : cases) {
        const auto group = EnumGroup(c.key, c.number);
        ShadeData value(ShadeUnnamed);
        EXPECT_TRUE(value.ReadFromXml(group.get(), "Data"));
        EXPECT_EQ(value.GetInt(), c.expected) << c.key.value_or("<none>") << " / " << c.number.value_or("<none>");
    }

    // A key that is not an element counts as missing.
    auto group = EnumGroup(std::nullopt, "4");
    group->GetGroup("Data")->AddGroup("EnumString");
    ShadeData value(ShadeDark);
    EXPECT_TRUE(value.ReadFromXml(group.get(), "Data"));
    EXPECT_EQ(value.GetInt(), 4);
}

TEST(EnumAttributeData, ReadFailsWithoutAGroupChild) {
    ShadeData value(ShadeDark);
    EXPECT_FALSE(value.ReadFromXml(nullptr, "Data"));
    const auto group = EnumGroup("ShadeLight", "0");
    EXPECT_FALSE(value.ReadFromXml(group.get(), "Missing"));
    group->AddElement(std::make_unique<xml::Element>("Flat", std::string("ShadeLight")));
    EXPECT_FALSE(value.ReadFromXml(group.get(), "Flat"));
    EXPECT_EQ(value.GetInt(), ShadeDark);
}

TEST(EnumAttributeData, UnlistedNumbersRoundTrip) {
    // The default key is listed: it wins over the written number.
    xml::Group group("Attr");
    ASSERT_TRUE(ShadeData(9).WriteToXml(&group, "Data"));
    ShadeData shade(ShadeDark);
    ASSERT_TRUE(shade.ReadFromXml(&group, "Data"));
    EXPECT_EQ(shade.GetInt(), ShadeLight);

    // No default: the table's placeholder key is no key, so the written
    // number is read.
    ASSERT_TRUE(PlainData(9).WriteToXml(&group, "Data"));
    const std::string written = group.GetGroup("Data")->GetElement("EnumString")->GetValue();
    EXPECT_EQ(written, GetPlainTable().GetKey(9));
    EXPECT_FALSE(GetPlainTable().HasKey(written));
    PlainData plain(PlainThree);
    ASSERT_TRUE(plain.ReadFromXml(&group, "Data"));
    EXPECT_EQ(plain.GetInt(), 9);
}

TEST(EnumAttributeData, EqualityComparesCodeAndKey) {
    EXPECT_EQ(ShadeData(ShadeDark).GetDataType(), 5);
    EXPECT_TRUE(ShadeData(ShadeDark).Equals(ShadeData(ShadeDark)));
    EXPECT_FALSE(ShadeData(ShadeDark).Equals(ShadeData(ShadeLight)));
    // Unlisted numbers all have the default key.
    EXPECT_TRUE(ShadeData(7).Equals(ShadeData(8)));
    EXPECT_TRUE(ShadeData(7).Equals(ShadeData(ShadeLight)));
    EXPECT_TRUE(PlainData(7).Equals(PlainData(8)));
    // Other enumeration values count by their key; integers never.
    EXPECT_TRUE(ShadeData(ShadeDark).Equals(GenericEnumAttributeData("ShadeDark", 42)));
    EXPECT_FALSE(ShadeData(ShadeDark).Equals(IntAttributeData(ShadeDark)));
    EXPECT_FALSE(IntAttributeData(ShadeDark).Equals(ShadeData(ShadeDark)));
}

TEST(EnumAttributeData, CloneKeepsTheNumberCopyGoesThroughTheKey) {
    const ShadeData unlisted(9);
    const std::unique_ptr<AttributeData> clone = unlisted.Clone();
    EXPECT_NE(dynamic_cast<const ShadeData*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetInt(), 9);

    ShadeData target(ShadeDark);
    target.Copy(unlisted);
    EXPECT_EQ(target.GetInt(), ShadeLight);
    target.Copy(GenericEnumAttributeData("ShadeUnnamed", 0));
    EXPECT_EQ(target.GetInt(), ShadeUnnamed);

    PlainData plain(PlainFour);
    plain.Copy(ShadeData(ShadeDark));  // not a key of this table: its default value
    EXPECT_EQ(plain.GetInt(), -1);
}

TEST(EnumAttributeData, TextsAndNumbers) {
    attrtest::EchoTranslator translator;
    ShadeData value(ShadeDark);
    EXPECT_EQ(value.GetString(), "ShadeDark");
    EXPECT_EQ(value.GetDisplayString(), "ctxTestShade|Dark");
    value.SetInt(ShadeUnnamed);
    EXPECT_EQ(value.GetDisplayString(), "ShadeUnnamed");
    value.SetInt(9);
    EXPECT_EQ(value.GetString(), "ShadeLight");
    EXPECT_TRUE(value.IsValid());
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(value.GetCount(), 1);

    value.SetString("ShadeDark");
    EXPECT_EQ(value.GetInt(), ShadeDark);
    EXPECT_TRUE(value.GetBool());
    value.SetString("");
    EXPECT_EQ(value.GetInt(), ShadeLight);
    PlainData plain(PlainThree);
    plain.SetString("PlainFour");
    EXPECT_EQ(plain.GetInt(), PlainFour);
    plain.SetString("plainfour");
    EXPECT_EQ(plain.GetInt(), -1);
    plain.SetDouble(3.9);
    EXPECT_EQ(plain.GetInt(), PlainThree);
}

}  // namespace
