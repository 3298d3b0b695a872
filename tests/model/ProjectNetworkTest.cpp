#include "ActorTestSupport.h"
#include "ProjectTestSupport.h"

#include "model/Project.h"
#include "model/Zone.h"
#include "model/attrs/ZoneAttr.h"

#include <gtest/gtest.h>

using actortest::AddActor;
using actortest::ChangesOf;
using actortest::DirtyOf;
using actortest::SetHas;
using actortest::TestNetworkActor;
using projecttest::FunctionSource;

TEST(ProjectNetwork, OpeningRebuildsEveryNetworkActorThenEveryZone) {
    FunctionSource source([](ObjectDB& db, Settings&, IssueSet&) {
        TestNetworkActor* floor = AddActor(db, "A", 2, true, false);
        TestNetworkActor* portal = AddActor(db, "P", 3, false, true);
        floor->connected = {portal->GetGlobalID()};
        auto* zone = static_cast<Zone*>(db.AddObject(std::make_unique<Zone>(px::GlobalID(), -1, "Z")));
        // As a file gives them: the list alone, no back-references yet.
        zone->SetStateFlag(SimObject::FlagUpdateGuard, true);
        zone->SetBaseMemberGlobalIDs({floor->GetGlobalID()});
        zone->SetStateFlag(SimObject::FlagUpdateGuard, false);
    });
    Project project;
    IssueSet issues;
    project.OpenFromData(source, issues);
    ObjectDB& db = *project.GetObjectDB();
    auto* floor = static_cast<TestNetworkActor*>(db.GetObject<SimObject>(std::string("A")));
    auto* portal = static_cast<TestNetworkActor*>(db.GetObject<SimObject>(std::string("P")));
    auto* zone = static_cast<Zone*>(db.GetObject<SimObject>(std::string("Z")));
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(floor->floorUpdates, 1);
    EXPECT_EQ(ChangesOf(*floor), 1);
    EXPECT_EQ(ChangesOf(*portal), 1);
    EXPECT_EQ(DirtyOf(*floor), 0);
    // The zone's own start found no secondary members and asked for them.
    EXPECT_GE(DirtyOf(*zone), 1);
    EXPECT_EQ(ChangesOf(*zone), DirtyOf(*zone));
    EXPECT_EQ(zone->GetAttributeData(ZoneAttr::SecondaryMembers::kAttributeID).GetVectorGlobalIDRef(),
              std::vector<px::GlobalID>{portal->GetGlobalID()});
    EXPECT_TRUE(SetHas(*floor, NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, zone->GetGlobalID()));
    EXPECT_TRUE(SetHas(*portal, NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID, zone->GetGlobalID()));
    EXPECT_TRUE(portal->IsInZone(zone));
    std::vector<SimObject*> members;
    EXPECT_EQ(zone->GetAllMembers(members), 2);
    std::vector<int> ids{-1};
    EXPECT_EQ(zone->GetAllMemberIDs(ids), 2);
    EXPECT_EQ(ids, (std::vector<int>{-1, floor->GetID(), portal->GetID()}));
    EXPECT_TRUE(zone->IsMember(portal));
    EXPECT_TRUE(zone->IsMember(floor->GetID()));
    EXPECT_FALSE(zone->IsMember(zone));
    EXPECT_FALSE(zone->IsMember(nullptr));
    EXPECT_FALSE(zone->IsMemberGlobalID(px::GlobalID()));
    EXPECT_FALSE(floor->PlaceAgent(nullptr));
    EXPECT_EQ(floor->CreateMarshal(nullptr), nullptr);

    // A copy of a zone starts with nothing compiled; a clone is default.
    const std::unique_ptr<SimObject> clone = zone->Clone();
    auto* copy = static_cast<Zone*>(clone.get());
    EXPECT_TRUE(copy->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(copy->GetMembershipType(), 2);
    EXPECT_TRUE(copy->CopyFrom(zone));
    EXPECT_EQ(copy->GetBaseMemberGlobalIDs(), zone->GetBaseMemberGlobalIDs());
    EXPECT_FALSE(copy->CopyFrom(floor));
    project.Close();
}
