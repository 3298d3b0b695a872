#include "engine/network/Channel.h"

#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "engine/agents/Agent.h"
#include "engine/events/ActionCommand.h"
#include "engine/network/Anchor.h"
#include "engine/network/PortalWaypoint.h"
#include "engine/servers/Processor.h"
#include "engine/servers/VirtualMarshal.h"
#include "engine/simulation/Clock.h"
#include "math/Vec3f.h"
#include "model/Settings.h"
#include "model/Zone.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/ZoneAttr.h"
#include "tests/model/ActorTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using actiontest::MakeProbe;
using actortest::TestNetworkActor;
using modeltest::Store;

namespace {

// A network actor that makes virtual marshals (or none) and writes every
// agent notice into a shared journal, with the number of commands each agent
// had queued by then.
class JournalActor : public TestNetworkActor {
public:
    JournalActor(const std::string& name, int type, std::vector<std::string>* journal, bool makesMarshals)
        : TestNetworkActor(name, type, true, true), journal_(journal), makesMarshals_(makesMarshals) {}
    Marshal* CreateMarshal(Waypoint*) override { return makesMarshals_ ? new VirtualMarshal() : nullptr; }
    void AddAgents(const AgentList& agents, const NetworkActor* from) override {
        Note("enter " + GetName(), agents);
        TestNetworkActor::AddAgents(agents, from);
    }
    void RemoveAgents(const AgentList& agents, const NetworkActor* to) override {
        Note("exit " + GetName(), agents);
        TestNetworkActor::RemoveAgents(agents, to);
    }

private:
    void Note(const std::string& what, const AgentList& agents) {
        if (journal_ == nullptr) return;
        for (const Agent* agent : agents) {
            journal_->push_back(what + " " + std::to_string(agent->GetPendingActionCommands().size()));
        }
    }
    std::vector<std::string>* journal_;
    bool makesMarshals_;
};

JournalActor* AddJournalActor(ObjectDB& db, const std::string& name, int type, std::vector<std::string>* journal,
                              bool makesMarshals = true) {
    return static_cast<JournalActor*>(
        db.AddObject(std::make_unique<JournalActor>(name, type, journal, makesMarshals)));
}

template <class T = Channel>
T* AddWaypoint(ObjectDB& db) {
    return static_cast<T*>(db.AddObject(std::make_unique<T>()));
}

Zone* AddZone(ObjectDB& db, const std::string& name, int perimeterType) {
    auto* zone = static_cast<Zone*>(db.AddObject(std::make_unique<Zone>(px::GlobalID(), -1, name)));
    // A plain number stands in for a type outside the table (the table's
    // own value type maps unknown values to none).
    zone->GetAttribute(ZoneAttr::PerimeterType::kAttributeID)->SetData(IntAttributeData(perimeterType));
    return zone;
}

void JoinZones(SimObject& actor, const std::vector<Zone*>& zones) {
    std::vector<px::GlobalID> ids;
    for (const Zone* zone : zones) ids.push_back(zone->GetGlobalID());
    actortest::SetZoneSet(actor, NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, ids);
}

Agent* AddAgent(Store& store) {
    auto* agent = static_cast<Agent*>(store->AddObject(std::make_unique<Agent>(nullptr, -1)));
    Settings settings;
    agent->Init(&settings);
    return agent;
}

struct Crossing {
    int zone;
    int type;
    int leaving;
    bool operator==(const Crossing&) const = default;
};

std::vector<Crossing> CrossingsOf(const Channel& channel) {
    std::vector<Crossing> out;
    channel.ForEachPerimeterCrossing(
        [&out](const Channel::PerimeterCrossing& c) { out.push_back({c.zoneId, c.type, c.leaving}); });
    return out;
}

// Floor F and link L, both compiled; a channel F->L with an exit action
// (source 12) and an enter action (source 11).
struct Handover {
    Store store;
    Settings settings;
    std::vector<std::string> journal;
    JournalActor* f = AddJournalActor(*store, "F", 2, &journal);
    JournalActor* l = AddJournalActor(*store, "L", 4, &journal);
    std::shared_ptr<actiontest::ProbeAction> exit = MakeProbe();
    std::shared_ptr<actiontest::ProbeAction> enter = MakeProbe();
    Agent* agent = AddAgent(store);

