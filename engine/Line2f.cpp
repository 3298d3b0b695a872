#include "engine/Line2f.h"
#include "engine/LineSeg2f.h"

#include <cmath>
#include <limits>

Line2f::~Line2f() = default;

bool Line2f::Set(const Vec2f& a, const Vec2f& b) {
    vertical = a.x == b.x;
    if (a.y == b.y) {
        slope = 0.0f;
        intercept = a.y;
    } else if (vertical) {
        slope = std::numeric_limits<float>::max();
        intercept = a.x;
    } else {
        slope = (b.y - a.y) / (b.x - a.x);
        intercept = a.y - slope * a.x;
    }
    return vertical;
}

void Line2f::Assign(const Line2f& other) {
    slope = other.slope;
    intercept = other.intercept;
    vertical = other.vertical;
}

float Line2f::DistanceTo(const Vec2f& p) const {
    if (vertical) return std::fabs(intercept - p.x);
    if (slope == 0.0f) return std::fabs(intercept - p.y);
    // Perpendicular part of p's offset from the line's point at x = 0.
    // hypot keeps steep lines from overflowing the squared slope.
    const float norm = std::hypot(1.0f, slope);
    const Vec2f dir(1.0f / norm, slope / norm);
    const Vec2f offset(p.x, p.y - intercept);
    return std::fabs(offset.Cross(dir));
}

LineSeg2f::~LineSeg2f() = default;

bool LineSeg2f::Set(const Vec2f& a_, const Vec2f& b_) {
    // Copies first: a caller may pass this segment's own ends.
    const Vec2f first = a_;
    const Vec2f second = b_;
    const bool result = Line2f::Set(first, second);
    a = first;
    b = second;
    return result;
}

float LineSeg2f::DistanceTo(const Vec2f& p) const {
    const float len = (b - a).Length();
    Vec2f d = b - a;
    if (len > 0.0f) d = d / len;
    const Vec2f ap = p - a;
    const float t = d.Dot(ap);
    if (t <= 0.0f) return ap.Length();
    if (t < len) return (d * t - ap).Length();
    return (p - b).Length();
}

void LineSeg2f::Assign(const LineSeg2f& other) {
    Line2f::Assign(other);
    a = other.a;
    b = other.b;
}
