// Perimeters and route banks: the two groups of circulation elements, their
// back-references in the elements' Perimeters and Bank, the moves either
// side starts, compiling and the ids that the elements' channels carry.

#include "ModelTestSupport.h"

#include "attributes/IssueSet.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "model/CEGroups.h"
#include "model/ObjectDB.h"
#include "model/Settings.h"
#include "model/actors/FloorActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/PerimeterAttr.h"
#include "model/attrs/RouteBankAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using attrtest::EchoTranslator;
using modeltest::LogCapture;
using modeltest::AddNamed;
using modeltest::Store;
using Ids = std::vector<px::GlobalID>;

Ids PerimetersOf(const CEActor& element) {
    std::vector<AttributeDataKey> keys;
    element.GetAttributeData(CEActorAttr::Perimeters::kAttributeID).GetSetElements(keys);
    Ids ids;
    for (const AttributeDataKey& key : keys) ids.push_back(key.GetValue().GetGlobalID());
    return ids;
}

px::GlobalID BankOf(const CEActor& element) {
    return element.GetAttributeData(CEActorAttr::Bank::kAttributeID).GetGlobalID();
}

void SetBankAttribute(CEActor& element, const px::GlobalID& id) {
    element.GetAttribute(CEActorAttr::Bank::kAttributeID)->SetValue(id);
}

void Disable(SimObject& object) { object.GetAttribute(SimObjectAttr::Enabled::kAttributeID)->SetValue(false); }

struct Fixture {
    Store store;
    StairActor* stair = AddNamed<StairActor>(*store, "S");
    StairActor* other = AddNamed<StairActor>(*store, "T");
    FloorActor* floor = AddNamed<FloorActor>(*store, "F");
    Perimeter* perimeter = AddNamed<Perimeter>(*store, "P");
    RouteBank* bankA = AddNamed<RouteBank>(*store, "A");
    RouteBank* bankB = AddNamed<RouteBank>(*store, "B");
};

TEST(CEGroups, KindsTablesAndAttributes) {
    Fixture f;
    const struct {
        const char* name;
        CEGroupObject* group;
        int groupType;
        int memberAttribute;
        std::uint32_t flags;
    } cases[] = {
        {"perimeter", f.perimeter, 1, PerimeterAttr::BaseMembers::kAttributeID, 0},
        {"route bank", f.bankA, 2, RouteBankAttr::BaseMembers::kAttributeID, 0x8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.group->GetObjectType(), 14);
        EXPECT_EQ(c.group->GetObjectSubType(), c.groupType);
        EXPECT_EQ(c.group->GetMemberAttributeID(), c.memberAttribute);
        EXPECT_EQ(c.group->GetAttribute(c.memberAttribute)->GetFlags() & 0xffff, c.flags);
        // Floors are refused, stairs taken; null never.
        EXPECT_TRUE(c.group->CanHaveMember(f.stair));
        EXPECT_FALSE(c.group->CanHaveMember(f.floor));
        EXPECT_FALSE(c.group->CanHaveMember(f.perimeter));
        EXPECT_FALSE(c.group->CanHaveMember(nullptr));
        const std::unique_ptr<SimObject> blank = c.group->Clone();
        EXPECT_EQ(blank->GetGlobalID(), px::GlobalID());
        EXPECT_EQ(blank->GetID(), -1);
        EXPECT_EQ(blank->GetName(), "");
        EXPECT_EQ(blank->GetObjectSubType(), c.groupType);
    }
    EXPECT_EQ(f.store->GetObject<Perimeter>(f.perimeter->GetID()), f.perimeter);
    EXPECT_EQ(f.store->GetObject<RouteBank>(f.bankA->GetID()), f.bankA);
    EXPECT_EQ(f.store->GetObject<Perimeter>(f.bankA->GetID()), nullptr);
    EXPECT_EQ(f.store->GetObject<GroupObject>(f.perimeter->GetID()), f.perimeter);
    // The two member filters are separate instances.
    EXPECT_NE(PerimeterAttr::BaseMembers::kObjectFilter, RouteBankAttr::BaseMembers::kObjectFilter);
}

