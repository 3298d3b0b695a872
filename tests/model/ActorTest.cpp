#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "SceneTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "engine/network/Connector.h"
#include "math/FineRandomGenerator.h"
#include "model/ObjectFilter.h"
#include "model/Selection.h"
#include "model/Settings.h"
#include "model/Zone.h"
#include "model/actors/AvatarActor.h"
#include "model/actors/BarrierActor.h"
#include "model/actors/VisOnlyActor.h"
#include "model/attrs/SettingsAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/ZoneAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <sstream>

using actortest::AddActor;
using actortest::ChangesOf;
using actortest::DirtyOf;
using actortest::SetHas;
using actortest::SetZoneSet;
using actortest::TestNetworkActor;
using modeltest::LogCapture;
using modeltest::Store;

namespace {

const int kPrimary = NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID;
const int kSecondary = NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID;

std::unique_ptr<Settings> SeededSettings(int seed) {
    auto settings = std::make_unique<Settings>();
    settings->GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetData(IntAttributeData(seed));
    return settings;
}

Zone* AddZone(ObjectDB& db, const std::string& name) {
    return static_cast<Zone*>(db.AddObject(std::make_unique<Zone>(px::GlobalID(), -1, name)));
}

std::vector<double> Draws(FineRandomGenerator& generator, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(generator.NextDouble());
    return out;
}

}  // namespace

// ------------------------------------------------------------ actor base

TEST(Actor, TypeKeysCastsAndFamilyFilters) {
    AvatarActor avatar(px::GlobalID(), -1, "A");
    EXPECT_EQ(avatar.GetObjectType(), 0);
    EXPECT_EQ(avatar.GetObjectSubType(), 12);
    EXPECT_EQ(avatar.GetTypeKey(), "AgentAvatar");
    EXPECT_EQ(avatar.GetTypeDisplayName(), "Agent Avatar");
    EXPECT_EQ(avatar.AsActor(), &avatar);
    EXPECT_EQ(avatar.AsNetworkActor(), nullptr);
    EXPECT_EQ(avatar.AsWalkableActor(), nullptr);
    EXPECT_EQ(avatar.AsCEActor(), nullptr);

    TestNetworkActor floor("F", 2, true, false);
    EXPECT_EQ(floor.AsNetworkActor(), &floor);
    EXPECT_TRUE(IsNetworkActor::S_IncludeObject(&floor));
    EXPECT_FALSE(IsNetworkActor::S_IncludeObject(&avatar));
    EXPECT_FALSE(IsNetworkActor::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsCEActor::S_IncludeObject(&floor));
    EXPECT_FALSE(IsCEActor().Includes(nullptr));
    scenetest::TestScene scene("S");
    EXPECT_FALSE(IsNetworkActor::S_IncludeObject(&scene));

    // The zone members' filter: floors and elevators, never groups.
    const auto& filter = ZoneAttr::BaseMembers::kObjectFilter;
    TestNetworkActor elevator("E", 24, false, true);
    TestNetworkActor portal("P", 3, false, true);
    Zone zone(px::GlobalID(), -1, "Z");
    EXPECT_TRUE(filter->Includes(&floor));
    EXPECT_TRUE(filter->Includes(&elevator));
    EXPECT_FALSE(filter->Includes(&portal));
    EXPECT_FALSE(filter->Includes(&zone));
}

