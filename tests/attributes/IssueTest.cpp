#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "math/ContinuousDistributions.h"
#include "AttributeTestSupport.h"
#include "IssueTestSupport.h"
#include "TestAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using attrtest::EchoTranslator;
using attrtest::FakeContainer;
using attrtest::FakeObject;
using attrtest::MakeId;
using attrtest::MembersAttr;
using attrtest::PlainIssue;
using attrtest::SpeedAttr;

// A portal named "North Gate" in a container, and a walking-speed attribute.
struct Scene {
    FakeObject gate{MakeId(1), "North Gate", "Portal"};
    FakeObject floor{MakeId(2), "Level 1", "Floor"};
    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    SpeedAttr speed;
    MembersAttr members;

    Scene() {
        container->Add(gate);
        container->Add(floor);
    }
    CompiledIssue Compile(const Issue& issue) const { return issue.Compile(container); }
};

// ------------------------------------------------------------ categories

TEST(IssueSet, HasErrorsOnlyForCategories3To5) {
    const bool expected[] = {false, false, false, true, true, true};
    for (int category = 0; category < 6; ++category) {
        SCOPED_TRACE(category);
        IssueSet set;
        set.AddIssue(std::make_shared<PlainIssue>(category, "x"));
        EXPECT_EQ(set.HasErrors(), expected[category]);
        EXPECT_EQ(set.GetCategoryCount(category), 1);
        EXPECT_EQ(set.GetIssues().size(), 1u);
    }
    // Categories outside the six are kept but counted nowhere.
    IssueSet set;
    set.AddIssue(std::make_shared<PlainIssue>(9, "x"));
    set.AddIssue(nullptr);
    EXPECT_EQ(set.GetIssues().size(), 1u);
    EXPECT_FALSE(set.HasErrors());
    EXPECT_EQ(set.GetCategoryCount(9), 0);
}

// ------------------------------------------------------------ makers

