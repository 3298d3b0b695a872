#include "PlacementTestSupport.h"

#include "core/GlobalID.h"
#include "engine/crowd/AgentMsgs.h"
#include "engine/locomotion/AgentEcho.h"
#include "model/ObjectDBMsgs.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

using attrtest::LogCapture;
using placetest::CrowdProject;
using placetest::MakePlate;
using placetest::MakeRamp;

namespace {

// Every agent the store and the crowd announce, in order.
class Announcements {
public:
    explicit Announcements(ObjectDB& db)
        : added_([this](const ObjectAddMsg& msg) { Note("object added", msg.objects.front()); }),
          removed_([this](const ObjectRemoveMsg& msg) { Note("object removed", msg.objects.front()); }),
          joined_([this](const AgentAddMsg& msg) { Note("agent added", msg.value); }) {
        added_.Connect(&db);
        removed_.Connect(&db);
        joined_.Connect(&db);
    }

    struct Entry {
        std::string what;
        const SimObject* object = nullptr;
        // The agent's state when it was announced.
        const WalkableActor* floor = nullptr;
        bool inCrowd = false;
        bool binned = false;
        std::string name;
    };
    std::vector<Entry> entries;

private:
    void Note(const char* what, const SimObject* object) {
        Entry entry;
        entry.what = what;
        entry.object = object;
        if (const auto* agent = dynamic_cast<const Agent*>(object)) {
            entry.floor = agent->GetCurrentFloor();
            entry.inCrowd = agent->GetCrowd() != nullptr;
            entry.binned = agent->IsBinned();
            entry.name = agent->GetName();
        }
        entries.push_back(entry);
    }

    MsgDelegate<ObjectAddMsg> added_;
    MsgDelegate<ObjectRemoveMsg> removed_;
    MsgDelegate<AgentAddMsg> joined_;
};

class AgentThatFailsInit : public Agent {
public:
    explicit AgentThatFailsInit(int id) : Agent(nullptr, id) {}
    bool Init(const Settings*) override { return false; }
};

bool Contains(const std::vector<Agent*>& agents, const Agent* agent) {
    return std::find(agents.begin(), agents.end(), agent) != agents.end();
}

}  // namespace

TEST(CrowdPlacement, IdsAndGlobalIdsAreKeptOrGivenAndNamesCarryTheId) {
    CrowdProject run;
    auto* kept = new Agent(nullptr, 42);
    const px::GlobalID global = px::GlobalID::Generate();
    kept->SetGlobalID(global);
    auto* fresh = new Agent(nullptr, -1);
    run.GetCrowd().QueueAddAgentAsIs(kept);
    run.GetCrowd().QueueAddAgentAsIs(fresh);
    run.GetCrowd().ProcessRequests();

    ASSERT_TRUE(Contains(run.Agents(), kept));
    ASSERT_TRUE(Contains(run.Agents(), fresh));
    EXPECT_EQ(kept->GetID(), 42);
    EXPECT_EQ(kept->GetGlobalID(), global);
    EXPECT_EQ(kept->GetName(), "Agent000042");
    // The store's counter went past the kept id.
    EXPECT_EQ(fresh->GetID(), 43);
    EXPECT_TRUE(fresh->GetGlobalID().IsValid());
    EXPECT_NE(fresh->GetGlobalID(), global);
    EXPECT_EQ(fresh->GetName(), "Agent000043");
    EXPECT_EQ(kept->GetCrowd(), run.GetCrowdHandle());
    EXPECT_EQ(&kept->GetClock(), &run.GetCrowd().GetClock());

    // Ids of more than six digits are written whole.
    auto* large = new Agent(nullptr, 1234567);
    run.GetCrowd().QueueAddAgentAsIs(large);
    run.GetCrowd().ProcessRequests();
    EXPECT_EQ(large->GetName(), "Agent1234567");
}

