// Picking, selection and topology edits of Bezier curves.

#include "geometry/BezierGeometry.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "math/Cylinder.h"
#include "math/Plane3d.h"

#include <algorithm>
#include <set>
#include <utility>

namespace geometry {

namespace {

ComponentHit MakeHit(const ComponentID& id, const Vec3d& hit, const Vec3d& snap, const PickRay& ray) {
    ComponentHit h;
    h.id = id;
    h.hitPoint = hit;
    h.distance = (hit - ray.origin).Dot(ray.direction);
    h.snapPoint = snap;
    return h;
}

}  // namespace

std::map<int, Vec3d> BezierGeometry::GetSegmentPlaneCrossings(const Plane3d& plane) const {
    std::map<int, Vec3d> crossings;
    for (int j = 0; j < static_cast<int>(segmentPoints_.size()); ++j) {
        Vec3d start = vertices_[static_cast<std::size_t>(j)];
        for (const Vec3d& end : segmentPoints_[static_cast<std::size_t>(j)]) {
            Vec3d crossing;
            const int code = plane.IntersectSegment(start, end, crossing);
            if (code == Plane3d::kSegmentCrossesToNegative || code == Plane3d::kSegmentCrossesToPositive) {
                crossings[j] = crossing;
            }
            start = end;
        }
    }
    return crossings;
}

bool BezierGeometry::PickSegment(int segment, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsSegmentIndex(segment) || static_cast<std::size_t>(segment) >= segmentPoints_.size()) return false;
    NearestPickTracker tracker(ray);
    bool taken = false;
    Vec3d start = vertices_[static_cast<std::size_t>(segment)];
    for (const Vec3d& end : segmentPoints_[static_cast<std::size_t>(segment)]) {
        Vec3d h;
        if (ray.TestCapsule(Cylinder3d(start, end, kPickRadius), &h) && tracker.Offer(h, hit)) {
            if (snap) *snap = h;
            taken = true;
        }
        start = end;
    }
    return taken;
}

bool BezierGeometry::PickNearest(const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!ray.TestBox(bounds_)) return false;
    NearestPickTracker tracker(ray);
    bool taken = false;
    for (int i = 0; i < GetVertexCount(); ++i) {
        Vec3d h, s;
        if (PickVertex(i, ray, &h, &s) && tracker.Offer(h, hit)) {
            if (snap) *snap = s;
            taken = true;
        }
    }
    for (int j = 0; j < GetSegmentCount(); ++j) {
        Vec3d h, s;
        if (PickSegment(j, ray, &h, &s) && tracker.Offer(h, hit)) {
            if (snap) *snap = s;
            taken = true;
        }
    }
    return taken;
}

bool BezierGeometry::IsSegmentInRegion(int segment, const PickBeam& beam) const {
    if (!IsSegmentIndex(segment) || static_cast<std::size_t>(segment) >= segmentPoints_.size()) return false;
    const std::vector<Vec3d>& points = segmentPoints_[static_cast<std::size_t>(segment)];
    Vec3d start = vertices_[static_cast<std::size_t>(segment)];
    for (const Vec3d& end : points) {
        const bool inside = beam.ContainsSegment(start, end);
        if (beam.IsCrossing() && inside) return true;
        if (!beam.IsCrossing() && !inside) return false;
        start = end;
    }
    return !beam.IsCrossing();
}

