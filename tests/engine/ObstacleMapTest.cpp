#include "SurfaceMapTestSupport.h"

#include "engine/network/Connector.h"
#include "model/actors/LinkActor.h"
#include "tests/model/ActorTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using maptest::AddFloor;
using maptest::Cell;
using maptest::ClassOf;
using maptest::FinishedMap;
using maptest::MakePlate;
using maptest::RasterMap;
using maptest::RowRuns;
using modeltest::LogCapture;
using modeltest::Store;

namespace {

using Runs = std::vector<std::pair<Cell, int>>;

bool Logged(const LogCapture& log, const std::string& line) {
    for (const std::string& l : log.Lines()) {
        if (l == line) return true;
    }
    return false;
}

int CountCells(const ImageGridAccess& raster, Cell which) {
    int n = 0;
    for (int c = 0; c < raster.GetWidth(); ++c) {
        for (int r = 0; r < raster.GetHeight(); ++r) {
            if (ClassOf(raster, raster.GetCellCenter(Vec2f(c, r))) == which) ++n;
        }
    }
    return n;
}

}  // namespace

// ------------------------------------------------------------ floor pictures

TEST(ObstacleMap, PlainFloorIsOutsideARingOfBlockedAndOpenInside) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    ObstacleMap map;
    ASSERT_TRUE(map.Build(floor, {}, 0.1, 0.2));
    EXPECT_EQ(map.GetState(), SurfaceMap::Built);
    EXPECT_FLOAT_EQ(map.GetBuffer(), 0.2f);
    EXPECT_FALSE(map.HasLargeCells());
    const ImageGridAccess& raster = *map.GetRaster();
    // The box grows by the reach (0.1 + 0.2 + 0.2) on every side.
    EXPECT_NEAR(raster.GetOrigin().x, -0.5f, 1e-4);
    EXPECT_EQ(raster.GetWidth(), 50);
    const Runs runs = RowRuns(raster, -0.45f, 4.5f, 2.05f);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].first, Cell::Unset);
    EXPECT_EQ(runs[1], std::make_pair(Cell::Blocked, 1));
    EXPECT_EQ(runs[2].first, Cell::Max);
    EXPECT_EQ(runs[3], std::make_pair(Cell::Blocked, 1));
    EXPECT_EQ(runs[4].first, Cell::Unset);
    EXPECT_EQ(runs[0].second + runs[1].second + runs[2].second + runs[3].second + runs[4].second, 50);

    // Finished: the buffer adds one cell at 0.1; open cells hold 10 x cells.
    map.Finish();
    EXPECT_EQ(map.GetState(), SurfaceMap::Finished);
    const Runs finished = RowRuns(raster, -0.45f, 4.5f, 2.05f);
    ASSERT_GE(finished.size(), 3u);
    EXPECT_EQ(finished[0].first, Cell::Blocked);
    EXPECT_EQ(finished[0].second, runs[0].second + 2);
    const float first = -0.45f + 0.1f * static_cast<float>(finished[0].second);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(raster.GetValue(Vec3f(first + 0.1f * k, 0, 2.05f)), k + 1.0) << k;
    }
    EXPECT_FLOAT_EQ(map.GetObstacleDistance(Vec3f(first, 0, 2.05f)), 0.1f);
    EXPECT_FLOAT_EQ(map.GetObstacleDistance(Vec3f(-0.45f, 0, 2.05f)), 0.0f);
    EXPECT_GT(map.GetMaxDistance(), 15.0);
    EXPECT_FALSE(map.GetBlockedOutline().rows.empty());
}

TEST(ObstacleMap, FinerCellsGrowTheBufferByMoreCells) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 2, 2));
    for (const auto& [cell, band] : {std::pair{0.1, 2}, std::pair{0.05, 4}, std::pair{0.2, 1}}) {
        ObstacleMap map;
        ASSERT_TRUE(map.Build(floor, {}, cell, 0.2));
        const float c = static_cast<float>(cell);
        const float x0 = map.GetRaster()->GetOrigin().x + c / 2;
        const Runs before = RowRuns(*map.GetRaster(), x0, 2.5f, 1.0f + c / 2);
        map.Finish();
        const Runs after = RowRuns(*map.GetRaster(), x0, 2.5f, 1.0f + c / 2);
        EXPECT_EQ(after[0].second, before[0].second + band) << cell;
    }
    // Without a buffer the blocked cells do not grow.
    ObstacleMap bare;
    ASSERT_TRUE(bare.Build(floor, {}, 0.1, 0.0));
    EXPECT_EQ(bare.GetState(), SurfaceMap::Building) << "built, but not with a positive buffer";
    const float x0 = bare.GetRaster()->GetOrigin().x + 0.05f;
    const Runs before = RowRuns(*bare.GetRaster(), x0, 2.5f, 1.05f);
    bare.Finish();
    EXPECT_EQ(RowRuns(*bare.GetRaster(), x0, 2.5f, 1.05f)[0].second, before[0].second + 1);
}

