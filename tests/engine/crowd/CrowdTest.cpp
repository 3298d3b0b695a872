#include "engine/crowd/Crowd.h"

#include "attributes/IssueSet.h"
#include "engine/WorldBin.h"
#include "engine/agents/AgentIssue.h"
#include "engine/crowd/AgentMsgs.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/simulation/SimulationPerformanceMonitor.h"
#include "tests/engine/crowd/CrowdTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using crowdtest::CrowdWorld;

BoundingBoxImpl<Vec3f> Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {Vec3f(x0, y0, z0), Vec3f(x1, y1, z1)};
}

std::vector<int> Ids(const std::vector<Agent*>& agents) {
    std::vector<int> ids;
    for (const Agent* agent : agents) ids.push_back(agent->GetID());
    return ids;
}

std::vector<int> SortedIds(std::vector<Agent*> agents) {
    std::vector<int> ids = Ids(agents);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::shared_ptr<Issue> AnIssue(const Agent* agent) {
    return AgentIssue::MakeNoElevatorDestination(agent);
}

// Calls and items of the monitor's entry for a phase.
struct PhaseCount {
    std::uint64_t calls;
    std::uint64_t items;
    bool operator==(const PhaseCount&) const = default;
};

PhaseCount Count(SimulationPerformanceMonitor& monitor, int phase) {
    const ComponentStats& stats = monitor.GetComponentTimes().FindOrAdd(phase);
    return {stats.totalCalls, stats.totalItems};
}

}  // namespace

TEST(Crowd, EveryPhaseReportsItsItems) {
    CrowdWorld world;
    SimulationPerformanceMonitor monitor;
    world.crowd->SetMonitor(&monitor);

    // No agents: every phase runs and handles nothing.
    world.Frame();
    EXPECT_EQ(Count(monitor, Crowd::PhaseRequests), (PhaseCount{2, 0}));
    for (const int phase : {7, 8, 9, 10, 19, 20}) EXPECT_EQ(Count(monitor, phase), (PhaseCount{1, 0})) << phase;
    EXPECT_EQ(world.crowd->GetMeanDensity(), 0.0);
    EXPECT_EQ(world.crowd->GetBins()->GetCount(), 0);
    EXPECT_EQ(monitor.GetPopulation(), 0);

    // Three join at the start of the frame, one more is queued during it
    // and two removals are asked for: phase 6 counts the requests, the
    // passes the frame's list, phase 7 the store's agents.
    for (int i = 0; i < 3; ++i) world.Queue(Vec3f(static_cast<float>(i), 0.0f, 0.0f));
    world.agents.clear();
    world.crowd->StartUpdateAndGetAgents(world.agents);
    ASSERT_EQ(world.agents.size(), 3u);
    world.Queue(Vec3f(5.0f, 0.0f, 0.0f));
    world.agents[0]->ExitSimulation();
    world.agents[1]->RemoveWithIssue(AnIssue(world.agents[1]));
    world.crowd->ResolveConflicts(world.agents);
    world.crowd->EndUpdate(world.agents);

    EXPECT_EQ(Count(monitor, Crowd::PhaseRequests), (PhaseCount{4, 0 + 3 + 3}));
    for (const int phase : {8, 9, 10, 19, 20}) EXPECT_EQ(Count(monitor, phase), (PhaseCount{2, 3})) << phase;
    // Two removed, one added at the end: two agents in the table.
    EXPECT_EQ(Count(monitor, Crowd::PhaseBins), (PhaseCount{2, 2}));
    EXPECT_EQ(monitor.GetPopulation(), 3);
    EXPECT_EQ(world.crowd->GetCompletedCount(), 1);
    EXPECT_EQ(world.crowd->GetRemovedWithErrorsCount(), 1);
    EXPECT_EQ(world.crowd->GetBins()->GetCount(), 2);
}

