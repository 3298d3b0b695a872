#include "geometry/DrawingGeometry.h"

#include "core/XmlTree.h"
#include "math/Plane3d.h"

#include "tests/geometry/DrawingTestUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace geometry {
namespace {

using test::MakeDrawing;
using test::MakeSplineData;

void ExpectNear3(const Vec3d& a, const Vec3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

std::string Value(const xml::Group& group, const char* name) {
    const xml::Element* e = group.GetElement(name);
    return e ? e->GetValue() : "<missing>";
}

TEST(DrawingGeometry, WritesTheFileForm) {
    const auto drawing = MakeDrawing({{2, 3}, {5, 3}}, {DrawingShape::S_CreateLine(0, 1)});
    xml::Group group("Geometry0");
    ASSERT_TRUE(drawing->WriteXml(&group));
    EXPECT_EQ(Value(group, "GeometryType"), "DrawingGeometry");
    EXPECT_EQ(Value(group, "Origin"), "[2.000000,0.000000,-3.000000]");
    EXPECT_EQ(Value(group, "XAxis"), "[1.000000,0.000000,0.000000]");
    EXPECT_EQ(Value(group, "YAxis"), "[0.000000,0.000000,-1.000000]");
    EXPECT_EQ(Value(group, "PointData"), "[0.000000,0.000000,3.000000,0.000000]");
    EXPECT_EQ(Value(group, "ShapePointsLine"), "[[0,1]]");
    EXPECT_EQ(group.GetElement("ShapePointsLine")->GetType(), xml::IntType);
    EXPECT_EQ(group.GetElement("ShapePointsCircle"), nullptr);

    const DrawingGeometry empty;
    xml::Group none("Geometry0");
    ASSERT_TRUE(empty.WriteXml(&none));
    EXPECT_EQ(Value(none, "PointData"), "[]");
    EXPECT_EQ(Value(none, "Origin"), "[0.000000,0.000000,0.000000]");
    EXPECT_FALSE(empty.WriteXml(nullptr));
    EXPECT_EQ(DrawingGeometry::S_GetDefault(), DrawingGeometry::S_GetDefault());
    EXPECT_EQ(DrawingGeometry::S_GetDefault()->GetShapeCount(), 0);
}

TEST(DrawingGeometry, RoundTripKeepsPositionsAndRegroupsShapes) {
    DrawingGeometry source;
    {
        // Written by hand: a circle before a line, and a spline.
        xml::Group group("Geometry0");
        test::WriteDrawingGroup(group, {{1, 1}, {2, 1}, {3, 4}, {0, 2}}, {}, {{1, 2, 3}, {1, 0, 0}, {0, 1, 0}});
        group.AddElement(MakeNestedIntListElement("ShapePointsCircle", {{0, 1}}));
        group.AddElement(MakeNestedIntListElement("ShapePointsLine", {{1, 2}, {2, 3}}));
        group.AddElement(MakeNestedIntListElement("ShapePointsSpline", {{0, 1, 2}}));
        group.AddElement(MakeIntListElement("SplineDegrees", {2}));
        group.AddElement(MakeNestedRealListElement("SplineWeights", {{1, 2, 1}}));
        group.AddElement(MakeNestedRealListElement("SplineKnots", {{0, 0, 0, 1, 1, 1}}));
        ASSERT_TRUE(source.ReadXml(&group));
    }
    ASSERT_EQ(source.GetShapeCount(), 4);
    EXPECT_EQ(source.GetShapeKind(0), DrawingShapeLine);
    EXPECT_EQ(source.GetShapeKind(2), DrawingShapeCircle);
    EXPECT_EQ(source.GetShapeKind(3), DrawingShapeSpline);

    xml::Group written("Geometry0");
    ASSERT_TRUE(source.WriteXml(&written));
    EXPECT_EQ(Value(written, "SplineDegrees"), "[2]");
    DrawingGeometry read;
    ASSERT_TRUE(read.ReadXml(&written));
    ASSERT_EQ(read.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i) ExpectNear3(read.GetPointPosition(i), source.GetPointPosition(i));
    EXPECT_EQ(read.GetPoint(0), Vec2d(0, 0));
    ASSERT_EQ(read.GetShapeCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.GetShapes()[i].pointIndexes, source.GetShapes()[i].pointIndexes);
    ASSERT_TRUE(read.GetShapes()[3].splineData);
    EXPECT_EQ(read.GetShapes()[3].splineData->weights, (std::vector<double>{1, 2, 1}));
}

TEST(DrawingGeometry, ReaderDropsWhatItCannotHold) {
    const auto read = [](const std::function<void(xml::Group&)>& fill) {
        xml::Group group("Geometry0");
        test::WriteDrawingGroup(group, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {});
        fill(group);
        DrawingGeometryHandle d(new DrawingGeometry());
        EXPECT_TRUE(d->ReadXml(&group));
        return d;
    };
    // An odd trailing number is ignored.
    EXPECT_EQ(read([](xml::Group& g) {
                  g.AddElement(std::make_unique<xml::Element>("PointData", "[1,2,3]", xml::RealType));
              })->GetPoints(),
              (std::vector<Vec2d>{{1, 2}}));
    // Wrong counts and indices naming no point are dropped, the rest kept.
    const auto shapes = read([](xml::Group& g) {
        g.AddElement(MakeNestedIntListElement("ShapePointsLine", {{0, 1, 2}, {0, 1}, {0, 4}, {-1, 2}, {3, 0}}));
        g.AddElement(MakeNestedIntListElement("ShapePointsCircleArc", {{0, 1}, {0, 1, 2}}));
        g.AddElement(MakeNestedIntListElement("ShapePointsEllipseArc", {{0, 1, 2, 3}}));
    });
    ASSERT_EQ(shapes->GetShapeCount(), 3);
    EXPECT_EQ(shapes->GetShapes()[1].pointIndexes, (std::vector<std::int32_t>{3, 0}));
    EXPECT_EQ(shapes->GetShapeKind(2), DrawingShapeCircleArc);
    // A spline set without its knots drops every spline.
    EXPECT_EQ(read([](xml::Group& g) {
                  g.AddElement(MakeNestedIntListElement("ShapePointsSpline", {{0, 1, 2}}));
                  g.AddElement(MakeIntListElement("SplineDegrees", {2}));
                  g.AddElement(MakeNestedRealListElement("SplineWeights", {{1, 1, 1}}));
              })->GetShapeCount(),
              0);
    // More index lists than degrees, weights or knots: the surplus goes.
    const auto surplus = read([](xml::Group& g) {
        g.AddElement(MakeNestedIntListElement("ShapePointsSpline", {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}}));
        g.AddElement(MakeIntListElement("SplineDegrees", {2, 2, 2}));
        g.AddElement(MakeNestedRealListElement("SplineWeights", {{1, 1, 1}, {1, 1, 1}}));
        g.AddElement(MakeNestedRealListElement("SplineKnots", {{0, 0, 0, 1, 1, 1}}));
    });
    EXPECT_EQ(surplus->GetShapeCount(), 1);
}

TEST(DrawingGeometry, MissingFrameOrPointsFailsTheRead) {
    for (const char* missing : {"Origin", "XAxis", "YAxis", "PointData"}) {
        xml::Group group("Geometry0");
        test::WriteDrawingGroup(group, {{4, 4}}, {}, {{7, 8, 9}, {2, 0, 0}, {0, 0, -2}});
        group.Remove(missing);
        DrawingGeometry d;
        EXPECT_EQ(d.GetPointPosition(0), Vec3d(0, 0, 0));
        EXPECT_FALSE(d.ReadXml(&group)) << missing;
        // What came before stays, unrepaired and without caches dropped.
        if (std::string(missing) != "Origin") {
            EXPECT_EQ(d.GetOrigin(), Vec3d(7, 8, 9)) << missing;
        }
        if (std::string(missing) == "PointData") {
            EXPECT_EQ(d.GetXAxis(), Vec3d(2, 0, 0));
            EXPECT_EQ(d.GetPointCount(), 0);
        }
    }
    DrawingGeometry d;
    EXPECT_FALSE(d.ReadXml(nullptr));
}

TEST(DrawingGeometry, RepairFrameBakesScaleIntoPoints) {
    // A scaled frame becomes the default one with every point doubled.
    const auto scaled = MakeDrawing({{1, 2}}, {}, {{0, 0, 0}, {2, 0, 0}, {0, 0, -2}});
    EXPECT_EQ(scaled->GetXAxis(), Vec3d(1, 0, 0));
    EXPECT_EQ(scaled->GetYAxis(), Vec3d(0, 0, -1));
    EXPECT_EQ(scaled->GetNormal(), Vec3d(0, 1, 0));
    EXPECT_EQ(scaled->GetPoint(0), Vec2d(2, 4));
    // X along world y alone (Y degenerate, the normal then parallel to X).
    const auto upright = MakeDrawing({}, {}, {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}});
    ExpectNear3(upright->GetXAxis(), {0, 1, 0});
    ExpectNear3(upright->GetYAxis(), {-1, 0, 0});
    ExpectNear3(upright->GetNormal(), {0, 0, 1});
    // All degenerate (the normal is set from the others): the default frame.
    const auto none = MakeDrawing({{1, 1}}, {}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(none->GetXAxis(), Vec3d(1, 0, 0));
    // The plan frame keeps its axes and turns the normal to +z.
    const auto plan = MakeDrawing({{1, 1}}, {}, test::PlanFrame());
    EXPECT_EQ(plan->GetNormal(), Vec3d(0, 0, 1));
    EXPECT_EQ(plan->GetPoint(0), Vec2d(1, 1));
}

TEST(DrawingGeometry, CloneSharesShapesAndDropsIds) {
    auto drawing = MakeDrawing({{0, 0}, {1, 0}}, {DrawingShape::S_CreateLine(0, 1)});
    EXPECT_EQ(drawing->EnablePointIds(), 2);
    drawing->shape2dLineCache.GetAll(*drawing);
    DrawingGeometryHandle clone(static_cast<DrawingGeometry*>(drawing->Clone()));
    EXPECT_EQ(clone->GetPointIds(), nullptr);
    EXPECT_EQ(clone->GetNextPointId(), -1);
    EXPECT_EQ(clone->GetSharedShapes(), drawing->GetSharedShapes());
    EXPECT_EQ(clone->shape2dLineCache.values, drawing->shape2dLineCache.values);
    EXPECT_EQ(clone->vertex3dCache.values, nullptr);
    EXPECT_FALSE(clone->HasSameStructure(drawing.get()));
    EXPECT_TRUE(clone->HasSameStructure(clone.get()));
    // A write on the clone copies the shared shape list first.
    EXPECT_EQ(clone->AddLine(1, 0), 1);
    EXPECT_EQ(drawing->GetShapeCount(), 1);
    EXPECT_EQ(drawing->AddPoint({5, 5}), 2);
    EXPECT_EQ(*drawing->GetPointIds(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(drawing->AddLine(0, 3), -1);
    EXPECT_EQ(drawing->AddLine(-1, 0), -1);
}

// ------------------------------------------------------------------ caches

TEST(DrawingCaches, IntervalMarksFollowTheEntries) {
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    for (int i = 0; i < 10; ++i) {
        points.push_back({double(i), 0});
        points.push_back({double(i), 1});
        shapes.push_back(DrawingShape::S_CreateLine(2 * i, 2 * i + 1));
    }
    auto d = MakeDrawing(points, std::vector<DrawingShape>(shapes.begin(), shapes.begin() + 6));
    auto& cache = d->shapePointCache;
    cache.Get(*d, 3);
    EXPECT_EQ(cache.invalid.GetIntervals(), (std::vector<IntervalSet::Interval>{{0, 2}, {4, 5}}));
    cache.UpdateAll(*d);
    EXPECT_TRUE(cache.invalid.IsEmpty());
    EXPECT_THROW(cache.Get(*d, 6), std::out_of_range);
    EXPECT_THROW(cache.Get(*d, -1), std::out_of_range);
    EXPECT_EQ(cache.values->size(), 6u);

    auto ten = MakeDrawing(points, shapes);
    auto& c10 = ten->shape2dLineCache;
    c10.UpdateAll(*ten);
    c10.Invalidate(std::vector<int>{5, 7});
    auto copy = c10;
    copy.EraseEntry(3);
    EXPECT_EQ(copy.invalid.GetIndices(), (std::vector<int>{4, 6}));
    EXPECT_EQ(copy.values->size(), 9u);
    copy = c10;
    copy.EraseEntry(5);
    EXPECT_EQ(copy.invalid.GetIndices(), (std::vector<int>{6}));

    auto eight = MakeDrawing(points, std::vector<DrawingShape>(shapes.begin(), shapes.begin() + 8));
    auto& c8 = eight->perShapeCentroidCache;
    c8.UpdateAll(*eight);
    c8.Invalidate(std::vector<int>{2, 4, 7});
    c8.EraseEntries({6, 2});
    EXPECT_EQ(c8.values->size(), 6u);
    EXPECT_EQ(c8.invalid.GetIndices(), (std::vector<int>{3, 5}));

    // Appended entries are stale defaults until asked for.
    auto& boxes = eight->shapeBoundingBoxCache;
    boxes.Invalidate(2);  // never filled: nothing happens
    EXPECT_EQ(boxes.values, nullptr);
    boxes.UpdateAll(*eight);
    boxes.Append();
    EXPECT_TRUE(boxes.invalid.Contains(8));
    EXPECT_TRUE((*boxes.values)[8].IsEmpty());
}

TEST(DrawingCaches, CloneCopiesSharedValuesBeforeWriting) {
    auto d = MakeDrawing({{0, 0}, {1, 0}, {2, 0}}, {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2)});
    d->shape2dLineCache.UpdateAll(*d);
    DrawingGeometryHandle clone(static_cast<DrawingGeometry*>(d->Clone()));
    const auto shared = d->shape2dLineCache.values;
    clone->shape2dLineCache.Invalidate(1);
    EXPECT_EQ(clone->shape2dLineCache.values, shared);  // marks alone never copy
    EXPECT_FALSE(d->shape2dLineCache.invalid.Contains(1));
    clone->shape2dLineCache.Get(*clone, 1);
    EXPECT_NE(clone->shape2dLineCache.values, shared);
    EXPECT_EQ(d->shape2dLineCache.values, shared);
}

TEST(DrawingCaches, EventsTouchOnlyTheirCaches) {
    auto d = MakeDrawing({{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                         {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2),
                          DrawingShape::S_CreateLine(2, 3), DrawingShape::S_CreateLine(3, 0)});
    const auto fill = [&d] {
        d->shapePointCache.UpdateAll(*d);
        d->shape2dLineCache.UpdateAll(*d);
        d->vertex3dCache.UpdateAll(*d);
        d->pointShapeData.Get(*d);
        d->region3dData.Get(*d);
        d->outlineData.Get(*d);
    };
    fill();
    const auto lines = d->shape2dLineCache.values;
    const auto regions = d->region2dData.data;
    d->OnShapesChanged({});
    d->OnPointsChanged({});
    d->OnShapesAdded(0);
    EXPECT_EQ(d->shape2dLineCache.values, lines);
    EXPECT_EQ(d->region2dData.data, regions);
    EXPECT_TRUE(d->outlineData.data);

    d->InvalidateAll();
    EXPECT_TRUE(d->shapePointCache.values);
    EXPECT_TRUE(d->pointShapeData.data);
    EXPECT_FALSE(d->shape2dLineCache.values);
    EXPECT_FALSE(d->region2dData.data);
    EXPECT_FALSE(d->vertex3dCache.values);

    fill();
    d->InvalidateShapeCaches();
    EXPECT_FALSE(d->shapePointCache.values);
    EXPECT_FALSE(d->pointShapeData.data);
    EXPECT_TRUE(d->vertex3dCache.values);

    fill();
    d->OnPointChanged(2);
    EXPECT_TRUE(d->vertex3dCache.invalid.Contains(2));
    EXPECT_TRUE(d->shape2dLineCache.invalid.IsEmpty());
    EXPECT_TRUE(d->region2dData.data);
    EXPECT_FALSE(d->outlineData.data);
}

TEST(DrawingCaches, SampleCountFollowsCurveLength) {
    const struct {
        double length;
        int count;
    } cases[] = {{0.5, 8}, {2.5, 25}, {10, 48}, {4.8, 47}, {0, 8}, {1e9, 48}};
    for (const auto& c : cases) {
        EXPECT_EQ(DrawingGeometry::Shape2dPointCache::S_GetSampleCount(c.length), c.count) << c.length;
    }
    // A circle of length 10 is drawn with 48 segments.
    const double r = 10 / (2 * 3.141592653589793);
    auto d = MakeDrawing({{0, 0}, {r, 0}}, {DrawingShape::S_CreateCircle(0, 1)});
    EXPECT_EQ(d->shape2dPointCache.Get(*d, 0).size(), 49u);
    EXPECT_EQ(d->shape2dLineCache.Get(*d, 0).size(), 48u);
    EXPECT_EQ(d->shape3dLineCache.Get(*d, 0).size(), 48u);
}

// ------------------------------------------------------------------ lookup

TEST(DrawingLookup, FindsPointsWithinTheSquare) {
    auto d = MakeDrawing({{1, 1}, {5, 5}}, {});
    EXPECT_EQ(d->FindOrAddPoint({1.00009, 1.00009}), 0);
    EXPECT_EQ(d->GetPointCount(), 2);
    EXPECT_EQ(d->FindOrAddPoint({1.00011, 1}), 2);
    EXPECT_EQ(d->FindOrAddPoint({1, 1.00011 + 1e-9}), 3);
    EXPECT_EQ(d->FindOrAddPoint({1.00011, 1}), 2);  // the new point is found
    // A plain append also enters the kept tree.
    const int added = d->AddPoint({9, 9});
    EXPECT_EQ(d->FindOrAddPoint({9, 9}), added);
    EXPECT_EQ(d->GetPointCount(), added + 1);
    // A moved point is seen once the tree is dropped.
    d->OnPointChanged(1);
    EXPECT_EQ(d->pointRTree, nullptr);
    EXPECT_EQ(d->FindOrAddPoint({5, 5}), 1);
}

// --------------------------------------------------------------- line work

TEST(DrawingLineWork, OutlineCrossingsAndPointUsers) {
    const auto line = MakeDrawing({{0, 0}, {10, 5}}, {DrawingShape::S_CreateLine(0, 1)});
    const DrawingGeometry::OutlineData& o = *line->outlineData.Get(*line);
    EXPECT_TRUE(o.set);
    EXPECT_EQ(o.x0, -2);
    EXPECT_EQ(o.y0, -2);
    EXPECT_EQ(o.width, 14);
    EXPECT_EQ(o.height, 9);
    ExpectNear3(o.corners[3], {12, 0, -7});

    const DrawingGeometry empty;
    EXPECT_EQ(empty.outlineData.Get(empty)->width, 4);
    EXPECT_EQ(empty.outlineData.Get(empty)->height, 4);

    const auto far = MakeDrawing({{100, 100}}, {});
    EXPECT_EQ(far->outlineData.Get(*far)->width, 104);

    const auto cross =
        MakeDrawing({{0, 0}, {2, 2}, {0, 2}, {2, 0}}, {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(2, 3)});
    const DrawingGeometry::IntersectionData& x = *cross->intersectionData.Get(*cross);
    EXPECT_EQ(x.intersectionPoints.size(), 5u);
    EXPECT_EQ(x.shapeConnections, (std::vector<std::vector<int>>{{1}, {0}}));
    const DrawingGeometry::ShapeFlat2dLineData& flat = *cross->shapeFlat2dLineData.Get(*cross);
    EXPECT_EQ(flat.segmentShape, (std::vector<int>{0, 1}));

    // Point 1 used twice by one shape and once by another.
    const auto users = MakeDrawing({{0, 0}, {1, 0}, {2, 0}},
                                   {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateCircleArc(1, 2, 1)});
    EXPECT_EQ(users->GetPointUseCount(1), 3);
    EXPECT_EQ(users->pointShapeData.Get(*users)->pointShapes[1], (std::vector<int>{0, 1}));
    EXPECT_EQ(users->GetPointUseCount(3), 0);
}

}  // namespace
}  // namespace geometry
