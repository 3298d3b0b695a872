#include "geometry/DrawingShape.h"

#include "core/EnumTableRows.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/GeometryXml.h"
#include "math/Curve3d.h"
#include "math/Ellipse.h"
#include "math/Line2d.h"
#include "math/Segment3d.h"
#include "math/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace geometry {

namespace {

constexpr double kEpsilon = 1e-6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Counter-clockwise angle from a to b in [0, 2pi).
double CcwAngle(const Vec2d& a, const Vec2d& b) { return Vec2d::S_GetAngle(a, b, false); }

Vec2d Rotate(const Vec2d& v, double angle) { return Vec2d::S_Rotate(v, angle); }

// Coordinates of p in the basis (u, v) of the plane.
Vec2d BasisCoordinates(const Vec2d& u, const Vec2d& v, const Vec2d& p) {
    return Vec3d::S_GetPlanarCoordinates(Vec3d(u.x, u.y, 0), Vec3d(v.x, v.y, 0), Vec3d(p.x, p.y, 0));
}

Vec3d ToWorldVector(const DrawingGeometry& drawing, const Vec2d& d) {
    return drawing.GetXAxis() * d.x + drawing.GetYAxis() * d.y;
}

enum class ArcCase { FullCircle, Straight, Proper };

struct ArcPoints {
    Vec2d p0, p1, p2;
    double cross = 0.0;
    ArcCase kind = ArcCase::Proper;
};

ArcPoints GetArcPoints(const DrawingGeometry& drawing, const DrawingShape& shape) {
    ArcPoints a;
    a.p0 = drawing.GetPoint(shape.pointIndexes[0]);
    a.p1 = drawing.GetPoint(shape.pointIndexes[1]);
    a.p2 = drawing.GetPoint(shape.pointIndexes[2]);
    a.cross = (a.p1 - a.p0).Cross(a.p2 - a.p0);
    if ((a.p0 - a.p2).Length() <= kEpsilon) {
        a.kind = ArcCase::FullCircle;
    } else if (a.cross >= -kEpsilon && a.cross <= kEpsilon) {
        a.kind = ArcCase::Straight;
    } else {
        a.kind = ArcCase::Proper;
    }
    return a;
}

Vec2d Circumcentre(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.LengthSquared(), b2 = b.LengthSquared(), c2 = c.LengthSquared();
    return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
            (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

// The start and end angles of an ellipse arc, the end at or above the start.
std::pair<double, double> EllipseArcAngles(const Vec2d& c, const Vec2d& a1, const Vec2d& a2, const Vec2d& s,
                                           const Vec2d& e) {
    const Vec2d su = BasisCoordinates(a1 - c, a2 - c, s - c);
    const Vec2d eu = BasisCoordinates(a1 - c, a2 - c, e - c);
    const double start = std::atan2(su.y, su.x);
    double end = std::atan2(eu.y, eu.x);
    // Finite angles only: a NaN would never leave the loop's test anyway.
    while (end < start) end += kTwoPi;
    return {start, end};
}

DrawingShape::DrawnPoint Drawn(const Vec2d& p, std::int32_t index) { return {p, index}; }

}  // namespace

// ------------------------------------------------------------ construction

DrawingShape DrawingShape::S_CreateLine(std::int32_t start, std::int32_t end) {
    return {DrawingShapeLine, {start, end}, nullptr};
}

DrawingShape DrawingShape::S_CreateCircle(std::int32_t centre, std::int32_t point) {
    return {DrawingShapeCircle, {centre, point}, nullptr};
}

DrawingShape DrawingShape::S_CreateCircleArc(std::int32_t start, std::int32_t middle, std::int32_t end) {
    return {DrawingShapeCircleArc, {start, middle, end}, nullptr};
}

DrawingShape DrawingShape::S_CreateEllipse(std::int32_t centre, std::int32_t axis1, std::int32_t axis2) {
    return {DrawingShapeEllipse, {centre, axis1, axis2}, nullptr};
}

DrawingShape DrawingShape::S_CreateEllipseArc(std::int32_t centre, std::int32_t axis1, std::int32_t axis2,
                                              std::int32_t start, std::int32_t end) {
    return {DrawingShapeEllipseArc, {centre, axis1, axis2, start, end}, nullptr};
}

DrawingShape DrawingShape::S_CreateSpline(std::vector<std::int32_t> indexes, std::shared_ptr<const SplineData> data) {
    return {DrawingShapeSpline, std::move(indexes), std::move(data)};
}

bool DrawingShape::IsValid() const {
    const std::size_t n = pointIndexes.size();
    switch (type) {
        case DrawingShapeLine:
        case DrawingShapeCircle:
            return n == 2;
        case DrawingShapeCircleArc:
        case DrawingShapeEllipse:
            return n == 3;
        case DrawingShapeEllipseArc:
            return n == 5;
        case DrawingShapeSpline: {
            // A negative degree would pass the count test and break the basis.
            if (!splineData || splineData->degree < 0) return false;
            if (!Spline::S_IsValid(splineData->degree, splineData->knots)) return false;
            const int basis = Spline::S_GetBasisCount(splineData->degree, splineData->knots);
            return static_cast<long long>(n) == basis && static_cast<long long>(splineData->weights.size()) == basis;
        }
        default:
            return false;
    }
}

// ------------------------------------------------------------- type table

const EnumStringTable& DrawingShape::S_GetTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {DrawingShapeInvalid, "DrawingShapeInvalid", "Invalid"},
            {DrawingShapeLine, "DrawingShapeLine", "Line"},
            {DrawingShapeCircle, "DrawingShapeCircle", "Circle"},
            {DrawingShapeCircleArc, "DrawingShapeCircleArc", "Circle Arc"},
            {DrawingShapeEllipse, "DrawingShapeEllipse", "Ellipse"},
            {DrawingShapeEllipseArc, "DrawingShapeEllipseArc", "Ellipse Arc"},
            {DrawingShapeSpline, "DrawingShapeSpline", "Spline"},
        },
        "ctxDrawingComponent", DrawingShapeInvalid);
    return table;
}

