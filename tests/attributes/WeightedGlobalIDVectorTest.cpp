#include "attributes/WeightedGlobalIDVector.h"

#include "attributes/AttributePairData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using W = WeightedGlobalIDVector;
using Ids = std::vector<px::GlobalID>;
using Weights = std::vector<double>;

const px::GlobalID kA = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
const px::GlobalID kB = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
const px::GlobalID kC = px::GlobalID::S_FromString("00000000000000000000000000000001");
const px::GlobalID kD = px::GlobalID::S_FromString("00000000000000000000000000000002");
const px::GlobalID kNull;

void ExpectWeights(const W& w, const Weights& expected) {
    ASSERT_EQ(w.GetWeights().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(w.GetWeights()[i], expected[i]) << i;
}

TEST(WeightedGlobalIDVector, TypeTable) {
    const EnumStringTable& table = W::S_GetTypeTable();
    const char* keys[] = {"WeightedNone",         "WeightedChoiceFlat", "WeightedChoiceAuto",
                          "WeightedChoiceManual", "WeightedChanceAuto", "WeightedChanceManual"};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(table.GetKey(v), keys[v]);
        EXPECT_EQ(table.GetDisplayText(v), keys[v]);
        EXPECT_EQ(table.GetValue(keys[v]), v);
    }
    EXPECT_EQ(table.GetValue("WeightedSomething"), 0);
    EXPECT_EQ(table.GetKey(9), "WeightedNone");
}

