#include "math/Matrix3d.h"
#include "math/Matrix4d.h"
#include "math/Matrix4f.h"
#include "math/Quat.h"
#include "math/Vec3d.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

Vec3d TransformPoint(const Matrix4d& m, const Vec3d& p) {
    const double* e = m.m;
    const double w = e[3] * p.x + e[7] * p.y + e[11] * p.z + e[15];
    return Vec3d(e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12], e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13],
                 e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14]) /
           w;
}

void ExpectMatrixNear(const Matrix4d& a, const Matrix4d& b, double tol = kTol) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

Matrix4d SomeAffine() {
    Matrix4d rot;
    rot.MakeRotate(0.7, Vec3d(1, 2, 3));
    Matrix4d scale;
    scale.MakeScale(2.0, 0.5, 3.0);
    Matrix4d move;
    move.MakeTranslate(4.0, -1.0, 2.5);
    Matrix4d m;
    Matrix4d::Multiply(m, scale, rot);
    Matrix4d::Multiply(m, m, move);
    return m;
}

TEST(Matrix4d, StorageIsColumnMajorWithTranslationAt12) {
    Matrix4d t;
    t.MakeTranslate(1, 2, 3);
    EXPECT_EQ(t.m[12], 1.0);
    EXPECT_EQ(t.m[13], 2.0);
    EXPECT_EQ(t.m[14], 3.0);
    EXPECT_TRUE(VecNear(TransformPoint(t, {1, 1, 1}), {2, 3, 4}));

    t.SetTranslation(Vec3d(5, 6, 7));
    EXPECT_EQ(t.m[12], 5.0);
    EXPECT_EQ(t.m[0], 1.0);

    const Matrix4d id;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(id.m[i], (i % 5 == 0) ? 1.0 : 0.0);

    Matrix4d s;
    s.MakeScale(Vec3d(2, 3, 4));
    EXPECT_TRUE(VecNear(TransformPoint(s, {1, 1, 1}), {2, 3, 4}));
}

TEST(Matrix4d, MultiplyAppliesFirstArgumentFirst) {
    Matrix4d move;
    move.MakeTranslate(1, 0, 0);
    Matrix4d turn;
    turn.MakeRotate(kPi / 2, 0, 0, 1);  // +X to +Y
    Matrix4d out;
    Matrix4d::Multiply(out, move, turn);
    EXPECT_TRUE(VecNear(TransformPoint(out, {0, 0, 0}), {0, 1, 0}));

    Matrix4d aliased = move;
    Matrix4d::Multiply(aliased, aliased, turn);
    ExpectMatrixNear(aliased, out, 0.0);
    aliased = turn;
    Matrix4d::Multiply(aliased, move, aliased);
    ExpectMatrixNear(aliased, out, 0.0);

    Matrix4d pre = turn;
    pre.PreMultiply(move);  // move applied before the turn
    ExpectMatrixNear(pre, out, 0.0);
    Matrix4d post = move;
    post.PostMultiply(turn);  // turn applied after the move
    ExpectMatrixNear(post, out, 0.0);
}

