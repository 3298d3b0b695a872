#pragma once

#include "math/Tri3d.h"
#include "math/Vec3d.h"

#include <utility>
#include <vector>

class Plane3d;

// Four-cornered face p0 p1 p2 p3 in order around it; edges e0 = p1 - p0,
// e1 = p2 - p1, e2 = p3 - p2, e3 = p0 - p3. A value is zero within 1e-6.
struct Quad3d {
    Vec3d p0;
    Vec3d p1;
    Vec3d p2;
    Vec3d p3;

    Quad3d() = default;
    Quad3d(const Vec3d& a, const Vec3d& b, const Vec3d& c, const Vec3d& d) : p0(a), p1(b), p2(c), p3(d) {}

    // Edges whose squared length is zero (0 to 4).
    int CountZeroEdges() const;
    bool HasNoZeroEdge() const;
    bool HasStraightCorner() const;
    bool HasZeroDiagonal() const;
    bool IsDegenerate() const;
    // A face with one zero edge is a triangle and planar; two or more are not.
    bool IsPlanar() const;
    // The face does not cross itself; false when every corner is straight.
    bool IsSimple() const;
    bool IsConvex() const;

    // Half the length of the vector area.
    double GetArea() const;
    Vec3d GetCenter() const;
    // (area centroid, area); a zero-area face gives (corner mean, 1) and a
    // failed construction the origin.
    std::pair<Vec3d, double> GetCentroid() const;
    // Unit normal of the first triangle of the split; NaN when there is none.
    Vec3d GetNormal() const;
    Plane3d GetPlane() const;

    // No triangle for a self-crossing face; the diagonal starts at the reflex
    // corner; triangles with coinciding corners are left out.
    static std::vector<Tri3d> SplitIntoTriangles(const Quad3d& quad);
};