TEST(WeightedGlobalIDVector, AddingNormalisesByType) {
    const struct {
        int type;
        Weights expected;
    } cases[] = {
        {W::WeightedNone, {0, 0, 0}},
        {W::WeightedChoiceFlat, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {W::WeightedChoiceAuto, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {W::WeightedChoiceManual, {0, 0, 0}},
        {W::WeightedChanceAuto, {100, 100, 100}},
        {W::WeightedChanceManual, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        W one(c.type);
        one.AddGlobalIDs({kA, kB, kC});
        ExpectWeights(one, c.expected);
        W each(c.type);
        for (const auto& id : {kA, kB, kC}) each.AddGlobalID(id);
        ExpectWeights(each, c.expected);
    }
    // A given weight survives only where the type keeps weights.
    W manual(W::WeightedChoiceManual);
    manual.AddGlobalID(kA, 5);
    ExpectWeights(manual, {5});
    W automatic(W::WeightedChanceAuto);
    automatic.AddGlobalID(kA, 5);
    ExpectWeights(automatic, {100});
}

TEST(WeightedGlobalIDVector, SetGlobalIDsKeepsWeightsOfKeptPositions) {
    W manual(W::WeightedChoiceManual, Ids{kA, kB}, Weights{5, 7});
    manual.SetGlobalIDs(W::WeightedChoiceManual, {kA, kB, kC});
    ExpectWeights(manual, {5, 7, 0});
    W chance(W::WeightedChanceManual, Ids{kA, kB}, Weights{5, 7});
    chance.SetGlobalIDs(W::WeightedChanceManual, {kA, kB, kC});
    ExpectWeights(chance, {5, 7, 100});
    chance.SetGlobalIDsOnly({kD});
    ExpectWeights(chance, {5});
    EXPECT_EQ(chance.GetGlobalIDs(), Ids{kD});
    chance.SetGlobalIDs(W::WeightedChoiceAuto, {kA, kB});
    EXPECT_EQ(chance.GetType(), W::WeightedChoiceAuto);
    ExpectWeights(chance, {0.5, 0.5});
}

TEST(WeightedGlobalIDVector, ReplaceNormalisesOnlyWhenTheLengthChanges) {
    // A choice list whose weights were set by hand through SetEntry.
    W flat(W::WeightedChoiceFlat, Ids{kA, kB}, Weights{0.5, 0.5});
    flat.SetEntry(0, {kA, 0.9});
    flat.ReplaceGlobalIDs({kC, kD});
    ExpectWeights(flat, {0.9, 0.5});
    flat.ReplaceGlobalIDs({kC, kD, kA});
    ExpectWeights(flat, {1.0 / 3, 1.0 / 3, 1.0 / 3});
}

TEST(WeightedGlobalIDVector, SeparateListsAreMatched) {
    W w(W::WeightedChanceManual);
    w.Set(Ids{kA, kB, kC}, Weights{1});
    ExpectWeights(w, {1, 100, 100});
    w.SetWeights({2, 3, 4, 5});
    ExpectWeights(w, {2, 3, 4});
    w.AddGlobalIDsAndWeights({kD}, {});
    ExpectWeights(w, {2, 3, 4, 100});
    EXPECT_EQ(w.GetCount(), 4);

    // The constructor from separate lists does not match them.
    const W raw(W::WeightedChoiceManual, Ids{kA, kB}, Weights{1});
    EXPECT_EQ(raw.GetWeights().size(), 1u);
    W copy = raw;
    EXPECT_TRUE(copy.MatchWeights());
    EXPECT_FALSE(copy.MatchWeights());
    ExpectWeights(copy, {1, 0});
    copy.RemoveAt(0);  // lists of one length again: allowed
    EXPECT_EQ(copy.GetGlobalIDs(), Ids{kB});
    W mismatched = raw;
    mismatched.RemoveAt(0);  // lists of different lengths: ignored
    EXPECT_EQ(mismatched.GetGlobalIDs().size(), 2u);
}

TEST(WeightedGlobalIDVector, EntriesAndReset) {
    W w(W::WeightedChanceManual, std::vector<W::Entry>{{kA, 10}, {kB, 20}});
    EXPECT_EQ(w.GetEntry(1), (W::Entry{kB, 20}));
    EXPECT_EQ(w.GetEntries().size(), 2u);
    w.AppendEntry({kC, 0.5});
    ExpectWeights(w, {10, 20, 0.5});
    w.SetEntries(W::WeightedChoiceAuto, {{kD, 9}});
    EXPECT_EQ(w.GetGlobalIDs(), Ids{kD});
    ExpectWeights(w, {1});
    w.AddEntries({{kA, 3}, {kB, 3}});
    ExpectWeights(w, {1.0 / 3, 1.0 / 3, 1.0 / 3});

    const struct {
        int type;
        double weight;
    } resets[] = {{0, 0}, {1, 0.5}, {2, 0.5}, {3, 0.5}, {4, 100}, {5, 100}};
    for (const auto& r : resets) {
        W two(r.type, Ids{kA, kB}, Weights{7, 8});
        two.ResetWeights();
        ExpectWeights(two, {r.weight, r.weight});
    }
    W unknown(9, Ids{kA}, Weights{7});
    unknown.ResetWeights();
    ExpectWeights(unknown, {7});
}

TEST(WeightedGlobalIDVector, ValidWeights) {
    EXPECT_FALSE(W(W::WeightedChoiceManual, Ids{kA, kB}, Weights{0.5, 0.0}).HasValidWeights());
    EXPECT_TRUE(W(W::WeightedNone, Ids{kA, kB}, Weights{0.5, 0.0}).HasValidWeights());
    EXPECT_TRUE(W(W::WeightedChoiceManual, Ids{kA}, Weights{1e-06}).HasValidWeights());
    EXPECT_FALSE(W(W::WeightedChoiceManual, Ids{kA}, Weights{9e-07}).HasValidWeights());
    EXPECT_FALSE(W(W::WeightedChanceManual, Ids{kA}, Weights{-5}).HasValidWeights());
    EXPECT_TRUE(W(W::WeightedChanceManual).HasValidWeights());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(W(W::WeightedChanceManual, Ids{kA}, Weights{nan}).HasValidWeights());
}

TEST(WeightedGlobalIDVector, Equality) {
    const W base(W::WeightedChanceManual, Ids{kA, kB}, Weights{1.0, 2.0});
    EXPECT_TRUE(base.Equals(W(W::WeightedChanceManual, Ids{kA, kB}, Weights{1.00005, 2.0})));
    EXPECT_FALSE(base.Equals(W(W::WeightedChanceManual, Ids{kA, kB}, Weights{1.0002, 2.0})));
    EXPECT_FALSE(base.Equals(W(W::WeightedChoiceManual, Ids{kA, kB}, Weights{1.0, 2.0})));
    EXPECT_FALSE(base.Equals(W(W::WeightedChanceManual, Ids{kB, kA}, Weights{1.0, 2.0})));
    EXPECT_FALSE(base.Equals(W(W::WeightedChanceManual, Ids{kA, kB}, Weights{1.0})));
}

TEST(WeightedGlobalIDVector, RemovingPositions) {
    W w(W::WeightedChanceManual, Ids{kA, kB, kC, kD}, Weights{1, 2, 3, 4});
    w.RemovePositions({0, 2});
    EXPECT_EQ(w.GetGlobalIDs(), (Ids{kB, kD}));
    ExpectWeights(w, {2, 4});

    W withNull(W::WeightedChanceManual, Ids{kA, kNull, kC, kD}, Weights{1, 2, 3, 4});
    withNull.RemovePositions({0, 3, 17});
    EXPECT_EQ(withNull.GetGlobalIDs(), Ids{kC});
    ExpectWeights(withNull, {3});

    W one(W::WeightedChoiceAuto, Ids{kA, kNull, kC}, Weights{});
    one.MatchWeights();
    one.RemovePositions({0});  // one position erases just that entry, then normalises
    EXPECT_EQ(one.GetGlobalIDs(), (Ids{kNull, kC}));
    ExpectWeights(one, {0.5, 0.5});
    one.RemovePositions({});
    one.RemovePositions({5});
    EXPECT_EQ(one.GetCount(), 2);
}

TEST(WeightedGlobalIDVector, Xml) {
    const W w(W::WeightedChanceManual, Ids{kA, kB}, Weights{12.5, -0.0});
    xml::Group group("Data");
    EXPECT_TRUE(w.WriteXml(&group));
    EXPECT_FALSE(w.WriteXml(nullptr));
    ASSERT_NE(group.GetElement("GlobalIDs"), nullptr);
    EXPECT_EQ(group.GetElement("GlobalIDs")->GetValue(),
              "[01234567-89ab-cdef-0123-456789abcdef,fedcba98-7654-3210-fedc-ba9876543210]");
    EXPECT_EQ(group.GetElement("GlobalIDs")->GetType(), 3);
    EXPECT_EQ(group.GetElement("Weights")->GetValue(), "[12.500000,-0.000000]");
    EXPECT_EQ(group.GetElement("Weights")->GetType(), 2);
    EXPECT_EQ(group.GetElement("WeightedType")->GetValue(), "WeightedChanceManual");
    EXPECT_EQ(group.GetElement("WeightedType")->GetType(), 3);

    W back(W::WeightedChoiceAuto);
    EXPECT_TRUE(back.ReadXml(&group));
    EXPECT_TRUE(back.Equals(w));

    xml::Group empty("Data");
    EXPECT_TRUE(W().WriteXml(&empty));
    EXPECT_EQ(empty.GetElement("GlobalIDs")->GetValue(), "[]");
    EXPECT_EQ(empty.GetElement("Weights")->GetValue(), "[]");
}

TEST(WeightedGlobalIDVector, XmlReadingFillsGaps) {
    // Four ids and two weights: two defaults are added, then normalised.
    xml::Group group("Data");
    group.AddElement(std::make_unique<xml::Element>(
        "GlobalIDs", "[" + kA.ToString() + "," + kB.ToString() + ",nonsense," + kD.ToString() + "]"));
    group.AddElement(std::make_unique<xml::Element>("Weights", std::vector<double>{5, 6}));
    group.AddElement(std::make_unique<xml::Element>("WeightedType", std::string("  WeightedChanceManual ")));
    W w;
    EXPECT_TRUE(w.ReadXml(&group));
    EXPECT_EQ(w.GetType(), W::WeightedChanceManual);
    EXPECT_EQ(w.GetGlobalIDs(), (Ids{kA, kB, kNull, kD}));
    ExpectWeights(w, {5, 6, 100, 100});

    group.AddElement(std::make_unique<xml::Element>("WeightedType", std::string("WeightedChoiceAuto")));
    EXPECT_TRUE(w.ReadXml(&group));
    ExpectWeights(w, {0.25, 0.25, 0.25, 0.25});

    // Missing or unknown type texts give "WeightedNone"; a missing list is empty.
    xml::Group sparse("Data");
    sparse.AddElement(std::make_unique<xml::Element>("Weights", std::vector<double>{5, 6}));
    W s(W::WeightedChanceAuto, Ids{kA}, Weights{1});
    EXPECT_TRUE(s.ReadXml(&sparse));
    EXPECT_EQ(s.GetType(), W::WeightedNone);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.GetWeights().empty());
    sparse.AddElement(std::make_unique<xml::Element>("WeightedType", std::string("Heavy")));
    s.ReadXml(&sparse);
    EXPECT_EQ(s.GetType(), W::WeightedNone);

    W cleared(W::WeightedChanceAuto, Ids{kA}, Weights{1});
    EXPECT_FALSE(cleared.ReadXml(nullptr));
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared.GetType(), W::WeightedChanceAuto);
}

TEST(WeightedGlobalIDVectorAttributeData, ListAndReferenceViews) {
    WeightedGlobalIDVectorAttributeData value(W(W::WeightedChanceManual, Ids{kA, kB, kC}, Weights{1, 2, 3}));
    EXPECT_EQ(value.GetDataType(), 21);
    EXPECT_TRUE(value.IsVector());
    EXPECT_TRUE(value.IsSingleElement());
    EXPECT_TRUE(value.HasObjectReferences());
    EXPECT_EQ(value.GetCount(), 3);
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(value.GetVectorGlobalIDRef(), (Ids{kA, kB, kC}));
    EXPECT_EQ(value.GetVectorDoubleRef(), (Weights{1, 2, 3}));
    EXPECT_EQ(value.GetVectorDouble(), (Weights{1, 2, 3}));
    // The append form gives the weights too, after what the list held.
    Weights appended{9, 8};
    static_cast<const AttributeData&>(value).GetVectorDouble(appended);
    EXPECT_EQ(appended, (Weights{9, 8, 1, 2, 3}));
    EXPECT_EQ(&value.GetWeightedGlobalIDVectorRef(), &value.GetHeldValue());

    std::vector<AttributeObjectReference> refs;
    value.GetObjectReferences(refs);
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[2].id, kC);
    EXPECT_EQ(refs[2].position, 2);

    value.RemoveObjectReference(kB, {1});
    EXPECT_EQ(value.GetVectorGlobalID(), (Ids{kA, kC}));
    EXPECT_EQ(value.GetVectorDouble(), (Weights{1, 3}));
    value.RemoveObjectReference(kC, {0});  // kA is at 0: nothing
    EXPECT_EQ(value.GetCount(), 2);
    value.RemoveObjectReferences({kA, kC}, {{0}, {1}});
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.GetCount(), 0);

    value.SetVectorGlobalID({kD, kA});  // the list becomes unweighted: new entries weigh 0
    EXPECT_EQ(value.GetWeightedGlobalIDVector().GetType(), W::WeightedNone);
    EXPECT_EQ(value.GetVectorDouble(), (Weights{0, 0}));
}

