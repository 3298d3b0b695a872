// Picking of mesh vertices, edges and faces by ray and beam, and segment casts.

#include "geometry/MeshGeometry.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <limits>

namespace geometry {

namespace {

// A node box as the picks test it; false (nothing to enter) when an axis is
// empty, which a face with a NaN corner gives.
bool ToBox(const SpatialBox& box, BoundingBoxImpl<Vec3d>& out) {
    for (const SpatialInterval& axis : box.axes) {
        if (axis.IsEmpty()) return false;
    }
    out.min = Vec3d(box.axes[0].lower, box.axes[1].lower, box.axes[2].lower);
    out.max = Vec3d(box.axes[0].upper, box.axes[1].upper, box.axes[2].upper);
    return true;
}

Vec3d Scaled(const Vec3d& p, const Vec3d& scale) { return Vec3d(p.x * scale.x, p.y * scale.y, p.z * scale.z); }

// The box of the scaled box (a negative factor swaps an axis' ends).
BoundingBoxImpl<Vec3d> ScaledBox(const BoundingBoxImpl<Vec3d>& box, const Vec3d& scale) {
    BoundingBoxImpl<Vec3d> result;
    if (box.IsEmpty()) return result;
    result.ExpandToInclude(Scaled(box.min, scale));
    result.ExpandToInclude(Scaled(box.max, scale));
    return result;
}

Tri3d ScaledTriangle(const Tri3d& t, const Vec3d& scale) {
    return Tri3d(Scaled(t.a, scale), Scaled(t.b, scale), Scaled(t.c, scale));
}

// Sorted, unique, without the -1 of a face whose edges are not built.
void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    v.erase(v.begin(), std::upper_bound(v.begin(), v.end(), -1));
}

ComponentID MeshComponent(int kind, int index) { return {-1, kind, -1, index}; }

// The nearest crossing along a to b: dot products compared in float from the
// largest float, strictly smaller replacing, so the first of equals stays.
template <class V>
bool ChooseFirst(const std::vector<V>& hits, const V& a, const V& b, V* out) {
    if (hits.empty()) {
        if (out) *out = V();
        return false;
    }
    const V d = b - a;
    float best = std::numeric_limits<float>::max();
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const float dot = static_cast<float>(d.Dot(hits[i]));
        if (dot < best) {
            best = dot;
            chosen = i;
        }
    }
    if (out) *out = hits[chosen];
    return true;
}

}  // namespace

// ---------------------------------------------------------------- candidates

template <class Fn>
void MeshGeometry::ForEachRayCandidate(const PickRay& ray, Fn&& fn) const {
    if (!ray.TestBox(GetBoundingBox())) return;
    // The walk holds its own reference to the set.
    const std::shared_ptr<const MeshFaceSpatialSet> set = GetFaceSpatialSet();
    set->ForEachAccepted(
        [&ray](const SpatialBox& node) {
            BoundingBoxImpl<Vec3d> box;
            return ToBox(node, box) && ray.TestBox(box);
        },
        [&fn](const MeshFaceHandle& handle) { fn(handle.face); });
}

template <class Fn>
void MeshGeometry::ForEachBeamCandidate(const PickBeam& beam, Fn&& fn) const {
    if (!beam.OverlapsBox(GetBoundingBox())) return;
    const std::shared_ptr<const MeshFaceSpatialSet> set = GetFaceSpatialSet();
    set->ForEachAccepted(
        [&beam](const SpatialBox& node) {
            BoundingBoxImpl<Vec3d> box;
            return ToBox(node, box) && beam.OverlapsBox(box);
        },
        [&fn](const MeshFaceHandle& handle) { fn(handle.face); });
}

std::vector<int> MeshGeometry::GetRayCandidateEdges(const PickRay& ray) const {
    std::vector<int> edges;
    ForEachRayCandidate(ray, [&](int face) {
        const std::int32_t* e = faces_[static_cast<std::size_t>(face)].edges;
        edges.insert(edges.end(), e, e + 3);
    });
    SortUnique(edges);
    return edges;
}

std::vector<int> MeshGeometry::GetRayCandidateVertices(const PickRay& ray) const {
    std::vector<int> vertices;
    ForEachRayCandidate(ray, [&](int face) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(face)].vertices;
        vertices.insert(vertices.end(), v, v + 3);
    });
    SortUnique(vertices);
    return vertices;
}

// ------------------------------------------------------------- ray searches

