#include "attributes/BoolAttributeData.h"
#include "attributes/GenericEnumAttributeData.h"
#include "attributes/QuatAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "core/Translator.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Written {
    std::string text;
    int type = -2;
};

Written Write(const AttributeData& value) {
    xml::Group group("Attr");
    EXPECT_TRUE(value.WriteToXml(&group, "Data"));
    const xml::Element* element = group.GetElement("Data");
    if (element == nullptr) return {};
    return {element->GetValue(), element->GetType()};
}

void Read(AttributeData& value, const std::string& text) {
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Data", text));
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
}

void ExpectQuat(const Quat& q, double x, double y, double z, double w) {
    EXPECT_EQ(q.x, x);
    EXPECT_EQ(q.y, y);
    EXPECT_EQ(q.z, z);
    EXPECT_EQ(q.w, w);
}

// ---------------------------------------------------------------- flags

TEST(BoolAttributeData, Conversions) {
    BoolAttributeData flag(true);
    EXPECT_EQ(flag.GetDataType(), 1);
    EXPECT_EQ(flag.GetInt(), 1);
    EXPECT_EQ(flag.GetDouble(), 1.0);
    EXPECT_EQ(flag.GetCount(), 1);
    flag.SetInt(0);
    EXPECT_FALSE(flag.GetBool());
    EXPECT_EQ(flag.GetDouble(), 0.0);
    flag.SetInt(-4);
    EXPECT_TRUE(flag.GetBool());

    const struct {
        double in;
        bool out;
    } doubles[] = {{0.00005, false}, {-0.0002, true}, {0.0002, true}, {0.0001, false}, {kNaN, false}};
    for (const auto& d : doubles) {
        flag.SetBool(!d.out);
        flag.SetDouble(d.in);
        EXPECT_EQ(flag.GetBool(), d.out) << d.in;
    }

    const struct {
        const char* text;
        bool out;
    } texts[] = {{"off", false}, {"0", false}, {"False", false}, {"", false}, {"yes", true}, {" on ", true}};
    for (const auto& t : texts) {
        flag.SetBool(!t.out);
        flag.SetString(t.text);
        EXPECT_EQ(flag.GetBool(), t.out) << '"' << t.text << '"';
    }

    BoolAttributeData copy;
    copy.Copy(IntAttributeData(2));
    EXPECT_TRUE(copy.GetBool());
    copy.Copy(StringAttributeData("false"));
    EXPECT_FALSE(copy.GetBool());
    EXPECT_TRUE(BoolAttributeData(true).Equals(*BoolAttributeData(true).Clone()));
    EXPECT_FALSE(BoolAttributeData(true).Equals(IntAttributeData(1)));
}

TEST(BoolAttributeData, TextIsTranslatedOnce) {
    class Upper : public Translator::TranslatorDriver {
    public:
        std::string Translate(const std::string& context, const std::string& text, int) const override {
            return context == "ctxDefault" ? "<" + text + ">" : text;
        }
        LocaleId GetLocaleId() const override { return LocaleId(); }
        void SetLocaleId(const LocaleId&) override {}
    };
    // The words are made on the first call and kept: whichever call comes
    // first in this process decides, so only check that they stay the same.
    const std::string yes = BoolAttributeData(true).GetString();
    const std::string no = BoolAttributeData(false).GetString();
    Translator::SetDriver(std::make_unique<Upper>());
    EXPECT_EQ(BoolAttributeData(true).GetString(), yes);
    EXPECT_EQ(BoolAttributeData(false).GetVectorString(), std::vector<std::string>{no});
    Translator::SetDriver(nullptr);
    EXPECT_NE(yes, no);
}