TEST(AttributeIssue, MakersSetCodesAndNamedValues) {
    Scene s;
    const std::unique_ptr<Distribution> uniform = std::make_unique<UniformDistribution>(2, 1);
    struct Case {
        const char* name;
        std::shared_ptr<AttributeIssue> issue;
        int code;
        std::vector<std::pair<std::string, std::string>> texts;  // named values as text
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"invalid value", AttributeIssue::MakeInvalidValue(&s.speed), 6001,
         {{"AttributeName", "AttrTestSpeed"}, {"AttributeDisplayName", "Walking Speed"}, {"AttributeTitle", ""}},
         {}},
        {"invalid value, own text", AttributeIssue::MakeInvalidValue(&s.members), 6001,
         {{"AttributeName", "AttrTestMembers"}, {"AttributeTitle", "Members must be floors"}},
         {}},
        {"missing value, own text", AttributeIssue::MakeMissingValue(&s.members), 6002,
         {{"AttributeTitle", "No members chosen"}},
         {}},
        {"invalid distribution", AttributeIssue::MakeInvalidDistribution(uniform), 6004,
         {{"DistributionType", "Uniform"}},
         {"AttributeName"}},
        {"no distribution", AttributeIssue::MakeInvalidDistribution(nullptr), 6004, {}, {"DistributionType"}},
        {"above maximum", AttributeIssue::MakeAboveMaximum("Speed", 2.5, 2), 6005,
         {{"DataValueName", "Speed"}, {"DataValue", "2.5"}, {"DataMax", "2"}},
         {"DataMin"}},
        {"above maximum, no name", AttributeIssue::MakeAboveMaximum("", 2.5, 2), 6005, {}, {"DataValueName"}},
        {"value above maximum", AttributeIssue::MakeValueAboveMaximum(3, 2), 6005, {{"DataValueName", "Value"}}, {}},
        {"below minimum", AttributeIssue::MakeBelowMinimum("Count", -1, 0), 6006,
         {{"DataValueName", "Count"}, {"DataValue", "-1"}, {"DataMin", "0"}},
         {"DataMax"}},
        {"value below minimum", AttributeIssue::MakeValueBelowMinimum(-1, 0), 6006, {{"DataValueName", "Value"}}, {}},
        {"unknown property", AttributeIssue::MakeUnknownProperty("AttrOld"), 6007,
         {{"AttributeXmlName", "AttrOld"}},
         {"AttributeName"}},
        {"unreadable data", AttributeIssue::MakeUnreadableData(&s.speed, "AttrTestSpeed"), 6008,
         {{"AttributeXmlName", "AttrTestSpeed"}, {"AttributeName", "AttrTestSpeed"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetCategory(), 3);
        for (const auto& [name, text] : c.texts) {
            EXPECT_EQ(c.issue->GetDataType(name) != 0, true) << name;
            EXPECT_EQ(c.issue->GetData(name).GetString(), text) << name;
        }
        for (const std::string& name : c.absent) EXPECT_FALSE(c.issue->HasData(name)) << name;
    }
}

TEST(AttributeIssue, AttributeTextsReplaceTheDefaultMessage) {
    Scene s;
    auto invalid = std::make_shared<AttributeIssue>(AttributeIssue::InvalidValue, &s.members);
    auto missing = std::make_shared<AttributeIssue>(AttributeIssue::MissingValue, &s.members);
    auto other = std::make_shared<AttributeIssue>(AttributeIssue::UnreadableData, &s.members);
    auto plain = std::make_shared<AttributeIssue>(AttributeIssue::InvalidValue, &s.speed);
    for (const auto& issue : {invalid, missing, other, plain}) {
        issue->SetAttributeTexts(&s.members);
        issue->SetAttributeTexts(nullptr);
    }
    plain->SetAttributeTexts(&s.speed);  // an empty text leaves what is there
    EXPECT_EQ(invalid->GetAttributeTitle(), "Members must be floors");
    EXPECT_EQ(missing->GetAttributeTitle(), "No members chosen");
    EXPECT_FALSE(other->HasData("AttributeTitle"));
    EXPECT_EQ(plain->GetAttributeTitle(), "Members must be floors");
}

// ------------------------------------------------------------ rendering

TEST(AttributeIssue, RenderedTexts) {
    Scene s;
    const std::unique_ptr<Distribution> uniform = std::make_unique<UniformDistribution>(2, 1);
    struct Case {
        const char* name;
        std::shared_ptr<AttributeIssue> issue;
        std::string summary;
        std::string description;
    };
    auto withPath = AttributeIssue::MakeInvalidDistribution(uniform);
    withPath->SetAttributePath("Profile", "speed distribution");
    const Case cases[] = {
        {"invalid value", AttributeIssue::MakeInvalidValue(&s.speed), "Portal property Walking Speed: Invalid value",
         ""},
        {"invalid value, own text", AttributeIssue::MakeInvalidValue(&s.members),
         "Portal property Members: Members must be floors", ""},
        {"missing value", AttributeIssue::MakeMissingValue(&s.speed), "Portal property Walking Speed: Missing value",
         ""},
        {"missing value, own text", AttributeIssue::MakeMissingValue(&s.members),
         "Portal property Members: No members chosen", ""},
        {"negative value", std::make_shared<AttributeIssue>(AttributeIssue::NegativeValue, &s.speed),
         "Portal property Walking Speed: Negative value", ""},
        {"invalid distribution", AttributeIssue::MakeInvalidDistribution(uniform),
         "Portal property : Invalid distribution", "Property contains invalid uniform distribution"},
        {"invalid distribution with a path", withPath, "Portal property : Invalid distribution",
         "Profile.SpeedDistribution contains invalid uniform distribution"},
        {"above maximum", AttributeIssue::MakeAboveMaximum("Speed", 2.5, 2), "Portal property : Value out of range",
         "Property  has speed of 2.5. Maximum is 2."},
        {"above maximum, no name", AttributeIssue::MakeAboveMaximum("", 1234567, 1e-5),
         "Portal property : Value out of range", "Property  has  of 1.23457e+06. Maximum is 1e-05."},
        {"below minimum", AttributeIssue::MakeValueBelowMinimum(-0.5, 0), "Portal property : Value out of range",
         "Property  has value of -0.5. Minimum is 0."},
        {"unknown property", AttributeIssue::MakeUnknownProperty("AttrOld"),
         "Unable to read data for unknown property 'AttrOld'", ""},
        {"unreadable data", AttributeIssue::MakeUnreadableData(&s.speed, "AttrTestSpeed"),
         "Portal property Walking Speed: Unable to read data", ""},
        {"a code of another family", std::make_shared<AttributeIssue>(6999, &s.speed), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.issue->SetSubjectGlobalID(s.gate.GetGlobalID());
        const CompiledIssue compiled = s.Compile(*c.issue);
        EXPECT_EQ(compiled.summary, c.summary);
        EXPECT_EQ(compiled.description, c.description);
        EXPECT_EQ(compiled.category, 3);
        EXPECT_EQ(compiled.orderKey, 0);
        EXPECT_EQ(compiled.time, "");
        if (c.issue->GetCode() != 6999) {
            EXPECT_EQ(compiled.title, "North Gate");
            EXPECT_EQ(compiled.subject, s.gate.GetGlobalID());
        }
    }
}

TEST(AttributeIssue, TextsComeFromTheirContexts) {
    Scene s;
    EchoTranslator translator(false);
    const auto issue = AttributeIssue::MakeInvalidValue(&s.speed);
    issue->SetSubjectGlobalID(MakeId(77));  // names no object
    const CompiledIssue compiled = s.Compile(*issue);
    EXPECT_TRUE(translator.Asked("ctxAttributeIssue", "Invalid value"));
    EXPECT_TRUE(translator.Asked("ctxIssue", "%1 property %2: %3"));
    EXPECT_TRUE(translator.Asked("ctxDefault", "<unknown>"));
    EXPECT_TRUE(translator.Asked("ctxTestProfile", "Walking Speed"));
    EXPECT_EQ(compiled.title, "<unknown>");
    EXPECT_EQ(compiled.summary, "<unknown> property Walking Speed: Invalid value");
}

TEST(AttributeIssue, SubjectsThatAreNoKnownObject) {
    Scene s;
    const auto unknown = AttributeIssue::MakeInvalidValue(&s.speed);
    unknown->SetSubjectGlobalID(MakeId(99));
    EXPECT_EQ(s.Compile(*unknown).title, "<unknown>");
    EXPECT_EQ(unknown->Compile(nullptr).summary, "<unknown> property Walking Speed: Invalid value");

    // A subject text stands in for the object; its "%2" is not filled again.
    const auto text = AttributeIssue::MakeMissingValue(&s.speed);
    text->SetSubjectText("Gate %2");
    const CompiledIssue compiled = s.Compile(*text);
    EXPECT_EQ(compiled.title, "Gate %2");
    EXPECT_EQ(compiled.subject, px::GlobalID());
    EXPECT_EQ(compiled.summary, "Gate %2 property Walking Speed: Missing value");

    // No subject at all.
    const auto none = AttributeIssue::MakeUnknownProperty("AttrOld");
    EXPECT_EQ(s.Compile(*none).title, "");
}

TEST(Issue, CompiledReferencesNameEveryReferencedObject) {
    Scene s;
    PlainIssue issue(2, "x");
    EXPECT_TRUE(s.Compile(issue).references.empty());
    issue.SetIntListData("Counts", {1, 2});  // values without object references
    issue.SetGlobalIDListData("Nothing", {});
    EXPECT_TRUE(s.Compile(issue).references.empty());

    // A single null id holds no id; a list holds what it holds, null ids too.
    issue.SetSubjectGlobalID(px::GlobalID());
    EXPECT_TRUE(s.Compile(issue).references.empty());

    issue.SetSubjectGlobalID(MakeId(1));
    issue.SetGlobalIDListData("Floors", {MakeId(2), px::GlobalID(), MakeId(3)});
    std::vector<px::GlobalID> references = s.Compile(issue).references;
    std::sort(references.begin(), references.end());
    EXPECT_EQ(references, (std::vector<px::GlobalID>{px::GlobalID(), MakeId(1), MakeId(2), MakeId(3)}));
    EXPECT_EQ(s.Compile(issue).category, 2);
}

TEST(Issue, CompiledIssuesSortByOrderKeyCategoryAndTitle) {
    const auto make = [](int key, int category, const char* title) {
        CompiledIssue issue;
        issue.orderKey = key;
        issue.category = category;
        issue.title = title;
        return issue;
    };
    std::vector<CompiledIssue> issues = {make(1, 5, "A"), make(0, 2, "A"), make(0, 3, "B"), make(0, 3, "A")};
    std::sort(issues.begin(), issues.end());
    std::vector<std::string> order;
    for (const CompiledIssue& issue : issues) {
        order.push_back(std::to_string(issue.orderKey) + std::to_string(issue.category) + issue.title);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"03A", "03B", "02A", "15A"}));
}

