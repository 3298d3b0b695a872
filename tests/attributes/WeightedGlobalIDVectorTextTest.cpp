#include "attributes/AttributeImpl.h"
#include "attributes/AttributeIssue.h"
#include "attributes/AttributeSet.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorText.h"
#include "core/Exception.h"
#include "core/XmlTree.h"
#include "AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using W = WeightedGlobalIDVector;
using Entries = std::vector<W::Entry>;

const px::GlobalID kG = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
const px::GlobalID kH = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
const px::GlobalID kK = px::GlobalID::S_FromString("00000000000000000000000000000003");
const std::string g = kG.ToString();
const std::string h = kH.ToString();
const px::GlobalID kNull;

TEST(WeightedGlobalIDVectorText, WritesPairsWithoutBlanks) {
    EXPECT_EQ(ToString(W()), "[]");
    EXPECT_EQ(ToString(W(W::WeightedChanceManual), 4), "[]");

    const W two(W::WeightedChoiceManual, Entries{{kG, 0.5}, {kH, 0.25}});
    EXPECT_EQ(ToString(two), "[[" + g + ",0.5],[" + h + ",0.25]]");
    EXPECT_EQ(g.size(), 36u);

    struct Case {
        double weight;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {1.0 / 3, 0, "0.333333"}, {1e-07, 0, "1e-07"},  {1234567.0, 0, "1.23457e+06"}, {100, 0, "100"},
        {1.0 / 3, 2, "0.33"},     {0.5, 6, "0.500000"}, {-0.0, 3, "-0.000"},          {2, -1, "2"},
    };
    for (const Case& c : cases) {
        const W one(W::WeightedChanceManual, Entries{{kG, c.weight}});
        EXPECT_EQ(ToString(one, c.precision), "[[" + g + "," + c.text + "]]") << c.text;
    }
}

TEST(WeightedGlobalIDVectorText, ReadsLenientlyIntoTypeNone) {
    const W fallback(W::WeightedChanceAuto, Entries{{kK, 100}});
    struct Case {
        std::string text;
        Entries expected;
    };
    const Case cases[] = {
        {"[]", {}},
        {"[[" + g + ",1],[" + h + "]]", {{kG, 1}, {kNull, 0}}},
        {" [ [ " + g + " , 0.5 ] , [" + h + ", 2 ] ] ", {{kG, 0.5}, {kH, 2}}},
        {"([" + g + ",3],{" + h + ",4})", {{kG, 3}, {kH, 4}}},
        // Fields: an unreadable id or weight reads as null or 0.0 alone.
        {"[[nonsense,7],[" + g + ",heavy]]", {{kNull, 7}, {kG, 0}}},
        {"[[" + g + ",],[," + "5]]", {{kG, 0}, {kNull, 5}}},
        // Items of another field count, and empty items, read (null, 0.0).
        {"[[" + g + ",1,2],[],,[" + h + ",1]]", {{kNull, 0}, {kNull, 0}, {kNull, 0}, {kH, 1}}},
        // Without the outer brackets the text is the list body itself.
        {"[" + g + ",1]", {{kNull, 0}, {kNull, 0}}},
        {"[" + g + ",1],[" + h + ",2]", {{kG, 1}, {kH, 2}}},
        {"[[" + g + ",0.5]", {{kNull, 0}}},
    };
    for (const Case& c : cases) {
        const W read = FromStringOr(c.text, fallback);
        EXPECT_EQ(read.GetType(), W::WeightedNone) << c.text;
        EXPECT_EQ(read.GetEntries(), c.expected) << c.text;
        EXPECT_EQ(read.GetWeights().size(), read.GetGlobalIDs().size()) << c.text;
    }
    for (const char* blank : {"", " ", "   "}) EXPECT_TRUE(FromStringOr(blank, fallback).Equals(fallback)) << blank;

    // What the writer gives reads back, at the precision written.
    const W list(W::WeightedNone, Entries{{kG, 0.126}, {kH, 1.0 / 3}, {kNull, 7}});
    EXPECT_EQ(FromStringOr(ToString(list), W()).GetEntries(), (Entries{{kG, 0.126}, {kH, 0.333333}, {kNull, 7}}));
    EXPECT_EQ(FromStringOr(ToString(list, 2), W()).GetEntries(), (Entries{{kG, 0.13}, {kH, 0.33}, {kNull, 7}}));
}

TEST(WeightedGlobalIDVectorText, ReadsAnElementOrTheFallback) {
    xml::Group group("Event");
    group.AddElement(std::make_unique<xml::Element>("Origins", "[[" + g + ",2]]"));
    const W fallback(W::WeightedChanceAuto, Entries{{kK, 100}});
    EXPECT_EQ(ReadWeightedGlobalIDVectorElement(group, "Origins", fallback, true).GetEntries(), (Entries{{kG, 2}}));
    EXPECT_TRUE(ReadWeightedGlobalIDVectorElement(group, "Exits", fallback, false).Equals(fallback));
    try {
        ReadWeightedGlobalIDVectorElement(group, "Exits", fallback, true);
        ADD_FAILURE() << "a required element that is missing must raise";
    } catch (const vq::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to find element Exits in group Event");
    }
}