const std::string& DrawingShape::S_GetTypeKey(int type) { return S_GetTypeTable().GetKey(type); }

DrawingShapeType DrawingShape::S_GetTypeFromKey(const std::string& key) {
    return static_cast<DrawingShapeType>(S_GetTypeTable().GetValue(key));
}

std::string DrawingShape::S_GetTypeDisplayName(int type) { return S_GetTypeTable().GetDisplayName(type); }

// -------------------------------------------------------------------- XML

namespace {

std::string JoinInts(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += FormatInt(values[i]);
    }
    return out;
}

std::string JoinReals(const std::vector<double>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += FormatDouble(values[i], 6);
    }
    return out;
}

}  // namespace

bool DrawingShape::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("Type", S_GetTypeKey(type), xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("PointIndexes", JoinInts(pointIndexes), xml::IntType));
    if (splineData) {
        group->AddElement(std::make_unique<xml::Element>("SplineDegree", FormatInt(splineData->degree), xml::IntType));
        group->AddElement(
            std::make_unique<xml::Element>("SplineWeights", JoinReals(splineData->weights), xml::RealType));
        group->AddElement(std::make_unique<xml::Element>("SplineKnots", JoinReals(splineData->knots), xml::RealType));
    }
    return true;
}

bool DrawingShape::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    const xml::Element* typeElement = group->GetElement("Type");
    type = typeElement != nullptr ? S_GetTypeFromKey(TrimSpacesOr(typeElement->GetValue(), "")) : DrawingShapeInvalid;
    if (const xml::Element* e = group->GetElement("PointIndexes")) {
        std::vector<int> read;
        ParseIntList(e->GetValue(), ',', 0, read);
        pointIndexes.insert(pointIndexes.end(), read.begin(), read.end());
    }
    const int degree = group->GetInt("SplineDegree", 0);
    std::vector<double> weights, knots;
    GetElementDoubleList(*group, "SplineWeights", 0.0, weights);
    GetElementDoubleList(*group, "SplineKnots", 0.0, knots);
    if (degree > 0) {
        auto data = std::make_shared<SplineData>();
        data->degree = degree;
        data->weights = std::move(weights);
        data->knots = std::move(knots);
        splineData = std::move(data);
    }
    return IsValid();
}