TEST(Actor, InitSeedsItsGeneratorAndRestartsOnlyAfterFini) {
    Store store;
    auto* barrier = static_cast<BarrierActor*>(store->AddObject(std::make_unique<BarrierActor>(px::GlobalID(), -1, "B")));
    const auto settings = SeededSettings(7);
    FineRandomGenerator expected(barrier->GetRandomSeed(7));
    const std::vector<double> sequence = Draws(expected, 3);

    {
        LogCapture log;
        EXPECT_TRUE(barrier->Init(settings.get()));
        EXPECT_EQ(log.Text(), "[DEBUG] Initializing object (B:" + std::to_string(barrier->GetID()) + ")\n");
    }
    const std::shared_ptr<FineRandomGenerator> first = barrier->GetRandomGenerator();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->NextDouble(), sequence[0]);
    {
        LogCapture log;
        EXPECT_TRUE(barrier->Init(settings.get()));
        EXPECT_EQ(log.Text(), "");
    }
    EXPECT_EQ(barrier->GetRandomGenerator(), first);
    EXPECT_EQ(barrier->GetRandomGenerator()->NextDouble(), sequence[1]);
    {
        LogCapture log;
        barrier->Fini();
        EXPECT_EQ(log.Text(), "[DEBUG] Finalizing object (B:" + std::to_string(barrier->GetID()) + ")\n");
        barrier->Fini();
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_EQ(barrier->GetRandomGenerator(), first);  // kept by Fini
    EXPECT_TRUE(barrier->Init(settings.get()));
    EXPECT_NE(barrier->GetRandomGenerator(), first);
    EXPECT_EQ(barrier->GetRandomGenerator()->NextDouble(), sequence[0]);
}

TEST(Actor, EqualNamesAndSeedsDrawEqualSequences) {
    const auto settings = SeededSettings(42);
    Store one;
    Store two;
    auto* a = static_cast<Actor*>(one->AddObject(std::make_unique<BarrierActor>(px::GlobalID(), -1, "Same")));
    auto* b = static_cast<Actor*>(two->AddObject(std::make_unique<VisOnlyActor>(px::GlobalID(), -1, "Same")));
    auto* c = static_cast<Actor*>(two->AddObject(std::make_unique<BarrierActor>(px::GlobalID(), -1, "Other")));
    for (Actor* actor : {a, b, c}) ASSERT_TRUE(actor->Init(settings.get()));
    const std::vector<double> first = Draws(*a->GetRandomGenerator(), 4);
    EXPECT_EQ(Draws(*b->GetRandomGenerator(), 4), first);
    EXPECT_NE(Draws(*c->GetRandomGenerator(), 4), first);
}

TEST(Actor, InitWithoutBodyOrStoreAndCopyFromNonActor) {
    const auto settings = SeededSettings(1);
    Store store;
    auto* bodiless = store->AddObject(std::make_unique<VisOnlyActor>(px::GlobalID(), -1, "V"));
    auto* visual = static_cast<VisOnlyActor*>(bodiless);
    visual->SetBody(nullptr, true);
    EXPECT_FALSE(visual->Init(settings.get()));
    EXPECT_TRUE(visual->IsInitialised());
    EXPECT_TRUE(visual->GetRandomGenerator());

    VisOnlyActor loose(px::GlobalID(), -1, "L");
    EXPECT_FALSE(loose.Init(settings.get()));

    VisOnlyActor target(px::GlobalID(), -1, "T");
    scenetest::TestScene scene("S");
    EXPECT_FALSE(target.CopyFrom(&scene));
    BarrierActor source(px::GlobalID(), -1, "Src");
    source.SetBody(nullptr, true);
    EXPECT_TRUE(target.CopyFrom(&source));
    EXPECT_EQ(target.GetBody(), nullptr);
}

// ------------------------------------------------------------ network actor

TEST(NetworkActor, AttributesCountersAndFlowRates) {
    TestNetworkActor actor("N", 2, true, false);
    const Attribute* cost = actor.GetAttribute(NetworkActorAttr::DistanceCost::kAttributeID);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->GetXmlName(), "AttrNetworkActorDistanceCost");
    EXPECT_EQ(cost->GetData().GetDouble(), 0.0);
    for (const int id : {NetworkMemberAttr::DirtyCount::kAttributeID, NetworkMemberAttr::ChangeCount::kAttributeID}) {
        ASSERT_NE(actor.GetAttribute(id), nullptr);
        EXPECT_EQ(actor.GetAttribute(id)->GetFlags() & 0x36u, 0x36u);
        EXPECT_EQ(actor.GetAttributeData(id).GetInt(), 0);
    }
    const float expected[] = {23.0f / 60, 33.0f / 60, 49.0f / 60, 66.0f / 60, 82.0f / 60, 82.0f / 60, 0.0f};
    for (unsigned grade = 0; grade < 7; ++grade) EXPECT_EQ(actor.GetFlowRatePerMetre(grade), expected[grade]) << grade;
    EXPECT_EQ(actor.GetFlowRatePerMetre(1000), 0.0f);
    EXPECT_EQ(actor.GetQueueCostFactor(), 1.0f);
}

