#include "attributes/SingleValueAttributeData.h"

#include "attributes/AttributeText.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

const px::GlobalID kId = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
const px::GlobalID kOther = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The value element a value writes under "Data".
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

// Reads value back from a "Data" element holding text (type code 3, which
// the readers ignore).
void Read(AttributeData& value, const std::string& text) {
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Data", text));
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
}

TEST(SingleValueAttributeData, DoubleToIntTruncatesAndGivesIntMinOutsideTheRange) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483647.9, INT_MAX},
        {-2147483648.9, INT_MIN},
        {2147483648.0, INT_MIN},
        {-2147483649.0, INT_MIN},
        {1e300, INT_MIN},
        {kInf, INT_MIN},
        {-kInf, INT_MIN},
        {kNaN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TruncateToInt(c.in), c.out);
        IntAttributeData value;
        value.SetDouble(c.in);
        EXPECT_EQ(value.GetInt(), c.out);
        EXPECT_EQ(DoubleAttributeData(c.in).GetInt(), c.out);
    }
}

TEST(SingleValueAttributeData, IntConversions) {
    IntAttributeData value;
    const struct {
        const char* text;
        int expected;
    } readings[] = {
        {" 42 ", 42}, {"x", 0}, {"12abc", 12}, {"4.7", 4}, {"-7", -7}, {"", 0}, {"   ", 0},
        {"99999999999", 0},  // out of range
        {"\t5", 5},          // leading white space as std::stoi takes it
    };
    for (const auto& r : readings) {
        value.SetInt(-1);
        value.SetString(r.text);
        EXPECT_EQ(value.GetInt(), r.expected) << '"' << r.text << '"';
    }
    value.SetInt(0);
    EXPECT_FALSE(value.GetBool());
    value.SetBool(true);
    EXPECT_EQ(value.GetInt(), 1);
    value.SetInt(-3);
    EXPECT_TRUE(value.GetBool());
    EXPECT_EQ(value.GetDouble(), -3.0);
    EXPECT_EQ(value.GetString(), "-3");
    EXPECT_FALSE(value.GetGlobalID().IsValid());
    EXPECT_EQ(value.GetStringRef(), "");
    value.SetGlobalID(kId);  // not an identity kind: ignored
    EXPECT_EQ(value.GetInt(), -3);
}

TEST(SingleValueAttributeData, DoubleConversionsAndTolerance) {
    EXPECT_TRUE(DoubleAttributeData(1.0).Equals(DoubleAttributeData(1.00005)));
    EXPECT_FALSE(DoubleAttributeData(1.0).Equals(DoubleAttributeData(1.0002)));
    EXPECT_FALSE(DoubleAttributeData(kNaN).Equals(DoubleAttributeData(kNaN)));
    EXPECT_FALSE(DoubleAttributeData(0.00005).GetBool());
    EXPECT_TRUE(DoubleAttributeData(0.0001).GetBool());
    EXPECT_TRUE(DoubleAttributeData(kNaN).GetBool());
    EXPECT_EQ(DoubleAttributeData(-3.7).GetInt(), -3);

    const struct {
        double value;
        const char* text;
    } shortTexts[] = {{0.1, "0.1"}, {2.0, "2"}, {1234567.0, "1.23457e+06"}, {0.00001, "1e-05"}, {-0.0, "-0"}};
    for (const auto& s : shortTexts) EXPECT_EQ(DoubleAttributeData(s.value).GetString(), s.text);

    DoubleAttributeData value;
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, double>>{{" 1e3 ", 1000.0}, {"-.5", -0.5}, {"0x10", 16.0}, {"abc", 0.0},
                                                     {"2.5kg", 2.5}, {"", 0.0}, {"1e999", 0.0}}) {
        value.SetDouble(-1);
        value.SetString(text);
        EXPECT_EQ(value.GetDouble(), expected) << '"' << text << '"';
    }
    value.SetString("inf");
    EXPECT_EQ(value.GetDouble(), kInf);
    value.SetInt(3);
    EXPECT_EQ(value.GetDouble(), 3.0);
    value.SetBool(false);
    EXPECT_EQ(value.GetDouble(), 0.0);
}

