#include "geometry/BezierGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"
#include "math/Curve3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace geometry {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void Raise(double& best, double value) {
    if (value > best) best = value;
}

void SortUnique(std::vector<int>& indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
}

void ExpandAlongAxes(BoundingBoxImpl<Vec3d>& box, const Vec3d& p, const Vec3d& x, const Vec3d& y, const Vec3d& z) {
    box.ExpandToInclude(Vec3d(p.Dot(x), p.Dot(y), p.Dot(z)));
}

// The point of the piece s-e nearest to p; s for a piece shorter than 1e-6.
Vec3d NearestOnPiece(const Vec3d& s, const Vec3d& e, const Vec3d& p) {
    Vec3d direction = e - s;
    const double length = direction.Normalize();
    if (!(length >= 1e-6)) return s;
    const double t = std::clamp((p - s).Dot(direction), 0.0, length);
    return s + direction * t;
}

}  // namespace

BezierGeometry::BezierGeometry() = default;

BezierGeometry::BezierGeometry(const BezierGeometry& other) = default;

BezierGeometry::BezierGeometry(std::vector<Vec3d> vertices) { SetVertices(std::move(vertices)); }

BezierGeometry::BezierGeometry(std::vector<Vec3d> vertices, std::vector<double> smoothness) {
    SetVertices(std::move(vertices), std::move(smoothness));
}

BezierGeometry::~BezierGeometry() = default;

double BezierGeometry::GetSegmentLength(int segment) const {
    return IsSegmentIndex(segment) && static_cast<std::size_t>(segment) < segmentLengths_.size()
               ? segmentLengths_[static_cast<std::size_t>(segment)]
               : 0.0;
}

double BezierGeometry::GetSmoothness(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < smoothness_.size()
               ? smoothness_[static_cast<std::size_t>(index)]
               : 1.0;
}

bool BezierGeometry::IsVertexSharp(int index) const {
    return IsVertexIndex(index) && static_cast<std::size_t>(index) < smoothness_.size() &&
           smoothness_[static_cast<std::size_t>(index)] == 0.0;
}

void BezierGeometry::SetMaxSubdivisionDepth(int depth) {
    maxSubdivisionDepth_ = depth;
    UpdateCurveData();
}

double BezierGeometry::GetDefaultSmoothness(int index) const {
    const auto size = static_cast<long long>(smoothness_.size());
    const bool before = index - 1 >= 0 && index - 1 < size;
    const bool at = index >= 0 && index < size;
    if (before && at) {
        return (smoothness_[static_cast<std::size_t>(index) - 1] + smoothness_[static_cast<std::size_t>(index)]) / 2.0;
    }
    if (before) return smoothness_[static_cast<std::size_t>(index) - 1];
    if (at) return smoothness_[static_cast<std::size_t>(index)];
    return 1.0;
}

const std::vector<Vec3d>& BezierGeometry::GetSegmentPoints(int segment) const {
    static const std::vector<Vec3d> none;
    if (segment < 0 || static_cast<std::size_t>(segment) >= segmentPoints_.size()) return none;
    return segmentPoints_[static_cast<std::size_t>(segment)];
}

const std::vector<double>& BezierGeometry::GetSegmentParameters(int segment) const {
    static const std::vector<double> none;
    if (segment < 0 || static_cast<std::size_t>(segment) >= segmentParameters_.size()) return none;
    return segmentParameters_[static_cast<std::size_t>(segment)];
}

void BezierGeometry::GetControlPoints(int segment, Vec3d (&points)[4]) const {
    const auto j = static_cast<std::size_t>(segment);
    points[0] = vertices_[j];
    points[3] = vertices_[j + 1];
    points[1] = points[0] + (j < outHandles_.size() ? outHandles_[j] : Vec3d());
    points[2] = points[3] + (j + 1 < inHandles_.size() ? inHandles_[j + 1] : Vec3d());
}