TEST(NetworkActor, UncompiledZoneQueriesHonourTheMembershipKinds) {
    Store store;
    Zone* z1 = AddZone(*store, "Z1");
    Zone* z2 = AddZone(*store, "Z2");
    Zone* off = AddZone(*store, "Off");
    off->GetAttribute(SimObjectAttr::Enabled::kAttributeID)->SetData(BoolAttributeData(false));
    TestNetworkActor* floor = AddActor(*store, "F", 2, true, false);
    {
        // Written as a loaded file would, so no zone is edited here.
        floor->SetStateFlag(SimObject::FlagUpdateGuard, true);
        SetZoneSet(*floor, kPrimary, {z1->GetGlobalID(), off->GetGlobalID(), modeltest::MakeId(99)});
        SetZoneSet(*floor, kSecondary, {z2->GetGlobalID()});
        floor->SetStateFlag(SimObject::FlagUpdateGuard, false);
    }
    EXPECT_TRUE(floor->HasZones());
    EXPECT_TRUE(floor->IsInZone(z1));
    EXPECT_TRUE(floor->IsInZone(off->GetID()));
    EXPECT_FALSE(floor->IsInZone(z2));  // floors take no secondary membership
    EXPECT_FALSE(floor->IsInZone(nullptr));
    EXPECT_FALSE(floor->IsInZone(12345));
    std::vector<int> ids{-7};
    floor->GetZoneIDs(ids);
    std::sort(ids.begin() + 1, ids.end());
    EXPECT_EQ(ids, (std::vector<int>{-7, z1->GetID(), off->GetID()}));
    std::vector<Zone*> zones;
    floor->GetZones(zones);
    EXPECT_EQ(zones.size(), 2u);

    TestNetworkActor* portal = AddActor(*store, "P", 3, false, true);
    portal->SetStateFlag(SimObject::FlagUpdateGuard, true);
    SetZoneSet(*portal, kPrimary, {z1->GetGlobalID()});
    portal->SetStateFlag(SimObject::FlagUpdateGuard, false);
    EXPECT_FALSE(portal->HasZones());
    EXPECT_FALSE(portal->IsInZoneGlobalID(z1->GetGlobalID()));

    // Outside a store ids resolve to nothing.
    TestNetworkActor loose("L", 2, true, false);
    std::vector<int> none;
    loose.GetZoneIDs(none);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(loose.IsInZone(z1->GetID()));
}

TEST(NetworkActor, InitJoinsListedZonesThatAcceptIt) {
    Store store;
    const auto settings = SeededSettings(0);
    Zone* zone = AddZone(*store, "Z");
    Zone* other = AddZone(*store, "Other");
    zone->Init(settings.get());
    other->Init(settings.get());
    // A loaded floor lists both zones; "Other" holds it already.
    auto floorObject = std::make_unique<TestNetworkActor>("F", 2, true, false);
    auto portalObject = std::make_unique<TestNetworkActor>("P", 3, true, true);
    TestNetworkActor* floor = static_cast<TestNetworkActor*>(store->AddObject(std::move(floorObject)));
    TestNetworkActor* portal = static_cast<TestNetworkActor*>(store->AddObject(std::move(portalObject)));
    for (TestNetworkActor* actor : {floor, portal}) {
        actor->SetStateFlag(SimObject::FlagUpdateGuard, true);
        SetZoneSet(*actor, kPrimary, {zone->GetGlobalID(), other->GetGlobalID()});
        actor->SetStateFlag(SimObject::FlagUpdateGuard, false);
    }
    other->SetStateFlag(SimObject::FlagUpdateGuard, true);
    other->SetBaseMemberGlobalIDs({floor->GetGlobalID()});
    other->SetStateFlag(SimObject::FlagUpdateGuard, false);
    const int zoneDirty = DirtyOf(*zone);
    const int otherDirty = DirtyOf(*other);

    EXPECT_TRUE(floor->Init(settings.get()));
    EXPECT_EQ(zone->GetBaseMemberGlobalIDs(), std::vector<px::GlobalID>{floor->GetGlobalID()});
    EXPECT_EQ(DirtyOf(*zone), zoneDirty + 1);
    EXPECT_EQ(DirtyOf(*other), otherDirty);
    // A portal is refused by the zone's filter.
    EXPECT_TRUE(portal->Init(settings.get()));
    EXPECT_FALSE(zone->HasBaseMemberGlobalID(portal->GetGlobalID()));
    EXPECT_EQ(DirtyOf(*zone), zoneDirty + 1);
}