TEST(CEGroups, PerimeterListsAndBackReferences) {
    Fixture f;
    const px::GlobalID s = f.stair->GetGlobalID();
    // Listed twice: one back-reference.
    f.perimeter->SetBaseMemberGlobalIDs({s, s});
    EXPECT_EQ(PerimetersOf(*f.stair), (Ids{f.perimeter->GetGlobalID()}));
    std::vector<int> ids;
    f.stair->GetCompiledPerimeterIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{f.perimeter->GetID()}));
    EXPECT_TRUE(f.perimeter->IsMember(f.stair));
    EXPECT_TRUE(f.perimeter->IsMember(f.stair->GetID()));
    EXPECT_TRUE(f.perimeter->IsMemberGlobalID(s));
    EXPECT_FALSE(f.perimeter->IsMember(f.other));

    // A second perimeter adds to the set; dropping the stair from the first
    // keeps the second.
    Perimeter* second = AddNamed<Perimeter>(*f.store, "P2");
    second->SetBaseMemberGlobalIDs({s});
    EXPECT_EQ(PerimetersOf(*f.stair).size(), 2u);
    f.perimeter->SetBaseMemberGlobalIDs({});
    EXPECT_EQ(PerimetersOf(*f.stair), (Ids{second->GetGlobalID()}));

    // A disabled perimeter stays off the channels.
    Disable(*second);
    ids.clear();
    f.stair->GetCompiledPerimeterIDs(ids);
    EXPECT_TRUE(ids.empty());

    // Members the store does not resolve to elements are skipped.
    f.perimeter->SetBaseMemberGlobalIDs({f.floor->GetGlobalID(), px::GlobalID::Generate(), s});
    std::vector<int> members;
    EXPECT_EQ(f.perimeter->GetAllMemberIDs(members), 1);
    EXPECT_EQ(members, (std::vector<int>{f.stair->GetID()}));
}