bool MeshGeometry::PickSurface(const PickRay& ray, int mode, Vec3d* hitPoint) const {
    bool found = false;
    if (mode == SurfacePickOpenEdges) {
        double nearest = std::numeric_limits<double>::infinity();
        ForEachRayCandidate(ray, [&](int face) {
            for (const std::int32_t edge : faces_[static_cast<std::size_t>(face)].edges) {
                if (!IsEdgeIndex(edge)) continue;
                const MeshEdge& e = GetEdge(edge);
                if (e.oppositeVertex0 != -1 && e.oppositeVertex1 != -1) continue;
                Vec3d p;
                if (!ray.TestSegment(GetSegmentForEdge(edge), &p)) continue;
                found = true;
                const double depth = (p - ray.origin).Dot(ray.direction);
                if (depth < nearest) {
                    nearest = depth;
                    if (hitPoint) *hitPoint = p;
                }
            }
        });
        return found;
    }
    const bool edgesOnly = mode == SurfacePickFaceEdges;
    NearestPickTracker tracker(ray);
    ForEachRayCandidate(ray, [&](int face) {
        Vec3d p;
        if (ray.TestTriangle(GetTriangleForFace(face), edgesOnly, &p) && tracker.Offer(p, hitPoint)) found = true;
    });
    return found;
}

bool MeshGeometry::PickSurfaceScaled(const PickRay& ray, bool edgesOnly, const Vec3d& scale, Vec3d* hitPoint) const {
    if (!ray.TestBox(ScaledBox(GetBoundingBox(), scale))) return false;
    bool found = false;
    NearestPickTracker tracker(ray);
    const std::shared_ptr<const MeshFaceSpatialSet> set = GetFaceSpatialSet();
    set->ForEachAccepted(
        [&](const SpatialBox& node) {
            BoundingBoxImpl<Vec3d> box;
            return ToBox(node, box) && ray.TestBox(ScaledBox(box, scale));
        },
        [&](const MeshFaceHandle& handle) {
            Vec3d p;
            if (ray.TestTriangle(ScaledTriangle(GetTriangleForFace(handle.face), scale), edgesOnly, &p) &&
                tracker.Offer(p, hitPoint)) {
                found = true;
            }
        });
    return found;
}

std::vector<ComponentHit> MeshGeometry::GetFaceHits(const PickRay& ray, bool edgesOnly) const {
    std::vector<ComponentHit> hits;
    ForEachRayCandidate(ray, [&](int face) {
        Vec3d p;
        if (ray.TestTriangle(GetTriangleForFace(face), edgesOnly, &p)) {
            hits.push_back(MakeComponentHit(ray, MeshComponent(ComponentFace, face), p));
        }
    });
    return hits;
}

std::vector<ComponentHit> MeshGeometry::GetEdgeHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    for (const int edge : GetRayCandidateEdges(ray)) {
        Vec3d p;
        if (ray.TestSegment(GetSegmentForEdge(edge), &p)) {
            hits.push_back(MakeComponentHit(ray, MeshComponent(ComponentEdge, edge), p));
        }
    }
    return hits;
}

std::vector<ComponentHit> MeshGeometry::GetVertexHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    for (const int vertex : GetRayCandidateVertices(ray)) {
        Vec3d p;
        if (ray.TestPoint(points_[static_cast<std::size_t>(vertex)], &p)) {
            hits.push_back(MakeComponentHit(ray, MeshComponent(ComponentVertex, vertex), p));
        }
    }
    return hits;
}

int MeshGeometry::FindNearestFace(const PickRay& ray, bool edgesOnly, Vec3d* hitPoint) const {
    int result = -1;
    NearestPickTracker tracker(ray);
    ForEachRayCandidate(ray, [&](int face) {
        Vec3d p;
        if (ray.TestTriangle(GetTriangleForFace(face), edgesOnly, &p) && tracker.Offer(p, hitPoint)) result = face;
    });
    return result;
}

int MeshGeometry::FindNearestEdge(const PickRay& ray, const Tri3d* front, Vec3d* hitPoint) const {
    int result = -1;
    NearestPickTracker tracker(ray);
    for (const int edge : GetRayCandidateEdges(ray)) {
        Vec3d p;
        if (!ray.TestSegment(GetSegmentForEdge(edge), &p)) continue;
        if (front != nullptr && ray.IsPointOccluded(p, *front)) continue;
        if (tracker.Offer(p, hitPoint)) result = edge;
    }
    return result;
}