TEST(ObstacleMap, FloorUnderTwoCellsWideIsAllBlocked) {
    Store store;
    FloorActor* floor = AddFloor(*store, "Strip", MakePlate(0, 0, 0.15, 4));
    ObstacleMap map;
    ASSERT_TRUE(map.Build(floor, {}, 0.1, 0.2));
    EXPECT_EQ(CountCells(*map.GetRaster(), Cell::Max), 0);
    EXPECT_GT(CountCells(*map.GetRaster(), Cell::Blocked), 0);
}

TEST(ObstacleMap, ObstaclesCountOnlyInsideTheFloorsSlab) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    const struct {
        double height;
        bool marked;
    } cases[] = {{0.39, true}, {0.41, false}, {-0.0005, true}, {-0.002, false}};
    for (const auto& c : cases) {
        const auto obstacle = MakePlate(1, 1, 2, 2, c.height);
        ObstacleMap map;
        ASSERT_TRUE(map.Build(floor, {obstacle.get(), nullptr}, 0.1, 0.2));
        EXPECT_EQ(ClassOf(*map.GetRaster(), Vec3f(1.55f, 0, 1.55f)), c.marked ? Cell::Blocked : Cell::Max)
            << c.height;
        EXPECT_EQ(ClassOf(*map.GetRaster(), Vec3f(3.05f, 0, 3.05f)), Cell::Max);
    }
}

TEST(ObstacleMap, ConnectorsAddTheNeighboursBesideTheirLineButNoPortal) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    auto* element = static_cast<LinkActor*>(store->AddObject(std::make_unique<LinkActor>(px::GlobalID(), -1, "E")));
    element->SetGeometry(MakePlate(4, 1, 6, 3).get(), false);
    actortest::TestNetworkActor* portal = actortest::AddActor(*store, "P", 3);
    portal->SetGeometry(MakePlate(4, 1, 6, 3).get(), false);
    const Vec3f beside(4.15f, 0, 2.05f);

    ObstacleMap alone;
    ASSERT_TRUE(alone.Build(floor, {}, 0.1, 0.2));
    EXPECT_EQ(ClassOf(*alone.GetRaster(), beside), Cell::Unset);

    Connector toPortal(1);
    toPortal.SetPoints({Vec3f(4, 0, 1), Vec3f(4, 0, 3)});
    toPortal.SetActors(floor, portal);
    ObstacleMap withPortal;
    ASSERT_TRUE(withPortal.Build(floor, {}, 0.1, 0.2));
    EXPECT_EQ(ClassOf(*withPortal.GetRaster(), beside), Cell::Unset) << "a portal is not drawn";

    Connector toElement(2);
    toElement.SetPoints({Vec3f(4, 0, 1), Vec3f(4, 0, 3), Vec3f(9, 0, 9)});
    toElement.SetActors(floor, element);
    ObstacleMap joined;
    ASSERT_TRUE(joined.Build(floor, {}, 0.1, 0.2));
    EXPECT_EQ(ClassOf(*joined.GetRaster(), beside), Cell::Max);
    // Only beside the line: the element beyond its ends stays outside.
    EXPECT_EQ(ClassOf(*joined.GetRaster(), Vec3f(4.15f, 0, 0.45f)), Cell::Unset);

    // The element's own map takes in the floor, the connector's first actor.
    ObstacleMap elementMap;
    ASSERT_TRUE(elementMap.Build(element, {}, 0.1, 0.2));
    EXPECT_EQ(ClassOf(*elementMap.GetRaster(), Vec3f(3.85f, 0, 2.05f)), Cell::Max);
}

// ------------------------------------------------------------ cell width and failures