// ------------------------------------------------------------------ curves

Ellipse3d DrawingShape::S_GetCircleEllipse(const DrawingGeometry& drawing, const Vec2d& centre, const Vec2d& point) {
    const Vec2d d = point - centre;
    return {drawing.ToWorld(centre), ToWorldVector(drawing, d), ToWorldVector(drawing, Vec2d(-d.y, d.x))};
}

Ellipse3d DrawingShape::GetCircleCurve(const DrawingGeometry& drawing) const {
    return S_GetCircleEllipse(drawing, drawing.GetPoint(pointIndexes[0]), drawing.GetPoint(pointIndexes[1]));
}

Ellipse3d DrawingShape::GetEllipseCurve(const DrawingGeometry& drawing) const {
    const Vec2d c = drawing.GetPoint(pointIndexes[0]);
    return {drawing.ToWorld(c), ToWorldVector(drawing, drawing.GetPoint(pointIndexes[1]) - c),
            ToWorldVector(drawing, drawing.GetPoint(pointIndexes[2]) - c)};
}

EllipseArc3d DrawingShape::GetEllipseArcCurve(const DrawingGeometry& drawing) const {
    const Vec2d c = drawing.GetPoint(pointIndexes[0]);
    const auto [start, end] =
        EllipseArcAngles(c, drawing.GetPoint(pointIndexes[1]), drawing.GetPoint(pointIndexes[2]),
                         drawing.GetPoint(pointIndexes[3]), drawing.GetPoint(pointIndexes[4]));
    return {GetEllipseCurve(drawing), start, end};
}

Vec2d DrawingShape::GetCircleArcCentre(const DrawingGeometry& drawing) const {
    const ArcPoints a = GetArcPoints(drawing, *this);
    if (a.kind == ArcCase::FullCircle) return (a.p0 + a.p1) / 2.0;
    return Circumcentre(a.p0, a.p1, a.p2);
}

EllipseArc3d DrawingShape::GetCircleArcCurve(const DrawingGeometry& drawing) const {
    const ArcPoints a = GetArcPoints(drawing, *this);
    switch (a.kind) {
        case ArcCase::FullCircle:
            return {S_GetCircleEllipse(drawing, (a.p0 + a.p1) / 2.0, a.p0), 0.0, kTwoPi};
        case ArcCase::Straight: {
            const double b = (a.p0 - a.p1).Length(), cd = (a.p1 - a.p2).Length(), d = (a.p2 - a.p0).Length();
            Vec2d from = a.p2, to = a.p0;
            if (b > cd && b > d) {
                from = a.p0;
                to = a.p1;
            } else if (cd > d) {
                from = a.p1;
                to = a.p2;
            }
            const Vec3d centre = drawing.ToWorld((from + to) / 2.0);
            return {Ellipse3d(centre, drawing.ToWorld(from) - centre, Vec3d(0, 0, 0)), 0.0, std::numbers::pi};
        }
        case ArcCase::Proper:
        default: {
            const Vec2d c = Circumcentre(a.p0, a.p1, a.p2);
            const Vec2d v0 = a.p0 - c, v2 = a.p2 - c;
            const double sweep = a.cross > 0 ? CcwAngle(v0, v2) : -CcwAngle(v2, v0);
            return {Ellipse3d(drawing.ToWorld(c), ToWorldVector(drawing, v0), ToWorldVector(drawing, Vec2d(-v0.y, v0.x))),
                    0.0, sweep};
        }
    }
}

