#pragma once

#include "math/Tri2d.h"
#include "math/Vec2d.h"

#include <array>
#include <cstdint>
#include <vector>

// Triangulation of planar polygons given as index loops over a point list.
// A loop index naming no point gives no triangles (outlines from import and
// scripts are not trusted); self-crossing or otherwise broken loops give
// fewer triangles, never a read outside the points.
namespace geometry {

using IndexTriangle = std::array<std::int32_t, 3>;

// The outer loop with its holes (null entries skipped) swept left to right:
// the outer loop must run clockwise and the holes counter-clockwise
// (IsLoopClockwise). Index triangles come in the order they are made; the
// Tri2d form gives their corners.
std::vector<IndexTriangle> TriangulatePolygonIndices(const std::vector<Vec2d>& points,
                                                     const std::vector<std::int32_t>& outerLoop,
                                                     const std::vector<const std::vector<std::int32_t>*>& holes);
std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                      const std::vector<const std::vector<std::int32_t>*>& holes);

// One loop cut ear by ear, the sharpest ear first (of a clockwise loop, the
// sharpest convex corner). Degenerate ears are cut without a triangle. With
// indices, each triangle's loop vertices are appended to it.
std::vector<Tri2d> TriangulateByEarClipping(const std::vector<Vec2d>& points, std::vector<std::int32_t> loop,
                                            std::vector<IndexTriangle>* indices = nullptr);

// Every corner of every triangle of inner, and the centroid of its first
// triangle, lies in outer's triangles (barycentric, without tolerance);
// false for an empty inner.
bool TrianglesContainTriangles(const std::vector<Tri2d>& outer, const std::vector<Tri2d>& inner);

// Writes the input of a triangulation as one line of JSON to "dump.json" in
// the working folder (replacing it): {"vertices":[[x,y],...],"outerLoop":
// [...],"innerLoops":[[...],...]}; numbers in the stream's default form.
// Null holes are skipped. False when the file cannot be written.
bool WritePolygonDump(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                      const std::vector<const std::vector<std::int32_t>*>& holes);

}  // namespace geometry
