// Components, adjacency and topology queries of the triangle mesh.

#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>

namespace geometry {

namespace {

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

void SortUniqueNonNegative(std::vector<int>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](int i) { return i < 0; }), v.end());
    SortUnique(v);
}

bool IsValidCode(std::int32_t code) { return code >= 1 && code <= 6; }

}  // namespace

// --------------------------------------------------------------- MeshEdge

MeshIndexTriple MeshEdge::GetFaceVertices(std::int32_t opposite, std::int32_t faceOrder) const {
    if (opposite == -1 || !IsValidCode(faceOrder)) return {-1, -1, -1};
    const std::int32_t a = vertex0, b = vertex1, o = opposite;
    switch (faceOrder) {
        case 1: return {a, b, o};
        case 2: return {a, o, b};
        case 3: return {b, a, o};
        case 4: return {b, o, a};
        case 5: return {o, a, b};
        default: return {o, b, a};
    }
}

std::array<std::int32_t, 6> MeshEdge::GetBothFaceVertices() const {
    const MeshIndexTriple s0 = GetFaceVertices(oppositeVertex0, faceOrder0);
    const MeshIndexTriple s1 = GetFaceVertices(oppositeVertex1, faceOrder1);
    return {s0[0], s0[1], s0[2], s1[0], s1[1], s1[2]};
}

std::array<std::int32_t, 6> MeshEdge::GetWallTriangles(
    const std::unordered_map<std::int32_t, std::int32_t>& copies) const {
    std::array<std::int32_t, 6> result;
    result.fill(-1);
    const auto ca = copies.find(vertex0);
    const auto cb = copies.find(vertex1);
    if (ca == copies.end() || cb == copies.end()) return result;
    const std::int32_t a = vertex0, b = vertex1, c = ca->second, e = cb->second;
    const bool side0 = oppositeVertex0 != -1;
    const bool side1 = oppositeVertex1 != -1;
    if (side0 != side1) {
        const std::int32_t code = side0 ? faceOrder0 : faceOrder1;
        if (!IsValidCode(code)) return result;
        if (!S_RunsForward(code)) return {a, b, e, a, e, c};
    }
    return {a, e, b, a, c, e};
}

// ----------------------------------------------------------- single parts

LineSeg3d MeshGeometry::GetSegmentForEdge(int edge) const {
    if (!IsEdgeIndex(edge)) return {};
    const MeshEdge& e = GetEdge(edge);
    return LineSeg3d(points_[static_cast<std::size_t>(e.vertex0)], points_[static_cast<std::size_t>(e.vertex1)]);
}

std::array<Vec3d, 3> MeshGeometry::GetCornersForFace(int face) const {
    if (!IsFaceIndex(face)) return {};
    const MeshFace& f = faces_[static_cast<std::size_t>(face)];
    return {points_[static_cast<std::size_t>(f.vertices[0])], points_[static_cast<std::size_t>(f.vertices[1])],
            points_[static_cast<std::size_t>(f.vertices[2])]};
}

Tri3d MeshGeometry::GetTriangleForFace(int face) const {
    const std::array<Vec3d, 3> p = GetCornersForFace(face);
    return Tri3d(p[0], p[1], p[2]);
}

Tri3d MeshGeometry::GetTriangleForFace(const MeshFaceHandle& handle) const { return GetTriangleForFace(handle.face); }

std::array<int, 3> MeshGeometry::GetEdgeIndicesForFace(int face) const {
    if (!IsFaceIndex(face)) return {-1, -1, -1};
    const MeshFace& f = faces_[static_cast<std::size_t>(face)];
    return {f.edges[0], f.edges[1], f.edges[2]};
}

std::pair<int, int> MeshGeometry::GetFaceIndicesForEdge(int edge) const {
    if (!IsEdgeIndex(edge)) return {-1, -1};
    return GetFaceIndicesForEdge(GetEdge(edge));
}

std::pair<int, int> MeshGeometry::GetFaceIndicesForEdge(const MeshEdge& edge) const {
    return {FindFace(edge.GetFaceVertices(edge.oppositeVertex0, edge.faceOrder0)),
            FindFace(edge.GetFaceVertices(edge.oppositeVertex1, edge.faceOrder1))};
}

