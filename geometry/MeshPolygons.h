#pragma once

#include "geometry/ClipperAdapter.h"
#include "math/Tri2d.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <array>
#include <cstdint>
#include <vector>

struct Tri3d;

namespace geometry {

// How integer polygon points stand for real ones: (X / scale + offsetX,
// Y / scale + offsetY).
struct ClipperMapping {
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

// One polygon of a union: the first path its outer loop, every further path
// a hole. Each path is taken in reverse order and meshed with the meshing
// bridge; no paths give no triangles.
std::vector<Tri2d> TriangulateClipperPolygon(const ClipperMapping& mapping, const clipper::Paths64& paths);

// Direct entries into the meshing bridge (TriangulateWithMesher).
std::vector<Tri2d> TriangulatePolygonWithHoles(const std::vector<Vec2d>& points,
                                               const std::vector<std::int32_t>& outerLoop,
                                               const std::vector<std::vector<std::int32_t>>& holes);
void TriangulatePolygonWithHoles(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                 const std::vector<std::vector<std::int32_t>>& holes,
                                 std::vector<std::array<std::int32_t, 3>>& triangles);

// Triangles of one plane as integer paths ready for a union. Corners are
// taken into the plane as ((p - origin).u, (p - origin).v), less the centre
// of their bounds (bounds that hold the origin too; the centre floored when
// floorCentre), times scale, rounded half away from zero. All paths run one
// way: triangles against the majority facing along normal are reversed (on a
// tie, those facing away). False, when a coordinate does not fit the clipper.
struct PlanePaths {
    clipper::Paths64 paths;
    double centreX = 0.0;
    double centreY = 0.0;
};
bool ToPlanePaths(const std::vector<Tri3d>& triangles, const Vec3d& origin, const Vec3d& u, const Vec3d& v,
                  const Vec3d& normal, double scale, bool floorCentre, PlanePaths& out);

// The centroid, then each corner pulled into the triangle along both of its
// sides by 5 % of the side, but never by more than 0.05.
std::array<Vec3d, 4> GetTriangleSamplePoints(const Tri3d& triangle);

}  // namespace geometry
