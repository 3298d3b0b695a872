// Moves, scales, transforms and mirrors of meshes and their components, the
// edge-length fit, and the element visitors.

#include "geometry/EdgeLengthSolver.h"
#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>

namespace geometry {

template <class Fn>
void MeshGeometry::MovePoints(Fn&& fn) {
    for (Vec3d& p : points_) p = fn(p);
    InvalidateCaches();
}

template <class Fn>
void MeshGeometry::MoveComponentPoints(const std::vector<ComponentID>& ids, Fn&& fn) {
    // Sorted and unique, so a point named by several components moves once.
    for (const int i : GetVertexIndicesOfComponents(ids)) {
        Vec3d& p = points_[static_cast<std::size_t>(i)];
        p = fn(p);
    }
    InvalidateCaches();
}

void MeshGeometry::Translate(const Vec3d& delta) {
    MovePoints([&](const Vec3d& p) { return p + delta; });
}

void MeshGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return p + delta; });
}

void MeshGeometry::ScaleAbout(const Vec3d& centre, double factor) {
    MovePoints([&](const Vec3d& p) { return ScalePointAbout(p, centre, factor); });
}

void MeshGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return ScalePointAbout(p, centre, factor); });
}

void MeshGeometry::ScaleAlong(const Axis3d& axis, double factor) {
    MovePoints([&](const Vec3d& p) { return ScalePointAlong(p, axis, factor); });
}

void MeshGeometry::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return ScalePointAlong(p, axis, factor); });
}

void MeshGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    MovePoints([&](const Vec3d& p) { return TransformPointAbout(p, centre, matrix); });
}

void MeshGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                            const Matrix4d& matrix) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return TransformPointAbout(p, centre, matrix); });
}

void MeshGeometry::MirrorAcross(const Plane3d& plane) {
    for (Vec3d& p : points_) p = plane.MirrorPoint(p);
    // A mirror image turns the surface inside out: every face turns back.
    for (MeshFace& f : faces_) {
        std::swap(f.vertices[1], f.vertices[2]);
        std::fill(f.edges, f.edges + 3, -1);
    }
    RebuildEdges();
}

void MeshGeometry::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    if (ids.empty()) return;
    for (const int i : GetVertexIndicesOfComponents(ids)) {
        Vec3d& p = points_[static_cast<std::size_t>(i)];
        p = plane.MirrorPoint(p);
    }
    if (ids.front().kind == ComponentFace) {
        // Every listed entry counts as a face, each turned once; faces that
        // come out equal to another become one face.
        std::vector<int> listed;
        for (const ComponentID& id : ids) {
            if (IsFaceIndex(id.index)) listed.push_back(id.index);
        }
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        std::vector<MeshIndexTriple> triples;
        triples.reserve(faces_.size());
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            MeshIndexTriple t = faces_[i].GetVertices();
            if (std::binary_search(listed.begin(), listed.end(), static_cast<int>(i))) std::swap(t[1], t[2]);
            triples.push_back(t);
        }
        SetCanonicalFaces(triples);
    }
    InvalidateCaches();
}

bool MeshGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const {
    const MeshEdit edit = MeshEdit::CollectDeletion(this, ids);
    std::vector<std::array<int, 4>> remainingFaces;
    std::set<int> remainingPoints;
    CollectRemainingFaces(edit, remainingFaces, remainingPoints);
    return remainingFaces.empty() && remainingPoints.empty();
}

bool MeshGeometry::SetEdgeLengths(const std::vector<ComponentID>& ids, double length) {
    std::vector<std::pair<int, int>> pairs;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            pairs.emplace_back(GetEdge(id.index).vertex0, GetEdge(id.index).vertex1);
        }
    }
    std::vector<Vec3d> fitted = SolveEdgeLengths(points_, pairs, length);
    if (fitted.empty()) return false;
    points_ = std::move(fitted);
    InvalidateCaches();
    return true;
}

// ------------------------------------------------------------------ visitors

void MeshGeometry::ForEachVertex(const std::function<void(const Vec3d&)>& fn) const {
    for (const Vec3d& p : points_) fn(p);
}

void MeshGeometry::ForEachEdge(const std::function<void(const LineSeg3d&)>& fn) const {
    for (std::size_t i = 0; i < edges_.size(); ++i) fn(GetSegmentForEdge(static_cast<int>(i)));
}

void MeshGeometry::ForEachTriangle(const std::function<void(const Tri3d&)>& fn) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) fn(GetTriangleForFace(static_cast<int>(i)));
}

}  // namespace geometry
