// Groupings of mesh faces (by shared edges, common planes, viewing
// direction) and of edges (by shared vertices).

#include "geometry/MeshGeometry.h"
#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

namespace geometry {

namespace {

std::vector<int> AllPositions(std::size_t count) {
    std::vector<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

// Connected groups over positions 0 .. count - 1 (each new group seeded with
// the highest position left), mapped back to the listed indices.
IndexLists GroupsOf(IndexGraph graph, const std::vector<int>& listed) {
    graph.resize(std::max(graph.size(), listed.size()));
    return RemapIndexLists(GetConnectedComponents(graph, AllPositions(listed.size())), listed);
}

// Numbers each distinct value in order of first appearance.
class LocalNumbers {
public:
    int Of(int value) {
        const auto [it, added] = numbers_.emplace(value, static_cast<int>(values_.size()));
        if (added) values_.push_back(value);
        return it->second;
    }
    const std::vector<int>& Values() const { return values_; }

private:
    std::unordered_map<int, int> numbers_;
    std::vector<int> values_;
};

bool NearZero(double v) { return v >= -1e-6 && v <= 1e-6; }

}  // namespace

IndexGraph MeshGeometry::GetEdgeAdjacency() const { return GetEdgeAdjacency(AllPositions(faces_.size())); }

IndexGraph MeshGeometry::GetEdgeAdjacency(const std::vector<int>& faces) const {
    LocalNumbers edges;
    IndexLists incidence(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (!IsFaceIndex(faces[i])) continue;
        for (const std::int32_t e : faces_[static_cast<std::size_t>(faces[i])].edges)
            incidence[i].push_back(edges.Of(e));
    }
    IndexGraph graph = GetSharedIndexGraph(incidence);
    graph.resize(std::max(graph.size(), faces.size()));
    return graph;
}

IndexGraph MeshGeometry::GetCoplanarAdjacency(const std::vector<int>& faces) const {
    std::vector<Plane3d> planes;
    IndexLists groups;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Tri3d t = GetTriangleForFace(faces[i]);
        const Vec3d e1 = t.b - t.a;
        const Vec3d e2 = t.c - t.a;
        if (NearZero(0.5 * e1.Cross(e2).Length())) continue;
        Vec3d n = e1.GetNormalized().Cross(e2.GetNormalized());
        if (NearZero(n.Length())) continue;
        n.Normalize();
        std::size_t k = 0;
        for (; k < planes.size(); ++k) {
            const Plane3d& plane = planes[k];
            if (NearZero(plane.SignedDistance(t.a)) && NearZero(plane.SignedDistance(t.b)) &&
                NearZero(plane.SignedDistance(t.c))) {
                break;
            }
        }
        if (k == planes.size()) {
            planes.emplace_back(n, t.a);
            groups.emplace_back();
        }
        groups[k].push_back(static_cast<int>(i));
    }
    IndexGraph graph = BuildGraphFromGroups(groups);
    graph.resize(std::max(graph.size(), faces.size()));
    return graph;
}

IndexLists MeshGeometry::GetEdgeConnectedFaceGroups() const {
    return GetEdgeConnectedFaceGroups(AllPositions(faces_.size()));
}

IndexLists MeshGeometry::GetEdgeConnectedFaceGroups(const std::vector<int>& faces) const {
    if (faces.empty()) return {};
    return GroupsOf(GetEdgeAdjacency(faces), faces);
}

IndexLists MeshGeometry::GetCoplanarFaceGroups(const std::vector<int>& faces) const {
    if (faces.empty()) return {};
    return GroupsOf(GetCoplanarAdjacency(faces), faces);
}

IndexLists MeshGeometry::GetPlanarPatches(const std::vector<int>& faces) const {
    if (faces.empty()) return {};
    return RemapIndexLists(GetSubComponents(GetEdgeAdjacency(faces), GetCoplanarAdjacency(faces)), faces);
}

IndexLists MeshGeometry::GetDirectionalPatches(const Vec3d& direction, const std::vector<int>& faces,
                                               std::vector<int>* boundaryEdges,
                                               std::vector<int>* boundaryOppositeVertices,
                                               std::vector<int>* cutEdges) const {
    if (faces.empty()) return {};
    const std::vector<Vec3d>& normals = GetFaceNormals();
    LocalNumbers edges;
    IndexLists incidence(faces.size());
    std::vector<int> taking;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const int face = faces[i];
        // Faces seen edge-on (and faces that do not exist) take no part.
        if (!IsFaceIndex(face) || NearZero(normals[static_cast<std::size_t>(face)].Dot(direction))) continue;
        taking.push_back(static_cast<int>(i));
        for (const std::int32_t e : faces_[static_cast<std::size_t>(face)].edges) incidence[i].push_back(edges.Of(e));
    }
    // Which local edges still join the faces that use them.
    std::vector<char> joins(edges.Values().size(), 0);
    for (std::size_t k = 0; k < edges.Values().size(); ++k) {
        const int index = edges.Values()[k];
        const MeshEdge& e = GetEdge(index);
        const bool side0 = e.oppositeVertex0 != -1;
        const bool side1 = e.oppositeVertex1 != -1;
        if (!side0 && !side1) {
            if (cutEdges) cutEdges->push_back(index);
        } else if (side0 != side1) {
            if (boundaryEdges) boundaryEdges->push_back(index);
            if (boundaryOppositeVertices)
                boundaryOppositeVertices->push_back(side0 ? e.oppositeVertex0 : e.oppositeVertex1);
        } else {
            const Vec3d& a = points_[static_cast<std::size_t>(e.vertex0)];
            const Vec3d E = (points_[static_cast<std::size_t>(e.vertex1)] - a).GetNormalized();
            const Vec3d G = (points_[static_cast<std::size_t>(e.oppositeVertex0)] - a).GetNormalized();
            const Vec3d K = (points_[static_cast<std::size_t>(e.oppositeVertex1)] - a).GetNormalized();
            const double S = direction.Dot(E.Cross(G));
            const double Q = direction.Dot(E.Cross(K));
            // The faces join only when they lie on opposite sides of the edge
            // as seen along the direction.
            const bool cut = (S >= -1e-6 && Q >= -1e-6) || (S <= 1e-6 && Q <= 1e-6);
            if (cut) {
                if (cutEdges) cutEdges->push_back(index);
            } else {
                joins[k] = 1;
            }
        }
    }
    for (std::vector<int>& list : incidence) {
        std::erase_if(list, [&joins](int k) { return !joins[static_cast<std::size_t>(k)]; });
    }
    IndexGraph graph = GetSharedIndexGraph(incidence);
    graph.resize(std::max(graph.size(), faces.size()));
    return RemapIndexLists(GetConnectedComponents(graph, std::move(taking)), faces);
}

IndexLists MeshGeometry::GetVertexConnectedEdgeGroups(const std::vector<int>& edges) const {
    if (edges.empty()) return {};
    LocalNumbers vertices;
    IndexLists incidence(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!IsEdgeIndex(edges[i])) continue;
        incidence[i].push_back(vertices.Of(GetEdge(edges[i]).vertex0));
        incidence[i].push_back(vertices.Of(GetEdge(edges[i]).vertex1));
    }
    return GroupsOf(GetSharedIndexGraph(incidence), edges);
}

}  // namespace geometry
