#include "ActorTestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/VectorAttributeData.h"
#include "model/Settings.h"
#include "model/Zone.h"
#include "model/attrs/ZoneAttr.h"

#include <gtest/gtest.h>

#include <algorithm>

using actortest::AddActor;
using actortest::ChangesOf;
using actortest::DirtyOf;
using actortest::SetHas;
using actortest::TestNetworkActor;
using modeltest::LogCapture;
using modeltest::Store;

namespace {

const int kPrimary = NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID;
const int kSecondary = NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID;

std::vector<px::GlobalID> Secondary(const Zone& zone) {
    return zone.GetAttributeData(ZoneAttr::SecondaryMembers::kAttributeID).GetVectorGlobalIDRef();
}

// Floors A, B, C; elevator E serves A and B, F serves A and C; portals PA on
// A and PB on B.
struct Network {
    Store store;
    TestNetworkActor* a = AddActor(*store, "A", 2, true, false);
    TestNetworkActor* b = AddActor(*store, "B", 2, true, false);
    TestNetworkActor* c = AddActor(*store, "C", 2, true, false);
    TestNetworkActor* e = AddActor(*store, "E", 24, false, true);
    TestNetworkActor* f = AddActor(*store, "F", 24, false, true);
    TestNetworkActor* pa = AddActor(*store, "PA", 3, false, true);
    TestNetworkActor* pb = AddActor(*store, "PB", 3, false, true);
    Zone* zone = static_cast<Zone*>(store->AddObject(std::make_unique<Zone>(px::GlobalID(), -1, "Z")));

    Network() {
        a->connected = {e->GetGlobalID(), f->GetGlobalID(), pa->GetGlobalID()};
        b->connected = {e->GetGlobalID(), pb->GetGlobalID()};
        c->connected = {f->GetGlobalID()};
        e->connected = {a->GetGlobalID(), b->GetGlobalID()};
        f->connected = {a->GetGlobalID(), c->GetGlobalID()};
    }
    void Rebuild(int type, const std::vector<const SimObject*>& base) {
        zone->SetMembershipType(type);
        std::vector<px::GlobalID> ids;
        for (const SimObject* object : base) ids.push_back(object->GetGlobalID());
        zone->SetBaseMemberGlobalIDs(ids);
        zone->RebuildNetwork();
    }
    std::vector<std::string> SecondaryNames() const {
        std::vector<std::string> names;
        for (const px::GlobalID& id : Secondary(*zone)) names.push_back(store->GetObject(id)->GetName());
        return names;
    }
};

}  // namespace

TEST(Zone, MembershipTypesDeriveTheirSecondaryMembers) {
    struct Case {
        int type;
        std::vector<std::string> secondary;
    };
    const Case cases[] = {
        {1, {"E", "PA", "PB"}},       // F reached from A only
        {2, {"E", "F", "PA", "PB"}},  // C is not directly connected
    };
    for (const Case& c : cases) {
        Network net;
        net.Rebuild(c.type, {net.a, net.b});
        std::vector<std::string> names = net.SecondaryNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.secondary) << c.type;
        // The mirror sets follow the derived list.
        for (TestNetworkActor* actor : {net.e, net.f, net.pa, net.pb}) {
            const bool listed = std::count(names.begin(), names.end(), actor->GetName()) != 0;
            EXPECT_EQ(SetHas(*actor, kSecondary, net.zone->GetGlobalID()), listed) << c.type << actor->GetName();
        }
    }
    Network net;
    net.Rebuild(0, {net.a, net.e});
    EXPECT_EQ(net.SecondaryNames(), std::vector<std::string>{"PA"});
    EXPECT_EQ(net.zone->GetBaseMemberGlobalIDs().size(), 2u);
}

TEST(Zone, RebuildDropsRefusedBaseMembersWithoutMarkingDirty) {
    Network net;
    net.zone->SetMembershipType(0);
    net.zone->SetBaseMemberGlobalIDs({net.a->GetGlobalID(), net.e->GetGlobalID()});
    EXPECT_TRUE(SetHas(*net.e, kPrimary, net.zone->GetGlobalID()));
    net.zone->SetMembershipType(1);
    const int dirty = DirtyOf(*net.zone);
    net.zone->RebuildNetwork();
    EXPECT_EQ(net.zone->GetBaseMemberGlobalIDs(), std::vector<px::GlobalID>{net.a->GetGlobalID()});
    EXPECT_FALSE(SetHas(*net.e, kPrimary, net.zone->GetGlobalID()));
    EXPECT_TRUE(SetHas(*net.a, kPrimary, net.zone->GetGlobalID()));
    EXPECT_EQ(DirtyOf(*net.zone), dirty);
    EXPECT_EQ(ChangesOf(*net.zone), dirty);
}