TEST(ObstacleMap, LargeFloorsMoveToThirtyTwoBitCells) {
    Store store;
    for (const auto& [side, large] : {std::pair{11909.0, true}, std::pair{11908.0, false}}) {
        FloorActor* floor = AddFloor(*store, "Hall", MakePlate(0, 0, side, side + 100));
        LogCapture log;
        ObstacleMap map;
        ASSERT_TRUE(map.Build(floor, {}, 250.0, 0.2));
        EXPECT_EQ(map.HasLargeCells(), large) << side;
        EXPECT_EQ(Logged(log, "[VERBOSE] Hall is too large for a small surface map... switching to a larger one."),
                  large);
        if (large) {
            EXPECT_EQ(ClassOf(*map.GetRaster(), Vec3f(5000, 0, 5000)), Cell::Max);
        }
    }

    RasterMap<std::uint16_t> source;
    source.Fill(110, 120, 100.0f, 0);
    for (const auto& [margin, large] : {std::pair{500.0, true}, std::pair{0.0, false}}) {
        LogCapture log;
        ObstacleMap map;
        ASSERT_TRUE(map.BuildFromMaps(&source, {}, 100.0, 0.2, margin));
        EXPECT_EQ(map.HasLargeCells(), large) << margin;
        EXPECT_EQ(Logged(log, "[VERBOSE] Size is too large for a small surface map... switching to a larger one."),
                  large);
    }
}

TEST(ObstacleMap, FailedBuildsSayWhy) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F1", MakePlate(0, 0, 4, 4));
    {
        LogCapture log;
        ObstacleMap map;
        EXPECT_FALSE(map.Build(floor, {}, 0.0, 0.2)) << "no cell size";
        EXPECT_FALSE(map.Build(floor, {}, std::numeric_limits<double>::quiet_NaN(), 0.2));
        EXPECT_TRUE(Logged(log, "[ERROR] Unable to create obstacle map on F1: bad geometry."));
    }
    floor->SetBody(nullptr, false);
    {
        LogCapture log;
        ObstacleMap map;
        EXPECT_FALSE(map.Build(floor, {}, 0.1, 0.2));
        EXPECT_FALSE(map.Build(nullptr, {}, 0.1, 0.2));
        EXPECT_TRUE(Logged(log, "[ERROR] Unable to create obstacle map on F1: bad geometry."));
    }
    FloorActor* other = AddFloor(*store, "F2", MakePlate(0, 0, 4, 4));
    const std::unique_ptr<ObstacleMap> floorMap = FinishedMap(other, {}, 0.25);
    ASSERT_NE(floorMap, nullptr);
    const std::vector<Vec3f> line = {Vec3f(2, 0, 1), Vec3f(2, 0, 3)};
    LogCapture log;
    ObstacleMap fits;
    EXPECT_TRUE(fits.BuildAlongPoints(line, 5.0f, floorMap.get(), nullptr, nullptr, 0.25, 0.2));
    EXPECT_EQ(fits.GetState(), SurfaceMap::Built);
    EXPECT_EQ(ClassOf(*fits.GetRaster(), Vec3f(2.1f, 0, 2.1f)), Cell::Max);
    EXPECT_TRUE(log.Lines().empty());
    ObstacleMap tooCoarse;
    EXPECT_FALSE(tooCoarse.BuildAlongPoints(line, 5.0f, floorMap.get(), nullptr, nullptr, 4.9, 0.2));
    ObstacleMap noPoints;
    EXPECT_FALSE(noPoints.BuildAlongPoints({}, 5.0f, floorMap.get(), nullptr, nullptr, 0.25, 0.2));
    ObstacleMap noMap;
    EXPECT_FALSE(noMap.BuildAlongPoints(line, 5.0f, nullptr, nullptr, nullptr, 0.25, 0.2));
    // Points farther than the reach from every map leave no box.
    ObstacleMap farAway;
    EXPECT_FALSE(farAway.BuildAlongPoints({Vec3f(100, 0, 100)}, 5.0f, floorMap.get(), nullptr, nullptr, 0.25, 0.2));
    ObstacleMap emptySource;
    RasterMap<std::uint16_t> empty;
    EXPECT_FALSE(emptySource.BuildFromMaps(&empty, {}, 0.1, 0.2, 0.0));
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_TRUE(Logged(log, "[ERROR] Unable to create obstacle map: bad geometry."));
}

// ------------------------------------------------------------ filling from other maps

