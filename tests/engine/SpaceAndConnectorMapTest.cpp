#include "SurfaceMapTestSupport.h"

#include "engine/locomotion/AvailableSpace.h"
#include "engine/network/Connector.h"
#include "model/actors/LinkActor.h"
#include "model/actors/WalkableSurface.h"
#include "tests/model/ActorTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using maptest::AddFloor;
using maptest::FinishedMap;
using maptest::MakePlate;
using maptest::RasterMap;
using modeltest::Store;

namespace {

// A finished map of 12 x 12 one-metre cells, all open but one blocked cell
// at column 7, row 5.
std::unique_ptr<ObstacleMap> OneBlockedCell() {
    auto map = std::make_unique<ObstacleMap>();
    ImageGridAccess& raster = *map->GetRaster();
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(12, 0, 12), 1.0f, raster.GetMaxValue());
    raster.SetValue(Vec3f(7.5f, 0, 5.5f), raster.GetBlockedValue());
    map->Finish();
    return map;
}

void ExpectSameSpace(const AvailableSpace& a, const AvailableSpace& b) {
    EXPECT_EQ(a.GetFlags(), b.GetFlags());
    EXPECT_EQ(a.GetMinRadius(), b.GetMinRadius());
    for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) EXPECT_EQ(a.GetRadius(i), b.GetRadius(i)) << i;
}

}  // namespace

// ------------------------------------------------------------ available space

TEST(AvailableSpaceSearch, OpenSpaceGivesTheRadiusEverywhere) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.1));
    const Vec3f centre(5.05f, 0, 5.05f);
    ASSERT_GE(floor->GetSurfaceData()->GetObstacleDistance(centre), 3.0f);
    AvailableSpace space;
    floor->GetSurfaceData()->GetAvailableSpace(space, centre, 2.0f);
    EXPECT_TRUE(space.IsValid());
    EXPECT_FALSE(space.IsOnConnector());
    EXPECT_EQ(space.GetMinRadius(), 2.0f);
    for (const float r : space.GetRadii()) EXPECT_EQ(r, 2.0f);

    AvailableSpace found;
    ExpectSameSpace(FindAvailableSpace(found, floor, centre, 2.0f), space);
    ExpectSameSpace(FindAvailableSpace(found, nullptr, centre, 2.0f), space);
    FloorActor bare(px::GlobalID(), -1, "Bare");
    ExpectSameSpace(FindAvailableSpace(found, &bare, centre, 2.0f), space);  // no map
}

TEST(AvailableSpaceSearch, ABlockedCellLowersOnlyTheSectorsFacingIt) {
    const std::unique_ptr<ObstacleMap> map = OneBlockedCell();
    AvailableSpace space;
    map->GetAvailableSpace(space, Vec3f(5.5f, 0, 5.5f), 5.0f);
    ASSERT_TRUE(space.IsValid());
    // East (+x) is heading 90 degrees: sectors 23 and 24 meet the cell's near
    // side 1.5 away.
    for (const int sector : {23, 24}) {
        EXPECT_GT(space.GetRadius(sector), 1.5f) << sector;
        EXPECT_LT(space.GetRadius(sector), 1.6f) << sector;
    }
    int lowered = 0;
    for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) {
        if (space.GetRadius(i) < 5.0f) ++lowered;
    }
    EXPECT_LT(lowered, 8);
    EXPECT_EQ(space.GetRadius(8), 5.0f);  // west
    EXPECT_LT(space.GetMinRadius(), 1.6f);

    // A point off the map has no clearance, so the outline is scanned.
    map->GetAvailableSpace(space, Vec3f(-3, 0, 5.5f), 2.0f);
    for (const float r : space.GetRadii()) EXPECT_EQ(r, 2.0f);
    // Numbers that are not numbers come to no harm.
    map->GetAvailableSpace(space, Vec3f(std::numeric_limits<float>::quiet_NaN(), 0, 1), 2.0f);
    map->GetAvailableSpace(space, Vec3f(5.5f, 0, 5.5f), std::numeric_limits<float>::infinity());
}

TEST(AvailableSpaceSearch, TheNearestConnectorMapWithAValueIsUsed) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 8, 8));
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.5));
    actortest::TestNetworkActor* portal = actortest::AddActor(*store, "P", 3);
    const Vec3f point(5.5f, 0, 5.5f);

    Connector farther(1), nearer(2), beyond(3);
    farther.SetPoints(Vec3f(5.5f, 0, 7.5f), Vec3f(6.5f, 0, 7.5f));   // 2.0 away
    nearer.SetPoints(Vec3f(5.5f, 0, 6.5f), Vec3f(6.5f, 0, 6.5f));    // 1.0 away
    beyond.SetPoints(Vec3f(5.5f, 0, 8.0f), Vec3f(6.5f, 0, 8.0f));    // 2.5 away
    for (Connector* c : {&farther, &nearer, &beyond}) {
        c->SetObstacleMap(OneBlockedCell());
        c->SetActors(floor, portal);
    }
    AvailableSpace expected;
    nearer.GetObstacleMap()->GetAvailableSpace(expected, point, 5.0f);
    AvailableSpace found;
    FindAvailableSpace(found, floor, point, 5.0f);
    EXPECT_TRUE(found.IsOnConnector());
    EXPECT_TRUE(found.IsValid());
    for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) EXPECT_EQ(found.GetRadius(i), expected.GetRadius(i)) << i;

    // Without a value at the point the nearer connector is passed over.
    auto shifted = std::make_unique<ObstacleMap>();
    shifted->GetRaster()->Allocate(Vec3f(20, 0, 20), Vec3f(4, 0, 4), 1.0f, 0.0);
    nearer.SetObstacleMap(std::move(shifted));
    FindAvailableSpace(found, floor, point, 5.0f);
    EXPECT_TRUE(found.IsOnConnector()) << "the one 2.0 away";
    // A connector 2.5 away is never asked.
    farther.SetObstacleMap(nullptr);
    FindAvailableSpace(found, floor, point, 5.0f);
    EXPECT_FALSE(found.IsOnConnector());
    AvailableSpace own;
    floor->GetSurfaceData()->GetAvailableSpace(own, point, 5.0f);
    ExpectSameSpace(found, own);
}

