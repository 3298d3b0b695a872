// The grow and split edits of meshes: both collect their changes in one
// MeshEdit and apply it once, so a refused list leaves the mesh untouched.

#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"

#include <algorithm>
#include <map>
#include <utility>

namespace geometry {

namespace {

bool IsEdgeOrFace(const ComponentID& id) {
    return id.kind == GeometryEnums::ComponentEdge || id.kind == GeometryEnums::ComponentFace;
}

std::pair<std::int32_t, std::int32_t> Side(std::int32_t a, std::int32_t b) {
    return {std::min(a, b), std::max(a, b)};
}

MeshIndexTriple Canonical(const MeshIndexTriple& t) { return MeshGeometry::NormaliseFace(t).GetVertices(); }

}  // namespace

bool MeshGeometry::CanSplitComponents(const std::vector<ComponentID>& ids) const {
    return std::all_of(ids.begin(), ids.end(), IsEdgeOrFace);
}

bool MeshGeometry::CanGrowComponents(const std::vector<ComponentID>& ids) const {
    return std::all_of(ids.begin(), ids.end(), IsEdgeOrFace);
}

// ------------------------------------------------------------------- grow

std::vector<ComponentID> MeshGeometry::GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) {
    if (ids.empty()) return {};
    const std::int32_t objectId = ids.front().objectId;
    const std::int32_t geometryIndex = ids.front().geometryIndex;
    const std::int32_t kind = ids.front().kind;
    if (kind != ComponentEdge && kind != ComponentFace) return {};
    std::vector<ComponentID> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (const ComponentID& id : sorted) {
        if (id.kind != kind) return {};
        if (kind == ComponentEdge ? !IsEdgeIndex(id.index) : !IsFaceIndex(id.index)) return {};
    }

    const std::int32_t pointCount = GetPointCount();
    MeshEdit edit;
    // Copies of the listed points, numbered after the existing points in
    // ascending order of their source.
    std::map<std::int32_t, std::int32_t> copyOf;
    const auto addCopies = [&](std::vector<std::int32_t> sources) {
        std::sort(sources.begin(), sources.end());
        sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
        for (const std::int32_t v : sources) {
            copyOf[v] = pointCount + static_cast<std::int32_t>(edit.newPoints.size());
            edit.newPoints.push_back(points_[static_cast<std::size_t>(v)]);
        }
    };
    const auto mapped = [&edit](std::int32_t v) { return edit.vertexMap[static_cast<std::size_t>(v)]; };

    std::vector<ComponentID> result;
    if (kind == ComponentEdge) {
        std::vector<MeshEdge> selected;
        std::vector<std::int32_t> sources;
        for (const ComponentID& id : sorted) {
            selected.push_back(edges_[static_cast<std::size_t>(id.index)]);
            sources.push_back(selected.back().vertex0);
            sources.push_back(selected.back().vertex1);
        }
        addCopies(std::move(sources));
        for (const MeshEdge& e : selected) {
            const std::int32_t a = e.vertex0, b = e.vertex1;
            const std::int32_t a2 = copyOf[a], b2 = copyOf[b];
            // The strip continues the single face's orientation across the edge.
            const bool single = (e.oppositeVertex0 >= 0) != (e.oppositeVertex1 >= 0);
            const std::int32_t code = e.oppositeVertex0 >= 0 ? e.faceOrder0 : e.faceOrder1;
            if (single && !MeshEdge::S_RunsForward(code)) {
                edit.newTriangles.push_back({a, b, b2});
                edit.newTriangles.push_back({a, b2, a2});
            } else {
                edit.newTriangles.push_back({a, b2, b});
                edit.newTriangles.push_back({a, a2, b2});
            }
        }
        edit.Apply(this);
        for (const MeshEdge& e : selected) {
            const std::int32_t a = mapped(copyOf[e.vertex0]), b = mapped(copyOf[e.vertex1]);
            result.emplace_back(objectId, ComponentEdge, geometryIndex, FindEdge(std::min(a, b), std::max(a, b)));
        }
        return result;
    }

    std::map<std::pair<std::int32_t, std::int32_t>, int> sideCount;
    std::vector<std::int32_t> sources;
    std::vector<int> faceIndices;
    for (const ComponentID& id : sorted) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(id.index)].vertices;
        ++sideCount[Side(v[0], v[1])];
        ++sideCount[Side(v[1], v[2])];
        ++sideCount[Side(v[2], v[0])];
        sources.insert(sources.end(), v, v + 3);
        faceIndices.push_back(id.index);
    }
    addCopies(std::move(sources));
    const bool removeSources = !TouchesOpenEdge(std::vector<int>(faceIndices));
    std::vector<MeshIndexTriple> tops;
    for (const int f : faceIndices) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(f)].vertices;
        const Vec3d& p = points_[static_cast<std::size_t>(v[0])];
        const Vec3d& q = points_[static_cast<std::size_t>(v[1])];
        const Vec3d& r = points_[static_cast<std::size_t>(v[2])];
        const Vec3d normal = (q - p).Cross(r - p).GetNormalized();
        const MeshIndexTriple corners =
            normal.Dot(offset) >= 0.0 ? MeshIndexTriple{v[0], v[1], v[2]} : MeshIndexTriple{v[0], v[2], v[1]};
        const MeshIndexTriple top = {copyOf[corners[0]], copyOf[corners[1]], copyOf[corners[2]]};
        edit.newTriangles.push_back(top);
        tops.push_back(top);
        for (int k = 0; k < 3; ++k) {
            const std::int32_t x = corners[static_cast<std::size_t>(k)];
            const std::int32_t y = corners[static_cast<std::size_t>((k + 1) % 3)];
            if (sideCount[Side(x, y)] != 1) continue;
            edit.newTriangles.push_back(Canonical({x, y, copyOf[y]}));
            edit.newTriangles.push_back(Canonical({x, copyOf[y], copyOf[x]}));
        }
        if (removeSources) edit.deletedFaces.insert(f);
    }
    edit.Apply(this);
    for (const MeshIndexTriple& t : tops) {
        const int face = FindFace(Canonical({mapped(t[0]), mapped(t[1]), mapped(t[2])}));
        result.emplace_back(objectId, ComponentFace, geometryIndex, face);
    }
    return result;
}