SplineImpl<Vec2d> DrawingShape::GetSpline2d(const DrawingGeometry& drawing) const {
    if (!splineData) return {};
    std::vector<Vec2d> points;
    for (const std::int32_t i : pointIndexes) points.push_back(drawing.GetPoint(i));
    return {std::move(points), splineData->degree, splineData->weights, splineData->knots};
}

SplineImpl<Vec3d> DrawingShape::GetSpline3d(const DrawingGeometry& drawing) const {
    if (!splineData) return {};
    std::vector<Vec3d> points;
    for (const std::int32_t i : pointIndexes) points.push_back(drawing.GetPointPosition(i));
    return {std::move(points), splineData->degree, splineData->weights, splineData->knots};
}

Curve3d DrawingShape::GetEdgeInfo(const DrawingGeometry& drawing) const {
    Curve3d edge;
    if (!IsValid()) return edge;
    switch (type) {
        case DrawingShapeLine:
            edge.SetLine(LineSeg3d(drawing.GetPointPosition(pointIndexes[0]), drawing.GetPointPosition(pointIndexes[1])));
            break;
        case DrawingShapeCircle:
            edge.SetEllipse(GetCircleCurve(drawing));
            break;
        case DrawingShapeCircleArc:
            edge.SetEllipseArc(GetCircleArcCurve(drawing));
            break;
        case DrawingShapeEllipse:
            edge.SetEllipse(GetEllipseCurve(drawing));
            break;
        case DrawingShapeEllipseArc:
            edge.SetEllipseArc(GetEllipseArcCurve(drawing));
            break;
        case DrawingShapeSpline:
            edge.SetSpline(GetSpline3d(drawing));
            break;
        default:
            break;
    }
    return edge;
}

std::vector<DrawingShape::DrawnPoint> DrawingShape::GetSubdividedPoints(const DrawingGeometry& drawing,
                                                                        int count) const {
    if (type != DrawingShapeLine) return GetDrawnPoints(drawing, count);
    if (!IsValid()) return {};
    const Vec2d s = drawing.GetPoint(pointIndexes[0]), e = drawing.GetPoint(pointIndexes[1]);
    std::vector<DrawnPoint> out{Drawn(s, pointIndexes[0])};
    const double length = (e - s).Length();
    const Vec2d u = length > 0 ? (e - s) / length : Vec2d(0, 0);
    for (int i = 1; i < count; ++i) out.push_back(Drawn(s + u * (length * (static_cast<double>(i) / count)), -1));
    out.push_back(Drawn(e, pointIndexes[1]));
    return out;
}

