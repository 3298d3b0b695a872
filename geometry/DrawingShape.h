#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Curve3d;
class EnumStringTable;
class LineSeg2d;
struct LineSeg3d;
struct Ellipse3d;
struct EllipseArc3d;
template <class T>
struct SplineImpl;

namespace xml {
class Group;
}

namespace geometry {

class DrawingGeometry;

enum DrawingShapeType : std::int32_t {
    DrawingShapeInvalid = 0,
    DrawingShapeLine = 1,
    DrawingShapeCircle = 2,
    DrawingShapeCircleArc = 3,
    DrawingShapeEllipse = 4,
    DrawingShapeEllipseArc = 5,
    DrawingShapeSpline = 6,
};

// One drawn element of a planar drawing. It holds no coordinates: it names
// its defining points by index into the drawing's 2D point list (Line: start,
// end; Circle: centre, a point on it; CircleArc: start, a point between, end;
// Ellipse: centre, the two semi-axis ends; EllipseArc: those and start, end;
// Spline: its control points). Copies share the immutable spline data.
//
// The curve operations expect a valid shape whose indices lie inside the
// drawing's points; the drawing admits no other.
class DrawingShape {
public:
    struct SplineData {
        std::int32_t degree = 0;
        std::vector<double> weights;  // one per control point
        std::vector<double> knots;
    };
    // One point of a shape's drawn polyline; pointIndex is the drawing's
    // point it stands on, -1 for a computed one.
    struct DrawnPoint {
        Vec2d position;
        std::int32_t pointIndex = -1;
    };

    DrawingShapeType type = DrawingShapeInvalid;
    std::vector<std::int32_t> pointIndexes;
    std::shared_ptr<const SplineData> splineData;

    DrawingShape() = default;
    DrawingShape(DrawingShapeType type_, std::vector<std::int32_t> indexes, std::shared_ptr<const SplineData> data)
        : type(type_), pointIndexes(std::move(indexes)), splineData(std::move(data)) {}

    static DrawingShape S_CreateLine(std::int32_t start, std::int32_t end);
    static DrawingShape S_CreateCircle(std::int32_t centre, std::int32_t point);
    static DrawingShape S_CreateCircleArc(std::int32_t start, std::int32_t middle, std::int32_t end);
    static DrawingShape S_CreateEllipse(std::int32_t centre, std::int32_t axis1, std::int32_t axis2);
    static DrawingShape S_CreateEllipseArc(std::int32_t centre, std::int32_t axis1, std::int32_t axis2,
                                           std::int32_t start, std::int32_t end);
    static DrawingShape S_CreateSpline(std::vector<std::int32_t> indexes, std::shared_ptr<const SplineData> data);

    // The index count suits the type; a spline also needs data with a valid,
    // non-negative degree and knot vector and one index and one weight per
    // basis function. Indices are not compared with any point list.
    bool IsValid() const;

    static const EnumStringTable& S_GetTypeTable();
    static const std::string& S_GetTypeKey(int type);
    static DrawingShapeType S_GetTypeFromKey(const std::string& key);
    static std::string S_GetTypeDisplayName(int type);

    // Own XML form: "Type", "PointIndexes" and, with spline data,
    // "SplineDegree", "SplineWeights", "SplineKnots". ReadXml answers the
    // validity of what it read.
    bool WriteXml(xml::Group* group) const;
    bool ReadXml(const xml::Group* group);

    // ------------------------------------------------------------ curves
    Curve3d GetEdgeInfo(const DrawingGeometry& drawing) const;
    // count segments; a Line gives only its two ends.
    std::vector<DrawnPoint> GetDrawnPoints(const DrawingGeometry& drawing, int count) const;
    // The same, but a Line is divided into count pieces as well.
    std::vector<DrawnPoint> GetSubdividedPoints(const DrawingGeometry& drawing, int count) const;
    // The midpoint of start and middle for a full circle, else the
    // circumcentre (not defined for a straight arc).
    Vec2d GetCircleArcCentre(const DrawingGeometry& drawing) const;
    EllipseArc3d GetCircleArcCurve(const DrawingGeometry& drawing) const;
    Ellipse3d GetCircleCurve(const DrawingGeometry& drawing) const;
    static Ellipse3d S_GetCircleEllipse(const DrawingGeometry& drawing, const Vec2d& centre, const Vec2d& point);
    Ellipse3d GetEllipseCurve(const DrawingGeometry& drawing) const;
    EllipseArc3d GetEllipseArcCurve(const DrawingGeometry& drawing) const;
    SplineImpl<Vec2d> GetSpline2d(const DrawingGeometry& drawing) const;
    SplineImpl<Vec3d> GetSpline3d(const DrawingGeometry& drawing) const;

    static std::vector<LineSeg2d> S_ToLineSegments2d(const std::vector<DrawnPoint>& points);
    static std::vector<LineSeg3d> S_ToLineSegments3d(const DrawingGeometry& drawing,
                                                     const std::vector<DrawnPoint>& points);

    // ----------------------------------------------------------- measures
    BoundingBoxImpl<Vec3d> GetBoundingBox(const DrawingGeometry& drawing) const;
    BoundingSphereImpl<Vec3d> GetBoundingSphere(const DrawingGeometry& drawing) const;
    std::pair<Vec3d, double> GetCentroidAndLength(const DrawingGeometry& drawing) const;
    // Two shapes covering shape, their new points appended to drawing (which
    // signals them); none for a spline or an invalid shape.
    static std::vector<DrawingShape> S_Split(DrawingGeometry& drawing, const DrawingShape& shape);
};

// The rectangle, in the first drawing's plane, around the outlines of a group
// of coplanar drawings.
struct DrawingPlaneGroupBounds {
    std::int32_t drawingCount = 0;
    Vec3d origin;
    Vec3d xAxis;
    Vec3d yAxis;
    Vec3d normal;
    Vec3d corners[4];  // (min x, min y), (max x, min y), (min x, max y), (max x, max y)
    double minX = 0.0;
    double minY = 0.0;
    double width = 0.0;
    double height = 0.0;

    DrawingPlaneGroupBounds() = default;
    // drawings holds at least one drawing, all of one plane.
    explicit DrawingPlaneGroupBounds(const std::vector<const DrawingGeometry*>& drawings);

    // The larger of the two axis distances outside the rectangle; 0 inside.
    double GetDistanceOutside(const Vec3d& point) const;
    double GetDistanceOutside(const Vec2d& planePoint) const;
};

}  // namespace geometry
