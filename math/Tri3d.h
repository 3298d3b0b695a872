#pragma once

#include "math/Vec3d.h"

#include <vector>

// Triangle of three corners in winding order.
struct Tri3d {
    Vec3d a;
    Vec3d b;
    Vec3d c;

    Tri3d() = default;
    Tri3d(const Vec3d& a_, const Vec3d& b_, const Vec3d& c_) : a(a_), b(b_), c(c_) {}

    // Exact comparison of all nine coordinates.
    bool operator==(const Tri3d& o) const { return a == o.a && b == o.b && c == o.c; }
    bool operator!=(const Tri3d& o) const { return !(*this == o); }

    // Same corners in the same cyclic order, each pair within tolerance.
    bool IsEqual(const Tri3d& other, double tolerance) const;
    double GetFurthestDistanceFromPoint(const Vec3d& p) const;
    double GetFurthestSignedDistanceInDirection(const Vec3d& d) const;

    // Inside or on the boundary, everything read in the xy plane; either
    // winding. A degenerate triangle contains every point of its line.
    bool ContainsPointXY(double x, double y) const;

    // Whether p lies on the triangle within tolerance e: the three area
    // ratios (p with each side over the whole) sum to within e of 1 and none
    // exceeds 1 + e in size. Points off the plane grow the sum. A triangle
    // without area contains nothing.
    bool ContainsPoint(const Vec3d& p, double tolerance) const;

    // Strips keep the winding of their first triangle.
    static std::vector<Tri3d> S_FromTriangleStrip(const std::vector<Vec3d>& points);
    static std::vector<Tri3d> S_FromTriangleFan(const std::vector<Vec3d>& points);
};