TEST(Crowd, AgentsAreListedByIdAndTheDensityIsTheirMean) {
    CrowdWorld world;
    FloorActor* floor = world.AddFloor(-10, -10, 10, 10);
    // Ids given out of order keep their numbers; the list ascends.
    world.Queue(Vec3f(0, 0, 0), floor, 9);
    world.Queue(Vec3f(0.6f, 0, 0), floor, 4);
    world.Queue(Vec3f(0, 0, 0.6f), floor, 6);
    const std::vector<Agent*>& agents = world.Frame();
    EXPECT_EQ(Ids(agents), (std::vector<int>{4, 6, 9}));
    double sum = 0.0;
    for (const Agent* agent : agents) sum += agent->GetLevelOfService().density;
    EXPECT_GT(sum, 0.0);
    EXPECT_DOUBLE_EQ(world.crowd->GetMeanDensity(), sum / 3.0);
}

TEST(Crowd, ExitAndErrorRequestsRemoveAnAgentOnceThroughTheLaterMap) {
    CrowdWorld world;
    FloorActor* floor = world.AddFloor(-10, -10, 10, 10);
    for (int i = 0; i < 4; ++i) world.Queue(Vec3f(static_cast<float>(i), 0, 0), floor);
    std::vector<Agent*> agents = world.Frame();
    ASSERT_EQ(agents.size(), 4u);

    std::map<int, int> removals;
    std::map<int, const WalkableActor*> floors;
    MsgDelegate<AgentRemoveMsg> removed;
    removed.Connect(&world.Db(), [&](const AgentRemoveMsg& m) {
        ++removals[m.value->GetID()];
        floors[m.value->GetID()] = m.floor;
        // Still in the store and the bins while the listeners hear of it.
        EXPECT_EQ(world.Db().GetObject(m.value->GetID()), m.value);
        EXPECT_TRUE(m.value->IsBinned());
    });

    const int a = agents[0]->GetID(), b = agents[1]->GetID(), c = agents[2]->GetID();
    agents[0]->ExitSimulation();  // exit, then error: an error removal
    world.crowd->RemoveAgentWithIssue(agents[0], AnIssue(agents[0]));
    world.crowd->RemoveAgentWithIssue(agents[1], AnIssue(agents[1]));  // error, then exit: an exit
    world.crowd->RequestExit(agents[1]);
    agents[2]->ExitSimulation();  // twice: once
    agents[2]->ExitSimulation();
    world.crowd->RequestExit(nullptr);
    world.crowd->RemoveAgentWithIssue(nullptr, AnIssue(nullptr));
    EXPECT_EQ(world.crowd->GetPendingExitCount(), 2u);
    EXPECT_EQ(world.crowd->GetPendingErrorRemovalCount(), 1u);

    world.crowd->ProcessRequests();
    EXPECT_EQ(removals, (std::map<int, int>{{a, 1}, {b, 1}, {c, 1}}));
    EXPECT_EQ(floors[a], floor);
    EXPECT_EQ(world.crowd->GetCompletedCount(), 2);
    EXPECT_EQ(world.crowd->GetRemovedWithErrorsCount(), 1);
    EXPECT_EQ(world.Db().GetTable<Agent>().size(), 1u);
    EXPECT_EQ(world.crowd->GetBins()->GetCount(), 1);
    // Both issues stay, whatever became of the removal.
    IssueSet issues;
    world.crowd->TakeIssues(issues);
    EXPECT_EQ(issues.GetIssues().size(), 2u);
}

