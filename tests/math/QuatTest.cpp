#include "math/Matrix4d.h"
#include "math/Matrix4f.h"
#include "math/Quat.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectQuatNear(const Quat& a, const Quat& b, double tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
    EXPECT_NEAR(a.w, b.w, tol);
}

Vec3d ApplyMatrix(const Matrix4d& m, const Vec3d& v) {
    return {m.m[0] * v.x + m.m[4] * v.y + m.m[8] * v.z, m.m[1] * v.x + m.m[5] * v.y + m.m[9] * v.z,
            m.m[2] * v.x + m.m[6] * v.y + m.m[10] * v.z};
}

TEST(Quat, RightHandedQuarterTurns) {
    const Quat aboutY(kPi / 2, Vec3d(0, 1, 0));
    ExpectQuatNear(aboutY, Quat(0, std::sin(kPi / 4), 0, std::cos(kPi / 4)));
    EXPECT_TRUE(VecNear(aboutY.Rotate({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(VecNear(aboutY.Rotate({0, 0, 1}), {1, 0, 0}));
    const Quat aboutZ(kPi / 2, Vec3d(0, 0, 1));
    EXPECT_TRUE(VecNear(aboutZ.Rotate({1, 0, 0}), {0, 1, 0}));

    // The matrices of both precisions turn vectors the same way.
    EXPECT_TRUE(VecNear(ApplyMatrix(aboutY.ToMatrix4d(), {1, 0, 0}), {0, 0, -1}));
    const Matrix4f f = aboutY.ToMatrix4f();
    EXPECT_NEAR(f.m[2], -1.0f, 1e-6f);  // image of +X, z component
    EXPECT_EQ(f.m[15], 1.0f);
}

TEST(Quat, ProductAppliesLeftOperandFirst) {
    const Quat a(kPi / 2, Vec3d(0, 0, 1));
    const Quat b(kPi / 2, Vec3d(1, 0, 0));
    EXPECT_TRUE(VecNear((a * b).Rotate({1, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(VecNear((b * a).Rotate({1, 0, 0}), {0, 1, 0}));

    Quat seq;
    seq.SetRotationSequence(kPi / 2, Vec3d(0, 0, 1), kPi / 2, Vec3d(1, 0, 0), kPi / 2, Vec3d(0, 1, 0));
    ExpectQuatNear(seq, a * b * Quat(kPi / 2, Vec3d(0, 1, 0)));
    Quat seqF;
    seqF.SetRotationSequence(kPi / 2, Vec3f(0, 0, 1), kPi / 2, Vec3f(1, 0, 0), kPi / 2, Vec3f(0, 1, 0));
    ExpectQuatNear(seqF, seq);
}

TEST(Quat, AngleAxisConstruction) {
    for (const Vec3d& tiny : {Vec3d(0, 0, 0), Vec3d(5e-8, 0, 0)}) {
        Quat q;
        q.SetAngleAxis(1.3, tiny.x, tiny.y, tiny.z);
        ExpectQuatNear(q, Quat(), 0.0);
    }
    ExpectQuatNear(Quat(0.9, Vec3d(0, 2, 0)), Quat(0.9, Vec3d(0, 1, 0)));
    ExpectQuatNear(Quat(0.9, Vec3f(0, 2, 0)), Quat(0.9, Vec3d(0, 1, 0)));
}

TEST(Quat, AngleAxisBack) {
    double angle;
    Vec3d axis;
    Quat().GetAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(axis, Vec3d(0, 0, 1));
    Quat(0, 0, 0, -1).GetAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 2 * kPi, kTol);
    EXPECT_EQ(axis, Vec3d(0, 0, 1));

    Quat(1.2, Vec3d(1, 1, 0)).GetAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 1.2, kTol);
    EXPECT_TRUE(VecNear(axis, Vec3d(1, 1, 0).GetNormalized()));
    double x, y, z;
    Quat(1.2, Vec3d(0, 0, -3)).GetAngleAxis(angle, x, y, z);
    EXPECT_NEAR(z, -1.0, kTol);
    Vec3f af;
    Quat(1.2, Vec3d(0, 3, 0)).GetAngleAxis(angle, af);
    EXPECT_FLOAT_EQ(af.y, 1.0f);
}

TEST(Quat, FromToSpecialDirections) {
    struct Case {
        const char* name;
        Vec3d from, to;
        Quat expected;
    };
    const Case cases[] = {
        {"equal", {0, 3, 0}, {0, 1, 0}, Quat()},
        {"opposite along X uses the second axis rule", {1, 0, 0}, {-1, 0, 0}, Quat(0, 0, 1, 0)},
        {"opposite along Y uses the first axis rule", {0, 1, 0}, {0, -1, 0}, Quat(0, 0, -1, 0)},
        {"opposite along Z", {0, 0, 2}, {0, 0, -3}, Quat(0, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        Quat q;
        q.SetFromTo(c.from, c.to);
        SCOPED_TRACE(c.name);
        ExpectQuatNear(q, c.expected);
        EXPECT_TRUE(VecNear(q.Rotate(c.from.GetNormalized()), c.to.GetNormalized()));
    }
}

TEST(Quat, FromToTurnsOneDirectionOntoTheOther) {
    const Vec3d pairs[][2] = {
        {{1, 2, 3}, {-2, 0.5, 1}}, {{0.2, 0, 0}, {0, 0, 7}}, {{1, 1, 1}, {1, 1, 1.001}}, {{3, -1, 2}, {-3, 1, -1.9}}};
    for (const auto& p : pairs) {
        const Vec3d from = p[0];
        const Vec3d to = p[1];
        Quat q;
        q.SetFromTo(from, to);
        EXPECT_TRUE(VecNear(q.Rotate(from.GetNormalized()), to.GetNormalized())) << from << " -> " << to;
        // Unnormalised input gives the rotation of the normalised input.
        Quat unit;
        unit.SetFromTo(from.GetNormalized(), to.GetNormalized());
        ExpectQuatNear(q, unit);
        Quat single;
        single.SetFromTo(Vec3f(from), Vec3f(to));
        ExpectQuatNear(single, q, 1e-6);
        Quat byAngle;
        byAngle.SetFromToByAngle(from, to);
        ExpectQuatNear(byAngle, q);
    }
}

TEST(Quat, FromToWithAZeroDirectionStaysFinite) {
    for (const auto& [from, to] : {std::pair{Vec3d(), Vec3d(1, 0, 0)}, std::pair{Vec3d(0, 2, 0), Vec3d()}}) {
        Quat q;
        q.SetFromTo(from, to);
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        // No direction to turn: the rotation leaves vectors alone.
        EXPECT_TRUE(VecNear(ApplyMatrix(q.ToMatrix4d(), {1, 2, 3}), {1, 2, 3}));
    }
}

TEST(Quat, FromToByAngleSpecialCases) {
    Quat same;
    same.SetFromToByAngle({2, 0, 0}, {5, 0, 0});
    ExpectQuatNear(same, Quat(), 0.0);

    // Opposite: half turn about from x (the axis of its smallest component).
    Quat opposite;
    opposite.SetFromToByAngle({0, 1, 0.5}, {0, -1, -0.5});
    EXPECT_EQ(opposite.w, 0.0);
    EXPECT_TRUE(VecNear(Vec3d(opposite.x, opposite.y, opposite.z),
                        Vec3d(0, 1, 0.5).Cross(Vec3d(1, 0, 0)).GetNormalized()));
    EXPECT_TRUE(VecNear(opposite.Rotate({0, 1, 0.5}), {0, -1, -0.5}));
}

TEST(Quat, Slerp) {
    const Quat a(0.4, Vec3d(1, 2, 3));
    const Quat neg(-a.x, -a.y, -a.z, -a.w);
    for (double t : {0.0, 0.3, 1.0}) ExpectQuatNear(Slerp(t, a, neg), a);

    const Quat b(1.7, Vec3d(-1, 0, 2));
    ExpectQuatNear(Slerp(0.0, a, b), a);
    ExpectQuatNear(Slerp(1.0, a, b), b);
    const Quat negB(-b.x, -b.y, -b.z, -b.w);
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w >= 0) {
        ExpectQuatNear(Slerp(1.0, a, negB), b);
    }

    // Halfway between identity and a quarter turn is an eighth turn.
    ExpectQuatNear(Slerp(0.5, Quat(), Quat(kPi / 2, Vec3d(0, 0, 1))), Quat(kPi / 4, Vec3d(0, 0, 1)));
}

TEST(Quat, MatrixRoundTrips) {
    const Quat q(2.2, Vec3d(0.3, -1, 0.6));
    const Quat fromD(q.ToMatrix4d());
    const Quat fromF(q.ToMatrix4f());
    // The matrix holds the rotation up to the quaternion's sign.
    const double sign = fromD.w * q.w < 0 ? -1.0 : 1.0;
    ExpectQuatNear(fromD, Quat(sign * q.x, sign * q.y, sign * q.z, sign * q.w));
    ExpectQuatNear(fromF, fromD, 1e-6);
}

}  // namespace
