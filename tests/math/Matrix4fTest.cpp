#include "math/Matrix3d.h"
#include "math/Matrix4d.h"
#include "math/Matrix4f.h"
#include "math/Quat.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFloatTol = 1e-5;

void ExpectMatrixNear(const Matrix4f& a, const Matrix4f& b, double tol) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

TEST(Matrix4f, MultiplyAppliesFirstArgumentFirst) {
    Matrix4f move;
    move.SetTranslationMatrix(1, 2, 3);
    Matrix4f scale;
    scale.SetScale(2, 2, 2);
    Matrix4f out;
    Matrix4f::S_Multiply(out, move, scale);
    EXPECT_EQ(out.m[0], 2.0f);
    EXPECT_EQ(out.m[5], 2.0f);
    EXPECT_EQ(out.m[10], 2.0f);
    EXPECT_EQ(out.m[12], 2.0f);
    EXPECT_EQ(out.m[13], 4.0f);
    EXPECT_EQ(out.m[14], 6.0f);

    Matrix4f right = move;
    right.MultiplyRight(scale);
    ExpectMatrixNear(right, out, 0.0);
    Matrix4f left = scale;
    left.MultiplyLeft(move);
    ExpectMatrixNear(left, out, 0.0);
}

TEST(Matrix4f, ProjectionsRoundTripAndKindsAreTold) {
    Matrix4f p;
    p.SetPerspective(90, 1, 1, 3);
    EXPECT_FLOAT_EQ(p.m[0], 1.0f);
    EXPECT_FLOAT_EQ(p.m[5], 1.0f);
    EXPECT_FLOAT_EQ(p.m[10], -2.0f);
    EXPECT_EQ(p.m[11], -1.0f);
    EXPECT_FLOAT_EQ(p.m[14], -3.0f);
    double fovy, aspect, n, f;
    ASSERT_TRUE(p.GetPerspective(fovy, aspect, n, f));
    EXPECT_NEAR(fovy, 90, kFloatTol);
    EXPECT_NEAR(aspect, 1, kFloatTol);
    EXPECT_NEAR(n, 1, kFloatTol);
    EXPECT_NEAR(f, 3, kFloatTol);

    Matrix4f wide;
    wide.SetPerspective(90, 1, 1, 100);
    ASSERT_TRUE(wide.GetPerspective(fovy, aspect, n, f));
    EXPECT_NEAR(fovy, 90, 1e-4);
    EXPECT_NEAR(n, 1, 1e-4);
    EXPECT_NEAR(f, 100, 0.01);  // float rounding of m10 near -1

    Matrix4f o;
    o.SetOrtho(-2, 4, -1, 3, 0.5, 50);
    double l = 7, r = 7, b = 7, t = 7;
    n = f = 7;
    EXPECT_FALSE(o.GetFrustum(l, r, b, t, n, f));
    EXPECT_FALSE(p.GetOrtho(l, r, b, t, n, f));
    EXPECT_EQ(l, 7.0);
    EXPECT_EQ(f, 7.0);
    ASSERT_TRUE(o.GetOrtho(l, r, b, t, n, f));
    EXPECT_NEAR(l, -2, kFloatTol);
    EXPECT_NEAR(r, 4, kFloatTol);
    EXPECT_NEAR(b, -1, kFloatTol);
    EXPECT_NEAR(t, 3, kFloatTol);
    EXPECT_NEAR(n, 0.5, kFloatTol);
    EXPECT_NEAR(f, 50, 1e-3);

    Matrix4f fr;
    fr.SetFrustum(-1, 3, -2, 0.5, 2, 30);
    ASSERT_TRUE(fr.GetFrustum(l, r, b, t, n, f));
    EXPECT_NEAR(l, -1, kFloatTol);
    EXPECT_NEAR(r, 3, kFloatTol);
    EXPECT_NEAR(b, -2, kFloatTol);
    EXPECT_NEAR(t, 0.5, kFloatTol);
    EXPECT_NEAR(n, 2, 1e-4);
    EXPECT_NEAR(f, 30, 1e-3);
}

