#pragma once

#include "math/Vec3d.h"

#include <vector>

struct Tri3d;

// Plane {p : normal . p + d = 0}; positive signed distances lie on the side
// the normal points to. The default plane is the horizontal plane through the
// origin (Y is the vertical axis).
class Plane3d {
public:
    Vec3d normal{0.0, 1.0, 0.0};
    Vec3d point{0.0, 0.0, 0.0};
    double d = 0.0;

    Plane3d() = default;
    Plane3d(const Plane3d&) = default;
    Plane3d& operator=(const Plane3d&) = default;
    // Normalises the normal (a zero normal stays zero); d = -(normal . point).
    Plane3d(const Vec3d& normal, const Vec3d& point);
    virtual ~Plane3d();

    virtual double SignedDistance(const Vec3d& p) const;

    // Stores n, normalised when its length is above 0; point and d unchanged.
    void SetNormal(const Vec3d& n);
    void GetNormalAndOffset(Vec3d& outNormal, double& outD) const;

    Vec3d MirrorPoint(const Vec3d& p) const;
    Vec3d MirrorVector(const Vec3d& v) const;

    enum SegmentSide : int {
        kSegmentInPlane = 0,
        kSegmentPositive = 1,
        kSegmentNegative = 2,
        kSegmentCrossesToNegative = 3,
        kSegmentCrossesToPositive = 4,
    };
    // One of the SegmentSide codes; x receives the crossing point for codes 3
    // and 4 and is untouched otherwise.
    int IntersectSegment(const Vec3d& a, const Vec3d& b, Vec3d& x) const;
    // True when the ray meets the plane at or ahead of its origin.
    bool IntersectRay(const Vec3d& origin, const Vec3d& direction, Vec3d* x) const;

    // Appends the pieces on the non-negative side (and with keepBoth those on
    // the negative side), each with the winding of the input.
    void ClipTriangle(const Tri3d& triangle, std::vector<Tri3d>& out, bool keepBoth) const;
    void ClipTriangles(const std::vector<Tri3d>& triangles, std::vector<Tri3d>& out, bool keepBoth) const;
};

// Axis-aligned planes through a point q, with a one-addition signed distance.
class Plane3dPX : public Plane3d {
public:
    explicit Plane3dPX(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};

class Plane3dNX : public Plane3d {
public:
    explicit Plane3dNX(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};

class Plane3dPY : public Plane3d {
public:
    explicit Plane3dPY(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};

class Plane3dNY : public Plane3d {
public:
    explicit Plane3dNY(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};

class Plane3dPZ : public Plane3d {
public:
    explicit Plane3dPZ(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};

class Plane3dNZ : public Plane3d {
public:
    explicit Plane3dNZ(const Vec3d& q);
    double SignedDistance(const Vec3d& p) const override;
};