TEST(Matrix4d, PerspectiveRoundTripsAndKindsAreTold) {
    Matrix4d p;
    p.MakePerspective(90, 1, 1, 100);
    double fovy, aspect, n, f;
    ASSERT_TRUE(p.GetPerspective(fovy, aspect, n, f));
    EXPECT_NEAR(fovy, 90, kTol);
    EXPECT_NEAR(aspect, 1, kTol);
    EXPECT_NEAR(n, 1, kTol);
    EXPECT_NEAR(f, 100, kTol);

    double l, r, b, t;
    ASSERT_TRUE(p.GetFrustum(l, r, b, t, n, f));
    EXPECT_NEAR(l, -1, kTol);
    EXPECT_NEAR(r, 1, kTol);
    EXPECT_NEAR(b, -1, kTol);
    EXPECT_NEAR(t, 1, kTol);

    Matrix4d o;
    o.MakeOrtho(-2, 4, -1, 3, 0.5, 50);
    double ol = 7, or_ = 7, ob = 7, ot = 7, on = 7, of = 7;
    EXPECT_FALSE(o.GetFrustum(ol, or_, ob, ot, on, of));
    EXPECT_FALSE(o.GetPerspective(ol, or_, on, of));
    EXPECT_EQ(ol, 7.0);
    EXPECT_EQ(on, 7.0);
    EXPECT_FALSE(p.GetOrtho(ol, or_, ob, ot, on, of));
    EXPECT_EQ(ob, 7.0);

    ASSERT_TRUE(o.GetOrtho(ol, or_, ob, ot, on, of));
    EXPECT_NEAR(ol, -2, kTol);
    EXPECT_NEAR(or_, 4, kTol);
    EXPECT_NEAR(ob, -1, kTol);
    EXPECT_NEAR(ot, 3, kTol);
    EXPECT_NEAR(on, 0.5, kTol);
    EXPECT_NEAR(of, 50, kTol);

    // An off-centre frustum comes back as given.
    Matrix4d fr;
    fr.MakeFrustum(-1, 3, -2, 0.5, 2, 30);
    ASSERT_TRUE(fr.GetFrustum(l, r, b, t, n, f));
    EXPECT_NEAR(l, -1, kTol);
    EXPECT_NEAR(r, 3, kTol);
    EXPECT_NEAR(b, -2, kTol);
    EXPECT_NEAR(t, 0.5, kTol);
    EXPECT_NEAR(n, 2, kTol);
    EXPECT_NEAR(f, 30, kTol);
}

TEST(Matrix4d, InverseOfZeroColumn) {
    Matrix4d m = SomeAffine();
    m.m[4] = m.m[5] = m.m[6] = m.m[7] = 0.0;
    Matrix4d out;
    EXPECT_FALSE(Matrix4d::Invert(out, m));
    EXPECT_TRUE(Matrix4d::InvertAffine(out, m));
    bool anyNonFinite = false;
    for (double v : out.m) anyNonFinite = anyNonFinite || !std::isfinite(v);
    EXPECT_TRUE(anyNonFinite);
}

TEST(Matrix4d, InversesUndoTheMatrix) {
    const Matrix4d id;
    const Matrix4d affine = SomeAffine();
    Matrix4d proj;
    proj.MakeFrustum(-1, 2, -0.5, 1, 1, 20);
    const Matrix4d general(2, 1, 0, 0.5, 0, 3, 1, 0, 1, 0, 1, 0.25, 4, -2, 1, 2);

    const Matrix4d* const matrices[] = {&affine, &proj, &general};
    for (const Matrix4d* m : matrices) {
        Matrix4d inv;
        ASSERT_TRUE(Matrix4d::Invert(inv, *m));
        Matrix4d product;
        Matrix4d::Multiply(product, *m, inv);
        ExpectMatrixNear(product, id);

        // The fast inverse handles the affine and the perspective part alike.
        Matrix4d fast;
        ASSERT_TRUE(Matrix4d::InvertAffine(fast, *m));
        if (m != &general) ExpectMatrixNear(fast, inv);

        // In place.
        Matrix4d self = *m;
        ASSERT_TRUE(Matrix4d::Invert(self, self));
        ExpectMatrixNear(self, inv, 0.0);
        self = *m;
        Matrix4d::InvertAffine(self, self);
        ExpectMatrixNear(self, fast, 0.0);
    }
}