// ------------------------------------------------------------------ split

std::vector<ComponentID> MeshGeometry::SplitComponents(const std::vector<ComponentID>& ids) {
    if (ids.empty()) return {};
    const std::int32_t objectId = ids.front().objectId;
    const std::int32_t geometryIndex = ids.front().geometryIndex;
    const std::int32_t kind = ids.front().kind;
    if (kind != ComponentEdge && kind != ComponentFace) return {};
    for (const ComponentID& id : ids) {
        if (id.kind != kind) return {};
        if (kind == ComponentEdge ? !IsEdgeIndex(id.index) : !IsFaceIndex(id.index)) return {};
    }

    const std::int32_t pointCount = GetPointCount();
    MeshEdit edit;
    const auto mapped = [&edit](std::int32_t v) { return edit.vertexMap[static_cast<std::size_t>(v)]; };
    std::vector<ComponentID> result;

    if (kind == ComponentEdge) {
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> midpointOf;
        std::vector<std::pair<std::int32_t, std::int32_t>> splitOrder;
        for (const ComponentID& id : ids) {
            const MeshEdge& e = edges_[static_cast<std::size_t>(id.index)];
            const auto key = Side(e.vertex0, e.vertex1);
            if (midpointOf.count(key) != 0) continue;
            const Vec3d& a = points_[static_cast<std::size_t>(e.vertex0)];
            const Vec3d& b = points_[static_cast<std::size_t>(e.vertex1)];
            midpointOf[key] = pointCount + static_cast<std::int32_t>(edit.newPoints.size());
            edit.newPoints.push_back(a + (b - a) * 0.5);
            splitOrder.push_back(key);
        }
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            const std::int32_t* v = faces_[f].vertices;
            // Midpoint of the side opposite vertex k, or -1.
            std::int32_t mid[3];
            int splits = 0;
            for (int k = 0; k < 3; ++k) {
                const auto it = midpointOf.find(Side(v[(k + 1) % 3], v[(k + 2) % 3]));
                mid[k] = it == midpointOf.end() ? -1 : it->second;
                if (mid[k] >= 0) ++splits;
            }
            if (splits == 0) continue;
            edit.deletedFaces.insert(static_cast<std::int32_t>(f));
            std::vector<MeshIndexTriple> pieces;
            if (splits == 1) {
                const int k = mid[0] >= 0 ? 0 : (mid[1] >= 0 ? 1 : 2);
                const std::int32_t c = v[k], p = v[(k + 1) % 3], q = v[(k + 2) % 3];
                pieces = {{c, p, mid[k]}, {c, mid[k], q}};
            } else if (splits == 2) {
                // t: the corner both split sides touch (the one whose own
                // opposite side is whole).
                const int t = mid[0] < 0 ? 0 : (mid[1] < 0 ? 1 : 2);
                const std::int32_t c = v[t], n1 = v[(t + 1) % 3], n2 = v[(t + 2) % 3];
                const std::int32_t m1 = mid[(t + 2) % 3];  // on c - n1
                const std::int32_t m2 = mid[(t + 1) % 3];  // on n2 - c
                pieces = {{c, m1, m2}, {m1, n1, n2}, {m1, n2, m2}};
            } else {
                const std::int32_t m01 = mid[2], m12 = mid[0], m20 = mid[1];
                pieces = {{v[0], m01, m20}, {v[1], m12, m01}, {v[2], m20, m12}, {m01, m12, m20}};
            }
            for (const MeshIndexTriple& t : pieces) edit.newTriangles.push_back(Canonical(t));
        }
        edit.Apply(this);
        for (const auto& key : splitOrder) {
            const std::int32_t m = mapped(midpointOf[key]);
            for (const std::int32_t end : {key.first, key.second}) {
                const std::int32_t e = mapped(end);
                result.emplace_back(objectId, ComponentEdge, geometryIndex, FindEdge(std::min(e, m), std::max(e, m)));
            }
        }
        return result;
    }

    std::vector<MeshIndexTriple> added;
    for (const ComponentID& id : ids) {
        const std::int32_t* v = faces_[static_cast<std::size_t>(id.index)].vertices;
        const Vec3d& p = points_[static_cast<std::size_t>(v[0])];
        const Vec3d& q = points_[static_cast<std::size_t>(v[1])];
        const Vec3d& r = points_[static_cast<std::size_t>(v[2])];
        const std::int32_t c = pointCount + static_cast<std::int32_t>(edit.newPoints.size());
        edit.newPoints.push_back((p + q + r) / 3.0);
        for (const MeshIndexTriple& t : {MeshIndexTriple{v[0], v[1], c}, MeshIndexTriple{v[1], v[2], c},
                                         MeshIndexTriple{v[2], v[0], c}}) {
            edit.newTriangles.push_back(Canonical(t));
            added.push_back(edit.newTriangles.back());
        }
        edit.deletedFaces.insert(id.index);
    }
    edit.Apply(this);
    for (const MeshIndexTriple& t : added) {
        const int face = FindFace(Canonical({mapped(t[0]), mapped(t[1]), mapped(t[2])}));
        result.emplace_back(objectId, ComponentFace, geometryIndex, face);
    }
    return result;
}

}  // namespace geometry
