#pragma once

#include "math/Vec3d.h"

struct Vec3f;
class Matrix4d;
class Matrix4f;

// Rotation as a quaternion (x, y, z vector part, w scalar part), right-handed:
// +90 degrees about +Y takes +X to -Z. Nothing is normalised unless an
// operation says so.
struct Quat {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    Quat() = default;
    Quat(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}
    Quat(double angle, const Vec3d& axis);
    Quat(double angle, const Vec3f& axis);
    explicit Quat(const Matrix4d& m);
    explicit Quat(const Matrix4f& m);

    // Rotation by angle (radians) about (x, y, z); an axis shorter than 1e-7
    // gives the identity.
    void SetAngleAxis(double angle, double ax, double ay, double az);
    // a1 about axis1, followed by a2 about axis2, followed by a3 about axis3.
    void SetRotationSequence(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                             const Vec3d& axis3);
    void SetRotationSequence(double a1, const Vec3f& axis1, double a2, const Vec3f& axis2, double a3,
                             const Vec3f& axis3);
    // Shortest rotation turning the direction of from into that of to.
    void SetFromTo(const Vec3d& from, const Vec3d& to);
    void SetFromTo(const Vec3f& from, const Vec3f& to);
    // The same rotation, built from the angle between the vectors.
    void SetFromToByAngle(const Vec3d& from, const Vec3d& to);

    // The rotation this followed by the rotation b.
    Quat operator*(const Quat& b) const;

    // Angle in [0, 2*pi] and unit axis; (0, 0, 1) when the vector part is zero.
    void GetAngleAxis(double& angle, Vec3d& axis) const;
    void GetAngleAxis(double& angle, Vec3f& axis) const;
    void GetAngleAxis(double& angle, double& ax, double& ay, double& az) const;

    // v rotated by this quaternion (q v q*).
    Vec3d Rotate(const Vec3d& v) const;

    Matrix4d ToMatrix4d() const;
    Matrix4f ToMatrix4f() const;
};

// Spherical interpolation from a (t = 0) to b (t = 1), along the shorter arc;
// the result is not renormalised.
Quat Slerp(double t, const Quat& a, const Quat& b);
