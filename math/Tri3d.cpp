#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>

namespace {

bool Near(const Vec3d& p, const Vec3d& q, double tolerance) { return (p - q).Length() <= tolerance; }

}  // namespace

bool Tri3d::IsEqual(const Tri3d& o, double tolerance) const {
    const Vec3d other[3] = {o.a, o.b, o.c};
    for (int shift = 0; shift < 3; ++shift) {
        if (Near(a, other[shift], tolerance) && Near(b, other[(shift + 1) % 3], tolerance) &&
            Near(c, other[(shift + 2) % 3], tolerance)) {
            return true;
        }
    }
    return false;
}

double Tri3d::GetFurthestDistanceFromPoint(const Vec3d& p) const {
    double best = 0.0;
    for (const Vec3d* corner : {&a, &b, &c}) {
        const double d2 = (*corner - p).LengthSquared();
        if (d2 > best) best = d2;  // a NaN never wins
    }
    return std::sqrt(best);
}

double Tri3d::GetFurthestSignedDistanceInDirection(const Vec3d& d) const {
    return std::max({a.Dot(d), b.Dot(d), c.Dot(d)});
}

std::vector<Tri3d> Tri3d::S_FromTriangleStrip(const std::vector<Vec3d>& p) {
    std::vector<Tri3d> out;
    if (p.size() < 3) return out;
    out.reserve(p.size() - 2);
    for (size_t i = 2; i < p.size(); ++i) {
        if ((i - 2) % 2 == 0) {
            out.emplace_back(p[i - 2], p[i - 1], p[i]);
        } else {
            out.emplace_back(p[i - 2], p[i], p[i - 1]);
        }
    }
    return out;
}

std::vector<Tri3d> Tri3d::S_FromTriangleFan(const std::vector<Vec3d>& p) {
    std::vector<Tri3d> out;
    if (p.size() < 3) return out;
    out.reserve(p.size() - 2);
    for (size_t i = 2; i < p.size(); ++i) out.emplace_back(p[0], p[i - 1], p[i]);
    return out;
}

bool Tri3d::ContainsPointXY(double x, double y) const {
    auto side = [x, y](const Vec3d& p, const Vec3d& q) {
        return (q.y - p.y) * (x - p.x) - (q.x - p.x) * (y - p.y);
    };
    const double d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
    return (d0 <= 0.0 && d1 <= 0.0 && d2 <= 0.0) || (d0 >= 0.0 && d1 >= 0.0 && d2 >= 0.0);
}

bool Tri3d::ContainsPoint(const Vec3d& p, double tolerance) const {
    const auto area = [](const Vec3d& x, const Vec3d& y, const Vec3d& z) { return 0.5 * (y - x).Cross(z - x).Length(); };
    const double whole = area(a, b, c);
    const double ra = area(p, b, c) / whole;
    const double rb = area(p, c, a) / whole;
    const double rc = area(p, a, b) / whole;
    const double sum = ra + rb + rc;
    return sum >= 1.0 - tolerance && sum <= 1.0 + tolerance && std::abs(ra) <= 1.0 + tolerance &&
           std::abs(rb) <= 1.0 + tolerance && std::abs(rc) <= 1.0 + tolerance;
}
