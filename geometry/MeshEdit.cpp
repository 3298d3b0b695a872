// The batch face edit of meshes and the face operations built on it.

#include "geometry/MeshEdit.h"

#include "math/Tri3d.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace geometry {

namespace {

bool TripleLess(const MeshFace& a, const MeshFace& b) {
    return std::lexicographical_compare(a.vertices, a.vertices + 3, b.vertices, b.vertices + 3);
}

bool TripleEqual(const MeshFace& a, const MeshFace& b) { return std::equal(a.vertices, a.vertices + 3, b.vertices); }

Vec3d UnitNormal(const Tri3d& t) { return (t.b - t.a).Cross(t.c - t.a).GetNormalized(); }

MeshIndexTriple Reversed(const MeshFace& f) { return {f.vertices[0], f.vertices[2], f.vertices[1]}; }

}  // namespace

// ---------------------------------------------------------------- MeshEdit

bool MeshEdit::KeepsFace(std::int32_t index, std::int32_t a, std::int32_t b, std::int32_t c) const {
    if (deletedFaces.count(index) != 0) return false;
    if (deletedVertices.count(a) != 0 || deletedVertices.count(b) != 0 || deletedVertices.count(c) != 0) return false;
    const auto side = [](std::int32_t p, std::int32_t q) { return std::make_pair(std::min(p, q), std::max(p, q)); };
    return deletedEdges.count(side(a, b)) == 0 && deletedEdges.count(side(a, c)) == 0 &&
           deletedEdges.count(side(b, c)) == 0;
}

bool MeshEdit::IsUsableTriangle(const MeshIndexTriple& t, std::int32_t pointCount) const {
    const std::int64_t limit = static_cast<std::int64_t>(pointCount) + static_cast<std::int64_t>(newPoints.size());
    for (const std::int32_t v : t) {
        if (v < 0 || v >= limit) return false;
    }
    return t[0] != t[1] && t[1] != t[2] && t[0] != t[2];
}

void MeshEdit::Apply(MeshGeometry* mesh) {
    if (mesh == nullptr) return;
    const std::vector<MeshFace>& oldFaces = mesh->faces_;
    const std::size_t n = mesh->points_.size();
    const std::size_t m = oldFaces.size();

    // Surviving faces and the points that stay in use.
    std::vector<char> used(n, 0);
    std::vector<MeshFace> faces;
    std::vector<std::int32_t> sources;
    faces.reserve(m + newTriangles.size());
    sources.reserve(m + newTriangles.size());
    for (std::size_t i = 0; i < m; ++i) {
        const std::int32_t* v = oldFaces[i].vertices;
        if (!KeepsFace(static_cast<std::int32_t>(i), v[0], v[1], v[2])) continue;
        faces.push_back(MeshGeometry::NormaliseFace(oldFaces[i]));
        sources.push_back(static_cast<std::int32_t>(i));
        for (int k = 0; k < 3; ++k) used[static_cast<std::size_t>(v[k])] = 1;
    }
    std::vector<char> usable(newTriangles.size(), 0);
    for (std::size_t k = 0; k < newTriangles.size(); ++k) {
        usable[k] = IsUsableTriangle(newTriangles[k], static_cast<std::int32_t>(n)) ? 1 : 0;
        if (!usable[k]) continue;
        for (const std::int32_t v : newTriangles[k]) {
            if (static_cast<std::size_t>(v) < n) used[static_cast<std::size_t>(v)] = 1;
        }
    }

    // Points: the used old ones in order, then the new ones.
    vertexMap.assign(n + newPoints.size(), -1);
    std::vector<Vec3d> points;
    points.reserve(n + newPoints.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!used[i]) continue;
        vertexMap[i] = static_cast<std::int32_t>(points.size());
        points.push_back(mesh->points_[i]);
    }
    for (std::size_t k = 0; k < newPoints.size(); ++k) {
        vertexMap[n + k] = static_cast<std::int32_t>(points.size());
        points.push_back(newPoints[k]);
    }

    // Faces through the map (it keeps index order, so canonical faces stay
    // canonical); new triangles are turned in case a caller did not.
    for (MeshFace& f : faces) {
        for (std::int32_t& v : f.vertices) v = vertexMap[static_cast<std::size_t>(v)];
    }
    for (std::size_t k = 0; k < newTriangles.size(); ++k) {
        if (!usable[k]) continue;
        const MeshIndexTriple& t = newTriangles[k];
        faces.push_back(MeshGeometry::NormaliseFace(MeshIndexTriple{vertexMap[static_cast<std::size_t>(t[0])],
                                                                    vertexMap[static_cast<std::size_t>(t[1])],
                                                                    vertexMap[static_cast<std::size_t>(t[2])]}));
        sources.push_back(static_cast<std::int32_t>(m + k));
    }

    // Canonical order; faces that came out equal become one.
    std::vector<std::size_t> order(faces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&faces](std::size_t a, std::size_t b) { return TripleLess(faces[a], faces[b]); });
    faceMap.assign(m + newTriangles.size(), -1);
    std::vector<MeshFace> finalFaces;
    finalFaces.reserve(faces.size());
    for (const std::size_t i : order) {
        if (finalFaces.empty() || !TripleEqual(finalFaces.back(), faces[i])) finalFaces.push_back(faces[i]);
        faceMap[static_cast<std::size_t>(sources[i])] = static_cast<std::int32_t>(finalFaces.size() - 1);
    }

    mesh->points_ = std::move(points);
    mesh->faces_ = std::move(finalFaces);
    mesh->RebuildEdges();
}

