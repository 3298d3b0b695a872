#include "geometry/DrawingGeometry.h"

#include "geometry/MeshGeometry.h"

#include "tests/geometry/DrawingTestUtil.h"
#include "tests/geometry/GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace geometry {
namespace {

using test::AddLoop;
using test::AddSquarePoints;
using test::MakeBeam;
using test::MakeDrawing;
using test::MakeRay;
using test::Point;
using test::Region;
using test::Shape;

void ExpectNear3(const Vec3d& a, const Vec3d& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(DrawingMeasures, WholeDrawingFromTheOutline) {
    const auto d = MakeDrawing({{0, 0}, {10, 0}}, {DrawingShape::S_CreateLine(0, 1)});
    const auto [centre, weight] = d->GetCentroid();
    ExpectNear3(centre, {5, 0, 0});
    EXPECT_DOUBLE_EQ(weight, 56);
    const BoundingBoxImpl<Vec3d> box = d->GetBoundingBox();
    ExpectNear3(box.min, {-2, 0, -2});
    ExpectNear3(box.max, {12, 0, 2});
    EXPECT_EQ(d->GetBoundingRadius(), static_cast<float>(d->GetBoundingSphere().radius));
    EXPECT_EQ(d->GetBoundingBox({Shape(0), ComponentID::S_WholeObject()}).min, box.min);
    EXPECT_EQ(d->GetCentroid({Point(0), ComponentID::S_WholeObject()}).second, 56);

    // A point's box is a small cube; index -1 puts it at the origin.
    const BoundingBoxImpl<Vec3d> cube = d->GetBoundingBox({Point(1)});
    EXPECT_NEAR(cube.max.x - cube.min.x, 0.034, 1e-12);
    EXPECT_NEAR(cube.min.x, 10 - 0.017, 1e-12);
    EXPECT_NEAR(d->GetBoundingBox({Point(-1)}).max.x, 0.017, 1e-12);
    EXPECT_TRUE(d->GetBoundingBox(std::vector<ComponentID>{}).IsEmpty());

    // Furthest extents measure points only, or the outline for the whole object.
    EXPECT_DOUBLE_EQ(d->GetFurthestDistanceFromPoint({0, 0, 0}), 10);
    EXPECT_GT(d->GetFurthestDistanceFromPoint({0, 0, 0}, {ComponentID::S_WholeObject()}), 12);
    EXPECT_DOUBLE_EQ(d->GetFurthestSignedDistanceInDirection({2, 0, 0}),
                     2 * d->GetFurthestSignedDistanceInDirection({1, 0, 0}));
    EXPECT_EQ(DrawingGeometry().GetFurthestDistanceFromPoint({0, 0, 0}), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(d->GetBoundingBoxAlongAxes({Region(0)}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).IsEmpty());
    const auto along = d->GetBoundingBoxAlongAxes({Shape(0)}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(along.max.y, 10);

    // Component centroids; bad indices are skipped.
    const auto [mid, two] = d->GetCentroid({Point(0), Point(1), Point(7), Shape(9)});
    ExpectNear3(mid, {5, 0, 0});
    EXPECT_EQ(two, 2);
    EXPECT_EQ(d->GetCentroid(std::vector<ComponentID>{}).second, 0);
    const auto [lineCentre, length] = d->GetCentroid({Shape(0)});
    ExpectNear3(lineCentre, {5, 0, 0});
    EXPECT_EQ(length, 10);

    EXPECT_EQ(d->GetDistanceOutsideOutline({15, 3}), 3);
    EXPECT_EQ(d->GetDistanceOutsideOutline({0, 0}), 0);
    EXPECT_TRUE(d->IsInsideOutline({12, 2}));
    EXPECT_FALSE(d->IsInsideOutline({12.5, 0}));
}

DrawingGeometryHandle TwoRegionsAndAnArc() {
    // A square split in two (5 points, 5 lines... and an arc beside it).
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    AddSquarePoints(points, 0, 0, 10);
    points.insert(points.end(), {{5, 0}, {5, 10}, {20, 0}, {22, 2}, {24, 0}});
    AddLoop(shapes, {0, 1, 2, 3});
    shapes.push_back(DrawingShape::S_CreateLine(4, 5));
    shapes.push_back(DrawingShape::S_CreateCircleArc(6, 7, 8));
    return MakeDrawing(points, shapes, test::PlanFrame());
}

TEST(DrawingComponents, CountsConversionsAndDependents) {
    const auto d = TwoRegionsAndAnArc();
    ASSERT_EQ(d->GetRegionCount(), 2);
    EXPECT_EQ(d->GetComponentCount(32 | 64 | 128), 9 + 6 + 2);
    EXPECT_EQ(d->GetComponentCount(2), 0);
    EXPECT_TRUE(DrawingGeometry().HasDrawingRegions());
    EXPECT_FALSE(DrawingGeometry().HasDrawingPoints());
    EXPECT_TRUE(d->HasComponentsOfKinds(64));
    EXPECT_EQ(d->GetAllComponentIDs(3, 1, 128).size(), 2u);

    // A point shared by a line and the arc.
    const auto shared = MakeDrawing({{0, 0}, {1, 0}, {2, 1}, {3, 0}},
                                    {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateCircleArc(1, 2, 3)});
    EXPECT_EQ(shared->GetConnectedDrawingPointIndices({Point(1)}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(shared->GetConnectedDrawingShapeIndices({Point(1)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(shared->GetConnectedDrawingShapeIndices({Shape(0)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(shared->FindLineBetween(1, 0), 0);
    EXPECT_EQ(shared->FindLineBetween(1, 3), -1);
    EXPECT_EQ(shared->GetShapeKind(-1), 0);
    EXPECT_EQ(shared->GetPoint(4), Vec2d(0, 0));

    const auto unused = MakeDrawing({{0, 0}, {1, 0}, {5, 5}}, {DrawingShape::S_CreateLine(0, 1)});
    EXPECT_TRUE(unused->GetConnectedDrawingPointIndices({Point(2)}).empty());

    // Regions: the split line bounds both, so each is the other's neighbour.
    EXPECT_EQ(d->GetConnectedDrawingRegionIndices({Shape(4)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(d->GetConnectedDrawingRegionIndices({Region(1)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(d->GetConnectedDrawingShapeIndices({Region(0)}).size(), 4u);

    const auto lines = MakeDrawing({{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                   {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(2, 3)});
    const std::vector<ComponentID> dependents = lines->GetAffectedComponentIDs({{9, 32, 0, 1}});
    EXPECT_EQ(dependents, (std::vector<ComponentID>{{9, 32, 0, 1}, {9, 32, 0, 1}, {9, 64, 0, 0}}));
    EXPECT_TRUE(lines->GetAffectedComponentIDs({}).empty());
    EXPECT_EQ(lines->GetMovedPointIndices({Shape(1), Point(0)}), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(lines->GetMovedShapeIndices({Point(3)}), (std::vector<int>{1}));

    EXPECT_EQ(lines->GetVertexPosition(Point(1)), Vec3d(1, 0, 0));
    EXPECT_EQ(lines->GetVertexPosition(Shape(1)), Vec3d(0, 0, 0));
    EXPECT_EQ(lines->GetComponentShape(Shape(1)).GetKind(), Curve3d::kLine);
    EXPECT_EQ(lines->GetComponentShape(Shape(2)).GetKind(), Curve3d::kNone);
    EXPECT_NE(d->GetRegionMesh(Region(1)), nullptr);
    EXPECT_EQ(d->GetRegionMesh(Shape(1)), nullptr);
    int meshes = 0;
    d->ForEachRegionMesh([&meshes](const MeshGeometry*) { ++meshes; });
    EXPECT_EQ(meshes, 2);
}

TEST(DrawingComponents, PointIdentifiers) {
    auto d = MakeDrawing({{0, 0}, {1, 0}, {2, 0}}, {});
    EXPECT_TRUE(d->GetPointIdsOfIndices({0}).empty());
    d->EnablePointIds();
    d->AddPoint({3, 0});
    EXPECT_EQ(d->GetPointIdsOfIndices({3, 1, 9, -1}), (std::vector<int>{3, 1}));
    EXPECT_EQ(d->GetPointIndicesOfIds({2, 7, 0}), (std::vector<int>{2, 0}));
    d->DisablePointIds();
    EXPECT_TRUE(d->GetPointIndicesOfIds({2}).empty());
    EXPECT_EQ(d->GetNextPointId(), 4);
}

TEST(DrawingPicking, RaysPickPointsShapesAndRegions) {
    // A line from (0, 0) to (10, 0) with its middle point (5, 0) listed too.
    const auto d = MakeDrawing({{0, 0}, {10, 0}, {5, 0}}, {DrawingShape::S_CreateLine(0, 1)}, test::PlanFrame());
    const PickRay ray = MakeRay({5, 0, 10}, {0, 0, -1}, 0.1);
    EXPECT_EQ(d->GetComponentID(ray, 32 | 64, false, nullptr, nullptr), ComponentID(-1, 32, -1, 2));
    EXPECT_EQ(d->GetComponentID(ray, 64, false, nullptr, nullptr), ComponentID(-1, 64, -1, 0));
    EXPECT_EQ(d->GetComponentID(ray, 1 | 32, false, nullptr, nullptr), ComponentID::S_WholeObject());
    Vec3d best, hit;
    EXPECT_EQ(d->GetComponentID(ray, 1, false, &best, &hit), ComponentID::S_WholeObject());
    ExpectNear3(hit, {5, 0, 0});
    EXPECT_EQ(d->PickPointExcept(ray, 2, nullptr), -1);

    // A miss of the box answers the none id and leaves the outputs alone.
    Vec3d untouched(7, 7, 7), untouched2(8, 8, 8);
    const PickRay miss = MakeRay({100, 100, 10}, {0, 0, -1}, 0.1);
    EXPECT_TRUE(d->GetComponentID(miss, 1 | 32 | 64 | 128, false, &untouched, &untouched2).IsNone());
    EXPECT_EQ(untouched, Vec3d(7, 7, 7));
    EXPECT_EQ(untouched2, Vec3d(8, 8, 8));

    // Hits come kind by kind, each list in index order.
    const auto hits = d->GetComponentHits(ray, 1 | 32 | 64, false);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].id.kind, 1);
    EXPECT_EQ(hits[1].id, ComponentID(-1, 64, -1, 0));
    EXPECT_EQ(hits[2].id, ComponentID(-1, 32, -1, 2));
    EXPECT_NEAR(hits[2].distance, 10, 1e-9);

    // A region is hit from above and from below.
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    AddSquarePoints(points, 0, 0, 10);
    AddLoop(shapes, {0, 1, 2, 3});
    const auto square = MakeDrawing(points, shapes, test::PlanFrame());
    for (const double z : {10.0, -10.0}) {
        const PickRay through = MakeRay({3, 4, z}, {0, 0, z > 0 ? -1.0 : 1.0}, 0.01);
        EXPECT_EQ(square->GetComponentID(through, 128, false, nullptr, nullptr), ComponentID(-1, 128, -1, 0)) << z;
        EXPECT_EQ(square->GetRegionHits(through).size(), 1u);
    }
    EXPECT_TRUE(square->GetComponentID(MakeRay({3, 4, 10}, {0, 0, -1}, 0.01), 32 | 64, false, nullptr, nullptr)
                    .IsNone());
}

TEST(DrawingPicking, BeamsSelectByMode) {
    const auto d = MakeDrawing({{0, 0}, {1, 0}, {5, 5}}, {DrawingShape::S_CreateCircle(0, 1)}, test::PlanFrame());
    // Over the right half of the circle: touch selects it, window does not.
    const PickBeam touch = MakeBeam(0.2, 2, -2, 2, true);
    const PickBeam window = MakeBeam(0.2, 2, -2, 2, false);
    EXPECT_EQ(d->GetShapesInBeam(touch), (std::vector<int>{0}));
    EXPECT_TRUE(d->GetShapesInBeam(window).empty());
    EXPECT_EQ(d->GetComponentIDs(touch, 32 | 64, true),
              (std::vector<ComponentID>{{-1, 64, -1, 0}, {-1, 32, -1, 1}}));
    EXPECT_TRUE(d->IsInBeam(touch));
    EXPECT_FALSE(d->IsInBeam(window));
    EXPECT_TRUE(d->IsInBeam(MakeBeam(-2, 6, -2, 6, false)));
    EXPECT_TRUE(d->GetComponentIDs(MakeBeam(50, 60, 50, 60, true), 1 | 32 | 64 | 128, true).empty());
    EXPECT_EQ(d->GetRegionsInBeam(touch), (std::vector<int>{0}));
}

}  // namespace
}  // namespace geometry