TEST(NetworkActor, CompileFreezesZonesAndCostsAndDeleteCompileClearsThem) {
    Store store;
    const auto settings = SeededSettings(0);
    Zone* z1 = AddZone(*store, "Z1");
    Zone* off = AddZone(*store, "Off");
    off->GetAttribute(SimObjectAttr::Enabled::kAttributeID)->SetData(BoolAttributeData(false));
    TestNetworkActor* elevator = AddActor(*store, "E", 24, false, true);
    TestNetworkActor* floor = AddActor(*store, "F", 2, true, false);
    elevator->SetStateFlag(SimObject::FlagUpdateGuard, true);
    // An elevator's primary set counts once compiled.
    SetZoneSet(*elevator, kPrimary, {z1->GetGlobalID(), off->GetGlobalID()});
    elevator->SetStateFlag(SimObject::FlagUpdateGuard, false);
    elevator->GetAttribute(NetworkActorAttr::DistanceCost::kAttributeID)->SetData(DoubleAttributeData(0.1));

    EXPECT_FALSE(elevator->HasZones());
    EXPECT_TRUE(elevator->CompileForSimulation(settings.get()));
    EXPECT_TRUE(elevator->HasZones());
    EXPECT_TRUE(elevator->IsInZone(z1));
    EXPECT_FALSE(elevator->IsInZone(off));
    std::vector<int> ids;
    elevator->GetZoneIDs(ids);
    EXPECT_EQ(ids, std::vector<int>{z1->GetID()});
    EXPECT_EQ(elevator->GetDistanceCost(), 0.1f);
    EXPECT_EQ(elevator->GetQueueCostFactor(), 1.0f);
    elevator->GetAttribute(NetworkActorAttr::DistanceCost::kAttributeID)->SetData(DoubleAttributeData(5.0));
    EXPECT_EQ(elevator->GetDistanceCost(), 0.1f);
    EXPECT_TRUE(elevator->CompileForSimulation(settings.get()));
    EXPECT_EQ(elevator->GetDistanceCost(), 0.1f);

    auto connector = std::make_shared<Connector>(1);
    connector->SetActors(floor, elevator);
    ASSERT_EQ(elevator->GetConnectors().size(), 1u);
    EXPECT_TRUE(elevator->DeleteCompile());
    EXPECT_TRUE(elevator->GetConnectors().empty());
    EXPECT_TRUE(elevator->GetNeighbours().empty());
    EXPECT_TRUE(floor->GetConnectors().empty());
    EXPECT_EQ(connector->GetFirstActor(), nullptr);
    EXPECT_FALSE(elevator->IsInZone(z1));  // elevators take only secondary membership uncompiled
    EXPECT_EQ(elevator->GetDistanceCost(), 5.0f);
    EXPECT_TRUE(elevator->DeleteCompile());
}