TEST(Matrix4d, LookAtMapsEyeToOriginAndReadsBack) {
    Matrix4d v;
    v.MakeLookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(VecNear(TransformPoint(v, {0, 0, 10}), {0, 0, 0}));
    EXPECT_TRUE(VecNear(TransformPoint(v, {0, 0, 0}), {0, 0, -10}));

    Matrix4d w;
    w.MakeLookAt({3, 2, 1}, {-1, 0, 4}, {0, 1, 0});
    Vec3d eye, center, up;
    w.GetLookAt(eye, center, up, 2.0);
    EXPECT_TRUE(VecNear(eye, {3, 2, 1}));
    const Vec3d dir = (Vec3d(-1, 0, 4) - Vec3d(3, 2, 1)).GetNormalized();
    EXPECT_TRUE(VecNear(center, Vec3d(3, 2, 1) + dir * 2.0));
    EXPECT_NEAR(up.Dot(dir), 0.0, kTol);
    EXPECT_GT(up.y, 0.0);
}

TEST(Matrix4d, RotationsAndQuaternions) {
    Matrix4d id;
    const Quat q = id.GetRotate();
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
    EXPECT_EQ(q.z, 0.0);
    EXPECT_EQ(q.w, 1.0);

    // The zero quaternion writes the identity block and leaves the rest alone.
    Matrix4d m;
    m.MakeTranslate(1, 2, 3);
    m.m[0] = 9.0;
    m.SetRotate(Quat(0, 0, 0, 0));
    Matrix4d expected;
    expected.MakeTranslate(1, 2, 3);
    ExpectMatrixNear(m, expected, 0.0);

    // An unnormalised quaternion gives the same rotation as its unit form.
    Matrix4d a, b;
    a.MakeRotate(Quat(0, 2 * std::sin(0.3), 0, 2 * std::cos(0.3)));
    b.MakeRotate(0.6, Vec3d(0, 1, 0));
    ExpectMatrixNear(a, b);

    // Matrix to quaternion and back.
    Matrix4d r;
    r.MakeRotate(1.1, Vec3d(-1, 2, 0.5));
    Matrix4d back;
    back.MakeRotate(r.GetRotate());
    ExpectMatrixNear(back, r);

    // From a vector to a vector.
    Matrix4d ft;
    ft.MakeRotate(Vec3d(1, 0, 0), Vec3d(0, 0, 5));
    EXPECT_TRUE(VecNear(TransformPoint(ft, {2, 0, 0}), {0, 0, 2}));
}

TEST(Matrix4d, OrthoNormalizeScalesTheThreeRowVectors) {
    Matrix4d s;
    s.MakeScale(2, 3, 1.0000001);
    s.m[12] = 5;
    Matrix4d out;
    Matrix4d::OrthoNormalize(out, s);
    EXPECT_NEAR(out.m[0], 1.0, kTol);
    EXPECT_NEAR(out.m[5], 1.0, kTol);
    EXPECT_EQ(out.m[10], 1.0000001);  // within the band: copied unchanged
    EXPECT_EQ(out.m[12], 5.0);

    Matrix4d zero;
    zero.m[0] = 0.0;
    Matrix4d::OrthoNormalize(zero, zero);
    EXPECT_EQ(zero.m[0], 0.0);
}

TEST(Matrix4d, CompareLinearPartAndSinglePrecisionCopy) {
    Matrix4d a;
    Matrix4d b;
    EXPECT_EQ(Matrix4d::Compare(a, b), 0);
    b.m[15] = 2.0;
    EXPECT_EQ(Matrix4d::Compare(a, b), -1);
    EXPECT_EQ(Matrix4d::Compare(b, a), 1);
    a.m[3] = std::nan("");
    EXPECT_EQ(Matrix4d::Compare(a, b), -1);

    Matrix4d r;
    r.MakeRotate(kPi / 2, 0, 0, 1);
    const Matrix3d lin = r.GetLinearPart();
    // Column 0 of the block is the image of +X.
    EXPECT_NEAR(lin(0, 0), 0.0, kTol);
    EXPECT_NEAR(lin(1, 0), 1.0, kTol);

    Matrix4f f;
    f.SetTranslationMatrix(1.5f, 2.0f, 3.0f);
    const Matrix4d d = Matrix4d::FromMatrix4f(f);
    EXPECT_EQ(d.m[12], 1.5);
    EXPECT_EQ(d.m[15], 1.0);
}

}  // namespace