int MeshGeometry::GetNearestVertex(const PickRay& ray, const Tri3d* front, Vec3d* hitPoint) const {
    int result = -1;
    NearestPickTracker tracker(ray);
    for (const int vertex : GetRayCandidateVertices(ray)) {
        Vec3d p;
        if (!ray.TestPoint(points_[static_cast<std::size_t>(vertex)], &p)) continue;
        if (front != nullptr && ray.IsPointOccluded(p, *front)) continue;
        if (tracker.Offer(p, hitPoint)) result = vertex;
    }
    return result;
}

// ------------------------------------------------------------ beam searches

std::vector<int> MeshGeometry::GetFacesInPickBeam(const PickBeam& beam, bool edgesOnly) const {
    std::vector<int> faces;
    ForEachBeamCandidate(beam, [&](int face) {
        if (beam.ContainsTriangle(GetTriangleForFace(face), edgesOnly)) faces.push_back(face);
    });
    return faces;
}

std::vector<int> MeshGeometry::GetEdgesInPickBeam(const PickBeam& beam) const {
    std::vector<int> edges;
    ForEachBeamCandidate(beam, [&](int face) {
        const std::int32_t* e = faces_[static_cast<std::size_t>(face)].edges;
        edges.insert(edges.end(), e, e + 3);
    });
    SortUnique(edges);
    std::vector<int> inside;
    for (const int edge : edges) {
        if (beam.ContainsSegment(GetSegmentForEdge(edge))) inside.push_back(edge);
    }
    return inside;
}

std::vector<int> MeshGeometry::GetVerticesInBeam(const PickBeam& beam) const {
    std::vector<int> vertices;
    ForEachBeamCandidate(beam, [&](int face) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(face)].vertices;
        vertices.insert(vertices.end(), v, v + 3);
    });
    SortUnique(vertices);
    std::vector<int> inside;
    for (const int vertex : vertices) {
        if (beam.ContainsPoint(points_[static_cast<std::size_t>(vertex)])) inside.push_back(vertex);
    }
    return inside;
}

bool MeshGeometry::IsInBeam(const PickBeam& beam, bool sidesOnly) const {
    return IsInBeamScaled(beam, sidesOnly, Vec3d(1.0, 1.0, 1.0));
}

bool MeshGeometry::IsInBeamScaled(const PickBeam& beam, bool sidesOnly, const Vec3d& scale) const {
    if (!beam.OverlapsBox(ScaledBox(GetBoundingBox(), scale))) return false;
    if (!beam.IsCrossing()) {
        if (points_.empty()) return false;
        return std::all_of(points_.begin(), points_.end(),
                           [&](const Vec3d& p) { return beam.ContainsPoint(Scaled(p, scale)); });
    }
    bool found = false;
    const std::shared_ptr<const MeshFaceSpatialSet> set = GetFaceSpatialSet();
    set->ForEachAccepted(
        [&](const SpatialBox& node) {
            BoundingBoxImpl<Vec3d> box;
            return !found && ToBox(node, box) && beam.OverlapsBox(ScaledBox(box, scale));
        },
        [&](const MeshFaceHandle& handle) {
            if (!found && beam.ContainsTriangle(ScaledTriangle(GetTriangleForFace(handle.face), scale), sidesOnly)) {
                found = true;
            }
        });
    return found;
}

// ------------------------------------------------------------ component picks

ComponentID MeshGeometry::GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                                         Vec3d* snapPoint) const {
    ComponentID result;
    NearestPickTracker tracker(ray);
    const auto offer = [&](const Vec3d& p, const ComponentID& id) {
        if (!tracker.Offer(p, hitPoint)) return;
        if (snapPoint) *snapPoint = p;
        result = id;
    };
    Vec3d p;
    if ((kindMask & ComponentObject) &&
        PickSurface(ray, edgesOnly ? SurfacePickFaceEdges : SurfacePickFaces, &p)) {
        offer(p, ComponentID::S_WholeObject());
    }
    if (kindMask & ComponentFace) {
        const int face = FindNearestFace(ray, edgesOnly, &p);
        if (face >= 0) offer(p, MeshComponent(ComponentFace, face));
    }
    // Without edgesOnly the nearest face hides what lies behind it.
    bool hasFront = false;
    Tri3d front;
    if (!edgesOnly && (kindMask & (ComponentVertex | ComponentEdge))) {
        Vec3d frontHit;
        const int face = FindNearestFace(ray, false, &frontHit);
        if (face >= 0) {
            front = GetTriangleForFace(face);
            hasFront = true;
        }
    }
    if (kindMask & ComponentEdge) {
        const int edge = FindNearestEdge(ray, hasFront ? &front : nullptr, &p);
        if (edge >= 0) offer(p, MeshComponent(ComponentEdge, edge));
    }
    if (kindMask & ComponentVertex) {
        const int vertex = GetNearestVertex(ray, hasFront ? &front : nullptr, &p);
        if (vertex >= 0) offer(p, MeshComponent(ComponentVertex, vertex));
    }
    return result;
}

