#pragma once

#include "geometry/ComponentID.h"
#include "geometry/MeshGeometry.h"
#include "math/Vec3d.h"

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace geometry {

// One batch of face changes to a mesh: filled, applied once, discarded.
// Every face-changing mesh operation goes through it.
class MeshEdit {
public:
    struct VertexPairHash {
        std::size_t operator()(const std::pair<std::int32_t, std::int32_t>& p) const noexcept {
            const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.first)) << 32) |
                                      static_cast<std::uint32_t>(p.second);
            return std::hash<std::uint64_t>()(key);
        }
    };

    // Points appended to the mesh; new triangles name them n + k (n the
    // mesh's point count before the edit).
    std::vector<Vec3d> newPoints;
    // Faces to add, smallest index first. A triangle naming a point that
    // does not exist, or one point twice, is dropped.
    std::vector<MeshIndexTriple> newTriangles;
    std::unordered_set<std::int32_t> deletedFaces;
    // Lower index first; every face with such a side goes.
    std::unordered_set<std::pair<std::int32_t, std::int32_t>, VertexPairHash> deletedEdges;
    // Every face using one of them goes.
    std::unordered_set<std::int32_t> deletedVertices;

    // Filled by Apply: per old point (then per new point) its new index or
    // -1; per face source id (old index, then old face count + k for new
    // triangle k) its new index or -1. Faces that become equal are one face
    // and their source ids share its index.
    std::vector<std::int32_t> vertexMap;
    std::vector<std::int32_t> faceMap;

    // Rewrites the mesh's points and faces in one pass: the faces that
    // survive, then the new triangles; points no face uses are dropped; then
    // the edges are rebuilt. A null mesh is left alone.
    void Apply(MeshGeometry* mesh);

    // The deletion of the listed vertices (kind 2), edges (kind 4, only with
    // a mesh) and faces (kind 16); edges outside the mesh's table are
    // skipped, other kinds ignored.
    static MeshEdit CollectDeletion(const MeshGeometry* mesh, const std::vector<ComponentID>& ids);

    // Setters: the list handed in is taken over (left empty).
    void SetNewTriangles(std::vector<MeshIndexTriple>& triangles);
    void SetNewPoints(std::vector<Vec3d>& points);
    void AddDeletedFaces(const std::vector<int>& faces);
    void AddDeletedVertices(const std::vector<int>& vertices);
    // The vertex pairs of the mesh's listed edges; edges outside its table
    // and a null mesh add nothing.
    void AddDeletedEdges(const MeshGeometry* mesh, const std::vector<int>& edges);

    // Whether face (index, a, b, c) survives the deletions.
    bool KeepsFace(std::int32_t index, std::int32_t a, std::int32_t b, std::int32_t c) const;
    // Whether a new triangle names existing or new points only, each once.
    bool IsUsableTriangle(const MeshIndexTriple& t, std::int32_t pointCount) const;
};

}  // namespace geometry
