#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

#include <memory>
#include <vector>

struct Vec3f;

namespace geometry {
class MeshGeometry;
class SpatialTree;
}  // namespace geometry

namespace query {

// One triangle of a cordon in double precision: its corners in winding
// order, its edges (v1 - v0, v2 - v1, v0 - v2) and the unit normal of the
// winding.
struct CordonFacet {
    Vec3d vertices[3];
    Vec3d edges[3];
    Vec3d normal;

    CordonFacet() = default;
    // A degenerate triangle gets a unit normal perpendicular to its longer
    // side from a.
    CordonFacet(const Vec3d& a, const Vec3d& b, const Vec3d& c);

    // Whether the step from one point to the other passes through the
    // triangle; a directional facet counts only steps along its normal.
    // Steps that end on the plane, run along it or stay on one side never
    // cross; edges and corners belong to the triangle.
    bool IsCrossedBy(const Vec3d& from, const Vec3d& to, bool directional) const;
};

}  // namespace query

// A cordon's crossing test: its triangles as facets under a bounding-volume
// tree. Immutable once built (building again replaces everything), so one
// set may be read from several threads.
class Cordon {
public:
    // An empty set: empty box, no facets, not directional; never crossed.
    Cordon();
    ~Cordon();

    // Every triangle of the mesh as it is, counted either way. A null mesh
    // leaves the set empty.
    void BuildFromMesh(const geometry::MeshGeometry* mesh);
    // Directional: the triangles (three points each) listed in kept as they
    // are, those in flipped with their last two corners swapped. Indices
    // outside the list are skipped.
    void BuildDirected(const std::vector<Vec3f>& trianglePoints, const std::vector<int>& kept,
                       const std::vector<int>& flipped);

    // Whether the step from one point to the other passes through a facet.
    bool IsCrossed(const Vec3d& from, const Vec3d& to) const;

    const BoundingBoxImpl<Vec3d>& GetBoundingBox() const { return bounds_; }
    bool HasFacets() const { return !facets_.empty(); }
    bool IsDirectional() const { return directional_; }
    const std::vector<query::CordonFacet>& GetFacets() const { return facets_; }

private:
    void Reset(bool directional);
    void BuildTree();

    BoundingBoxImpl<Vec3d> bounds_;
    std::vector<query::CordonFacet> facets_;
    std::shared_ptr<const geometry::SpatialTree> tree_;
    bool directional_ = false;
};
