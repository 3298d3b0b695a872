#include "attributes/VectorAttributeData.h"

#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const px::GlobalID kA = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
const px::GlobalID kB = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
const px::GlobalID kC = px::GlobalID::S_FromString("00000000000000000000000000000001");
const px::GlobalID kNull;
const std::string kAText = "01234567-89ab-cdef-0123-456789abcdef";

const xml::Element* WriteData(const AttributeData& value, xml::Group& group) {
    EXPECT_TRUE(value.WriteToXml(&group, "Data"));
    return group.GetElement("Data");
}

void ReadData(AttributeData& value, const std::string& text) {
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Data", text));
    EXPECT_TRUE(value.ReadFromXml(&group, "Data"));
}

TEST(VectorAttributeData, EmptyList) {
    IntVectorAttributeData list;
    EXPECT_EQ(list.GetDataType(), 17);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.IsValid());
    EXPECT_TRUE(list.IsVector());
    EXPECT_FALSE(list.IsSingleElement());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetString(), "[]");
    xml::Group group("Attr");
    const xml::Element* element = WriteData(list, group);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetValue(), "[]");
    EXPECT_EQ(element->GetType(), 1);

    list.SetVectorInt({4});
    ReadData(list, "[]");
    EXPECT_TRUE(list.IsEmpty());
    list.SetVectorInt({4});
    ReadData(list, "");
    EXPECT_TRUE(list.IsEmpty());
}

TEST(VectorAttributeData, ListReading) {
    const struct {
        const char* text;
        std::vector<int> ints;
    } intCases[] = {
        {"[1, 2 ,x]", {1, 2, 0}}, {"[1,2,]", {1, 2, 0}}, {"5", {5}},       {"[]", {}},
        {"", {}},                 {"(3;4)", {3}},        {"x[1,2]", {1, 2}}, {"[1,[2,3]]", {1, 0}},
        {"[ ]", {0}},             {"[-7, 99999999999]", {-7, 0}},
    };
    for (const auto& c : intCases) {
        IntVectorAttributeData list({42});
        list.SetString(c.text);
        EXPECT_EQ(list.GetVectorInt(), c.ints) << c.text;
    }

    StringVectorAttributeData texts;
    texts.SetString("[a(b,c),d]");
    EXPECT_EQ(texts.GetVectorString(), (std::vector<std::string>{"a(b,c)", "d"}));
    texts.SetString("[ a , ,b ]");
    EXPECT_EQ(texts.GetVectorString(), (std::vector<std::string>{"a", "", "b"}));

    DoubleVectorAttributeData doubles;
    doubles.SetString("[1.5, -.25, nope, 1e3]");
    EXPECT_EQ(doubles.GetVectorDouble(), (std::vector<double>{1.5, -0.25, 0.0, 1000.0}));

    GlobalIDVectorAttributeData ids;
    ids.SetString("[x, ]");
    EXPECT_EQ(ids.GetVectorGlobalID(), (std::vector<px::GlobalID>{kNull, kNull}));
    ids.SetString("[" + kAText + ", {FEDCBA9876543210FEDCBA9876543210}]");
    EXPECT_EQ(ids.GetVectorGlobalID(), (std::vector<px::GlobalID>{kA, kB}));
}

TEST(VectorAttributeData, TextsAndXmlTexts) {
    const struct {
        std::unique_ptr<AttributeData> value;
        const char* text;     // GetString
        const char* xmlText;  // the "v" written
        int type;
    } cases[] = {
        {std::make_unique<IntVectorAttributeData>(std::vector<int>{1, -2}), "[1,-2]", "[1,-2]", 1},
        {std::make_unique<DoubleVectorAttributeData>(std::vector<double>{1.5, 2.0}), "[1.5,2]", "[1.500000,2.000000]",
         2},
        {std::make_unique<DoubleVectorAttributeData>(std::vector<double>{1.5, -0.25, -0.0}), "[1.5,-0.25,-0]",
         "[1.500000,-0.250000,-0.000000]", 2},
        {std::make_unique<StringVectorAttributeData>(std::vector<std::string>{"a", "b"}), "[a,b]", "[a,b]", 3},
        {std::make_unique<GlobalIDVectorAttributeData>(std::vector<px::GlobalID>{kA, kNull}),
         "[01234567-89ab-cdef-0123-456789abcdef,00000000-0000-0000-0000-000000000000]",
         "[01234567-89ab-cdef-0123-456789abcdef,00000000-0000-0000-0000-000000000000]", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value->GetString(), c.text);
        EXPECT_EQ(c.value->GetDisplayString(), c.text);
        xml::Group group("Attr");
        const xml::Element* element = WriteData(*c.value, group);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetValue(), c.xmlText);
        EXPECT_EQ(element->GetType(), c.type);
        // And back into a fresh list of the same kind.
        const std::unique_ptr<AttributeData> back = AttributeData::S_CreateData(c.value->GetDataType());
        EXPECT_TRUE(back->ReadFromXml(&group, "Data"));
        EXPECT_TRUE(back->Equals(*c.value));
    }
}

