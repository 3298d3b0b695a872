#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "model/Settings.h"
#include "model/actors/BarrierActor.h"
#include "model/attrs/SettingsAttr.h"

#include <gtest/gtest.h>

#include <filesystem>

using modeltest::LogCapture;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;
using walkabletest::Set;
using walkabletest::TestStair;

namespace {

namespace WA = WalkableActorAttr;

bool Logged(const LogCapture& log, const std::string& line) {
    for (const std::string& l : log.Lines()) {
        if (l == line) return true;
    }
    return false;
}

bool BlockedAt(const ObstacleMap& map, const Vec3f& p) {
    return map.GetRaster()->GetValue(p) == map.GetRaster()->GetBlockedValue();
}

BarrierActor* AddBarrier(ObjectDB& db, double x, double z) {
    auto* barrier = static_cast<BarrierActor*>(db.AddObject(std::make_unique<BarrierActor>(px::GlobalID(), -1, "B")));
    barrier->Translate(Vec3d(x, 0, z));
    return barrier;
}

struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "px_walkable_map_test";
    TempFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(WalkableObstacleMap, BarriersFollowTheIgnoreSwitchAndTheEnabledFlagUntilCompiled) {
    Store store;
    Settings settings;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    AddBarrier(*store, 2, 2);
    BarrierActor* off = AddBarrier(*store, 7, 7);
    off->SetEnabled(false);
    const Vec3f atOn(2.05f, 0, 2.05f), atOff(7.05f, 0, 7.05f);

    std::unique_ptr<ObstacleMap> map = floor->CreateEmptyObstacleMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetState(), SurfaceMap::Built);
    EXPECT_FLOAT_EQ(map->GetRaster()->GetCellSize(), 0.1f);
    EXPECT_TRUE(BlockedAt(*map, atOn));
    EXPECT_FALSE(BlockedAt(*map, atOff)) << "disabled";

    Set<BoolAttributeData>(*floor, WA::IsIgnoreBarriers::kAttributeID, true);
    map = floor->CreateEmptyObstacleMap();
    EXPECT_FALSE(BlockedAt(*map, atOn));
    Set<BoolAttributeData>(*floor, WA::IsIgnoreBarriers::kAttributeID, false);

    ASSERT_TRUE(floor->CompileForSimulation(&settings));
    map = floor->CreateObstacleMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetState(), SurfaceMap::Finished);
    EXPECT_TRUE(BlockedAt(*map, atOn));
    EXPECT_TRUE(BlockedAt(*map, atOff)) << "compiled: every barrier of the table";
    ASSERT_TRUE(floor->DeleteCompile());

    Set<BoolAttributeData>(*floor, WA::IsVirtual::kAttributeID, true);
    LogCapture log;
    EXPECT_EQ(floor->CreateEmptyObstacleMap(), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a virtual floor has no map, quietly";
}

TEST(WalkableObstacleMap, CompiledSurfacesUseTheirOwnCellAndFailuresAreLogged) {
    Store store;
    Settings settings;
    FloorActor* strip = AddFloor(*store, "Strip", MakePlate(0, 0, 10, 1));
    ASSERT_TRUE(strip->CompileForSimulation(&settings));
    const std::unique_ptr<ObstacleMap> fine = strip->CreateEmptyObstacleMap();
    ASSERT_NE(fine, nullptr);
    EXPECT_FLOAT_EQ(fine->GetRaster()->GetCellSize(), 0.025f);

    // No map resolution and not compiled: a cell size of 0 cannot be built.
    auto* stair = static_cast<TestStair*>(store->AddObject(std::make_unique<TestStair>("S")));
    LogCapture log;
    EXPECT_EQ(stair->CreateEmptyObstacleMap(), nullptr);
    EXPECT_TRUE(Logged(log, "[ERROR] Unable to create obstacle map on S: bad geometry."));
    EXPECT_TRUE(Logged(log, "[ERROR] S will be ignored by agents."));
    stair->ResetObstacleMap();
    EXPECT_FALSE(stair->HasSurfaceData());
    EXPECT_FALSE(stair->GetWalkableSurface()->ContainsPoint(Vec3f(1, 0, 1)));
}

