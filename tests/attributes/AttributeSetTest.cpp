#include "attributes/AttributeIssue.h"
#include "attributes/AttributeSet.h"
#include "attributes/IssueSet.h"
#include "core/XmlTree.h"
#include "math/ContinuousDistributions.h"
#include "AttributeTestSupport.h"
#include "TestAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using attrtest::CountAttr;
using attrtest::HeightAttr;
using attrtest::LogCapture;
using attrtest::MembersAttr;
using attrtest::SourceAttr;
using attrtest::SpeedAttr;
using attrtest::WeightsAttr;

// Counts its own destruction.
struct TrackedAttr : AttributeImpl<TrackedAttr, IntAttributeData> {
    explicit TrackedAttr(int* destroyed, int value = 0) : AttributeImpl(IntAttributeData(value)), destroyed_(destroyed) {}
    ~TrackedAttr() override { ++*destroyed_; }
    static inline const int kAttributeID = 150;
    static inline const std::string kXmlName = "AttrTestTracked";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Tracked";

private:
    int* destroyed_;
};

// The tracked attribute's id under another key.
struct RenamedAttr : AttributeImpl<RenamedAttr, IntAttributeData> {
    explicit RenamedAttr(int value) : AttributeImpl(IntAttributeData(value)) {}
    static inline const int kAttributeID = TrackedAttr::kAttributeID;
    static inline const std::string kXmlName = "AttrTestRenamed";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Renamed";
};

// A speed, a count and a height, with recording callbacks.
struct Owner {
    AttributeSet set;
    std::vector<std::string> validated;
    std::vector<std::string> changed;
    bool accept = true;

    Owner() {
        set.SetValidator([this](const Attribute& attribute, const AttributeData&) {
            validated.push_back(attribute.GetXmlName());
            return accept;
        });
        set.SetChangeHandler(
            [this](const Attribute& attribute, const AttributeData&) { changed.push_back(attribute.GetXmlName()); });
        set.AddAttribute(std::make_unique<SpeedAttr>());
        set.AddAttribute(std::make_unique<CountAttr>());
        set.AddAttribute(std::make_unique<HeightAttr>());
    }
};

// ------------------------------------------------------------ contents

TEST(AttributeSet, AddingAndFinding) {
    int destroyed = 0;
    AttributeSet set;
    set.AddAttribute(nullptr);
    set.AddAttribute(std::make_unique<TrackedAttr>(&destroyed, 1));
    set.AddAttribute(std::make_unique<TrackedAttr>(&destroyed, 2));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(set.GetAttributeCount(), 1u);
    EXPECT_EQ(set.GetAttribute(TrackedAttr::kAttributeID)->GetInt(), 2);
    EXPECT_EQ(set.GetAttribute("AttrTestTracked")->GetInt(), 2);

    set.AddAttribute(std::make_unique<SpeedAttr>());
    const AttributeSet& view = set;
    EXPECT_EQ(view.GetAttribute(SpeedAttr::kAttributeID), view.GetAttribute("AttrTestSpeed"));
    EXPECT_EQ(view.GetAttributeID("AttrTestSpeed"), SpeedAttr::kAttributeID);
    EXPECT_EQ(view.GetAttributeID("AttrNever"), -1);
    EXPECT_EQ(view.GetXmlName(SpeedAttr::kAttributeID), "AttrTestSpeed");
    EXPECT_EQ(view.GetXmlName(999), "");
    EXPECT_EQ(view.GetAttribute(999), nullptr);
    EXPECT_EQ(view.GetAttribute("AttrNever"), nullptr);
    EXPECT_TRUE(view.HasAttribute(SpeedAttr::kAttributeID));
    EXPECT_TRUE(view.HasAttribute("AttrTestSpeed"));
    EXPECT_FALSE(view.HasAttribute("AttrNever"));

    std::unique_ptr<Attribute> detached = set.DetachAttribute(SpeedAttr::kAttributeID);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetXmlName(), "AttrTestSpeed");
    EXPECT_FALSE(set.HasAttribute("AttrTestSpeed"));
    EXPECT_EQ(set.DetachAttribute(SpeedAttr::kAttributeID), nullptr);

    EXPECT_TRUE(set.RemoveAttribute(TrackedAttr::kAttributeID));
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(set.RemoveAttribute(TrackedAttr::kAttributeID));
    EXPECT_FALSE(set.HasAttribute("AttrTestTracked"));
    EXPECT_EQ(set.GetAttributeCount(), 0u);
}

