#pragma once

#include "math/Vec2d.h"
#include "math/Vec3d.h"

class Matrix4d;

// Small vector and matrix functions that the mesh code shares with other
// subsystems.
namespace geometry {

// The matrix applied to p as a homogeneous point, divided by w (not checked).
Vec3d TransformPoint(const Matrix4d& matrix, const Vec3d& p);
// Lengths of the three rows of the matrix's linear part.
Vec3d GetRowLengths(const Matrix4d& matrix);
// The turn from a to b about the vertical axis, in [-pi, pi]: the angle
// between them, negative when (a x b).y is negative.
double SignedAngleAboutY(const Vec3d& a, const Vec3d& b);
double Length(const Vec2d& v);
double Length(const Vec3d& v);

}  // namespace geometry