std::vector<ComponentHit> MeshGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const {
    std::vector<ComponentHit> hits;
    Vec3d p;
    if ((kindMask & ComponentObject) &&
        PickSurface(ray, edgesOnly ? SurfacePickFaceEdges : SurfacePickFaces, &p)) {
        hits.push_back(MakeComponentHit(ray, ComponentID::S_WholeObject(), p));
    }
    const auto append = [&hits](std::vector<ComponentHit>&& more) {
        hits.insert(hits.end(), more.begin(), more.end());
    };
    if (kindMask & ComponentFace) append(GetFaceHits(ray, edgesOnly));
    if (kindMask & ComponentEdge) append(GetEdgeHits(ray));
    if (kindMask & ComponentVertex) append(GetVertexHits(ray));
    return hits;
}

std::vector<ComponentID> MeshGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const {
    std::vector<ComponentID> ids;
    if ((kindMask & ComponentObject) && IsInBeam(beam, edgesOnly)) ids.push_back(ComponentID::S_WholeObject());
    if (kindMask & ComponentFace) {
        for (const int face : GetFacesInPickBeam(beam, edgesOnly)) ids.push_back(MeshComponent(ComponentFace, face));
    }
    if (kindMask & ComponentEdge) {
        for (const int edge : GetEdgesInPickBeam(beam)) ids.push_back(MeshComponent(ComponentEdge, edge));
    }
    if (kindMask & ComponentVertex) {
        for (const int vertex : GetVerticesInBeam(beam)) ids.push_back(MeshComponent(ComponentVertex, vertex));
    }
    return ids;
}

// ------------------------------------------------------------- segment casts

bool MeshGeometry::GetSegmentIntersections(const Vec3d& a, const Vec3d& b, std::vector<Vec3d>& out) const {
    const std::shared_ptr<const MeshFaceSpatialSet> set = GetFaceSpatialSet();
    SpatialBox query;
    query.axes = {SpatialInterval{std::min(a.x, b.x), std::max(a.x, b.x)},
                  SpatialInterval{std::min(a.y, b.y), std::max(a.y, b.y)},
                  SpatialInterval{std::min(a.z, b.z), std::max(a.z, b.z)}};
    const LineSeg3d segment(a, b);
    const std::size_t before = out.size();
    set->ForEachOverlapping(query, 1e-12, [&](const MeshFaceHandle& handle) {
        Vec3d hit;
        if (segment.IntersectTriangle(GetTriangleForFace(handle.face), hit)) out.push_back(hit);
    });
    return out.size() > before;
}

bool MeshGeometry::GetSegmentIntersectionsF(const Vec3f& a, const Vec3f& b, std::vector<Vec3f>& out) const {
    std::vector<Vec3d> hits;
    if (!GetSegmentIntersections(Vec3d(a), Vec3d(b), hits)) return false;
    for (const Vec3d& hit : hits) out.emplace_back(hit);
    return true;
}

bool MeshGeometry::GetFirstSegmentIntersection(const Vec3d& a, const Vec3d& b, Vec3d* out) const {
    std::vector<Vec3d> hits;
    GetSegmentIntersections(a, b, hits);
    return ChooseFirst(hits, a, b, out);
}

bool MeshGeometry::GetFirstSegmentIntersectionF(const Vec3f& a, const Vec3f& b, Vec3f* out) const {
    std::vector<Vec3f> hits;
    GetSegmentIntersectionsF(a, b, hits);
    return ChooseFirst(hits, a, b, out);
}

bool MeshGeometry::GetDistanceToFirstHit(const Vec3d& start, const Vec3d& direction, double* out) const {
    Vec3d hit;
    const bool found = GetFirstSegmentIntersection(start, start + direction, &hit);
    if (out) *out = found ? (hit - start).Length() : 0.0;
    return found;
}

bool MeshGeometry::GetDistanceToFirstHitF(const Vec3f& start, const Vec3f& direction, float* out) const {
    Vec3f hit;
    const bool found = GetFirstSegmentIntersectionF(start, start + direction, &hit);
    if (out) *out = found ? (hit - start).Length() : 0.0f;
    return found;
}

}  // namespace geometry
