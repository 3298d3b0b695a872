#pragma once

#include "math/RTree.h"
#include "math/Tri2d.h"
#include "math/Tri3d.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <array>
#include <vector>

// Small planar predicates of the mesh code. Triangle sides are numbered as in
// a mesh face: side 1 joins corners b and c, side 2 c and a, side 3 a and b.

// A plane frame: origin and two unit in-plane axes.
Vec2d ToPlaneCoordinates(const Vec3d& p, const Vec3d& origin, const Vec3d& u, const Vec3d& v);
Vec3d FromPlaneCoordinates(const Vec2d& p, const Vec3d& origin, const Vec3d& u, const Vec3d& v);
Tri2d ToPlaneTriangle(const Tri3d& t, const Vec3d& origin, const Vec3d& u, const Vec3d& v);
Tri3d FromPlaneTriangle(const Tri2d& t, const Vec3d& origin, const Vec3d& u, const Vec3d& v);

// (min x, min y, max x, max y).
std::array<double, 4> GetBox2d(const Vec2d& a, const Vec2d& b);
std::array<double, 4> GetBox2d(const Tri2d& t);

// A side shorter than tolerance, or the corner opposite the longest side
// within tolerance of that side's line.
bool IsThinTriangle(const Tri2d& t, double tolerance);
// The same in space; a triangle without a normal is thin.
bool IsThinTriangle(const Tri3d& t, double tolerance);
// Within 1e-6 of a side counts as inside only when boundaryCounts.
bool IsPointInTriangle(const Tri2d& t, const Vec2d& p, bool boundaryCounts);
// The first side (1 to 3) holding both points, ends included; 0 for none.
int GetSideHoldingSegment(const Tri2d& t, const Vec2d& p, const Vec2d& q);

// Strictly opposite sides of the segment's line (a point on it gives false).
bool AreOnOppositeSides(const LineSeg2d& s, const Vec2d& p, const Vec2d& q);
// The same for a space line through origin along direction.
bool AreOnOppositeSides(const Vec3d& origin, const Vec3d& direction, const Vec3d& p, const Vec3d& q);
// Whether A meets B: A's ends count when endsOfA; B counts as unbounded when
// bUnbounded. The slack is factor * 1e-6 of length.
bool DoSegmentsCross(const LineSeg2d& a, const LineSeg2d& b, bool endsOfA, bool bUnbounded, double factor);

// Every coordinate rounded (half away from zero) to a multiple of step.
void SnapPointsToGrid(std::vector<Vec3d>& points, double step);

using TriangleBoxTree = vq::RTree<long long, double, 2, double, 8, 4>;
void InsertTriangleBox(TriangleBoxTree& tree, const Tri2d& t, long long id);
