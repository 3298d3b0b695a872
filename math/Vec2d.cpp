#include "math/Vec2d.h"

#include "math/Predicates.h"

#include <cmath>
#include <numbers>

double Orient2d(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double pa[2] = {a.x, a.y};
    const double pb[2] = {b.x, b.y};
    const double pc[2] = {c.x, c.y};
    return px::predicates::orient2d(pa, pb, pc);
}

double Vec2d::S_GetAngle(const Vec2d& a, const Vec2d& b, bool isSigned) {
    double angle = std::atan2(S_Cross(a, b), S_Dot(a, b));
    if (!isSigned && angle < 0.0) angle += 2.0 * std::numbers::pi;
    return angle;
}

int Vec2d::S_GetOrientation(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double o = Orient2d(a, b, c);
    return (o > 0.0) - (o < 0.0);
}

Vec2d Vec2d::S_Rotate(const Vec2d& v, double angle) {
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    return {v.x * cs - v.y * sn, v.y * cs + v.x * sn};
}