TEST(WalkableObstacleMap, ResetThenCompleteFinishesOnceAndExposesTheOpenCorners) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    AddBarrier(*store, 5, 5);
    EXPECT_EQ(floor->GetObstaclePointCount(), 0);
    EXPECT_EQ(floor->GetObstaclePoint(0), nullptr);
    floor->CompleteObstacleMap();  // nothing to complete
    floor->ResetObstacleMap();
    ASSERT_TRUE(floor->HasSurfaceData());
    EXPECT_EQ(floor->GetSurfaceData()->GetState(), SurfaceMap::Built);
    EXPECT_TRUE(floor->GetWalkableSurface()->ContainsPoint(Vec3f(2, 0, 2)));
    EXPECT_FALSE(floor->GetWalkableSurface()->ContainsPoint(Vec3f(-2, 0, 2)));
    floor->CompleteObstacleMap();
    EXPECT_EQ(floor->GetSurfaceData()->GetState(), SurfaceMap::Finished);
    const double before = floor->GetSurfaceData()->GetMaxDistance();
    floor->CompleteObstacleMap();
    EXPECT_EQ(floor->GetSurfaceData()->GetMaxDistance(), before);

    const int count = floor->GetObstaclePointCount();
    ASSERT_GT(count, 0);
    EXPECT_EQ(floor->GetObstaclePoint(0), &floor->GetSurfaceData()->GetOpenCorners()[0]);
    EXPECT_NE(floor->GetObstaclePoint(count - 1), nullptr);
    EXPECT_EQ(floor->GetObstaclePoint(count), nullptr);
    EXPECT_EQ(floor->GetObstaclePoint(-1), nullptr);

    // A copy of the surface takes a copy of the map.
    const std::unique_ptr<WalkableSurface> copy = floor->GetWalkableSurface()->Clone();
    ASSERT_NE(copy->GetObstacleMap(), nullptr);
    EXPECT_NE(copy->GetObstacleMap(), floor->GetSurfaceData());
    EXPECT_EQ(copy->GetObstacleMap()->GetOpenCorners().size(), static_cast<std::size_t>(count));
}

TEST(WalkableObstacleMap, DumpWritesTheMapsPictureUnderACleanName) {
    Store store;
    TempFolder temp;
    FloorActor* floor = AddFloor(*store, "F1", MakePlate(0, 0, 4, 4));
    FloorActor* odd = AddFloor(*store, "../a/b", MakePlate(0, 0, 4, 4));
    const std::string folder = (temp.path / "dump").string();
    floor->Dump(folder, 3);
    EXPECT_TRUE(std::filesystem::exists(temp.path / "dump" / "DBG_3_F1.txt"));
    EXPECT_FALSE(std::filesystem::exists(temp.path / "dump" / "DBG_3_F1_obstacles.png")) << "no map yet";

    floor->ResetObstacleMap();
    floor->CompleteObstacleMap();
    floor->Dump(folder, 3);
    EXPECT_TRUE(std::filesystem::exists(temp.path / "dump" / "DBG_3_F1_obstacles.png"));
    odd->ResetObstacleMap();
    odd->Dump(folder, 4);
    EXPECT_TRUE(std::filesystem::exists(temp.path / "dump" / "DBG_4_.._a_b_obstacles.png"));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path / "dump")) {
        static_cast<void>(entry);
        ++files;
    }
    EXPECT_EQ(files, 4u) << "everything stays in its folder";
    // A folder that cannot be made: no file and no exception.
    floor->Dump((temp.path / "missing" / "deeper").string(), 5);
    EXPECT_FALSE(std::filesystem::exists(temp.path / "missing"));
}