TEST(SingleValueAttributeData, TextConversions) {
    const struct {
        const char* text;
        bool flag;
    } flags[] = {{"No", true},   {"False", false}, {"", false},    {"false", false}, {"FALSE", false},
                 {"0", false},   {"00", false},    {"off", false}, {" so ", false},  {"true", true},
                 {"1", true},    {"yes", true},    {"0.5", true},  {"\t0", true}};
    for (const auto& f : flags) EXPECT_EQ(StringAttributeData(f.text).GetBool(), f.flag) << '"' << f.text << '"';

    StringAttributeData value("12abc");
    EXPECT_EQ(value.GetInt(), 12);
    EXPECT_EQ(value.GetDouble(), 12.0);
    value.SetBool(true);
    EXPECT_EQ(value.GetString(), "1");
    value.SetInt(-40);
    EXPECT_EQ(value.GetStringRef(), "-40");
    value.SetDouble(0.1);
    EXPECT_EQ(value.GetString(), "0.1");
    value.SetString("  kept as given  ");
    EXPECT_EQ(value.GetString(), "  kept as given  ");
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(value.GetCount(), 1);

    const StringAttributeData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_FALSE(empty.GetBool());
}

TEST(SingleValueAttributeData, KindsOfDifferentCodesNeverEqual) {
    EXPECT_FALSE(IntAttributeData(5).Equals(DoubleAttributeData(5.0)));
    EXPECT_FALSE(DoubleAttributeData(5.0).Equals(IntAttributeData(5)));
    EXPECT_FALSE(StringAttributeData("a").Equals(BufferAttributeData("a")));
    EXPECT_FALSE(BufferAttributeData("a").Equals(StringAttributeData("a")));
    EXPECT_TRUE(BufferAttributeData("a").Equals(BufferAttributeData("a")));
    EXPECT_TRUE(IntAttributeData(5).Equals(IntAttributeData(5)));
    EXPECT_FALSE(IntAttributeData(5).Equals(IntAttributeData(6)));
    EXPECT_TRUE(GlobalIDAttributeData(kId).Equals(GlobalIDAttributeData(kId)));
    EXPECT_FALSE(GlobalIDAttributeData(kId).Equals(GlobalIDAttributeData(kOther)));
}

TEST(SingleValueAttributeData, CloneKeepsTheClassAndValue) {
    const BufferAttributeData buffer("a;b\n1;2");
    const std::unique_ptr<AttributeData> copy = buffer.Clone();
    EXPECT_EQ(copy->GetDataType(), 11);
    EXPECT_NE(dynamic_cast<BufferAttributeData*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->Equals(buffer));
    EXPECT_EQ(IntAttributeData(4).Clone()->GetInt(), 4);
    EXPECT_EQ(DoubleAttributeData(0.5).Clone()->GetDouble(), 0.5);
    EXPECT_EQ(GlobalIDAttributeData(kId).Clone()->GetGlobalID(), kId);
}

TEST(SingleValueAttributeData, CopyConvertsThroughTheOwnSetter) {
    IntAttributeData number;
    number.Copy(DoubleAttributeData(2.7));
    EXPECT_EQ(number.GetInt(), 2);
    number.Copy(StringAttributeData(" 8 "));
    EXPECT_EQ(number.GetInt(), 8);

    DoubleAttributeData real(5);
    real.Copy(StringAttributeData("abc"));
    EXPECT_EQ(real.GetDouble(), 0.0);

    StringAttributeData text;
    text.Copy(DoubleAttributeData(2.5));
    EXPECT_EQ(text.GetString(), "2.5");

    GlobalIDAttributeData id(kId);
    id.Copy(IntAttributeData(1));  // an integer holds no identity
    EXPECT_FALSE(id.GetGlobalID().IsValid());
    id.Copy(GlobalIDAttributeData(kOther));
    EXPECT_EQ(id.GetGlobalID(), kOther);
}

