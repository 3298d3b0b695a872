#pragma once

struct Vec3d;
struct Vec3f;

// 3x3 linear transform acting on column vectors. Keeps its elements twice,
// column-major (the order of Matrix4d's upper-left block) and row-major, so
// either order can be read directly; every write updates both.
class Matrix3d {
public:
    // Identity.
    Matrix3d();
    // Nine values in column-major order: m0, m1, m2 form column 0.
    Matrix3d(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
             double m8);
    // The three vectors as rows 0, 1, 2.
    Matrix3d(const Vec3d& r0, const Vec3d& r1, const Vec3d& r2);
    // Diagonal matrices.
    explicit Matrix3d(const Vec3d& s);
    explicit Matrix3d(const Vec3f& s);
    Matrix3d(double sx, double sy, double sz);

    const double* ColumnMajor() const { return col_; }
    const double* RowMajor() const { return row_; }
    double operator()(int row, int column) const { return row_[3 * row + column]; }

    // -1, 0 or 1 at the first column-major element that decides; NaN decides nothing.
    int Compare(const Matrix3d& b) const;
    double GetDeterminant() const;
    // Adjugate over determinant; a singular matrix gives non-finite elements.
    void Invert();
    Matrix3d GetTranspose() const;
    void Transpose();

    // out = second * first: applies first, then second. out may alias either.
    static void S_Multiply(Matrix3d& out, const Matrix3d& first, const Matrix3d& second);
    // this = m * this.
    void PreMultiply(const Matrix3d& m);
    // this = this * m.
    void PostMultiply(const Matrix3d& m);

private:
    void SetRowMajor(const double r[9]);

    double col_[9];
    double row_[9];
};

// The inverse of m as a new matrix (the normal matrix is its transpose).
Matrix3d InvertLinearPart(const Matrix3d& m);
