#include "math/Matrix4d.h"

#include "math/Matrix3d.h"
#include "math/Matrix4f.h"
#include "math/Quat.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;

double SignOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

Matrix4d::Matrix4d() { MakeIdentity(); }

Matrix4d::Matrix4d(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
                   double m8, double m9, double m10, double m11, double m12, double m13, double m14,
                   double m15)
    : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

Matrix4d Matrix4d::FromMatrix4f(const Matrix4f& f) {
    Matrix4d out;
    for (int i = 0; i < 16; ++i) out.m[i] = f.m[i];
    return out;
}

void Matrix4d::MakeIdentity() {
    for (double& v : m) v = 0.0;
    m[0] = m[5] = m[10] = m[15] = 1.0;
}

int Matrix4d::Compare(const Matrix4d& a, const Matrix4d& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] < b.m[i]) return -1;
        if (a.m[i] > b.m[i]) return 1;
    }
    return 0;
}

Matrix3d Matrix4d::GetLinearPart() const {
    return Matrix3d(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
}

void Matrix4d::Multiply(Matrix4d& out, const Matrix4d& a, const Matrix4d& b) {
    double r[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a.m[4 * i + k] * b.m[4 * k + j];
            r[4 * i + j] = s;
        }
    }
    for (int i = 0; i < 16; ++i) out.m[i] = r[i];
}

void Matrix4d::PreMultiply(const Matrix4d& t) { Multiply(*this, t, *this); }

void Matrix4d::PostMultiply(const Matrix4d& t) { Multiply(*this, *this, t); }

bool Matrix4d::InvertAffine(Matrix4d& out, const Matrix4d& src) {
    const double* s = src.m;
    const double a0 = s[0], a1 = s[1], a2 = s[2], a4 = s[4], a5 = s[5], a6 = s[6], a8 = s[8], a9 = s[9],
                 a10 = s[10];
    const double t0 = s[12], t1 = s[13], t2 = s[14];
    const double p3 = s[3], p7 = s[7], p11 = s[11], p15 = s[15];

    // Cofactor inverse of the 3x3 block.
    const double c0 = a5 * a10 - a6 * a9;
    const double c1 = a2 * a9 - a1 * a10;
    const double c2 = a1 * a6 - a2 * a5;
    const double c4 = a6 * a8 - a4 * a10;
    const double c5 = a0 * a10 - a2 * a8;
    const double c6 = a2 * a4 - a0 * a6;
    const double c8 = a4 * a9 - a5 * a8;
    const double c9 = a1 * a8 - a0 * a9;
    const double c10 = a0 * a5 - a1 * a4;
    const double inv = 1.0 / (a0 * c0 + a4 * c1 + a8 * c2);

    double* o = out.m;
    o[0] = c0 * inv;
    o[1] = c1 * inv;
    o[2] = c2 * inv;
    o[4] = c4 * inv;
    o[5] = c5 * inv;
    o[6] = c6 * inv;
    o[8] = c8 * inv;
    o[9] = c9 * inv;
    o[10] = c10 * inv;
    o[3] = o[7] = o[11] = 0.0;
    o[15] = 1.0;

    if ((p15 - 1.0) * (p15 - 1.0) <= 0.000001) {
        o[12] = -(o[0] * t0 + o[4] * t1 + o[8] * t2);
        o[13] = -(o[1] * t0 + o[5] * t1 + o[9] * t2);
        o[14] = -(o[2] * t0 + o[6] * t1 + o[10] * t2);
        return true;
    }

    // Perspective part: complete the inverse through the Schur complement.
    o[12] = o[13] = o[14] = 0.0;
    const double px = o[0] * p3 + o[1] * p7 + o[2] * p11;
    const double py = o[4] * p3 + o[5] * p7 + o[6] * p11;
    const double pz = o[8] * p3 + o[9] * p7 + o[10] * p11;
    const double k = 1.0 / (p15 - (t0 * px + t1 * py + t2 * pz));
    const Matrix4d c(t0 * k * px + 1.0, t1 * k * px, t2 * k * px, -px * k,  //
                     t0 * k * py, t1 * k * py + 1.0, t2 * k * py, -py * k,  //
                     t0 * k * pz, t1 * k * pz, t2 * k * pz + 1.0, -pz * k,  //
                     -t0 * k, -t1 * k, -t2 * k, k);
    out.PreMultiply(c);
    return true;
}

