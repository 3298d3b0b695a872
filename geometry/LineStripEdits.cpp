// Picking, selection and topology edits of line strips.

#include "geometry/EdgeLengthSolver.h"
#include "geometry/LineStripGeometry.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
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

bool IsCrossing(int code) {
    return code == Plane3d::kSegmentCrossesToNegative || code == Plane3d::kSegmentCrossesToPositive;
}

}  // namespace

bool LineStripGeometry::PickStrip(const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!ray.TestBox(bounds_)) return false;
    NearestPickTracker tracker(ray);
    bool taken = false;
    const auto offer = [&](bool picked, const Vec3d& h, const Vec3d& s) {
        if (picked && tracker.Offer(h, hit)) {
            if (snap) *snap = s;
            taken = true;
        }
    };
    for (int i = 0; i < GetVertexCount(); ++i) {
        Vec3d h, s;
        const bool picked = PickVertex(i, ray, &h, &s);
        offer(picked, h, s);
    }
    for (int i = 0; i < GetSegmentCount(); ++i) {
        Vec3d h, s;
        const bool picked = PickSegment(i, ray, &h, &s);
        offer(picked, h, s);
    }
    return taken;
}

bool LineStripGeometry::IsStripInRegion(const PickBeam& beam) const {
    if (!beam.OverlapsBox(bounds_)) return false;
    if (beam.IsCrossing()) {
        for (int i = 0; i < GetVertexCount(); ++i) {
            if (IsVertexInRegion(i, beam)) return true;
        }
        for (int i = 0; i < GetSegmentCount(); ++i) {
            if (IsSegmentInRegion(i, beam)) return true;
        }
        return false;
    }
    if (vertices_.empty()) return false;
    for (int i = 0; i < GetVertexCount(); ++i) {
        if (!IsVertexInRegion(i, beam)) return false;
    }
    return true;
}

std::vector<ComponentHit> LineStripGeometry::GetEdgeHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    if (!ray.TestBox(bounds_)) return hits;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        Vec3d hit, snap;
        if (PickSegment(i, ray, &hit, &snap)) hits.push_back(MakeHit({-1, ComponentEdge, -1, i}, hit, snap, ray));
    }
    return hits;
}

int LineStripGeometry::GetPickedEdge(const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!ray.TestBox(bounds_)) return -1;
    NearestPickTracker tracker(ray);
    int best = -1;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        Vec3d h, s;
        if (PickSegment(i, ray, &h, &s) && tracker.Offer(h, hit)) {
            best = i;
            if (snap) *snap = s;
        }
    }
    return best;
}

std::vector<int> LineStripGeometry::GetEdgesInRegion(const PickBeam& beam) const {
    std::vector<int> indices;
    if (!beam.OverlapsBox(bounds_)) return indices;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        if (IsSegmentInRegion(i, beam)) indices.push_back(i);
    }
    return indices;
}

ComponentID LineStripGeometry::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                              Vec3d* snapPoint) const {
    ComponentID result;
    NearestPickTracker chooser(ray);
    const auto consider = [&](const ComponentID& id, const Vec3d& hit, const Vec3d& snap) {
        if (!chooser.Offer(hit, hitPoint)) return;
        result = id;
        if (snapPoint) *snapPoint = snap;
    };
    Vec3d hit, snap;
    if ((kindMask & ComponentObject) && PickStrip(ray, &hit, &snap)) consider(ComponentID::S_WholeObject(), hit, snap);
    if ((kindMask & ComponentEdge) && HasEdges()) {
        const int edge = GetPickedEdge(ray, &hit, &snap);
        if (edge >= 0) consider({-1, ComponentEdge, -1, edge}, hit, snap);
    }
    if (kindMask & ComponentVertex) {
        const int vertex = GetPickedVertex(ray, &hit, &snap);
        if (vertex >= 0) consider({-1, ComponentVertex, -1, vertex}, hit, snap);
    }
    return result;
}

