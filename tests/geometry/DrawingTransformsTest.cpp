#include "geometry/DrawingGeometry.h"

#include "geometry/MeshGeometry.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include "tests/geometry/DrawingTestUtil.h"
#include "tests/geometry/GeometryTestUtil.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

using test::AddLoop;
using test::AddSquarePoints;
using test::MakeDrawing;
using test::MakeRay;
using test::Point;
using test::Shape;

void ExpectNear3(const Vec3d& a, const Vec3d& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectNear2(const Vec2d& a, const Vec2d& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// Two squares side by side: two regions.
DrawingGeometryHandle TwoSquares(const test::DrawingFrame& frame = {}) {
    std::vector<Vec2d> points;
    AddSquarePoints(points, 0, 0, 2);
    points.push_back({4, 0});
    points.push_back({4, 2});
    std::vector<DrawingShape> shapes;
    AddLoop(shapes, {0, 1, 2, 3});
    AddLoop(shapes, {1, 4, 5, 2});
    return MakeDrawing(points, shapes, frame);
}

// Fills the records a move must keep right.
void FillRecords(const DrawingGeometry& d) {
    d.GetVertexPositions();
    d.GetBoundingBox();
    d.GetCentroid();
    d.GetBoundingSphere();
    d.shape3dLineCache.UpdateAll(d);
    d.shapeBoundingBoxCache.UpdateAll(d);
    d.perShapeCentroidCache.UpdateAll(d);
    d.shapeFlat2dLineData.Get(d);
    d.intersectionData.Get(d);
    d.GetRegionCount();
    d.region3dData.Get(d);
}

TEST(DrawingFrameMoves, SetOriginShiftsEvery3dRecord) {
    const auto d = TwoSquares();
    FillRecords(*d);
    const auto regionsBefore = d->region2dData.Get(*d)->regionTriangles;
    const Vec3d p(3, -1, 2);
    d->SetOrigin(p);
    EXPECT_EQ(d->perShapeEdgeInfoCache.values, nullptr);
    const auto fresh = TwoSquares({p, {1, 0, 0}, {0, 0, -1}});
    FillRecords(*fresh);
    for (int i = 0; i < d->GetPointCount(); ++i) ExpectNear3(d->GetPointPosition(i), fresh->GetPointPosition(i));
    for (int k = 0; k < 4; ++k) ExpectNear3(d->outlineData.Get(*d)->corners[k], fresh->outlineData.Get(*fresh)->corners[k]);
    ExpectNear3(d->GetBoundingBox().min, fresh->GetBoundingBox().min);
    ExpectNear3(d->GetCentroid().first, fresh->GetCentroid().first);
    ExpectNear3(d->GetBoundingSphere().centre, fresh->GetBoundingSphere().centre);
    ExpectNear3(d->shape3dLineCache.Get(*d, 3).front().start, fresh->shape3dLineCache.Get(*fresh, 3).front().start);
    ExpectNear3(d->shapeBoundingBoxCache.Get(*d, 2).max, fresh->shapeBoundingBoxCache.Get(*fresh, 2).max);
    ExpectNear3(d->perShapeCentroidCache.Get(*d, 1).first, fresh->perShapeCentroidCache.Get(*fresh, 1).first);
    EXPECT_EQ(d->region2dData.Get(*d)->regionTriangles, regionsBefore);
    ASSERT_EQ(d->GetRegionCount(), 2);
    ExpectNear3(d->GetRegionGeometry(0)->GetBoundingBox().min, fresh->GetRegionGeometry(0)->GetBoundingBox().min);
}

TEST(DrawingFrameMoves, ShiftPlaneOriginKeepsThePlaceAndShifts2dRecords) {
    const auto d = TwoSquares();
    FillRecords(*d);
    const std::vector<Vec3d> positions = d->GetVertexPositions();
    const std::vector<Vec2d> points = d->GetPoints();
    const auto triangles = d->region2dData.Get(*d)->regionTriangles;
    const auto segments = d->shapeFlat2dLineData.Get(*d)->segments;
    const double x0 = d->outlineData.Get(*d)->x0, y0 = d->outlineData.Get(*d)->y0;
    const Vec2d o(1, 0.5);
    d->ShiftPlaneOrigin(o);
    ExpectNear3(d->GetOrigin(), {1, 0, -0.5});
    const auto fresh = MakeDrawing(d->GetPoints(), d->GetShapes(), {d->GetOrigin(), {1, 0, 0}, {0, 0, -1}});
    for (std::size_t i = 0; i < points.size(); ++i) {
        ExpectNear2(d->GetPoint(static_cast<int>(i)), points[i] - o);
        ExpectNear3(fresh->GetPointPosition(static_cast<int>(i)), positions[i]);
    }
    EXPECT_NEAR(d->outlineData.Get(*d)->x0, x0 - 1, 1e-12);
    EXPECT_NEAR(d->outlineData.Get(*d)->y0, y0 - 0.5, 1e-12);
    ExpectNear2(d->region2dData.Get(*d)->regionTriangles[0][0].a, triangles[0][0].a - o);
    ExpectNear2(d->shapeFlat2dLineData.Get(*d)->segments[2].GetEnd(), segments[2].GetEnd() - o);
    ExpectNear2(d->shape2dPointCache.Get(*d, 0).front().position, points[0] - o);
    ExpectNear2(d->intersectionData.Get(*d)->intersectionPoints[0], fresh->intersectionData.Get(*fresh)->intersectionPoints[0]);

    d->SetXAxis({1, 0, 0});
    EXPECT_EQ(d->outlineData.data, nullptr);
    EXPECT_EQ(d->region2dData.data, nullptr);
    EXPECT_EQ(d->vertex3dCache.values, nullptr);
}

TEST(DrawingTransforms, WholeDrawingEditsMoveTheFrame) {
    auto d = MakeDrawing({{1, 1}}, {});
    d->ScaleAbout({0, 0, 0}, 2);
    ExpectNear3(d->GetXAxis(), {1, 0, 0});
    ExpectNear3(d->GetYAxis(), {0, 0, -1});
    ExpectNear2(d->GetPoint(0), {2, 2});
    ExpectNear3(d->GetPointPosition(0), {2, 0, -2});

    d = MakeDrawing({{1, 1}}, {}, {{1, 0, 0}, {1, 0, 0}, {0, 0, -1}});
    d->ScaleAlong(Axis3d({1, 0, 0}, {0, 0, 0}), 2);
    ExpectNear3(d->GetOrigin(), {2, 0, 0});
    ExpectNear2(d->GetPoint(0), {2, 2});

    d = MakeDrawing({{1, 1}, {-2, 3}}, {});
    d->MirrorAcross(Plane3d({1, 0, 0}, {0, 0, 0}));
    ExpectNear3(d->GetXAxis(), {1, 0, 0});
    ExpectNear3(d->GetNormal(), {0, 1, 0});
    ExpectNear2(d->GetPoint(0), {-1, 1});
    ExpectNear2(d->GetPoint(1), {2, 3});

    d = MakeDrawing({{1, 1}}, {}, {{0, 2, 0}, {1, 0, 0}, {0, 0, -1}});
    EXPECT_TRUE(d->FlattenPosition({0, 1, 0}, 5));
    ExpectNear3(d->GetOrigin(), {0, 5, 0});
    EXPECT_FALSE(d->FlattenPosition({0, 1, 0}, 5));
    EXPECT_FALSE(d->FlattenPosition({0, 0, 0}, 5));

    // A translation in the matrix moves the origin, never the axes.
    d = MakeDrawing({{1, 1}}, {});
    Matrix4d m;
    m.MakeTranslate(5, 0, 0);
    d->TransformAbout({0, 0, 0}, m);
    ExpectNear3(d->GetOrigin(), {5, 0, 0});
    ExpectNear3(d->GetXAxis(), {1, 0, 0});
    ExpectNear2(d->GetPoint(0), {1, 1});

    d->Translate({0, 1, 0});
    ExpectNear3(d->GetPointPosition(0), {6, 1, -1});
    d->Translate({0, -1, 0});
    ExpectNear3(d->GetPointPosition(0), {6, 0, -1});
}

TEST(DrawingTransforms, ComponentEditsMoveEachPointOnce) {
    const auto d = MakeDrawing({{0, 0}, {1, 0}, {1, 1}, {5, 5}},
                               {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2)});
    d->shape2dPointCache.UpdateAll(*d);
    d->TranslateComponents({Shape(0), Shape(1), Point(17), Shape(-2)}, {1, 0, 0});
    ExpectNear2(d->GetPoint(1), {2, 0});
    ExpectNear2(d->GetPoint(3), {5, 5});
    ExpectNear2(d->shape2dPointCache.Get(*d, 1).front().position, {2, 0});
    d->ScaleComponentsAbout({Point(3)}, {0, 0, 0}, 2);
    ExpectNear2(d->GetPoint(3), {10, 10});
    d->MirrorComponentsAcross({Point(3)}, Plane3d({1, 0, 0}, {0, 0, 0}));
    ExpectNear2(d->GetPoint(3), {-10, 10});
    EXPECT_FALSE(d->FlattenComponentsPosition({}, {0, 0, 1}, 0));
    EXPECT_TRUE(d->FlattenComponentsPosition({Point(3)}, {0, 0, 1}, 0));
    ExpectNear2(d->GetPoint(3), {-10, 0});
}

TEST(DrawingTransforms, CapabilityAnswers) {
    const auto d = MakeDrawing({{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 3}},
                               {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2),
                                DrawingShape::S_CreateSpline({0, 1, 2, 3}, test::MakeSplineData(
                                                                              3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}))});
    EXPECT_TRUE(d->HasEditableTopology());
    EXPECT_FALSE(d->SupportsFaceEditing());
    EXPECT_FALSE(d->CanGrowComponents({Shape(0)}));
    EXPECT_TRUE(d->GrowComponents({Shape(0)}, {1, 0, 0}).empty());
    EXPECT_TRUE(d->CanDeleteComponents({Point(0)}));
    EXPECT_FALSE(d->CanDeleteComponents({ComponentID::S_WholeObject()}));
    EXPECT_TRUE(d->DeletesWholeObject({Point(1)}));
    EXPECT_FALSE(d->DeletesWholeObject({}));
    EXPECT_FALSE(d->CanSplitComponents({Shape(2)}));
    EXPECT_TRUE(d->CanSplitComponents({Shape(0), Point(4)}));
    EXPECT_FALSE(d->CanSplitComponents({}));
    EXPECT_FALSE(d->CanSetEdgeLengths({Shape(0), Shape(2)}));
    EXPECT_TRUE(d->CanSetEdgeLengths({Shape(1)}));
    EXPECT_FALSE(d->CanCut());
    const auto empty = MakeDrawing({}, {});
    EXPECT_TRUE(empty->DeletesWholeObject({}));
}