TEST(Zone, MembershipTypeChangesMarkDirtyAndRebuildCatchesUp) {
    Network net;
    net.Rebuild(2, {net.a});
    const int dirty = DirtyOf(*net.zone);
    EXPECT_EQ(ChangesOf(*net.zone), dirty);
    net.zone->SetMembershipType(1);
    EXPECT_EQ(DirtyOf(*net.zone), dirty + 1);
    EXPECT_EQ(ChangesOf(*net.zone), dirty);
    net.zone->SetMembershipType(1);
    EXPECT_EQ(DirtyOf(*net.zone), dirty + 1);
    net.zone->RebuildNetwork();
    EXPECT_EQ(ChangesOf(*net.zone), dirty + 1);
}

TEST(Zone, OutsideAStoreRebuildChangesNothing) {
    Store store;
    TestNetworkActor* a = AddActor(*store, "A", 2);
    Zone zone(px::GlobalID(), -1, "Loose");
    zone.SetBaseMemberGlobalIDs({a->GetGlobalID()});
    const std::vector<px::GlobalID> before = zone.GetBaseMemberGlobalIDs();
    const int changes = ChangesOf(zone);
    zone.RebuildNetwork();
    EXPECT_EQ(zone.GetBaseMemberGlobalIDs(), before);
    EXPECT_EQ(ChangesOf(zone), changes);
}

TEST(Zone, CompileWeightsAndPopulation) {
    Settings settings;
    {
        Store store;
        Zone* empty = static_cast<Zone*>(store->AddObject(std::make_unique<Zone>(px::GlobalID(), -1, "Empty")));
        LogCapture log;
        EXPECT_TRUE(empty->CompileForSimulation(&settings));
        EXPECT_NE(log.Text().find("[WARNING] Zone Empty is empty.\n"), std::string::npos) << log.Text();
    }
    Network net;
    net.Rebuild(2, {net.a});  // secondary: E, F, PA
    // Uncompiled: three ids, one unresolved, weight 1/3 for the two found.
    net.zone->SetStateFlag(SimObject::FlagUpdateGuard, true);
    net.zone->SetBaseMemberGlobalIDs({net.a->GetGlobalID(), modeltest::MakeId(200)});
    net.zone->GetAttribute(ZoneAttr::SecondaryMembers::kAttributeID)
        ->SetData(GlobalIDVectorAttributeData(std::vector<px::GlobalID>{net.e->GetGlobalID()}));
    net.zone->SetStateFlag(SimObject::FlagUpdateGuard, false);
    std::vector<double> weights;
    net.zone->ForEachWeightedMember([&weights](SimObject*, double w) { weights.push_back(w); });
    EXPECT_EQ(weights, (std::vector<double>{1.0 / 3, 1.0 / 3}));

    net.zone->SetStateFlag(SimObject::FlagUpdateGuard, true);
    net.zone->GetAttribute(ZoneAttr::SecondaryMembers::kAttributeID)
        ->SetData(GlobalIDVectorAttributeData(
            std::vector<px::GlobalID>{net.e->GetGlobalID(), net.f->GetGlobalID(), net.pa->GetGlobalID()}));
    net.zone->SetStateFlag(SimObject::FlagUpdateGuard, false);
    ASSERT_TRUE(net.zone->CompileForSimulation(&settings));
    weights.clear();
    net.zone->ForEachWeightedMember([&weights](SimObject*, double w) { weights.push_back(w); });
    EXPECT_EQ(weights, std::vector<double>(4, 0.25));
    EXPECT_TRUE(net.zone->IsMember(net.e));
    EXPECT_TRUE(net.zone->IsMemberGlobalID(net.pa->GetGlobalID()));
    EXPECT_FALSE(net.zone->IsMember(net.c->GetID()));
    EXPECT_FALSE(net.zone->IsMemberGlobalID(modeltest::MakeId(200)));

    // Moves from a member leave the population alone; others count.
    ASSERT_TRUE(net.e->CompileForSimulation(&settings));
    ASSERT_TRUE(net.b->CompileForSimulation(&settings));
    const Zone::AgentList two(2, nullptr);
    net.zone->AddAgents(two, net.e);
    EXPECT_EQ(net.zone->GetPopulation(), 0);
    net.zone->AddAgents(two, net.b);
    EXPECT_EQ(net.zone->GetPopulation(), 2);
    net.zone->AddAgents(two, nullptr);
    net.zone->RemoveAgents(Zone::AgentList(1, nullptr), net.e);
    EXPECT_EQ(net.zone->GetPopulation(), 4);
    net.zone->RemoveAgents(Zone::AgentList(1, nullptr), nullptr);
    EXPECT_EQ(net.zone->GetPopulation(), 3);
    EXPECT_TRUE(net.zone->DeleteCompile());
    EXPECT_EQ(net.zone->GetPopulation(), 0);
}
