#include "attributes/SetAttributeData.h"

#include "attributes/EmptyAttributeData.h"
#include "attributes/GenericEnumAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<px::GlobalID>;

const px::GlobalID kA = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
const px::GlobalID kB = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
const px::GlobalID kC = px::GlobalID::S_FromString("00000000000000000000000000000001");
const px::GlobalID kNull;

template <class T>
std::vector<T> Sorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values;
}

AttributeDataKey IdKey(const px::GlobalID& id) { return AttributeDataKey(GlobalIDAttributeData(id)); }
AttributeDataKey IntKey(int v) { return AttributeDataKey(IntAttributeData(v)); }

TEST(SetAttributeData, KindsAndCodes) {
    EXPECT_EQ(GlobalIDSetAttributeData().GetDataType(), 24);
    EXPECT_EQ(IntSetAttributeData().GetDataType(), 23);
    EXPECT_EQ(StringSetAttributeData().GetDataType(), 22);
    const IntSetAttributeData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsValid());
    EXPECT_FALSE(empty.IsVector());
    EXPECT_FALSE(empty.IsSingleElement());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_FALSE(empty.HasObjectReferences());
    EXPECT_TRUE(GlobalIDSetAttributeData().HasObjectReferences());
}

TEST(SetAttributeData, ListsLoseOrderAndDuplicates) {
    IntSetAttributeData ints;
    ints.SetVectorInt({3, 1, 3});
    EXPECT_EQ(ints.GetCount(), 2);
    EXPECT_EQ(ints.GetSetSize(), 2);
    EXPECT_EQ(Sorted(ints.GetVectorInt()), (std::vector<int>{1, 3}));
    std::vector<int> appended{9};
    ints.GetVectorInt(appended);
    EXPECT_EQ(appended.size(), 3u);
    EXPECT_EQ(appended.front(), 9);
    // Other element types keep the defaults.
    EXPECT_TRUE(ints.GetVectorString().empty());
    EXPECT_TRUE(ints.GetVectorIntRef().empty());
    ints.SetVectorString({"a"});
    EXPECT_EQ(ints.GetCount(), 2);

    StringSetAttributeData texts;
    texts.SetVectorString({"b", "a", "b", ""});
    EXPECT_EQ(Sorted(texts.GetVectorString()), (std::vector<std::string>{"", "a", "b"}));

    GlobalIDSetAttributeData ids;
    ids.SetVectorGlobalID({kA, kB, kA, kNull});
    EXPECT_EQ(Sorted(ids.GetVectorGlobalID()), Sorted(Ids{kA, kB, kNull}));
    ids.SetWeightedGlobalIDVector(
        WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChanceManual, Ids{kC, kC}, {1, 2}));
    EXPECT_EQ(ids.GetVectorGlobalID(), Ids{kC});
}

TEST(SetAttributeData, MembershipOperations) {
    IntSetAttributeData set;
    set.AddToSet(IntKey(4));
    set.AddToSet(IntKey(4));
    EXPECT_EQ(set.GetSetSize(), 1);
    EXPECT_TRUE(set.SetContains(IntKey(4)));
    EXPECT_FALSE(set.SetContains(IntKey(5)));
    // Keys compare by data type code as well as value.
    EXPECT_FALSE(set.SetContains(AttributeDataKey(GenericEnumAttributeData("", 4))));
    set.RemoveFromSet(IntKey(5));
    EXPECT_EQ(set.GetSetSize(), 1);
    set.AddToSetWithValue(IntKey(6), EmptyAttributeData());
    EXPECT_EQ(set.GetSetSize(), 2);
    set.RemoveFromSet(IntKey(4));
    EXPECT_EQ(set.GetVectorInt(), std::vector<int>{6});

    std::vector<AttributeDataKey> keys{IntKey(1)};
    set.GetSetElements(keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].GetValue().GetInt(), 6);
    // The copies are the caller's.
    set.ClearSet();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(keys[1].GetValue().GetInt(), 6);

    set.SetVectorInt({1, 2, 3});
    int visits = 0;
    set.ForEachSetElement([&](const AttributeDataKey&) { ++visits; });
    set.ForEachSetElementWithValue([&](const AttributeDataKey&, const AttributeData& value) {
        EXPECT_EQ(value.GetDataType(), 0);
        EXPECT_EQ(&value, &set.GetSetValue(IntKey(1)));
        ++visits;
    });
    EXPECT_EQ(visits, 6);
}