SplineImpl<Vec3d> BezierGeometry::GetSegmentSpline(int segment) const {
    if (!IsSegmentIndex(segment)) return {};
    Vec3d p[4];
    GetControlPoints(segment, p);
    return SplineImpl<Vec3d>({p[0], p[1], p[2], p[3]}, 3, {1.0, 1.0, 1.0, 1.0}, {0, 0, 0, 0, 1, 1, 1, 1});
}

int BezierGeometry::LocateDistance(double s, int* piece, double* offset) const {
    const int segments = static_cast<int>(segmentLengths_.size());
    if (!(s >= 0.0)) return -1;
    if (s > length_) return segments;
    for (int j = 0; j < segments; ++j) {
        const std::vector<double>& lengths = segmentPieceLengths_[static_cast<std::size_t>(j)];
        if (s >= segmentLengths_[static_cast<std::size_t>(j)] || lengths.empty()) {
            if (s >= segmentLengths_[static_cast<std::size_t>(j)]) s -= segmentLengths_[static_cast<std::size_t>(j)];
            continue;
        }
        int k = static_cast<int>(lengths.size()) - 1;
        double within = lengths.back();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (s <= lengths[i]) {
                k = static_cast<int>(i);
                within = s;
                break;
            }
            s -= lengths[i];
        }
        if (piece) *piece = k;
        if (offset) *offset = within;
        return j;
    }
    return segments;
}

Vec3d BezierGeometry::GetPieceStart(int segment, int piece) const {
    if (piece == 0) return vertices_[static_cast<std::size_t>(segment)];
    return segmentPoints_[static_cast<std::size_t>(segment)][static_cast<std::size_t>(piece) - 1];
}

Vec3d BezierGeometry::GetPointAtLocation(int segment, int piece, double offset) const {
    if (segment < 0 || segment >= static_cast<int>(segmentPoints_.size())) return Vec3d(GetEndPoint());
    const Vec3d start = GetPieceStart(segment, piece);
    Vec3d direction = segmentPoints_[static_cast<std::size_t>(segment)][static_cast<std::size_t>(piece)] - start;
    direction.Normalize();
    return start + direction * offset;
}

std::vector<int> BezierGeometry::GetComponentVertexIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            indices.push_back(id.index);
        } else if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) {
            indices.push_back(id.index);
            indices.push_back(id.index + 1);
        }
    }
    SortUnique(indices);
    return indices;
}

double BezierGeometry::GetFurthestDistanceOfSegment(const Vec3d& point, int segment) const {
    if (!IsSegmentIndex(segment) || static_cast<std::size_t>(segment) >= segmentPoints_.size()) return kNone;
    const std::vector<Vec3d>& points = segmentPoints_[static_cast<std::size_t>(segment)];
    if (points.empty()) return kNone;
    std::size_t farthest = 0;
    double e = (points[0] - point).LengthSquared();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = (points[i] - point).LengthSquared();
        if (d > e) {
            e = d;
            farthest = i;
        }
    }
    double f = segmentParameters_[static_cast<std::size_t>(segment)][farthest];
    if (f == 0.0 || f == 1.0) return std::sqrt(e);

    const SplineImpl<Vec3d> spline = GetSegmentSpline(segment);
    const auto squared = [&](double t) { return (EvaluateBezierPoint(spline, t, Vec3d()) - point).LengthSquared(); };
    double g = 1.0 / static_cast<double>(points.size());
    while (g > 1e-4) {
        const double h = g / 2.0;
        const double m = squared(f);
        const double u = (f - h >= 0.0 && f - h <= 1.0) ? squared(f - h) : -1.0;
        const double w = (f + h >= 0.0 && f + h <= 1.0) ? squared(f + h) : -1.0;
        if (u < m && w < m) {
            g = h;
        } else if (u > m) {
            f -= h;
            e = u;
        } else if (w > m) {
            f += h;
            e = w;
        } else {
            // A tie (or NaN) is a top too: moving to a nearer neighbour could
            // swing back and forth for ever.
            g = h;
        }
    }
    return e < 0.0 ? kNone : std::sqrt(e);
}