// ------------------------------------------------------------ named values

TEST(Issue, NamedValues) {
    Scene s;
    PlainIssue issue(3, "x");
    EXPECT_EQ(issue.GetData("Missing").GetDataType(), 0);
    EXPECT_EQ(issue.GetData("Missing").GetString(), "");
    EXPECT_FALSE(issue.HasData("Missing"));

    issue.SetIntData("Value", 4);
    issue.SetDoubleData("Value", 4.5);  // replaces
    EXPECT_EQ(issue.GetDataType("Value"), AttributeData::DataTypeDouble);
    EXPECT_EQ(issue.GetData("Value").GetDouble(), 4.5);
    issue.SetDataCopy("Copy", IntAttributeData(8));
    issue.SetStringListData("Names", {"a", "b"});
    issue.SetDoubleListData("Weights", {0.5});

    issue.SetFile("", "plan.csv");
    issue.SetPath("Output folder", "");
    EXPECT_FALSE(issue.HasData("FileDescription"));
    EXPECT_EQ(issue.GetData("FileName").GetString(), "plan.csv");
    EXPECT_EQ(issue.GetData("PathDescription").GetString(), "Output folder");
    EXPECT_FALSE(issue.HasData("PathName"));

    std::vector<std::string> names;
    issue.ForEachData([&](const std::string& name, const AttributeData&) { names.push_back(name); });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Copy", "FileName", "Names", "PathDescription", "SubjectText",
                                               "Value", "Weights"}));
    int count = 0;
    issue.ForEachData([&](const AttributeData&) { ++count; });
    EXPECT_EQ(count, 7);

    issue.Reset(9, 1);
    EXPECT_EQ(issue.GetCode(), 9);
    EXPECT_EQ(issue.GetCategory(), 1);
    EXPECT_FALSE(issue.HasData("Value"));
    issue.SetData("Gone", nullptr);
    EXPECT_FALSE(issue.HasData("Gone"));
}

