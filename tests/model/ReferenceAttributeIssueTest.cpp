#include "core/Translator.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::Store;
using modeltest::TestObject;
using Ptr = ReferenceAttributeIssue::Ptr;

// An object whose kind has a display name of its own.
class KindObject : public TestObject {
public:
    KindObject(const std::string& name, std::string kind) : TestObject(name, 0, 3), kind_(std::move(kind)) {}
    std::string GetTypeDisplayName() const override { return kind_; }

private:
    std::string kind_;
};

// A reference attribute with its own texts for the four reference problems.
struct OwnTextsAttr : modeltest::MembersAttr {
    using MembersAttr::MembersAttr;
    std::string GetIssueText3() const override { return "T"; }
    std::string GetIssueText4() const override { return "D"; }
    std::string GetIssueText5() const override { return "disabled title"; }
    std::string GetIssueText6() const override { return "disabled text"; }
    std::string GetIssueText7() const override { return "nothing title"; }
    std::string GetIssueText8() const override { return "nothing text"; }
    std::string GetIssueText9() const override { return "collection title"; }
    std::string GetIssueText10() const override { return ""; }
};

struct Fixture {
    Store store;
    SimObject* portal = store->AddObject(std::make_unique<KindObject>("P1", "Portal"));
    TestObject* a = AddTo(*store, modeltest::MakeObject("A"));
    TestObject* b = AddTo(*store, modeltest::MakeObject("B"));
    TestObject* c = AddTo(*store, modeltest::MakeObject("C"));
    TestObject* tricky = AddTo(*store, modeltest::MakeObject("Gate %2"));

    // The issue as raised on the portal's Destination property.
    CompiledIssue Render(const Ptr& issue, const std::string& path = "Destination") {
        issue->SetSubjectGlobalID(portal->GetGlobalID());
        issue->SetStringData("AttributeDisplayName", "Destination");
        if (!path.empty()) issue->SetAttributePathOnly(path);
        return issue->Compile(store.db);
    }
};

TEST(ReferenceAttributeIssue, WrongTypeWithAndWithoutOwnTexts) {
    Fixture f;
    const Ptr issue = ReferenceAttributeIssue::MakeWrongTypeReferences({f.a->GetGlobalID(), f.b->GetGlobalID()});
    CompiledIssue out = f.Render(issue);
    EXPECT_EQ(out.title, "P1");
    EXPECT_EQ(out.summary, "Portal property Destination: References objects of wrong type");
    EXPECT_EQ(out.description,
              "Destination references objects that do not match the required type. Objects: A,B");
    EXPECT_EQ(out.subject, f.portal->GetGlobalID());
    EXPECT_EQ(out.category, 3);

    const OwnTextsAttr attribute;
    issue->SetAttributeTexts(&attribute);
    out = issue->Compile(f.store.db);
    EXPECT_EQ(out.summary, "Portal property Destination: T");
    EXPECT_EQ(out.description, "Destination D: A,B");

    // The other problems take their own pair; an empty text is not stored.
    const struct {
        Ptr issue;
        const char* title;
        const char* description;
    } pairs[] = {
        {ReferenceAttributeIssue::MakeDisabledReferences({}), "disabled title", "disabled text"},
        {ReferenceAttributeIssue::MakeNoUsableObjects(), "nothing title", "nothing text"},
        {ReferenceAttributeIssue::MakeUnusableCollections({}), "collection title", ""},
        {ReferenceAttributeIssue::MakeZeroWeights({}), "", ""},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.issue->GetCode());
        p.issue->SetAttributeTexts(&attribute);
        p.issue->SetAttributeTexts(nullptr);
        EXPECT_EQ(p.issue->GetData("AttributeTitle").GetString(), p.title);
        EXPECT_EQ(p.issue->GetData("AttributeDescription").GetString(), p.description);
        EXPECT_EQ(p.issue->HasData("AttributeDescription"), *p.description != '\0');
    }
}

