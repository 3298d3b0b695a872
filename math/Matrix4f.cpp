#include "math/Matrix4f.h"

#include "math/Matrix3d.h"
#include "math/Matrix4d.h"
#include "math/Quat.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;

float F(double v) { return static_cast<float>(v); }

double SignOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

Matrix4f::Matrix4f() { SetIdentity(); }

Matrix4f::Matrix4f(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
                   float m9, float m10, float m11, float m12, float m13, float m14, float m15)
    : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

Matrix4f::Matrix4f(const Matrix4d& d) { *this = d; }

Matrix4f& Matrix4f::operator=(const Matrix4d& d) {
    for (int i = 0; i < 16; ++i) m[i] = F(d.m[i]);
    return *this;
}

void Matrix4f::Set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
                   float m9, float m10, float m11, float m12, float m13, float m14, float m15) {
    *this = Matrix4f(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15);
}

void Matrix4f::SetIdentity() {
    for (float& v : m) v = 0.0f;
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

void Matrix4f::SetTranslationMatrix(const Vec3d& t) { SetTranslationMatrix(F(t.x), F(t.y), F(t.z)); }

void Matrix4f::SetTranslationMatrix(const Vec3f& t) { SetTranslationMatrix(t.x, t.y, t.z); }

void Matrix4f::SetTranslationMatrix(float x, float y, float z) {
    SetIdentity();
    SetTranslation(x, y, z);
}

void Matrix4f::SetTranslation(const Vec3d& t) { SetTranslation(F(t.x), F(t.y), F(t.z)); }

void Matrix4f::SetTranslation(const Vec3f& t) { SetTranslation(t.x, t.y, t.z); }

void Matrix4f::SetTranslation(float x, float y, float z) {
    m[12] = x;
    m[13] = y;
    m[14] = z;
}

void Matrix4f::SetScale(const Vec3d& s) { SetScale(F(s.x), F(s.y), F(s.z)); }

void Matrix4f::SetScale(const Vec3f& s) { SetScale(s.x, s.y, s.z); }

void Matrix4f::SetScale(float x, float y, float z) {
    SetIdentity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
}

void Matrix4f::SetRotationBlock(const Quat& qIn) {
    double x = qIn.x, y = qIn.y, z = qIn.z, w = qIn.w;
    const double q = x * x + y * y + z * z + w * w;
    if (q != 1.0 && q != 0.0) {
        const double len = std::sqrt(q);
        x /= len;
        y /= len;
        z /= len;
        w /= len;
    }
    m[0] = F(1.0 - 2.0 * (y * y + z * z));
    m[1] = F(2.0 * (x * y + w * z));
    m[2] = F(2.0 * (x * z - w * y));
    m[4] = F(2.0 * (x * y - w * z));
    m[5] = F(1.0 - 2.0 * (x * x + z * z));
    m[6] = F(2.0 * (y * z + w * x));
    m[8] = F(2.0 * (x * z + w * y));
    m[9] = F(2.0 * (y * z - w * x));
    m[10] = F(1.0 - 2.0 * (x * x + y * y));
}

void Matrix4f::SetRotation(const Quat& q) {
    SetIdentity();
    SetRotationBlock(q);
}

void Matrix4f::SetRotation(const Vec3d& from, const Vec3d& to) {
    Quat q;
    q.SetFromTo(from, to);
    SetRotation(q);
}

void Matrix4f::SetRotation(const Vec3f& from, const Vec3f& to) {
    Quat q;
    q.SetFromTo(from, to);
    SetRotation(q);
}

void Matrix4f::SetRotation(double angle, const Vec3d& axis) { SetRotation(Quat(angle, axis)); }

void Matrix4f::SetRotation(double angle, const Vec3f& axis) { SetRotation(Quat(angle, axis)); }

void Matrix4f::SetRotation(double angle, float x, float y, float z) {
    Quat q;
    q.SetAngleAxis(angle, x, y, z);
    SetRotation(q);
}

void Matrix4f::SetRotation(double a1, const Vec3d& axis1, double a2, const Vec3d& axis2, double a3,
                           const Vec3d& axis3) {
    Quat q;
    q.SetRotationSequence(a1, axis1, a2, axis2, a3, axis3);
    SetRotation(q);
}

void Matrix4f::SetRotation(double a1, const Vec3f& axis1, double a2, const Vec3f& axis2, double a3,
                           const Vec3f& axis3) {
    Quat q;
    q.SetRotationSequence(a1, axis1, a2, axis2, a3, axis3);
    SetRotation(q);
}

void Matrix4f::SetFrustum(double l, double r, double b, double t, double n, double f) {
    for (float& v : m) v = 0.0f;
    m[0] = F(2.0 * n / (r - l));
    m[5] = F(2.0 * n / (t - b));
    m[8] = F((r + l) / (r - l));
    m[9] = F((t + b) / (t - b));
    m[10] = F(-(f + n) / (f - n));
    m[11] = -1.0f;
    m[14] = F(-2.0 * f * n / (f - n));
}

void Matrix4f::SetOrtho(double l, double r, double b, double t, double n, double f) {
    for (float& v : m) v = 0.0f;
    m[0] = F(2.0 / (r - l));
    m[5] = F(2.0 / (t - b));
    m[10] = F(-2.0 / (f - n));
    m[12] = F(-(r + l) / (r - l));
    m[13] = F(-(t + b) / (t - b));
    m[14] = F(-(f + n) / (f - n));
    m[15] = 1.0f;
}

void Matrix4f::SetPerspective(double fovy, double aspect, double n, double f) {
    const double e = std::tan(fovy / 2.0 * kPi / 180.0);
    const double right = e * aspect * n;
    const double top = e * n;
    for (float& v : m) v = 0.0f;
    m[0] = F(n / right);
    m[5] = F(n / top);
    m[10] = F(-(f + n) / (f - n));
    m[11] = -1.0f;
    m[14] = F(-2.0 * f * n / (f - n));
}

void Matrix4f::SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up) {
    Vec3d fwd = center - eye;
    fwd.Normalize();
    Vec3d s = fwd.Cross(up);
    s.Normalize();
    Vec3d u = s.Cross(fwd);
    u.Normalize();
    Set(F(s.x), F(u.x), F(-fwd.x), 0.0f, F(s.y), F(u.y), F(-fwd.y), 0.0f, F(s.z), F(u.z), F(-fwd.z), 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f);
    Matrix4f t;
    t.SetTranslationMatrix(-eye);
    MultiplyLeft(t);
}