    Handover() {
        EXPECT_TRUE(f->CompileForSimulation(&settings));
        EXPECT_TRUE(l->CompileForSimulation(&settings));
    }
    template <class T>
    T* Connect(NetworkActor* to) {
        T* channel = AddWaypoint<T>(*store);
        channel->Connect(f, to, nullptr);
        channel->SetExitAction(exit, 12);
        channel->SetEnterAction(enter, 11);
        EXPECT_TRUE(channel->Init(&settings));
        return channel;
    }
    // Source object and kind of each queued command.
    std::vector<std::pair<int, int>> Commands() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& command : agent->GetPendingActionCommands()) {
            out.emplace_back(command->GetSourceObjectID(), command->GetActionSource());
        }
        return out;
    }
};

}  // namespace

// ------------------------------------------------------------ wiring

TEST(Channel, ConnectNamesItAfterBothActorsAndTakesTheSourcesMarshal) {
    Store store;
    JournalActor* f = AddJournalActor(*store, "F", 2, nullptr);
    JournalActor* l = AddJournalActor(*store, "L", 4, nullptr);
    JournalActor* bare = AddJournalActor(*store, "G", 2, nullptr, false);

    Channel* channel = AddWaypoint(*store);
    auto anchor = std::make_shared<Anchor>(Vec3f(0, 0, 0), Vec3f(2, 0, 0));
    channel->Connect(f, l, anchor);
    EXPECT_EQ(channel->GetName(), "F->L");
    EXPECT_EQ(store->GetObject("F->L"), channel);
    ASSERT_NE(channel->GetMarshal(), nullptr);
    EXPECT_EQ(channel->GetAnchor(), anchor);
    EXPECT_EQ(channel->GetMarshalSource(), f);

    // Both ends of an element on one floor: the second channel of the pair
    // carries the same name.
    Channel* twin = AddWaypoint(*store);
    twin->Connect(f, l, nullptr);
    EXPECT_EQ(twin->GetName(), "F->L");

    // A source that makes no marshal still names the channel.
    Channel* plain = AddWaypoint(*store);
    plain->Connect(bare, l, nullptr);
    EXPECT_EQ(plain->GetName(), "G->L");
    EXPECT_EQ(plain->GetMarshal(), nullptr);

    // Without a marshal source: no marshal and the old name.
    Channel* sourceless = AddWaypoint(*store);
    ASSERT_TRUE(sourceless->SetObjectName("old"));
    sourceless->Connect(nullptr, l, nullptr);
    EXPECT_EQ(sourceless->GetName(), "old");
    EXPECT_EQ(sourceless->GetMarshal(), nullptr);
    EXPECT_EQ(l->GetInChannels(), (std::vector<Channel*>{channel, twin, plain, sourceless}));
    EXPECT_EQ(f->GetOutChannels(), (std::vector<Channel*>{channel, twin}));
}

TEST(Channel, ConnectWithDirectionGivesTheMarshalOnlyAUsableDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vec3f direction;
        bool kept;
    } cases[] = {
        {Vec3f(1, 0, 0), true},
        {Vec3f(0, 0, -2), true},
        {Vec3f(0, 0, 0), false},
        {Vec3f(nan, 1, 0), false},
    };
    for (const auto& c : cases) {
        Store store;
        JournalActor* f = AddJournalActor(*store, "F", 2, nullptr);
        JournalActor* l = AddJournalActor(*store, "L", 4, nullptr);
        Channel* channel = AddWaypoint(*store);
        channel->ConnectWithDirection(f, l, nullptr, c.direction);
        ASSERT_NE(channel->GetMarshal(), nullptr);
        EXPECT_EQ(channel->GetMarshal()->HasDirection(), c.kept) << c.direction.x << "," << c.direction.z;
    }
    // Without a marshal the direction goes nowhere.
    Store store;
    JournalActor* bare = AddJournalActor(*store, "G", 2, nullptr, false);
    Channel* channel = AddWaypoint(*store);
    channel->ConnectWithDirection(bare, nullptr, nullptr, Vec3f(1, 0, 0));
    EXPECT_EQ(channel->GetMarshal(), nullptr);
}

TEST(Channel, DetachDropsItFromBothActorsAndFinishesIt) {
    Handover h;
    Channel* channel = h.Connect<Channel>(h.l);
    ASSERT_TRUE(channel->IsInitialised());
    channel->Detach();
    EXPECT_FALSE(channel->IsInitialised());
    EXPECT_EQ(channel->GetFromActor(), nullptr);
    EXPECT_EQ(channel->GetToActor(), nullptr);
    EXPECT_TRUE(h.f->GetOutChannels().empty());
    EXPECT_TRUE(h.l->GetInChannels().empty());
    EXPECT_EQ(channel->GetExitAction(), nullptr);
    EXPECT_EQ(channel->GetEnterAction(), nullptr);
    // A second detach finds nothing to do.
    channel->Detach();
    EXPECT_TRUE(h.f->GetOutChannels().empty());
}