TEST(AttributeSet, ReplacingUnderTheSameIdKeepsTheOldKey) {
    int destroyed = 0;
    AttributeSet set;
    set.AddAttribute(std::make_unique<TrackedAttr>(&destroyed, 1));
    set.AddAttribute(std::make_unique<RenamedAttr>(2));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(set.GetAttributeCount(), 1u);
    // Both keys name the id, and so the attribute now stored under it.
    for (const char* key : {"AttrTestTracked", "AttrTestRenamed"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(set.HasAttribute(key));
        EXPECT_EQ(set.GetAttributeID(key), TrackedAttr::kAttributeID);
        ASSERT_NE(set.GetAttribute(key), nullptr);
        EXPECT_EQ(set.GetAttribute(key)->GetInt(), 2);
    }
    EXPECT_EQ(set.GetXmlName(TrackedAttr::kAttributeID), "AttrTestRenamed");

    // A file naming the old key reads into the attribute under that id.
    xml::Group written("Attributes");
    set.GetAttribute(TrackedAttr::kAttributeID)->SetData(IntAttributeData(7));
    set.WriteXml(&written);
    set.GetAttribute(TrackedAttr::kAttributeID)->SetData(IntAttributeData(2));
    xml::Group group("Attributes");
    group.AddNode(written.GetGroup("AttrTestRenamed")->Clone("AttrTestTracked"));
    IssueSet issues;
    EXPECT_TRUE(set.ReadXml(&group, issues));
    EXPECT_TRUE(issues.GetIssues().empty());
    EXPECT_EQ(set.GetAttribute(TrackedAttr::kAttributeID)->GetInt(), 7);

    // Removing the attribute takes every key naming it.
    EXPECT_TRUE(set.RemoveAttribute(TrackedAttr::kAttributeID));
    EXPECT_FALSE(set.HasAttribute("AttrTestTracked"));
    EXPECT_FALSE(set.HasAttribute("AttrTestRenamed"));
    EXPECT_EQ(set.GetAttributeID("AttrTestTracked"), -1);
}

TEST(AttributeSet, Links) {
    AttributeSet set;
    EXPECT_FALSE(set.HasLinks(1));
    EXPECT_TRUE(set.GetLinks(1).empty());
    set.AddLink(1, 5);
    set.AddLink(1, 3);
    set.AddLink(1, 5);
    set.AddLink(2, 3);
    EXPECT_EQ(set.GetLinks(1), (std::vector<int>{5, 3, 5}));
    EXPECT_TRUE(set.HasLinks(2));
    EXPECT_FALSE(set.HasLinks(3));

    const AttributeSet copy(set);
    EXPECT_EQ(copy.GetLinks(1), (std::vector<int>{5, 3, 5}));
    AttributeSet assigned;
    assigned.AddLink(9, 9);
    assigned = set;
    EXPECT_FALSE(assigned.HasLinks(9));
    EXPECT_EQ(assigned.GetLinks(2), std::vector<int>{3});
    set.Clear();
    EXPECT_FALSE(set.HasLinks(1));
}

// ------------------------------------------------------------ callbacks

TEST(AttributeSet, EveryAttributeCarriesTheSetsCallbacks) {
    Owner owner;
    // Added before and after the functions were set.
    owner.set.AddAttribute(std::make_unique<MembersAttr>());
    EXPECT_TRUE(owner.set.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(3)));
    EXPECT_TRUE(owner.set.GetAttribute(MembersAttr::kAttributeID)->SetValue(std::vector<px::GlobalID>{
        px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef")}));
    EXPECT_EQ(owner.changed, (std::vector<std::string>{"AttrTestSpeed", "AttrTestMembers"}));

    // A validator set later reaches every attribute already present.
    int vetoes = 0;
    owner.set.SetValidator([&](const Attribute&, const AttributeData&) { return ++vetoes < 0; });
    EXPECT_FALSE(owner.set.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(8)));
    EXPECT_EQ(vetoes, 1);
}

TEST(AttributeSet, CopiesAndMoves) {
    Owner owner;
    owner.set.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(5));
    owner.changed.clear();

    // A copy carries the same functions and independent attributes.
    AttributeSet copy(owner.set);
    EXPECT_TRUE(copy.Equals(owner.set));
    EXPECT_NE(copy.GetAttribute(CountAttr::kAttributeID), owner.set.GetAttribute(CountAttr::kAttributeID));
    copy.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(6));
    EXPECT_EQ(owner.set.GetAttribute(CountAttr::kAttributeID)->GetInt(), 5);
    EXPECT_EQ(owner.changed, std::vector<std::string>{"AttrTestCount"});

    // Assignment keeps the target's own functions and installs them.
    std::vector<std::string> targetChanges;
    AttributeSet target;
    target.SetChangeHandler([&](const Attribute& a, const AttributeData&) { targetChanges.push_back(a.GetXmlName()); });
    target.AddAttribute(std::make_unique<WeightsAttr>());
    target = owner.set;
    EXPECT_FALSE(target.HasAttribute("AttrTestWeights"));
    EXPECT_TRUE(target.Equals(owner.set));
    target.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(7));
    EXPECT_EQ(targetChanges, std::vector<std::string>{"AttrTestSpeed"});
    EXPECT_EQ(owner.changed.size(), 1u);

    // A move takes attributes and functions and leaves the source empty.
    AttributeSet moved(std::move(target));
    EXPECT_EQ(moved.GetAttributeCount(), 3u);
    EXPECT_EQ(target.GetAttributeCount(), 0u);  // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(target.HasAttribute("AttrTestSpeed"));
    moved.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(1));
    EXPECT_EQ(targetChanges, (std::vector<std::string>{"AttrTestSpeed", "AttrTestCount"}));
}

