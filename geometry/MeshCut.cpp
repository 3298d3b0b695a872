// Cutting meshes and their components by a plane, and flattening onto one.

#include "geometry/MeshGeometry.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <map>

namespace geometry {

namespace {

bool Crosses(int code) {
    return code == Plane3d::kSegmentCrossesToNegative || code == Plane3d::kSegmentCrossesToPositive;
}

}  // namespace

bool MeshGeometry::FlattenPosition(const Vec3d& normal, double offset) {
    Vec3d shift;
    if (!GetFlattenShift(GetCentroid().first, normal, offset, shift)) return false;
    Translate(shift);
    return true;
}

bool MeshGeometry::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                             double offset) {
    if (ids.empty()) return false;
    std::vector<int> vertices;
    std::vector<ComponentID> others;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentVertex) {
            others.push_back(id);
        } else if (IsVertexIndex(id.index)) {
            vertices.push_back(id.index);
        }
    }
    const std::vector<int> connected = GetConnectedVertexIndices(others);
    vertices.insert(vertices.end(), connected.begin(), connected.end());
    bool moved = false;
    for (const int i : vertices) {
        Vec3d shift;
        if (GetFlattenShift(points_[static_cast<std::size_t>(i)], normal, offset, shift)) {
            points_[static_cast<std::size_t>(i)] += shift;
            moved = true;
        }
    }
    InvalidateCaches();
    return moved;
}

bool MeshGeometry::CanCut() const { return true; }

bool MeshGeometry::CanCutComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == ComponentEdge || id.kind == ComponentFace; });
}

void MeshGeometry::Cut(const Plane3d& plane) {
    std::vector<Tri3d> pieces;
    plane.ClipTriangles(GetTriangles(), pieces, true);
    SetFromTriangles(pieces, 1e-6);
}

namespace {

// The pieces of face (corners p[0..2], unit normal n) whose edges k (opposite
// corner k) the plane crosses at x[k], keeping the face's winding.
void SplitAtCrossings(const std::array<Vec3d, 3>& p, const Vec3d& n, const std::array<const Vec3d*, 3>& x,
                      std::vector<Tri3d>& out) {
    const int cut = (x[0] ? 1 : 0) + (x[1] ? 1 : 0) + (x[2] ? 1 : 0);
    if (cut == 0) {
        out.emplace_back(p[0], p[1], p[2]);
    } else if (cut == 1) {
        const int a = x[0] ? 0 : (x[1] ? 1 : 2);
        const Vec3d& X = *x[static_cast<std::size_t>(a)];
        const Vec3d& pa = p[static_cast<std::size_t>(a)];
        const Vec3d& pb = p[static_cast<std::size_t>((a + 1) % 3)];
        const Vec3d& pc = p[static_cast<std::size_t>((a + 2) % 3)];
        out.emplace_back(pa, pb, X);
        out.emplace_back(pc, pa, X);
    } else if (cut == 2) {
        // The pair k, k + 1 (mod 3) of cut edges; A on edge k, B on edge k + 1.
        int k = 0;
        while (!(x[static_cast<std::size_t>(k)] && x[static_cast<std::size_t>((k + 1) % 3)])) ++k;
        const Vec3d& A = *x[static_cast<std::size_t>(k)];
        const Vec3d& B = *x[static_cast<std::size_t>((k + 1) % 3)];
        const Plane3d splitter((B - A).Cross(n), A);
        splitter.ClipTriangle(Tri3d(p[0], p[1], p[2]), out, true);
    } else {
        out.emplace_back(p[0], *x[2], *x[1]);
        out.emplace_back(p[1], *x[0], *x[2]);
        out.emplace_back(p[2], *x[1], *x[0]);
        out.emplace_back(*x[0], *x[1], *x[2]);
    }
}

}  // namespace

void MeshGeometry::CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                                 const Plane3d& plane) {
    if (ids.empty()) return;
    const int mode = ids.front().kind;
    if (mode != ComponentEdge && mode != ComponentFace) return;
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;

    std::map<int, Vec3d> cutMap;
    const auto rebuild = [&](int face, std::vector<Tri3d>& out) {
        const std::array<Vec3d, 3> p = GetCornersForFace(face);
        const MeshFace& f = faces_[static_cast<std::size_t>(face)];
        std::array<const Vec3d*, 3> x{};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto it = cutMap.find(f.edges[k]);
            if (it != cutMap.end()) x[k] = &it->second;
        }
        const Vec3d n = (p[1] - p[0]).Cross(p[2] - p[0]).GetNormalized();
        SplitAtCrossings(p, n, x, out);
    };

    std::vector<Tri3d> triangles;
    if (mode == ComponentEdge) {
        std::vector<LineSeg3d> selected;
        for (const ComponentID& id : ids) {
            // Entries of other kinds, and bad indices, give the zero segment.
            const LineSeg3d s = GetEdgeSegment(id);
            Vec3d crossing;
            if (Crosses(plane.IntersectSegment(s.start, s.end, crossing))) {
                cutMap.emplace(id.index, crossing);
                selected.emplace_back(s.start, crossing);
                selected.emplace_back(crossing, s.end);
            } else {
                selected.push_back(s);
            }
        }
        for (std::size_t i = 0; i < faces_.size(); ++i) rebuild(static_cast<int>(i), triangles);
        SetFromTriangles(triangles, 1e-6);
        const auto same = [](const Vec3d& a, const Vec3d& b) { return (a - b).LengthSquared() < 1e-12; };
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            const LineSeg3d e = GetSegmentForEdge(static_cast<int>(i));
            for (const LineSeg3d& s : selected) {
                if ((same(e.start, s.start) && same(e.end, s.end)) || (same(e.start, s.end) && same(e.end, s.start))) {
                    result.emplace_back(objectId, ComponentEdge, geometryIndex, static_cast<int>(i));
                }
            }
        }
        return;
    }

    std::vector<char> split(faces_.size(), 0);
    for (const ComponentID& id : ids) {
        if (!IsFaceIndex(id.index)) continue;  // the selection may be stale
        const Tri3d own = GetTriangleForFace(id.index);
        plane.ClipTriangle(own, triangles, true);
        if (triangles.back() != own) split[static_cast<std::size_t>(id.index)] = 1;
        for (const std::int32_t edge : faces_[static_cast<std::size_t>(id.index)].edges) {
            const LineSeg3d s = GetSegmentForEdge(edge);
            Vec3d crossing;
            if (Crosses(plane.IntersectSegment(s.start, s.end, crossing))) cutMap.emplace(edge, crossing);
        }
    }
    const std::vector<Tri3d> pieces(triangles.begin(), triangles.end());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (!split[i]) rebuild(static_cast<int>(i), triangles);
    }
    SetFromTriangles(triangles, 1e-6);
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const Tri3d t = GetTriangleForFace(static_cast<int>(i));
        for (const Tri3d& piece : pieces) {
            if (t.IsEqual(piece, 1e-6))
                result.emplace_back(objectId, ComponentFace, geometryIndex, static_cast<int>(i));
        }
    }
}

}  // namespace geometry