int MeshGeometry::FindFace(const MeshIndexTriple& v) const {
    const auto less = [](const MeshFace& f, const MeshIndexTriple& t) {
        return std::lexicographical_compare(f.vertices, f.vertices + 3, t.begin(), t.end());
    };
    const auto it = std::lower_bound(faces_.begin(), faces_.end(), v, less);
    if (it == faces_.end() || !std::equal(v.begin(), v.end(), it->vertices)) return -1;
    return static_cast<int>(it - faces_.begin());
}

int MeshGeometry::FindEdge(int vertex0, int vertex1) const {
    const auto it = std::lower_bound(edges_.begin(), edges_.end(), std::make_pair(vertex0, vertex1),
                                     [](const MeshEdge& e, const std::pair<int, int>& p) {
                                         return e.vertex0 != p.first ? e.vertex0 < p.first : e.vertex1 < p.second;
                                     });
    if (it == edges_.end() || it->vertex0 != vertex0 || it->vertex1 != vertex1) return -1;
    return static_cast<int>(it - edges_.begin());
}

std::array<int, 3> MeshGeometry::GetFaceNeighbours(int face) const {
    std::array<int, 3> result = {-1, -1, -1};
    if (!IsFaceIndex(face)) return result;
    const MeshFace& f = faces_[static_cast<std::size_t>(face)];
    const MeshIndexTriple own = f.GetVertices();
    for (int k = 0; k < 3; ++k) {
        if (!IsEdgeIndex(f.edges[k])) continue;
        const MeshEdge& e = GetEdge(f.edges[k]);
        const MeshIndexTriple s0 = e.GetFaceVertices(e.oppositeVertex0, e.faceOrder0);
        const MeshIndexTriple s1 = e.GetFaceVertices(e.oppositeVertex1, e.faceOrder1);
        if (s0 == own) {
            result[static_cast<std::size_t>(k)] = FindFace(s1);
        } else if (s1 == own) {
            result[static_cast<std::size_t>(k)] = FindFace(s0);
        }
    }
    return result;
}

std::vector<int> MeshGeometry::GetNeighbourFacesWithOverrides(
    const MeshFace& face, const std::map<int, std::vector<int>>* overrides) const {
    std::vector<int> result;
    const int own = FindFace(face.GetVertices());
    for (const std::int32_t edge : face.edges) {
        if (overrides != nullptr) {
            const auto it = overrides->find(edge);
            if (it != overrides->end()) {
                result.insert(result.end(), it->second.begin(), it->second.end());
                continue;
            }
        }
        if (!IsEdgeIndex(edge)) continue;
        const MeshEdge& e = GetEdge(edge);
        if (e.oppositeVertex0 != -1) {
            const int f = FindFace(e.GetFaceVertices(e.oppositeVertex0, e.faceOrder0));
            if (f != own) result.push_back(f);
        }
        if (e.oppositeVertex1 != -1) {
            const int f = FindFace(e.GetFaceVertices(e.oppositeVertex1, e.faceOrder1));
            if (f != own) result.push_back(f);
        }
    }
    return result;
}

std::vector<int> MeshGeometry::GetFacesUsingEdge(int edge) const { return GetFacesUsingEdges({edge}); }

std::vector<int> MeshGeometry::GetFacesUsingEdges(std::vector<int>&& edges) const {
    std::vector<int> listed = std::move(edges);
    SortUnique(listed);
    std::vector<int> result;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const MeshFace& f = faces_[i];
        if (std::any_of(f.edges, f.edges + 3,
                        [&](std::int32_t e) { return std::binary_search(listed.begin(), listed.end(), e); })) {
            result.push_back(static_cast<int>(i));
        }
    }
    return result;
}

std::vector<ComponentID> MeshGeometry::GetAllFaceComponentIDs() const {
    std::vector<ComponentID> ids;
    ids.reserve(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) ids.emplace_back(-1, ComponentFace, -1, static_cast<int>(i));
    return ids;
}

std::vector<Tri3d> MeshGeometry::GetTriangles() const {
    std::vector<Tri3d> triangles;
    AppendTriangles(triangles);
    return triangles;
}

void MeshGeometry::AppendTriangles(std::vector<Tri3d>& out) const {
    out.reserve(out.size() + faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) out.push_back(GetTriangleForFace(static_cast<int>(i)));
}

void MeshGeometry::AppendTrianglePoints(std::vector<Vec3d>& out) const {
    out.reserve(out.size() + 3 * faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        out.insert(out.end(), p.begin(), p.end());
    }
}