std::vector<DrawingShape::DrawnPoint> DrawingShape::GetDrawnPoints(const DrawingGeometry& drawing, int count) const {
    std::vector<DrawnPoint> out;
    if (!IsValid()) return out;
    const std::vector<std::int32_t>& ix = pointIndexes;
    switch (type) {
        case DrawingShapeLine:
            out.push_back(Drawn(drawing.GetPoint(ix[0]), ix[0]));
            out.push_back(Drawn(drawing.GetPoint(ix[1]), ix[1]));
            break;
        case DrawingShapeCircle: {
            const Vec2d q = drawing.GetPoint(ix[0]), p = drawing.GetPoint(ix[1]);
            out.push_back(Drawn(p, ix[1]));
            for (int i = 1; i < count; ++i) out.push_back(Drawn(q + Rotate(p - q, kTwoPi * i / count), -1));
            out.push_back(Drawn(p, ix[1]));
            break;
        }
        case DrawingShapeCircleArc: {
            const ArcPoints a = GetArcPoints(drawing, *this);
            if (count <= 2 || a.kind == ArcCase::Straight) {
                out = {Drawn(a.p0, ix[0]), Drawn(a.p1, ix[1]), Drawn(a.p2, ix[2])};
                break;
            }
            if (a.kind == ArcCase::FullCircle) {
                const Vec2d o = (a.p0 + a.p1) / 2.0;
                const double step = kTwoPi / count;
                const int h = count / 2;
                out.push_back(Drawn(a.p0, -1));
                for (int i = 1; i < h; ++i) out.push_back(Drawn(o + Rotate(a.p0 - o, i * step), -1));
                out.push_back(Drawn(a.p1, -1));
                for (int i = h + 1; i < count; ++i) out.push_back(Drawn(o + Rotate(a.p0 - o, i * step), -1));
                out.push_back(Drawn(a.p2, -1));
                break;
            }
            const Vec2d c = Circumcentre(a.p0, a.p1, a.p2);
            const Vec2d v0 = a.p0 - c, v1 = a.p1 - c, v2 = a.p2 - c;
            double a2 = CcwAngle(v0, v2), a1 = CcwAngle(v0, v1);
            if (!(a2 > a1)) {
                a2 -= kTwoPi;
                a1 -= kTwoPi;
            }
            const double m = std::floor(a1 / a2 * count + 0.5);
            int k1 = static_cast<int>(std::min<double>(count - 1, std::isfinite(m) ? m : 0.0));
            if (k1 <= 0) k1 = 1;
            const int k2 = count - k1;
            out.push_back(Drawn(a.p0, ix[0]));
            for (int i = 1; i < k1; ++i) out.push_back(Drawn(c + Rotate(v0, i * a1 / k1), -1));
            out.push_back(Drawn(a.p1, ix[1]));
            for (int i = 1; i < k2; ++i) out.push_back(Drawn(c + Rotate(v1, i * (a2 - a1) / k2), -1));
            out.push_back(Drawn(a.p2, ix[2]));
            break;
        }
        case DrawingShapeEllipse: {
            const Vec2d c = drawing.GetPoint(ix[0]), a1 = drawing.GetPoint(ix[1]), a2 = drawing.GetPoint(ix[2]);
            const double step = kTwoPi / count;
            const int q = count / 4;
            const auto at = [&](int i) { return c + (a1 - c) * std::cos(i * step) + (a2 - c) * std::sin(i * step); };
            out.push_back(Drawn(a1, ix[1]));
            for (int i = 1; i < q; ++i) out.push_back(Drawn(at(i), -1));
            out.push_back(Drawn(a2, ix[2]));
            for (int i = q + 1; i < count; ++i) out.push_back(Drawn(at(i), -1));
            out.push_back(Drawn(a1, ix[1]));
            break;
        }
        case DrawingShapeEllipseArc: {
            const Vec2d c = drawing.GetPoint(ix[0]), a1 = drawing.GetPoint(ix[1]), a2 = drawing.GetPoint(ix[2]);
            const auto [start, end] = EllipseArcAngles(c, a1, a2, drawing.GetPoint(ix[3]), drawing.GetPoint(ix[4]));
            for (int i = 0; i <= count; ++i) {
                const double t = start + (end - start) / count * i;
                out.push_back(Drawn(c + (a1 - c) * std::cos(t) + (a2 - c) * std::sin(t), -1));
            }
            break;
        }
        case DrawingShapeSpline: {
            const SplineImpl<Vec2d> spline = GetSpline2d(drawing);
            const double a = splineData->knots.front(), b = splineData->knots.back();
            for (int i = 0; i < count; ++i) {
                out.push_back(Drawn(EvaluateBezierPoint(spline, a + i * (b - a) / count, Vec2d(0, 0)), -1));
            }
            out.push_back(Drawn(EvaluateBezierPoint(spline, b, Vec2d(0, 0)), -1));
            break;
        }
        default:
            break;
    }
    return out;
}

std::vector<LineSeg2d> DrawingShape::S_ToLineSegments2d(const std::vector<DrawnPoint>& points) {
    std::vector<LineSeg2d> out;
    for (std::size_t i = 1; i < points.size(); ++i) out.emplace_back(points[i - 1].position, points[i].position);
    return out;
}