// A list built from lists of different lengths: entry access stays inside
// the lists, and once held by a value every reference can be removed.
TEST(WeightedGlobalIDVectorAttributeData, MismatchedListsStaySafeAndRemovable) {
    W raw(W::WeightedChanceManual, Ids{kA, kB, kC}, Weights{1});
    EXPECT_EQ(raw.GetEntry(2), (W::Entry{kC, 100.0}));
    EXPECT_EQ(raw.GetEntry(7), (W::Entry{px::GlobalID(), 100.0}));
    raw.SetEntry(2, {kD, 5});
    EXPECT_EQ(raw.GetGlobalIDs(), (Ids{kA, kB, kD}));
    EXPECT_EQ(raw.GetWeights().size(), 1u);

    WeightedGlobalIDVectorAttributeData value(raw);
    EXPECT_EQ(value.GetVectorDouble(), (Weights{1, 100, 100}));
    value.RemoveObjectReference(kD, {2});
    EXPECT_EQ(value.GetVectorGlobalID(), (Ids{kA, kB}));

    WeightedGlobalIDVectorAttributeData set;
    set.SetWeightedGlobalIDVector(W(W::WeightedChoiceAuto, Ids{kA, kB}, Weights{}));
    EXPECT_EQ(set.GetVectorDouble(), (Weights{0.5, 0.5}));
    set.RemoveObjectReferences({kA, kB}, {{0}, {1}});
    EXPECT_TRUE(set.IsEmpty());
}

