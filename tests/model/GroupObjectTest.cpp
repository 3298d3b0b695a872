#include "core/EnumStringTable.h"
#include "model/GroupObject.h"
#include "model/MemberFilters.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddGroup;
using modeltest::AddTableObject;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::MembersAttr;
using modeltest::ShareAttr;
using modeltest::Store;
using modeltest::TableObject;
using modeltest::TargetAttr;
using modeltest::TestGroup;
using modeltest::TestObject;
using Rows = ObjectTableRows;

// A two-way group: its members name it in their TargetAttr.
class Zone : public TwoWayGroupObject {
    PX_OBJECT_TABLE(Zone, Zone)

public:
    explicit Zone(const std::string& name) : TwoWayGroupObject(px::GlobalID(), -1, name) {
        AddAttributeWithFlags(std::make_unique<MembersAttr>(), Attribute::EmptyAllowed);
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<Zone>(""); }
    int GetGroupType() const override { return GroupZone; }
    int GetMemberAttributeID() const override { return MembersAttr::kAttributeID; }
    bool CanHaveMember(const SimObject* object) const override { return object != nullptr && object->GetObjectType() == 0; }
    void AddMemberReference(const px::GlobalID& id) override;
    void RemoveMemberReference(const px::GlobalID& id) override;

    void SetMembers(const std::vector<px::GlobalID>& ids) { GetAttribute(MembersAttr::kAttributeID)->SetValue(ids); }
    int GetDirtyCount() const { return GetAttributeData(GroupObjectAttr::BaseMembersDirtyCount::kAttributeID).GetInt(); }

    std::vector<std::string> calls;
};

// A floor whose TargetAttr names its zone, with a visibility of its own.
class Floor : public TableObject<Rows::FloorActor> {
public:
    explicit Floor(const std::string& name) : TableObject(name, 0, 2) {
        AddInternalAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    }

    Zone* FindZone(const px::GlobalID& id) const {
        SimObject* object = GetObjectDB() ? GetObjectDB()->GetObject(id) : nullptr;
        return object != nullptr && object->GetObjectType() == 14 ? static_cast<Zone*>(object) : nullptr;
    }
    // A change of its own (not made by the zone) tells both zones.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override {
        TableObject::HandleAttributeChange(attribute, oldValue);
        if (attribute.GetID() != TargetAttr::kAttributeID || HasStateFlag(FlagUpdateGuard)) return;
        if (Zone* old = FindZone(oldValue.GetGlobalID())) old->RemoveMember(GetGlobalID());
        Zone* zone = FindZone(attribute.GetData().GetGlobalID());
        if (zone != nullptr && zone->CanHaveMember(this)) zone->AddMember(GetGlobalID());
    }
};

void Zone::AddMemberReference(const px::GlobalID& id) {
    calls.push_back("add " + std::to_string(GetObjectDB()->GetObjectID(id)));
    if (auto* member = dynamic_cast<Floor*>(GetObjectDB()->GetObject(id))) {
        UpdateGuard guard(*member);
        member->SetTarget(GetGlobalID());
    }
}

void Zone::RemoveMemberReference(const px::GlobalID& id) {
    calls.push_back("remove " + std::to_string(GetObjectDB()->GetObjectID(id)));
    auto* member = dynamic_cast<Floor*>(GetObjectDB()->GetObject(id));
    if (member != nullptr && member->GetTarget() == GetGlobalID()) {
        UpdateGuard guard(*member);
        member->SetTarget(px::GlobalID());
    }
}

template <class T>
T* Add(ObjectDB& db, std::unique_ptr<T> object) {
    return static_cast<T*>(db.AddObject(std::move(object)));
}

TEST(GroupObject, KindsHaveKeysAndDisplayNames) {
    const EnumStringTable& table = GetGroupTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"GroupZone", "GroupPerimeter", "GroupRouteBank",
                                                         "GroupElevatorBank", "GroupCollection", "GroupTransform"}));
    EXPECT_EQ(GetGroupTypeFromKey("GroupRouteBank"), 2);
    EXPECT_EQ(GetGroupTypeFromKey("Zone"), -1);
    EXPECT_EQ(GetGroupTypeFromKey("groupzone"), -1);

    TestGroup bank("Bank", GroupObjectEnums::GroupElevatorBank);
    EXPECT_EQ(bank.GetObjectType(), 14);
    EXPECT_EQ(bank.GetObjectSubType(), 3);
    EXPECT_EQ(bank.GetTypeKey(), "GroupElevatorBank");
    EXPECT_EQ(bank.GetTypeDisplayName(), "Elevator Bank");
    EXPECT_EQ(bank.AsGroupObject(), &bank);
    TestGroup odd("Odd", 9);
    EXPECT_EQ(odd.GetTypeKey(), "<unknown>");
    EXPECT_EQ(odd.GetTypeDisplayName(), "Undefined");

    EchoTranslator translator;
    EXPECT_EQ(bank.GetTypeDisplayName(), "ctxDefault|Elevator Bank");
}