TEST(CrowdPlacement, TheStoreAnnouncesBeforePlacementTheCrowdAfterBinning) {
    CrowdProject run;
    FloorActor* floor = run.AddFloor("F", MakePlate(0, 0, 10, 10));
    ASSERT_TRUE(CrowdProject::Map(floor));
    Announcements heard(run.Db());
    auto* agent = new Agent(nullptr, 7);
    run.GetCrowd().QueueAddAgent(agent, floor);
    run.GetCrowd().ProcessRequests();

    ASSERT_EQ(heard.entries.size(), 2u);
    EXPECT_EQ(heard.entries[0].what, "object added");
    EXPECT_EQ(heard.entries[0].object, agent);
    EXPECT_EQ(heard.entries[0].floor, nullptr) << "not yet placed";
    EXPECT_FALSE(heard.entries[0].inCrowd);
    EXPECT_EQ(heard.entries[1].what, "agent added");
    EXPECT_EQ(heard.entries[1].object, agent);
    EXPECT_EQ(heard.entries[1].floor, floor);
    EXPECT_TRUE(heard.entries[1].inCrowd);
    EXPECT_TRUE(heard.entries[1].binned);
    EXPECT_EQ(heard.entries[1].name, "Agent000007");

    // Binned where it was placed; its echo already shows it there.
    EXPECT_EQ(agent->GetBinnedPosition(), agent->GetPosition());
    EXPECT_EQ(agent->GetEcho().GetPosition(), agent->GetPosition());
    std::vector<Agent*> found;
    run.GetCrowd().GetAgentsInSphere(agent->GetPosition(), 0.1f, found);
    EXPECT_TRUE(Contains(found, agent));
}