TEST(SingleValueAttributeData, GlobalIDValue) {
    const GlobalIDAttributeData null;
    EXPECT_TRUE(null.IsEmpty());
    EXPECT_TRUE(null.IsValid());
    EXPECT_EQ(null.GetCount(), 0);
    EXPECT_TRUE(null.HasObjectReferences());
    std::vector<AttributeObjectReference> refs;
    null.GetObjectReferences(refs);
    EXPECT_TRUE(refs.empty());
    EXPECT_TRUE(null.GetVectorGlobalID().empty());
    EXPECT_EQ(null.GetInt(), 0);
    EXPECT_FALSE(null.GetBool());
    EXPECT_EQ(Write(null).text, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Write(null).type, 3);

    GlobalIDAttributeData value(kId);
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_EQ(value.GetInt(), 1);
    EXPECT_EQ(value.GetDouble(), 1.0);
    EXPECT_TRUE(value.GetBool());
    EXPECT_EQ(value.GetString(), "01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(&value.GetGlobalIDRef(), &value.GetHeldValue());
    std::vector<px::GlobalID> ids{kOther};
    value.GetVectorGlobalID(ids);
    EXPECT_EQ(ids, (std::vector<px::GlobalID>{kOther, kId}));
    value.GetObjectReferences(refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].id, kId);
    EXPECT_EQ(refs[0].position, -1);

    // Setters of other types do nothing.
    value.SetInt(0);
    value.SetBool(false);
    value.SetDouble(0);
    EXPECT_EQ(value.GetGlobalID(), kId);
}

TEST(SingleValueAttributeData, GlobalIDReferenceRemovalIgnoresPositions) {
    GlobalIDAttributeData value(kId);
    value.RemoveObjectReference(kOther, {-1});
    EXPECT_EQ(value.GetGlobalID(), kId);
    value.RemoveObjectReference(kId, {17, 3});
    EXPECT_FALSE(value.GetGlobalID().IsValid());

    value.SetGlobalID(kId);
    value.RemoveObjectReferences({kOther}, {{-1}});
    EXPECT_EQ(value.GetGlobalID(), kId);
    value.RemoveObjectReferences({kOther, kId}, {});
    EXPECT_FALSE(value.GetGlobalID().IsValid());
}

