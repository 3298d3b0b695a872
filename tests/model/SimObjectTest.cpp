#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "math/Color.h"
#include "model/ObjectColors.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::MembersAttr;
using modeltest::SizeAttr;
using modeltest::Store;
using modeltest::TestObject;

bool SameColor(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

TEST(SimObject, RandomSeedFromNameOrId) {
    struct Case {
        std::string name;
        int id;
        int offset;
        int seed;
    };
    const Case cases[] = {
        {"", 5, 0, 5},
        {"", -3, 7, 7},                   // no positive id: the hash is 0
        {"", 0, -1, 3},                   // 0 - 1 wraps to 2^64 - 1
        {"", 2147483646, 1, 0},
        {"", 2147483647, 0, 0},
        {"abc", 1, 0, 1400937344},
        {"abc", 99, 10, 1400937354},      // the id does not count with a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + "/" + std::to_string(c.id) + "/" + std::to_string(c.offset));
        EXPECT_EQ(TestObject(c.name, 5, 0, c.id).GetRandomSeed(c.offset), c.seed);
    }
}

TEST(SimObject, ValidityAndEquality) {
    EXPECT_FALSE(TestObject("A", 5, 0, -1, MakeId(1)).IsValid());
    EXPECT_FALSE(TestObject("A", 5, 0, 3).IsValid());
    EXPECT_TRUE(TestObject("A", 5, 0, 0, MakeId(1)).IsValid());

    // Ids do not count; GlobalID, name and values do; NotCompared values not.
    TestObject a("Gate", 5, 0, 1, MakeId(1));
    TestObject b("Gate", 5, 0, 2, MakeId(1));
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    b.SetSize(9);
    EXPECT_FALSE(a.IsEqual(&b));
    b.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotCompared, true);
    a.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotCompared, true);
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(&*std::make_unique<TestObject>("Other", 5, 0, 1, MakeId(1))));
    EXPECT_FALSE(a.IsEqual(&*std::make_unique<TestObject>("Gate", 5, 0, 1, MakeId(2))));
    // A default that differs (one object initialised) is not a difference.
    TestObject c("Gate", 5, 0, 1, MakeId(1));
    c.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotCompared, true);
    c.GetAttribute(SizeAttr::kAttributeID)->SetDefault(IntAttributeData(77));
    EXPECT_TRUE(a.IsEqual(&c));
}

TEST(SimObject, AttributesAddResetAndFlags) {
    TestObject object("Door");
    // A missing attribute reads as the empty value, named "<none>".
    EXPECT_EQ(object.GetAttributeData(99999).GetDataType(), 0);
    EXPECT_EQ(object.GetAttributeName(99999), "<none>");
    EXPECT_EQ(object.GetAttributeName(SizeAttr::kAttributeID), "AttrTestSize");
    EXPECT_FALSE(object.ResetAttribute(99999));
    EXPECT_FALSE(object.IsAttributeEnabled(99999));
    EXPECT_TRUE(object.IsAttributeEnabled(SizeAttr::kAttributeID));

    object.SetSize(9);
    EXPECT_TRUE(object.ResetAttribute(SizeAttr::kAttributeID));
    EXPECT_EQ(object.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 4);
    EXPECT_FALSE(object.ResetAttribute(SizeAttr::kAttributeID));  // already the default

    // Keeps-value attributes answer true and keep their value.
    object.SetSize(9);
    object.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::KeepsValueOnReset, true);
    EXPECT_TRUE(object.ResetAttribute(SizeAttr::kAttributeID));
    object.ResetAllAttributes();
    EXPECT_EQ(object.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 9);

    // The flagged forms set the whole word.
    auto flagged = std::make_unique<SizeAttr>();
    flagged->SetFlag(0x1000, true);
    EXPECT_EQ(object.AddAttributeWithFlags(std::move(flagged), 0x40)->GetFlags(), 0x40u);
    EXPECT_EQ(object.AddInternalAttribute(std::make_unique<SizeAttr>())->GetFlags(), 0x36u);
    EXPECT_EQ(object.AddInternalAttributeWithFlags(std::make_unique<SizeAttr>(), 0x2000)->GetFlags(), 0x2036u);
    EXPECT_EQ(object.AddAttribute(nullptr), nullptr);

    object.AddAttributeDependency(1, 2);
    object.AddAttributeDependency(1, 2);
    EXPECT_EQ(object.GetDependentAttributes(1), (std::vector<int>{2, 2}));
    EXPECT_TRUE(object.HasDependentAttributes(1));
    EXPECT_FALSE(object.HasDependentAttributes(2));
    EXPECT_TRUE(object.GetDependentAttributes(2).empty());
}