TEST(WeightedGlobalIDVectorAttributeData, EqualityValidityAndText) {
    using V = WeightedGlobalIDVectorAttributeData;
    const V base(W(W::WeightedChoiceManual, Entries{{kG, 0.0}, {kH, 1.0}}));
    EXPECT_EQ(base.GetDataType(), 21);
    // Weights 0.0001 apart differ; closer ones are equal.
    EXPECT_FALSE(base.Equals(V(W(W::WeightedChoiceManual, Entries{{kG, 0.0001}, {kH, 1.0}}))));
    EXPECT_TRUE(base.Equals(V(W(W::WeightedChoiceManual, Entries{{kG, 0.00009}, {kH, 1.0}}))));

    struct Case {
        int type;
        double weight;
        bool valid;
    };
    const Case cases[] = {
        {W::WeightedNone, 0.0, true},         {W::WeightedNone, -3.0, true},
        {W::WeightedChoiceManual, 1e-06, true}, {W::WeightedChoiceManual, 9.9e-07, false},
        {W::WeightedChanceManual, 0.0, false},  {W::WeightedChanceManual, 50, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V(W(c.type, Entries{{kG, 1}, {kH, c.weight}})).IsValid(), c.valid) << c.type << " " << c.weight;
    }

    // Empty: "[]", and a child group with empty lists.
    const V empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetString(), "[]");
    xml::Group group("Attr");
    EXPECT_TRUE(empty.WriteToXml(&group, "Data"));
    ASSERT_NE(group.GetGroup("Data"), nullptr);
    EXPECT_EQ(group.GetGroup("Data")->GetElement("GlobalIDs")->GetValue(), "[]");
    EXPECT_EQ(group.GetGroup("Data")->GetElement("Weights")->GetValue(), "[]");
    EXPECT_EQ(group.GetGroup("Data")->GetElement("WeightedType")->GetValue(), "WeightedNone");

    // The string views give the text form.
    const std::string text = "[[" + g + ",0],[" + h + ",1]]";
    EXPECT_EQ(base.GetString(), text);
    EXPECT_EQ(base.GetVectorString(), std::vector<std::string>{text});
}

TEST(WeightedGlobalIDVectorAttributeData, SettingTextOrIdsMakesTheListUnweighted) {
    WeightedGlobalIDVectorAttributeData value(W(W::WeightedChanceManual, Entries{{kG, 20}, {kH, 30}}));
    value.SetString("[[" + h + ",0.75],[" + g + "]]");
    EXPECT_EQ(value.GetWeightedGlobalIDVector().GetType(), W::WeightedNone);
    EXPECT_EQ(value.GetWeightedGlobalIDVector().GetEntries(), (Entries{{kH, 0.75}, {kNull, 0}}));
    value.SetString("  ");
    EXPECT_TRUE(value.IsEmpty());

    WeightedGlobalIDVectorAttributeData ids(W(W::WeightedChoiceManual, Entries{{kG, 0.2}, {kH, 0.8}}));
    ids.SetVectorGlobalID({kH, kG, kK});
    EXPECT_EQ(ids.GetWeightedGlobalIDVector().GetType(), W::WeightedNone);
    EXPECT_EQ(ids.GetVectorGlobalID(), (std::vector<px::GlobalID>{kH, kG, kK}));
    EXPECT_EQ(ids.GetVectorDouble(), (std::vector<double>{0.2, 0.8, 0.0}));

    // Removing referenced entries: one position erases id and weight; two
    // positions drop both entries together.
    WeightedGlobalIDVectorAttributeData three(W(W::WeightedChanceManual, Entries{{kG, 1}, {kH, 2}, {kK, 3}}));
    three.RemoveObjectReference(kH, {1});
    EXPECT_EQ(three.GetWeightedGlobalIDVector().GetEntries(), (Entries{{kG, 1}, {kK, 3}}));
    WeightedGlobalIDVectorAttributeData ends(W(W::WeightedChanceManual, Entries{{kG, 1}, {kH, 2}, {kG, 3}}));
    ends.RemoveObjectReference(kG, {0, 2});
    EXPECT_EQ(ends.GetWeightedGlobalIDVector().GetEntries(), (Entries{{kH, 2}}));
}

struct AvatarsAttr : AttributeImpl<AvatarsAttr, WeightedGlobalIDVectorAttributeData> {
    AvatarsAttr() : AttributeImpl(WeightedGlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = 160;
    static inline const std::string kXmlName = "AttrTestAvatars";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Avatars";
};

struct RateAttr : AttributeImpl<RateAttr, IntAttributeData> {
    RateAttr() : AttributeImpl(IntAttributeData(1)) {}
    static inline const int kAttributeID = 161;
    static inline const std::string kXmlName = "AttrTestRate";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Rate";
};

TEST(WeightedGlobalIDVectorAttributeData, AMissingGroupIsAnsweredNotRaised) {
    WeightedGlobalIDVectorAttributeData value(W(W::WeightedChanceManual, Entries{{kG, 5}}));
    xml::Group holder("Attr");
    holder.AddElement(std::make_unique<xml::Element>("Data", std::string("[]")));  // an element, no group
    bool read = true;
    EXPECT_NO_THROW(read = value.ReadFromXml(&holder, "Data"));
    EXPECT_FALSE(read);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.GetWeightedGlobalIDVector().GetType(), W::WeightedChanceManual);
    EXPECT_FALSE(value.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(value.ReadFromXml(&holder, ""));

    // Read as part of a whole object: issue 6008 for the list, the rest loads.
    AttributeSet set;
    set.AddAttribute(std::make_unique<AvatarsAttr>());
    set.AddAttribute(std::make_unique<RateAttr>());
    xml::Group attributes("Attributes");
    attributes.AddGroup("AttrTestAvatars")
        ->AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeVectorWeightedGlobalID")));
    xml::Group* rate = attributes.AddGroup("AttrTestRate");
    rate->AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeInt")));
    rate->AddElement(std::make_unique<xml::Element>("Data", 7));
    IssueSet issues;
    EXPECT_TRUE(set.ReadXml(&attributes, issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 6008);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeXmlName").GetString(), "AttrTestAvatars");
    EXPECT_EQ(set.GetAttribute(RateAttr::kAttributeID)->GetInt(), 7);
}

}  // namespace