TEST(Channel, FiniReleasesTheActionsOnlyWhenInitialised) {
    Handover h;
    Channel* channel = AddWaypoint(*h.store);
    channel->SetExitAction(h.exit, 12);
    channel->SetEnterAction(h.enter, 11);
    channel->Fini();
    EXPECT_EQ(channel->GetExitAction(), h.exit);
    EXPECT_EQ(channel->GetExitActionSource(), 12u);
    ASSERT_TRUE(channel->Init(&h.settings));
    channel->Fini();
    EXPECT_EQ(channel->GetExitAction(), nullptr);
    EXPECT_EQ(channel->GetEnterAction(), nullptr);
}

// ------------------------------------------------------------ perimeters

TEST(Channel, InitRecordsThePerimeterZonesACrossingLeavesOrEnters) {
    Store store;
    Settings settings;
    Zone* z1 = AddZone(*store, "Z1", 2);
    Zone* z2 = AddZone(*store, "Z2", 2);
    Zone* z3 = AddZone(*store, "Z3", 2);
    Zone* plain = AddZone(*store, "Z0", 0);
    Zone* odd = AddZone(*store, "Z7", 7);
    JournalActor* f = AddJournalActor(*store, "F", 2, nullptr);
    JournalActor* l = AddJournalActor(*store, "L", 4, nullptr);
    JoinZones(*f, {z1, z2, plain});
    JoinZones(*l, {z2, z3, odd});
    for (SimObject* object : std::vector<SimObject*>{z1, z2, z3, plain, odd, f, l}) {
        ASSERT_TRUE(object->CompileForSimulation(&settings));
    }
    ASSERT_EQ(odd->GetPerimeterType(), 7);

    Channel* channel = AddWaypoint(*store);
    channel->Connect(f, l, nullptr);
    // Added at compile: overwritten when Init finds the zone, kept otherwise.
    channel->AddPerimeter(z3->GetID());
    channel->AddPerimeter(999);
    EXPECT_EQ(CrossingsOf(*channel), (std::vector<Crossing>{{z3->GetID(), 1, 0}, {999, 1, 0}}));
    ASSERT_TRUE(channel->Init(&settings));

    EXPECT_EQ(CrossingsOf(*channel), (std::vector<Crossing>{{z1->GetID(), 2, 1},
                                                            {z3->GetID(), 2, 0},
                                                            {odd->GetID(), 0, 0},
                                                            {999, 1, 0}}));
    const Channel::PerimeterCrossing& unknown = channel->GetPerimeterCrossing(z2->GetID());
    EXPECT_EQ((Crossing{unknown.zoneId, unknown.type, unknown.leaving}), (Crossing{-1, 0, 0}));
    const Channel::PerimeterCrossing& leaving = channel->GetPerimeterCrossing(z1->GetID());
    EXPECT_EQ((Crossing{leaving.zoneId, leaving.type, leaving.leaving}), (Crossing{z1->GetID(), 2, 1}));
}

// ------------------------------------------------------------ release

TEST(Channel, ReleasingAnAgentRunsExitActionExitNoticeEntryNoticeEntryAction) {
    Handover h;
    Channel* channel = h.Connect<Channel>(h.l);
    channel->ReleaseAgent(nullptr);
    channel->ReleaseAgent(h.agent);
    // Each notice sees how many commands the agent had by then.
    EXPECT_EQ(h.journal, (std::vector<std::string>{"exit F 1", "enter L 1"}));
    EXPECT_EQ(h.Commands(), (std::vector<std::pair<int, int>>{{h.f->GetID(), 12}, {h.l->GetID(), 11}}));
    EXPECT_EQ(h.agent->GetLastWaypoint(), channel);
    EXPECT_EQ(h.agent->GetCurrentFloor(), nullptr);
}

TEST(Channel, ReleasingFinishedAgentsKeepsTheSameOrderForTheWholeList) {
    Handover h;
    Agent* second = AddAgent(h.store);
    Channel* channel = h.Connect<Channel>(h.l);
    channel->GetProcessor()->AddAgent(second);
    channel->GetProcessor()->AddAgent(h.agent);
    channel->GetProcessor()->Update(Clock(10.0, 0, 100));
    channel->ReleaseFinishedAgents();
    EXPECT_EQ(h.journal, (std::vector<std::string>{"exit F 1", "exit F 1", "enter L 1", "enter L 1"}));
    EXPECT_EQ(h.Commands(), (std::vector<std::pair<int, int>>{{h.f->GetID(), 12}, {h.l->GetID(), 11}}));
    EXPECT_EQ(channel->GetProcessor()->GetProcessedCount(), 0);
    EXPECT_EQ(second->GetLastWaypoint(), channel);
    EXPECT_EQ(channel->GetReleasedThisFrame(), 2);
}