void MeshGeometry::AppendTrianglePointsF(std::vector<Vec3f>& out) const {
    out.reserve(out.size() + 3 * faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        for (const Vec3d& p : GetCornersForFace(static_cast<int>(i))) out.emplace_back(p);
    }
}

// --------------------------------------------------- component adjacency

std::vector<int> MeshGeometry::GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> result;
    std::vector<char> listed;  // vertices whose neighbours are wanted
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentFace) {
            if (IsFaceIndex(id.index)) {
                const MeshFace& f = faces_[static_cast<std::size_t>(id.index)];
                result.insert(result.end(), f.vertices, f.vertices + 3);
            }
        } else if (id.kind == ComponentEdge) {
            if (IsEdgeIndex(id.index)) {
                result.push_back(GetEdge(id.index).vertex0);
                result.push_back(GetEdge(id.index).vertex1);
            }
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            if (listed.empty()) listed.assign(points_.size(), 0);
            listed[static_cast<std::size_t>(id.index)] = 1;
            result.push_back(id.index);
        }
    }
    // One pass over the edges for all listed vertices; the result is sorted,
    // so the order of the walk does not show.
    if (!listed.empty()) {
        for (const MeshEdge& e : edges_) {
            if (listed[static_cast<std::size_t>(e.vertex0)]) result.push_back(e.vertex1);
            if (listed[static_cast<std::size_t>(e.vertex1)]) result.push_back(e.vertex0);
        }
    }
    SortUniqueNonNegative(result);
    return result;
}

std::vector<int> MeshGeometry::GetConnectedEdgeIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> result;
    std::vector<char> vertices;
    const auto mark = [&](int v) {
        if (vertices.empty()) vertices.assign(points_.size(), 0);
        vertices[static_cast<std::size_t>(v)] = 1;
    };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentFace) {
            if (IsFaceIndex(id.index)) {
                const MeshFace& f = faces_[static_cast<std::size_t>(id.index)];
                result.insert(result.end(), f.edges, f.edges + 3);
            }
        } else if (id.kind == ComponentEdge) {
            if (IsEdgeIndex(id.index)) {
                mark(GetEdge(id.index).vertex0);
                mark(GetEdge(id.index).vertex1);
            }
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            mark(id.index);
        }
    }
    if (!vertices.empty()) {
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            if (vertices[static_cast<std::size_t>(edges_[i].vertex0)] ||
                vertices[static_cast<std::size_t>(edges_[i].vertex1)]) {
                result.push_back(static_cast<int>(i));
            }
        }
    }
    SortUniqueNonNegative(result);
    return result;
}

std::vector<int> MeshGeometry::GetConnectedFaceIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> result;
    std::vector<int> unresolved;  // edges of three or more faces
    std::vector<char> vertices;
    const auto addEdge = [&](int edge) {
        const std::pair<int, int> faces = GetFaceIndicesForEdge(edge);
        if (faces.first >= 0) result.push_back(faces.first);
        if (faces.second >= 0) result.push_back(faces.second);
        if (faces.first < 0 && faces.second < 0) unresolved.push_back(edge);
    };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentFace) {
            if (IsFaceIndex(id.index)) {
                for (const std::int32_t edge : faces_[static_cast<std::size_t>(id.index)].edges) {
                    if (IsEdgeIndex(edge)) addEdge(edge);
                }
                result.push_back(id.index);
            }
        } else if (id.kind == ComponentEdge) {
            if (IsEdgeIndex(id.index)) addEdge(id.index);
        } else if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            if (vertices.empty()) vertices.assign(points_.size(), 0);
            vertices[static_cast<std::size_t>(id.index)] = 1;
        }
    }
    if (!vertices.empty()) {
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            const MeshFace& f = faces_[i];
            if (std::any_of(f.vertices, f.vertices + 3,
                            [&](std::int32_t v) { return vertices[static_cast<std::size_t>(v)] != 0; })) {
                result.push_back(static_cast<int>(i));
            }
        }
    }
    if (!unresolved.empty()) {
        const std::vector<int> more = GetFacesUsingEdges(std::move(unresolved));
        result.insert(result.end(), more.begin(), more.end());
    }
    SortUniqueNonNegative(result);
    return result;
}