TEST(BoolAttributeData, Xml) {
    EXPECT_EQ(Write(BoolAttributeData(true)).text, "1");
    EXPECT_EQ(Write(BoolAttributeData(false)).text, "0");
    EXPECT_EQ(Write(BoolAttributeData(true)).type, 0);

    BoolAttributeData flag(true);
    Read(flag, "");
    EXPECT_FALSE(flag.GetBool());
    Read(flag, "1");
    EXPECT_TRUE(flag.GetBool());

    xml::Group group("Attr");
    group.AddGroup("Data");
    EXPECT_TRUE(flag.ReadFromXml(&group, "Data"));
    EXPECT_FALSE(flag.GetBool());
    flag.SetBool(true);
    EXPECT_FALSE(flag.ReadFromXml(&group, "Missing"));
    EXPECT_TRUE(flag.GetBool());
}

// ---------------------------------------------------------------- rotations

TEST(QuatAttributeData, TextsAndXml) {
    QuatAttributeData rotation;
    EXPECT_EQ(rotation.GetDataType(), 10);
    ExpectQuat(rotation.GetQuat(), 0, 0, 0, 1);
    EXPECT_EQ(rotation.GetString(), "[0,0,0,1]");
    const Written written = Write(rotation);
    EXPECT_EQ(written.text, "[0.000000,0.000000,0.000000,1.000000]");
    EXPECT_EQ(written.type, 2);

    rotation.SetString("[1,2]");
    ExpectQuat(rotation.GetQuatRef(), 1, 2, 0, 1);
    rotation.SetString("");
    ExpectQuat(rotation.GetQuat(), 0, 0, 0, 1);
    rotation.SetQuat(Quat(0.5, -0.25, 0.125, 1234567));
    EXPECT_EQ(rotation.GetString(), "[0.5,-0.25,0.125,1.23457e+06]");

    QuatAttributeData back;
    Read(back, Write(rotation).text);
    EXPECT_TRUE(back.Equals(rotation));
    Read(back, "  ");
    ExpectQuat(back.GetQuat(), 0, 0, 0, 1);
    xml::Group group("Attr");
    group.AddGroup("Data");
    back.SetQuat(Quat(1, 1, 1, 1));
    EXPECT_TRUE(back.ReadFromXml(&group, "Data"));
    ExpectQuat(back.GetQuat(), 0, 0, 0, 1);
}

TEST(QuatAttributeData, EqualityAndCopy) {
    const Quat q(0.1, 0.2, 0.3, 0.9);
    EXPECT_TRUE(QuatAttributeData(q).Equals(QuatAttributeData(q)));
    EXPECT_FALSE(QuatAttributeData(q).Equals(QuatAttributeData(Quat(0.1, 0.2, 0.3, 0.90001))));
    const QuatAttributeData nan(Quat(kNaN, 0, 0, 1));
    EXPECT_FALSE(nan.Equals(nan));

    QuatAttributeData copy;
    copy.Copy(QuatAttributeData(q));
    EXPECT_TRUE(copy.Equals(QuatAttributeData(q)));
    copy.Copy(IntAttributeData(3));  // no rotation: the identity
    ExpectQuat(copy.GetQuat(), 0, 0, 0, 1);
    EXPECT_EQ(copy.GetInt(), 0);
    EXPECT_EQ(copy.Clone()->GetDataType(), 10);
}

// ---------------------------------------------------------------- generic enumerations

TEST(GenericEnumAttributeData, KeyAndNumber) {
    GenericEnumAttributeData value("DestinationNone", 3);
    EXPECT_EQ(value.GetDataType(), 5);
    EXPECT_EQ(value.GetString(), "DestinationNone");
    EXPECT_EQ(value.GetDisplayString(), "DestinationNone");
    EXPECT_EQ(value.GetInt(), 3);
    EXPECT_EQ(value.GetDouble(), 3.0);
    EXPECT_TRUE(value.GetBool());
    value.SetInt(0);
    EXPECT_FALSE(value.GetBool());
    EXPECT_EQ(value.GetString(), "DestinationNone");
    value.SetBool(true);
    EXPECT_EQ(value.GetInt(), 1);
    value.SetDouble(-7.9);
    EXPECT_EQ(value.GetInt(), -7);
    value.SetDouble(kNaN);
    EXPECT_EQ(value.GetInt(), INT_MIN);
    value.SetDouble(3e9);
    EXPECT_EQ(value.GetInt(), INT_MIN);
    value.SetString("DestinationAssigned");
    EXPECT_EQ(value.GetInt(), INT_MIN);
    EXPECT_EQ(value.GetString(), "DestinationAssigned");

    EXPECT_EQ(GenericEnumAttributeData("", 5).GetString(), "[,5]");
    EXPECT_EQ(GenericEnumAttributeData("", -2).GetString(), "[,-2]");
}

