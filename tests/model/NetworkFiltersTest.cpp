#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/SingleValueAttributeData.h"
#include "model/Dispatch.h"
#include "model/NetworkFilters.h"
#include "model/actors/FloorActor.h"
#include "model/actors/PathActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/ServerActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/ServerAttr.h"

#include <gtest/gtest.h>

using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::Store;

TEST(NetworkFilters, IdentityFilters) {
    const IsObjectWithID with({3, 3, 5});
    const IsObjectWithoutID without({3, 3, 5});
    for (const int id : {1, 3, 4, 5, 6}) {
        const auto object = MakeObject("O", 5, 0, id);
        const bool listed = id == 3 || id == 5;
        EXPECT_EQ(with.Includes(object.get()), listed) << id;
        EXPECT_EQ(without.Includes(object.get()), !listed) << id;
    }
    EXPECT_FALSE(with.Includes(nullptr));
    EXPECT_FALSE(without.Includes(nullptr));
}

TEST(NetworkFilters, MembershipByTypeAndListedObjects) {
    FloorActor floor(px::GlobalID(), 1, "F");
    StairActor seven(px::GlobalID(), 7, "S7");
    StairActor eight(px::GlobalID(), 8, "S8");
    RampActor ramp(px::GlobalID(), 9, "R");
    PathActor path(px::GlobalID(), 10, "P");
    const auto group = MakeObject("G", 14, 0, 11);
    const auto event = MakeObject("E", 2, 0, 12);

    IsMemberOfNetworkByTypeOrID filter;
    for (const SimObject* object : std::vector<const SimObject*>{&floor, &seven, &ramp, &path}) {
        EXPECT_TRUE(filter.Includes(object)) << object->GetName();
    }
    EXPECT_FALSE(filter.Includes(group.get()));
    EXPECT_FALSE(filter.Includes(event.get()));
    EXPECT_FALSE(filter.Includes(nullptr));

    filter.SetStairs(false);
    filter.SetObjectIDs({7});
    EXPECT_TRUE(filter.Includes(&seven));
    EXPECT_FALSE(filter.Includes(&eight));
    EXPECT_TRUE(filter.Includes(&floor));
    EXPECT_TRUE(filter.Includes(&ramp));
    filter.SetObjectIDs({});
    EXPECT_FALSE(filter.Includes(&seven));
    filter.SetRamps(false);
    filter.SetPaths(false);
    EXPECT_FALSE(filter.Includes(&ramp));
    EXPECT_FALSE(filter.Includes(&path));
    EXPECT_TRUE(filter.Includes(&floor));
}

TEST(NetworkFilters, ProcessStart) {
    Store store;
    auto* dispatch = static_cast<Dispatch*>(store->AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, "D")));
    auto* a = static_cast<ServerActor*>(store->AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "A")));
    auto* b = static_cast<ServerActor*>(store->AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "B")));
    const IsProcessStart filter;
    EXPECT_FALSE(filter.Includes(nullptr));
    EXPECT_FALSE(filter.Includes(dispatch)) << "neither sources nor sinks";
    EXPECT_TRUE(filter.Includes(a)) << "no source dispatch";
    dispatch->SetSinks({a->GetGlobalID()});
    EXPECT_TRUE(filter.Includes(dispatch)) << "one sink";
    EXPECT_FALSE(filter.Includes(a)) << "fed by the dispatch";
    dispatch->SetSources({b->GetGlobalID()});
    EXPECT_FALSE(filter.Includes(dispatch)) << "a source";
    EXPECT_TRUE(filter.Includes(b));
    EXPECT_FALSE(filter.Includes(MakeObject("O", 5).get()));
}

TEST(NetworkFilters, ChannelsByDirectionKindAndGroup) {
    Store store;
    FloorActor* floor = walkabletest::AddFloor(*store, "F", walkabletest::MakePlate(0, 0, 10, 10));
    auto* server = static_cast<ServerActor*>(store->AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "S")));
    server->Translate(Vec3d(5, 0, 5));
    server->RebuildNetwork();
    ASSERT_TRUE(floor->IsConnectedOut(server->GetGlobalID()));

    // The floor's outgoing connections name the server; the server's
    // incoming ones name the floor.
    const IsObjectWithChannel<NetworkActor, 1> out(server->GetGlobalID());
    EXPECT_TRUE(out.Includes(floor));
    const IsObjectWithChannel<NetworkActor, 1> outOfFloor(floor->GetGlobalID());
    EXPECT_FALSE(outOfFloor.Includes(server)) << "incoming only";
    EXPECT_TRUE((IsObjectWithChannel<NetworkActor, 0>::S_IncludeObject(floor->GetGlobalID(), server)));
    EXPECT_FALSE((IsObjectWithChannel<WalkableActor, 0>::S_IncludeObject(floor->GetGlobalID(), server)))
        << "a server is not walkable";
    EXPECT_FALSE(out.Includes(nullptr));
    EXPECT_FALSE(out.Includes(MakeObject("O", 5).get()));

    // References and tested objects read as groups.
    const px::GlobalID servers = modeltest::AddGroup(*store, "Servers", {server->GetGlobalID()})->GetGlobalID();
    const px::GlobalID empty = modeltest::AddGroup(*store, "Empty")->GetGlobalID();
    const px::GlobalID floors = modeltest::AddGroup(*store, "Floors", {floor->GetGlobalID()})->GetGlobalID();
    EXPECT_TRUE((IsObjectWithChannelOrGroup<NetworkActor, 1>(servers).Includes(floor)));
    EXPECT_FALSE((IsObjectWithChannelOrGroup<NetworkActor, 1>(empty).Includes(floor)));
    EXPECT_FALSE((IsObjectWithChannelOrGroup<NetworkActor, 1>(MakeId(77)).Includes(floor))) << "names nothing";
    const IsObjectOrGroupWithChannelOrGroup<NetworkActor, 1> grouped(servers);
    EXPECT_TRUE(grouped.Includes(store->GetObject<SimObject>(floors)));
    EXPECT_FALSE(grouped.Includes(store->GetObject<SimObject>(empty)));
    EXPECT_TRUE(grouped.Includes(floor));
    FloorActor loose(px::GlobalID(), -1, "Loose");
    EXPECT_FALSE(grouped.Includes(&loose)) << "outside a store";

    EXPECT_EQ(out.GetDisplayText(), ".Walkables");
    EXPECT_EQ(grouped.GetDisplayContext(), "ctxCollectionMemberSuffix");
}
