#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace {

const px::GlobalID kX = px::GlobalID::S_FromString("11111111111111111111111111111111");
const px::GlobalID kY = px::GlobalID::S_FromString("22222222222222222222222222222222");
const px::GlobalID kZ = px::GlobalID::S_FromString("33333333333333333333333333333333");

using FlagCount = PairAttributeData<BoolAttributeData, IntAttributeData>;
using RefPair = PairAttributeData<GlobalIDAttributeData, GlobalIDVectorAttributeData>;

std::vector<AttributeObjectReference> References(const AttributeData& value) {
    std::vector<AttributeObjectReference> out;
    value.GetObjectReferences(out);
    return out;
}

void ExpectReferences(const AttributeData& value, const std::vector<AttributeObjectReference>& expected) {
    const std::vector<AttributeObjectReference> got = References(value);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].id, expected[i].id) << i;
        EXPECT_EQ(got[i].position, expected[i].position) << i;
    }
}

// X in the first element, Y and Z in the second: positions 0, 1, 2.
RefPair MakeRefPair() { return RefPair(GlobalIDAttributeData(kX), GlobalIDVectorAttributeData({kY, kZ})); }

TEST(PairAttributeData, TextCountAndValidity) {
    const FlagCount pair(BoolAttributeData(true), IntAttributeData(3));
    EXPECT_EQ(pair.GetDataType(), 16);
    EXPECT_EQ(pair.GetString(), "[true,3]");
    EXPECT_FALSE(pair.IsSingleElement());
    EXPECT_EQ(pair.GetCount(), 1);
    EXPECT_TRUE(pair.IsValid());
    EXPECT_FALSE(pair.IsEmpty());

    const GenericPairAttributeData none;
    EXPECT_EQ(none.GetString(), "[,]");
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_FALSE(none.IsValid());

    // An empty element makes the pair empty.
    const GenericPairAttributeData withEmptyText(StringAttributeData(""), IntAttributeData(1));
    EXPECT_TRUE(withEmptyText.IsEmpty());
    EXPECT_TRUE(withEmptyText.IsValid());
}

TEST(PairAttributeData, EqualityCloneAndFactory) {
    const FlagCount a(BoolAttributeData(true), IntAttributeData(3));
    EXPECT_TRUE(a.Equals(FlagCount(BoolAttributeData(true), IntAttributeData(3))));
    EXPECT_FALSE(a.Equals(FlagCount(BoolAttributeData(true), IntAttributeData(4))));
    EXPECT_TRUE(a.Equals(GenericPairAttributeData(BoolAttributeData(true), IntAttributeData(3))));
    EXPECT_FALSE(a.Equals(GenericPairAttributeData()));
    EXPECT_TRUE(GenericPairAttributeData().Equals(GenericPairAttributeData()));
    EXPECT_FALSE(a.Equals(IntAttributeData(3)));

    const std::unique_ptr<AttributeData> clone = a.Clone();
    EXPECT_EQ(typeid(*clone), typeid(FlagCount));
    EXPECT_TRUE(clone->Equals(a));
    EXPECT_NE(&clone->GetPairRef().GetFirst(), &a.GetPairRef().GetFirst());
    EXPECT_EQ(typeid(*GenericPairAttributeData().Clone()), typeid(GenericPairAttributeData));

    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(AttributeData::DataTypePair);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*made), typeid(GenericPairAttributeData));
    EXPECT_FALSE(made->GetPairRef().HasFirst());
}

TEST(PairAttributeData, CopyAndSet) {
    FlagCount target(BoolAttributeData(false), IntAttributeData(0));
    target.Copy(FlagCount(BoolAttributeData(true), IntAttributeData(5)));
    EXPECT_EQ(target.GetString(), "[true,5]");

    // A present element copies in place, so it keeps its kind.
    target.Copy(GenericPairAttributeData(IntAttributeData(0), StringAttributeData("8")));
    EXPECT_EQ(typeid(target.GetPairRef().GetFirst()), typeid(BoolAttributeData));
    EXPECT_EQ(target.GetString(), "[false,8]");

    // Absent elements become clones; an absent element on the other side
    // arrives as the empty value.
    GenericPairAttributeData empty;
    empty.Copy(GenericPairAttributeData(IntAttributeData(2), IntAttributeData(9)));
    EXPECT_EQ(empty.GetString(), "[2,9]");
    GenericPairAttributeData fromNone;
    fromNone.Copy(GenericPairAttributeData());
    EXPECT_TRUE(fromNone.GetPairRef().HasFirst());
    EXPECT_EQ(typeid(fromNone.GetPairRef().GetFirst()), typeid(EmptyAttributeData));

    target.SetPair(IntAttributeData(1), IntAttributeData(2));
    EXPECT_EQ(typeid(target.GetPairRef().GetFirst()), typeid(IntAttributeData));
    target.SetPair(AttributePairData());
    EXPECT_FALSE(target.GetPairRef().HasFirst());
}