double BezierGeometry::GetFurthestSignedDistanceOfSegment(const Vec3d& direction, int segment) const {
    if (!IsSegmentIndex(segment)) return kNaN;
    Vec3d p[4];
    GetControlPoints(segment, p);
    const double a = direction.Dot(p[1] - p[0]);
    const double b = direction.Dot(p[2] - p[1]);
    const double c = direction.Dot(p[3] - p[2]);
    double best = std::max(direction.Dot(p[0]), direction.Dot(p[3]));
    const SplineImpl<Vec3d> spline = GetSegmentSpline(segment);
    const auto consider = [&](double t) {
        if (t >= 0.0 && t <= 1.0) Raise(best, direction.Dot(EvaluateBezierPoint(spline, t, Vec3d())));
    };
    const double quadratic = a - 2.0 * b + c;
    const double linear = 2.0 * (b - a);
    if (quadratic != 0.0) {
        const double discriminant = linear * linear - 4.0 * quadratic * a;
        if (discriminant >= 0.0) {
            const double root = std::sqrt(discriminant);
            consider((-linear + root) / (2.0 * quadratic));
            consider((-linear - root) / (2.0 * quadratic));
        }
    } else if (linear != 0.0) {
        // The derivative is linear: a symmetric arch peaks at its one root.
        consider(-a / linear);
    }
    return best;
}

Geometry* BezierGeometry::Clone() const { return new BezierGeometry(*this); }

std::string BezierGeometry::GetTypeName() const { return S_GetTypeName(); }

bool BezierGeometry::ReadXml(const xml::Group* group) {
    length_ = 0.0;
    if (group == nullptr) return false;
    if (const xml::Element* smoothness = group->GetElement("SmoothnessPerVertex")) {
        smoothness_.clear();
        ParseNumberList(smoothness->GetValue(), ',', 1.0, smoothness_);
    }
    maxSubdivisionDepth_ = group->GetInt("MaxSubdivisionDepth", kDefaultSubdivisionDepth);
    return PolylineGeometry::ReadXml(group);
}

bool BezierGeometry::WriteXml(xml::Group* group) const {
    if (!PolylineGeometry::WriteXml(group)) return false;
    group->AddElement(MakeDoubleListElement("SmoothnessPerVertex", smoothness_));
    group->AddElement(
        std::make_unique<xml::Element>("MaxSubdivisionDepth", FormatInt(maxSubdivisionDepth_), xml::IntType));
    return true;
}

Curve3d BezierGeometry::GetComponentShape(const ComponentID& id) const {
    Curve3d shape;
    if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) shape.SetSpline(GetSegmentSpline(id.index));
    return shape;
}

SplineImpl<Vec3d> BezierGeometry::GetCurveSegmentSpline(const ComponentID& id) const {
    if (id.kind != ComponentCurve || !IsSegmentIndex(id.index)) return {};
    return GetSegmentSpline(id.index);
}

void BezierGeometry::ForEachCurveSegment(const std::function<void(const SplineImpl<Vec3d>&)>& fn) const {
    for (int j = 0; j < GetSegmentCount(); ++j) fn(GetSegmentSpline(j));
}

bool BezierGeometry::HasCurveSegments() const { return vertices_.size() > 1; }

int BezierGeometry::GetComponentCount(int kindMask) const {
    int count = 0;
    if (kindMask & ComponentVertex) count += GetVertexCount();
    if (kindMask & ComponentCurve) count += GetSegmentCount();
    return count;
}

std::vector<ComponentID> BezierGeometry::GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const {
    if (ids.empty()) return {};
    std::vector<ComponentID> result = ids;
    std::vector<ComponentID> others;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentVertex) others.push_back(id);
    }
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    for (const int i : GetConnectedVertexIndices(others)) {
        result.emplace_back(objectId, ComponentVertex, geometryIndex, i);
    }
    for (int j = 0; j < GetSegmentCount(); ++j) result.emplace_back(objectId, ComponentCurve, geometryIndex, j);
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

std::vector<int> BezierGeometry::GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    const int n = GetVertexCount();
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) {
            indices.push_back(id.index);
            indices.push_back(id.index + 1);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            if (id.index > 0) indices.push_back(id.index - 1);
            if (id.index < n - 1) indices.push_back(id.index + 1);
        }
    }
    SortUnique(indices);
    return indices;
}