TEST(Matrix4f, RotationBlockNormalisesTheQuaternion) {
    Matrix4f m;
    m.SetTranslationMatrix(1, 2, 3);
    m.m[0] = 5.0f;
    m.SetRotationBlock(Quat(0, 0, 0, 2));
    Matrix4f expected;
    expected.SetTranslationMatrix(1, 2, 3);
    ExpectMatrixNear(m, expected, 0.0);
    m.SetRotationBlock(Quat(0, 0, 0, 0));
    ExpectMatrixNear(m, expected, 0.0);

    // SetRotation starts from the identity; the constructions agree with the
    // double matrix.
    Matrix4f r;
    r.SetTranslationMatrix(1, 2, 3);
    r.SetRotation(0.8, Vec3d(0, 0, 2));
    Matrix4d d;
    d.MakeRotate(0.8, 0, 0, 1);
    ExpectMatrixNear(r, Matrix4f(d), 1e-7);

    Matrix4f ft;
    ft.SetRotation(Vec3f(1, 0, 0), Vec3f(0, 1, 0));
    Matrix4d dft;
    dft.MakeRotate(Vec3d(1, 0, 0), Vec3d(0, 1, 0));
    ExpectMatrixNear(ft, Matrix4f(dft), 1e-7);

    // The rotation block as a 3x3 matrix keeps the column layout.
    const Matrix3d block = r.GetRotationBlock();
    EXPECT_NEAR(block(0, 1), -std::sin(0.8), 1e-7);
    EXPECT_NEAR(block(1, 0), std::sin(0.8), 1e-7);
}

TEST(Matrix4f, ToQuatMatchesTheDoubleMatrix) {
    Matrix4d d;
    d.MakeRotate(2.0, Vec3d(1, -1, 0.5));
    const Matrix4f f(d);
    const Quat qf = f.ToQuat();
    const Quat qd = d.GetRotate();
    EXPECT_NEAR(qf.x, qd.x, 1e-6);
    EXPECT_NEAR(qf.y, qd.y, 1e-6);
    EXPECT_NEAR(qf.z, qd.z, 1e-6);
    EXPECT_NEAR(qf.w, qd.w, 1e-6);
}

TEST(Matrix4f, Inverses) {
    Matrix4f zeroColumn;
    zeroColumn.m[8] = zeroColumn.m[9] = zeroColumn.m[10] = 0.0f;
    Matrix4f out;
    EXPECT_FALSE(Matrix4f::S_InvertGaussJordan(out, zeroColumn));

    Matrix4f m;
    m.SetRotation(0.5, 1.0f, 2.0f, 0.0f);
    m.SetTranslation(3, -1, 2);
    const Matrix4f id;
    for (bool byBlocks : {false, true}) {
        Matrix4f inv = m;
        ASSERT_TRUE(byBlocks ? Matrix4f::S_InvertByBlocks(inv, inv) : Matrix4f::S_InvertGaussJordan(inv, inv));
        Matrix4f product;
        Matrix4f::S_Multiply(product, m, inv);
        ExpectMatrixNear(product, id, kFloatTol);
    }

    Matrix4f proj;
    proj.SetPerspective(60, 1.5, 0.5, 20);
    Matrix4f inv;
    ASSERT_TRUE(Matrix4f::S_InvertByBlocks(inv, proj));
    Matrix4f product;
    Matrix4f::S_Multiply(product, proj, inv);
    ExpectMatrixNear(product, id, kFloatTol);
}

TEST(Matrix4f, LookAtReadsBack) {
    Matrix4f v;
    v.SetLookAt({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
    Vec3d eye, center, up;
    v.GetLookAt(eye, center, up, 5.0f);
    EXPECT_TRUE(VecNear(eye, {0, 0, 5}, kFloatTol));
    EXPECT_TRUE(VecNear(center, {0, 0, 0}, kFloatTol));
    EXPECT_TRUE(VecNear(up, {0, 1, 0}, kFloatTol));

    Vec3f eyeF, centerF, upF;
    v.GetLookAt(eyeF, centerF, upF, 5.0f);
    EXPECT_NEAR(eyeF.z, 5.0f, kFloatTol);
    EXPECT_NEAR(centerF.z, 0.0f, kFloatTol);
}

TEST(Matrix4f, NormalizeAxesAndCompare) {
    Matrix4f s;
    s.SetScale(2, 1, 0);
    s.m[13] = 4.0f;
    Matrix4f out;
    Matrix4f::S_NormalizeAxes(out, s);
    EXPECT_FLOAT_EQ(out.m[0], 1.0f);
    EXPECT_EQ(out.m[5], 1.0f);
    EXPECT_EQ(out.m[10], 0.0f);  // zero triple stays
    EXPECT_EQ(out.m[13], 4.0f);

    Matrix4f a;
    Matrix4f b;
    EXPECT_EQ(Matrix4f::Compare(a, b), 0);
    b.m[15] = 2.0f;
    EXPECT_EQ(Matrix4f::Compare(a, b), -1);
    EXPECT_EQ(Matrix4f::Compare(b, a), 1);
}

}  // namespace
