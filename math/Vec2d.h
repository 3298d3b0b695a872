#pragma once

#include <cmath>
#include <vector>

struct Vec3d;

// Plane vector of doubles.
struct Vec2d {
    using value_type = double;

    double x = 0.0;
    double y = 0.0;

    constexpr Vec2d() = default;
    constexpr Vec2d(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2d operator+(const Vec2d& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2d operator-(const Vec2d& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2d operator-() const { return {-x, -y}; }
    constexpr Vec2d operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2d operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2d& operator+=(const Vec2d& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2d& operator-=(const Vec2d& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2d& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr Vec2d& operator/=(double s) { x /= s; y /= s; return *this; }
    constexpr bool operator==(const Vec2d& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2d& o) const { return !(*this == o); }

    constexpr double Dot(const Vec2d& o) const { return x * o.x + y * o.y; }
    // z component of the 3D cross product of the two plane vectors.
    constexpr double Cross(const Vec2d& o) const { return x * o.y - y * o.x; }
    constexpr double LengthSquared() const { return x * x + y * y; }
    double Length() const { return std::sqrt(LengthSquared()); }

    // Scales to unit length and answers the old length; a zero vector stays zero.
    double Normalize() {
        const double len = Length();
        if (len > 0.0) {
            const double inv = 1.0 / len;
            x *= inv;
            y *= inv;
        }
        return len;
    }

    static constexpr double S_Cross(const Vec2d& a, const Vec2d& b) { return a.x * b.y - a.y * b.x; }
    static constexpr double S_Dot(const Vec2d& a, const Vec2d& b) { return a.x * b.x + a.y * b.y; }
    // Counter-clockwise angle from a to b: (-pi, pi] when isSigned, else
    // [0, 2pi).
    static double S_GetAngle(const Vec2d& a, const Vec2d& b, bool isSigned);
    // +1 counter-clockwise, -1 clockwise, 0 exactly collinear (robust).
    static int S_GetOrientation(const Vec2d& a, const Vec2d& b, const Vec2d& c);
    // Counter-clockwise rotation by angle radians.
    static Vec2d S_Rotate(const Vec2d& v, double angle);

    // Closed counter-clockwise hull ring starting at the smallest point in
    // (x, then y) order; empty for fewer than two points.
    static std::vector<Vec2d> S_GetConvexHull(std::vector<Vec2d> points);
    // Smallest circle holding every point as {centre x, centre y, radius};
    // an empty list gives radius -1 (no circle).
    static Vec3d S_GetEnclosingCircle(std::vector<Vec2d> points);
};

constexpr Vec2d operator*(double s, const Vec2d& v) { return v * s; }

// Robust orientation: (a - c) x (b - c) with an exact sign; positive when a,
// b, c turn counter-clockwise, negative clockwise, exactly 0 only when
// exactly collinear.
double Orient2d(const Vec2d& a, const Vec2d& b, const Vec2d& c);
