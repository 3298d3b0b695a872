#include "attributes/AttributeData.h"
#include "attributes/AttributeDataKey.h"
#include "attributes/AttributePairData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/Logger.h"
#include "core/XmlTree.h"
#include "math/Color.h"
#include "math/Date.h"
#include "math/Quat.h"
#include "math/TimeRange.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const Color kOpaqueBlack(0, 0, 0, 1);

// Every base default, read through any value that does not hold the type.
void ExpectBaseDefaults(const AttributeData& value) {
    EXPECT_EQ(value.GetColor(), kOpaqueBlack);
    EXPECT_EQ(value.GetColorRef(), kOpaqueBlack);
    const Quat q = value.GetQuat();
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.z, 0);
    EXPECT_EQ(q.w, 1);
    EXPECT_EQ(value.GetQuatRef().w, 1);
    EXPECT_EQ(value.GetTimeRange().GetType(), TimeRange().GetType());
    EXPECT_EQ(value.GetTimeRangeRef().GetStart(), TimeRange().GetStart());
    EXPECT_EQ(value.GetDate().GetMilliseconds(), 0);
    EXPECT_EQ(value.GetVec2(), Vec2d(0, 0));
    EXPECT_EQ(value.GetVec3Ref(), Vec3d(0, 0, 0));
    EXPECT_TRUE(value.GetVectorIntRef().empty());
    EXPECT_TRUE(value.GetVectorDoubleRef().empty());
    EXPECT_TRUE(value.GetVectorStringRef().empty());
    EXPECT_TRUE(value.GetVectorGlobalIDRef().empty());
    EXPECT_TRUE(value.GetWeightedGlobalIDVectorRef().IsEmpty());
    EXPECT_EQ(value.GetWeightedGlobalIDVector().GetType(), WeightedGlobalIDVector::WeightedNone);
    EXPECT_EQ(value.GetDistribution(), nullptr);
    EXPECT_EQ(value.GetColorFunction(), nullptr);
    EXPECT_FALSE(value.GetPairRef().HasFirst());
    EXPECT_FALSE(value.GetPair().HasSecond());
    EXPECT_EQ(value.GetSetSize(), 0);
    std::vector<AttributeDataKey> keys;
    value.GetSetElements(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(value.SetContains(AttributeDataKey(IntAttributeData(1))));
    EXPECT_EQ(value.GetSetValue(AttributeDataKey(IntAttributeData(1))).GetDataType(), 0);
}

TEST(EmptyAttributeData, AnswersEveryDefault) {
    const EmptyAttributeData empty;
    EXPECT_EQ(empty.GetDataType(), 0);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_FALSE(empty.IsSingleElement());
    EXPECT_FALSE(empty.IsVector());
    EXPECT_FALSE(empty.HasObjectReferences());
    EXPECT_EQ(empty.GetInt(), 0);
    EXPECT_EQ(empty.GetDouble(), 0.0);
    EXPECT_EQ(empty.GetFloat(), 0.0f);
    EXPECT_FALSE(empty.GetBool());
    EXPECT_EQ(empty.GetString(), "");
    EXPECT_EQ(empty.GetDisplayString(), "");
    EXPECT_EQ(empty.GetStringRef(), "");
    EXPECT_FALSE(empty.GetGlobalID().IsValid());
    EXPECT_FALSE(empty.GetGlobalIDRef().IsValid());
    EXPECT_TRUE(empty.GetVectorInt().empty());
    EXPECT_TRUE(empty.GetVectorDouble().empty());
    EXPECT_TRUE(empty.GetVectorString().empty());
    EXPECT_TRUE(empty.GetVectorGlobalID().empty());
    EXPECT_TRUE(empty.GetVectorFloat().empty());
    ExpectBaseDefaults(empty);
    std::vector<AttributeObjectReference> refs;
    empty.GetObjectReferences(refs);
    EXPECT_TRUE(refs.empty());
    EXPECT_EQ(empty.Clone()->GetDataType(), 0);
}

TEST(EmptyAttributeData, EqualsOnlyAnotherEmptyValue) {
    const EmptyAttributeData a;
    const EmptyAttributeData b;
    const IntAttributeData zero(0);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(*a.Clone()));
    EXPECT_FALSE(a.Equals(zero));
    EXPECT_FALSE(zero.Equals(a));
}

TEST(EmptyAttributeData, NeverChanges) {
    EmptyAttributeData empty;
    empty.SetInt(5);
    empty.SetDouble(2.5);
    empty.SetFloat(1.5f);
    empty.SetBool(true);
    empty.SetString("text");
    empty.SetGlobalID(px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef"));
    empty.SetVectorInt({1, 2});
    empty.SetQuat(Quat(1, 0, 0, 0));
    empty.SetColor(Color(1, 1, 1, 1));
    empty.AddToSet(AttributeDataKey(IntAttributeData(3)));
    empty.Copy(IntAttributeData(5));
    EXPECT_EQ(empty.GetInt(), 0);
    EXPECT_EQ(empty.GetString(), "");
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetSetSize(), 0);
    ExpectBaseDefaults(empty);
}