TEST(SingleValueAttributeData, IdentityReading) {
    const struct {
        const char* text;
        bool readable;
    } cases[] = {
        {"{0123456789ABCDEF0123456789ABCDEF}", true},
        {"0123456789abcdef0123456789abcdef", true},
        {"  01234567-89ab-cdef-0123-456789abcdef  ", true},
        {"{01234567-89AB-CDEF-0123-456789ABCDEF}", true},
        {"0123-456789abcdef0123456789abcdef", false},       // dash after the second byte
        {"01234567-89abcdef-0123-456789abcdef", false},     // some dashes, not all
        {"0123456789abcdef0123456789abcdef00", false},      // characters behind the digits
        {"{0123456789abcdef0123456789abcdef", false},       // unclosed brace
        {"0123456789abcdef0123456789abcdef}", false},
        {"0123456789abcdef0123456789abcdeg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GlobalIDAttributeData value(kOther);
        value.SetString(c.text);
        EXPECT_EQ(value.GetGlobalID(), c.readable ? kId : px::GlobalID());
    }
}

TEST(SingleValueAttributeData, XmlValueTexts) {
    const struct {
        std::unique_ptr<AttributeData> value;
        const char* text;
        int type;
    } cases[] = {
        {std::make_unique<IntAttributeData>(12), "12", 1},
        {std::make_unique<IntAttributeData>(-5), "-5", 1},
        {std::make_unique<DoubleAttributeData>(2.5), "2.500000", 2},
        {std::make_unique<DoubleAttributeData>(-0.125), "-0.125000", 2},
        {std::make_unique<DoubleAttributeData>(-0.0), "0.000000", 2},
        {std::make_unique<DoubleAttributeData>(-0.0000001), "0.000000", 2},
        {std::make_unique<DoubleAttributeData>(1e20), "100000000000000000000.000000", 2},
        {std::make_unique<StringAttributeData>("  a b  "), "  a b  ", 3},
        {std::make_unique<BufferAttributeData>("x,y\n"), "x,y\n", 3},
        {std::make_unique<GlobalIDAttributeData>(kId), "01234567-89ab-cdef-0123-456789abcdef", 3},
    };
    for (const auto& c : cases) {
        const Written written = Write(*c.value);
        EXPECT_EQ(written.text, c.text);
        EXPECT_EQ(written.type, c.type) << c.text;
    }
}

TEST(SingleValueAttributeData, XmlRoundTrips) {
    // Each value is written, then read into a fresh value of its kind.
    const std::vector<std::shared_ptr<AttributeData>> values = {
        std::make_shared<IntAttributeData>(-12),      std::make_shared<DoubleAttributeData>(1.5),
        std::make_shared<StringAttributeData>("text"), std::make_shared<BufferAttributeData>("1;2"),
        std::make_shared<GlobalIDAttributeData>(kId),
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value->GetString());
        xml::Group group("Attr");
        ASSERT_TRUE(value->WriteToXml(&group, "Data"));
        const std::unique_ptr<AttributeData> back = AttributeData::S_CreateData(value->GetDataType());
        ASSERT_TRUE(back->ReadFromXml(&group, "Data"));
        EXPECT_TRUE(back->Equals(*value));
    }
    // Six decimals survive a save and load; so do infinities (which the
    // 0.0001 tolerance never counts as equal); blanks around a text do not.
    for (const auto& [written, read] :
         std::vector<std::pair<double, double>>{{0.1234567, 0.123457}, {kInf, kInf}, {-kInf, -kInf}}) {
        xml::Group group("Attr");
        DoubleAttributeData(written).WriteToXml(&group, "Data");
        DoubleAttributeData back;
        back.ReadFromXml(&group, "Data");
        EXPECT_EQ(back.GetDouble(), read);
    }
    DoubleAttributeData nan;
    Read(nan, Write(DoubleAttributeData(kNaN)).text);
    EXPECT_TRUE(std::isnan(nan.GetDouble()));
    StringAttributeData text;
    Read(text, "  a b  ");
    EXPECT_EQ(text.GetString(), "a b");
    Read(text, "    ");
    EXPECT_EQ(text.GetString(), "");
}

TEST(SingleValueAttributeData, XmlReadingFailsOnlyWithoutAChild) {
    IntAttributeData value(7);
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Data", std::string("abc")));
    EXPECT_FALSE(value.ReadFromXml(&group, "Missing"));
    EXPECT_FALSE(value.ReadFromXml(&group, ""));
    EXPECT_FALSE(value.ReadFromXml(nullptr, "Data"));
    EXPECT_EQ(value.GetInt(), 7);
    EXPECT_FALSE(value.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(value.WriteToXml(&group, ""));

    // Unreadable text gives the zero value and still counts as read.
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
    EXPECT_EQ(value.GetInt(), 0);

    // "t" is never consulted: an int reads a text-typed element.
    group.AddElement(std::make_unique<xml::Element>("Data", std::string("[9]"), 2));
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
    EXPECT_EQ(value.GetInt(), 0);
    group.AddElement(std::make_unique<xml::Element>("Data", std::string(" 9 "), 0));
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
    EXPECT_EQ(value.GetInt(), 9);

    // A group in place of the element resets every kind to its zero value.
    group.AddGroup("Data");
    const std::vector<std::shared_ptr<AttributeData>> values = {
        std::make_shared<IntAttributeData>(3), std::make_shared<DoubleAttributeData>(3),
        std::make_shared<StringAttributeData>("3"), std::make_shared<GlobalIDAttributeData>(kId)};
    for (const auto& v : values) {
        EXPECT_TRUE(v->ReadFromXml(&group, "Data"));
        EXPECT_TRUE(v->Equals(*AttributeData::S_CreateData(v->GetDataType()))) << v->GetDataType();
    }
}

}  // namespace
