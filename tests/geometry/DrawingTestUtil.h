#pragma once

#include "core/XmlTree.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/GeometryXml.h"
#include "geometry/NestedListXml.h"

#include <memory>
#include <string>
#include <vector>

namespace geometry::test {

inline ComponentID Point(int i) { return {-1, GeometryEnums::ComponentPoint, -1, i}; }
inline ComponentID Shape(int i) { return {-1, GeometryEnums::ComponentShape, -1, i}; }
inline ComponentID Region(int i) { return {-1, GeometryEnums::ComponentRegion, -1, i}; }

// Frames of the test drawings: the default one (x right, y away from the
// viewer, normal up) and the plan frame whose 2D points are world (x, y, 0).
struct DrawingFrame {
    Vec3d origin{0, 0, 0};
    Vec3d xAxis{1, 0, 0};
    Vec3d yAxis{0, 0, -1};
};
inline DrawingFrame PlanFrame() { return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}; }

// The drawing group a file would hold, written element by element so that
// points keep the coordinates given (the drawing's writer re-bases them).
inline void WriteDrawingGroup(xml::Group& group, const std::vector<Vec2d>& points,
                              const std::vector<DrawingShape>& shapes, const DrawingFrame& frame = {}) {
    group.AddElement(std::make_unique<xml::Element>("GeometryType", "DrawingGeometry", xml::TextType));
    group.AddElement(MakeVec3dElement("Origin", frame.origin));
    group.AddElement(MakeVec3dElement("XAxis", frame.xAxis));
    group.AddElement(MakeVec3dElement("YAxis", frame.yAxis));
    std::vector<double> numbers;
    for (const Vec2d& p : points) {
        numbers.push_back(p.x);
        numbers.push_back(p.y);
    }
    group.AddElement(MakeDoubleListElement("PointData", numbers));
    const char* const names[] = {"ShapePointsLine", "ShapePointsCircle", "ShapePointsCircleArc", "ShapePointsEllipse",
                                 "ShapePointsEllipseArc"};
    std::vector<std::vector<int>> lists[6];
    std::vector<int> degrees;
    std::vector<std::vector<double>> weights, knots;
    for (const DrawingShape& s : shapes) {
        if (s.type < 1 || s.type > 6) continue;
        lists[s.type - 1].emplace_back(s.pointIndexes.begin(), s.pointIndexes.end());
        if (s.type == DrawingShapeSpline) {
            degrees.push_back(s.splineData->degree);
            weights.push_back(s.splineData->weights);
            knots.push_back(s.splineData->knots);
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (!lists[k].empty()) group.AddElement(MakeNestedIntListElement(names[k], lists[k]));
    }
    if (!lists[5].empty()) {
        group.AddElement(MakeNestedIntListElement("ShapePointsSpline", lists[5]));
        group.AddElement(MakeIntListElement("SplineDegrees", degrees));
        group.AddElement(MakeNestedRealListElement("SplineWeights", weights));
        group.AddElement(MakeNestedRealListElement("SplineKnots", knots));
    }
}

// A drawing read from such a group: shapes come regrouped by kind (lines
// first), so tests list them in that order.
inline DrawingGeometryHandle MakeDrawing(const std::vector<Vec2d>& points, const std::vector<DrawingShape>& shapes,
                                         const DrawingFrame& frame = {}) {
    xml::Group group("Geometry0");
    WriteDrawingGroup(group, points, shapes, frame);
    DrawingGeometryHandle drawing(new DrawingGeometry());
    drawing->ReadXml(&group);
    return drawing;
}

inline std::shared_ptr<const DrawingShape::SplineData> MakeSplineData(int degree, std::vector<double> weights,
                                                                      std::vector<double> knots) {
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = degree;
    data->weights = std::move(weights);
    data->knots = std::move(knots);
    return data;
}

// Lines around the polygon through the listed point indices.
inline void AddLoop(std::vector<DrawingShape>& shapes, const std::vector<int>& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        shapes.push_back(DrawingShape::S_CreateLine(loop[i], loop[(i + 1) % loop.size()]));
    }
}

// Points of an axis-aligned square, counter-clockwise from (x, y).
inline void AddSquarePoints(std::vector<Vec2d>& points, double x, double y, double size) {
    points.insert(points.end(), {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}});
}

}  // namespace geometry::test
