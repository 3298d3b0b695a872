#include "attributes/AttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

TEST(ColorAttributeData, PacksChannelsTruncatedAndUnpacks) {
    const struct {
        Color color;
        std::uint32_t packed;
    } cases[] = {
        {{1, 0.5f, 0.25f, 1}, 0xFF7F3FFFu},
        {{0, 1, 0, 1}, 0x00FF00FFu},
        {{0, 0, 0, 0}, 0u},
        // Not clamped: 2 x 255 = 510 wraps into the red byte's place.
        {{2, 0, 0, 0}, 0xFE000000u},
        // NaN counts 0; a channel beyond the int range does not crash.
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}, 0x000000FFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        ColorAttributeData value(c.color);
        EXPECT_EQ(static_cast<std::uint32_t>(value.GetInt()), c.packed);
        EXPECT_EQ(value.GetVectorInt(), std::vector<int>{value.GetInt()});
    }
    EXPECT_NO_FATAL_FAILURE(ColorAttributeData(Color(1e30f, -1e30f, 0, 1)).GetInt());

    ColorAttributeData unpacked;
    unpacked.SetInt(0x00FF00FF);
    EXPECT_TRUE(Near(unpacked.GetColorRef(), Color(0, 1, 0, 1)));
    unpacked.SetInt(static_cast<int>(0xFF7F3FFFu));
    EXPECT_TRUE(Near(unpacked.GetColor(), Color(1, 127.0f / 255, 63.0f / 255, 1)));
}

TEST(ColorAttributeData, EqualityWithinTenThousandth) {
    const ColorAttributeData base(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(base.Equals(ColorAttributeData(Color(0.50005f, 0.5f, 0.5f, 1))));
    EXPECT_TRUE(base.Equals(ColorAttributeData(Color(0.5f, 0.5f, 0.5f, 0.99995f))));
    EXPECT_FALSE(base.Equals(ColorAttributeData(Color(0.5f, 0.5002f, 0.5f, 1))));
    EXPECT_FALSE(base.Equals(IntAttributeData(base.GetInt())));  // another kind
    EXPECT_EQ(base.GetDataType(), 7);
    EXPECT_TRUE(base.IsValid());
    EXPECT_FALSE(base.IsEmpty());
    EXPECT_EQ(base.GetCount(), 1);
    EXPECT_TRUE(base.IsSingleElement());
}

TEST(ColorAttributeData, TextAndXmlForms) {
    ColorAttributeData red(Color(1, 0, 0, 1));
    xml::Group group("Data");
    EXPECT_FALSE(red.WriteToXml(nullptr, "Value"));
    EXPECT_FALSE(red.WriteToXml(&group, ""));
    ASSERT_TRUE(red.WriteToXml(&group, "Value"));
    ASSERT_NE(group.GetElement("Value"), nullptr);
    EXPECT_EQ(group.GetElement("Value")->GetValue(), "[1.000000,0.000000,0.000000,1.000000]");
    EXPECT_EQ(group.GetElement("Value")->GetType(), 2);
    EXPECT_EQ(red.GetString(), "[1,0,0,1]");
    EXPECT_EQ(ColorAttributeData(Color(1, 0.5f, 0, 1)).GetString(), "[1,0.5,0,1]");
    EXPECT_EQ(red.GetVectorString(), std::vector<std::string>{"[1,0,0,1]"});
    EXPECT_EQ(red.GetVectorDouble(), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(red.GetVectorGlobalID(), std::vector<px::GlobalID>{px::GlobalID()});

    const struct {
        const char* text;
        Color color;
    } reads[] = {
        {"0.1,0.2,0.3,0.4,0.5", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"[0.2,0.4,0.6]", {0.2f, 0.4f, 0.6f, 1}},
        {"0.2, 0.4", {0.2f, 0.4f, 0, 1}},
        {"x,0.5", {0, 0.5f, 0, 1}},
        {"   ", {0, 0, 0, 1}},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.text);
        xml::Group source("Data");
        source.AddElement(std::make_unique<xml::Element>("Value", std::string(r.text), 2));
        ColorAttributeData value(Color(1, 1, 1, 1));
        EXPECT_TRUE(value.ReadFromXml(&source, "Value"));
        EXPECT_TRUE(Near(value.GetColorRef(), r.color));
        value.SetString(r.text);
        EXPECT_TRUE(Near(value.GetColorRef(), r.color));
    }

    // No element: opaque black and false; no group or name: false, unchanged.
    ColorAttributeData value(Color(1, 1, 1, 1));
    EXPECT_FALSE(value.ReadFromXml(nullptr, "Value"));
    EXPECT_TRUE(Near(value.GetColorRef(), Color(1, 1, 1, 1)));
    xml::Group empty("Data");
    EXPECT_FALSE(value.ReadFromXml(&empty, "Value"));
    EXPECT_TRUE(Near(value.GetColorRef(), Color(0, 0, 0, 1)));
    // A child that is no element gives black too, but it was there.
    value.SetColor(Color(1, 1, 1, 1));
    empty.AddGroup("Value");
    EXPECT_TRUE(value.ReadFromXml(&empty, "Value"));
    EXPECT_TRUE(Near(value.GetColorRef(), Color(0, 0, 0, 1)));
}

TEST(ColorAttributeData, CopiesClonesAndIsMadeByCode) {
    ColorAttributeData value(Color(0.25f, 0.5f, 0.75f, 1));
    value.Copy(IntAttributeData(3));  // a kind without a colour
    EXPECT_TRUE(Near(value.GetColorRef(), Color(0, 0, 0, 1)));
    value.Copy(ColorAttributeData(Color(0, 0, 1, 1)));
    const std::unique_ptr<AttributeData> clone = value.Clone();
    EXPECT_TRUE(clone->Equals(value));
    EXPECT_TRUE(Near(clone->GetColor(), Color(0, 0, 1, 1)));

    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(AttributeData::DataTypeColor);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDataType(), 7);
    EXPECT_TRUE(Near(made->GetColorRef(), Color(0, 0, 0, 1)));
}

}  // namespace
