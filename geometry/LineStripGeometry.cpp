#include "geometry/LineStripGeometry.h"

#include "math/Curve3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kEpsilon = 1e-6;

void ExpandByWidenedPoint(BoundingBoxImpl<Vec3d>& box, const Vec3d& p, double radius) {
    if (radius < 0.0) return;
    const Vec3d r(radius, radius, radius);
    box.ExpandToInclude(p - r);
    box.ExpandToInclude(p + r);
}

void ExpandAlongAxes(BoundingBoxImpl<Vec3d>& box, const Vec3d& p, const Vec3d& x, const Vec3d& y, const Vec3d& z) {
    box.ExpandToInclude(Vec3d(p.Dot(x), p.Dot(y), p.Dot(z)));
}

void SortUnique(std::vector<int>& indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
}

}  // namespace

LineStripGeometry::~LineStripGeometry() = default;

Curve3d LineStripGeometry::GetComponentShape(const ComponentID& id) const {
    Curve3d shape;
    if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) shape.SetLine(GetSegment(id.index));
    return shape;
}

LineSeg3d LineStripGeometry::GetEdgeSegment(const ComponentID& id) const {
    if (id.kind != ComponentEdge || !IsEdgeIndex(id.index)) return {};
    return GetSegment(id.index);
}

void LineStripGeometry::ForEachEdge(const std::function<void(const LineSeg3d&)>& fn) const {
    for (int i = 0; i < GetSegmentCount(); ++i) fn(GetSegment(i));
}

bool LineStripGeometry::HasEdges() const { return vertices_.size() >= 2; }

int LineStripGeometry::GetComponentCount(int kindMask) const {
    int count = 0;
    if (kindMask & ComponentVertex) count += GetVertexCount();
    if (kindMask & ComponentEdge) count += GetSegmentCount();
    return count;
}

std::vector<ComponentID> LineStripGeometry::GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const {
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
    for (const int i : GetConnectedEdgeIndices(ids)) result.emplace_back(objectId, ComponentEdge, geometryIndex, i);
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

std::vector<int> LineStripGeometry::GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    const int n = GetVertexCount();
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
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

std::vector<int> LineStripGeometry::GetConnectedEdgeIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    const int n = GetVertexCount();
    const int edges = GetSegmentCount();
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            if (id.index > 0) indices.push_back(id.index - 1);
            if (id.index < edges - 1) indices.push_back(id.index + 1);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            if (id.index > 0) indices.push_back(id.index - 1);
            if (id.index < n - 1) indices.push_back(id.index);
        }
    }
    SortUnique(indices);
    return indices;
}

float LineStripGeometry::GetBoundingRadius() const { return static_cast<float>(sphere_.radius); }

BoundingBoxImpl<Vec3d> LineStripGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return bounds_;
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            ExpandByWidenedPoint(box, vertices_[static_cast<std::size_t>(id.index)], GetVertexRadius());
        } else if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            const LineSeg3d edge = GetSegment(id.index);
            ExpandByWidenedPoint(box, edge.start, GetEdgeRadius());
            ExpandByWidenedPoint(box, edge.end, GetEdgeRadius());
        }
    }
    return box;
}

BoundingBoxImpl<Vec3d> LineStripGeometry::GetBoundingBox() const { return bounds_; }

BoundingSphereImpl<Vec3d> LineStripGeometry::GetBoundingSphere() const { return sphere_; }

BoundingBoxImpl<Vec3d> LineStripGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids,
                                                                  const Vec3d& xAxis, const Vec3d& yAxis,
                                                                  const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (const Vec3d& v : vertices_) ExpandAlongAxes(box, v, xAxis, yAxis, zAxis);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            ExpandAlongAxes(box, vertices_[static_cast<std::size_t>(id.index)], xAxis, yAxis, zAxis);
        } else if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            const LineSeg3d edge = GetSegment(id.index);
            ExpandAlongAxes(box, edge.start, xAxis, yAxis, zAxis);
            ExpandAlongAxes(box, edge.end, xAxis, yAxis, zAxis);
        }
    }
    return box;
}

std::pair<Vec3d, double> LineStripGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    Vec3d sum;
    double weight = 0.0;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetCentroid();
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            sum += vertices_[static_cast<std::size_t>(id.index)];
            weight += 1.0;
        } else if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            const LineSeg3d edge = GetSegment(id.index);
            const double length = edgeLengths_[static_cast<std::size_t>(id.index)];
            sum += Vec3d::S_Midpoint(edge.start, edge.end) * length;
            weight += length;
        }
    }
    if (weight == 0.0) return {Vec3d(), 0.0};
    return {sum / weight, weight};
}