std::vector<int> BezierGeometry::GetConnectedCurveSegmentIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    const int n = GetVertexCount();
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) {
            if (id.index > 0) indices.push_back(id.index - 1);
            if (id.index < n - 2) indices.push_back(id.index + 1);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            if (id.index > 0) indices.push_back(id.index - 1);
            if (id.index < n - 1) indices.push_back(id.index);
        }
    }
    SortUnique(indices);
    return indices;
}

float BezierGeometry::GetBoundingRadius() const { return static_cast<float>(sphere_.radius); }

BoundingBoxImpl<Vec3d> BezierGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return bounds_;
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            const double r = GetVertexRadius();
            if (r < 0.0) continue;
            const Vec3d& v = vertices_[static_cast<std::size_t>(id.index)];
            box.ExpandToInclude(v - Vec3d(r, r, r));
            box.ExpandToInclude(v + Vec3d(r, r, r));
        } else if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) {
            Vec3d p[4];
            GetControlPoints(id.index, p);
            for (const Vec3d& q : p) box.ExpandToInclude(q);
        }
    }
    return box;
}

BoundingBoxImpl<Vec3d> BezierGeometry::GetBoundingBox() const { return bounds_; }

BoundingSphereImpl<Vec3d> BezierGeometry::GetBoundingSphere() const { return sphere_; }

BoundingBoxImpl<Vec3d> BezierGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                               const Vec3d& yAxis, const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (const Vec3d& v : vertices_) ExpandAlongAxes(box, v, xAxis, yAxis, zAxis);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            ExpandAlongAxes(box, vertices_[static_cast<std::size_t>(id.index)], xAxis, yAxis, zAxis);
        } else if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) {
            Vec3d p[4];
            GetControlPoints(id.index, p);
            for (const Vec3d& q : p) ExpandAlongAxes(box, q, xAxis, yAxis, zAxis);
        }
    }
    return box;
}

double BezierGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetFurthestDistanceFromPoint(point);
        if (id.kind == ComponentVertex) {
            if (IsVertexIndex(id.index)) Raise(best, (GetVertexPosition(id) - point).Length());
        } else if (id.kind == ComponentCurve) {
            Raise(best, GetFurthestDistanceOfSegment(point, id.index));
        } else {
            return kNaN;
        }
    }
    return best;
}

double BezierGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    if (vertices_.empty()) return kNaN;
    if (vertices_.size() == 1) return (vertices_[0] - point).Length();
    double best = kNone;
    for (int j = 0; j < GetSegmentCount(); ++j) Raise(best, GetFurthestDistanceOfSegment(point, j));
    return best;
}

double BezierGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                            const std::vector<ComponentID>& ids) const {
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetFurthestSignedDistanceInDirection(direction);
        if (id.kind == ComponentVertex) {
            if (IsVertexIndex(id.index)) Raise(best, direction.Dot(GetVertexPosition(id)));
        } else if (id.kind == ComponentCurve) {
            if (IsSegmentIndex(id.index)) Raise(best, GetFurthestSignedDistanceOfSegment(direction, id.index));
        } else {
            return kNaN;
        }
    }
    return best;
}

double BezierGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    double best = kNone;
    for (int j = 0; j < GetSegmentCount(); ++j) Raise(best, GetFurthestSignedDistanceOfSegment(direction, j));
    return best;
}

std::pair<Vec3d, double> BezierGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    Vec3d sum;
    double weight = 0.0;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetCentroid();
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            sum += vertices_[static_cast<std::size_t>(id.index)];
            weight += 1.0;
        } else if (id.kind == ComponentCurve && IsSegmentIndex(id.index) &&
                   static_cast<std::size_t>(id.index) < segmentLengths_.size()) {
            const auto j = static_cast<std::size_t>(id.index);
            sum += segmentCentres_[j] * segmentLengths_[j];
            weight += segmentLengths_[j];
        }
    }
    if (weight == 0.0) return {Vec3d(), 0.0};
    return {sum / weight, weight};
}