void Matrix4f::S_Multiply(Matrix4f& out, const Matrix4f& a, const Matrix4f& b) {
    float r[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.m[4 * i + k] * b.m[4 * k + j];
            r[4 * i + j] = s;
        }
    }
    for (int i = 0; i < 16; ++i) out.m[i] = r[i];
}

void Matrix4f::MultiplyRight(const Matrix4f& b) { S_Multiply(*this, *this, b); }

void Matrix4f::MultiplyLeft(const Matrix4f& a) { S_Multiply(*this, a, *this); }

bool Matrix4f::S_InvertByBlocks(Matrix4f& out, const Matrix4f& src) {
    // Same block and Schur-complement steps as the double matrix, in double.
    Matrix4d d = Matrix4d::FromMatrix4f(src);
    Matrix4d::InvertAffine(d, d);
    out = d;
    return true;
}

bool Matrix4f::S_InvertGaussJordan(Matrix4f& out, const Matrix4f& src) {
    float a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = src.m[4 * i + j];
    auto store = [&] {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) out.m[4 * i + j] = a[i][j];
    };
    int indxc[4];
    int indxr[4];
    int ipiv[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        float big = 0.0f;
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
                    store();
                    return false;
                }
            }
        }
        if (icol < 0 || ++ipiv[icol] > 1) {
            store();
            return false;
        }
        if (irow != icol) {
            for (int l = 0; l < 4; ++l) std::swap(a[irow][l], a[icol][l]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        if (a[icol][icol] == 0.0f) {
            store();
            return false;
        }
        const float pivinv = 1.0f / a[icol][icol];
        a[icol][icol] = 1.0f;
        for (int l = 0; l < 4; ++l) a[icol][l] *= pivinv;
        for (int ll = 0; ll < 4; ++ll) {
            if (ll == icol) continue;
            const float dum = a[ll][icol];
            a[ll][icol] = 0.0f;
            for (int l = 0; l < 4; ++l) a[ll][l] -= a[icol][l] * dum;
        }
    }
    for (int l = 3; l >= 0; --l) {
        if (indxr[l] != indxc[l]) {
            for (int k = 0; k < 4; ++k) std::swap(a[k][indxr[l]], a[k][indxc[l]]);
        }
    }
    store();
    return true;
}

