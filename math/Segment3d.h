#pragma once

#include "math/Vec3d.h"

struct Tri3d;

// Space segment from start to end; everything is recomputed from the two
// points. A length within 1e-6 of zero counts as zero.
struct LineSeg3d {
    Vec3d start;
    Vec3d end;

    LineSeg3d() = default;
    LineSeg3d(const Vec3d& s, const Vec3d& e) : start(s), end(e) {}

    // Unit direction; the zero vector for a zero-length segment.
    Vec3d GetDirection() const;
    // Signed distance from start to the point's projection, unclamped.
    double GetProjectedLength(const Vec3d& point) const;
    // start + d * direction, unclamped.
    Vec3d GetPointAtDistance(double d) const;
    Vec3d GetClosestPoint(const Vec3d& point) const;
    // The point of the segment nearest to the infinite line; parallel lines
    // give the start.
    Vec3d GetClosestPointToLine(const Vec3d& linePoint, const Vec3d& lineDirection) const;
    // Whether the segment crosses the triangle (either winding, edges
    // included); hit is set to the origin first, then to the crossing with
    // the triangle's plane. A segment whose ends lie within 1e-6 of one
    // plane offset (parallel, or in the plane) never crosses.
    bool IntersectTriangle(const Tri3d& triangle, Vec3d& hit) const;

    // The point of line A nearest to line B; both directions are normalised
    // in place. Parallel lines give originA.
    static Vec3d S_GetClosestPointOnLine(const Vec3d& originA, Vec3d& directionA, const Vec3d& originB,
                                         Vec3d& directionB);
    // Distance of point from the segment a-b.
    static double S_GetDistance(const Vec3d& a, const Vec3d& b, const Vec3d& point);
    // Distance of point from the infinite line through a and b.
    static double S_GetLineDistance(const Vec3d& a, const Vec3d& b, const Vec3d& point);
};
