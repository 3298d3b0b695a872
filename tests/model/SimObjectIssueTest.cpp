#include "attributes/DistributionAttributeData.h"
#include "attributes/IssueSet.h"
#include "math/ContinuousDistributions.h"
#include "model/issues/SimObjectIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::Store;
using modeltest::TestObject;
using Ptr = SimObjectIssue::Ptr;

// An object whose kind has a name of its own.
class Kind : public TestObject {
public:
    Kind(const std::string& name, std::string kind) : TestObject(name, 2, 9), kind_(std::move(kind)) {}
    std::string GetTypeDisplayName() const override { return kind_; }

private:
    std::string kind_;
};

struct Objects {
    Store store;
    TestObject* gate = AddTo(*store, modeltest::MakeObject("Gate 1"));
    TestObject* a = AddTo(*store, modeltest::MakeObject("A"));
    TestObject* b = AddTo(*store, modeltest::MakeObject("B"));
    TestObject* c = AddTo(*store, modeltest::MakeObject("C"));
    SimObject* arrival = store->AddObject(std::make_unique<Kind>("Arrival", "Vehicle Arrival"));

    const Attribute* Size() const { return gate->GetAttribute(modeltest::SizeAttr::kAttributeID); }
    const Attribute* Members() const { return gate->GetAttribute(modeltest::MembersAttr::kAttributeID); }
};

TEST(SimObjectIssue, CustomValuesTitleByAttributeOrByObject) {
    Objects f;
    f.gate->SetSize(12);
    const Ptr byObject = SimObjectIssue::MakeCustomValueByObject(f.Size());
    const Ptr byAttribute = SimObjectIssue::MakeCustomValueByAttribute(f.Size());
    for (const Ptr& issue : {byObject, byAttribute}) issue->SetSubjectGlobalID(f.gate->GetGlobalID());
    // The value is a copy: later changes do not show.
    f.gate->SetSize(13);

    const CompiledIssue first = byObject->Compile(f.store.db);
    EXPECT_EQ(first.category, 1);
    EXPECT_EQ(first.title, "Size");
    EXPECT_EQ(first.subject, f.gate->GetGlobalID());
    EXPECT_EQ(first.summary, "Custom value: 12");
    EXPECT_EQ(first.description, "");
    const CompiledIssue second = byAttribute->Compile(f.store.db);
    EXPECT_EQ(second.category, 1);
    EXPECT_EQ(second.title, "Gate 1");
    EXPECT_EQ(second.summary, "Custom value: 12");
    EXPECT_EQ(byObject->GetData("AttributeName").GetString(), "AttrTestSize");

    // A referencing value names its objects and lists them as references.
    f.gate->SetMembers({f.a->GetGlobalID(), MakeId(99), f.c->GetGlobalID()});
    const CompiledIssue members = SimObjectIssue::MakeCustomValueByObject(f.Members())->Compile(f.store.db);
    EXPECT_EQ(members.title, "Members");
    EXPECT_EQ(members.summary, "Custom value: A, <unknown>, C");
    EXPECT_EQ(members.references.size(), 3u);
}