std::pair<Vec3d, double> BezierGeometry::GetCentroid() const { return {centroid_, length_}; }

bool BezierGeometry::HasSameStructure(const Geometry* other) const {
    if (other == this) return true;
    const CurveGeometry* curve = other ? other->AsCurveGeometry() : nullptr;
    const BezierGeometry* bezier = curve ? curve->AsBezierGeometry() : nullptr;
    return bezier != nullptr && bezier->GetVertexCount() == GetVertexCount();
}

bool BezierGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    if (other == nullptr || !PolylineGeometry::IsEqual(other, tolerance)) return false;
    const BezierGeometry* bezier = other->AsCurveGeometry()->AsBezierGeometry();
    return bezier != nullptr && bezier->smoothness_ == smoothness_ &&
           bezier->maxSubdivisionDepth_ == maxSubdivisionDepth_;
}

BezierGeometry* BezierGeometry::AsBezierGeometry() { return this; }
const BezierGeometry* BezierGeometry::AsBezierGeometry() const { return this; }

Vec3f BezierGeometry::GetPointAtDistance(double distance) const {
    int piece = 0;
    double offset = 0.0;
    const int segment = LocateDistance(distance, &piece, &offset);
    if (segment < 0) return GetStartPoint();
    if (segment >= static_cast<int>(segmentPoints_.size())) return GetEndPoint();
    return Vec3f(GetPointAtLocation(segment, piece, offset));
}

Vec3f BezierGeometry::GetPointAtParameter(double t) const { return GetPointAtDistance(t * length_); }

Vec3f BezierGeometry::GetDirectionAtDistance(double distance) const {
    int piece = 0;
    double offset = 0.0;
    const int segment = LocateDistance(distance, &piece, &offset);
    if (segment < 0) return GetStartDirection();
    if (segment >= static_cast<int>(segmentPoints_.size())) return GetEndDirection();
    const Vec3d start = GetPieceStart(segment, piece);
    return Vec3f(
        (segmentPoints_[static_cast<std::size_t>(segment)][static_cast<std::size_t>(piece)] - start).GetNormalized());
}

Vec3f BezierGeometry::GetDirectionAtParameter(double t) const { return GetDirectionAtDistance(t * length_); }

Vec3f BezierGeometry::GetStartDirection() const {
    if (inHandles_.empty()) return {};
    Vec3f direction(inHandles_.front());
    direction.Normalize();
    return direction;
}

Vec3f BezierGeometry::GetEndDirection() const {
    if (outHandles_.empty()) return {};
    Vec3f direction(outHandles_.back());
    direction.Normalize();
    return direction;
}