TEST(DrawingTransforms, SplitDeleteAndEdgeLengths) {
    const auto d = MakeDrawing({{0, 0}, {2, 0}, {2, 2}, {0, 2}},
                               {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2),
                                DrawingShape::S_CreateLine(2, 3)});
    const std::vector<ComponentID> pieces = d->SplitComponents({{4, 64, 7, 1}, {4, 64, 7, 1}});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], ComponentID(4, 64, 7, 2));
    EXPECT_EQ(pieces[1], ComponentID(4, 64, 7, 3));
    ASSERT_EQ(d->GetShapeCount(), 4);
    ExpectNear2(d->GetPoint(d->GetShapes()[2].pointIndexes[1]), {2, 1});

    d->DeleteComponents({Point(0), Point(99)});
    EXPECT_EQ(d->GetShapeCount(), 3);
    EXPECT_EQ(d->GetPointCount(), 4);
    for (const DrawingShape& s : d->GetShapes()) {
        for (const int p : s.pointIndexes) EXPECT_LT(p, d->GetPointCount());
    }

    const auto e = MakeDrawing({{0, 0}, {1, 0}}, {DrawingShape::S_CreateLine(0, 1)});
    EXPECT_FALSE(e->SetEdgeLengths({Shape(0)}, 1.0));
    EXPECT_TRUE(e->SetEdgeLengths({Shape(0)}, 2.0));
    EXPECT_NEAR((e->GetPoint(0) - e->GetPoint(1)).Length(), 2.0, 1e-4);
    EXPECT_FALSE(e->SetEdgeLengths({}, 2.0));
}