TEST(SimObjectIssue, ValuesShowAsTheirNamesOrTexts) {
    Objects f;
    const px::GlobalID a = f.a->GetGlobalID();
    const px::GlobalID b = f.b->GetGlobalID();
    const px::GlobalID c = f.c->GetGlobalID();
    const UniformDistribution uniform(0, 1.5);
    const struct {
        const char* name;
        std::unique_ptr<AttributeData> value;
        std::string text;
    } cases[] = {
        {"list with a missing object", std::make_unique<GlobalIDVectorAttributeData>(
                                           std::vector<px::GlobalID>{a, MakeId(99), c}),
         "A, <unknown>, C"},
        {"empty list", std::make_unique<GlobalIDVectorAttributeData>(), ""},
        {"one reference", std::make_unique<GlobalIDAttributeData>(b), "B"},
        {"no reference", std::make_unique<GlobalIDAttributeData>(), ""},
        {"weighted list",
         std::make_unique<WeightedGlobalIDVectorAttributeData>(WeightedGlobalIDVector(5, {c, a}, {1.0, 2.0})),
         "C, A"},
        {"distribution", std::make_unique<DistributionAttributeData>(&uniform), uniform.ToString()},
        {"no distribution", std::make_unique<DistributionAttributeData>(), ""},
        {"buffer", std::make_unique<BufferAttributeData>("raw bytes"), "<buffer data>"},
        {"number", std::make_unique<DoubleAttributeData>(0.25), "0.25"},
        {"text", std::make_unique<StringAttributeData>("Gate %1"), "Gate %1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SimObjectIssue::FormatValue(f.store.db, *c.value), c.text) << c.name;
    }
    EXPECT_NE(uniform.ToString(), "");

    // Without a project every reference is unknown.
    const GlobalIDVectorAttributeData two({a, b});
    EXPECT_EQ(SimObjectIssue::FormatValue(nullptr, two), "<unknown>, <unknown>");
    // A value holding "%1" is not filled again.
    const Ptr issue = SimObjectIssue::MakeCustomValueByAttribute(nullptr);
    issue->SetDataCopy("AttributeValue", StringAttributeData("%1"));
    EXPECT_EQ(issue->Compile(nullptr).summary, "Custom value: %1");
}

TEST(SimObjectIssue, WaitSpaceTooSmallShowsBothAreasInSquareMetres) {
    Objects f;
    const Ptr issue = SimObjectIssue::MakeWaitSpaceTooSmall(0.4, 0.5);
    issue->SetSubjectGlobalID(f.gate->GetGlobalID());
    const CompiledIssue out = issue->Compile(f.store.db);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Gate 1");
    EXPECT_EQ(out.summary, "Wait space with area 0.4m\xC2\xB2 is too small.");
    EXPECT_EQ(out.description, "A wait space must have an area larger tham 0.5m\xC2\xB2");
}

TEST(SimObjectIssue, CapacityRequiredTakesSubjectAndPathFromTheContext) {
    Objects f;
    IssueSet issues;
    issues.PushSubject(f.arrival);
    issues.AddIssue(SimObjectIssue::MakeCapacityRequired());
    issues.PushAttribute(f.Size());
    issues.PushContext("", "through capacity");
    issues.AddIssue(SimObjectIssue::MakeCapacityRequired());
    ASSERT_EQ(issues.GetIssues().size(), 2u);

    const CompiledIssue outside = issues.GetIssues()[0]->Compile(f.store.db);
    EXPECT_EQ(outside.category, 3);
    EXPECT_EQ(outside.title, "Arrival");
    EXPECT_EQ(outside.summary, "Vehicle Arrival property : Depends on enabled capacity");
    EXPECT_EQ(outside.description, "Property specifies a through passenger demand type for which capacity must be "
                                   "enabled");
    const CompiledIssue inside = issues.GetIssues()[1]->Compile(f.store.db);
    EXPECT_EQ(inside.summary, "Vehicle Arrival property Size: Depends on enabled capacity");
    EXPECT_EQ(inside.description, "ThroughCapacity specifies a through passenger demand type for which capacity "
                                  "must be enabled");

    // The word for a missing path is the issue base's.
    const EchoTranslator translator;
    EXPECT_EQ(issues.GetIssues()[0]->Compile(f.store.db).description,
              "ctxAttributeIssue|ctxIssue|Property specifies a through passenger demand type for which capacity must "
              "be enabled");
}

TEST(SimObjectIssue, InvalidAgentFilterKeepsOnlyAGivenReason) {
    const Ptr empty = SimObjectIssue::MakeInvalidAgentFilter("");
    EXPECT_FALSE(empty->HasData("ErrorMsg"));
    CompiledIssue out = empty->Compile(nullptr);
    EXPECT_EQ(out.summary, "");
    EXPECT_EQ(out.description, "Agent filter invalid: ");

    const Ptr reason = SimObjectIssue::MakeInvalidAgentFilter("no such run %2");
    out = reason->Compile(nullptr);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.description, "Agent filter invalid: no such run %2");
}

