#include "PlacementTestSupport.h"

#include "engine/ImageGridAccess.h"
#include "engine/locomotion/AgentEcho.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using placetest::CrowdProject;
using placetest::MakePlate;
using placetest::TypedFloor;

namespace {

constexpr float kEps = 1e-5f;

// A 20 m square floor mapped at 0.1 m; obstacles are plates over it.
class ConflictFloor {
public:
    explicit ConflictFloor(CrowdProject& run,
                           const std::vector<boost::intrusive_ptr<geometry::MeshGeometry>>& obstacles = {},
                           double cellSize = 0.1)
        : floor(run.AddFloor("F", MakePlate(0, 0, 20, 20))) {
        mapped = CrowdProject::Map(floor, obstacles, cellSize);
    }
    FloorActor* floor;
    bool mapped = false;
};

// The x of the last point (in steps of 1 mm, going +x along z from x0)
// that is open while the point ahead by `ahead` is not.
float LastOpenBefore(const Agent& probe, float x0, float z, float ahead) {
    for (float x = x0; x < x0 + 5.0f; x += 0.001f) {
        if (probe.GetObstacleDistance(Vec3f(x, 0, z)) > 0.0f &&
            probe.GetObstacleDistance(Vec3f(x + ahead, 0, z)) <= 0.0f) {
            return x;
        }
    }
    return -1.0f;
}

}  // namespace

TEST(CrowdConflicts, TwoOverlappingAgentsEndApartByTwoStepsEach) {
    CrowdProject run;
    ConflictFloor open(run);
    ASSERT_TRUE(open.mapped);
    Agent* a = run.Join(open.floor, Vec3f(5, 0, 5));
    Agent* b = run.Join(open.floor, Vec3f(5.3f, 0, 5));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->GetRadius(), 0.25f);
    ASSERT_LT(a->GetID(), b->GetID());

    run.GetCrowd().SeparateAgents(run.Agents());
    // Half the depth 0.2 is 0.1, limited to 0.25 m x 0.1 s: A moves 0.025,
    // B 0.025 from A's turn and 0.025 more at its own.
    EXPECT_NEAR(a->GetPosition().x, 4.975f, kEps);
    EXPECT_NEAR(b->GetPosition().x, 5.35f, kEps);
    EXPECT_NEAR(b->GetPosition().x - a->GetPosition().x, 0.375f, kEps);
    EXPECT_EQ(a->GetPosition().z, 5.0f);
    EXPECT_EQ(b->GetPosition().z, 5.0f);
    EXPECT_EQ(a->GetPosition().y, 0.0f);
}

TEST(CrowdConflicts, AgentsOnOneSpotSeparateAlongTheWayTheyCame) {
    // A came from 4.8 this frame: back along its way, B the other way.
    {
        CrowdProject run;
        ConflictFloor open(run);
        Agent* a = run.Join(open.floor, Vec3f(4.8f, 0, 5));
        Agent* b = run.Join(open.floor, Vec3f(5, 0, 5));
        a->SetPosition(Vec3f(5, 0, 5));
        run.GetCrowd().SeparateAgents(run.Agents());
        EXPECT_NEAR(a->GetPosition().x, 4.975f, kEps);
        EXPECT_GT(b->GetPosition().x, 5.0f);
        EXPECT_EQ(a->GetPosition().z, 5.0f);
        EXPECT_EQ(b->GetPosition().z, 5.0f);
    }
    // A stood still and B came from 5.2 on z: along B's way.
    {
        CrowdProject run;
        ConflictFloor open(run);
        Agent* a = run.Join(open.floor, Vec3f(5, 0, 5));
        Agent* b = run.Join(open.floor, Vec3f(5, 0, 5.2f));
        b->SetPosition(Vec3f(5, 0, 5));
        run.GetCrowd().SeparateAgents(run.Agents());
        EXPECT_NEAR(a->GetPosition().z, 4.975f, kEps);
        EXPECT_GT(b->GetPosition().z, 5.0f);
        EXPECT_EQ(a->GetPosition().x, 5.0f);
    }
    // Neither moved this frame: no direction, both stay.
    {
        CrowdProject run;
        ConflictFloor open(run);
        Agent* a = run.Join(open.floor, Vec3f(5, 0, 5));
        Agent* b = run.Join(open.floor, Vec3f(5, 0, 5));
        run.GetCrowd().SeparateAgents(run.Agents());
        EXPECT_EQ(a->GetPosition(), Vec3f(5, 0, 5));
        EXPECT_EQ(b->GetPosition(), Vec3f(5, 0, 5));
    }
}