MeshEdit MeshEdit::CollectDeletion(const MeshGeometry* mesh, const std::vector<ComponentID>& ids) {
    MeshEdit edit;
    for (const ComponentID& id : ids) {
        if (id.kind == GeometryEnums::ComponentVertex) {
            edit.deletedVertices.insert(id.index);
        } else if (id.kind == GeometryEnums::ComponentEdge) {
            if (mesh != nullptr && id.index >= 0 && id.index < mesh->GetEdgeCount()) {
                const MeshEdge& e = mesh->GetEdge(id.index);
                edit.deletedEdges.insert({e.vertex0, e.vertex1});
            }
        } else if (id.kind == GeometryEnums::ComponentFace) {
            edit.deletedFaces.insert(id.index);
        }
    }
    return edit;
}

// ------------------------------------------------------------ face edits

void MeshGeometry::DeleteComponents(const std::vector<ComponentID>& ids) {
    MeshEdit edit = MeshEdit::CollectDeletion(this, ids);
    edit.Apply(this);
}

std::vector<ComponentID> MeshGeometry::FlipFacesWhere(const std::vector<ComponentID>& ids,
                                                      const std::function<bool(const Tri3d&)>& predicate) {
    if (ids.empty()) return {};
    const int objectId = ids.front().objectId;
    const int geometryIndex = ids.front().geometryIndex;
    const std::int32_t faceCount = GetFaceCount();
    MeshEdit edit;
    std::vector<std::int32_t> sources;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentFace || !IsFaceIndex(id.index)) continue;
        if (predicate(GetTriangleForFace(id.index))) {
            edit.deletedFaces.insert(id.index);
            edit.newTriangles.push_back(Reversed(faces_[static_cast<std::size_t>(id.index)]));
            sources.push_back(faceCount + static_cast<std::int32_t>(edit.newTriangles.size()) - 1);
        } else {
            sources.push_back(id.index);
        }
    }
    edit.Apply(this);
    std::vector<ComponentID> result;
    result.reserve(sources.size());
    for (const std::int32_t s : sources) {
        result.emplace_back(objectId, ComponentFace, geometryIndex, edit.faceMap[static_cast<std::size_t>(s)]);
    }
    return result;
}

std::vector<ComponentID> MeshGeometry::FlipNormals(const std::vector<ComponentID>& ids) {
    return FlipFacesWhere(ids, [](const Tri3d&) { return true; });
}

void MeshGeometry::FlipAllFaces() {
    MeshEdit edit;
    edit.newTriangles.reserve(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        edit.deletedFaces.insert(static_cast<std::int32_t>(i));
        edit.newTriangles.push_back(Reversed(faces_[i]));
    }
    edit.Apply(this);
}

void MeshGeometry::AlignNormalsWithFace(const ComponentID& id) {
    if (id.kind != ComponentFace || !IsFaceIndex(id.index)) return;
    // -1 not reached, 0 keep, 1 flip.
    std::vector<signed char> flip(faces_.size(), -1);
    std::vector<char> visited(edges_.size(), 0);
    flip[static_cast<std::size_t>(id.index)] = 0;
    std::vector<std::int32_t> stack;
    const auto pushEdges = [&](int face) {
        const std::int32_t* e = faces_[static_cast<std::size_t>(face)].edges;
        stack.insert(stack.end(), e, e + 3);
    };
    pushEdges(id.index);
    while (!stack.empty()) {
        const std::int32_t e = stack.back();
        stack.pop_back();
        if (!IsEdgeIndex(e) || visited[static_cast<std::size_t>(e)]) continue;
        visited[static_cast<std::size_t>(e)] = 1;
        const MeshEdge& edge = GetEdge(e);
        // Only edges of exactly two faces are crossed.
        if (edge.oppositeVertex0 == -1 || edge.oppositeVertex1 == -1) continue;
        if (edge.faceOrder0 < 1 || edge.faceOrder0 > 6 || edge.faceOrder1 < 1 || edge.faceOrder1 > 6) continue;
        const std::pair<int, int> sides = GetFaceIndicesForEdge(edge);
        if (sides.first < 0 || sides.second < 0) continue;
        const bool known0 = flip[static_cast<std::size_t>(sides.first)] >= 0;
        const bool known1 = flip[static_cast<std::size_t>(sides.second)] >= 0;
        if (known0 == known1) continue;
        const int from = known0 ? sides.first : sides.second;
        const int to = known0 ? sides.second : sides.first;
        // Consistent neighbours run the shared edge in opposite directions.
        const bool opposite = MeshEdge::S_RunsForward(edge.faceOrder0) != MeshEdge::S_RunsForward(edge.faceOrder1);
        const signed char value = flip[static_cast<std::size_t>(from)];
        flip[static_cast<std::size_t>(to)] = opposite ? value : static_cast<signed char>(1 - value);
        pushEdges(to);
    }
    MeshEdit edit;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (flip[i] != 1) continue;
        edit.deletedFaces.insert(static_cast<std::int32_t>(i));
        edit.newTriangles.push_back(Reversed(faces_[i]));
    }
    edit.Apply(this);
}

