#include "geometry/DrawingShape.h"

#include "core/EnumStringTable.h"
#include "geometry/DrawingGeometry.h"
#include "math/Ellipse.h"

#include "tests/geometry/DrawingTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry {
namespace {

using test::MakeDrawing;
using test::MakeSplineData;

constexpr double kPi = std::numbers::pi;

void ExpectNear2(const Vec2d& a, const Vec2d& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

void ExpectNear3(const Vec3d& a, const Vec3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST(DrawingShape, ValidityByKind) {
    const auto spline = [](std::vector<std::int32_t> ix, int degree, std::vector<double> w, std::vector<double> k) {
        return DrawingShape::S_CreateSpline(std::move(ix), MakeSplineData(degree, std::move(w), std::move(k)));
    };
    const struct {
        const char* name;
        DrawingShape shape;
        bool valid;
    } cases[] = {
        {"line of 2", DrawingShape::S_CreateLine(0, 1), true},
        {"line of 3", {DrawingShapeLine, {0, 1, 2}, nullptr}, false},
        {"circle arc of 2", {DrawingShapeCircleArc, {0, 1}, nullptr}, false},
        {"ellipse arc of 4", {DrawingShapeEllipseArc, {0, 1, 2, 3}, nullptr}, false},
        {"ellipse arc of 5", DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4), true},
        {"spline without data", {DrawingShapeSpline, {0, 1, 2}, nullptr}, false},
        {"degree 2, 3 points", spline({0, 1, 2}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}), true},
        {"degree 2, 4 points", spline({0, 1, 2, 3}, 2, {1, 1, 1, 1}, {0, 0, 0, 1, 1, 1}), false},
        {"degree 2, 2 weights", spline({0, 1, 2}, 2, {1, 1}, {0, 0, 0, 1, 1, 1}), false},
        {"decreasing knots", spline({0}, 2, {1}, {0, 1, 0.5, 2}), false},
        {"negative degree", spline({0, 1}, -1, {1, 1}, {0, 1}), false},
        {"kind 7", {static_cast<DrawingShapeType>(7), {0, 1}, nullptr}, false},
        {"invalid kind", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shape.IsValid(), c.valid) << c.name;
}

TEST(DrawingShape, TypeTableAndOwnXml) {
    EXPECT_EQ(DrawingShape::S_GetTypeKey(7), "DrawingShapeInvalid");
    EXPECT_EQ(DrawingShape::S_GetTypeKey(3), "DrawingShapeCircleArc");
    EXPECT_EQ(DrawingShape::S_GetTypeTable().GetDisplayText(3), "Circle Arc");
    EXPECT_EQ(DrawingShape::S_GetTypeDisplayName(3), "Circle Arc");
    EXPECT_EQ(DrawingShape::S_GetTypeFromKey("Circle"), DrawingShapeInvalid);
    EXPECT_EQ(DrawingShape::S_GetTypeFromKey("DrawingShapeSpline"), DrawingShapeSpline);

    const DrawingShape spline =
        DrawingShape::S_CreateSpline({4, 5, 6}, MakeSplineData(2, {1, 0.5, 1}, {0, 0, 0, 1, 1, 1}));
    xml::Group group("Shape");
    ASSERT_TRUE(spline.WriteXml(&group));
    EXPECT_EQ(group.GetElement("Type")->GetValue(), "DrawingShapeSpline");
    EXPECT_EQ(group.GetElement("Type")->GetType(), xml::TextType);
    EXPECT_EQ(group.GetElement("PointIndexes")->GetType(), xml::IntType);
    EXPECT_EQ(group.GetElement("SplineDegree")->GetType(), xml::IntType);
    EXPECT_EQ(group.GetElement("SplineWeights")->GetType(), xml::RealType);
    EXPECT_EQ(group.GetElement("SplineKnots")->GetValue(), "0.000000,0.000000,0.000000,1.000000,1.000000,1.000000");
    DrawingShape read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.type, DrawingShapeSpline);
    EXPECT_EQ(read.pointIndexes, spline.pointIndexes);
    ASSERT_TRUE(read.splineData);
    EXPECT_EQ(read.splineData->weights, spline.splineData->weights);
    EXPECT_EQ(read.splineData->knots, spline.splineData->knots);

    xml::Group line("Shape");
    DrawingShape::S_CreateLine(2, 9).WriteXml(&line);
    EXPECT_EQ(line.GetElement("SplineDegree"), nullptr);
    DrawingShape readLine;
    EXPECT_TRUE(readLine.ReadXml(&line));
    EXPECT_EQ(readLine.pointIndexes, (std::vector<std::int32_t>{2, 9}));

    const xml::Group empty("Shape");
    DrawingShape none;
    EXPECT_FALSE(none.ReadXml(&empty));
    EXPECT_EQ(none.type, DrawingShapeInvalid);
}

TEST(DrawingShape, DrawnPointsOfCirclesAndArcs) {
    const auto drawing = MakeDrawing({{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {2, 0}}, {});
    const DrawingGeometry& d = *drawing;

    const auto circle = DrawingShape::S_CreateCircle(0, 1).GetDrawnPoints(d, 8);
    ASSERT_EQ(circle.size(), 9u);
    EXPECT_EQ(circle.front().pointIndex, 1);
    EXPECT_EQ(circle.back().pointIndex, 1);
    ExpectNear2(circle.back().position, {1, 0}, "circle end");
    ExpectNear2(circle[2].position, {0, 1}, "circle third");
    EXPECT_EQ(circle[2].pointIndex, -1);

    // Counter-clockwise half circle: 4 segments each side of the middle.
    const DrawingShape ccw = DrawingShape::S_CreateCircleArc(1, 2, 3);
    const auto up = ccw.GetDrawnPoints(d, 8);
    ASSERT_EQ(up.size(), 9u);
    EXPECT_EQ(up[4].pointIndex, 2);
    const EllipseArc3d upCurve = ccw.GetCircleArcCurve(d);
    EXPECT_NEAR(upCurve.endAngle - upCurve.startAngle, kPi, 1e-12);
    ExpectNear3(upCurve.ellipse.centre + upCurve.ellipse.GetOffsetAt(0), {1, 0, 0});
    const EllipseArc3d downCurve = DrawingShape::S_CreateCircleArc(1, 4, 3).GetCircleArcCurve(d);
    EXPECT_NEAR(downCurve.endAngle - downCurve.startAngle, -kPi, 1e-12);

    // Start and end at (1, 0): a full circle, every point computed.
    const auto full = DrawingShape::S_CreateCircleArc(1, 3, 1).GetDrawnPoints(d, 8);
    ASSERT_EQ(full.size(), 9u);
    for (const auto& p : full) EXPECT_EQ(p.pointIndex, -1);
    ExpectNear2(full[4].position, {-1, 0}, "full circle fifth");

    // Collinear points: the three points whatever the count; the curve runs
    // from the far end back.
    const DrawingShape straight = DrawingShape::S_CreateCircleArc(0, 1, 5);
    for (const int count : {3, 8, 48}) EXPECT_EQ(straight.GetDrawnPoints(d, count).size(), 3u);
    const EllipseArc3d flat = straight.GetCircleArcCurve(d);
    ExpectNear3(flat.ellipse.centre + flat.ellipse.GetOffsetAt(flat.startAngle), {2, 0, 0});
    ExpectNear3(flat.ellipse.centre + flat.ellipse.GetOffsetAt(flat.endAngle), {0, 0, 0});
}

TEST(DrawingShape, DrawnPointsOfEllipsesSplinesAndLines) {
    const auto drawing = MakeDrawing({{0, 0}, {2, 0}, {0, 1}, {1, 1}, {3, 0}}, {});
    const DrawingGeometry& d = *drawing;
    const auto ellipse = DrawingShape::S_CreateEllipse(0, 1, 2).GetDrawnPoints(d, 8);
    ASSERT_EQ(ellipse.size(), 9u);
    ExpectNear2(ellipse[2].position, {0, 1}, "ellipse third");
    EXPECT_EQ(ellipse[2].pointIndex, 2);
    ExpectNear2(ellipse.back().position, {2, 0}, "ellipse last");
    EXPECT_EQ(ellipse.back().pointIndex, 1);

    // Start and end on one ray from the centre: every point the same.
    const auto empty = DrawingShape::S_CreateEllipseArc(0, 1, 2, 1, 4).GetDrawnPoints(d, 8);
    ASSERT_EQ(empty.size(), 9u);
    for (const auto& p : empty) ExpectNear2(p.position, {2, 0}, "empty arc");

    const DrawingShape segment = DrawingShape::S_CreateSpline({0, 4}, MakeSplineData(1, {1, 1}, {0, 0, 1, 1}));
    const auto samples = segment.GetDrawnPoints(d, 4);
    ASSERT_EQ(samples.size(), 5u);
    for (int i = 0; i < 5; ++i) ExpectNear2(samples[static_cast<std::size_t>(i)].position, {0.75 * i, 0}, "spline");

    EXPECT_EQ(DrawingShape::S_CreateLine(0, 4).GetDrawnPoints(d, 8).size(), 2u);
    EXPECT_EQ(DrawingShape::S_CreateLine(0, 4).GetSubdividedPoints(d, 1).size(), 2u);
    EXPECT_EQ(DrawingShape::S_CreateLine(0, 4).GetSubdividedPoints(d, 3).size(), 4u);
}

TEST(DrawingShape, BoundsCentroidsAndLengths) {
    const auto drawing = MakeDrawing({{0, 0}, {2, 0}, {1, 0}, {3, 0}}, {});
    const DrawingGeometry& d = *drawing;
    const DrawingShape line = DrawingShape::S_CreateLine(0, 1);
    const BoundingBoxImpl<Vec3d> box = line.GetBoundingBox(d);
    EXPECT_EQ(box.min.x, 0.0);
    EXPECT_EQ(box.max.x, 2.0);
    const BoundingSphereImpl<Vec3d> sphere = line.GetBoundingSphere(d);
    ExpectNear3(sphere.centre, {1, 0, 0});
    EXPECT_DOUBLE_EQ(sphere.radius, 1.0);
    const auto [centroid, length] = line.GetCentroidAndLength(d);
    ExpectNear3(centroid, {1, 0, 0});
    EXPECT_DOUBLE_EQ(length, 2.0);

    // A circle's length is exact, a full-circle arc's integrated.
    EXPECT_EQ(DrawingShape::S_CreateCircle(2, 1).GetCentroidAndLength(d).second, 2 * kPi);
    EXPECT_NEAR(DrawingShape::S_CreateCircleArc(0, 1, 0).GetCentroidAndLength(d).second, 2 * kPi, 1e-6);

    // A straight arc measures start to end, the middle outside.
    const auto [mid, straight] = DrawingShape::S_CreateCircleArc(0, 3, 2).GetCentroidAndLength(d);
    ExpectNear3(mid, {0.5, 0, 0});
    EXPECT_DOUBLE_EQ(straight, 1.0);

    const DrawingShape invalid;
    EXPECT_TRUE(invalid.GetBoundingBox(d).IsEmpty());
    EXPECT_TRUE(invalid.GetBoundingSphere(d).IsEmpty());
    EXPECT_EQ(invalid.GetCentroidAndLength(d).second, 0.0);
}

TEST(DrawingShape, SplitAppendsItsPoints) {
    DrawingGeometryHandle drawing = MakeDrawing({{0, 0}, {1, 0}, {0, 2}, {4, 0}}, {});
    DrawingGeometry& d = *drawing;

    const auto halves = DrawingShape::S_Split(d, DrawingShape::S_CreateCircle(0, 1));
    EXPECT_EQ(d.GetPointCount(), 7);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].type, DrawingShapeCircleArc);
    EXPECT_EQ(halves[0].pointIndexes.front(), 1);
    EXPECT_EQ(halves[1].pointIndexes.back(), 1);
    EXPECT_EQ(halves[0].pointIndexes.back(), halves[1].pointIndexes.front());
    ExpectNear2(d.GetPoint(halves[0].pointIndexes.back()), {-1, 0}, "opposite point");