double BezierGeometry::GetClosestParameterInRange(const Vec3f& point, double t0, double t1) const {
    if (vertices_.empty()) return 0.0;
    // Negative bounds would locate before the first piece.
    t0 = std::clamp(t0, 0.0, 1.0);
    t1 = std::clamp(t1, 0.0, 1.0);
    const double length = length_;
    if (!(t0 <= t1) || !(std::abs(length) > 1e-6)) return 0.0;
    const Vec3d p(point);
    const int segments = static_cast<int>(segmentPoints_.size());

    int pieceA = 0, pieceB = 0;
    double offsetA = 0.0, offsetB = 0.0;
    const int segmentA = LocateDistance(t0 * length, &pieceA, &offsetA);
    const int segmentB = LocateDistance(t1 * length, &pieceB, &offsetB);
    const Vec3d a = GetPointAtLocation(segmentA, pieceA, offsetA);
    const Vec3d b = GetPointAtLocation(segmentB, pieceB, offsetB);

    double best = (a - p).Length();
    double bestParameter = t0;
    double arc = t0 * length;  // arc length from the start to the current piece's start
    const auto step = [&](const Vec3d& s, const Vec3d& e) {
        const Vec3d f = NearestOnPiece(s, e, p);
        const double d = (f - p).Length();
        if (d < best) {
            best = d;
            bestParameter = (arc + (f - s).Length()) / length;
        }
        arc += (e - s).Length();
    };

    Vec3d lastEnd = vertices_.back();
    if (segmentA >= 0 && segmentA < segments) {
        int j = segmentA, k = pieceA;
        Vec3d start = a;
        while (true) {
            const Vec3d& pieceEnd = segmentPoints_[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            if (j == segmentB && k == pieceB) {
                step(start, b);
                break;
            }
            step(start, pieceEnd);
            start = pieceEnd;
            lastEnd = pieceEnd;
            ++k;
            while (j < segments && k >= static_cast<int>(segmentPoints_[static_cast<std::size_t>(j)].size())) {
                ++j;
                k = 0;
            }
            if (j >= segments) break;
        }
    }
    if (segmentB >= segments) step(lastEnd, b);
    return bestParameter;
}

void BezierGeometry::Reverse() {
    std::vector<double> smoothness(smoothness_.rbegin(), smoothness_.rend());
    SetVertices(std::vector<Vec3d>(vertices_.rbegin(), vertices_.rend()), std::move(smoothness));
}

void BezierGeometry::SetVertices(std::vector<Vec3d> points) {
    std::vector<double> smoothness(points.size(), 1.0);
    SetVertices(std::move(points), std::move(smoothness));
}

void BezierGeometry::InsertVertex(int index, const Vec3d& point) {
    InsertVertex(index, point, GetDefaultSmoothness(index));
}

void BezierGeometry::SetVertices(std::vector<Vec3d> points, std::vector<double> smoothness) {
    smoothness_ = std::move(smoothness);
    PolylineGeometry::SetVertices(std::move(points));
}

void BezierGeometry::InsertVertex(int index, const Vec3d& point, double smoothness) {
    if (index < 0 || index > GetVertexCount()) return;
    vertices_.insert(vertices_.begin() + index, point);
    const auto at = std::min(static_cast<std::size_t>(index), smoothness_.size());
    smoothness_.insert(smoothness_.begin() + static_cast<std::ptrdiff_t>(at), smoothness);
    UpdateCurveData();
    ExpandBounds(point);
}

bool BezierGeometry::IsVertexInRegion(int index, const PickBeam& beam) const {
    return IsVertexIndex(index) && beam.ContainsPoint(vertices_[static_cast<std::size_t>(index)]);
}

bool BezierGeometry::PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsVertexIndex(index)) return false;
    const Vec3d& vertex = vertices_[static_cast<std::size_t>(index)];
    if (!ray.TestPoint(vertex, hit)) return false;
    if (snap) *snap = vertex;
    return true;
}

double BezierGeometry::GetVertexRadius() const { return 0.0; }

void BezierGeometry::ComputeBezierHandles() {
    const std::size_t n = vertices_.size();
    inHandles_.assign(n, Vec3d());
    outHandles_.assign(n, Vec3d());
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vec3d a = vertices_[i - 1] - vertices_[i];
        const Vec3d b = vertices_[i + 1] - vertices_[i];
        const double la = a.Length();
        const double lb = b.Length();
        if (la == 0.0 || lb == 0.0) continue;
        const Vec3d tangent = (b * (la / lb) - a).GetNormalized();
        inHandles_[i] = tangent * (tangent.Dot(a) / 3.0);
        outHandles_[i] = tangent * (tangent.Dot(b) / 3.0);
    }
}