std::vector<LineSeg3d> DrawingShape::S_ToLineSegments3d(const DrawingGeometry& drawing,
                                                        const std::vector<DrawnPoint>& points) {
    std::vector<LineSeg3d> out;
    for (std::size_t i = 1; i < points.size(); ++i) {
        out.emplace_back(drawing.ToWorld(points[i - 1].position), drawing.ToWorld(points[i].position));
    }
    return out;
}

// ---------------------------------------------------------------- measures

BoundingBoxImpl<Vec3d> DrawingShape::GetBoundingBox(const DrawingGeometry& drawing) const {
    BoundingBoxImpl<Vec3d> box;
    if (!IsValid()) return box;
    switch (type) {
        case DrawingShapeLine:
            box.ExpandToInclude(drawing.GetPointPosition(pointIndexes[0]));
            box.ExpandToInclude(drawing.GetPointPosition(pointIndexes[1]));
            break;
        case DrawingShapeCircle:
            box = GetCircleCurve(drawing).GetBoundingBox();
            break;
        case DrawingShapeCircleArc: {
            const ArcPoints a = GetArcPoints(drawing, *this);
            if (a.kind == ArcCase::FullCircle) {
                box = S_GetCircleEllipse(drawing, (a.p0 + a.p1) / 2.0, a.p0).GetBoundingBox();
            } else if (a.kind == ArcCase::Straight) {
                for (const Vec2d& p : {a.p0, a.p1, a.p2}) box.ExpandToInclude(drawing.ToWorld(p));
            } else {
                box = GetCircleArcCurve(drawing).GetBoundingBox();
            }
            break;
        }
        case DrawingShapeEllipse:
            box = GetEllipseCurve(drawing).GetBoundingBox();
            break;
        case DrawingShapeEllipseArc:
            box = GetEllipseArcCurve(drawing).GetBoundingBox();
            break;
        case DrawingShapeSpline:
            for (const std::int32_t i : pointIndexes) box.ExpandToInclude(drawing.GetPointPosition(i));
            break;
        default:
            break;
    }
    return box;
}

BoundingSphereImpl<Vec3d> DrawingShape::GetBoundingSphere(const DrawingGeometry& drawing) const {
    BoundingSphereImpl<Vec3d> sphere;
    if (!IsValid()) return sphere;
    switch (type) {
        case DrawingShapeLine:
            sphere.ExpandToInclude(drawing.GetPointPosition(pointIndexes[0]));
            sphere.ExpandToInclude(drawing.GetPointPosition(pointIndexes[1]));
            break;
        case DrawingShapeCircle:
            sphere = GetCircleCurve(drawing).GetBoundingSphere();
            break;
        case DrawingShapeCircleArc: {
            const ArcPoints a = GetArcPoints(drawing, *this);
            if (a.kind == ArcCase::FullCircle) {
                sphere = S_GetCircleEllipse(drawing, (a.p0 + a.p1) / 2.0, a.p0).GetBoundingSphere();
            } else if (a.kind == ArcCase::Straight) {
                BoundingBoxImpl<Vec3d> box;
                for (const Vec2d& p : {a.p0, a.p1, a.p2}) box.ExpandToInclude(drawing.ToWorld(p));
                sphere.ExpandToIncludeBox(box);
            } else {
                sphere = GetCircleArcCurve(drawing).GetBoundingSphere();
            }
            break;
        }
        case DrawingShapeEllipse:
            sphere = GetEllipseCurve(drawing).GetBoundingSphere();
            break;
        case DrawingShapeEllipseArc:
            sphere = GetEllipseArcCurve(drawing).GetBoundingSphere();
            break;
        case DrawingShapeSpline:
            for (const std::int32_t i : pointIndexes) sphere.ExpandToInclude(drawing.GetPointPosition(i));
            break;
        default:
            break;
    }
    return sphere;
}