TEST(Issue, PathsAndObjectNames) {
    Scene s;
    struct PathCase {
        std::string parent;
        std::string name;
        std::string path;
    };
    const PathCase paths[] = {
        {"", "wait time", "WaitTime"},
        {"Action", "wait time", "Action.WaitTime"},
        {"Action", "", "Action"},
        {"", "", ""},
        {".Action", "", "Action"},
        // Without a text driver a letter after a digit starts a word.
        {"Action.Test", "2nd floor", "Action.Test.2NdFloor"},
    };
    for (const PathCase& c : paths) {
        SCOPED_TRACE(c.parent + "|" + c.name);
        EXPECT_EQ(Issue::BuildAttributePath(c.parent, c.name), c.path);
    }

    PlainIssue issue(3, "x");
    EXPECT_EQ(issue.GetAttributePath(), "Property");
    issue.SetAttributePathOnly("Tests.Speed");
    EXPECT_EQ(issue.GetAttributePath(), "Tests.Speed");

    issue.SetStringData("ActionType", "seek target");
    EXPECT_EQ(issue.GetPrefixedPath("Action"), "SeekTarget");
    issue.SetStringData("ActionPath", "Actions.First");
    EXPECT_EQ(issue.GetPrefixedPath("Action"), "Actions.First.SeekTarget");
    EXPECT_EQ(issue.GetPrefixedType("Action"), "seek target");

    issue.SetGlobalIDListData("Targets", {MakeId(1), MakeId(42), MakeId(2)});
    EXPECT_EQ(issue.GetObjectNames(s.container, "Targets"), "North Gate,<unknown>,Level 1");
    EXPECT_EQ(issue.GetObjectNames(s.container, "None"), "");
    issue.SetGlobalIDData("Target", MakeId(2));
    EXPECT_EQ(issue.GetObjectName(s.container, "Target"), "Level 1");
}