std::vector<ComponentHit> LineStripGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    std::vector<ComponentHit> hits;
    Vec3d hit, snap;
    if ((kindMask & ComponentObject) && PickStrip(ray, &hit, &snap)) {
        hits.push_back(MakeHit(ComponentID::S_WholeObject(), hit, snap, ray));
    }
    if (kindMask & ComponentEdge) {
        const std::vector<ComponentHit> edges = GetEdgeHits(ray);
        hits.insert(hits.end(), edges.begin(), edges.end());
    }
    if (kindMask & ComponentVertex) {
        const std::vector<ComponentHit> vertices = GetVertexHits(ray);
        hits.insert(hits.end(), vertices.begin(), vertices.end());
    }
    return hits;
}

std::vector<ComponentID> LineStripGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    std::vector<ComponentID> ids;
    if ((kindMask & ComponentObject) && IsStripInRegion(beam)) ids.push_back(ComponentID::S_WholeObject());
    if ((kindMask & ComponentEdge) && HasEdges()) {
        for (const int i : GetEdgesInRegion(beam)) ids.emplace_back(-1, ComponentEdge, -1, i);
    }
    if (kindMask & ComponentVertex) {
        for (const int i : GetVerticesInRegion(beam)) ids.emplace_back(-1, ComponentVertex, -1, i);
    }
    return ids;
}

bool LineStripGeometry::HasEditableTopology() const { return true; }

bool LineStripGeometry::CanDeleteComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == ComponentVertex || id.kind == ComponentEdge; });
}

bool LineStripGeometry::CanSplitComponents(const std::vector<ComponentID>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == ComponentEdge; });
}

bool LineStripGeometry::CanGrowComponents(const std::vector<ComponentID>& ids) const {
    const int last = GetVertexCount() - 1;
    return std::any_of(ids.begin(), ids.end(), [last](const ComponentID& id) {
        return id.kind == ComponentVertex && last >= 0 && (id.index == 0 || id.index == last);
    });
}

std::vector<int> LineStripGeometry::GetVerticesToDelete(const std::vector<ComponentID>& ids,
                                                        std::vector<int>* collapsed) const {
    std::vector<int> doomed;
    const int n = GetVertexCount();
    if (n == 0) return doomed;
    // A selection is a set: an edge listed twice counts once.
    std::set<int> edges;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) doomed.push_back(id.index);
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) edges.insert(id.index);
    }
    std::vector<int> touching(static_cast<std::size_t>(n), 0);
    ++touching.front();
    ++touching.back();
    for (const int e : edges) {
        ++touching[static_cast<std::size_t>(e)];
        ++touching[static_cast<std::size_t>(e) + 1];
    }
    for (int i = 0; i < n; ++i) {
        if (touching[static_cast<std::size_t>(i)] == 2) doomed.push_back(i);
    }
    for (const int e : edges) {
        if (e >= 1 && e <= n - 3 && touching[static_cast<std::size_t>(e)] == 1 &&
            touching[static_cast<std::size_t>(e) + 1] == 1) {
            if (collapsed) collapsed->push_back(e);
            doomed.push_back(e + 1);
        }
    }
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    return doomed;
}

bool LineStripGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const {
    const int n = GetVertexCount();
    return n >= 1 && static_cast<int>(GetVerticesToDelete(ids, nullptr).size()) >= n - 1;
}

void LineStripGeometry::DeleteComponents(const std::vector<ComponentID>& ids) {
    std::vector<int> collapsed;
    const std::vector<int> doomed = GetVerticesToDelete(ids, &collapsed);
    // The edge vector is taken before any move: collapsed edges never share a vertex.
    for (const int e : collapsed) TranslateVertex(e, (GetSegment(e).end - GetSegment(e).start) * 0.5);
    std::vector<Vec3d> kept;
    kept.reserve(vertices_.size());
    for (int i = 0; i < GetVertexCount(); ++i) {
        if (!std::binary_search(doomed.begin(), doomed.end(), i)) {
            kept.push_back(vertices_[static_cast<std::size_t>(i)]);
        }
    }
    SetVertices(std::move(kept));
}