TEST(WeightedGlobalIDVectorAttributeData, CopyEqualityAndXml) {
    const WeightedGlobalIDVectorAttributeData value(W(W::WeightedChoiceManual, Ids{kA, kB}, Weights{0.2, 0.8}));
    const std::unique_ptr<AttributeData> clone = value.Clone();
    EXPECT_TRUE(clone->Equals(value));
    EXPECT_FALSE(value.Equals(GlobalIDVectorAttributeData({kA, kB})));

    WeightedGlobalIDVectorAttributeData copy;
    copy.Copy(GlobalIDVectorAttributeData({kA, kB}));
    EXPECT_EQ(copy.GetWeightedGlobalIDVector().GetType(), W::WeightedNone);
    EXPECT_EQ(copy.GetVectorDouble(), (Weights{0.5, 0.5}));
    copy.Copy(value);
    EXPECT_TRUE(copy.Equals(value));

    xml::Group group("Attr");
    EXPECT_TRUE(value.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetElement("Weights")->GetValue(), "[0.200000,0.800000]");
    WeightedGlobalIDVectorAttributeData back;
    EXPECT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.Equals(value));
    EXPECT_FALSE(back.ReadFromXml(&group, "Missing"));
    EXPECT_TRUE(back.IsEmpty());  // the lists are emptied before the lookup
    EXPECT_FALSE(back.WriteToXml(&group, ""));
}

