#include "math/Plane3d.h"

#include "math/Tri3d.h"

#include <cmath>

Plane3d::Plane3d(const Vec3d& n, const Vec3d& p) : normal(n), point(p) {
    normal.Normalize();
    d = -normal.Dot(point);
}

Plane3d::~Plane3d() = default;

double Plane3d::SignedDistance(const Vec3d& p) const { return normal.Dot(p) + d; }

void Plane3d::SetNormal(const Vec3d& n) {
    normal = n;
    normal.Normalize();
}

void Plane3d::GetNormalAndOffset(Vec3d& outNormal, double& outD) const {
    outNormal = normal;
    outD = d;
}

Vec3d Plane3d::MirrorPoint(const Vec3d& p) const { return p - normal * (2.0 * normal.Dot(p - point)); }

Vec3d Plane3d::MirrorVector(const Vec3d& v) const { return v - normal * (2.0 * normal.Dot(v)); }

int Plane3d::IntersectSegment(const Vec3d& a, const Vec3d& b, Vec3d& x) const {
    const double c = SignedDistance(a);
    const double e = SignedDistance(b);
    if (a == b) {
        if (c < 0.0) return kSegmentNegative;
        if (c > 0.0) return kSegmentPositive;
        return kSegmentInPlane;
    }
    if (c == 0.0 && e == 0.0) return kSegmentInPlane;
    if (c >= 0.0 && e >= 0.0) return kSegmentPositive;
    if (c < 0.0 && e < 0.0) return kSegmentNegative;
    x = a + (b - a) * c / (c - e);
    return c >= 0.0 ? kSegmentCrossesToNegative : kSegmentCrossesToPositive;
}

bool Plane3d::IntersectRay(const Vec3d& o, const Vec3d& dir, Vec3d* x) const {
    const double g = dir.Dot(normal);
    if (std::abs(g) <= 0.000001) return false;
    const double t = (point - o).Dot(normal) / g;
    if (t < 0.0) return false;
    if (x) *x = o + dir * t;
    return true;
}

void Plane3d::ClipTriangle(const Tri3d& tri, std::vector<Tri3d>& out, bool keepBoth) const {
    const Vec3d corners[3] = {tri.a, tri.b, tri.c};
    bool nonNegative[3];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        nonNegative[i] = SignedDistance(corners[i]) >= 0.0;  // NaN falls on the negative side
        count += nonNegative[i] ? 1 : 0;
    }
    if (count == 3) {
        out.push_back(tri);
        return;
    }
    if (count == 0) {
        if (keepBoth) out.push_back(tri);
        return;
    }
    // The lone corner is the one whose side the other two do not share.
    const bool loneSide = count == 1;
    int lone = 0;
    while (nonNegative[lone] != loneSide) ++lone;
    const Vec3d& p = corners[lone];
    const Vec3d& r = corners[(lone + 1) % 3];
    const Vec3d& s = corners[(lone + 2) % 3];
    Vec3d x1 = p;
    Vec3d x2 = p;
    IntersectSegment(p, r, x1);
    IntersectSegment(p, s, x2);
    if (!loneSide) {
        if (keepBoth) out.emplace_back(p, x1, x2);
        out.emplace_back(r, s, x1);
        out.emplace_back(s, x2, x1);
    } else {
        out.emplace_back(p, x1, x2);
        if (keepBoth) {
            out.emplace_back(r, s, x1);
            out.emplace_back(s, x2, x1);
        }
    }
}

void Plane3d::ClipTriangles(const std::vector<Tri3d>& triangles, std::vector<Tri3d>& out,
                            bool keepBoth) const {
    for (const Tri3d& t : triangles) ClipTriangle(t, out, keepBoth);
}

Plane3dPX::Plane3dPX(const Vec3d& q) {
    SetNormal({1.0, 0.0, 0.0});
    point = q;
    d = -q.x;
}
double Plane3dPX::SignedDistance(const Vec3d& p) const { return d + p.x; }

Plane3dNX::Plane3dNX(const Vec3d& q) {
    SetNormal({-1.0, 0.0, 0.0});
    point = q;
    d = q.x;
}
double Plane3dNX::SignedDistance(const Vec3d& p) const { return d - p.x; }

Plane3dPY::Plane3dPY(const Vec3d& q) {
    SetNormal({0.0, 1.0, 0.0});
    point = q;
    d = -q.y;
}
double Plane3dPY::SignedDistance(const Vec3d& p) const { return d + p.y; }

Plane3dNY::Plane3dNY(const Vec3d& q) {
    SetNormal({0.0, -1.0, 0.0});
    point = q;
    d = q.y;
}
double Plane3dNY::SignedDistance(const Vec3d& p) const { return d - p.y; }

Plane3dPZ::Plane3dPZ(const Vec3d& q) {
    SetNormal({0.0, 0.0, 1.0});
    point = q;
    d = -q.z;
}
double Plane3dPZ::SignedDistance(const Vec3d& p) const { return d + p.z; }

Plane3dNZ::Plane3dNZ(const Vec3d& q) {
    SetNormal({0.0, 0.0, -1.0});
    point = q;
    d = q.z;
}
double Plane3dNZ::SignedDistance(const Vec3d& p) const { return d - p.z; }