std::pair<Vec3d, double> LineStripGeometry::GetCentroid() const {
    Vec3d sum;
    double total = 0.0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const LineSeg3d edge = GetSegment(i);
        const double length = edgeLengths_[static_cast<std::size_t>(i)];
        sum += Vec3d::S_Midpoint(edge.start, edge.end) * length;
        total += length;
    }
    if (total == 0.0) return {Vec3d(), 0.0};
    return {sum / total, total};
}

int LineStripGeometry::FindEdgeAtDistance(double distance, double& start, double& end) const {
    const int last = GetSegmentCount() - 1;
    int i = 0;
    start = 0.0;
    end = edgeLengths_[0];
    while (distance - end > kEpsilon) {
        if (i == last) return -1;  // the lengths sum to slightly less than the curve length
        start = end;
        ++i;
        end = start + edgeLengths_[static_cast<std::size_t>(i)];
    }
    return i;
}

Vec3f LineStripGeometry::GetPointAtDistance(double distance) const {
    if (vertices_.empty()) return {};
    if (vertices_.size() == 1 || distance <= kEpsilon) return GetStartPoint();
    if (distance - length_ >= -kEpsilon) return GetEndPoint();
    double start = 0.0, end = 0.0;
    const int i = FindEdgeAtDistance(distance, start, end);
    if (i < 0) return Vec3f(vertices_.back());
    const Vec3d& a = vertices_[static_cast<std::size_t>(i)];
    const Vec3d& b = vertices_[static_cast<std::size_t>(i) + 1];
    return Vec3f(a + (b - a) * ((distance - start) / (end - start)));
}

Vec3f LineStripGeometry::GetPointAtParameter(double t) const { return GetPointAtDistance(t * length_); }

Vec3f LineStripGeometry::GetDirectionAtDistance(double distance) const {
    if (vertices_.size() < 2) return {};
    if (distance <= kEpsilon) return GetStartDirection();
    if (distance - length_ >= -kEpsilon) return GetEndDirection();
    double start = 0.0, end = 0.0;
    const int i = FindEdgeAtDistance(distance, start, end);
    if (i < 0) return GetEndDirection();
    return Vec3f(GetSegmentDirection(i));
}

Vec3f LineStripGeometry::GetDirectionAtParameter(double t) const { return GetDirectionAtDistance(t * length_); }

Vec3f LineStripGeometry::GetStartDirection() const { return Vec3f(GetSegmentDirection(0)); }

Vec3f LineStripGeometry::GetEndDirection() const { return Vec3f(GetSegmentDirection(GetSegmentCount() - 1)); }

double LineStripGeometry::GetClosestParameterInRange(const Vec3f& point, double t0, double t1) const {
    if (vertices_.empty() || t0 > t1 || std::abs(length_) <= kEpsilon) return 0.0;
    const Vec3d p(point);
    const double d0 = length_ * t0;
    const double d1 = length_ * t1;
    bool found = false;
    double bestSquared = 0.0;
    double bestPosition = 0.0;
    const auto offer = [&](const Vec3d& candidate, double position) {
        const double squared = (candidate - p).LengthSquared();
        if (!found || squared < bestSquared) {
            found = true;
            bestSquared = squared;
            bestPosition = position;
        }
    };

    double s = 0.0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const double length = edgeLengths_[static_cast<std::size_t>(i)];
        if (std::abs(length) <= kEpsilon) continue;
        if (s > d1) break;
        const double e = s + length;
        if (d0 > e) {
            s = e;
            continue;
        }
        const Vec3d& vi = vertices_[static_cast<std::size_t>(i)];
        const Vec3d& vj = vertices_[static_cast<std::size_t>(i) + 1];
        const bool startClipped = !(s >= d0);
        const bool endClipped = !(d1 >= e);
        const Vec3d a = startClipped ? vi + (vj - vi) * ((d0 - s) / length) : vi;
        const Vec3d b = endClipped ? vi + (vj - vi) * ((d1 - s) / length) : vj;
        const double position = std::max(s, d0);
        const double clipped = (startClipped || endClipped) ? (b - a).Length() : length;
        if (!found) offer(a, position);
        offer(b, position + clipped);
        if (clipped > kEpsilon) {
            const Vec3d u = (b - a).GetNormalized();
            const double k = (p - a).Dot(u);
            if (k >= -1e-12 && k <= clipped + 1e-12) offer(a + u * k, position + k);
        }
        s = e;
    }
    return found ? bestPosition / length_ : 0.0;
}