ComponentID BezierGeometry::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                           Vec3d* snapPoint) const {
    ComponentID result;
    NearestPickTracker chooser(ray);
    const auto consider = [&](const ComponentID& id, const Vec3d& hit, const Vec3d& snap) {
        if (!chooser.Offer(hit, hitPoint)) return;
        result = id;
        if (snapPoint) *snapPoint = snap;
    };
    Vec3d hit, snap;
    if ((kindMask & ComponentObject) && PickNearest(ray, &hit, &snap)) {
        consider(ComponentID::S_WholeObject(), hit, snap);
    }
    if ((kindMask & ComponentCurve) && ray.TestBox(bounds_)) {
        NearestPickTracker segments(ray);
        int best = -1;
        Vec3d bestHit, bestSnap;
        for (int j = 0; j < GetSegmentCount(); ++j) {
            Vec3d h, s;
            if (PickSegment(j, ray, &h, &s) && segments.Offer(h, &bestHit)) {
                best = j;
                bestSnap = s;
            }
        }
        if (best >= 0) consider({-1, ComponentCurve, -1, best}, bestHit, bestSnap);
    }
    if (kindMask & ComponentVertex) {
        const int vertex = GetPickedVertex(ray, &hit, &snap);
        if (vertex >= 0) consider({-1, ComponentVertex, -1, vertex}, hit, snap);
    }
    return result;
}

std::vector<ComponentHit> BezierGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    std::vector<ComponentHit> hits;
    Vec3d hit, snap;
    if ((kindMask & ComponentObject) && PickNearest(ray, &hit, &snap)) {
        hits.push_back(MakeHit(ComponentID::S_WholeObject(), hit, snap, ray));
    }
    if ((kindMask & ComponentCurve) && ray.TestBox(bounds_)) {
        for (int j = 0; j < GetSegmentCount(); ++j) {
            if (PickSegment(j, ray, &hit, &snap)) hits.push_back(MakeHit({-1, ComponentCurve, -1, j}, hit, snap, ray));
        }
    }
    if (kindMask & ComponentVertex) {
        const std::vector<ComponentHit> vertices = GetVertexHits(ray);
        hits.insert(hits.end(), vertices.begin(), vertices.end());
    }
    return hits;
}

std::vector<ComponentID> BezierGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    std::vector<ComponentID> ids;
    const bool overlaps = beam.OverlapsBox(bounds_);
    if ((kindMask & ComponentObject) && overlaps) {
        bool inside = false;
        if (beam.IsCrossing()) {
            for (int i = 0; i < GetVertexCount() && !inside; ++i) inside = IsVertexInRegion(i, beam);
            for (int j = 0; j < GetSegmentCount() && !inside; ++j) inside = IsSegmentInRegion(j, beam);
        } else {
            inside = true;
            for (int j = 0; j < GetSegmentCount() && inside; ++j) inside = IsSegmentInRegion(j, beam);
        }
        if (inside) ids.push_back(ComponentID::S_WholeObject());
    }
    if ((kindMask & ComponentCurve) && overlaps) {
        for (int j = 0; j < GetSegmentCount(); ++j) {
            if (IsSegmentInRegion(j, beam)) ids.emplace_back(-1, ComponentCurve, -1, j);
        }
    }
    if (kindMask & ComponentVertex) {
        for (const int i : GetVerticesInRegion(beam)) ids.emplace_back(-1, ComponentVertex, -1, i);
    }
    return ids;
}

bool BezierGeometry::CanDeleteComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == ComponentVertex || id.kind == ComponentCurve; });
}

bool BezierGeometry::CanSplitComponents(const std::vector<ComponentID>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == ComponentCurve; });
}

bool BezierGeometry::CanGrowComponents(const std::vector<ComponentID>& ids) const {
    const int last = GetVertexCount() - 1;
    return std::any_of(ids.begin(), ids.end(), [last](const ComponentID& id) {
        return id.kind == ComponentVertex && last >= 0 && (id.index == 0 || id.index == last);
    });
}

bool BezierGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const {
    return static_cast<int>(GetComponentVertexIndices(ids).size()) == GetVertexCount();
}

void BezierGeometry::DeleteComponents(const std::vector<ComponentID>& ids) {
    const std::vector<int> doomed = GetComponentVertexIndices(ids);
    std::vector<Vec3d> points = vertices_;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        points.erase(points.begin() + *it);
        if (static_cast<std::size_t>(*it) < smoothness_.size()) smoothness_.erase(smoothness_.begin() + *it);
    }
    PolylineGeometry::SetVertices(std::move(points));
}