TEST(Crowd, AnAgentQueuedDuringAFrameJoinsAtItsEndAndIsListedNext) {
    CrowdWorld world;
    world.Queue(Vec3f(0, 0, 0));
    world.Frame();
    std::vector<Agent*> agents;
    world.crowd->StartUpdateAndGetAgents(agents);
    ASSERT_EQ(agents.size(), 1u);

    // Queued from inside a parallel pass of the frame.
    world.project.GetWorkManager()->Init(4, true);
    Agent* late = new Agent(nullptr, -1);
    late->SetPosition(Vec3f(3, 0, 0));
    world.project.GetWorkManager()->ProcessForEachInternal(agents.begin(), agents.end(),
                                                           [&](Agent*) { world.crowd->QueueAddAgentAsIs(late); });
    int added = 0;
    MsgDelegate<AgentAddMsg> joined;
    joined.Connect(&world.Db(), [&](const AgentAddMsg& m) {
        EXPECT_EQ(m.value, late);
        EXPECT_TRUE(m.value->IsBinned());
        ++added;
    });
    world.crowd->ResolveConflicts(agents);
    EXPECT_EQ(added, 0);
    world.crowd->EndUpdate(agents);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(late->GetCrowd(), world.crowd);
    std::vector<Agent*> found;
    world.crowd->GetAgentsInBox(Box(2, -1, -1, 4, 1, 1), found);
    EXPECT_EQ(found, std::vector<Agent*>{late});

    agents.clear();
    world.crowd->StartUpdateAndGetAgents(agents);
    EXPECT_EQ(agents.size(), 2u);
    EXPECT_EQ(agents.back(), late);
}

