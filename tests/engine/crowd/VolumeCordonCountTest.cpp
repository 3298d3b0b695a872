#include "tests/engine/crowd/CrowdTestSupport.h"

#include "model/actors/CordonActor.h"
#include "model/actors/VolumeActor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using crowdtest::CrowdWorld;

namespace {

std::vector<std::pair<int, int>> InsideOf(const VolumeActor& volume) {
    std::vector<std::pair<int, int>> out;
    volume.ForEachAgentInside([&out](int agent, int floor) { out.emplace_back(agent, floor); });
    return out;
}

template <class T>
T* Add(CrowdWorld& world, const char* name) {
    return static_cast<T*>(world.Db().AddObject(std::make_unique<T>(px::GlobalID(), -1, std::string(name))));
}

}  // namespace

TEST(VolumesAndCordonsInACrowd, CountFromTheBinnedAgents) {
    CrowdWorld world;
    FloorActor* floor = world.AddFloor(-10, -10, 10, 10);
    FloorActor* virtualFloor = world.AddFloor(20, -10, 30, 10, {}, 0.1, true);
    auto* volume = Add<VolumeActor>(world, "Volume");
    auto* cordon = Add<CordonActor>(world, "Cordon");
    cordon->Translate(Vec3d(0, 0, 5));  // the screen at z = 5, x from -2 to 2
    ASSERT_TRUE(volume->CompileForSimulation(world.project.GetSettings()));
    ASSERT_TRUE(cordon->CompileForSimulation(world.project.GetSettings()));

    Agent* inside = world.Queue(Vec3f(0.5f, 0, 0.5f), floor);
    Agent* walker = world.Queue(Vec3f(1, 0, 4.5f), floor);
    Agent* far = world.Queue(Vec3f(8, 0, 8), floor);
    // On a virtual floor: never binned, so neither counts it.
    Agent* ghost = world.Queue(Vec3f(25, 0, 0), virtualFloor);
    world.Frame();
    ASSERT_EQ(world.agents.size(), 4u);

    volume->UpdateAgentsInside(*world.crowd);
    EXPECT_EQ(InsideOf(*volume), (std::vector<std::pair<int, int>>{{inside->GetID(), floor->GetID()}}));
    EXPECT_EQ(volume->GetEnteredCount(), 1);
    cordon->CountCrossings(*world.crowd);
    EXPECT_EQ(cordon->GetCrossingsThisFrame(), 0);

    // The walker steps through the screen, the far agent walks into the
    // volume, the ghost stands in it; the bins hold the end-of-frame spots.
    walker->SetPosition(Vec3f(1, 0, 5.5f));
    far->SetPosition(Vec3f(-1, 0, -1));
    ghost->SetPosition(Vec3f(0, 0, 1));
    world.Frame();
    volume->UpdateAgentsInside(*world.crowd);
    EXPECT_EQ(volume->GetAgentsInsideCount(), 2);
    EXPECT_EQ(volume->GetEnteredCount(), 1);
    EXPECT_EQ(volume->GetExitedCount(), 0);
    cordon->CountCrossings(*world.crowd);
    EXPECT_EQ(cordon->GetCrossingsThisFrame(), 1);

    world.Frame();
    cordon->CountCrossings(*world.crowd);
    EXPECT_EQ(cordon->GetCrossingsThisFrame(), 0);
}