TEST(PairAttributeData, ReferencesOfBothElementsInOneList) {
    RefPair pair = MakeRefPair();
    EXPECT_TRUE(pair.HasObjectReferences());
    EXPECT_FALSE(FlagCount(BoolAttributeData(true), IntAttributeData(1)).HasObjectReferences());
    ExpectReferences(pair, {{kX, 0}, {kY, 1}, {kZ, 2}});

    // Removal goes to the element holding the entry, under its own position.
    pair.RemoveObjectReference(kY, {1});
    EXPECT_EQ(pair.GetPairRef().GetSecond().GetVectorGlobalID(), std::vector<px::GlobalID>{kZ});
    EXPECT_EQ(pair.GetPairRef().GetFirst().GetGlobalID(), kX);
    ExpectReferences(pair, {{kX, 0}, {kZ, 1}});

    // Positions outside the list and negative ones do nothing.
    for (const std::vector<int>& positions : std::vector<std::vector<int>>{{5}, {2}, {-1}, {}}) {
        pair.RemoveObjectReference(kZ, positions);
        ExpectReferences(pair, {{kX, 0}, {kZ, 1}});
    }

    pair.RemoveObjectReference(kX, {0, 0});
    EXPECT_FALSE(pair.GetPairRef().GetFirst().GetGlobalID().IsValid());
    ExpectReferences(pair, {{kZ, 0}});

    // Another pair's references replace these.
    pair.Copy(RefPair(GlobalIDAttributeData(kZ), GlobalIDVectorAttributeData({kX})));
    ExpectReferences(pair, {{kZ, 0}, {kX, 1}});
}

TEST(PairAttributeData, SeveralIdsAtOnce) {
    RefPair pair = MakeRefPair();
    ExpectReferences(pair, {{kX, 0}, {kY, 1}, {kZ, 2}});
    pair.RemoveObjectReferences({kX, kZ}, {{0}, {3, 2}});
    EXPECT_FALSE(pair.GetPairRef().GetFirst().GetGlobalID().IsValid());
    EXPECT_EQ(pair.GetPairRef().GetSecond().GetVectorGlobalID(), std::vector<px::GlobalID>{kY});
    ExpectReferences(pair, {{kY, 0}});
}

// The object store removes references through the attribute, which changes
// a fresh clone of the value: the clone must number the references as the
// value the store asked did, also after an earlier removal.
struct TargetsAttr : AttributeImpl<TargetsAttr, RefPair> {
    using AttributeImpl::AttributeImpl;
    static inline const int kAttributeID = 160;
    static inline const std::string kXmlName = "AttrTestTargets";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Targets";
};

int PositionOf(const AttributeData& value, const px::GlobalID& id) {
    for (const AttributeObjectReference& reference : References(value)) {
        if (reference.id == id) return reference.position;
    }
    return -1;
}

TEST(PairAttributeData, RemovalThroughTheAttribute) {
    TargetsAttr attribute(MakeRefPair());
    attribute.RemoveObjectReference(kY, {PositionOf(attribute.GetData(), kY)});
    EXPECT_EQ(attribute.GetData().GetPairRef().GetSecond().GetVectorGlobalID(), std::vector<px::GlobalID>{kZ});
    attribute.RemoveObjectReference(kZ, {PositionOf(attribute.GetData(), kZ)});
    EXPECT_TRUE(attribute.GetData().GetPairRef().GetSecond().GetVectorGlobalID().empty());
    attribute.RemoveObjectReferences(References(attribute.GetData()));
    EXPECT_TRUE(References(attribute.GetData()).empty());
}

TEST(PairAttributeData, Xml) {
    const FlagCount pair(BoolAttributeData(true), IntAttributeData(3));
    xml::Group group("Attr");
    ASSERT_TRUE(pair.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data");
    ASSERT_NE(data, nullptr);
    const xml::Group* first = data->GetGroup("First");
    const xml::Group* second = data->GetGroup("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetElement("Type")->GetValue(), "DataTypeBool");
    EXPECT_EQ(first->GetElement("Type")->GetType(), xml::TextType);
    EXPECT_EQ(first->GetElement("Data")->GetValue(), "1");
    EXPECT_EQ(second->GetElement("Type")->GetValue(), "DataTypeInt");
    EXPECT_EQ(second->GetElement("Data")->GetValue(), "3");

    FlagCount back(BoolAttributeData(false), IntAttributeData(0));
    ASSERT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.Equals(pair));

    // Element kinds come from the value read into: an empty pair reads nothing.
    GenericPairAttributeData empty;
    EXPECT_FALSE(empty.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(empty.IsEmpty());

    EXPECT_FALSE(back.ReadFromXml(&group, "Missing"));
    EXPECT_FALSE(back.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(back.ReadFromXml(&group, ""));
    EXPECT_FALSE(pair.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(pair.WriteToXml(&group, ""));
}

}  // namespace