bool Matrix4d::Invert(Matrix4d& out, const Matrix4d& src) {
    // Gauss-Jordan elimination with full pivoting on the elements taken in
    // storage order as rows of four.
    double a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = src.m[4 * i + j];
    int indxc[4];
    int indxr[4];
    int ipiv[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        double big = 0.0;
        int irow = -1;
        int icol = -1;
        for (int j = 0; j < 4; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 0; k < 4; ++k) {
                if (ipiv[k] == 0) {
                    if (std::abs(a[j][k]) >= big) {
                        big = std::abs(a[j][k]);
                        irow = j;
                        icol = k;
                    }
                } else if (ipiv[k] > 1) {
                    return false;
                }
            }
        }
        if (icol < 0) return false;  // only NaN left
        if (++ipiv[icol] > 1) return false;
        if (irow != icol) {
            for (int l = 0; l < 4; ++l) std::swap(a[irow][l], a[icol][l]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        if (a[icol][icol] == 0.0) return false;
        const double pivinv = 1.0 / a[icol][icol];
        a[icol][icol] = 1.0;
        for (int l = 0; l < 4; ++l) a[icol][l] *= pivinv;
        for (int ll = 0; ll < 4; ++ll) {
            if (ll == icol) continue;
            const double dum = a[ll][icol];
            a[ll][icol] = 0.0;
            for (int l = 0; l < 4; ++l) a[ll][l] -= a[icol][l] * dum;
        }
    }
    for (int l = 3; l >= 0; --l) {
        if (indxr[l] != indxc[l]) {
            for (int k = 0; k < 4; ++k) std::swap(a[k][indxr[l]], a[k][indxc[l]]);
        }
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.m[4 * i + j] = a[i][j];
    return true;
}

void Matrix4d::MakeFrustum(double l, double r, double b, double t, double n, double f) {
    for (double& v : m) v = 0.0;
    m[0] = 2.0 * n / (r - l);
    m[5] = 2.0 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(f + n) / (f - n);
    m[11] = -1.0;
    m[14] = -2.0 * f * n / (f - n);
}

void Matrix4d::MakeOrtho(double l, double r, double b, double t, double n, double f) {
    for (double& v : m) v = 0.0;
    m[0] = 2.0 / (r - l);
    m[5] = 2.0 / (t - b);
    m[10] = -2.0 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    m[15] = 1.0;
}

void Matrix4d::MakePerspective(double fovy, double aspect, double n, double f) {
    const double h = std::tan(fovy * 0.5 * kPi / 180.0);
    const double top = h * n;
    const double right = h * aspect * n;
    MakeFrustum(-right, right, -top, top, n, f);
}

void Matrix4d::MakeLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up) {
    Vec3d fwd = center - eye;
    fwd.Normalize();
    Vec3d s = fwd.Cross(up);
    s.Normalize();
    Vec3d u = s.Cross(fwd);
    u.Normalize();
    *this = Matrix4d(s.x, u.x, -fwd.x, 0.0, s.y, u.y, -fwd.y, 0.0, s.z, u.z, -fwd.z, 0.0, 0.0, 0.0, 0.0, 1.0);
    Matrix4d t;
    t.MakeTranslate(-eye.x, -eye.y, -eye.z);
    PreMultiply(t);
}

void Matrix4d::MakeScale(double sx, double sy, double sz) {
    MakeIdentity();
    m[0] = sx;
    m[5] = sy;
    m[10] = sz;
}

void Matrix4d::MakeScale(const Vec3d& s) { MakeScale(s.x, s.y, s.z); }

void Matrix4d::MakeScale(const Vec3f& s) { MakeScale(s.x, s.y, s.z); }

void Matrix4d::MakeTranslate(double tx, double ty, double tz) {
    MakeIdentity();
    SetTranslation(tx, ty, tz);
}

void Matrix4d::MakeTranslate(const Vec3d& t) { MakeTranslate(t.x, t.y, t.z); }

void Matrix4d::MakeTranslate(const Vec3f& t) { MakeTranslate(t.x, t.y, t.z); }

void Matrix4d::SetTranslation(double tx, double ty, double tz) {
    m[12] = tx;
    m[13] = ty;
    m[14] = tz;
}

void Matrix4d::SetTranslation(const Vec3d& t) { SetTranslation(t.x, t.y, t.z); }

void Matrix4d::SetTranslation(const Vec3f& t) { SetTranslation(t.x, t.y, t.z); }

void Matrix4d::MakeRotate(const Quat& q) {
    MakeIdentity();
    SetRotate(q);
}

void Matrix4d::MakeRotate(double angle, const Vec3d& axis) { MakeRotate(angle, axis.x, axis.y, axis.z); }

void Matrix4d::MakeRotate(double angle, const Vec3f& axis) { MakeRotate(angle, axis.x, axis.y, axis.z); }

void Matrix4d::MakeRotate(double angle, double x, double y, double z) {
    Quat q;
    q.SetAngleAxis(angle, x, y, z);
    MakeRotate(q);
}

void Matrix4d::MakeRotate(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                          const Vec3d& axis3) {
    Quat q;
    q.SetRotationSequence(a1, axis1, a2, axis2, a3, axis3);
    MakeRotate(q);
}

void Matrix4d::MakeRotate(const Vec3d& from, const Vec3d& to) {
    Quat q;
    q.SetFromTo(from, to);
    MakeRotate(q);
}

void Matrix4d::MakeRotate(const Vec3f& from, const Vec3f& to) {
    Quat q;
    q.SetFromTo(from, to);
    MakeRotate(q);
}

void Matrix4d::SetRotate(const Quat& qIn) {
    double x = qIn.x, y = qIn.y, z = qIn.z, w = qIn.w;
    const double q = x * x + y * y + z * z + w * w;
    if (q != 1.0 && q != 0.0) {
        const double len = std::sqrt(q);
        x /= len;
        y /= len;
        z /= len;
        w /= len;
    }
    m[0] = 1.0 - 2.0 * (y * y + z * z);
    m[1] = 2.0 * (x * y + w * z);
    m[2] = 2.0 * (x * z - w * y);
    m[4] = 2.0 * (x * y - w * z);
    m[5] = 1.0 - 2.0 * (x * x + z * z);
    m[6] = 2.0 * (y * z + w * x);
    m[8] = 2.0 * (x * z + w * y);
    m[9] = 2.0 * (y * z - w * x);
    m[10] = 1.0 - 2.0 * (x * x + y * y);
}

void Matrix4d::OrthoNormalize(Matrix4d& out, const Matrix4d& src) {
    const Matrix4d in = src;
    out = in;
    for (int r = 0; r < 3; ++r) {
        const double sq = in.m[r] * in.m[r] + in.m[r + 4] * in.m[r + 4] + in.m[r + 8] * in.m[r + 8];
        if (std::abs(sq - 1.0) <= 0.000001 || std::abs(sq) <= 0.000001) continue;
        const double len = std::sqrt(sq);
        out.m[r] = in.m[r] / len;
        out.m[r + 4] = in.m[r + 4] / len;
        out.m[r + 8] = in.m[r + 8] / len;
    }
}

bool Matrix4d::GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                          double& zFar) const {
    if (m[3] != 0.0 || m[7] != 0.0 || m[11] != -1.0 || m[15] != 0.0) return false;
    const double n = m[14] / (m[10] - 1.0);
    zNear = n;
    zFar = m[14] / (m[10] + 1.0);
    left = n * (m[8] - 1.0) / m[0];
    right = n * (m[8] + 1.0) / m[0];
    bottom = n * (m[9] - 1.0) / m[5];
    top = n * (m[9] + 1.0) / m[5];
    return true;
}

