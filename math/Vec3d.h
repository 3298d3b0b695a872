#pragma once

#include <cmath>

struct Vec2d;
struct Vec3f;

// Space vector of doubles; Y is the vertical axis of the system.
struct Vec3d {
    using value_type = double;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3d() = default;
    constexpr Vec3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit Vec3d(const Vec3f& v);

    constexpr Vec3d operator+(const Vec3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3d operator-(const Vec3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3d operator-() const { return {-x, -y, -z}; }
    constexpr Vec3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3d operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3d& operator+=(const Vec3d& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3d& operator-=(const Vec3d& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vec3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vec3d& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vec3d& o) const { return !(*this == o); }

    constexpr double Dot(const Vec3d& o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3d Cross(const Vec3d& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    constexpr double LengthSquared() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(LengthSquared()); }

    // Scales to unit length (multiplying by 1/length) and answers the old
    // length; a zero vector stays zero.
    double Normalize() {
        const double len = Length();
        if (len > 0.0) {
            const double inv = 1.0 / len;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return len;
    }
    Vec3d GetNormalized() const {
        Vec3d v = *this;
        v.Normalize();
        return v;
    }

    // Coordinates (s, t) of p along u and v: p = s*u + t*v + r*(u x v), the
    // normal part r dropped. Handles near-zero and parallel u, v.
    static Vec2d S_GetPlanarCoordinates(const Vec3d& u, const Vec3d& v, const Vec3d& p);
    // Length, angle from +Z and angle about Z of (x, y, z).
    static void S_ToSpherical(double x, double y, double z, double& r, double& polar, double& azimuth);
    static Vec3d S_Midpoint(const Vec3d& a, const Vec3d& b);
    // The angle from a to b, -pi to pi: atan2(|a x b|, a . b), negative when
    // the Y component of a x b is; 0 for vectors of the same sense.
    static double S_GetSignedAngle(const Vec3d& a, const Vec3d& b);
};

constexpr Vec3d operator*(double s, const Vec3d& v) { return v * s; }

// The angle between v and w, 0 to pi, computed in single precision as the
// curve and surface refinements measure it.
float AngleBetweenFloat(const Vec3d& v, const Vec3d& w);