std::pair<Vec3d, double> DrawingShape::GetCentroidAndLength(const DrawingGeometry& drawing) const {
    if (!IsValid()) return {Vec3d(0, 0, 0), 0.0};
    switch (type) {
        case DrawingShapeLine: {
            const Vec3d a = drawing.GetPointPosition(pointIndexes[0]), b = drawing.GetPointPosition(pointIndexes[1]);
            return {(a + b) / 2.0, (b - a).Length()};
        }
        case DrawingShapeCircle: {
            const Vec3d c = drawing.GetPointPosition(pointIndexes[0]), p = drawing.GetPointPosition(pointIndexes[1]);
            return {c, kTwoPi * (p - c).Length()};
        }
        case DrawingShapeCircleArc: {
            const ArcPoints a = GetArcPoints(drawing, *this);
            if (a.kind == ArcCase::FullCircle) {
                const Vec2d o = (a.p0 + a.p1) / 2.0;
                return {drawing.ToWorld(o), S_GetCircleEllipse(drawing, o, a.p0).GetLength()};
            }
            if (a.kind == ArcCase::Straight) {
                const Vec3d s = drawing.ToWorld(a.p0), e = drawing.ToWorld(a.p2);
                return {(s + e) / 2.0, (e - s).Length()};
            }
            return GetCircleArcCurve(drawing).GetCentroid();
        }
        case DrawingShapeEllipse:
            return {drawing.GetPointPosition(pointIndexes[0]), GetEllipseCurve(drawing).GetLength()};
        case DrawingShapeEllipseArc:
            return GetEllipseArcCurve(drawing).GetCentroid();
        case DrawingShapeSpline:
            return Spline::S_GetCentroid(GetSpline3d(drawing), 8);
        default:
            return {Vec3d(0, 0, 0), 0.0};
    }
}

std::vector<DrawingShape> DrawingShape::S_Split(DrawingGeometry& drawing, const DrawingShape& shape) {
    if (!shape.IsValid()) return {};
    // Copies: adding points may move the drawing's point list.
    const std::vector<std::int32_t> ix = shape.pointIndexes;
    std::vector<Vec2d> p;
    for (const std::int32_t i : ix) p.push_back(drawing.GetPoint(i));
    const auto add = [&drawing](const Vec2d& v) { return drawing.AddPoint(v); };
    switch (shape.type) {
        case DrawingShapeLine: {
            const int m = add((p[0] + p[1]) / 2.0);
            return {S_CreateLine(ix[0], m), S_CreateLine(m, ix[1])};
        }
        case DrawingShapeCircle: {
            const Vec2d q = p[0], d = p[1] - q;
            const int a = add(q + Vec2d(-d.y, d.x));
            const int b = add(q - d);
            const int c = add(q + Vec2d(d.y, -d.x));
            return {S_CreateCircleArc(ix[1], a, b), S_CreateCircleArc(b, c, ix[1])};
        }
        case DrawingShapeCircleArc: {
            const ArcPoints arc = GetArcPoints(drawing, shape);
            Vec2d ma, mb;
            if (arc.kind == ArcCase::FullCircle) {
                const Vec2d o = (p[0] + p[1]) / 2.0, w = p[0] - o, n(-w.y, w.x);
                ma = o + n;
                mb = o - n;
            } else if (arc.kind == ArcCase::Straight) {
                ma = (p[0] + p[1]) / 2.0;
                mb = (p[1] + p[2]) / 2.0;
            } else {
                const Vec2d c = Circumcentre(p[0], p[1], p[2]);
                const Vec2d v0 = p[0] - c, v1 = p[1] - c, v2 = p[2] - c;
                const double A = CcwAngle(v0, v2), B = CcwAngle(v0, v1), W = CcwAngle(v1, v2);
                if (A > B) {
                    ma = c + Rotate(v0, B / 2.0);
                    mb = c + Rotate(v1, W / 2.0);
                } else {
                    ma = c + Rotate(v0, (B - kTwoPi) / 2.0);
                    mb = c + Rotate(v1, (W - kTwoPi) / 2.0);
                }
            }
            const int a = add(ma);
            const int b = add(mb);
            return {S_CreateCircleArc(ix[0], a, ix[1]), S_CreateCircleArc(ix[1], b, ix[2])};
        }
        case DrawingShapeEllipse: {
            std::vector<int> n;
            for (const int k : {0, 1, 2, 1, 2, 0, 1, 2, 2, 1}) n.push_back(add(p[static_cast<std::size_t>(k)]));
            return {S_CreateEllipseArc(n[0], n[1], n[2], n[3], n[4]), S_CreateEllipseArc(n[5], n[6], n[7], n[8], n[9])};
        }
        case DrawingShapeEllipseArc: {
            const Vec2d c = p[0], a1 = p[1], a2 = p[2];
            const Vec2d su = BasisCoordinates(a1 - c, a2 - c, p[3] - c);
            const Vec2d eu = BasisCoordinates(a1 - c, a2 - c, p[4] - c);
            const double s = std::atan2(su.y, su.x);
            double e = std::atan2(eu.y, eu.x);
            if (s > e) e += kTwoPi;
            const double mid = (s + e) / 2.0;
            const Vec2d m = c + (a1 - c) * std::cos(mid) + (a2 - c) * std::sin(mid);
            std::vector<int> n;
            for (const Vec2d& v : {c, a1, a2, p[3], m, c, a1, a2, m, p[4]}) n.push_back(add(v));
            return {S_CreateEllipseArc(n[0], n[1], n[2], n[3], n[4]), S_CreateEllipseArc(n[5], n[6], n[7], n[8], n[9])};
        }
        default:
            return {};
    }
}

