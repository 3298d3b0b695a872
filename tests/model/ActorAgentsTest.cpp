#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "engine/agents/Agent.h"
#include "engine/agents/History.h"
#include "model/Selection.h"
#include "model/Settings.h"
#include "model/Zone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

Agent* AddAgent(Store& store) {
    return static_cast<Agent*>(store->AddObject(std::make_unique<Agent>(nullptr, -1)));
}

// Floors F (in zone Z) and G (outside it), all compiled.
struct Concourse {
    Store store;
    FloorActor* f = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    FloorActor* g = AddFloor(*store, "G", MakePlate(20, 0, 30, 10));
    Zone* zone = static_cast<Zone*>(store->AddObject(std::make_unique<Zone>(px::GlobalID(), -1, "Z")));
    Settings settings;

    Concourse() {
        zone->SetBaseMemberGlobalIDs({f->GetGlobalID()});
        EXPECT_TRUE(zone->CompileForSimulation(&settings));
        EXPECT_TRUE(f->CompileForSimulation(&settings));
        EXPECT_TRUE(g->CompileForSimulation(&settings));
    }
    std::vector<int> Populations() const { return {f->GetPopulation(), g->GetPopulation(), zone->GetPopulation()}; }
};

}  // namespace

TEST(Selection, AgentWalksSkipOtherObjects) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    Agent* first = AddAgent(store);
    Agent* second = AddAgent(store);
    second->SetActivityState(4);
    Selection& selection = store->GetSelection();
    EXPECT_EQ(selection.GetFirstAgent(), nullptr);
    selection.Add(std::vector<SimObject*>{floor, second, first});

    std::vector<Agent*> walked;
    selection.ForEachAgent([&walked](Agent* agent) { walked.push_back(agent); });
    EXPECT_EQ(walked.size(), 2u);
    EXPECT_NE(std::find(walked.begin(), walked.end(), first), walked.end());
    EXPECT_NE(std::find(walked.begin(), walked.end(), second), walked.end());
    EXPECT_NE(selection.GetFirstAgent(), nullptr);
    EXPECT_EQ(selection.FindAgentIf([](Agent* agent) { return agent->IsBeingProcessed(); }), second);
    EXPECT_EQ(selection.FindAgentIf([](Agent* agent) { return agent->GetActivityState() == 6; }), nullptr);
}

TEST(WalkableActorAgents, AnAgentFromElsewhereStandsCountsAndVisits) {
    Concourse c;
    Agent* agent = AddAgent(c.store);
    c.f->OnAgentAppeared(agent);
    EXPECT_EQ(agent->GetCurrentFloor(), c.f);
    EXPECT_EQ(agent->GetHistory()->GetCount(c.f->GetID()), 1);
    EXPECT_EQ(c.Populations(), (std::vector<int>{1, 0, 1}));

    // Handed from F to G: it leaves the zone.
    c.f->OnAgentsExited({agent}, c.g);
    EXPECT_EQ(agent->GetCurrentFloor(), nullptr);
    c.g->OnAgentsEntered({agent}, c.f);
    EXPECT_EQ(agent->GetCurrentFloor(), c.g);
    EXPECT_EQ(agent->GetHistory()->GetCount(c.g->GetID()), 1);
    EXPECT_EQ(c.Populations(), (std::vector<int>{0, 1, 0}));

    // Between two channels of one floor: nothing counts, but it stands there.
    c.g->OnAgentsExited({agent}, c.g);
    EXPECT_EQ(agent->GetCurrentFloor(), nullptr);
    c.g->OnAgentsEntered({agent}, c.g);
    EXPECT_EQ(agent->GetCurrentFloor(), c.g);
    EXPECT_EQ(agent->GetHistory()->GetCount(c.g->GetID()), 1);
    EXPECT_EQ(c.Populations(), (std::vector<int>{0, 1, 0}));

    // Back to F, then removed there.
    c.g->OnAgentsExited({agent}, c.f);
    c.f->OnAgentsEntered({agent}, c.g);
    EXPECT_EQ(agent->GetHistory()->GetCount(c.f->GetID()), 2);
    EXPECT_EQ(c.Populations(), (std::vector<int>{1, 0, 1}));
    c.f->OnAgentRemoved(agent);
    EXPECT_EQ(agent->GetCurrentFloor(), nullptr);
    EXPECT_EQ(c.Populations(), (std::vector<int>{0, 0, 0}));

    // Null agents change nothing.
    c.f->OnAgentAppeared(nullptr);
    c.f->OnAgentRemoved(nullptr);
    EXPECT_EQ(c.Populations(), (std::vector<int>{0, 0, 0}));
}

TEST(WalkableActorAgents, GroupsCountByTheirSize) {
    Concourse c;
    std::vector<Agent*> group = {AddAgent(c.store), AddAgent(c.store), AddAgent(c.store)};
    c.g->AddAgents(group, nullptr);
    EXPECT_EQ(c.Populations(), (std::vector<int>{0, 3, 0}));
    c.g->RemoveAgents({group[0]}, c.f);
    c.f->AddAgents({group[0]}, c.g);
    EXPECT_EQ(c.Populations(), (std::vector<int>{1, 2, 1}));
    for (Agent* agent : {group[1], group[2]}) EXPECT_EQ(agent->GetCurrentFloor(), c.g);
    EXPECT_EQ(group[0]->GetCurrentFloor(), c.f);
}