TEST(CrowdConflicts, AgentsThatMayNotMoveStayAndTheirPartnerMovesAlone) {
    enum Kind { OnObstacle, Locked };
    for (const Kind kind : {OnObstacle, Locked}) {
        SCOPED_TRACE(kind == OnObstacle ? "on an obstacle" : "locked");
        CrowdProject run;
        // The obstacle covers x 2 to 4 (and its 0.2 m margin).
        ConflictFloor room(run, {MakePlate(2, 2, 4, 8, 0.2)});
        ASSERT_TRUE(room.mapped);
        const float x = kind == OnObstacle ? 4.1f : 10.0f;
        Agent* still = run.Join(room.floor, Vec3f(x, 0, 5));
        Agent* partner = run.Join(room.floor, Vec3f(x + 0.3f, 0, 5));
        if (kind == OnObstacle) {
            ASSERT_EQ(still->GetObstacleDistance(still->GetPosition()), 0.0f);
        } else {
            still->SetLocked(true);
        }
        ASSERT_GT(partner->GetObstacleDistance(partner->GetPosition()), 0.0f);
        run.GetCrowd().SeparateAgents(run.Agents());
        EXPECT_EQ(still->GetPosition(), Vec3f(x, 0, 5));
        // On an obstacle the still agent takes its turn first and the
        // partner is pushed there; a locked one takes no turn. Either way the
        // partner moves at its own turn too.
        EXPECT_NEAR(partner->GetPosition().x, kind == OnObstacle ? x + 0.35f : x + 0.325f, kEps);
    }
}

TEST(CrowdConflicts, AgentsOnElevatorsAndVirtualFloorsNeitherPushNorArePushed) {
    CrowdProject run;
    ConflictFloor open(run);
    auto* car = run.AddFloor<TypedFloor>(MakePlate(0, 0, 20, 20), "Car", 24);
    FloorActor* hall = run.AddFloor("Hall", MakePlate(0, 0, 20, 20));
    hall->GetAttribute(WalkableActorAttr::IsVirtual::kAttributeID)->SetData(BoolAttributeData(true));
    Agent* walker = run.Join(open.floor, Vec3f(5, 0, 5));
    Agent* rider = run.Join(car, Vec3f(5.3f, 0, 5));
    Agent* ghost = run.Join(open.floor, Vec3f(10, 0, 10));
    Agent* other = run.Join(hall, Vec3f(10.2f, 0, 10));
    ASSERT_EQ(rider->GetCurrentFloor(), car);
    ASSERT_TRUE(other->IsOnVirtualFloor());
    run.GetCrowd().SeparateAgents(run.Agents());
    EXPECT_EQ(walker->GetPosition(), Vec3f(5, 0, 5));
    EXPECT_EQ(rider->GetPosition(), Vec3f(5.3f, 0, 5));
    EXPECT_EQ(ghost->GetPosition(), Vec3f(10, 0, 10));
    EXPECT_EQ(other->GetPosition(), Vec3f(10.2f, 0, 10));
}

TEST(CrowdConflicts, CandidatesReachTwoRadiiUpAndDownTheOverlapIsHorizontal) {
    for (const float dy : {0.49f, 0.51f}) {
        CrowdProject run;
        ConflictFloor open(run);
        Agent* a = run.Join(open.floor, Vec3f(5, 0, 5));
        Agent* b = run.Join(open.floor, Vec3f(5.3f, dy, 5));
        run.GetCrowd().SeparateAgents(run.Agents());
        if (dy < 0.5f) {
            EXPECT_NEAR(b->GetPosition().x - a->GetPosition().x, 0.375f, kEps);
            EXPECT_EQ(b->GetPosition().y, dy) << "moves change x and z only";
        } else {
            EXPECT_EQ(a->GetPosition(), Vec3f(5, 0, 5));
            EXPECT_EQ(b->GetPosition(), Vec3f(5.3f, dy, 5));
        }
    }
}

