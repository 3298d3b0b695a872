#pragma once

#include "math/Line2d.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <vector>

// Plan-view triangle of corners a, b, c. Side 0 runs b to c, side 1 c to a,
// side 2 a to b (each opposite the corner in its position). A triangle is
// degenerate when its doubled area lies within +-1e-6.
struct Tri2d {
    Vec2d a;
    Vec2d b;
    Vec2d c;

    Tri2d() = default;
    Tri2d(const Vec2d& a_, const Vec2d& b_, const Vec2d& c_) : a(a_), b(b_), c(c_) {}

    // Exact comparison of all six coordinates.
    bool operator==(const Tri2d& o) const { return a == o.a && b == o.b && c == o.c; }
    bool operator!=(const Tri2d& o) const { return !(*this == o); }

    double GetArea() const;
    // Positive when a, b, c run counter-clockwise.
    double GetSignedArea() const;
    bool IsValid() const;
    Vec2d GetCentroid() const;
    LineSeg2d GetSideA() const;
    LineSeg2d GetSideB() const;
    LineSeg2d GetSideC() const;
    void Translate(const Vec2d& v);

    // (la, lb, lc) with la + lb + lc = 1; infinite or NaN for a degenerate
    // triangle.
    Vec3d GetBarycentric(const Vec2d& p) const;
    Vec2d FromBarycentric(const Vec3d& w) const;
    static bool S_IsBarycentricInside(const Vec3d& w);
    static bool S_IsBarycentricOnEdge(const Vec3d& w);

    // Closed test without tolerance; a degenerate triangle holds no point.
    bool Contains(const Vec2d& p) const;
    bool Contains(const Tri2d& t) const;
    // Touching counts.
    bool Intersects(const LineSeg2d& s) const;
    bool Intersects(const Tri2d& t) const;

    // The part of s inside the triangle; false when none longer than 1e-6.
    bool Clip(const LineSeg2d& s, LineSeg2d& out) const;
    // The triangle cut along s; pieces keep its winding and cover it.
    std::vector<Tri2d> Split(const LineSeg2d& s) const;
    // The parts of this triangle outside t.
    std::vector<Tri2d> Subtract(const Tri2d& t) const;

    // Appends two triangles covering p0 p1 p2 p3, split along the diagonal
    // that avoids the sharpest corner.
    static void S_SplitQuad(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2, const Vec2d& p3,
                            std::vector<Tri2d>& list);
    static std::vector<Tri2d> S_Split(const std::vector<Tri2d>& list, const LineSeg2d& s);
    // Removes degenerate triangles and those whose centroid t holds, keeping
    // the order of the rest; returns the new end.
    static std::vector<Tri2d>::iterator S_RemoveCovered(std::vector<Tri2d>::iterator first,
                                                        std::vector<Tri2d>::iterator last, const Tri2d& t);
    static bool S_Contains(const std::vector<Tri2d>& list, const Vec2d& p);
    // Some triangle of A touches or overlaps some triangle of B.
    static bool S_Intersects(const std::vector<Tri2d>& A, const std::vector<Tri2d>& B);
};