TEST(SetAttributeData, EqualityIgnoresOrder) {
    GlobalIDSetAttributeData ab;
    ab.SetVectorGlobalID({kA, kB});
    GlobalIDSetAttributeData ba;
    ba.SetVectorGlobalID({kB, kA, kB});
    EXPECT_TRUE(ab.Equals(ba));
    EXPECT_TRUE(ba.Equals(ab));
    GlobalIDSetAttributeData ac;
    ac.SetVectorGlobalID({kA, kC});
    EXPECT_FALSE(ab.Equals(ac));
    GlobalIDSetAttributeData a;
    a.SetVectorGlobalID({kA});
    EXPECT_FALSE(ab.Equals(a));
    EXPECT_FALSE(a.Equals(ab));

    EXPECT_TRUE(GlobalIDSetAttributeData().Equals(GlobalIDSetAttributeData()));
    EXPECT_FALSE(GlobalIDSetAttributeData().Equals(StringSetAttributeData()));
    EXPECT_FALSE(GlobalIDSetAttributeData().Equals(GlobalIDVectorAttributeData()));

    // Many members, inserted in opposite orders, so buckets differ in order.
    IntSetAttributeData up;
    IntSetAttributeData down;
    std::vector<int> values;
    for (int i = 0; i < 200; ++i) values.push_back(i * 7919);
    up.SetVectorInt(values);
    std::reverse(values.begin(), values.end());
    down.SetVectorInt(values);
    EXPECT_TRUE(up.Equals(down));
}

TEST(SetAttributeData, CopyAndClone) {
    GlobalIDSetAttributeData source;
    source.SetVectorGlobalID({kA, kB});
    GlobalIDSetAttributeData target;
    target.SetVectorGlobalID({kC});
    target.Copy(source);
    EXPECT_TRUE(target.Equals(source));
    target.Copy(target);
    EXPECT_TRUE(target.Equals(source));

    target.Copy(GlobalIDVectorAttributeData({kA}));  // a list is not a set
    EXPECT_TRUE(target.IsEmpty());

    // Elements of another set kind are converted to this set's kind.
    IntSetAttributeData ints;
    ints.SetVectorInt({7, -2});
    StringSetAttributeData texts;
    texts.Copy(ints);
    EXPECT_EQ(Sorted(texts.GetVectorString()), (std::vector<std::string>{"-2", "7"}));
    texts.ForEachSetElement([](const AttributeDataKey& key) { EXPECT_EQ(key.GetValue().GetDataType(), 4); });

    const std::unique_ptr<AttributeData> clone = source.Clone();
    EXPECT_NE(dynamic_cast<GlobalIDSetAttributeData*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->Equals(source));
    source.ClearSet();
    EXPECT_EQ(clone->GetSetSize(), 2);
}

TEST(SetAttributeData, ObjectReferences) {
    GlobalIDSetAttributeData set;
    set.SetVectorGlobalID({kNull, kA});
    std::vector<AttributeObjectReference> refs;
    set.GetObjectReferences(refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].id, kA);
    EXPECT_EQ(refs[0].position, -1);
    EXPECT_TRUE(set.IsValid());

    EXPECT_TRUE(set.SetContains(IdKey(kA)));
    set.RemoveObjectReference(kB, {0});
    EXPECT_EQ(set.GetSetSize(), 2);
    set.RemoveObjectReference(kA, {});
    EXPECT_EQ(set.GetVectorGlobalID(), Ids{kNull});

    GlobalIDSetAttributeData three;
    three.SetVectorGlobalID({kA, kB});
    three.RemoveObjectReferences({kA, kC, kB}, {});
    EXPECT_TRUE(three.IsEmpty());

    IntSetAttributeData ints;
    ints.SetVectorInt({1});
    ints.GetObjectReferences(refs);
    EXPECT_EQ(refs.size(), 1u);
}