void Matrix4f::S_NormalizeAxes(Matrix4f& out, const Matrix4f& src) {
    const Matrix4f in = src;
    out = in;
    for (int r = 0; r < 3; ++r) {
        const float s = in.m[r] * in.m[r] + in.m[r + 4] * in.m[r + 4] + in.m[r + 8] * in.m[r + 8];
        if (std::abs(1.0 - double(s)) <= 1e-6 || std::abs(double(s)) <= 1e-6) continue;
        const float len = std::sqrt(s);
        out.m[r] = in.m[r] / len;
        out.m[r + 4] = in.m[r + 4] / len;
        out.m[r + 8] = in.m[r + 8] / len;
    }
}

bool Matrix4f::GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                          double& zFar) const {
    if (m[3] != 0.0f || m[7] != 0.0f || m[11] != -1.0f || m[15] != 0.0f) return false;
    const double n = double(m[14]) / (double(m[10]) - 1.0);
    zNear = n;
    zFar = double(m[14]) / (double(m[10]) + 1.0);
    left = (double(m[8]) - 1.0) * n / double(m[0]);
    right = (double(m[8]) + 1.0) * n / double(m[0]);
    bottom = (double(m[9]) - 1.0) * n / double(m[5]);
    top = (double(m[9]) + 1.0) * n / double(m[5]);
    return true;
}

bool Matrix4f::GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                        double& zFar) const {
    if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f) return false;
    zNear = (double(m[14]) + 1.0) / double(m[10]);
    zFar = (double(m[14]) - 1.0) / double(m[10]);
    left = -(double(m[12]) + 1.0) / double(m[0]);
    right = (1.0 - double(m[12])) / double(m[0]);
    bottom = -(double(m[13]) + 1.0) / double(m[5]);
    top = (1.0 - double(m[13])) / double(m[5]);
    return true;
}

bool Matrix4f::GetPerspective(double& fovy, double& aspect, double& zNear, double& zFar) const {
    double l, r, b, t, n, f;
    if (!GetFrustum(l, r, b, t, n, f)) return false;
    fovy = (std::atan(t / n) - std::atan(b / n)) * 180.0 / kPi;
    aspect = (r - l) / (t - b);
    zNear = n;
    zFar = f;
    return true;
}

void Matrix4f::GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, float distance) const {
    Matrix4f inv;
    if (m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f) {
        S_InvertByBlocks(inv, *this);
    } else {
        S_InvertGaussJordan(inv, *this);
    }
    eye = Vec3d(inv.m[12], inv.m[13], inv.m[14]) / double(inv.m[15]);
    up = Vec3d(m[1], m[5], m[9]);
    Vec3d dir(-m[2], -m[6], -m[10]);
    dir.Normalize();
    center = eye + dir * double(distance);
}

void Matrix4f::GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, float distance) const {
    Vec3d e, c, u;
    GetLookAt(e, c, u, distance);
    eye = Vec3f(e);
    center = Vec3f(c);
    up = Vec3f(u);
}

Quat Matrix4f::ToQuat() const {
    const double m0 = m[0], m1 = m[1], m2 = m[2], m4 = m[4], m5 = m[5], m6 = m[6], m8 = m[8], m9 = m[9],
                 m10 = m[10];
    const double w = 0.5 * std::sqrt(std::max(0.0, 1.0 + m0 + m5 + m10));
    const double x = 0.5 * std::sqrt(std::max(0.0, 1.0 + m0 - m5 - m10)) * SignOf(m6 - m9);
    const double y = 0.5 * std::sqrt(std::max(0.0, 1.0 - m0 + m5 - m10)) * SignOf(m8 - m2);
    const double z = 0.5 * std::sqrt(std::max(0.0, 1.0 - m0 - m5 + m10)) * SignOf(m1 - m4);
    return Quat(x, y, z, w);
}

Matrix3d Matrix4f::GetRotationBlock() const {
    return Matrix3d(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
}

int Matrix4f::Compare(const Matrix4f& a, const Matrix4f& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] < b.m[i]) return -1;
        if (a.m[i] > b.m[i]) return 1;
    }
    return 0;
}