TEST(CrowdConflicts, APushIntoAnObstacleWithinACellIsRefused) {
    CrowdProject run;
    ConflictFloor room(run, {MakePlate(8, 0, 9, 20, 0.2)});
    ASSERT_TRUE(room.mapped);
    Agent* probe = run.Join(room.floor, Vec3f(1, 0, 1));
    // Open, but one step of 0.025 further +x is blocked.
    const float x = LastOpenBefore(*probe, 7.0f, 5.0f, 0.02f);
    ASSERT_GT(x, 0.0f);
    Agent* wall = run.Join(room.floor, Vec3f(x, 0, 5));
    Agent* pusher = run.Join(room.floor, Vec3f(x - 0.3f, 0, 5));
    EXPECT_EQ(run.GetCrowd().GetFreeMoveDistance(wall, Vec3f(1, 0, 0), 0.1f), 0.0f);
    EXPECT_NEAR(run.GetCrowd().GetFreeMoveDistance(wall, Vec3f(-2, 5, 0), 0.1f), 0.025f, kEps)
        << "away from the wall the whole step; y plays no part";
    EXPECT_NEAR(run.GetCrowd().GetFreeMoveDistance(wall, Vec3f(-1, 0, 0), 0.01f), 0.01f, kEps);
    run.GetCrowd().SeparateAgents(run.Agents());
    EXPECT_EQ(wall->GetPosition(), Vec3f(x, 0, 5));
    EXPECT_NEAR(pusher->GetPosition().x, x - 0.35f, kEps);
}

TEST(CrowdConflicts, ALongerStepStopsAtTheLastOpenCellOnTheWay) {
    // One frame a second: the step is the whole radius, five cells of 0.05.
    CrowdProject run(1.0);
    ConflictFloor room(run, {MakePlate(8, 0, 9, 20, 0.2)}, 0.05);
    ASSERT_TRUE(room.mapped);
    Agent* probe = run.Join(room.floor, Vec3f(1, 0, 1));
    const float x = LastOpenBefore(*probe, 7.0f, 5.03f, 0.12f);
    ASSERT_GT(x, 0.0f);
    Agent* agent = run.Join(room.floor, Vec3f(x, 0, 5.03f));
    const float free = run.GetCrowd().GetFreeMoveDistance(agent, Vec3f(1, 0, 0), 1.0f);
    EXPECT_GE(free, 0.05f);
    EXPECT_LT(free, 0.12f);
    EXPECT_GT(agent->GetObstacleDistance(agent->GetPosition() + Vec3f(free, 0, 0)), 0.0f);
    // No clearance, no move; no map, no clearance.
    Agent* inside = run.Join(room.floor, Vec3f(8.5f, 0, 5));
    EXPECT_EQ(run.GetCrowd().GetFreeMoveDistance(inside, Vec3f(1, 0, 0), 1.0f), 0.0f);
    FloorActor* bare = run.AddFloor("Bare", MakePlate(30, 0, 40, 10));
    Agent* unmapped = run.Join(bare, Vec3f(35, 0, 5));
    EXPECT_EQ(run.GetCrowd().GetFreeMoveDistance(unmapped, Vec3f(1, 0, 0), 1.0f), 0.0f);
}

TEST(CrowdConflicts, PushedAgentsNeverEndOnBlockedCells) {
    // A tight cluster against a wall for many passes, positions fed back.
    CrowdProject run(1.0);
    ConflictFloor room(run, {MakePlate(8, 0, 9, 20, 0.2)}, 0.05);
    ASSERT_TRUE(room.mapped);
    for (int i = 0; i < 40; ++i) {
        const float x = 7.0f + 0.1f * static_cast<float>(i % 8);
        const float z = 4.0f + 0.1f * static_cast<float>(i / 8);
        Agent* agent = run.Join(room.floor, Vec3f(x, 0, z));
        ASSERT_NE(agent, nullptr);
    }
    std::vector<bool> startedOpen;
    for (const Agent* agent : run.Agents()) startedOpen.push_back(agent->GetObstacleDistance(agent->GetPosition()) > 0);
    for (int frame = 0; frame < 30; ++frame) {
        run.GetCrowd().SeparateAgents(run.Agents());
        run.GetCrowd().EndUpdate(run.Agents());
        std::size_t i = 0;
        for (const Agent* agent : run.Agents()) {
            if (startedOpen[i++]) {
                ASSERT_GT(agent->GetObstacleDistance(agent->GetPosition()), 0.0f) << "frame " << frame;
            }
        }
    }
}