std::vector<ComponentID> MeshGeometry::AlignNormalsInDirection(const std::vector<ComponentID>& ids,
                                                               const Vec3d& direction) {
    return FlipFacesWhere(ids, [direction](const Tri3d& t) { return UnitNormal(t).Dot(direction) < 0.0; });
}

void MeshGeometry::AlignNormalsInDirection(const Vec3d& direction) {
    AlignNormalsInDirection(GetAllFaceComponentIDs(), direction);
}

std::vector<ComponentID> MeshGeometry::AlignNormalsOutFromCentroid(const std::vector<ComponentID>& ids) {
    const Vec3d centre = GetCentroid(ids).first;
    return FlipFacesWhere(ids, [centre](const Tri3d& t) {
        return ((t.a + t.b + t.c) / 3.0 - centre).Dot(UnitNormal(t)) < 0.0;
    });
}

void MeshGeometry::AlignNormalsOutFromCentroid() { AlignNormalsOutFromCentroid(GetAllFaceComponentIDs()); }

std::vector<ComponentID> MeshGeometry::DuplicateFaces(const std::vector<ComponentID>& ids) {
    std::vector<int> listed;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentFace && IsFaceIndex(id.index)) listed.push_back(id.index);
    }
    if (listed.empty()) return {};
    const std::int32_t n = GetPointCount();
    const std::int32_t faceCount = GetFaceCount();
    MeshEdit edit;
    std::unordered_map<std::int32_t, std::int32_t> copies;
    for (const int f : listed) {
        MeshIndexTriple t;
        for (int k = 0; k < 3; ++k) {
            const std::int32_t v = faces_[static_cast<std::size_t>(f)].vertices[k];
            auto [it, added] = copies.try_emplace(v, static_cast<std::int32_t>(edit.newPoints.size()));
            if (added) edit.newPoints.push_back(points_[static_cast<std::size_t>(v)]);
            t[static_cast<std::size_t>(k)] = n + it->second;
        }
        edit.newTriangles.push_back(NormaliseFace(t).GetVertices());
    }
    edit.Apply(this);
    std::vector<ComponentID> result;
    result.reserve(listed.size());
    for (std::size_t k = 0; k < listed.size(); ++k) {
        result.emplace_back(ids.front().objectId, ComponentFace, ids.front().geometryIndex,
                            edit.faceMap[static_cast<std::size_t>(faceCount) + k]);
    }
    return result;
}

void MeshGeometry::AddTriangles(std::vector<MeshIndexTriple>&& triangles, std::vector<int>* newEdges,
                                std::vector<int>* newFaces) {
    const std::size_t faceCount = faces_.size();
    MeshEdit edit;
    edit.newTriangles = std::move(triangles);
    edit.Apply(this);
    std::vector<int> made;
    for (std::size_t k = faceCount; k < edit.faceMap.size(); ++k) {
        if (edit.faceMap[k] >= 0) made.push_back(edit.faceMap[k]);
    }
    std::sort(made.begin(), made.end());
    made.erase(std::unique(made.begin(), made.end()), made.end());
    if (newEdges != nullptr) {
        std::vector<int> edges;
        for (const int f : made) {
            const std::int32_t* e = faces_[static_cast<std::size_t>(f)].edges;
            edges.insert(edges.end(), e, e + 3);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        newEdges->insert(newEdges->end(), edges.begin(), edges.end());
    }
    if (newFaces != nullptr) newFaces->insert(newFaces->end(), made.begin(), made.end());
    faceAreasValid_.store(false, std::memory_order_release);
}

}  // namespace geometry

namespace geometry {

void MeshEdit::SetNewTriangles(std::vector<MeshIndexTriple>& triangles) {
    newTriangles = std::move(triangles);
    triangles.clear();
}

void MeshEdit::SetNewPoints(std::vector<Vec3d>& points) {
    newPoints = std::move(points);
    points.clear();
}

void MeshEdit::AddDeletedFaces(const std::vector<int>& faces) { deletedFaces.insert(faces.begin(), faces.end()); }

void MeshEdit::AddDeletedVertices(const std::vector<int>& vertices) {
    deletedVertices.insert(vertices.begin(), vertices.end());
}

void MeshEdit::AddDeletedEdges(const MeshGeometry* mesh, const std::vector<int>& edges) {
    if (mesh == nullptr) return;
    for (const int e : edges) {
        if (e < 0 || e >= mesh->GetEdgeCount()) continue;
        const MeshEdge& edge = mesh->GetEdge(e);
        deletedEdges.emplace(std::min(edge.vertex0, edge.vertex1), std::max(edge.vertex0, edge.vertex1));
    }
}

}  // namespace geometry