TEST(SimObject, EnabledAndVisibleCountMissingAttributesByTheirForm) {
    TestObject plain("Plain");
    EXPECT_TRUE(plain.IsEnabled());
    EXPECT_FALSE(plain.IsEnabledStrict());
    EXPECT_FALSE(plain.IsDisabled());
    EXPECT_TRUE(plain.IsVisible());
    EXPECT_FALSE(plain.IsVisibleStrict());
    EXPECT_FALSE(plain.IsHidden());
    plain.SetEnabled(false);  // nothing to set
    EXPECT_TRUE(plain.IsEnabled());

    TestObject switched("Switched");
    switched.AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    switched.AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(false)));
    EXPECT_TRUE(switched.IsEnabledStrict());
    EXPECT_TRUE(switched.IsHidden());
    switched.SetEnabled(false);
    switched.SetVisible(true);
    EXPECT_TRUE(switched.IsDisabled());
    EXPECT_FALSE(switched.IsEnabled());
    EXPECT_TRUE(switched.IsVisibleStrict());
    EXPECT_EQ(switched.GetAttributeName(SimObjectAttr::Enabled::kAttributeID), "AttrEnabled");
    EXPECT_EQ(switched.GetAttribute(SimObjectAttr::Visible::kAttributeID)->GetTitle(), "Visibility");
    EXPECT_EQ(switched.GetAttribute(SimObjectAttr::Visible::kAttributeID)->GetContext(), "ctxAttributeGeneral");
}

TEST(SimObject, DefaultColourMovesOnlyAnUnchangedColour) {
    TestObject object("Profile");  // type 5
    EXPECT_TRUE(SameColor(object.GetObjectColor(), Color(0.5f, 0.5f, 0.5f, 1.0f)));
    const Attribute* colour = object.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetXmlName(), "AttrObjectColor");
    EXPECT_EQ(colour->GetTitle(), "Colour");
    EXPECT_EQ(colour->GetFlags(), 0u);

    // Init without a store: false, yet initialised, and the colour follows
    // the type's.
    EXPECT_FALSE(object.Init(nullptr));
    EXPECT_TRUE(object.IsInitialised());
    EXPECT_TRUE(SameColor(object.GetObjectColor(), GetDefaultColorForType(5, 0)));

    // A changed colour stays when the default moves.
    const Color red(1, 0, 0, 1);
    EXPECT_TRUE(object.SetObjectColor(red));
    EXPECT_FALSE(object.SetObjectColor(red));
    object.SetDefaultObjectColor(Color(0, 0, 1, 1));
    EXPECT_TRUE(SameColor(object.GetObjectColor(), red));
    EXPECT_TRUE(SameColor(colour->GetDefaultData().GetColorRef(), Color(0, 0, 1, 1)));

    // An unchanged colour follows; a default within 1e-4 changes nothing.
    TestObject fresh("Fresh");
    fresh.SetDefaultObjectColor(Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_TRUE(SameColor(fresh.GetObjectColor(), Color(0.2f, 0.2f, 0.2f, 1)));
    fresh.SetObjectColor(Color(0.20005f, 0.2f, 0.2f, 1));  // equal within tolerance: no write
    fresh.SetDefaultObjectColor(Color(0.20005f, 0.2f, 0.2f, 1));
    EXPECT_TRUE(SameColor(fresh.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID)->GetDefaultData().GetColorRef(),
                          Color(0.2f, 0.2f, 0.2f, 1)));

    // A colour that keeps its value on reset does not follow.
    TestObject kept("Kept");
    kept.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID)->SetFlag(Attribute::KeepsValueOnReset, true);
    kept.SetDefaultObjectColor(Color(0, 1, 0, 1));
    EXPECT_TRUE(SameColor(kept.GetObjectColor(), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_FALSE(kept.SetAttributeColor(99999, red));
}

TEST(SimObject, LifecycleFlags) {
    Store store;
    TestObject* object = modeltest::AddTo(*store, MakeObject("Run"));
    EXPECT_TRUE(object->CompileForSimulation(nullptr));
    EXPECT_TRUE(object->IsInitialised());
    EXPECT_TRUE(object->IsCompiled());
    EXPECT_TRUE(object->CompileForSimulation(nullptr));
    object->Fini();
    EXPECT_FALSE(object->IsInitialised());
    EXPECT_FALSE(object->IsCompiled());

    // Without a store the first compile fails (Init answers false) and the
    // second succeeds.
    TestObject loose("Loose");
    EXPECT_FALSE(loose.CompileForSimulation(nullptr));
    EXPECT_TRUE(loose.IsInitialised());
    EXPECT_FALSE(loose.IsCompiled());
    EXPECT_TRUE(loose.CompileForSimulation(nullptr));
    EXPECT_TRUE(loose.DeleteCompile());
    EXPECT_FALSE(loose.IsCompiled());

    // Class bits of the state byte keep their value.
    loose.SetStateFlag(0x40, true);
    loose.Fini();
    EXPECT_TRUE(loose.HasStateFlag(0x40));
    EXPECT_FALSE(loose.HasStateFlag(SimObject::FlagUpdateGuard));
}

TEST(SimObject, CopyAndSubObjects) {
    TestObject source("Source", 5, 0, 7, MakeId(7));
    source.SetSize(12);
    source.AddAttributeDependency(3, 4);
    TestObject copy("", 5, 0, -1);
    EXPECT_FALSE(copy.CopyFrom(nullptr));
    EXPECT_TRUE(copy.CopyFrom(&source));
    EXPECT_EQ(copy.GetID(), 7);
    EXPECT_EQ(copy.GetName(), "Source");
    EXPECT_EQ(copy.GetGlobalID(), MakeId(7));
    EXPECT_EQ(copy.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 12);
    EXPECT_EQ(copy.GetDependentAttributes(3), std::vector<int>{4});
    EXPECT_TRUE(copy.IsEqual(&source));
    // The copies tell the copy, not the source, of their changes.
    copy.SetSize(13);
    EXPECT_EQ(source.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 12);

    TestObject target("Target");
    target.CopyNonDefaultAttributeValues(source);
    EXPECT_EQ(target.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 12);

    std::vector<SimObject*> list{&target};
    EXPECT_EQ(source.GetSubObjects(list), 0);
    EXPECT_EQ(list.size(), 1u);
    source.AddSubObject(nullptr);
    source.AddSubObject(MakeObject("Child1"));
    source.AddSubObject(MakeObject("Child2"));
    EXPECT_EQ(source.GetSubObjects(list), 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->GetName(), "Child1");
    EXPECT_EQ(list[2]->GetName(), "Child2");
}

TEST(SimObject, RangeChecks) {
    TestObject object("Ramp", 5, 0, 1, MakeId(1));
    const Attribute* size = object.GetAttribute(SizeAttr::kAttributeID);  // 4
    IssueSet issues;
    EXPECT_TRUE(object.CheckAttributeRange(size, 4, 4, issues));  // limits pass
    EXPECT_TRUE(object.CheckAttributeRange(size, 0.0, 4.0, issues));
    EXPECT_TRUE(object.CheckAttributeRange(nullptr, 5, 6, issues));
    EXPECT_FALSE(object.CheckAttributeRange(size, 5, 6, issues));
    EXPECT_FALSE(object.CheckAttributeRange(size, 0.0, 3.5, issues));
    ASSERT_EQ(issues.GetIssues().size(), 2u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), AttributeIssue::BelowMinimum);
    EXPECT_EQ(issues.GetIssues()[1]->GetCode(), AttributeIssue::AboveMaximum);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), MakeId(1));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrTestSize");

    object.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotValidated, true);
    EXPECT_TRUE(object.CheckAttributeRange(size, 5, 6, issues));
}