TEST(CrowdPlacement, EachRequestKindPlacesAsAsked) {
    CrowdProject run;
    FloorActor* floor = run.AddFloor("F", MakePlate(0, 0, 10, 10, 0.5));
    ASSERT_TRUE(CrowdProject::Map(floor));
    FloorActor* bare = run.AddFloor("Bare", MakePlate(20, 0, 30, 10));
    FloorActor* ramp = run.AddFloor("Ramp", MakeRamp(10, 0.5));
    ramp->Translate(Vec3d(40, 0, 0));
    Crowd& crowd = run.GetCrowd();

    // Placed by the actor: a clear point of its surface.
    auto* drawn = new Agent(nullptr, -1);
    crowd.QueueAddAgent(drawn, floor);
    // On an actor at a position: the actor is not asked for space (this one
    // has no map and could not give any), the flat floor keeps the height.
    auto* given = new Agent(nullptr, -1);
    crowd.QueueAddAgentOnActorAt(given, bare, Vec3f(25, 3, 5), 1.25f);
    // On a floor that is not flat the position is snapped to its surface.
    auto* snapped = new Agent(nullptr, -1);
    crowd.QueueAddAgentOnActorAt(snapped, ramp, Vec3f(45, 9, 4), 0.0f);
    // In the scene: the walkable actor below the point.
    auto* below = new Agent(nullptr, -1);
    crowd.QueueAddAgentInScene(below, Vec3f(3, 1.2f, 4), 2.0f);
    // At a position, on no actor.
    auto* loose = new Agent(nullptr, -1);
    crowd.QueueAddAgentAt(loose, Vec3f(3, 4, 5), 0.75f);
    // As it is.
    auto* asIs = new Agent(nullptr, -1);
    asIs->SetPosition(Vec3f(-1, -2, -3));
    asIs->SetHeading(0.5f);
    crowd.QueueAddAgentAsIs(asIs);
    crowd.ProcessRequests();

    for (const Agent* agent : {drawn, given, snapped, below, loose, asIs}) ASSERT_TRUE(Contains(run.Agents(), agent));
    EXPECT_EQ(crowd.GetRemovedWithErrorsCount(), 0);

    EXPECT_TRUE(floor->GetWalkableSurface()->ContainsPoint(drawn->GetPosition()));
    EXPECT_FLOAT_EQ(drawn->GetPosition().y, 0.5f);
    EXPECT_EQ(drawn->GetStartActor(), floor);
    EXPECT_EQ(drawn->GetCurrentFloor(), floor);

    EXPECT_EQ(given->GetPosition(), Vec3f(25, 3, 5));
    EXPECT_EQ(given->GetHeading(), 1.25f);
    EXPECT_EQ(given->GetStartActor(), bare);
    EXPECT_EQ(given->GetCurrentFloor(), bare);
    EXPECT_EQ(bare->GetPopulation(), 1);

    EXPECT_FLOAT_EQ(snapped->GetPosition().x, 45.0f);
    EXPECT_NEAR(snapped->GetPosition().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(snapped->GetPosition().z, 4.0f);
    EXPECT_EQ(snapped->GetCurrentFloor(), ramp);

    EXPECT_EQ(below->GetPosition(), Vec3f(3, 1.2f, 4)) << "the search does not move the agent";
    EXPECT_EQ(below->GetHeading(), 2.0f);
    EXPECT_EQ(below->GetStartActor(), floor);
    EXPECT_EQ(below->GetCurrentFloor(), floor);
    EXPECT_EQ(floor->GetPopulation(), 2);

    EXPECT_EQ(loose->GetPosition(), Vec3f(3, 4, 5));
    EXPECT_EQ(loose->GetHeading(), 0.75f);
    EXPECT_EQ(loose->GetStartActor(), nullptr);
    EXPECT_EQ(loose->GetCurrentFloor(), nullptr);

    EXPECT_EQ(asIs->GetPosition(), Vec3f(-1, -2, -3));
    EXPECT_EQ(asIs->GetHeading(), 0.5f);
    EXPECT_EQ(asIs->GetCurrentFloor(), nullptr);
}

TEST(CrowdPlacement, TheSceneSearchTakesTheNearestSurfaceWithinAMetreTiesToTheLowerId) {
    CrowdProject run;
    FloorActor* first = run.AddFloor("First", MakePlate(0, 0, 10, 10));
    FloorActor* second = run.AddFloor("Second", MakePlate(0, 0, 10, 10));
    FloorActor* raised = run.AddFloor("Raised", MakePlate(5, 0, 10, 10, 0.25));
    ASSERT_LT(first->GetID(), second->GetID());
    Crowd& crowd = run.GetCrowd();

    const struct {
        Vec3f at;
        const WalkableActor* expected;
    } cases[] = {
        {Vec3f(2, 0.5f, 2), first},     // two at the same distance: the lower id
        {Vec3f(7, 0.5f, 2), raised},    // the nearer one, though its id is higher
        {Vec3f(2, 0.99f, 2), first},    // just within the metre
        {Vec3f(2, 1.01f, 2), nullptr},  // just beyond it
        {Vec3f(2, -0.1f, 2), nullptr},  // nothing below
    };
    for (const auto& c : cases) {
        auto* agent = new Agent(nullptr, -1);
        const std::size_t before = run.Agents().size();
        crowd.QueueAddAgentInScene(agent, c.at, 0.0f);
        crowd.ProcessRequests();
        if (c.expected == nullptr) {
            // Discarded (and deleted).
            EXPECT_EQ(run.Agents().size(), before) << c.at.y;
        } else {
            ASSERT_TRUE(Contains(run.Agents(), agent)) << c.at.x << " " << c.at.y;
            EXPECT_EQ(agent->GetCurrentFloor(), c.expected) << c.at.x << " " << c.at.y;
        }
    }
    EXPECT_EQ(crowd.GetRemovedWithErrorsCount(), 2);
}

TEST(CrowdPlacement, FailuresAreLoggedDiscardedAndCountedWithoutAnAgentAnnouncement) {
    const struct {
        const char* name;
        std::function<void(CrowdProject&, FloorActor* bare, FloorActor* mapped)> queue;
        std::string line;
    } cases[] = {
        {"no clear space",
         [](CrowdProject& run, FloorActor* bare, FloorActor*) {
             run.GetCrowd().QueueAddAgent(new Agent(nullptr, -1), bare);
         },
         "[WARNING] Unable to find clear space for agent on actor Bare"},
        {"no actor below the origin",
         [](CrowdProject& run, FloorActor*, FloorActor*) {
             run.GetCrowd().QueueAddAgent(new Agent(nullptr, -1), nullptr);
         },
         "[WARNING] Unable to place agent in scene: could not find object near (0,0,0)"},
        {"no actor below the point",
         [](CrowdProject& run, FloorActor*, FloorActor*) {
             run.GetCrowd().QueueAddAgentInScene(new Agent(nullptr, -1), Vec3f(1.5f, 2.25f, -3.125f), 0.0f);
         },
         "[WARNING] Unable to place agent in scene: could not find object near (1.5,2.25,-3.125)"},
        {"initialisation fails",
         [](CrowdProject& run, FloorActor*, FloorActor* mapped) {
             run.GetCrowd().QueueAddAgent(new AgentThatFailsInit(42), mapped);
         },
         "[WARNING] Internal error: Unable to add agent 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrowdProject run;
        FloorActor* bare = run.AddFloor("Bare", MakePlate(20, 0, 30, 10));
        FloorActor* mapped = run.AddFloor("Mapped", MakePlate(20, 20, 30, 30));
        ASSERT_TRUE(CrowdProject::Map(mapped));
        Announcements heard(run.Db());
        c.queue(run, bare, mapped);
        // The next request is still applied.
        auto* next = new Agent(nullptr, -1);
        run.GetCrowd().QueueAddAgentOnActorAt(next, mapped, Vec3f(25, 0, 25), 0.0f);
        {
            LogCapture log;
            run.GetCrowd().ProcessRequests();
            EXPECT_NE(log.Text().find(c.line + "\n"), std::string::npos) << log.Text();
        }
        EXPECT_EQ(run.GetCrowd().GetRemovedWithErrorsCount(), 1);
        const std::vector<Agent*> agents = run.Agents();
        ASSERT_EQ(agents.size(), 1u);
        EXPECT_EQ(agents.front(), next);
        // The store saw the failed agent come and go; the crowd never
        // announced it, and no floor counts it.
        ASSERT_EQ(heard.entries.size(), 4u);
        EXPECT_EQ(heard.entries[0].what, "object added");
        EXPECT_EQ(heard.entries[1].what, "object removed");
        EXPECT_EQ(heard.entries[0].object, heard.entries[1].object);
        EXPECT_EQ(heard.entries[3].what, "agent added");
        EXPECT_EQ(heard.entries[3].object, next);
        EXPECT_EQ(bare->GetPopulation(), 0);
        EXPECT_EQ(mapped->GetPopulation(), 1);
        std::vector<Agent*> found;
        run.GetCrowd().GetAgentsInSphere(Vec3f(25, 0, 25), 100.0f, found);
        EXPECT_EQ(found, agents);
    }
}

TEST(CrowdPlacement, AnAgentWhoseKeptIdIsTakenIsDroppedWithoutHarmingTheHolder) {
    CrowdProject run;
    FloorActor* floor = run.AddFloor("F", MakePlate(0, 0, 10, 10));
    auto* clash = new Agent(nullptr, floor->GetID());
    {
        LogCapture log;
        run.GetCrowd().QueueAddAgentAsIs(clash);
        run.GetCrowd().ProcessRequests();
        EXPECT_NE(log.Text().find("[WARNING] Internal error: Unable to add agent " + std::to_string(floor->GetID())),
                  std::string::npos)
            << log.Text();
    }
    EXPECT_EQ(run.Db().GetObject(floor->GetID()), floor);
    EXPECT_TRUE(run.Agents().empty());
    EXPECT_EQ(run.GetCrowd().GetRemovedWithErrorsCount(), 1);
}

TEST(CrowdPlacement, FlatFloorsKeepTheGivenHeightOthersAreSnapped) {
    CrowdProject run;
    // Boxes 0.14 and 0.16 high.
    FloorActor* flat = run.AddFloor("Flat", MakeRamp(10, 0.014));
    FloorActor* steep = run.AddFloor("Steep", MakeRamp(10, 0.016));
    steep->Translate(Vec3d(20, 0, 0));
    Agent* onFlat = nullptr;
    Agent* onSteep = nullptr;
    for (auto [floor, at, out] : {std::tuple{flat, Vec3f(5, 2, 5), &onFlat}, std::tuple{steep, Vec3f(25, 2, 5), &onSteep}}) {
        *out = new Agent(nullptr, -1);
        run.GetCrowd().QueueAddAgentOnActorAt(*out, floor, at, 0.0f);
    }
    run.GetCrowd().ProcessRequests();
    ASSERT_TRUE(Contains(run.Agents(), onFlat));
    ASSERT_TRUE(Contains(run.Agents(), onSteep));
    EXPECT_EQ(onFlat->GetPosition(), Vec3f(5, 2, 5));
    EXPECT_NEAR(onSteep->GetPosition().y, 0.08f, 1e-5f);
    EXPECT_FLOAT_EQ(onSteep->GetPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(onSteep->GetPosition().z, 5.0f);
}