TEST(CEGroups, ElementEditsMoveItsPerimeters) {
    Fixture f;
    Perimeter* second = AddNamed<Perimeter>(*f.store, "P2");
    f.stair->SetPerimeters({f.perimeter->GetGlobalID()});
    EXPECT_EQ(f.perimeter->GetBaseMemberGlobalIDs(), (Ids{f.stair->GetGlobalID()}));
    f.stair->SetPerimeters({second->GetGlobalID()});
    EXPECT_TRUE(f.perimeter->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(second->GetBaseMemberGlobalIDs(), (Ids{f.stair->GetGlobalID()}));
    // The group's own edits do not call back into the element.
    EXPECT_EQ(PerimetersOf(*f.stair), (Ids{second->GetGlobalID()}));
}

TEST(CEGroups, RouteBankMovesAndKeepsTheLastBank) {
    Fixture f;
    const px::GlobalID s = f.stair->GetGlobalID();
    // To A, then B: Bank names B; A still lists the stair.
    f.bankA->SetBaseMemberGlobalIDs({s});
    EXPECT_EQ(BankOf(*f.stair), f.bankA->GetGlobalID());
    f.bankB->SetBaseMemberGlobalIDs({s});
    EXPECT_EQ(BankOf(*f.stair), f.bankB->GetGlobalID());
    EXPECT_EQ(f.bankA->GetBaseMemberGlobalIDs(), (Ids{s}));
    // Leaving A keeps B.
    f.bankA->SetBaseMemberGlobalIDs({});
    EXPECT_EQ(BankOf(*f.stair), f.bankB->GetGlobalID());
    EXPECT_EQ(f.stair->GetBankID(), f.bankB->GetID());
    // Leaving the only bank it names resets Bank.
    f.bankB->SetBaseMemberGlobalIDs({});
    EXPECT_EQ(BankOf(*f.stair), px::GlobalID());
    EXPECT_EQ(f.stair->GetBankID(), -1);

    // The element's Bank A -> B moves it between the lists.
    SetBankAttribute(*f.stair, f.bankA->GetGlobalID());
    EXPECT_EQ(f.bankA->GetBaseMemberGlobalIDs(), (Ids{s}));
    SetBankAttribute(*f.stair, f.bankB->GetGlobalID());
    EXPECT_TRUE(f.bankA->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(f.bankB->GetBaseMemberGlobalIDs(), (Ids{s}));
    EXPECT_EQ(BankOf(*f.stair), f.bankB->GetGlobalID());

    // A disabled bank gives -1.
    Disable(*f.bankB);
    EXPECT_EQ(f.stair->GetBankID(), -1);
}

TEST(CEGroups, InitJoinsTheNamedGroupsThatAcceptIt) {
    Fixture f;
    // Written under the guard, as a project read leaves them: no group knows.
    f.stair->SetBank(f.bankA->GetGlobalID());
    f.stair->AddPerimeter(f.perimeter->GetGlobalID());
    ASSERT_TRUE(f.bankA->GetBaseMemberGlobalIDs().empty());
    ASSERT_TRUE(f.perimeter->GetBaseMemberGlobalIDs().empty());
    Settings settings;
    ASSERT_TRUE(f.stair->Init(&settings));
    EXPECT_EQ(f.bankA->GetBaseMemberGlobalIDs(), (Ids{f.stair->GetGlobalID()}));
    EXPECT_EQ(f.perimeter->GetBaseMemberGlobalIDs(), (Ids{f.stair->GetGlobalID()}));
    EXPECT_EQ(BankOf(*f.stair), f.bankA->GetGlobalID());

    // A listed element is not added twice; unknown groups are skipped.
    f.other->SetBank(f.bankA->GetGlobalID());
    f.other->AddPerimeter(px::GlobalID::Generate());
    f.bankA->SetBaseMemberGlobalIDs({f.stair->GetGlobalID(), f.other->GetGlobalID()});
    ASSERT_TRUE(f.other->Init(&settings));
    EXPECT_EQ(f.bankA->GetBaseMemberGlobalIDs(), (Ids{f.stair->GetGlobalID(), f.other->GetGlobalID()}));
}

TEST(CEGroups, CompileResolvesMembersOrWarns) {
    EchoTranslator translator(false);
    Fixture f;
    Settings settings;
    // Only a deleted stair: empty, warned, still compiled.
    f.perimeter->SetBaseMemberGlobalIDs({f.other->GetGlobalID()});
    f.bankA->SetBaseMemberGlobalIDs({f.other->GetGlobalID()});
    f.store->RemoveObject(f.other);
    {
        LogCapture log;
        EXPECT_TRUE(f.perimeter->CompileForSimulation(&settings));
        EXPECT_TRUE(f.bankA->CompileForSimulation(&settings));
        EXPECT_NE(log.Text().find("[WARNING] Perimeter P is empty.\n"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("[WARNING] Route bank A is empty.\n"), std::string::npos) << log.Text();
    }
    EXPECT_TRUE(translator.Asked("ctxPerimeterIssue", "Perimeter %1 is empty."));
    EXPECT_TRUE(translator.Asked("ctxCollectionRouteBank", "Route bank %1 is empty."));
    EXPECT_TRUE(f.perimeter->DeleteCompile());

    // Compiled, the members are those resolved then.
    f.perimeter->SetBaseMemberGlobalIDs({f.stair->GetGlobalID()});
    {
        LogCapture log;
        ASSERT_TRUE(f.perimeter->CompileForSimulation(&settings));
        EXPECT_EQ(log.Text().find("is empty"), std::string::npos);
    }
    StairActor* late = AddNamed<StairActor>(*f.store, "L");
    f.perimeter->SetBaseMemberGlobalIDs({f.stair->GetGlobalID(), late->GetGlobalID()});
    std::vector<int> ids;
    f.perimeter->GetAllMemberIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{f.stair->GetID()}));
    EXPECT_FALSE(f.perimeter->IsMember(late));
    EXPECT_TRUE(f.perimeter->DeleteCompile());
    EXPECT_TRUE(f.perimeter->IsMember(late));
    EXPECT_TRUE(f.perimeter->DeleteCompile());
}

TEST(CEGroups, ValidationReportsAnEmptyList) {
    Fixture f;
    IssueSet issues;
    EXPECT_FALSE(f.perimeter->Validate(issues));
    EXPECT_FALSE(f.bankA->Validate(issues));
}

}  // namespace
