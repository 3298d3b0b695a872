#include "ModelTestSupport.h"

#include "engine/agents/Agent.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"
#include "model/actors/FloorActor.h"
#include "model/actors/StairActor.h"
#include "model/actors/VolumeActor.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using modeltest::AddNamed;
using modeltest::Store;

namespace {

using Inside = std::vector<std::pair<int, int>>;

Inside InsideOf(const VolumeActor& volume) {
    Inside out;
    volume.ForEachAgentInside([&out](int agent, int floor) { out.emplace_back(agent, floor); });
    return out;
}

struct VolumeFixture {
    Store store;
    VolumeActor* volume = AddNamed<VolumeActor>(store, "Volume");
    FloorActor* floor = AddNamed<FloorActor>(store, "Floor");
    StairActor* stair = AddNamed<StairActor>(store, "Stair");
    std::vector<std::unique_ptr<Agent>> agents;

    VolumeFixture() { EXPECT_TRUE(volume->CompileForSimulation(nullptr)); }

    Agent* MakeAgent(int id, const Vec3f& position, WalkableActor* on) {
        agents.push_back(std::make_unique<Agent>(nullptr, id));
        agents.back()->SetPosition(position);
        agents.back()->SetCurrentFloor(on);
        return agents.back().get();
    }
};

}  // namespace

TEST(VolumeActor, NewVolumeIsTheSharedDefaultBox) {
    VolumeActor volume(px::GlobalID(), -1, "V");
    EXPECT_EQ(volume.GetActorType(), 23);
    EXPECT_EQ(volume.GetTypeKey(), "RegionActor");
    EXPECT_EQ(volume.GetTypeDisplayName(), "Volume");
    EXPECT_EQ(volume.AsNetworkActor(), nullptr);
    EXPECT_EQ(volume.AsWalkableActor(), nullptr);
    EXPECT_EQ(volume.GetBody()->GetGeometryAtIndex(0), GetDefaultVolumeGeometry().get());
    const geometry::MeshGeometry& mesh = *GetDefaultVolumeGeometry();
    EXPECT_EQ(mesh.GetFaceCount(), 12);
    EXPECT_EQ(mesh.GetPointCount(), 8);
    EXPECT_EQ(mesh.GetBoundingBox().min, Vec3d(-2, -0.25, -2));
    EXPECT_EQ(mesh.GetBoundingBox().max, Vec3d(2, 1.75, 2));
    // Every face points out of the box.
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    for (int f = 0; f < mesh.GetFaceCount(); ++f) {
        const auto corners = mesh.GetCornersForFace(f);
        const Vec3d centre = (corners[0] + corners[1] + corners[2]) / 3.0 - Vec3d(0, 0.75, 0);
        EXPECT_GT(normals[static_cast<std::size_t>(f)].Dot(centre), 0.0) << f;
    }
    EXPECT_TRUE(volume.GetAttributeData(SimObjectAttr::Visible::kAttributeID).GetBool());
    const Attribute* group = volume.GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetFlags() & 0x40u, 0x40u);
    EXPECT_EQ(volume.GetRegion(), nullptr);

    const std::unique_ptr<SimObject> clone = volume.Clone();
    auto* copy = static_cast<VolumeActor*>(clone.get());
    EXPECT_EQ(copy->GetID(), -1);
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetBody()->GetGeometryAtIndex(0), GetDefaultVolumeGeometry().get());
}

TEST(VolumeActor, JoinsItsOwnTableInTheStore) {
    Store store;
    VolumeActor* volume = AddNamed<VolumeActor>(store, "Volume");
    EXPECT_EQ(store->GetObject<VolumeActor>(volume->GetID()), volume);
    EXPECT_EQ(store->GetTable<VolumeActor>().size(), 1u);
    EXPECT_EQ(store->GetObject<Actor>(volume->GetID()), volume);
}

TEST(VolumeActor, CountsTheAgentsInsideAndWhoCameAndWent) {
    VolumeFixture f;
    ASSERT_NE(f.volume->GetRegion(), nullptr);
    Agent* atOrigin = f.MakeAgent(1, Vec3f(0, 0, 0), f.floor);
    Agent* tooHigh = f.MakeAgent(2, Vec3f(0, 2.5f, 0), f.floor);
    Agent* second = f.MakeAgent(3, Vec3f(1, 0, 1), nullptr);
    Agent* outside = f.MakeAgent(4, Vec3f(3, 0, 0), f.floor);

    // The bin answers in any order; the volume keeps ids ascending.
    f.volume->UpdateAgentsInside({second, tooHigh, atOrigin, outside});
    EXPECT_EQ(InsideOf(*f.volume), (Inside{{1, f.floor->GetID()}, {3, -1}}));
    EXPECT_EQ(f.volume->GetEnteredCount(), 2);
    EXPECT_EQ(f.volume->GetExitedCount(), 0);

    // One leaves, one moves from the floor to the stair while inside: it
    // keeps its entry, now with the stair's id, and counts as kept.
    second->SetPosition(Vec3f(2.5f, 0, 0));
    atOrigin->SetCurrentFloor(f.stair);
    f.volume->UpdateAgentsInside({atOrigin, second, tooHigh});
    EXPECT_EQ(InsideOf(*f.volume), (Inside{{1, f.stair->GetID()}}));
    EXPECT_EQ(f.volume->GetEnteredCount(), 0);
    EXPECT_EQ(f.volume->GetExitedCount(), 1);

    // Nobody near: the last one leaves.
    f.volume->UpdateAgentsInside(std::vector<Agent*>{});
    EXPECT_EQ(f.volume->GetAgentsInsideCount(), 0);
    EXPECT_EQ(f.volume->GetEnteredCount(), 0);
    EXPECT_EQ(f.volume->GetExitedCount(), 1);

    // An agent answered twice is one agent.
    f.volume->UpdateAgentsInside({atOrigin, atOrigin});
    EXPECT_EQ(f.volume->GetAgentsInsideCount(), 1);
    EXPECT_EQ(f.volume->GetEnteredCount(), 1);
}

TEST(VolumeActor, DeleteCompileDropsEverythingAndAnUncompiledVolumeHoldsNobody) {
    VolumeFixture f;
    Agent* agent = f.MakeAgent(1, Vec3f(0, 0, 0), f.floor);
    f.volume->UpdateAgentsInside({agent});
    ASSERT_EQ(f.volume->GetEnteredCount(), 1);
    EXPECT_TRUE(f.volume->DeleteCompile());
    EXPECT_FALSE(f.volume->IsCompiled());
    EXPECT_EQ(f.volume->GetRegion(), nullptr);
    EXPECT_EQ(f.volume->GetEnteredCount(), 0);
    EXPECT_EQ(f.volume->GetExitedCount(), 0);
    int calls = 0;
    f.volume->ForEachAgentInside([&calls](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
    f.volume->UpdateAgentsInside({agent});
    EXPECT_EQ(f.volume->GetAgentsInsideCount(), 0);

    // The region is made from the geometry at compile time.
    f.volume->Translate(Vec3d(10, 0, 0));
    EXPECT_TRUE(f.volume->CompileForSimulation(nullptr));
    f.volume->UpdateAgentsInside({agent});
    EXPECT_EQ(f.volume->GetAgentsInsideCount(), 0);
    agent->SetPosition(Vec3f(10, 0, 0));
    f.volume->UpdateAgentsInside({agent});
    EXPECT_EQ(f.volume->GetAgentsInsideCount(), 1);
}
