#include "geometry/MeshVectors.h"

#include "math/Matrix4d.h"

#include <cmath>

namespace geometry {

Vec3d TransformPoint(const Matrix4d& matrix, const Vec3d& p) {
    const double* m = matrix.m;
    const double w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return Vec3d((m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w, (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w,
                 (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]) / w);
}

Vec3d GetRowLengths(const Matrix4d& matrix) {
    const double* m = matrix.m;
    return Vec3d(std::sqrt(m[0] * m[0] + m[4] * m[4] + m[8] * m[8]), std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]),
                 std::sqrt(m[2] * m[2] + m[6] * m[6] + m[10] * m[10]));
}

double SignedAngleAboutY(const Vec3d& a, const Vec3d& b) {
    const Vec3d cross = a.Cross(b);
    const double angle = std::atan2(cross.Length(), a.Dot(b));
    return cross.y < 0.0 ? -angle : angle;
}

double Length(const Vec2d& v) { return v.Length(); }

double Length(const Vec3d& v) { return v.Length(); }

}  // namespace geometry