// ------------------------------------------------------------ whole set

TEST(AttributeSet, Equality) {
    Owner a;
    Owner b;
    EXPECT_TRUE(a.set.Equals(a.set));
    EXPECT_TRUE(a.set.Equals(b.set));
    EXPECT_TRUE(AttributeSet().Equals(AttributeSet()));

    // A difference in a NotCompared attribute does not count.
    a.set.GetAttribute(CountAttr::kAttributeID)->SetFlag(Attribute::NotCompared, true);
    b.set.GetAttribute(CountAttr::kAttributeID)->SetFlag(Attribute::NotCompared, true);
    b.set.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(40));
    EXPECT_TRUE(a.set.Equals(b.set));

    b.set.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(40));
    EXPECT_FALSE(a.set.Equals(b.set));

    // The same count of different ids.
    Owner c;
    c.set.RemoveAttribute(HeightAttr::kAttributeID);
    c.set.AddAttribute(std::make_unique<WeightsAttr>());
    EXPECT_FALSE(Owner().set.Equals(c.set));
    c.set.RemoveAttribute(WeightsAttr::kAttributeID);
    EXPECT_FALSE(Owner().set.Equals(c.set));
}

TEST(AttributeSet, ValidationChecksEveryAttribute) {
    AttributeSet set;
    set.AddAttribute(std::make_unique<SpeedAttr>());                  // valid
    set.AddAttribute(std::make_unique<MembersAttr>());                // empty: 6002
    set.AddAttribute(std::make_unique<WeightsAttr>());                // empty but allowed
    set.GetAttribute(WeightsAttr::kAttributeID)->SetFlag(Attribute::EmptyAllowed, true);
    const UniformDistribution backwards(3, 1);
    set.AddAttribute(std::make_unique<HeightAttr>(DistributionAttributeData(&backwards)));  // invalid: 6001
    auto skipped = std::make_unique<CountAttr>(DistributionAttributeData());
    skipped->SetFlag(Attribute::NotValidated, true);
    set.AddAttribute(std::move(skipped));
    // Empty is allowed, but the empty value is also invalid: 6001, not 6002.
    auto emptyInvalid = std::make_unique<SourceAttr>(DistributionAttributeData());
    emptyInvalid->SetFlag(Attribute::EmptyAllowed, true);
    ASSERT_TRUE(emptyInvalid->GetData().IsEmpty());
    ASSERT_FALSE(emptyInvalid->GetData().IsValid());
    set.AddAttribute(std::move(emptyInvalid));

    IssueSet issues;
    EXPECT_FALSE(set.Validate(issues));
    std::multiset<std::pair<int, std::string>> found;
    for (const auto& issue : issues.GetIssues()) {
        found.emplace(issue->GetCode(), issue->GetData("AttributeName").GetString());
    }
    EXPECT_EQ(found, (std::multiset<std::pair<int, std::string>>{
                         {6001, "AttrTestHeight"}, {6001, "AttrTestSource"}, {6002, "AttrTestMembers"}}));
    // The attribute's own missing-value text goes with the issue.
    for (const auto& issue : issues.GetIssues()) {
        if (issue->GetCode() == 6002) {
            EXPECT_EQ(issue->GetData("AttributeTitle").GetString(), "No members chosen");
        }
    }

    // Disabled attributes are not asked.
    set.SetEnabledPredicate([](const Attribute& a) { return a.GetID() != HeightAttr::kAttributeID; });
    IssueSet fewer;
    set.GetAttribute(SourceAttr::kAttributeID)->SetFlag(Attribute::NotValidated, true);
    EXPECT_FALSE(set.Validate(fewer));
    ASSERT_EQ(fewer.GetIssues().size(), 1u);
    EXPECT_EQ(fewer.GetIssues()[0]->GetCode(), 6002);

    // An invalid attribute that is not validated alone: true, nothing added.
    set.GetAttribute(MembersAttr::kAttributeID)->SetFlag(Attribute::NotValidated, true);
    IssueSet none;
    EXPECT_TRUE(set.Validate(none));
    EXPECT_TRUE(none.GetIssues().empty());
}