std::vector<ComponentID> BezierGeometry::SplitComponents(const std::vector<ComponentID>& ids) {
    std::vector<ComponentID> result;
    if (ids.empty()) return result;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    std::set<int> segments;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentCurve && IsSegmentIndex(id.index)) segments.insert(id.index);
    }
    int inserted = 0;
    for (const int j : segments) {
        const int s = j + inserted;
        const Vec3d middle = EvaluateBezierPoint(GetSegmentSpline(s), 0.5, Vec3d());
        InsertVertex(s + 1, middle);
        ++inserted;
        result.emplace_back(objectId, ComponentCurve, geometryIndex, s);
        result.emplace_back(objectId, ComponentCurve, geometryIndex, s + 1);
    }
    return result;
}

std::vector<ComponentID> BezierGeometry::GrowComponents(const std::vector<ComponentID>& ids, const Vec3d&) {
    std::vector<ComponentID> result;
    const int last = GetVertexCount() - 1;
    bool atStart = false, atEnd = false;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentVertex || last < 0) continue;
        atEnd = atEnd || id.index == last;
        atStart = atStart || (id.index == 0 && id.index != last);
    }
    if (ids.empty()) return result;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    if (atStart) {
        InsertVertex(0, Vec3d(GetStartPoint()), GetSmoothness(0));
        result.emplace_back(objectId, ComponentVertex, geometryIndex, 0);
    }
    if (atEnd) {
        const int count = GetVertexCount();
        InsertVertex(count, Vec3d(GetEndPoint()), GetSmoothness(count - 1));
        result.emplace_back(objectId, ComponentVertex, geometryIndex, count);
    }
    return result;
}

bool BezierGeometry::CanCut() const { return true; }

bool BezierGeometry::CanCutComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == ComponentCurve; });
}

void BezierGeometry::Cut(const Plane3d& plane) {
    if (vertices_.size() < 2) return;
    const std::map<int, Vec3d> crossings = GetSegmentPlaneCrossings(plane);
    std::vector<Vec3d> points;
    for (int j = 0; j < GetSegmentCount(); ++j) {
        points.push_back(vertices_[static_cast<std::size_t>(j)]);
        const auto it = crossings.find(j);
        if (it != crossings.end()) points.push_back(it->second);
    }
    points.emplace_back(GetEndPoint());
    SetVertices(std::move(points));
}

void BezierGeometry::CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                                   const Plane3d& plane) {
    // Without a segment the new list would be the end point alone: nothing to cut.
    if (ids.empty() || ids.front().kind != ComponentCurve || vertices_.size() < 2) return;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    std::set<int> listed;
    for (const ComponentID& id : ids) listed.insert(id.index);
    const std::map<int, Vec3d> crossings = GetSegmentPlaneCrossings(plane);
    std::vector<Vec3d> points;
    int cut = 0;
    for (int j = 0; j < GetSegmentCount(); ++j) {
        points.push_back(vertices_[static_cast<std::size_t>(j)]);
        if (listed.count(j) == 0) continue;
        const auto it = crossings.find(j);
        if (it != crossings.end()) {
            points.push_back(it->second);
            result.emplace_back(objectId, ComponentCurve, geometryIndex, j + cut);
            result.emplace_back(objectId, ComponentCurve, geometryIndex, j + cut + 1);
            ++cut;
        } else {
            result.emplace_back(objectId, ComponentCurve, geometryIndex, j + cut);
        }
    }
    points.emplace_back(GetEndPoint());
    SetVertices(std::move(points));
}

bool BezierGeometry::CanSetEdgeLengths(const std::vector<ComponentID>&) const { return false; }

bool BezierGeometry::SetEdgeLengths(const std::vector<ComponentID>&, double) { return false; }

}  // namespace geometry