// -------------------------------------------------------- plane group bounds

DrawingPlaneGroupBounds::DrawingPlaneGroupBounds(const std::vector<const DrawingGeometry*>& drawings) {
    if (drawings.empty() || drawings.front() == nullptr) return;
    const DrawingGeometry& first = *drawings.front();
    drawingCount = static_cast<std::int32_t>(drawings.size());
    origin = first.GetOrigin();
    xAxis = first.GetXAxis();
    yAxis = first.GetYAxis();
    normal = first.GetNormal();
    const double big = std::numeric_limits<double>::max();
    double maxX = -big, maxY = -big;
    minX = big;
    minY = big;
    for (const DrawingGeometry* d : drawings) {
        if (d == nullptr) continue;
        for (const Vec3d& corner : d->outlineData.Get(*d)->corners) {
            const Vec2d uv = Vec3d::S_GetPlanarCoordinates(xAxis, yAxis, corner - origin);
            minX = std::min(minX, uv.x);
            minY = std::min(minY, uv.y);
            maxX = std::max(maxX, uv.x);
            maxY = std::max(maxY, uv.y);
        }
    }
    width = maxX - minX;
    height = maxY - minY;
    const auto at = [&](double u, double v) { return origin + xAxis * u + yAxis * v; };
    corners[0] = at(minX, minY);
    corners[1] = at(maxX, minY);
    corners[2] = at(minX, maxY);
    corners[3] = at(maxX, maxY);
}

double DrawingPlaneGroupBounds::GetDistanceOutside(const Vec3d& point) const {
    return GetDistanceOutside(Vec3d::S_GetPlanarCoordinates(xAxis, yAxis, point - origin));
}

double DrawingPlaneGroupBounds::GetDistanceOutside(const Vec2d& p) const {
    const auto axis = [](double value, double lo, double size) {
        if (value < lo) return lo - value;
        if (value > lo + size) return value - (lo + size);
        return 0.0;
    };
    return std::max(axis(p.x, minX, width), axis(p.y, minY, height));
}

}  // namespace geometry