// Three attributes as written by a set, each under its own group.
std::unique_ptr<xml::Group> WrittenAttributes(double speed, int count) {
    AttributeSet set;
    set.AddAttribute(std::make_unique<SpeedAttr>(DoubleAttributeData(speed)));
    set.AddAttribute(std::make_unique<CountAttr>(IntAttributeData(count)));
    auto group = std::make_unique<xml::Group>("Attributes");
    EXPECT_TRUE(set.WriteXml(group.get()));
    return group;
}

TEST(AttributeSet, ReadingResetsThenReadsEachChild) {
    Owner owner;
    Attribute* speed = owner.set.GetAttribute(SpeedAttr::kAttributeID);
    Attribute* count = owner.set.GetAttribute(CountAttr::kAttributeID);
    Attribute* height = owner.set.GetAttribute(HeightAttr::kAttributeID);
    speed->SetData(DoubleAttributeData(9));
    count->SetData(IntAttributeData(9));
    height->SetDistribution(std::make_shared<ConstantDistribution>(2));
    height->SetFlag(Attribute::KeepsValueOnReset, true);
    count->SetFlag(Attribute::NotSaved, true);
    owner.changed.clear();

    // A saved attribute, a not-saved one and a name the object does not have.
    std::unique_ptr<xml::Group> group = WrittenAttributes(4, 7);
    group->AddGroup("AttrRetired");
    IssueSet issues;
    LogCapture log;
    EXPECT_TRUE(owner.set.ReadXml(group.get(), issues));

    EXPECT_EQ(speed->GetDouble(), 4);
    EXPECT_EQ(count->GetInt(), 3);                        // back to its default, not read
    EXPECT_EQ(height->GetData().GetDistribution()->GetMean(), 2);  // kept through the reset
    // The reset ran through the write path; the read itself does not.
    std::sort(owner.changed.begin(), owner.changed.end());
    EXPECT_EQ(owner.changed, (std::vector<std::string>{"AttrTestCount", "AttrTestSpeed"}));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[DEBUG] Skipping read of attribute AttrTestCount as attribute "
                                                    "is not configured to be saved"});
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 6007);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeXmlName").GetString(), "AttrRetired");
    EXPECT_EQ(issues.GetIssues()[0]->Compile(nullptr).summary, "Unable to read data for unknown property 'AttrRetired'");
}

TEST(AttributeSet, AFailedReadBecomesIssue6008) {
    Owner owner;
    // The count is written as a number of another type.
    auto group = std::make_unique<xml::Group>("Attributes");
    xml::Group* child = group->AddGroup("AttrTestCount");
    child->AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeDouble")));
    child->AddElement(std::make_unique<xml::Element>("Data", 2.0));
    // The height's group lacks its data.
    group->AddGroup("AttrTestHeight")->AddElement(
        std::make_unique<xml::Element>("Type", std::string("DataTypeDistribution")));

    IssueSet issues;
    LogCapture log;
    EXPECT_TRUE(owner.set.ReadXml(group.get(), issues));
    std::set<std::string> unreadable;
    for (const auto& issue : issues.GetIssues()) {
        EXPECT_EQ(issue->GetCode(), 6008);
        EXPECT_EQ(issue->GetData("AttributeName").GetString(), issue->GetData("AttributeXmlName").GetString());
        unreadable.insert(issue->GetData("AttributeXmlName").GetString());
    }
    EXPECT_EQ(unreadable, (std::set<std::string>{"AttrTestCount", "AttrTestHeight"}));
    EXPECT_EQ(owner.set.GetAttribute(CountAttr::kAttributeID)->GetInt(), 3);
    EXPECT_EQ(log.Lines().size(), 1u);  // the type mismatch
}