TEST(AttributePairData, MembersAndEquality) {
    const AttributePairData empty;
    EXPECT_FALSE(empty.HasFirst());
    EXPECT_EQ(empty.GetFirst().GetDataType(), 0);
    EXPECT_EQ(empty.GetSecond().GetDataType(), 0);

    const AttributePairData pair(BoolAttributeData(true), IntAttributeData(3));
    EXPECT_TRUE(pair.GetFirst().GetBool());
    EXPECT_EQ(pair.GetSecond().GetInt(), 3);
    EXPECT_TRUE(pair.Equals(pair));
    EXPECT_TRUE(pair.Equals(AttributePairData(pair)));
    EXPECT_FALSE(pair.Equals(AttributePairData(BoolAttributeData(true), IntAttributeData(4))));
    EXPECT_FALSE(pair.Equals(AttributePairData(BoolAttributeData(true), DoubleAttributeData(3))));
    EXPECT_FALSE(pair.Equals(empty));
    EXPECT_TRUE(empty.Equals(AttributePairData()));

    AttributePairData assigned;
    assigned = pair;
    EXPECT_TRUE(assigned.Equals(pair));
    AttributePairData moved(std::move(assigned));
    EXPECT_TRUE(moved.Equals(pair));
}

TEST(AttributePairData, AssignCopiesInPlaceOrClones) {
    // Present sides keep their kinds and convert; absent sides take clones.
    AttributePairData pair;
    pair.Set(IntAttributeData(2), StringAttributeData("a"));
    EXPECT_EQ(pair.GetFirst().GetDataType(), 2);
    pair.Set(DoubleAttributeData(7.9), IntAttributeData(5));
    EXPECT_EQ(pair.GetFirst().GetDataType(), 2);
    EXPECT_EQ(pair.GetFirst().GetInt(), 7);
    EXPECT_EQ(pair.GetSecond().GetDataType(), 4);
    EXPECT_EQ(pair.GetSecond().GetString(), "5");

    AttributePairData target(BoolAttributeData(true), IntAttributeData(1));
    target.Assign(AttributePairData());  // a missing side reads as the empty value
    EXPECT_FALSE(target.GetFirst().GetBool());
    EXPECT_EQ(target.GetSecond().GetInt(), 0);
    EXPECT_EQ(target.GetSecond().GetDataType(), 2);
}