    const auto quarters = DrawingShape::S_Split(d, DrawingShape::S_CreateEllipse(0, 3, 2));
    EXPECT_EQ(d.GetPointCount(), 17);
    ASSERT_EQ(quarters.size(), 2u);
    const EllipseArc3d quarter = quarters[0].GetEllipseArcCurve(d);
    const EllipseArc3d rest = quarters[1].GetEllipseArcCurve(d);
    EXPECT_NEAR(quarter.endAngle - quarter.startAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(rest.endAngle - rest.startAngle, 3 * kPi / 2, 1e-12);

    const auto line = DrawingShape::S_Split(d, DrawingShape::S_CreateLine(0, 3));
    ASSERT_EQ(line.size(), 2u);
    ExpectNear2(d.GetPoint(line[0].pointIndexes[1]), {2, 0}, "line middle");

    const int before = d.GetPointCount();
    EXPECT_TRUE(DrawingShape::S_Split(d, DrawingShape::S_CreateSpline({0, 1}, MakeSplineData(1, {1, 1}, {0, 0, 1, 1})))
                    .empty());
    EXPECT_EQ(d.GetPointCount(), before);
}

TEST(DrawingShape, PlaneGroupBounds) {
    // Without shapes an extent starts at (0, 0): both outlines run (-2, -2) .. (4, 3).
    const auto a = MakeDrawing({{0, 0}, {2, 1}}, {}, test::PlanFrame());
    const auto b = MakeDrawing({{2, 1}}, {}, test::PlanFrame());
    const DrawingPlaneGroupBounds bounds({a.get(), b.get()});
    EXPECT_EQ(bounds.drawingCount, 2);
    EXPECT_DOUBLE_EQ(bounds.minX, -2);
    EXPECT_DOUBLE_EQ(bounds.minY, -2);
    EXPECT_DOUBLE_EQ(bounds.width, 6);
    EXPECT_DOUBLE_EQ(bounds.height, 5);
    ExpectNear3(bounds.corners[3], {4, 3, 0});
    EXPECT_DOUBLE_EQ(bounds.GetDistanceOutside(Vec2d(5, 0)), 1.0);
    EXPECT_DOUBLE_EQ(bounds.GetDistanceOutside(Vec2d(0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(bounds.GetDistanceOutside(Vec3d(0, -5, 0)), 3.0);
}

}  // namespace
}  // namespace geometry