TEST(EmptyAttributeData, XmlAnswersTrueAndLeavesTheGroupAlone) {
    EmptyAttributeData empty;
    xml::Group group("Attr");
    group.AddElement(std::make_unique<xml::Element>("Data", 12));

    EXPECT_TRUE(empty.WriteToXml(&group, "Data"));
    EXPECT_TRUE(empty.WriteToXml(&group, "Other"));
    EXPECT_TRUE(empty.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(empty.ReadFromXml(nullptr, ""));
    EXPECT_EQ(group.GetChildCount(), 1u);
    EXPECT_EQ(group.GetElement("Data")->GetValue(), "12");
    EXPECT_EQ(group.GetElement("Data")->GetType(), 1);
    EXPECT_EQ(empty.GetInt(), 0);
}

TEST(AttributeData, FloatAccessGoesThroughDouble) {
    DoubleAttributeData value(0.1);
    EXPECT_EQ(value.GetFloat(), 0.1f);
    value.SetFloat(2.5f);
    EXPECT_EQ(value.GetDouble(), 2.5);

    const DoubleVectorAttributeData list({0.1, -2.0});
    EXPECT_EQ(list.GetVectorFloat(), (std::vector<float>{0.1f, -2.0f}));
}

TEST(AttributeData, SingleValuesActAsOneElementLists) {
    const IntAttributeData seven(7);
    std::vector<int> ints{1, 2};
    seven.GetVectorInt(ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(seven.GetVectorInt(), std::vector<int>{7});
    EXPECT_EQ(seven.GetVectorDouble(), std::vector<double>{7.0});
    EXPECT_EQ(seven.GetVectorString(), std::vector<std::string>{"7"});
    // Even the default of a type the value does not hold is one element...
    EXPECT_EQ(seven.GetVectorGlobalID(), std::vector<px::GlobalID>{px::GlobalID()});
    // ...while the reference form has no list to show.
    EXPECT_TRUE(seven.GetVectorGlobalIDRef().empty());
    EXPECT_TRUE(seven.GetVectorIntRef().empty());
    ExpectBaseDefaults(seven);
}

TEST(AttributeData, ReferenceDefaultsAreSharedConstants) {
    const IntAttributeData number(1);
    const StringAttributeData text("x");
    const EmptyAttributeData empty;
    EXPECT_EQ(&number.GetColorRef(), &text.GetColorRef());
    EXPECT_EQ(&number.GetColorRef(), &empty.GetColorRef());
    EXPECT_EQ(&number.GetQuatRef(), &empty.GetQuatRef());
    EXPECT_EQ(&number.GetDistribution(), &text.GetDistribution());
    EXPECT_EQ(&number.GetPairRef(), &empty.GetPairRef());
}

TEST(AttributeData, DisplayStringIsTheTextForPlainKinds) {
    EXPECT_EQ(StringAttributeData("Exit A").GetDisplayString(), "Exit A");
    EXPECT_EQ(IntVectorAttributeData({1, 2}).GetDisplayString(), "[1,2]");
}

TEST(AttributeData, UnsupportedPairAndSetCallsChangeNothing) {
    IntAttributeData value(4);
    const IntAttributeData first(1);
    const StringAttributeData second("b");
    value.SetPair(first, second);
    EXPECT_EQ(value.GetInt(), 4);
    EXPECT_FALSE(value.GetPairRef().HasFirst());
    EXPECT_EQ(first.GetInt(), 1);
    EXPECT_EQ(second.GetString(), "b");

    IntVectorAttributeData list({1, 2, 3});
    int calls = 0;
    list.ForEachSetElement([&](const AttributeDataKey&) { ++calls; });
    list.ForEachSetElementWithValue([&](const AttributeDataKey&, const AttributeData&) { ++calls; });
    list.AddToSetWithValue(AttributeDataKey(IntAttributeData(9)), IntAttributeData(9));
    list.RemoveFromSet(AttributeDataKey(IntAttributeData(1)));
    list.ClearSet();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.GetVectorInt(), (std::vector<int>{1, 2, 3}));
}

TEST(AttributeData, TypedForwardingGetters) {
    const EmptyAttributeData empty;
    EXPECT_EQ(empty.GetValue<Color>(), kOpaqueBlack);
    EXPECT_EQ(&empty.GetValueRef<Color>(), &empty.GetColorRef());
    EXPECT_EQ(empty.GetValue<Quat>().w, 1.0);
    EXPECT_EQ(empty.GetValue<Vec3d>(), Vec3d());
    EXPECT_EQ(empty.GetValue<Date>().GetMilliseconds(), 0);
    EXPECT_TRUE(empty.GetValueRef<WeightedGlobalIDVector>().IsEmpty());
}

TEST(AttributeData, LogsTheValueTextOrNull) {
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    {
        vq::Log log;
        log.Lock();
        log.SetConsoleStream(0, vq::Log::INFO);
        log.Unlock();
        const IntAttributeData value(42);
        const AttributeData* none = nullptr;
        log << vq::Log::INFO << &value << " and " << none << std::endl;
        // Below the sink's level nothing is formatted or written.
        log << vq::Log::DEBUG << &value << std::endl;
    }
    std::cout.rdbuf(old);
    EXPECT_NE(captured.str().find("42 and <null>"), std::string::npos) << captured.str();
    EXPECT_EQ(captured.str().find("42\n42"), std::string::npos) << captured.str();
}

}  // namespace