TEST(Channel, ReleaseWithoutActionsStillTellsBothActors) {
    Handover h;
    Channel* channel = AddWaypoint(*h.store);
    channel->Connect(h.f, h.l, nullptr);
    channel->ReleaseAgent(h.agent);
    EXPECT_EQ(h.journal, (std::vector<std::string>{"exit F 0", "enter L 0"}));
    EXPECT_TRUE(h.Commands().empty());
}

TEST(PortalWaypoint, IsKindOneAndTellsOnlyThePortal) {
    Handover h;
    JournalActor* portal = AddJournalActor(*h.store, "P", 3, &h.journal);
    ASSERT_TRUE(portal->CompileForSimulation(&h.settings));
    PortalWaypoint* waypoint = h.Connect<PortalWaypoint>(portal);
    EXPECT_EQ(waypoint->GetWaypointType(), 1);
    EXPECT_EQ(waypoint->GetObjectSubType(), 1);
    EXPECT_EQ(waypoint->AsChannel(), waypoint);
    EXPECT_EQ(waypoint->GetName(), "F->P");

    waypoint->ReleaseAgent(h.agent);
    EXPECT_EQ(h.journal, (std::vector<std::string>{"enter P 1"}));
    EXPECT_EQ(h.Commands(), (std::vector<std::pair<int, int>>{{h.f->GetID(), 12}, {portal->GetID(), 11}}));

    h.journal.clear();
    Agent* second = AddAgent(h.store);
    waypoint->GetProcessor()->AddAgent(second);
    waypoint->GetProcessor()->Update(Clock(10.0, 0, 100));
    waypoint->ReleaseFinishedAgents();
    EXPECT_EQ(h.journal, (std::vector<std::string>{"enter P 1"}));
    EXPECT_EQ(second->GetPendingActionCommands().size(), 2u);
    EXPECT_EQ(second->GetLastWaypoint(), waypoint);
}

// ------------------------------------------------------------ flow and kind

TEST(Channel, WithoutAFlowLimitItTakesTheFromActorsRateTimesItsWidth) {
    Handover h;
    Channel* channel = AddWaypoint(*h.store);
    channel->Connect(h.f, h.l, nullptr);
    EXPECT_FLOAT_EQ(channel->GetFlowRate(1), 33.0f / 60.0f);
    EXPECT_FLOAT_EQ(channel->GetFlowRatePerMetre(1), 33.0f / 60.0f);
    channel->SetAnchor(std::make_shared<Anchor>(Vec3f(0, 0, 0), Vec3f(2, 0, 0)));
    EXPECT_FLOAT_EQ(channel->GetFlowRate(3), 2.0f * 66.0f / 60.0f);
    EXPECT_FLOAT_EQ(channel->GetFlowRatePerMetre(3), 66.0f / 60.0f);
}

TEST(Channel, KindsJoinTheirTablesAndCloneUnwired) {
    Handover h;
    Channel* channel = h.Connect<Channel>(h.l);
    PortalWaypoint* portal = h.Connect<PortalWaypoint>(h.l);
    EXPECT_EQ(channel->GetWaypointType(), 0);
    EXPECT_EQ(channel->GetObjectType(), 12);
    EXPECT_EQ(h.store->GetObject<Channel>(channel->GetID()), channel);
    EXPECT_EQ(h.store->GetObject<Waypoint>(channel->GetID()), channel);
    EXPECT_EQ(h.store->GetObject<PortalWaypoint>(channel->GetID()), nullptr);
    EXPECT_EQ(h.store->GetObject<PortalWaypoint>(portal->GetID()), portal);
    EXPECT_EQ(h.store->GetObject<Channel>(portal->GetID()), portal);
    EXPECT_EQ(h.store->GetObject<Waypoint>(portal->GetID()), portal);
    std::vector<int> ids;
    h.store->GetObjectIDs(12, 1, ids);
    EXPECT_EQ(ids, std::vector<int>{portal->GetID()});

    for (const Channel* original : {channel, static_cast<Channel*>(portal)}) {
        const std::unique_ptr<SimObject> copy = original->Clone();
        const auto* clone = static_cast<const Waypoint*>(copy.get())->AsChannel();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetWaypointType(), original->GetWaypointType());
        EXPECT_EQ(clone->GetFromActor(), nullptr);
        EXPECT_EQ(clone->GetMarshal(), nullptr);
        EXPECT_EQ(clone->GetID(), -1);
    }
}