TEST(SetAttributeData, Xml) {
    xml::Group group("Attr");
    IntSetAttributeData ints;
    EXPECT_TRUE(ints.WriteToXml(&group, "Data"));
    EXPECT_EQ(group.GetElement("Data")->GetValue(), "[]");
    EXPECT_EQ(group.GetElement("Data")->GetType(), 1);
    ints.SetVectorInt({5});
    EXPECT_TRUE(ints.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(ints.IsEmpty());

    ints.SetVectorInt({7, -2});
    EXPECT_TRUE(ints.WriteToXml(&group, "Data"));
    const std::string text = group.GetElement("Data")->GetValue();
    EXPECT_TRUE(text == "[7,-2]" || text == "[-2,7]") << text;
    IntSetAttributeData intsBack;
    EXPECT_TRUE(intsBack.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(intsBack.Equals(ints));

    StringSetAttributeData texts;
    texts.SetVectorString({"Flow"});
    EXPECT_TRUE(texts.WriteToXml(&group, "Texts"));
    EXPECT_EQ(group.GetElement("Texts")->GetValue(), "[Flow]");
    EXPECT_EQ(group.GetElement("Texts")->GetType(), 3);
    group.AddElement(std::make_unique<xml::Element>("Texts", std::string("[ b, a ,b, ]")));
    EXPECT_TRUE(texts.ReadFromXml(&group, "Texts"));
    EXPECT_EQ(Sorted(texts.GetVectorString()), (std::vector<std::string>{"", "a", "b"}));

    GlobalIDSetAttributeData ids;
    ids.SetVectorGlobalID({kA});
    EXPECT_TRUE(ids.WriteToXml(&group, "Ids"));
    EXPECT_EQ(group.GetElement("Ids")->GetValue(), "[" + kA.ToString() + "]");
    EXPECT_EQ(group.GetElement("Ids")->GetType(), 3);
    group.AddElement(std::make_unique<xml::Element>("Ids", "[" + kA.ToString() + ",nonsense]"));
    EXPECT_TRUE(ids.ReadFromXml(&group, "Ids"));
    EXPECT_EQ(Sorted(ids.GetVectorGlobalID()), Sorted(Ids{kA, kNull}));
}

TEST(SetAttributeData, XmlReadingFailsOnlyWithoutAChild) {
    IntSetAttributeData set;
    set.SetVectorInt({1, 2});
    xml::Group group("Attr");
    EXPECT_FALSE(set.ReadFromXml(&group, "Data"));
    EXPECT_FALSE(set.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(set.ReadFromXml(&group, ""));
    EXPECT_EQ(set.GetSetSize(), 2);
    EXPECT_FALSE(set.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(set.WriteToXml(&group, ""));
    group.AddGroup("Data");
    EXPECT_TRUE(set.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(set.IsEmpty());
}

TEST(AttributeDataKey, CopiesAndHashes) {
    const AttributeDataKey key(IntAttributeData(12));
    AttributeDataKey copy = key;
    EXPECT_TRUE(copy == key);
    EXPECT_NE(&copy.GetValue(), &key.GetValue());
    copy = AttributeDataKey(IntAttributeData(13));
    EXPECT_FALSE(copy == key);
    const AttributeDataKey null(std::unique_ptr<AttributeData>{});
    EXPECT_EQ(null.GetValue().GetDataType(), 0);

    EXPECT_EQ(HashAttributeData(EmptyAttributeData()), 0u);
    EXPECT_EQ(HashAttributeData(IntAttributeData(12)), 12u);
    EXPECT_EQ(HashAttributeData(GenericEnumAttributeData("x", 3)), 3u);
    EXPECT_EQ(HashAttributeData(IntAttributeData(-1)), ~0ULL);
    // FNV-1a 64 of "a" and of the empty text.
    EXPECT_EQ(HashAttributeData(StringAttributeData("a")), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(HashAttributeData(StringAttributeData("")), 0xcbf29ce484222325ULL);
    // Other kinds hash their text: a buffer like a text of the same bytes.
    EXPECT_EQ(HashAttributeData(BufferAttributeData("a")), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(HashAttributeData(GlobalIDAttributeData(kA)), kA.Hash());
    EXPECT_EQ(HashAttributeData(GlobalIDAttributeData()), px::GlobalID().Hash());
}

}  // namespace