TEST(RasterFilling, CopyBlockedAndUnsetWritesItsOwnMarkersAcrossWidths) {
    using W16 = enginetest::Width<std::uint16_t>;
    using W32 = enginetest::Width<std::uint32_t>;
    RasterMap<std::uint32_t> wide;
    wide.Fill(4, 1, 1.0f, 50);
    wide.SetRaw(1, 0, W32::kBlocked);
    wide.SetRaw(2, 0, W32::kUnset);
    RasterMap<std::uint16_t> narrow;
    narrow.Fill(6, 1, 1.0f, 70);
    narrow.Raster().CopyBlockedAndUnset(wide);
    // Open over an open cell, blocked, unset, open, then outside the source.
    const std::uint32_t expected16[] = {70, W16::kBlocked, W16::kUnset, 70, W16::kUnset, W16::kUnset};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(narrow.GetRaw(c, 0), expected16[c]) << c;

    RasterMap<std::uint16_t> source;
    source.Fill(2, 1, 1.0f, W16::kBlocked);
    RasterMap<std::uint32_t> target;
    target.Fill(2, 1, 1.0f, 30);
    target.Raster().CopyBlockedAndUnset(source);
    EXPECT_EQ(target.GetRaw(0, 0), 4294967265u);
    EXPECT_EQ(target.GetRaw(1, 0), W32::kBlocked);
}

TEST(RasterFilling, MarkOpenUsesTheFallbackOnlyWhereTheMainMapDoesNotKnow) {
    using W = enginetest::Width<std::uint16_t>;
    RasterMap<std::uint16_t> main;
    main.Fill(3, 1, 1.0f, 40);
    main.SetRaw(1, 0, W::kBlocked);
    main.SetRaw(2, 0, W::kUnset);
    RasterMap<std::uint16_t> fallback;
    fallback.Fill(5, 1, 1.0f, 10);
    RasterMap<std::uint16_t> out;
    out.Fill(5, 1, 1.0f, 0);
    const std::uint32_t open = 65495, closed = W::kUnset;

    out.Raster().MarkOpen(main, nullptr, &fallback, out.Raster().GetMaxValue(), out.Raster().GetUnsetValue());
    const std::uint32_t withFallback[] = {open, closed, open, open, open};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(out.GetRaw(c, 0), withFallback[c]) << c;

    out.Raster().MarkOpen(main, nullptr, nullptr, out.Raster().GetMaxValue(), out.Raster().GetUnsetValue());
    const std::uint32_t mainOnly[] = {open, closed, closed, closed, closed};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(out.GetRaw(c, 0), mainOnly[c]) << c;

    // The extra map counts wherever it has a value, blocked main or not.
    out.Raster().MarkOpen(main, &fallback, nullptr, out.Raster().GetMaxValue(), out.Raster().GetUnsetValue());
    for (int c = 0; c < 5; ++c) EXPECT_EQ(out.GetRaw(c, 0), open) << c;

    out.Raster().MarkOpen(main, {}, out.Raster().GetMaxValue(), out.Raster().GetUnsetValue());
    for (int c = 0; c < 5; ++c) EXPECT_EQ(out.GetRaw(c, 0), mainOnly[c]) << c;
    out.Raster().MarkOpen(main, {nullptr, &fallback}, out.Raster().GetMaxValue(), out.Raster().GetUnsetValue());
    for (int c = 0; c < 5; ++c) EXPECT_EQ(out.GetRaw(c, 0), open) << c;
}

TEST(ObstacleMap, BuildLikeTakesTheTemplatesBlockedAndUnsetCells) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    auto* space =
        static_cast<walkabletest::TestStair*>(store->AddObject(std::make_unique<walkabletest::TestStair>("W")));
    space->SetGeometry(MakePlate(3, 1, 6, 3).get(), false);
    const std::unique_ptr<ObstacleMap> floorMap = FinishedMap(floor, {}, 0.1);
    ASSERT_NE(floorMap, nullptr);
    ObstacleMap map;
    ASSERT_TRUE(map.BuildLike(space, floorMap.get()));
    EXPECT_FLOAT_EQ(map.GetRaster()->GetCellSize(), 0.1f);
    EXPECT_EQ(map.GetState(), SurfaceMap::Built);
    const ImageGridAccess& raster = *map.GetRaster();
    EXPECT_EQ(ClassOf(raster, Vec3f(3.5f, 0, 2.05f)), Cell::Max) << "its own picture";
    EXPECT_EQ(ClassOf(raster, Vec3f(3.95f, 0, 2.05f)), Cell::Blocked) << "the floor's buffer";
    EXPECT_EQ(ClassOf(raster, Vec3f(4.25f, 0, 2.05f)), Cell::Blocked) << "outside the finished floor";
    EXPECT_EQ(ClassOf(raster, Vec3f(5.5f, 0, 2.05f)), Cell::Unset) << "beyond the floor's map";
    map.Finish();
    EXPECT_GT(map.GetObstacleDistance(Vec3f(3.5f, 0, 2.05f)), 0.0f);

    // An unfinished template still holds unset outside its floor.
    ObstacleMap built;
    ASSERT_TRUE(built.Build(floor, {}, 0.1, 0.2));
    ObstacleMap early;
    ASSERT_TRUE(early.BuildLike(space, &built));
    EXPECT_EQ(ClassOf(*early.GetRaster(), Vec3f(4.25f, 0, 2.05f)), Cell::Unset);
    ASSERT_EQ(ClassOf(*built.GetRaster(), Vec3f(4.05f, 0, 2.05f)), Cell::Blocked);
    EXPECT_EQ(ClassOf(*early.GetRaster(), Vec3f(4.05f, 0, 2.05f)), Cell::Blocked) << "the floor's edge band";

    LogCapture log;
    ObstacleMap none;
    EXPECT_FALSE(none.BuildLike(space, nullptr));
    EXPECT_TRUE(Logged(log, "[ERROR] Unable to create obstacle map on W: bad geometry."));
}

