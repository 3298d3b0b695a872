#pragma once

#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include <vector>

// Single-precision triangle of the drawing side.
class Tri3f {
public:
    Vec3f a;
    Vec3f b;
    Vec3f c;

    Tri3f() = default;
    Tri3f(const Vec3f& a_, const Vec3f& b_, const Vec3f& c_) : a(a_), b(b_), c(c_) {}
    Tri3f(const Tri3f&) = default;
    Tri3f& operator=(const Tri3f&) = default;
    virtual ~Tri3f() = default;

    bool operator==(const Tri3f& o) const { return a == o.a && b == o.b && c == o.c; }

    // (P0, Pk+1, Pk+2) for every k; empty for fewer than three points.
    static std::vector<Tri3f> S_FromTriangleFan(const std::vector<Vec3f>& points);
    // Odd triangles swap their last two corners so all keep the first winding.
    static std::vector<Tri3f> S_FromTriangleStrip(const std::vector<Vec3f>& points);
};

// A plane as an origin with two in-plane axes.
struct PlaneFrame {
    Vec3d origin;
    Vec3d normal;
    Vec3d xAxis;
    Vec3d yAxis;
    int handedness = 1;
};

// The unit vector perpendicular to v picked by its smallest component; the
// zero vector for |v|^2 <= 1e-24.
Vec3d UnitOrthogonal(const Vec3d& v);
// The plane through origin with the (unit) normal: first axis the unit
// orthogonal of the normal, second normal x first.
PlaneFrame PlaneFromNormal(const Vec3d& origin, const Vec3d& normal);
// Origin 0, axes x and y, handedness +1; made once.
const PlaneFrame& S_GetPlaneXY();

// Triangle of a cordon facet; the sign (+1 or -1) flips its normal.
struct FacetTriangle {
    Vec3d p0;
    Vec3d p1;
    Vec3d p2;
    int sign = 1;

    double GetArea() const;
    // Unit normal; for (nearly) collinear corners a unit vector perpendicular
    // to the longer edge, without the sign; zero for three equal corners.
    Vec3d GetUnitNormal() const;
    PlaneFrame GetPlane() const;
};