void BezierGeometry::UpdateCurveData() {
    inHandles_.clear();
    outHandles_.clear();
    segmentLengths_.clear();
    segmentCentres_.clear();
    segmentParameters_.clear();
    segmentPieceLengths_.clear();
    segmentPoints_.clear();
    const std::size_t n = vertices_.size();
    smoothness_.resize(n, 1.0);
    if (n == 0) {
        length_ = 0.0;
        centroid_ = Vec3d();
        return;
    }
    if (n == 1) {
        length_ = 0.0;
        centroid_ = vertices_[0];
        inHandles_.assign(1, Vec3d());
        outHandles_.assign(1, Vec3d());
        return;
    }
    ComputeBezierHandles();
    for (std::size_t i = 0; i < n; ++i) {
        inHandles_[i] *= smoothness_[i];
        outHandles_[i] *= smoothness_[i];
    }

    const int depth = (maxSubdivisionDepth_ < 0 || maxSubdivisionDepth_ > kMaxFlatteningDepth) ? kMaxFlatteningDepth
                                                                                               : maxSubdivisionDepth_;
    length_ = 0.0;
    Vec3d weighted;
    for (int j = 0; j + 1 < static_cast<int>(n); ++j) {
        Spline::Analysis<Vec3d> analysis = Spline::S_GetAnalysis(GetSegmentSpline(j), depth);
        const Vec3d centre =
            Vec3d::S_Midpoint(vertices_[static_cast<std::size_t>(j)], vertices_[static_cast<std::size_t>(j) + 1]);
        segmentLengths_.push_back(analysis.length);
        segmentCentres_.push_back(centre);
        segmentParameters_.push_back(std::move(analysis.parameters));
        segmentPieceLengths_.push_back(std::move(analysis.lengths));
        segmentPoints_.push_back(std::move(analysis.points));
        length_ += analysis.length;
        weighted += centre * analysis.length;
    }
    centroid_ = length_ != 0.0 ? weighted / length_ : Vec3d();
}

void BezierGeometry::OnVertexInserted(int index) {
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), smoothness_.size());
    smoothness_.insert(smoothness_.begin() + static_cast<std::ptrdiff_t>(at), GetDefaultSmoothness(index));
    UpdateCurveData();
}

void BezierGeometry::OnVertexMoved(int) { UpdateCurveData(); }

void BezierGeometry::OnVertexRemoved(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < smoothness_.size()) {
        smoothness_.erase(smoothness_.begin() + index);
    }
    UpdateCurveData();
}

void BezierGeometry::OnTranslated(const Vec3d& delta) {
    centroid_ += delta;
    for (Vec3d& c : segmentCentres_) c += delta;
    for (std::vector<Vec3d>& points : segmentPoints_) {
        for (Vec3d& p : points) p += delta;
    }
}

void BezierGeometry::OnScaledAbout(const Vec3d& centre, double factor) {
    const auto scale = [&](Vec3d& p) { p = ScalePointAbout(p, centre, factor); };
    scale(centroid_);
    for (Vec3d& c : segmentCentres_) scale(c);
    for (std::vector<Vec3d>& points : segmentPoints_) {
        for (Vec3d& p : points) scale(p);
    }
    for (Vec3d& h : inHandles_) h *= factor;
    for (Vec3d& h : outHandles_) h *= factor;
    // A negative factor mirrors through the centre; lengths stay positive.
    const double lengthScale = std::abs(factor);
    for (double& l : segmentLengths_) l *= lengthScale;
    for (std::vector<double>& lengths : segmentPieceLengths_) {
        for (double& l : lengths) l *= lengthScale;
    }
    length_ *= lengthScale;
}

void BezierGeometry::UpdateBounds() {
    bounds_ = {};
    sphere_ = {};
    const std::size_t n = vertices_.size();
    const double r = GetVertexRadius();
    const auto add = [this](const Vec3d& p) {
        bounds_.ExpandToInclude(p);
        sphere_.Merge(BoundingSphereImpl<Vec3d>(p, 0.0));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3d& v = vertices_[i];
        if (r >= 0.0) {
            bounds_.ExpandToInclude(v - Vec3d(r, r, r));
            bounds_.ExpandToInclude(v + Vec3d(r, r, r));
            sphere_.Merge(BoundingSphereImpl<Vec3d>(v, r));
        }
        if (i > 0 && i < inHandles_.size()) add(v + inHandles_[i]);
        if (i + 1 < n && i < outHandles_.size()) add(v + outHandles_[i]);
    }
}

void BezierGeometry::ExpandBounds(const Vec3d&) { UpdateBounds(); }

void BezierGeometry::TranslateBounds(const Vec3d& delta) {
    bounds_.min += delta;
    bounds_.max += delta;
    sphere_.centre += delta;
}

}  // namespace geometry