TEST(AvailableSpaceSearch, ParallelReadsMatchSerialReads) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 8, 8));
    const auto pillar = MakePlate(3, 3, 4, 5, 0.2);
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {pillar.get()}, 0.1));
    std::vector<Vec3f> points;
    for (int i = 0; i < 64; ++i) points.emplace_back(0.3f + 0.12f * i, 0, 0.5f + 0.11f * i);
    std::vector<AvailableSpace> serial(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) FindAvailableSpace(serial[i], floor, points[i], 2.5f);
    std::vector<AvailableSpace> parallel(points.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = t; i < points.size(); i += 4) FindAvailableSpace(parallel[i], floor, points[i], 2.5f);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < points.size(); ++i) ExpectSameSpace(parallel[i], serial[i]);
}

// ------------------------------------------------------------ connector maps

TEST(ConnectorMap, ElementConnectorsSpanBothFloorsAtTheSmallestCell) {
    Store store;
    FloorActor* near = AddFloor(*store, "A", MakePlate(0, 0, 4, 4));
    FloorActor* far = AddFloor(*store, "B", MakePlate(6, 0, 10, 4));
    auto* element = static_cast<LinkActor*>(store->AddObject(std::make_unique<LinkActor>(px::GlobalID(), -1, "E")));
    element->SetGeometry(MakePlate(4, 1, 6, 3).get(), false);
    near->GetWalkableSurface()->SetObstacleMap(FinishedMap(near, {}, 0.1));
    far->GetWalkableSurface()->SetObstacleMap(FinishedMap(far, {}, 0.1));
    element->GetWalkableSurface()->SetObstacleMap(FinishedMap(element, {}, 0.05));

    auto nearEnd = std::make_shared<Connector>(1);
    nearEnd->SetPoints(Vec3f(4, 0, 1), Vec3f(4, 0, 3));
    nearEnd->SetActors(near, element);
    auto farEnd = std::make_shared<Connector>(2);
    farEnd->SetPoints(Vec3f(6, 0, 1), Vec3f(6, 0, 3));
    farEnd->SetActors(far, element);

    nearEnd->BuildObstacleMap();
    const ObstacleMap* map = nearEnd->GetObstacleMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetState(), SurfaceMap::Built);
    EXPECT_FLOAT_EQ(map->GetRaster()->GetCellSize(), 0.05f);
    // Within 5 m of the line: the near floor, the element and the far floor.
    for (const Vec3f p : {Vec3f(2, 0, 2), Vec3f(5, 0, 2), Vec3f(7, 0, 2)}) {
        EXPECT_TRUE(map->GetRaster()->HasValue(p)) << p.x;
    }
    EXPECT_FALSE(map->GetRaster()->IsInside(Vec3f(9.5f, 0, 2))) << "beyond the reach";
    nearEnd->PadObstacleMap();
    EXPECT_EQ(nearEnd->GetObstacleMap()->GetState(), SurfaceMap::Finished);
    nearEnd->PadObstacleMap();
    EXPECT_EQ(nearEnd->GetObstacleMap()->GetState(), SurfaceMap::Finished) << "padded once";

    // A floor without a map: nothing to build from.
    near->GetWalkableSurface()->SetObstacleMap(nullptr);
    nearEnd->BuildObstacleMap();
    EXPECT_EQ(nearEnd->GetObstacleMap(), nullptr);
}

TEST(ConnectorMap, PortalConnectorsGetNoMap) {
    Store store;
    FloorActor* floor = AddFloor(*store, "A", MakePlate(0, 0, 4, 4));
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {}, 0.1));
    actortest::TestNetworkActor* portal = actortest::AddActor(*store, "P", 3);
    Connector connector(1);
    connector.SetPoints(Vec3f(1, 0, 1), Vec3f(1, 0, 3));
    connector.SetObstacleMap(std::make_unique<ObstacleMap>());
    connector.SetActors(floor, portal);
    connector.BuildObstacleMap();
    EXPECT_EQ(connector.GetObstacleMap(), nullptr);
    connector.PadObstacleMap();
    EXPECT_EQ(connector.GetObstacleMap(), nullptr);
    Connector loose(2);
    loose.BuildObstacleMap();
    EXPECT_EQ(loose.GetObstacleMap(), nullptr);
}