TEST(WalkableObstacleMap, PlaceAgentWritesTheDrawnPlaceOrLeavesTheAgent) {
    Store store;
    Settings settings;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 6, 1.0));
    floor->Init(&settings);
    Agent agent(nullptr, -1);
    agent.SetPosition(Vec3f(-5, -5, -5));
    agent.SetHeading(0.5f);
    NetworkActor& actor = *floor;
    EXPECT_FALSE(actor.PlaceAgent(&agent)) << "a floor without an obstacle map places nobody";
    EXPECT_EQ(agent.GetPosition(), Vec3f(-5, -5, -5));
    EXPECT_EQ(agent.GetHeading(), 0.5f);
    EXPECT_FALSE(actor.PlaceAgent(nullptr));

    floor->ResetObstacleMap();
    floor->CompleteObstacleMap();
    // The agent gets exactly what the actor's next draw gives.
    floor->Fini();
    floor->Init(&settings);
    Vec3f expected;
    float expectedHeading = 0.0f;
    ASSERT_TRUE(floor->FindAgentPlacement(expected, expectedHeading));
    floor->Fini();
    floor->Init(&settings);
    ASSERT_TRUE(actor.PlaceAgent(&agent));
    EXPECT_EQ(agent.GetPosition(), expected);
    EXPECT_EQ(agent.GetHeading(), expectedHeading);

    // Virtual: no map needed, mid-height, 0.2 m inside the box.
    FloorActor* hall = AddFloor(*store, "V", MakePlate(0, 0, 4, 6, 1.0));
    Set<BoolAttributeData>(*hall, WA::IsVirtual::kAttributeID, true);
    hall->Init(&settings);
    ASSERT_TRUE(static_cast<NetworkActor*>(hall)->PlaceAgent(&agent));
    EXPECT_FLOAT_EQ(agent.GetPosition().y, 1.0f);
    EXPECT_GE(agent.GetPosition().x, 0.2f);
    EXPECT_LE(agent.GetPosition().z, 5.8f);
}

TEST(WalkableObstacleMap, PlacementDrawsOpenPointsFromTheActorsGenerator) {
    Store store;
    Settings settings;
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetData(IntAttributeData(7));
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 6, 1.0));
    Vec3f position;
    float heading = 0.0f;
    EXPECT_FALSE(floor->FindAgentPlacement(position, heading)) << "no generator before Init";
    floor->Init(&settings);
    EXPECT_FALSE(floor->FindAgentPlacement(position, heading)) << "no map";
    floor->ResetObstacleMap();
    floor->CompleteObstacleMap();
    std::vector<Vec3f> first;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(floor->FindAgentPlacement(position, heading));
        EXPECT_TRUE(floor->GetWalkableSurface()->ContainsPoint(position));
        EXPECT_FLOAT_EQ(position.y, 1.0f);
        EXPECT_GE(heading, 0.0f);
        EXPECT_LT(heading, 6.2831855f);
        first.push_back(position);
    }
    // The same name and seed replay the same places.
    floor->Fini();
    floor->Init(&settings);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(floor->FindAgentPlacement(position, heading));
        EXPECT_EQ(position, first[static_cast<std::size_t>(i)]);
    }

    // A virtual floor: its box less 0.2 on each side, at mid-height.
    FloorActor* hall = AddFloor(*store, "V", MakePlate(0, 0, 4, 6, 1.0));
    Set<BoolAttributeData>(*hall, WA::IsVirtual::kAttributeID, true);
    hall->Init(&settings);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(hall->FindAgentPlacement(position, heading));
        EXPECT_GE(position.x, 0.2f);
        EXPECT_LE(position.x, 3.8f);
        EXPECT_GE(position.z, 0.2f);
        EXPECT_LE(position.z, 5.8f);
        EXPECT_FLOAT_EQ(position.y, 1.0f);
    }
}