// An object whose Size does not apply.
class PartialObject : public TestObject {
public:
    using TestObject::TestObject;
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override {
        return attribute.GetID() != SizeAttr::kAttributeID;
    }
    bool ValidateAttribute(const Attribute* attribute, IssueSet& issues) override {
        hooked.push_back(attribute->GetXmlName());
        return SimObject::ValidateAttribute(attribute, issues);
    }
    std::vector<std::string> hooked;
};

TEST(SimObject, ValidateChecksEnabledAttributesAndRunsTheHookAfterFailures) {
    Store store;
    auto owned = std::make_unique<PartialObject>("Zone", 5, 0, -1);
    PartialObject* registered = owned.get();
    store->AddObject(std::move(owned));
    registered->SetMembers({MakeId(200)});  // names nothing in the store
    EXPECT_FALSE(registered->IsAttributeEnabled(SizeAttr::kAttributeID));
    IssueSet issues;
    EXPECT_FALSE(registered->Validate(issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 6011);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrTestMembers");
    EXPECT_EQ(issues.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), registered->GetGlobalID());
    // Every enabled attribute reaches the hook, in id order; Size does not.
    EXPECT_EQ(registered->hooked.size(), 3u);
    for (const std::string& name : registered->hooked) EXPECT_NE(name, "AttrTestSize");
}

TEST(SimObject, JoiningAndLeavingStoresMovesRegistrations) {
    Store first;
    Store second;
    // The same target, in each store.
    TestObject* target1 = modeltest::AddTo(*first, MakeObject("T", 5, 0, 1));
    modeltest::AddTo(*second, std::make_unique<TestObject>("T", 5, 0, 1, target1->GetGlobalID()));

    auto owned = MakeObject("User", 5, 0, 2);
    TestObject* user = owned.get();
    user->SetMembers({target1->GetGlobalID()});
    first->AddObject(std::move(owned));
    user->Init(nullptr);
    ASSERT_NE(first->GetObjectDescription(1), nullptr);
    EXPECT_EQ(first->GetObjectDescription(1)->GetUseTable().size(), 1u);

    // The same store or an empty handle change nothing.
    user->SetObjectDB(first.db);
    user->SetObjectDB(nullptr);
    EXPECT_EQ(user->GetObjectDB(), first.db);

    // Moving deregisters in the old store and registers in the new one.
    user->SetObjectDB(second.db);
    EXPECT_EQ(first->GetObject(2), nullptr);
    EXPECT_EQ(second->GetObject(2), user);
    EXPECT_TRUE(first->GetObjectDescription(1)->GetUseTable().empty());
    EXPECT_EQ(second->GetObjectDescription(1)->GetUseTable().size(), 1u);
    std::vector<int> ids;
    user->GetReferencedObjectIDs(ids);
    EXPECT_EQ(ids, std::vector<int>{1});
}

}  // namespace