TEST(VectorAttributeData, TextItemsWithSeparatorsOrBracketsDoNotRoundTrip) {
    // The list text neither quotes nor escapes items: two items and one item
    // holding a comma write the same text, and blanks at item ends are lost.
    const StringVectorAttributeData two(std::vector<std::string>{"a", "b"});
    const StringVectorAttributeData one(std::vector<std::string>{"a,b"});
    xml::Group groupTwo("Attr");
    xml::Group groupOne("Attr");
    EXPECT_EQ(WriteData(two, groupTwo)->GetValue(), "[a,b]");
    EXPECT_EQ(WriteData(one, groupOne)->GetValue(), "[a,b]");

    StringVectorAttributeData back;
    EXPECT_TRUE(back.ReadFromXml(&groupOne, "Data"));
    EXPECT_EQ(back.GetVectorString(), (std::vector<std::string>{"a", "b"}));

    // Brackets in items nest: the two items "(a" and "b)" read back as one.
    ReadData(back, StringVectorAttributeData(std::vector<std::string>{"(a", "b)"}).GetString());
    EXPECT_EQ(back.GetVectorString(), (std::vector<std::string>{"(a,b)"}));
    ReadData(back, StringVectorAttributeData(std::vector<std::string>{" y "}).GetString());
    EXPECT_EQ(back.GetVectorString(), (std::vector<std::string>{"y"}));
}

TEST(VectorAttributeData, Equality) {
    const DoubleVectorAttributeData near({1.0, 2.00005});
    EXPECT_TRUE(near.Equals(DoubleVectorAttributeData({1.0, 2.0})));
    EXPECT_FALSE(near.Equals(DoubleVectorAttributeData({1.0, 2.0002})));
    EXPECT_FALSE(near.Equals(DoubleVectorAttributeData({1.0})));
    EXPECT_FALSE(DoubleVectorAttributeData({1.0, 2.0}).Equals(IntVectorAttributeData({1, 2})));
    EXPECT_TRUE(IntVectorAttributeData().Equals(IntVectorAttributeData()));
    EXPECT_FALSE(IntVectorAttributeData().Equals(StringVectorAttributeData()));
    EXPECT_FALSE(IntVectorAttributeData({1, 2}).Equals(IntVectorAttributeData({2, 1})));
    EXPECT_TRUE(GlobalIDVectorAttributeData({kA, kNull}).Equals(GlobalIDVectorAttributeData({kA, kNull})));
}

TEST(VectorAttributeData, OnlyTheOwnElementTypeIsAnswered) {
    const IntVectorAttributeData ints({1, 2});
    EXPECT_TRUE(ints.GetVectorDouble().empty());
    EXPECT_TRUE(ints.GetVectorString().empty());
    EXPECT_TRUE(ints.GetVectorGlobalID().empty());
    EXPECT_EQ(ints.GetInt(), 0);
    EXPECT_FALSE(ints.GetBool());
    EXPECT_EQ(ints.GetStringRef(), "");
    EXPECT_EQ(&ints.GetVectorIntRef(), &ints.GetValues());

    std::vector<int> out{9};
    ints.GetVectorInt(out);
    EXPECT_EQ(out, (std::vector<int>{9, 1, 2}));
    std::vector<std::string> texts{"z"};
    StringVectorAttributeData({"a"}).GetVectorString(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"z", "a"}));
    std::vector<double> reals{0.5};
    DoubleVectorAttributeData({1.5}).GetVectorDouble(reals);
    EXPECT_EQ(reals, (std::vector<double>{0.5, 1.5}));
    std::vector<px::GlobalID> ids{kB};
    GlobalIDVectorAttributeData({kA}).GetVectorGlobalID(ids);
    EXPECT_EQ(ids, (std::vector<px::GlobalID>{kB, kA}));
}