bool Matrix4d::GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                        double& zFar) const {
    if (m[3] != 0.0 || m[7] != 0.0 || m[11] != 0.0 || m[15] != 1.0) return false;
    zNear = (m[14] + 1.0) / m[10];
    zFar = (m[14] - 1.0) / m[10];
    left = -(1.0 + m[12]) / m[0];
    right = (1.0 - m[12]) / m[0];
    bottom = -(1.0 + m[13]) / m[5];
    top = (1.0 - m[13]) / m[5];
    return true;
}

bool Matrix4d::GetPerspective(double& fovy, double& aspect, double& zNear, double& zFar) const {
    double l, r, b, t, n, f;
    if (!GetFrustum(l, r, b, t, n, f)) return false;
    fovy = (std::atan(t / n) - std::atan(b / n)) * 180.0 / kPi;
    aspect = (r - l) / (t - b);
    zNear = n;
    zFar = f;
    return true;
}

void Matrix4d::GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance) const {
    Matrix4d inv;
    if (m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0) {
        InvertAffine(inv, *this);
    } else {
        Invert(inv, *this);
    }
    eye = Vec3d(inv.m[12], inv.m[13], inv.m[14]) / inv.m[15];
    up = Vec3d(m[1], m[5], m[9]);
    Vec3d dir(-m[2], -m[6], -m[10]);
    dir.Normalize();
    center = eye + dir * lookDistance;
}

void Matrix4d::GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance) const {
    Vec3d e, c, u;
    GetLookAt(e, c, u, lookDistance);
    eye = Vec3f(e);
    center = Vec3f(c);
    up = Vec3f(u);
}

Quat Matrix4d::GetRotate() const {
    const double w = 0.5 * std::sqrt(std::max(0.0, 1.0 + m[0] + m[5] + m[10]));
    const double x = 0.5 * std::sqrt(std::max(0.0, 1.0 + m[0] - m[5] - m[10])) * SignOf(m[6] - m[9]);
    const double y = 0.5 * std::sqrt(std::max(0.0, 1.0 - m[0] + m[5] - m[10])) * SignOf(m[8] - m[2]);
    const double z = 0.5 * std::sqrt(std::max(0.0, 1.0 - m[0] - m[5] + m[10])) * SignOf(m[1] - m[4]);
    return Quat(x, y, z, w);
}