// ------------------------------------------------------------ context

TEST(IssueSet, ContextStampsTheInnermostSubjectAndAttribute) {
    Scene s;
    IssueSet set;
    set.PushAttribute(&s.members);  // outside the object frame: never used
    set.PushSubject(&s.gate);
    auto first = AttributeIssue::MakeUnknownProperty("AttrOld");
    set.AddIssue(first);
    EXPECT_EQ(first->GetData("SubjectGlobalID").GetGlobalID(), s.gate.GetGlobalID());
    EXPECT_FALSE(first->HasData("AttributeName"));
    EXPECT_FALSE(set.HasContextAttribute());

    set.PushAttribute(&s.speed);
    set.PushContext("Action", "wait time");
    // Values the issue holds are replaced.
    auto second = AttributeIssue::MakeMissingValue(&s.members);
    second->SetSubjectGlobalID(MakeId(5));
    set.AddIssue(second);
    EXPECT_EQ(second->GetData("SubjectGlobalID").GetGlobalID(), s.gate.GetGlobalID());
    EXPECT_EQ(second->GetData("AttributeName").GetString(), "AttrTestSpeed");
    EXPECT_EQ(second->GetData("AttributePath").GetString(), "Action.WaitTime");
    EXPECT_EQ(s.Compile(*second).summary, "Portal property Walking Speed: No members chosen");
    EXPECT_EQ(set.GetContextSubject(), &s.gate);
    EXPECT_EQ(set.GetContextSubjectTypeName(), "Portal");
    EXPECT_EQ(set.GetContextAttribute(), &s.speed);
    EXPECT_EQ(set.GetContextPath(), "Action.WaitTime");

    // A subject text inside hides the object and the frames outside it.
    set.PushSubjectText("Timetable row 4");
    set.PushPath("Rows");
    auto third = std::make_shared<PlainIssue>(2, "");
    set.AddIssue(third);
    EXPECT_EQ(third->GetData("SubjectText").GetString(), "Timetable row 4");
    EXPECT_FALSE(third->HasData("SubjectGlobalID"));
    EXPECT_FALSE(third->HasData("AttributeName"));
    EXPECT_EQ(third->GetData("AttributePath").GetString(), "Rows");
    EXPECT_EQ(set.GetContextSubject(), nullptr);
    EXPECT_EQ(set.GetContextSubjectTypeName(), "");
    EXPECT_TRUE(set.HasContextSubjectText());

    set.PopContext();
    set.PopContext();
    EXPECT_EQ(set.GetContextSubject(), &s.gate);
    EXPECT_FALSE(set.HasContextSubjectText());
    for (int i = 0; i < 10; ++i) set.PopContext();  // more pops than pushes do nothing
    EXPECT_FALSE(set.HasContextSubject());
    EXPECT_FALSE(set.HasContextPath());
    EXPECT_EQ(set.GetContextPath(), "");

    // Issues added without context keep their values.
    auto fourth = AttributeIssue::MakeInvalidValue(&s.members);
    set.AddIssue(fourth);
    EXPECT_EQ(fourth->GetData("AttributeName").GetString(), "AttrTestMembers");
    EXPECT_EQ(set.GetIssues().size(), 4u);
    EXPECT_EQ(set.GetCategoryCount(3), 3);
}

TEST(IssueSet, AddingAnotherSetOrItself) {
    Scene s;
    IssueSet first;
    first.AddIssue(std::make_shared<PlainIssue>(3, "a"));
    first.AddIssue(std::make_shared<PlainIssue>(1, "b"));
    IssueSet second;
    second.PushSubject(&s.floor);
    second.AddIssues(first);
    EXPECT_EQ(second.GetIssues().size(), 2u);
    EXPECT_TRUE(second.HasErrors());
    EXPECT_EQ(first.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), s.floor.GetGlobalID());

    // A set added to itself doubles once.
    second.AddIssues(second);
    EXPECT_EQ(second.GetIssues().size(), 4u);
    EXPECT_EQ(second.GetCategoryCount(3), 2);
    second.AddIssues(std::vector<IssueSet::IssuePtr>{nullptr});
    EXPECT_EQ(second.GetIssues().size(), 4u);
}

}  // namespace