std::vector<ComponentID> LineStripGeometry::SplitComponents(const std::vector<ComponentID>& ids) {
    std::vector<ComponentID> result;
    if (ids.empty()) return result;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    std::set<int> edges;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) edges.insert(id.index);
    }
    int inserted = 0;
    for (const int e : edges) {
        const int j = e + inserted;
        const Vec3d midpoint =
            Vec3d::S_Midpoint(vertices_[static_cast<std::size_t>(j)], vertices_[static_cast<std::size_t>(j) + 1]);
        InsertVertex(j + 1, midpoint);
        ++inserted;
        result.emplace_back(objectId, ComponentEdge, geometryIndex, j);
        result.emplace_back(objectId, ComponentEdge, geometryIndex, j + 1);
    }
    return result;
}

std::vector<ComponentID> LineStripGeometry::GrowComponents(const std::vector<ComponentID>& ids, const Vec3d&) {
    std::vector<ComponentID> result;
    if (ids.empty()) return result;
    const int last = GetVertexCount() - 1;
    bool first = false, end = false;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentVertex || last < 0) continue;
        first = first || id.index == 0;
        end = end || id.index == last;
    }
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    if (first) {
        PrependVertex(Vec3d(GetStartPoint()));
        result.emplace_back(objectId, ComponentVertex, geometryIndex, 0);
    }
    if (end) {
        AppendVertex(Vec3d(GetEndPoint()));
        result.emplace_back(objectId, ComponentVertex, geometryIndex, GetVertexCount() - 1);
    }
    return result;
}

bool LineStripGeometry::CanCut() const { return true; }

bool LineStripGeometry::CanCutComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == ComponentEdge; });
}

void LineStripGeometry::Cut(const Plane3d& plane) {
    if (vertices_.size() < 2) return;
    std::vector<Vec3d> points;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const LineSeg3d edge = GetSegment(i);
        points.push_back(edge.start);
        Vec3d crossing;
        if (IsCrossing(plane.IntersectSegment(edge.start, edge.end, crossing))) points.push_back(crossing);
    }
    points.emplace_back(GetEndPoint());
    SetVertices(std::move(points));
}

void LineStripGeometry::CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                                      const Plane3d& plane) {
    // Without an edge the new list would be the end point alone: nothing to cut.
    if (ids.empty() || ids.front().kind != ComponentEdge || vertices_.size() < 2) return;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    std::set<int> listed;
    for (const ComponentID& id : ids) listed.insert(id.index);
    std::vector<Vec3d> points;
    int crossings = 0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const LineSeg3d edge = GetSegment(i);
        points.push_back(edge.start);
        if (listed.count(i) == 0) continue;
        Vec3d crossing;
        if (IsCrossing(plane.IntersectSegment(edge.start, edge.end, crossing))) {
            points.push_back(crossing);
            result.emplace_back(objectId, ComponentEdge, geometryIndex, i + crossings);
            result.emplace_back(objectId, ComponentEdge, geometryIndex, i + crossings + 1);
            ++crossings;
        } else {
            result.emplace_back(objectId, ComponentEdge, geometryIndex, i + crossings);
        }
    }
    points.emplace_back(GetEndPoint());
    SetVertices(std::move(points));
}

bool LineStripGeometry::SetEdgeLengths(const std::vector<ComponentID>& ids, double length) {
    std::vector<std::pair<int, int>> pairs;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) pairs.emplace_back(id.index, id.index + 1);
    }
    std::vector<Vec3d> solved = SolveEdgeLengths(vertices_, pairs, length);
    if (solved.empty()) return false;
    SetVertices(std::move(solved));
    return true;
}

}  // namespace geometry