TEST(NetworkActor, PrimaryMembershipEditsMoveTheActorBetweenZones) {
    Store store;
    Zone* z1 = AddZone(*store, "Z1");
    Zone* z2 = AddZone(*store, "Z2");
    TestNetworkActor* floor = AddActor(*store, "F", 2, true, false);
    SetZoneSet(*floor, kPrimary, {z1->GetGlobalID()});
    EXPECT_TRUE(z1->HasBaseMemberGlobalID(floor->GetGlobalID()));
    const int d1 = DirtyOf(*z1);
    const int d2 = DirtyOf(*z2);
    SetZoneSet(*floor, kPrimary, {z2->GetGlobalID()});
    EXPECT_FALSE(z1->HasBaseMemberGlobalID(floor->GetGlobalID()));
    EXPECT_TRUE(z2->HasBaseMemberGlobalID(floor->GetGlobalID()));
    EXPECT_EQ(DirtyOf(*z1), d1 + 1);
    EXPECT_EQ(DirtyOf(*z2), d2 + 1);
    SetZoneSet(*floor, kPrimary, {z2->GetGlobalID(), z1->GetGlobalID()});
    EXPECT_EQ(DirtyOf(*z2), d2 + 3);  // removed and added again
    EXPECT_EQ(DirtyOf(*z1), d1 + 2);
    EXPECT_TRUE(z2->HasBaseMemberGlobalID(floor->GetGlobalID()));
}

TEST(NetworkActor, GeometryAndEnabledEditsMarkTheActorAndItsConnectionsOnce) {
    Store store;
    TestNetworkActor* actor = AddActor(*store, "A", 2);
    TestNetworkActor* near = AddActor(*store, "Near", 3);
    TestNetworkActor* far = AddActor(*store, "Far", 3);
    actor->AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    actor->connected = {near->GetGlobalID(), modeltest::MakeId(77)};
    near->connected = {far->GetGlobalID()};

    actor->IncrementGeometryChangeCount();
    EXPECT_EQ(DirtyOf(*actor), 1);
    EXPECT_EQ(DirtyOf(*near), 1);
    EXPECT_EQ(DirtyOf(*far), 0);  // no spreading
    actor->GetAttribute(SimObjectAttr::Enabled::kAttributeID)->SetData(BoolAttributeData(false));
    EXPECT_EQ(DirtyOf(*actor), 2);
    EXPECT_EQ(DirtyOf(*near), 2);

    actor->SetStateFlag(SimObject::FlagUpdateGuard, true);
    actor->IncrementGeometryChangeCount();
    actor->IncrementDirtyCount();
    EXPECT_EQ(DirtyOf(*actor), 2);
    EXPECT_EQ(DirtyOf(*near), 2);
    // The free function and the rebuild ignore the guard, and the guard
    // comes back as it was.
    IncrementDirtyCountOf(*actor);
    EXPECT_EQ(DirtyOf(*actor), 3);
    actor->RebuildNetwork();
    EXPECT_TRUE(actor->HasStateFlag(SimObject::FlagUpdateGuard));
    actor->SetStateFlag(SimObject::FlagUpdateGuard, false);
    actor->RebuildNetwork();
    EXPECT_FALSE(actor->HasStateFlag(SimObject::FlagUpdateGuard));
    EXPECT_EQ(actor->floorUpdates, 2);
    EXPECT_EQ(ChangesOf(*actor), 2);
    EXPECT_EQ(DirtyOf(*actor), 3);  // the geometry rewrite inside marked nothing
    EXPECT_EQ(DirtyOf(*near), 2);
}

