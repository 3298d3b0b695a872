#include "math/Matrix3d.h"

#include "math/Vec3d.h"
#include "math/Vec3f.h"

Matrix3d::Matrix3d() : Matrix3d(1.0, 1.0, 1.0) {}

Matrix3d::Matrix3d(double m0, double m1, double m2, double m3, double m4, double m5, double m6,
                   double m7, double m8) {
    const double r[9] = {m0, m3, m6, m1, m4, m7, m2, m5, m8};
    SetRowMajor(r);
}

Matrix3d::Matrix3d(const Vec3d& r0, const Vec3d& r1, const Vec3d& r2) {
    const double r[9] = {r0.x, r0.y, r0.z, r1.x, r1.y, r1.z, r2.x, r2.y, r2.z};
    SetRowMajor(r);
}

Matrix3d::Matrix3d(const Vec3d& s) : Matrix3d(s.x, s.y, s.z) {}

Matrix3d::Matrix3d(const Vec3f& s) : Matrix3d(double(s.x), double(s.y), double(s.z)) {}

Matrix3d::Matrix3d(double sx, double sy, double sz) {
    const double r[9] = {sx, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, sz};
    SetRowMajor(r);
}

void Matrix3d::SetRowMajor(const double r[9]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            row_[3 * i + j] = r[3 * i + j];
            col_[3 * j + i] = r[3 * i + j];
        }
    }
}

int Matrix3d::Compare(const Matrix3d& b) const {
    for (int i = 0; i < 9; ++i) {
        if (col_[i] < b.col_[i]) return -1;
        if (col_[i] > b.col_[i]) return 1;
    }
    return 0;
}

double Matrix3d::GetDeterminant() const {
    const double* r = row_;
    return r[0] * (r[4] * r[8] - r[5] * r[7]) + r[1] * (r[5] * r[6] - r[3] * r[8]) +
           r[2] * (r[3] * r[7] - r[4] * r[6]);
}

void Matrix3d::Invert() {
    const double* r = row_;
    const double d = GetDeterminant();
    const double inv[9] = {
        (r[4] * r[8] - r[5] * r[7]) / d, (r[2] * r[7] - r[1] * r[8]) / d, (r[1] * r[5] - r[2] * r[4]) / d,
        (r[5] * r[6] - r[3] * r[8]) / d, (r[0] * r[8] - r[2] * r[6]) / d, (r[2] * r[3] - r[0] * r[5]) / d,
        (r[3] * r[7] - r[4] * r[6]) / d, (r[1] * r[6] - r[0] * r[7]) / d, (r[0] * r[4] - r[1] * r[3]) / d};
    SetRowMajor(inv);
}

Matrix3d InvertLinearPart(const Matrix3d& m) {
    Matrix3d out = m;
    out.Invert();
    return out;
}

Matrix3d Matrix3d::GetTranspose() const {
    Matrix3d out = *this;
    out.Transpose();
    return out;
}

void Matrix3d::Transpose() {
    // The column-major copy read as rows is the transpose.
    const double t[9] = {col_[0], col_[1], col_[2], col_[3], col_[4], col_[5], col_[6], col_[7], col_[8]};
    SetRowMajor(t);
}

void Matrix3d::S_Multiply(Matrix3d& out, const Matrix3d& first, const Matrix3d& second) {
    const double* a = second.row_;
    const double* b = first.row_;
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
        }
    }
    out.SetRowMajor(r);
}

void Matrix3d::PreMultiply(const Matrix3d& m) { S_Multiply(*this, *this, m); }

void Matrix3d::PostMultiply(const Matrix3d& m) { S_Multiply(*this, m, *this); }