TEST(GroupObject, MemberListsWithoutTheirAttribute) {
    TestGroup group("Group");
    group.SetMembers({MakeId(1), MakeId(2)});
    EXPECT_EQ(group.GetMemberCount(), 2);
    EXPECT_TRUE(group.HasMembers());
    EXPECT_TRUE(group.HasBaseMemberGlobalID(MakeId(2)));

    group.memberAttribute = modeltest::SizeAttr::kAttributeID + 1000;  // not there
    EXPECT_TRUE(group.GetBaseMemberGlobalIDs().empty());
    std::vector<px::GlobalID> kept = {MakeId(7)};
    group.CopyBaseMemberGlobalIDs(kept);
    EXPECT_EQ(kept, std::vector<px::GlobalID>{MakeId(7)});
    EXPECT_FALSE(group.SetBaseMemberGlobalIDs({MakeId(1)}));
    EXPECT_EQ(group.GetMemberCount(), 0);
    EXPECT_FALSE(group.HasMembers());
}

TEST(GroupObject, TwoWayMembershipIsWrittenOnTheOtherSideOnce) {
    Store store;
    Zone* zone = Add(*store, std::make_unique<Zone>("Zone"));
    Floor* a = Add(*store, std::make_unique<Floor>("A"));
    Floor* b = Add(*store, std::make_unique<Floor>("B"));

    // Joining through the back-reference: the list grows, the dirty count
    // stays and no back-reference is written.
    a->SetTarget(zone->GetGlobalID());
    EXPECT_EQ(zone->GetBaseMemberGlobalIDs(), std::vector<px::GlobalID>{a->GetGlobalID()});
    EXPECT_EQ(zone->GetDirtyCount(), 0);
    EXPECT_TRUE(zone->calls.empty());
    EXPECT_FALSE(zone->HasStateFlag(SimObject::FlagUpdateGuard));

    // Editing the list on the group: one rise, b's back-reference written.
    zone->SetMembers({a->GetGlobalID(), b->GetGlobalID()});
    EXPECT_EQ(zone->GetDirtyCount(), 1);
    EXPECT_EQ(zone->calls, std::vector<std::string>{"add " + std::to_string(b->GetID())});
    EXPECT_EQ(b->GetTarget(), zone->GetGlobalID());
    EXPECT_FALSE(b->HasStateFlag(SimObject::FlagUpdateGuard));

    // An equal list changes nothing; dropping a clears its back-reference.
    zone->calls.clear();
    EXPECT_FALSE(zone->SetBaseMemberGlobalIDs({a->GetGlobalID(), b->GetGlobalID()}));
    zone->SetMembers({b->GetGlobalID()});
    EXPECT_EQ(zone->GetDirtyCount(), 2);
    EXPECT_EQ(zone->calls, std::vector<std::string>{"remove " + std::to_string(a->GetID())});
    EXPECT_FALSE(a->GetTarget().IsValid());

    // A member leaving through its back-reference leaves the count alone.
    b->SetTarget(px::GlobalID());
    EXPECT_TRUE(zone->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(zone->GetDirtyCount(), 2);

    // Initialising writes every member's back-reference again.
    zone->SetMembers({a->GetGlobalID(), b->GetGlobalID()});
    a->SetTarget(px::GlobalID());  // leaves the list
    zone->calls.clear();
    zone->SetMembers({b->GetGlobalID(), a->GetGlobalID()});
    zone->calls.clear();
    EXPECT_TRUE(zone->Init(nullptr));
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"remove " + std::to_string(a->GetID()),
                                                     "remove " + std::to_string(b->GetID()),
                                                     "add " + std::to_string(b->GetID()),
                                                     "add " + std::to_string(a->GetID())}));
    EXPECT_TRUE(zone->Init(nullptr));  // once only
    EXPECT_EQ(zone->calls.size(), 4u);
}