TEST(NetworkActor, DumpPrintsCostNeighboursAndChannelCounts) {
    Store store;
    TestNetworkActor* actor = AddActor(*store, "A", 2);
    TestNetworkActor* b = AddActor(*store, "B", 3);
    TestNetworkActor* c = AddActor(*store, "C", 3);
    actor->GetAttribute(NetworkActorAttr::DistanceCost::kAttributeID)->SetData(DoubleAttributeData(0.000001));
    auto second = std::make_shared<Connector>(2);
    auto first = std::make_shared<Connector>(1);
    second->SetActors(c, actor);
    first->SetActors(b, actor);
    LogCapture log;
    GlobalLog << vq::Log::INFO;
    actor->DumpToLog(GlobalLog);
    GlobalLog << std::endl;
    const std::string text = log.Text();
    const std::string expected = "Distance Cost Offset (m)  : 0.000000\n\nConnected Actors          : 2\n    " +
                                 std::to_string(b->GetID()) + ":B\n    " + std::to_string(c->GetID()) +
                                 ":C\n\nChannels IN               : 0\n\nChannels OUT              : 0\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// ------------------------------------------------------------ connectors

TEST(Connector, RegistersNeighboursByCountAndUnregistersOnEveryExit) {
    Store store;
    TestNetworkActor* floor = AddActor(*store, "F", 2);
    TestNetworkActor* link = AddActor(*store, "L", 24);
    auto a = std::make_shared<Connector>(1);
    auto b = std::make_shared<Connector>(2);
    a->SetActors(floor, link);
    b->SetActors(floor, link);
    ASSERT_EQ(floor->GetNeighbours().count(link->GetID()), 1u);
    EXPECT_EQ(floor->GetNeighbours().at(link->GetID()).first, 2);
    EXPECT_EQ(floor->GetNeighbours().at(link->GetID()).second, link);
    a->ClearActors();
    EXPECT_EQ(floor->GetNeighbours().at(link->GetID()).first, 1);
    EXPECT_EQ(floor->GetConnectors(), std::vector<Connector*>{b.get()});
    b.reset();  // destruction unregisters
    EXPECT_TRUE(floor->GetNeighbours().empty());
    EXPECT_TRUE(link->GetConnectors().empty());

    // A connector between one actor and itself adds no neighbour.
    auto self = std::make_shared<Connector>(3);
    self->SetActors(floor, floor);
    EXPECT_EQ(floor->GetConnectors().size(), 1u);
    EXPECT_TRUE(floor->GetNeighbours().empty());
    self->ClearActors();
    EXPECT_TRUE(floor->GetConnectors().empty());

    // A null end registers nothing; re-pairing clears the earlier pair.
    auto half = std::make_shared<Connector>(4);
    half->SetActors(floor, nullptr);
    EXPECT_EQ(half->GetFirstActor(), nullptr);
    EXPECT_TRUE(floor->GetConnectors().empty());
    TestNetworkActor* other = AddActor(*store, "O", 3);
    half->SetActors(floor, link);
    half->SetActors(floor, other);
    EXPECT_TRUE(link->GetConnectors().empty());
    EXPECT_EQ(floor->GetNeighbours().size(), 1u);
    EXPECT_EQ(floor->GetNeighbours().count(other->GetID()), 1u);

    // Listed on a third actor, both foreign ends count.
    TestNetworkActor third("T", 2, true, false);
    third.AddConnector(half.get());
    EXPECT_EQ(third.GetNeighbours().size(), 2u);
    third.RemoveConnector(99);
    EXPECT_EQ(third.GetConnectors().size(), 1u);
    third.RemoveConnector(4);
    EXPECT_TRUE(third.GetNeighbours().empty());

    // An actor deleted while connectors list it clears them.
    store->DeleteObjects({other});
    EXPECT_EQ(half->GetSecondActor(), nullptr);
    EXPECT_TRUE(floor->GetConnectors().empty());
    EXPECT_TRUE(floor->GetNeighbours().empty());
}

// ------------------------------------------------------------ selection

TEST(Selection, ActorWalksSkipOtherObjects) {
    Store store;
    auto* scene = store->AddObject(std::make_unique<scenetest::TestScene>("S"));
    TestNetworkActor* first = AddActor(*store, "A", 2);
    TestNetworkActor* second = AddActor(*store, "B", 3);
    Selection& selection = store->GetSelection();
    selection.Add(std::vector<SimObject*>{scene, second, first});
    std::vector<std::string> names;
    selection.ForEachActor([&names](Actor* actor) { names.push_back(actor->GetName()); });
    EXPECT_EQ(names.size(), 2u);
    EXPECT_NE(selection.GetFirstActor(), nullptr);
    EXPECT_EQ(selection.FindActorIf([](Actor* actor) { return actor->GetActorType() == 3; }), second);
    EXPECT_EQ(selection.FindActorIf([](Actor* actor) { return actor->GetActorType() == 9; }), nullptr);
}
