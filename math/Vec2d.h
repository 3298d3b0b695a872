#pragma once

#include <cmath>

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
};

constexpr Vec2d operator*(double s, const Vec2d& v) { return v * s; }