TEST(Crowd, SpatialQueriesAnswerFromTheBinnedPositions) {
    CrowdWorld world;
    // Off any floor, so nothing sets them down; the ghost on a virtual one.
    FloorActor* ghostFloor = world.AddFloor(-10, -10, 10, 10, {}, 0.1, true);
    Agent* centre = world.Queue(Vec3f(0, 0, 0));
    Agent* rim = world.Queue(Vec3f(1, 0, 0));              // on the cylinder's rim
    Agent* inside = world.Queue(Vec3f(0.5f, 0.8f, 0.5f));  // at its top
    Agent* above = world.Queue(Vec3f(0, 0.9f, 0));
    Agent* ghost = world.Queue(Vec3f(0.1f, 0, 0), ghostFloor);
    const std::vector<Agent*>& agents = world.Frame();
    EXPECT_EQ(agents.size(), 5u);  // the ghost takes part in the passes
    EXPECT_FALSE(ghost->IsBinned());

    std::vector<Agent*> out;
    world.crowd->GetAgentsInBox(Box(-10, -10, -10, 10, 10, 10), out);
    EXPECT_EQ(SortedIds(out), SortedIds({centre, rim, inside, above}));
    out.clear();
    world.crowd->GetAgentsInBox(Box(1, 1, 1, -1, -1, -1), out);  // inverted: none
    EXPECT_TRUE(out.empty());

    // The cylinder: strictly inside on x-z, up to the half height on y.
    world.crowd->GetAgentsInCylinder(Vec3f(0, 0, 0), 1.0f, 0.8f, out);
    EXPECT_EQ(SortedIds(out), SortedIds({centre, inside}));
    // Appends: what the list held stays in front.
    world.crowd->GetAgentsInSphere(Vec3f(0, 0, 0), 1.0f, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(SortedIds({out[2], out[3]}), SortedIds({centre, above}));

    std::vector<AgentEcho*> echoes;
    world.crowd->GetEchoesInCylinder(Vec3f(0, 0, 0), 1.0f, 0.8f, echoes);
    ASSERT_EQ(echoes.size(), 2u);
    world.crowd->GetEchoesInBox(Box(0.9f, -1, -1, 1.1f, 1, 1), echoes);
    ASSERT_EQ(echoes.size(), 3u);
    EXPECT_EQ(echoes[2], &rim->GetEcho());

    // Moving an agent changes nothing until the bins are rebuilt; the tests
    // of the cylinder and sphere read the agent's current position, those
    // of the echo queries the echo's.
    rim->SetPosition(Vec3f(0.5f, 0, 0));
    out.clear();
    world.crowd->GetAgentsInBox(Box(0.4f, -1, -0.1f, 0.6f, 1, 0.1f), out);
    EXPECT_TRUE(out.empty());
    world.crowd->GetAgentsInCylinder(Vec3f(0, 0, 0), 1.0f, 0.8f, out);
    EXPECT_EQ(SortedIds(out), SortedIds({centre, rim, inside}));
    echoes.clear();
    world.crowd->GetEchoesInSphere(Vec3f(0, 0, 0), 1.0f, echoes);
    EXPECT_EQ(echoes.size(), 2u);  // the echo of the rim agent is still at 1
    world.crowd->EndUpdate(agents);
    out.clear();
    world.crowd->GetAgentsInBox(Box(0.4f, -1, -0.1f, 0.6f, 1, 0.1f), out);
    EXPECT_EQ(out, std::vector<Agent*>{rim});
}

TEST(Crowd, ResetAndClearDropWhatTheyOwn) {
    CrowdWorld world;
    Agent* first = world.Queue(Vec3f(0, 0, 0));
    Agent* second = world.Queue(Vec3f(1, 0, 0));
    world.Frame();
    first->ExitSimulation();
    second->RemoveWithIssue(AnIssue(second));
    world.Queue(Vec3f(2, 0, 0));
    ASSERT_TRUE(world.crowd->HasIssues());
    ASSERT_EQ(world.crowd->GetRemovedWithErrorsCount(), 0);

    // Reset: new bins, no issues, counts 0; requests and maps stay.
    const WorldBin* old = world.crowd->GetBins();
    world.crowd->Reset();
    EXPECT_NE(world.crowd->GetBins(), nullptr);
    EXPECT_EQ(world.crowd->GetBins()->GetCount(), 0);
    EXPECT_FALSE(world.crowd->HasIssues());
    EXPECT_EQ(world.crowd->GetPendingAddCount(), 1u);
    EXPECT_EQ(world.crowd->GetPendingExitCount(), 1u);
    EXPECT_EQ(world.crowd->GetPendingErrorRemovalCount(), 1u);
    (void)old;

    // Clear: the pending addition's agent is deleted, the removals are
    // forgotten and their agents stay in the store.
    world.crowd->Clear();
    EXPECT_EQ(world.crowd->GetPendingAddCount(), 0u);
    EXPECT_EQ(world.crowd->GetPendingExitCount(), 0u);
    EXPECT_EQ(world.crowd->GetPendingErrorRemovalCount(), 0u);
    world.Frame();
    EXPECT_EQ(world.Db().GetTable<Agent>().size(), 2u);
    EXPECT_EQ(world.crowd->GetCompletedCount(), 0);
}

TEST(Crowd, IssuesAreHandedOverByRaisingAgentThenRaiseOrder) {
    CrowdWorld world;
    Agent three(nullptr, 3), five(nullptr, 5);
    const auto a = AnIssue(&five), b = AnIssue(&three), c = AnIssue(&five), d = AnIssue(nullptr), e = AnIssue(&three);
    // As worker threads might get the lock: any order across agents.
    world.crowd->AddIssue(a);
    world.crowd->AddIssue(b);
    world.crowd->AddIssue(nullptr);
    world.crowd->AddIssue(c);
    world.crowd->AddIssue(d);
    world.crowd->AddIssue(e);
    ASSERT_TRUE(world.crowd->HasIssues());
    IssueSet issues;
    world.crowd->TakeIssues(issues);
    EXPECT_EQ(issues.GetIssues(), (std::vector<std::shared_ptr<Issue>>{d, b, e, a, c}));
    EXPECT_FALSE(world.crowd->HasIssues());
}

TEST(Crowd, ARequestForALeavingAgentDoesNotOutliveIt) {
    CrowdWorld world;
    Agent* agent = world.Queue(Vec3f(0, 0, 0));
    world.Frame();
    // A listener that asks again for the agent it hears leaving.
    MsgDelegate<AgentRemoveMsg> again;
    again.Connect(&world.Db(), [&](const AgentRemoveMsg& m) {
        m.value->ExitSimulation();
        m.value->RemoveWithIssue(nullptr);
    });
    agent->ExitSimulation();
    world.crowd->ProcessRequests();
    EXPECT_EQ(world.crowd->GetPendingExitCount(), 0u);
    EXPECT_EQ(world.crowd->GetPendingErrorRemovalCount(), 0u);
    world.Frame();
    EXPECT_EQ(world.crowd->GetCompletedCount(), 1);
    EXPECT_EQ(world.crowd->GetRemovedWithErrorsCount(), 0);
}