TEST(AttributePairData, ReferenceRemovalReachesPresentSides) {
    AttributePairData pair(GlobalIDAttributeData(kA), GlobalIDVectorAttributeData({kA, kB}));
    pair.RemoveFirstObjectReference(kA, {-1});
    EXPECT_FALSE(pair.GetFirst().GetGlobalID().IsValid());
    pair.RemoveSecondObjectReferences({kA}, {{0}});
    EXPECT_EQ(pair.GetSecond().GetVectorGlobalID(), Ids{kB});
    pair.RemoveSecondObjectReference(kB, {0});
    EXPECT_TRUE(pair.GetSecond().IsEmpty());

    AttributePairData none;
    none.RemoveFirstObjectReferences({kA}, {{0}});
    none.RemoveSecondObjectReference(kA, {0});
    EXPECT_FALSE(none.HasFirst());
}

TEST(AttributePairData, Xml) {
    const AttributePairData pair(BoolAttributeData(true), GlobalIDAttributeData(kA));
    xml::Group group("Data");
    EXPECT_TRUE(pair.WriteXml(&group));
    EXPECT_FALSE(pair.WriteXml(nullptr));
    const xml::Group* first = group.GetGroup("First");
    const xml::Group* second = group.GetGroup("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetElement("Type")->GetValue(), "DataTypeBool");
    EXPECT_EQ(first->GetElement("Data")->GetValue(), "1");
    EXPECT_EQ(second->GetElement("Type")->GetValue(), "DataTypeGlobalID");
    EXPECT_EQ(second->GetElement("Data")->GetValue(), kA.ToString());

    AttributePairData back(BoolAttributeData(false), GlobalIDAttributeData());
    EXPECT_TRUE(back.ReadXml(&group));
    EXPECT_TRUE(back.Equals(pair));

    // Reading needs both values present and both child groups; "Type" is
    // not consulted.
    AttributePairData absent;
    EXPECT_FALSE(absent.ReadXml(&group));
    EXPECT_FALSE(absent.HasFirst());
    EXPECT_FALSE(back.ReadXml(nullptr));
    xml::Group noSecond("Data");
    noSecond.AddGroup("First")->AddElement(std::make_unique<xml::Element>("Data", std::string("0")));
    EXPECT_FALSE(back.ReadXml(&noSecond));
    EXPECT_FALSE(back.GetFirst().GetBool());

    // An absent side writes as the empty value: its key and no data.
    xml::Group empty("Data");
    EXPECT_TRUE(AttributePairData().WriteXml(&empty));
    EXPECT_EQ(empty.GetGroup("First")->GetElement("Type")->GetValue(), "DataTypeUnknown");
    EXPECT_EQ(empty.GetGroup("First")->GetElement("Data"), nullptr);
}

}  // namespace