TEST(GroupObject, MemberOperationsOfABatchApplyOnceAtItsEnd) {
    Store store;
    Zone* zone = Add(*store, std::make_unique<Zone>("Zone"));
    std::vector<Floor*> floors;
    for (const char* name : {"A", "B", "C", "D"}) floors.push_back(Add(*store, std::make_unique<Floor>(name)));
    const px::GlobalID a = floors[0]->GetGlobalID();
    const px::GlobalID b = floors[1]->GetGlobalID();
    const px::GlobalID c = floors[2]->GetGlobalID();
    const px::GlobalID d = floors[3]->GetGlobalID();
    zone->SetMembers({d, b});
    const int dirty = zone->GetDirtyCount();

    const struct {
        const char* what;
        std::vector<std::pair<px::GlobalID, bool>> operations;  // true: add
        std::vector<px::GlobalID> members;
    } cases[] = {
        {"add, remove, add", {{a, true}, {a, false}, {a, true}}, {d, b, a}},
        {"remove b, add c, remove c", {{b, false}, {c, true}, {c, false}}, {d, a}},
        {"one add", {{c, true}}, {d, a, c}},
        {"one removal of what is not there", {{b, false}}, {d, a, c}},
        {"null ids are left out", {{px::GlobalID(), true}, {b, true}}, {d, a, c, b}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool opened = store->BeginBatchUpdate();
        store->DeferUpdate(zone);
        for (const auto& [id, add] : c.operations) {
            if (add) {
                zone->AddMember(id);
            } else {
                zone->RemoveMember(id);
            }
        }
        EXPECT_EQ(zone->GetPendingMemberOperations().size(), c.operations.size());
        store->EndBatchUpdate(opened);
        EXPECT_TRUE(zone->GetPendingMemberOperations().empty());
        EXPECT_EQ(zone->GetBaseMemberGlobalIDs(), c.members);
        EXPECT_FALSE(zone->HasStateFlag(SimObject::FlagUpdateGuard));
    }
    // Member-side operations never raise the count.
    EXPECT_EQ(zone->GetDirtyCount(), dirty);
}

TEST(GroupObject, WeightedVisitsGiveEqualOrStoredShares) {
    Store store;
    TestObject* a = modeltest::AddTo(*store, modeltest::MakeObject("A"));
    TestObject* b = modeltest::AddTo(*store, modeltest::MakeObject("B"));
    const auto visit = [](const GroupObject& group) {
        std::vector<std::pair<std::string, double>> seen;
        group.ForEachWeightedMember([&seen](SimObject* member, double weight) { seen.emplace_back(member->GetName(), weight); });
        return seen;
    };
    using Seen = std::vector<std::pair<std::string, double>>;

    // An entry that resolves to nothing still counts in the share.
    TestGroup* plain = AddGroup(*store, "Plain", {a->GetGlobalID(), MakeId(99), b->GetGlobalID()});
    EXPECT_EQ(visit(*plain), (Seen{{"A", 1.0 / 3}, {"B", 1.0 / 3}}));
    std::vector<std::string> members;
    plain->ForEachMember([&members](SimObject* member) { members.push_back(member->GetName()); });
    EXPECT_EQ(members, (std::vector<std::string>{"A", "B"}));

    auto* weighted = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>("Weighted", 4, true)));
    Attribute* share = weighted->GetAttribute(ShareAttr::kAttributeID);
    share->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual,
                                           {a->GetGlobalID(), MakeId(98), b->GetGlobalID()}, {1.0, 1.0, 2.0}));
    EXPECT_EQ(visit(*weighted), (Seen{{"A", 1.0}, {"B", 2.0}}));  // as stored
    share->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, {a->GetGlobalID(), b->GetGlobalID()},
                                           {0.0, 0.0}));
    EXPECT_EQ(visit(*weighted), (Seen{{"A", 0.5}, {"B", 0.5}}));
    // Member lists written through the group keep the weighted form.
    EXPECT_TRUE(weighted->SetBaseMemberGlobalIDs({b->GetGlobalID()}));
    EXPECT_EQ(weighted->GetBaseMemberGlobalIDs(), std::vector<px::GlobalID>{b->GetGlobalID()});

    // Outside a store nothing is visited.
    TestGroup loose("Loose");
    loose.SetMembers({a->GetGlobalID()});
    EXPECT_TRUE(visit(loose).empty());
}