TEST(VectorAttributeData, CopyGoesThroughTheOtherValuesList) {
    IntVectorAttributeData list({5, 6});
    list.Copy(IntAttributeData(7));
    EXPECT_EQ(list.GetVectorInt(), std::vector<int>{7});
    list.Copy(DoubleVectorAttributeData({1.0}));
    EXPECT_TRUE(list.IsEmpty());
    IntSetAttributeData set;
    set.SetVectorInt({4});
    list.Copy(set);
    EXPECT_EQ(list.GetVectorInt(), std::vector<int>{4});
    list.Copy(list);
    EXPECT_EQ(list.GetVectorInt(), std::vector<int>{4});

    GlobalIDVectorAttributeData ids;
    ids.Copy(GlobalIDAttributeData(kA));
    EXPECT_EQ(ids.GetVectorGlobalID(), std::vector<px::GlobalID>{kA});
    ids.Copy(GlobalIDAttributeData());  // a null identity is no element
    EXPECT_TRUE(ids.IsEmpty());

    const std::unique_ptr<AttributeData> clone = StringVectorAttributeData({"a", "b"}).Clone();
    EXPECT_NE(dynamic_cast<StringVectorAttributeData*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetVectorString(), (std::vector<std::string>{"a", "b"}));
}

TEST(VectorAttributeData, ObjectReferencesByPosition) {
    const GlobalIDVectorAttributeData list({kA, kNull, kB});
    EXPECT_TRUE(list.HasObjectReferences());
    EXPECT_TRUE(GlobalIDVectorAttributeData().HasObjectReferences());
    EXPECT_FALSE(IntVectorAttributeData().HasObjectReferences());
    std::vector<AttributeObjectReference> refs;
    list.GetObjectReferences(refs);
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].id, kA);
    EXPECT_EQ(refs[0].position, 0);
    EXPECT_EQ(refs[1].id, kNull);
    EXPECT_EQ(refs[1].position, 1);
    EXPECT_EQ(refs[2].id, kB);
    EXPECT_EQ(refs[2].position, 2);
}

TEST(VectorAttributeData, RemovingReferences) {
    using Ids = std::vector<px::GlobalID>;
    const struct {
        const char* what;
        px::GlobalID id;
        std::vector<int> positions;
        Ids expected;
    } single[] = {
        {"one position erases", kB, {2}, {kA, kNull}},
        {"several positions null then compact", kB, {2, 5}, {kA}},
        {"another id at the position", kA, {1}, {kA, kNull, kB}},
        {"no positions", kB, {}, {kA, kNull, kB}},
        {"position out of range", kB, {7}, {kA, kNull, kB}},
        {"negative position", kA, {-1}, {kA, kNull, kB}},
    };
    for (const auto& c : single) {
        SCOPED_TRACE(c.what);
        GlobalIDVectorAttributeData list({kA, kNull, kB});
        list.RemoveObjectReference(c.id, c.positions);
        EXPECT_EQ(list.GetVectorGlobalID(), c.expected);
    }

    const struct {
        const char* what;
        Ids ids;
        std::vector<std::vector<int>> positions;
        Ids expected;
    } several[] = {
        {"no ids still compacts", {}, {}, {kA, kB, kC}},
        {"two ids", {kA, kC}, {{0}, {3}}, {kB}},
        {"mismatched position", {kA}, {{2}}, {kA, kB, kC}},
        {"positions missing for an id", {kA, kB}, {{0}}, {kB, kC}},
    };
    for (const auto& c : several) {
        SCOPED_TRACE(c.what);
        GlobalIDVectorAttributeData list({kA, kNull, kB, kC});
        list.RemoveObjectReferences(c.ids, c.positions);
        EXPECT_EQ(list.GetVectorGlobalID(), c.expected);
    }
}

TEST(VectorAttributeData, WeightedListViews) {
    const GlobalIDVectorAttributeData list({kA, kB, kC, kA});
    const WeightedGlobalIDVector weighted = list.GetWeightedGlobalIDVector();
    EXPECT_EQ(weighted.GetType(), WeightedGlobalIDVector::WeightedNone);
    EXPECT_EQ(weighted.GetGlobalIDs(), list.GetVectorGlobalIDRef());
    EXPECT_EQ(weighted.GetWeights(), std::vector<double>(4, 0.25));
    EXPECT_TRUE(GlobalIDVectorAttributeData().GetWeightedGlobalIDVector().IsEmpty());
    EXPECT_TRUE(list.GetWeightedGlobalIDVectorRef().IsEmpty());

    GlobalIDVectorAttributeData target;
    target.SetWeightedGlobalIDVector(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChanceManual, {kB, kA}, {3, 4}));
    EXPECT_EQ(target.GetVectorGlobalID(), (std::vector<px::GlobalID>{kB, kA}));
}

TEST(VectorAttributeData, XmlReadingFailsOnlyWithoutAChild) {
    IntVectorAttributeData list({1});
    xml::Group group("Attr");
    EXPECT_FALSE(list.ReadFromXml(&group, "Data"));
    EXPECT_FALSE(list.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(list.ReadFromXml(&group, ""));
    EXPECT_EQ(list.GetVectorInt(), std::vector<int>{1});
    EXPECT_FALSE(list.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(list.WriteToXml(&group, ""));
    group.AddGroup("Data");
    EXPECT_TRUE(list.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