// Records the counts the catalogue asks for, answering the source text.
class CountingDriver : public Translator::TranslatorDriver {
public:
    explicit CountingDriver(std::vector<int>& counts) : counts_(counts) {}
    std::string Translate(const std::string&, const std::string& text, int n) const override {
        counts_.push_back(n);
        return text;
    }
    LocaleId GetLocaleId() const override { return LocaleId(); }
    void SetLocaleId(const LocaleId&) override {}

private:
    std::vector<int>& counts_;
};

TEST(ReferenceAttributeIssue, UnknownReferencesUseThePluralForm) {
    Fixture f;
    std::vector<int> counts;
    Translator::SetDriver(std::make_unique<CountingDriver>(counts));
    const Ptr issue = ReferenceAttributeIssue::MakeUnknownReferences(3);
    const OwnTextsAttr attribute;
    issue->SetAttributeTexts(&attribute);  // stores nothing for 6011
    const CompiledIssue out = f.Render(issue, "");
    Translator::SetDriver(nullptr);
    EXPECT_EQ(out.summary, "Portal property Destination: References unknown objects");
    EXPECT_EQ(out.description, "Property references 3 objects that could not be found in the project");
    EXPECT_NE(std::find(counts.begin(), counts.end(), 3), counts.end());
}

TEST(ReferenceAttributeIssue, CircularPaths) {
    Fixture f;
    const px::GlobalID a = f.a->GetGlobalID();
    const px::GlobalID b = f.b->GetGlobalID();
    const px::GlobalID c = f.c->GetGlobalID();
    const struct {
        std::vector<px::GlobalID> path;
        const char* text;
    } paths[] = {
        {{a, b, c, b}, "A -> (B -> C -> B)"},
        {{a, a}, "(A -> A)"},
        {{a, modeltest::MakeId(200), a}, "(A -> <unknown> -> A)"},
        {{}, ""},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(ReferenceAttributeIssue::FormatCircularPath(p.path, f.store.db), p.text);
    }

    CompiledIssue out = f.Render(ReferenceAttributeIssue::MakeCircularReference({a, b, c, b}, f.portal));
    EXPECT_EQ(out.summary, "Portal property Destination: Circular reference in portal");
    EXPECT_EQ(out.description, "Destination contains circular reference A -> (B -> C -> B)");
    // The chain's objects are the issue's references.
    EXPECT_EQ(out.references.size(), 6u);  // subject, the four, target
    out = f.Render(ReferenceAttributeIssue::MakeCircularReference({a, a}, nullptr));
    EXPECT_EQ(out.summary, "Portal property Destination: Circular reference in <unknown>");
}

