#include "math/Line2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kZero = 0.000001;

bool IsZero(double v) { return v >= -kZero && v <= kZero; }

// Both base-line parameters (distances along the unit directions) of the
// crossing of a and b; false for parallel or degenerate segments.
bool CrossingDistances(const LineSeg2d& a, const LineSeg2d& b, double& ta, double& tb) {
    return a.Line2d::Intersect(b, ta) && b.Line2d::Intersect(a, tb);
}

}  // namespace

Line2d::~Line2d() = default;

void Line2d::Set(const Vec2d& aRef, const Vec2d& bRef) {
    // Copies first: either point may be one of this line's own fields.
    const Vec2d a = aRef;
    const Vec2d b = bRef;
    origin = a;
    direction = b - a;
    const double len = direction.Length();
    if (len > 0.0) direction = direction / len;
}

void Line2d::CopyLine(const Line2d& other) {
    origin = other.origin;
    direction = other.direction;
}

void Line2d::Translate(const Vec2d& offset) { origin += offset; }

double Line2d::GetParameter(const Vec2d& point) const {
    if (IsZero(direction.LengthSquared())) return 0.0;
    return (point - origin).Dot(direction);
}

Vec2d Line2d::GetPoint(double t) const { return origin + direction * t; }

bool Line2d::Intersect(const Line2d& other, double& t) const {
    const Vec2d& d1 = direction;
    const Vec2d& d2 = other.direction;
    if ((d1.x == 0.0 && d1.y == 0.0) || (d2.x == 0.0 && d2.y == 0.0)) return false;
    if (std::abs(Vec2d::S_Cross(d1, d2)) < kZero) return false;
    const Vec2d delta = other.origin - origin;
    const double e = d1.Dot(d2);
    const double f = d2.Dot(d2);
    t = (d2.Dot(delta) * e - d1.Dot(delta) * f) / (e * e - d1.Dot(d1) * f);
    return true;
}

double Line2d::GetDistance(const Vec2d& point) const {
    if (direction.x == 0.0 && direction.y == 0.0) return (point - origin).Length();
    const Vec2d& p1 = origin;
    const Vec2d p2 = origin + direction;
    return std::abs((p2.y - p1.y) * point.x - (p2.x - p1.x) * point.y + p2.x * p1.y - p1.x * p2.y);
}

LineSeg2d::LineSeg2d(const Vec2d& a, const Vec2d& b) { LineSeg2d::Set(a, b); }

LineSeg2d::~LineSeg2d() = default;

void LineSeg2d::Set(const Vec2d& aRef, const Vec2d& bRef) {
    // Copies first: either point may be one of this segment's own fields.
    const Vec2d a = aRef;
    const Vec2d b = bRef;
    end = b;
    length = (b - a).Length();
    direction = length > 0.0 ? (b - a) / length : b - a;
    origin = a;
}

void LineSeg2d::Translate(const Vec2d& offset) {
    origin += offset;
    end += offset;
}

double LineSeg2d::GetParameter(const Vec2d& point) const {
    if (IsZero(length)) return 0.0;
    return GetProjectedLength(point) / length;
}

Vec2d LineSeg2d::GetPoint(double t) const { return origin + direction * (t * length); }

bool LineSeg2d::Intersect(const Line2d& other, double& t) const {
    double distance = 0.0;
    if (!Line2d::Intersect(other, distance)) return false;
    t = distance / length;
    return true;
}

double LineSeg2d::GetDistance(const Vec2d& point) const { return (point - GetClosestPoint(point)).Length(); }

void LineSeg2d::CopySegment(const LineSeg2d& other) {
    origin = other.origin;
    direction = other.direction;
    end = other.end;
    length = other.length;
}

double LineSeg2d::GetProjectedLength(const Vec2d& point) const {
    if (IsZero(length)) return 0.0;
    return (point - origin).Dot(direction);
}

Vec2d LineSeg2d::GetPointAtDistance(double d) const { return origin + direction * d; }

Vec2d LineSeg2d::GetClosestPoint(const Vec2d& point) const {
    if (IsZero(length)) return origin;
    double s = (point - origin).Dot(direction);
    s = std::min(length, s);
    s = std::max(0.0, s);
    return origin + direction * s;
}

bool LineSeg2d::CrossesProperly(const LineSeg2d& other) const {
    double t1 = 0.0;
    double t2 = 0.0;
    if (!CrossingDistances(*this, other, t1, t2)) return false;
    return kZero < t1 && t1 - length < -kZero && kZero < t2 && t2 - other.length < -kZero;
}

bool LineSeg2d::Intersects(const LineSeg2d& other) const {
    double t1 = 0.0;
    double t2 = 0.0;
    if (!CrossingDistances(*this, other, t1, t2)) return false;
    return -kZero <= t1 && t1 - length <= kZero && -kZero <= t2 && t2 - other.length <= kZero;
}

void LineSeg2d::S_OrientLeftToRight(std::vector<LineSeg2d>& segments) {
    for (LineSeg2d& s : segments) {
        const Vec2d start = s.origin;
        if (start.x < s.end.x || (start.x == s.end.x && s.end.y > start.y)) continue;
        s.LineSeg2d::Set(s.end, start);
    }
}