LineStripGeometry* LineStripGeometry::AsLineStripGeometry() { return this; }
const LineStripGeometry* LineStripGeometry::AsLineStripGeometry() const { return this; }

void LineStripGeometry::UpdateCurveData() {
    edgeLengths_.clear();
    length_ = 0.0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const LineSeg3d edge = GetSegment(i);
        edgeLengths_.push_back((edge.end - edge.start).Length());
        length_ += edgeLengths_.back();
    }
}

void LineStripGeometry::OnVertexInserted(int index) {
    const int n = GetVertexCount();
    if (n < 2 || index < 0 || index > n - 1) return;
    if (index == 0) {
        edgeLengths_.insert(edgeLengths_.begin(), 0.0);
        UpdateSegmentLength(0);
    } else if (index < n - 1) {
        edgeLengths_.insert(edgeLengths_.begin() + index, 0.0);
        UpdateSegmentLength(index - 1);
        UpdateSegmentLength(index);
    } else {
        edgeLengths_.insert(edgeLengths_.begin() + (index - 1), 0.0);
        UpdateSegmentLength(index - 1);
    }
}

void LineStripGeometry::OnVertexMoved(int index) {
    const int n = GetVertexCount();
    if (index == 0) {
        UpdateSegmentLength(0);
    } else if (index > 0 && index < n - 1) {
        UpdateSegmentLength(index - 1);
        UpdateSegmentLength(index);
    } else if (index == n - 1) {
        UpdateSegmentLength(index - 1);
    }
}

void LineStripGeometry::OnVertexRemoved(int index) {
    const int n = GetVertexCount();
    const auto remove = [this](int entry) {
        if (entry < 0 || entry >= static_cast<int>(edgeLengths_.size())) return false;
        length_ -= edgeLengths_[static_cast<std::size_t>(entry)];
        edgeLengths_.erase(edgeLengths_.begin() + entry);
        return true;
    };
    if (index == 0) {
        remove(0);
    } else if (index > 0 && index < n) {
        if (remove(index)) UpdateSegmentLength(index - 1);
    } else if (index == n) {
        remove(index - 1);
    }
}

void LineStripGeometry::OnTranslated(const Vec3d&) {}

void LineStripGeometry::OnScaledAbout(const Vec3d&, double factor) {
    // A negative factor mirrors through the centre; lengths stay positive.
    const double scale = std::abs(factor);
    for (double& length : edgeLengths_) length *= scale;
    length_ *= scale;
}

void LineStripGeometry::UpdateBounds() {
    bounds_ = {};
    sphere_ = {};
    for (const Vec3d& v : vertices_) {
        bounds_.ExpandToInclude(v);
        sphere_.ExpandToInclude(v);
    }
    const double pad = std::max(GetEdgeRadius(), GetVertexRadius());
    if (bounds_.IsValid()) {
        bounds_.min -= Vec3d(pad, pad, pad);
        bounds_.max += Vec3d(pad, pad, pad);
    }
    if (sphere_.radius >= 0.0) sphere_.radius += pad;
}

void LineStripGeometry::ExpandBounds(const Vec3d& point) {
    bounds_.ExpandToInclude(point);
    sphere_.ExpandToInclude(point);
}

void LineStripGeometry::TranslateBounds(const Vec3d& delta) {
    bounds_.min += delta;
    bounds_.max += delta;
    sphere_.centre += delta;
}

RibbonGeometry* LineStripGeometry::AsRibbonGeometry() { return nullptr; }
const RibbonGeometry* LineStripGeometry::AsRibbonGeometry() const { return nullptr; }

LineSeg3d LineStripGeometry::GetSegment(int index) const {
    if (!IsEdgeIndex(index)) return {};
    return {vertices_[static_cast<std::size_t>(index)], vertices_[static_cast<std::size_t>(index) + 1]};
}

Vec3d LineStripGeometry::GetSegmentDirection(int index) const {
    if (!IsEdgeIndex(index)) return {};
    return GetSegment(index).GetDirection();
}

void LineStripGeometry::UpdateSegmentLength(int index) {
    if (index < 0 || index >= static_cast<int>(edgeLengths_.size()) || !IsEdgeIndex(index)) return;
    const LineSeg3d edge = GetSegment(index);
    const double length = (edge.end - edge.start).Length();
    double& entry = edgeLengths_[static_cast<std::size_t>(index)];
    length_ += length - entry;
    entry = length;
}

}  // namespace geometry
