#pragma once

#include "math/Tri2d.h"
#include "math/Vec2d.h"

#include <array>
#include <cstdint>
#include <vector>

// The surface-meshing bridge: a planar polygon with holes triangulated with
// its boundary points only (no point added, moved or smoothed), through a
// constrained Delaunay triangulation kept in one source file.
namespace geometry::meshing {

// What one run leaves: the nodes (one per use of a point by a loop), the
// point each node was made from, and the triangles as node triples, each
// counter-clockwise.
struct MesherData {
    std::vector<Vec2d> pos;
    std::vector<std::int32_t> pointOfNode;
    std::vector<std::array<std::int32_t, 3>> connectM;
};

// The outer loop is points 0 to outerLoop.size() - 1 in order (only its
// length is read); each hole lists point indices (null or empty holes are
// skipped). Every loop is closed. Nodes closer than 1e-9 are one node. The
// region is what lies inside an odd number of loops. A loop reaching past the
// points, a non-finite point or boundaries that cross away from their nodes
// give no triangles.
MesherData RunPolygonMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                            const std::vector<const std::vector<std::int32_t>*>& holes);
// The triangles of RunPolygonMesher as corner triples.
std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                      const std::vector<const std::vector<std::int32_t>*>& holes);

}  // namespace geometry::meshing

namespace geometry {

// The polygon-with-holes triangulation of the meshing bridge, as triangles or
// as index triples into points.
std::vector<Tri2d> TriangulateWithMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                         const std::vector<std::vector<std::int32_t>>& holes);
void TriangulateWithMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                           const std::vector<std::vector<std::int32_t>>& holes,
                           std::vector<std::array<std::int32_t, 3>>& triangles);

}  // namespace geometry