TEST(GenericEnumAttributeData, Equality) {
    const GenericEnumAttributeData three("DestinationNone", 3);
    const GenericEnumAttributeData seven("DestinationNone", 7);
    EXPECT_TRUE(three.ValueEquals(three.GetHeldValue(), seven.GetHeldValue()));
    EXPECT_TRUE(three.Equals(seven));
    EXPECT_FALSE(three.Equals(GenericEnumAttributeData("DestinationAssigned", 3)));
    EXPECT_TRUE(GenericEnumAttributeData("", 5).Equals(GenericEnumAttributeData("", 5)));
    EXPECT_FALSE(GenericEnumAttributeData("", 5).Equals(GenericEnumAttributeData("", 6)));
    // The texts decide: an empty key with 5 equals the key "[,5]".
    EXPECT_TRUE(GenericEnumAttributeData("", 5).Equals(GenericEnumAttributeData("[,5]", 0)));
    EXPECT_FALSE(three.Equals(StringAttributeData("DestinationNone")));
    EXPECT_FALSE(three.Equals(IntAttributeData(3)));
}

TEST(GenericEnumAttributeData, CopySetsTheNumberThenTheKey) {
    GenericEnumAttributeData target("Old", 1);
    target.Copy(GenericEnumAttributeData("", 5));
    EXPECT_EQ(target.GetInt(), 5);
    EXPECT_EQ(target.GetHeldValue().first, "[,5]");
    target.Copy(IntAttributeData(9));
    EXPECT_EQ(target.GetInt(), 9);
    EXPECT_EQ(target.GetString(), "9");
    const std::unique_ptr<AttributeData> clone = target.Clone();
    EXPECT_EQ(clone->GetDataType(), 5);
    EXPECT_EQ(clone->GetInt(), 9);
}

TEST(GenericEnumAttributeData, Xml) {
    const GenericEnumAttributeData value("", 5);
    xml::Group group("Attr");
    EXPECT_TRUE(value.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetElement("EnumString")->GetValue(), "[,5]");
    EXPECT_EQ(data->GetElement("EnumString")->GetType(), 3);
    EXPECT_EQ(data->GetElement("EnumValue")->GetValue(), "5");
    EXPECT_EQ(data->GetElement("EnumValue")->GetType(), 1);

    GenericEnumAttributeData back;
    EXPECT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_EQ(back.GetHeldValue().first, "[,5]");
    EXPECT_EQ(back.GetInt(), 5);
    EXPECT_TRUE(back.Equals(value));

    xml::Group sparse("Attr");
    sparse.AddGroup("Data")->AddElement(std::make_unique<xml::Element>("EnumString", std::string("  Key ")));
    EXPECT_TRUE(back.ReadFromXml(&sparse, "Data"));
    EXPECT_EQ(back.GetString(), "Key");
    EXPECT_EQ(back.GetInt(), -1);
    sparse.AddGroup("Data")->AddElement(std::make_unique<xml::Element>("EnumValue", std::string("x")));
    EXPECT_TRUE(back.ReadFromXml(&sparse, "Data"));
    EXPECT_EQ(back.GetHeldValue().first, "");
    EXPECT_EQ(back.GetInt(), -1);

    // Only a child group counts; a value element of that name is not one.
    xml::Group element("Attr");
    element.AddElement(std::make_unique<xml::Element>("Data", 3));
    EXPECT_FALSE(back.ReadFromXml(&element, "Data"));
    EXPECT_FALSE(back.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(value.WriteToXml(&group, ""));
}

TEST(GenericEnumAttributeData, PairTextOfTheTemplateLayer) {
    using Traits = AttributeValueTraits<std::pair<std::string, int>>;
    const std::pair<std::string, int> fallback{"fb", -9};
    EXPECT_EQ(Traits::ToText({"Key", 4}), "[Key,4]");
    EXPECT_EQ(Traits::FromText("[Key, 4.8]", fallback), (std::pair<std::string, int>{"Key", 4}));
    EXPECT_EQ(Traits::FromText("  ", fallback), fallback);
    EXPECT_EQ(Traits::FromText("[a,1,2]", fallback), fallback);
    EXPECT_EQ(Traits::FromText("[a]", fallback), fallback);
}

// ---------------------------------------------------------------- text documents

TEST(TextDocumentAttributeData, DocumentAndText) {
    TextDocument document("print('hi')");
    document.firstMarker = 4;
    document.extra = 77;
    TextDocumentAttributeData value(document);
    EXPECT_EQ(value.GetDataType(), TextDocumentAttributeData::S_GetDataType());
    EXPECT_EQ(value.GetString(), "print('hi')");
    EXPECT_EQ(&value.GetStringRef(), &value.GetTextDocumentRef().text);
    EXPECT_EQ(value.GetTextDocument().firstMarker, 4);
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_EQ(value.GetVectorString(), std::vector<std::string>{"print('hi')"});

    value.SetString("x = 1");
    EXPECT_FALSE(value.GetTextDocumentRef().firstMarker.has_value());
    EXPECT_EQ(value.GetTextDocumentRef().extra, 0);
    value.SetString("");
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.GetCount(), 0);
    EXPECT_EQ(&GetTextDocumentOf(value), &value.GetTextDocumentRef());
    EXPECT_EQ(GetTextDocumentOf(IntAttributeData(3)).text, "");
}