TEST(DrawingPlaneQueries, IndicesDistancesAndLines) {
    const auto d = MakeDrawing({{0, 0}, {0, 0}}, {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 1)});
    EXPECT_FALSE(d->IsShapeDegenerate(0));
    EXPECT_TRUE(d->IsShapeDegenerate(1));
    EXPECT_FALSE(d->IsShapeDegenerate(2));
    EXPECT_FALSE(d->IsPointUsed(-1));
    EXPECT_TRUE(d->IsPointUsed(0));
    d->EraseShape(0, false);
    EXPECT_FALSE(d->IsPointUsed(0));
    EXPECT_DOUBLE_EQ(d->GetSignedDistance({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(d->GetSignedDistance({0, 2, 0}), 2.0);
    Vec3d out(9, 9, 9);
    EXPECT_FALSE(d->IntersectLine({1, 0, 0}, {0, 3, 0}, out));
    EXPECT_EQ(out, Vec3d(9, 9, 9));
    EXPECT_TRUE(d->IntersectLine({0, 1, 0}, {2, 0, 1}, out));
    EXPECT_EQ(out, Vec3d(2, 0, 1));
    EXPECT_TRUE(d->IntersectLine({0, -2, 0}, {2, 4, 1}, out));
    ExpectNear3(out, {2, 0, 1});

    EXPECT_TRUE(d->IsEqual(d.get(), 0.0));
    const GeometryHandle clone(d->Clone());
    EXPECT_FALSE(d->IsEqual(clone.get(), 1.0));
    EXPECT_FALSE(d->IsEqual(nullptr, 1.0));

    Vec3d hit;
    EXPECT_TRUE(d->PickOutline(MakeRay({0.5, 5, -0.5}, {0, -1, 0}), &hit));
    ExpectNear3(hit, {0.5, 0, -0.5});
    EXPECT_FALSE(d->PickOutline(MakeRay({50, 5, 0}, {0, -1, 0}), nullptr));
}

TEST(DrawingPlaneQueries, CreateOnPlaneFrames) {
    auto d = DrawingGeometry::S_CreateOnPlane({1, 2, 3}, {0, 0, 1});
    ExpectNear3(d->GetOrigin(), {1, 2, 3});
    ExpectNear3(d->GetXAxis(), {0, 1, 0});
    ExpectNear3(d->GetYAxis(), {-1, 0, 0});
    d = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {0, 0.5, 1});
    ExpectNear3(d->GetYAxis(), {0, 0.894427, -0.447214}, 1e-6);
    ExpectNear3(d->GetXAxis(), {1, 0, 0});
    d = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {0, 1, 0});
    ExpectNear3(d->GetXAxis(), {1, 0, 0});
    ExpectNear3(d->GetYAxis(), {0, 0, -1});
    d = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {1, 0, 0});
    ExpectNear3(d->GetXAxis(), {0, 1, 0});
    ExpectNear3(d->GetYAxis(), {0, 0, 1});
}

}  // namespace
}  // namespace geometry
