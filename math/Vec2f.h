#pragma once

#include <cmath>

// Plane vector of floats. Where a pair stands for a horizontal position, x is
// world X and y is world Z (rasters, cell coordinates).
struct Vec2f {
    using value_type = float;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2f() = default;
    constexpr Vec2f(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2f operator+(const Vec2f& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2f operator-(const Vec2f& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2f operator-() const { return {-x, -y}; }
    constexpr Vec2f operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2f operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2f& operator+=(const Vec2f& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2f& operator-=(const Vec2f& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2f& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2f& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2f& o) const { return !(*this == o); }

    constexpr float Dot(const Vec2f& o) const { return x * o.x + y * o.y; }
    // z component of the 3D cross product of the two plane vectors.
    constexpr float Cross(const Vec2f& o) const { return x * o.y - y * o.x; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    // Scales to unit length and answers the old length; a zero vector stays zero.
    float Normalize() {
        const float len = Length();
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv;
            y *= inv;
        }
        return len;
    }
};

constexpr Vec2f operator*(float s, const Vec2f& v) { return v * s; }