TEST(ReferenceAttributeIssue, DescriptionsOfEveryCode) {
    Fixture f;
    const px::GlobalID a = f.a->GetGlobalID();
    const px::GlobalID tricky = f.tricky->GetGlobalID();
    const struct {
        Ptr issue;
        const char* summary;
        const char* description;
    } cases[] = {
        {ReferenceAttributeIssue::MakeUnusableCollections({a}), "References empty or unusable collections",
         "Destination references collections that are either empty or do not contain usable objects. Collections: A"},
        {ReferenceAttributeIssue::MakeDisabledReferences({a, tricky}), "References disabled objects",
         "Destination references only disabled objects: A,Gate %2"},
        {ReferenceAttributeIssue::MakeNoUsableObjects(), "Does not reference usable objects",
         "Destination does not reference any usable objects"},
        {ReferenceAttributeIssue::MakeZeroWeights({a}), "Contains entries with weights of 0",
         "Destination specifies a weight of 0 for objects: A"},
        {ReferenceAttributeIssue::MakeWeightsAffectedByDisabled({a}), "Weights affected by disabled objects",
         "Destination will have remaining weights normalized to account for disabled objects: A"},
        {ReferenceAttributeIssue::MakeDisabledTest(a), "References disabled test",
         "Destination references a test that has been disabled."},
        {ReferenceAttributeIssue::MakeTimeVaryingTest(), "Invalid test type",
         "Destination contains a test that is time varying.  Only static tests like 'Entered at' or 'Initial exit' "
         "may be used."},
        {ReferenceAttributeIssue::MakeChanceTest(), "Invalid test type",
         "Destination contains a test that is based on chance.  Random chance tests may not be used."},
        {ReferenceAttributeIssue::MakeDisabledAction(a), "References disabled action",
         "Destination references an action that has been disabled and so will do nothing"},
        {ReferenceAttributeIssue::MakeChoiceWithDisabledAction(), "Chooses from set with disabled action",
         "Destination chooses from a set of actions which includes a reference to a disabled action"},
        {ReferenceAttributeIssue::MakeChoiceZeroChanceEntries(), "Entries with chance 0",
         "Destination contains entries that will never be chosen as they have a chance value of 0"},
        {ReferenceAttributeIssue::MakeChoiceAllZeroChance(), "All entries have chance 0",
         "Destination 'choose action from set' must contain at least one entry with chance value greater than 0"},
        {ReferenceAttributeIssue::MakeDiscontinuousRoute(a, tricky), "Discontinuous route.",
         "Destination uses ordered route that does not connect between A and Gate %2."},
        {ReferenceAttributeIssue::MakeReferencesNoEffectAction(), "References an action which does nothing",
         "Destination references an action that produces no effect"},
        {ReferenceAttributeIssue::MakeDisabledTrigger(a), "References disabled trigger",
         "Destination references a trigger that has been disabled."},
        {ReferenceAttributeIssue::MakeDisabledTally(a), "References disabled tally",
         "Destination references a tally that has been disabled."},
        {ReferenceAttributeIssue::MakeReadOnlyTally(a), "References read-only tally that cannot be changed",
         "Destination can only modify tally objects that are configured to be a cache."},
        {ReferenceAttributeIssue::MakeEmptySchedule(), "Schedule has no data", "Destination has an empty schedule."},
        {ReferenceAttributeIssue::MakeNegativeScheduleInterval(2, 3725), "Schedule has empty interval",
         "Destination has a schedule with negative duration in row 2 (01:02:05)."},
        {ReferenceAttributeIssue::MakeOverlappingScheduleIntervals(1, -5, 3, 100000),
         "Schedule has overlapping intervals",
         "Destination has a schedule with overlapping intervals at rows 1 (-00:00:05) and 3 (27:46:40)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.issue->GetCode());
        const CompiledIssue out = f.Render(c.issue);
        EXPECT_EQ(out.title, "P1");
        EXPECT_EQ(out.summary, std::string("Portal property Destination: ") + c.summary);
        EXPECT_EQ(out.description, c.description);
    }

    // Subject-only codes.
    CompiledIssue out = f.Render(ReferenceAttributeIssue::MakeActionDoesNothing());
    EXPECT_EQ(out.title, "P1");
    EXPECT_EQ(out.summary, "Action does nothing");
    EXPECT_EQ(out.description, "The object specifies an action which produces no effect");
    out = f.Render(ReferenceAttributeIssue::MakeImpossibleTrigger());
    EXPECT_EQ(out.summary, "Invalid condition for becoming active");
    EXPECT_EQ(out.description, "The object specifies an impossible trigger condition and will never become active");

    // An empty path reads "Property"; a code outside the catalogue renders
    // as an attribute issue, or not at all.
    out = f.Render(ReferenceAttributeIssue::MakeDisabledTest(a), "");
    EXPECT_EQ(out.description, "Property references a test that has been disabled.");
    out = f.Render(std::make_shared<ReferenceAttributeIssue>(6001));
    EXPECT_EQ(out.summary, "Portal property Destination: Invalid value");
    out = f.Render(std::make_shared<ReferenceAttributeIssue>(6099));
    EXPECT_EQ(out.title, "");
    EXPECT_EQ(out.summary, "");
    EXPECT_EQ(out.description, "");
}

TEST(ReferenceAttributeIssue, OwnDescriptionsReplaceTheSentence) {
    Fixture f;
    const px::GlobalID a = f.a->GetGlobalID();
    const struct {
        Ptr issue;
        const char* description;
    } cases[] = {
        {ReferenceAttributeIssue::MakeDisabledReferences({a}), "Destination own: A"},
        {ReferenceAttributeIssue::MakeNoUsableObjects(), "Destination own"},
        {ReferenceAttributeIssue::MakeChoiceAllZeroChance(), "Destination own"},
        {ReferenceAttributeIssue::MakeDiscontinuousRoute(a, a), "Destination own"},
        {ReferenceAttributeIssue::MakeDisabledTally(a), "Destination own"},
        {ReferenceAttributeIssue::MakeReadOnlyTally(a), "Destination own"},
        {ReferenceAttributeIssue::MakeEmptySchedule(), "Destination has an empty schedule."},  // ignores it
        {ReferenceAttributeIssue::MakeChanceTest(),
         "Destination contains a test that is based on chance.  Random chance tests may not be used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.issue->GetCode());
        c.issue->SetAttributeDescription("own");
        EXPECT_EQ(f.Render(c.issue).description, c.description);
    }
}

TEST(ReferenceAttributeIssue, CategoriesOfTheMakers) {
    const Ptr warnings[] = {ReferenceAttributeIssue::MakeWeightsAffectedByDisabled({}),
                            ReferenceAttributeIssue::MakeDisabledAction({}),
                            ReferenceAttributeIssue::MakeChoiceZeroChanceEntries(),
                            ReferenceAttributeIssue::MakeActionDoesNothing(),
                            ReferenceAttributeIssue::MakeReferencesNoEffectAction()};
    for (const Ptr& issue : warnings) EXPECT_EQ(issue->GetCategory(), 2) << issue->GetCode();
    const Ptr errors[] = {ReferenceAttributeIssue::MakeCircularReference({}, nullptr),
                          ReferenceAttributeIssue::MakeUnknownReferences(1),
                          ReferenceAttributeIssue::MakeWrongTypeReferences({}),
                          ReferenceAttributeIssue::MakeUnusableCollections({}),
                          ReferenceAttributeIssue::MakeDisabledReferences({}),
                          ReferenceAttributeIssue::MakeNoUsableObjects(),
                          ReferenceAttributeIssue::MakeZeroWeights({}),
                          ReferenceAttributeIssue::MakeDisabledTest({}),
                          ReferenceAttributeIssue::MakeTimeVaryingTest(),
                          ReferenceAttributeIssue::MakeChanceTest(),
                          ReferenceAttributeIssue::MakeChoiceWithDisabledAction(),
                          ReferenceAttributeIssue::MakeChoiceAllZeroChance(),
                          ReferenceAttributeIssue::MakeDiscontinuousRoute({}, {}),
                          ReferenceAttributeIssue::MakeDisabledTrigger({}),
                          ReferenceAttributeIssue::MakeImpossibleTrigger(),
                          ReferenceAttributeIssue::MakeDisabledTally({}),
                          ReferenceAttributeIssue::MakeReadOnlyTally({}),
                          ReferenceAttributeIssue::MakeEmptySchedule(),
                          ReferenceAttributeIssue::MakeNegativeScheduleInterval(1, 1),
                          ReferenceAttributeIssue::MakeOverlappingScheduleIntervals(1, 1, 2, 2)};
    for (const Ptr& issue : errors) EXPECT_EQ(issue->GetCategory(), 3) << issue->GetCode();
    EXPECT_EQ(ReferenceAttributeIssue(6012, nullptr).GetCategory(), 3);
}

}  // namespace