TEST(AttributeSet, ReadingNoGroupChangesNothing) {
    Owner owner;
    owner.set.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(9));
    IssueSet issues;
    EXPECT_FALSE(owner.set.ReadXml(nullptr, issues));
    EXPECT_FALSE(owner.set.ReadXml(nullptr));
    EXPECT_EQ(owner.set.GetAttribute(SpeedAttr::kAttributeID)->GetDouble(), 9);
    EXPECT_TRUE(issues.GetIssues().empty());

    // The form without an issue set reads the same and drops the issues.
    std::unique_ptr<xml::Group> group = WrittenAttributes(4, 7);
    group->AddGroup("AttrRetired");
    EXPECT_TRUE(owner.set.ReadXml(group.get()));
    EXPECT_EQ(owner.set.GetAttribute(CountAttr::kAttributeID)->GetInt(), 7);
}

TEST(AttributeSet, ResetHandlersMayChangeTheSet) {
    // A change handler that removes the attribute being reset and adds another.
    AttributeSet set;
    set.AddAttribute(std::make_unique<SpeedAttr>(DoubleAttributeData(2)));
    set.AddAttribute(std::make_unique<CountAttr>(IntAttributeData(2)));
    set.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(5));
    set.GetAttribute(CountAttr::kAttributeID)->SetData(IntAttributeData(5));
    std::vector<std::string> reset;
    set.SetChangeHandler([&](const Attribute& changed, const AttributeData&) {
        reset.push_back(changed.GetXmlName());
        set.RemoveAttribute(changed.GetID());
        set.AddAttribute(std::make_unique<WeightsAttr>());
    });
    const auto group = std::make_unique<xml::Group>("Attributes");
    EXPECT_TRUE(set.ReadXml(group.get()));
    std::sort(reset.begin(), reset.end());
    EXPECT_EQ(reset, (std::vector<std::string>{"AttrTestCount", "AttrTestSpeed"}));
    EXPECT_EQ(set.GetAttributeCount(), 1u);
    EXPECT_TRUE(set.HasAttribute(WeightsAttr::kAttributeID));
}

TEST(AttributeSet, WritingLeavesOutNotSavedAttributes) {
    Owner owner;
    owner.set.GetAttribute(SpeedAttr::kAttributeID)->SetData(DoubleAttributeData(0.75));
    owner.set.GetAttribute(HeightAttr::kAttributeID)->SetDistribution(std::make_shared<UniformDistribution>(1, 2));
    owner.set.GetAttribute(CountAttr::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    xml::Group group("Attributes");
    group.AddGroup("AttrTestSpeed")->AddElement(std::make_unique<xml::Element>("Old", 1));
    EXPECT_TRUE(owner.set.WriteXml(&group));
    EXPECT_FALSE(owner.set.WriteXml(nullptr));
    EXPECT_EQ(group.GetChildCount(), 2u);
    EXPECT_EQ(group.GetGroup("AttrTestCount"), nullptr);
    ASSERT_NE(group.GetGroup("AttrTestSpeed"), nullptr);
    EXPECT_EQ(group.GetGroup("AttrTestSpeed")->GetElement("Old"), nullptr);  // replaced

    // Read back into a fresh object.
    Owner other;
    IssueSet issues;
    EXPECT_TRUE(other.set.ReadXml(&group, issues));
    EXPECT_TRUE(issues.GetIssues().empty());
    EXPECT_EQ(other.set.GetAttribute(SpeedAttr::kAttributeID)->GetDouble(), 0.75);
    EXPECT_TRUE(other.set.GetAttribute(HeightAttr::kAttributeID)->IsEqual(*owner.set.GetAttribute(HeightAttr::kAttributeID)));
}

TEST(AttributeSet, DumpAndFloatWrites) {
    AttributeSet set;
    set.AddAttribute(std::make_unique<SpeedAttr>(DoubleAttributeData(0.5)));
    set.AddAttribute(std::make_unique<CountAttr>(IntAttributeData(4)));
    int changes = 0;
    set.SetChangeHandler([&](const Attribute&, const AttributeData&) { ++changes; });
    EXPECT_FALSE(SetFloatAttribute(set, SpeedAttr::kAttributeID, 0.5f));
    EXPECT_TRUE(SetFloatAttribute(set, SpeedAttr::kAttributeID, 1.25f));
    EXPECT_FALSE(SetFloatAttribute(set, 999, 1.25f));
    EXPECT_EQ(changes, 1);

    LogCapture log;
    GlobalLog << vq::Log::INFO;
    set.Dump(GlobalLog, "");
    std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[INFO] Attribute Count: 2");
    std::sort(lines.begin() + 1, lines.end());
    EXPECT_EQ(lines[1], "  Name=AttrTestCount, ID=102, Type=DataTypeInt, Data=4");
    EXPECT_EQ(lines[2], "  Name=AttrTestSpeed, ID=101, Type=DataTypeDouble, Data=1.25");
}

}  // namespace