TEST(GroupObject, VisibilityFollowsTheMembers) {
    Store store;
    Floor* a = Add(*store, std::make_unique<Floor>("A"));
    Floor* b = Add(*store, std::make_unique<Floor>("B"));
    TestObject* plain = modeltest::AddTo(*store, modeltest::MakeObject("Plain"));
    TestGroup* group = AddGroup(*store, "Group");
    group->Init(nullptr);
    const auto visible = [group] { return group->GetAttributeData(SimObjectAttr::Visible::kAttributeID).GetBool(); };

    const struct {
        const char* what;
        std::vector<px::GlobalID> members;
        bool aVisible;
        bool bVisible;
        bool expected;
    } cases[] = {
        {"no members", {}, false, false, true},
        {"members without the attribute", {plain->GetGlobalID()}, false, false, true},
        {"all invisible", {a->GetGlobalID(), b->GetGlobalID(), plain->GetGlobalID()}, false, false, false},
        {"one visible", {a->GetGlobalID(), b->GetGlobalID()}, false, true, true},
        {"unresolved and invisible", {MakeId(90), a->GetGlobalID()}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a->SetVisible(c.aVisible);
        b->SetVisible(c.bVisible);
        group->SetMembers(c.members);
        EXPECT_EQ(visible(), c.expected);
    }

    // A member that changes its visibility updates the group; inside a
    // batch once, at the end.
    group->SetMembers({a->GetGlobalID()});
    EXPECT_FALSE(visible());
    a->SetVisible(true);
    EXPECT_TRUE(visible());
    const bool opened = store->BeginBatchUpdate();
    a->SetVisible(false);
    EXPECT_TRUE(visible());
    EXPECT_TRUE(group->IsVisibilityPending());
    store->EndBatchUpdate(opened);
    EXPECT_FALSE(visible());
    EXPECT_FALSE(group->IsVisibilityPending());
}

TEST(GroupObject, RemovedObjectsLeaveTheListsThatNameThem) {
    Store store;
    Zone* zone = Add(*store, std::make_unique<Zone>("Zone"));
    Floor* a = Add(*store, std::make_unique<Floor>("A"));
    Floor* b = Add(*store, std::make_unique<Floor>("B"));
    TestGroup* collection = AddGroup(*store, "Collection", {a->GetGlobalID(), b->GetGlobalID()});
    zone->SetMembers({a->GetGlobalID(), b->GetGlobalID()});
    for (SimObject* object : std::vector<SimObject*>{zone, a, b, collection}) object->Init(nullptr);
    const int zoneCount = zone->GetDirtyCount();
    const int collectionCount = collection->GetDirtyCount();

    store->RemoveObject(a);
    EXPECT_EQ(collection->GetMembers(), std::vector<px::GlobalID>{b->GetGlobalID()});
    EXPECT_EQ(collection->GetDirtyCount(), collectionCount + 1);
    EXPECT_EQ(zone->GetBaseMemberGlobalIDs(), std::vector<px::GlobalID>{b->GetGlobalID()});
    EXPECT_EQ(zone->GetDirtyCount(), zoneCount + 1);

    // A removed two-way group leaves its members' back-references.
    EXPECT_EQ(b->GetTarget(), zone->GetGlobalID());
    store->RemoveObject(zone);
    EXPECT_FALSE(b->GetTarget().IsValid());
    EXPECT_EQ(collection->GetMembers(), std::vector<px::GlobalID>{b->GetGlobalID()});
}

TEST(GroupMatching, LooksAtDirectMembersOnly) {
    Store store;
    TestObject* cordon = modeltest::AddTo(*store, modeltest::MakeObject("Cordon", 0, 22));
    TestObject* floor = modeltest::AddTo(*store, modeltest::MakeObject("Floor", 0, 2));
    TestGroup* holding = AddGroup(*store, "Holding", {floor->GetGlobalID(), cordon->GetGlobalID()});
    TestGroup* empty = AddGroup(*store, "Empty");
    TestGroup* nested = AddGroup(*store, "Nested", {holding->GetGlobalID()});
    TestGroup loose("Loose");
    loose.SetMembers({cordon->GetGlobalID()});

    using Cordons = IsObjectOfTypeAndSubtype<0, 22>;
    const struct {
        const char* what;
        const SimObject* object;
        bool group;
        bool objectOrGroup;
    } cases[] = {
        {"holding a cordon", holding, true, true}, {"empty", empty, false, false},
        {"nested", nested, false, false},          {"the cordon", cordon, false, true},
        {"a floor", floor, false, false},          {"outside a store", &loose, false, false},
        {"null", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsGroupMatching<Cordons>::S_IncludeObject(c.object), c.group);
        EXPECT_EQ(IsObjectOrGroupMatching<Cordons>::S_IncludeObject(c.object), c.objectOrGroup);
        EXPECT_EQ(MemberFilters::Cordons()->Includes(c.object), c.objectOrGroup);
    }

    // The shared member filters carry their suffix.
    EXPECT_EQ(MemberFilters::Cordons(), MemberFilters::Cordons());
    EXPECT_EQ(MemberFilters::Cordons()->GetDisplayText(), ".Cordons");
    EXPECT_EQ(MemberFilters::Tallys()->GetDisplayText(), ".Tallys");
    EXPECT_EQ(MemberFilters::SimRuns()->GetDisplayContext(), "ctxCollectionMemberSuffix");
    EXPECT_TRUE(MemberFilters::Floors()->Includes(holding));
    EXPECT_FALSE(MemberFilters::Portals()->Includes(holding));
    EXPECT_TRUE(MemberFilters::AvatarsTest::S_IncludeObject(nullptr) == false);
}

}  // namespace