TEST(SimObjectIssue, DisabledNetworkIsAReferenceThatNoTextShows) {
    Objects f;
    const Ptr issue = SimObjectIssue::MakeReferencesDisabledNetwork(f.b->GetGlobalID());
    issue->SetSubjectGlobalID(f.gate->GetGlobalID());
    const CompiledIssue out = issue->Compile(f.store.db);
    EXPECT_EQ(out.category, 2);
    EXPECT_EQ(out.title, "Gate 1");
    EXPECT_EQ(out.summary, "References disabled network");
    EXPECT_EQ(out.description, "All referenced networks have been disabled and so global network will be used");
    EXPECT_NE(std::find(out.references.begin(), out.references.end(), f.b->GetGlobalID()), out.references.end());
    EXPECT_EQ(issue->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), std::vector<px::GlobalID>{f.b->GetGlobalID()});
}

TEST(SimObjectIssue, ObjectProblemsTranslateInTheirOwnContexts) {
    const EchoTranslator translator;
    const struct {
        Ptr issue;
        int code;
        int category;
        const char* summary;
    } cases[] = {
        {SimObjectIssue::MakeAvatarNotAtOrigin(), 5006, 2,
         "ctxAvatarIssue|Avatar geometry is not positioned at origin."},
        {SimObjectIssue::MakeCustomAvatarWithPreset(), 5007, 3,
         "ctxAvatarIssue|Custom avatar shouldn't reference a preset geometry."},
        {SimObjectIssue::MakePresetAvatarWithoutName(), 5008, 3, "ctxAvatarIssue|Preset avatar missing preset name."},
        {SimObjectIssue::MakeCordonWithoutBoundary(), 5009, 3, "ctxCordon|Cordon does not have a valid boundary."},
        {SimObjectIssue::MakeEventDoesNothing(), 5011, 3, "ctxEvent|Event does nothing."},
        {SimObjectIssue::MakeWaitSpaceTooSmall(1, 2), 5010, 3, "ctxWaitSpace|Wait space with area 1m\xC2\xB2 is too small."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        c.issue->SetSubjectText("Outline");
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(out.category, c.category);
        EXPECT_EQ(out.title, "Outline");
        EXPECT_EQ(out.summary, c.summary);
        if (c.code != 5010) {
            EXPECT_EQ(out.description, "");
        }
    }
}

TEST(SimObjectIssue, ConstructorsAndUnknownCodes) {
    Objects f;
    const SimObjectIssue plain(5009);
    EXPECT_EQ(plain.GetCategory(), 3);
    EXPECT_FALSE(plain.HasData("SubjectGlobalID"));
    const SimObjectIssue onObject(5009, static_cast<const BaseObject*>(f.gate));
    EXPECT_EQ(onObject.GetData("SubjectGlobalID").GetGlobalID(), f.gate->GetGlobalID());
    const SimObjectIssue onAttribute(5002, f.Size());
    EXPECT_EQ(onAttribute.GetData("AttributeDisplayName").GetString(), "Size");
    EXPECT_FALSE(SimObjectIssue(5009, static_cast<const BaseObject*>(nullptr)).HasData("SubjectGlobalID"));
    EXPECT_FALSE(SimObjectIssue(5002, static_cast<const Attribute*>(nullptr)).HasData("AttributeName"));

    for (const int code : {5000, 5012}) {
        SimObjectIssue issue(code, static_cast<const BaseObject*>(f.gate));
        const CompiledIssue out = issue.Compile(f.store.db);
        EXPECT_EQ(out.title + out.summary + out.description, "") << code;
    }
}

}  // namespace