TEST(TextDocumentAttributeData, Equality) {
    TextDocument a("code");
    TextDocument b("code");
    b.extra = 5;
    EXPECT_TRUE(TextDocumentAttributeData(a).Equals(TextDocumentAttributeData(b)));
    b.secondMarker = 0;
    EXPECT_FALSE(TextDocumentAttributeData(a).Equals(TextDocumentAttributeData(b)));
    a.secondMarker = 0;
    EXPECT_TRUE(TextDocumentAttributeData(a).Equals(TextDocumentAttributeData(b)));
    a.secondMarker = 1;
    EXPECT_FALSE(TextDocumentAttributeData(a).Equals(TextDocumentAttributeData(b)));
    EXPECT_FALSE(TextDocumentAttributeData(TextDocument("x")).Equals(StringAttributeData("x")));
}

TEST(TextDocumentAttributeData, CopyTakesOnlyDocuments) {
    TextDocument document("code");
    document.firstMarker = 1;
    TextDocumentAttributeData target;
    target.Copy(TextDocumentAttributeData(document));
    EXPECT_EQ(target.GetTextDocumentRef(), document);
    target.Copy(BoolAttributeData(true));
    EXPECT_EQ(target.GetTextDocumentRef(), TextDocument());
    target.Copy(StringAttributeData("text"));
    EXPECT_EQ(target.GetString(), "");
    const std::unique_ptr<AttributeData> clone = TextDocumentAttributeData(document).Clone();
    EXPECT_EQ(GetTextDocumentOf(*clone), document);
}

TEST(TextDocumentAttributeData, Xml) {
    TextDocument document("  -x = 1  ");
    document.firstMarker = 3;
    const Written written = Write(TextDocumentAttributeData(document));
    EXPECT_EQ(written.text, "  -x = 1  ");
    EXPECT_EQ(written.type, 3);

    TextDocumentAttributeData back(document);
    Read(back, written.text);
    EXPECT_EQ(back.GetString(), "-x = 1");
    EXPECT_FALSE(back.GetTextDocumentRef().firstMarker.has_value());

    xml::Group group("Attr");
    group.AddGroup("Data");
    EXPECT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.IsEmpty());
    back.SetString("kept");
    EXPECT_FALSE(back.ReadFromXml(&group, "Other"));
    EXPECT_EQ(back.GetString(), "kept");
}

}  // namespace