// ------------------------------------------------------------ corners, rays, copies, pictures

TEST(ObstacleMap, OpenCornersNeedAnOpenProbeAndNoWallWithinAMetre) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    const auto middle = MakePlate(4.5, 4.5, 5.5, 5.5, 0.2);
    const auto nearWall = MakePlate(0.6, 4.5, 1.6, 5.5, 0.2);

    const std::unique_ptr<ObstacleMap> open = FinishedMap(floor, {middle.get()}, 0.1);
    ASSERT_NE(open, nullptr);
    std::vector<CornerPoint> found;
    open->GetRaster()->FindCorners(found);
    ASSERT_FALSE(open->GetOpenCorners().empty());
    for (const CornerPoint& corner : open->GetOpenCorners()) {
        const Vec3f probe = corner.position + corner.direction * 0.1f;
        EXPECT_TRUE(open->GetRaster()->HasValue(probe));
        std::vector<RayHit> hits(1);
        hits[0].direction = corner.direction;
        EXPECT_FALSE(open->RaycastAll(probe, 1.0f, 0.1f, hits));
    }

    const std::unique_ptr<ObstacleMap> crowded = FinishedMap(floor, {nearWall.get()}, 0.1);
    ASSERT_NE(crowded, nullptr);
    // The pillar's corners that face the wall see it within a metre.
    EXPECT_LT(crowded->GetOpenCorners().size(), open->GetOpenCorners().size());
    for (const CornerPoint& corner : crowded->GetOpenCorners()) {
        EXPECT_GT(corner.direction.x, -0.5f) << "facing the wall at " << corner.position.z;
    }
}

TEST(ObstacleMap, RaysKeepOneAndAHalfCellsAndCopiesMatch) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    const std::unique_ptr<ObstacleMap> map = FinishedMap(floor, {}, 0.1);
    ASSERT_NE(map, nullptr);
    const Vec3f start(2.05f, 0, 2.05f);
    RayHit viaMap;
    viaMap.direction = Vec3f(1, 0, 0);
    RayHit viaRaster = viaMap;
    ASSERT_TRUE(map->Raycast(start, 5.0f, 0.1f, 0.0f, viaMap));
    ASSERT_TRUE(map->GetObstacleRaster()->Raycast(start, 5.0f, 0.1f, 0.15f, viaRaster));
    EXPECT_FLOAT_EQ(viaMap.distance, viaRaster.distance);
    EXPECT_EQ(viaMap.position, viaRaster.position);

    const std::unique_ptr<SurfaceMap> copy = map->Clone();
    auto* clone = static_cast<ObstacleMap*>(copy.get());
    EXPECT_NE(clone->GetRaster(), map->GetRaster());
    EXPECT_EQ(clone->GetState(), SurfaceMap::Finished);
    EXPECT_EQ(clone->GetOpenCorners().size(), map->GetOpenCorners().size());
    EXPECT_EQ(clone->GetMaxDistance(), map->GetMaxDistance());
    EXPECT_EQ(clone->GetRaster()->GetValue(start), map->GetRaster()->GetValue(start));
    Vec3f steer;
    EXPECT_EQ(clone->FindSteeringDirection(Vec3f(0.35f, 0, 2.05f), Vec3f(0.35f, 0, 3.55f), steer),
              map->FindSteeringDirection(Vec3f(0.35f, 0, 2.05f), Vec3f(0.35f, 0, 3.55f), steer));

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "px_obstacle_map_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "F_obstacles.png").string();
    map->SaveImage(path, true);
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove_all(folder);
}