std::vector<ComponentID> MeshGeometry::GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const {
    if (ids.empty()) return {};
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    std::vector<ComponentID> result = ids;
    std::vector<ComponentID> vertexIds;
    std::vector<ComponentID> others;
    for (const ComponentID& id : ids) (id.kind == ComponentVertex ? vertexIds : others).push_back(id);
    for (const int v : GetConnectedVertexIndices(others)) {
        const ComponentID id(objectId, ComponentVertex, geometryIndex, v);
        result.push_back(id);
        vertexIds.push_back(id);
    }
    for (const int e : GetConnectedEdgeIndices(vertexIds)) result.emplace_back(objectId, ComponentEdge, geometryIndex, e);
    for (const int f : GetConnectedFaceIndices(vertexIds)) result.emplace_back(objectId, ComponentFace, geometryIndex, f);
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// -------------------------------------------------------- topology queries

std::vector<int> MeshGeometry::GetVertexIndicesOfComponents(const std::vector<ComponentID>& ids) const {
    std::vector<int> result;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex) {
            if (IsVertexIndex(id.index)) result.push_back(id.index);
        } else if (id.kind == ComponentEdge) {
            if (IsEdgeIndex(id.index)) {
                result.push_back(GetEdge(id.index).vertex0);
                result.push_back(GetEdge(id.index).vertex1);
            }
        } else if (id.kind == ComponentFace) {
            if (IsFaceIndex(id.index)) {
                const MeshFace& f = faces_[static_cast<std::size_t>(id.index)];
                result.insert(result.end(), f.vertices, f.vertices + 3);
            }
        }
    }
    SortUniqueNonNegative(result);
    return result;
}

bool MeshGeometry::TouchesOpenEdge(std::vector<int>&& faces) const {
    const std::vector<int> listed = std::move(faces);
    std::vector<int> around;
    for (const int f : listed) {
        if (!IsFaceIndex(f)) continue;
        for (const std::int32_t edge : faces_[static_cast<std::size_t>(f)].edges) {
            const std::pair<int, int> sides = GetFaceIndicesForEdge(edge);
            if (sides.first >= 0) around.push_back(sides.first);
            if (sides.second >= 0) around.push_back(sides.second);
        }
    }
    SortUnique(around);
    std::vector<std::pair<int, int>> sides;
    sides.reserve(3 * around.size());
    for (const int f : around) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(f)].vertices;
        for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
            sides.emplace_back(std::min(v[i], v[j]), std::max(v[i], v[j]));
        }
    }
    std::sort(sides.begin(), sides.end());
    const auto occurrences = [&sides](int a, int b) {
        const auto range = std::equal_range(sides.begin(), sides.end(), std::make_pair(std::min(a, b), std::max(a, b)));
        return range.second - range.first;
    };
    for (const int f : listed) {
        if (!IsFaceIndex(f)) continue;
        const std::int32_t* v = faces_[static_cast<std::size_t>(f)].vertices;
        if (occurrences(v[0], v[1]) == 1 || occurrences(v[1], v[2]) == 1 || occurrences(v[0], v[2]) == 1) return true;
    }
    return false;
}

void MeshGeometry::RemoveUnusedPoints() {
    std::vector<char> used(points_.size(), 0);
    for (const MeshFace& f : faces_) {
        for (const std::int32_t v : f.vertices) used[static_cast<std::size_t>(v)] = 1;
    }
    std::vector<ComponentID> unused;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) unused.emplace_back(-1, ComponentVertex, -1, static_cast<int>(i));
    }
    DeleteComponents(unused);
}

void MeshGeometry::CollectRemainingFaces(const MeshEdit& edit, std::vector<std::array<int, 4>>& remainingFaces,
                                         std::set<int>& remainingPoints) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::int32_t* v = faces_[i].vertices;
        if (!edit.KeepsFace(static_cast<int>(i), v[0], v[1], v[2])) continue;
        remainingFaces.push_back({static_cast<int>(i), v[0], v[1], v[2]});
        remainingPoints.insert(v, v + 3);
    }
    const int n = GetPointCount();
    for (const MeshIndexTriple& t : edit.newTriangles) {
        if (!edit.IsUsableTriangle(t, n)) continue;  // Apply drops it too
        for (const std::int32_t v : t) {
            if (v < n) remainingPoints.insert(v);
        }
    }
}

Vec3d MeshGeometry::S_GetMeanPoint(const std::vector<Vec3d>& points) {
    Vec3d mean;
    if (points.empty()) return mean;
    const double count = static_cast<double>(points.size());
    for (const Vec3d& p : points) mean += Vec3d(p.x / count, p.y / count, p.z / count);
    return mean;
}

}  // namespace geometry
