#include "math/Matrix3d.h"
#include "math/Vec3d.h"

#include "MathTestUtil.h"

#include <cmath>

namespace {

// Both copies agree: the row-major copy is the transpose arrangement of the
// column-major one.
void ExpectCopiesAgree(const Matrix3d& m) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m.RowMajor()[3 * r + c], m.ColumnMajor()[3 * c + r]);
    }
}

void ExpectElements(const Matrix3d& m, const double (&rows)[9], double tol = kTol) {
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m.RowMajor()[i], rows[i], tol) << "row-major element " << i;
    ExpectCopiesAgree(m);
}

Vec3d Apply(const Matrix3d& m, const Vec3d& v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

TEST(Matrix3d, ConstructorsFillBothCopies) {
    const Matrix3d rows({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    const double rowMajor[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const double colMajor[9] = {1, 4, 7, 2, 5, 8, 3, 6, 10};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rows.RowMajor()[i], rowMajor[i]);
        EXPECT_EQ(rows.ColumnMajor()[i], colMajor[i]);
    }
    EXPECT_NEAR(rows.GetDeterminant(), -3.0, kTol);

    // The nine-value constructor takes columns: the same matrix.
    const Matrix3d cols(1, 4, 7, 2, 5, 8, 3, 6, 10);
    EXPECT_EQ(cols.Compare(rows), 0);

    ExpectElements(Matrix3d(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    ExpectElements(Matrix3d(Vec3d(2, 3, 4)), {2, 0, 0, 0, 3, 0, 0, 0, 4});
}

TEST(Matrix3d, InverseAndNormalMatrix) {
    const Matrix3d m({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    const Matrix3d inv = InvertLinearPart(m);
    Matrix3d product;
    Matrix3d::S_Multiply(product, m, inv);
    ExpectElements(product, {1, 0, 0, 0, 1, 0, 0, 0, 1});

    Matrix3d inPlace = m;
    inPlace.Invert();
    EXPECT_EQ(inPlace.Compare(inv), 0);

    // Normal matrix of a uniform scale by 2.
    Matrix3d normal = InvertLinearPart(Matrix3d(2.0, 2.0, 2.0));
    normal.Transpose();
    ExpectElements(normal, {0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5});

    // No test for a singular matrix: the elements are simply not finite.
    const Matrix3d singular = InvertLinearPart(Matrix3d({1, 2, 3}, {2, 4, 6}, {0, 0, 1}));
    EXPECT_FALSE(std::isfinite(singular.RowMajor()[0]));
}

TEST(Matrix3d, TransposeAndProductOrder) {
    const Matrix3d m({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    ExpectElements(m.GetTranspose(), {1, 4, 7, 2, 5, 8, 3, 6, 10});

    // A scale first, then a quarter turn about Z.
    const Matrix3d scale(2.0, 1.0, 1.0);
    const Matrix3d turn({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    Matrix3d both;
    Matrix3d::S_Multiply(both, scale, turn);
    EXPECT_TRUE(VecNear(Apply(both, {1, 0, 0}), {0, 2, 0}));

    // Aliasing: out may be either input.
    Matrix3d aliased = scale;
    Matrix3d::S_Multiply(aliased, aliased, turn);
    EXPECT_EQ(aliased.Compare(both), 0);

    Matrix3d pre = scale;
    pre.PreMultiply(turn);  // turn * scale
    EXPECT_EQ(pre.Compare(both), 0);
    Matrix3d post = scale;
    post.PostMultiply(turn);  // scale * turn: turn first
    EXPECT_TRUE(VecNear(Apply(post, {1, 0, 0}), {0, 1, 0}));
    ExpectCopiesAgree(post);
}

TEST(Matrix3d, CompareWalksColumnMajorOrder) {
    const Matrix3d a(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const Matrix3d b(1, 2, 3, 4, 5, 6, 7, 8, 10);
    EXPECT_EQ(a.Compare(b), -1);
    EXPECT_EQ(b.Compare(a), 1);
    EXPECT_EQ(a.Compare(a), 0);
    // A NaN position decides nothing; the next one does.
    const Matrix3d n1(std::nan(""), 1, 0, 0, 0, 0, 0, 0, 0);
    const Matrix3d n2(0, 2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(n1.Compare(n2), -1);
}

}  // namespace
