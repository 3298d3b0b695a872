#include "math/SplineSurface.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Params = std::vector<double>;
using Tris = std::vector<Tri3d>;

// Degree 1 in both directions over [0, 1]: the four control points are the
// corners (u, v) = (0, 0), (0, 1), (1, 0), (1, 1) in storage order.
SplineSurfaceImpl Bilinear(const Vec3d& p00, const Vec3d& p01, const Vec3d& p10, const Vec3d& p11) {
    return {{p00, p01, p10, p11}, 1, 1, {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
}

TEST(SplineSurface, RefineParameters) {
    EXPECT_EQ(Spline::S_RefineParameters({0, 0, 0, 1, 1, 1}, 4), (Params{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(Spline::S_RefineParameters({0, 0, 1, 2, 2}, 1), (Params{0, 1, 2}));
    EXPECT_EQ(Spline::S_RefineParameters({0, 0, 1, 2, 2}, 0), (Params{0, 1, 2}));
    EXPECT_EQ(Spline::S_RefineParameters({0, 2}, 2), (Params{0, 1, 2}));
    // Knots within 1e-6 of the last kept value collapse into it.
    EXPECT_EQ(Spline::S_RefineParameters({0, 0.0000005, 1, 1.000001}, 2), (Params{0, 0.5, 1}));
    EXPECT_EQ(Spline::S_RefineParameters({3}, 5), (Params{3}));
    EXPECT_TRUE(Spline::S_RefineParameters({}, 4).empty());
}

TEST(SplineSurface, EvaluateIndexesControlPointsRowByRowAlongU) {
    // nu = 2 along u, nv = 3 along v: point (i, j) is control point i * 3 + j.
    const std::vector<Vec3d> points = {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 0, 0}, {1, 1, 0}, {1, 2, 3}};
    const SplineSurfaceImpl s(points, 1, 1, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 2, 2});
    const Vec3d zero;
    EXPECT_TRUE(VecNear(s.Evaluate(0, 0, zero), points[0]));
    EXPECT_TRUE(VecNear(s.Evaluate(0, 1, zero), points[1]));
    EXPECT_TRUE(VecNear(s.Evaluate(1, 0, zero), points[3]));
    EXPECT_TRUE(VecNear(s.Evaluate(1, 2, zero), points[5]));
    EXPECT_TRUE(VecNear(s.Evaluate(0.5, 1.5, zero), (points[1] + points[2] + points[4] + points[5]) / 4));
    // The fallback is added to every point and stands alone outside the knots.
    EXPECT_TRUE(VecNear(s.Evaluate(0, 0, {7, 7, 7}), {7, 7, 7}));
    EXPECT_TRUE(VecNear(s.Evaluate(1, 2, {1, 1, 1}), points[5] + Vec3d(1, 1, 1)));
    EXPECT_EQ(s.Evaluate(5, 1, {7, 8, 9}), Vec3d(7, 8, 9));
}

TEST(SplineSurface, WeightsPullTowardsTheirPoint) {
    SplineSurfaceImpl s = Bilinear({0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0});
    s.weights = {1, 1, 3, 3};
    EXPECT_TRUE(VecNear(s.Evaluate(0.5, 0.5, {}), {3, 0, 0}));
}

TEST(SplineSurface, MalformedSurfacesEvaluateToTheFallback) {
    const Vec3d fallback(1, 2, 3);
    SplineSurfaceImpl fewPoints = Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    fewPoints.controlPoints.pop_back();
    SplineSurfaceImpl fewWeights = Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    fewWeights.weights.resize(1);
    SplineSurfaceImpl noKnots = Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    noKnots.basisU.knots.clear();
    SplineSurfaceImpl hugeDegree = Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    hugeDegree.basisV.degree = 2147483647;
    const SplineSurfaceImpl empty;

    const std::vector<const SplineSurfaceImpl*> malformed = {&fewPoints, &fewWeights, &noKnots, &hugeDegree, &empty};
    for (const SplineSurfaceImpl* s : malformed) {
        EXPECT_EQ(s->Evaluate(0.5, 0.5, fallback), fallback);
        EXPECT_TRUE(s->Triangulate(3).empty());
    }
}

TEST(SplineSurface, TriangulateSplitsCellsAwayFromTheSharpestCorner) {
    // Cell corners: A = (u0, v0), B = (u0, v1), C = (u1, v1), D = (u1, v0).
    const Vec3d A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0);
    // All angles equal: the first corner, A, counts as sharpest.
    EXPECT_EQ(Bilinear(A, B, D, C).Triangulate(1), (Tris{{D, A, B}, {B, C, D}}));

    // A kite with a sharp corner at A is cut along B-D.
    const Vec3d kA(0, 0, 0), kB(10, -1, 0), kC(11, 0, 0), kD(10, 1, 0);
    EXPECT_EQ(Bilinear(kA, kB, kD, kC).Triangulate(1), (Tris{{kD, kA, kB}, {kB, kC, kD}}));
    // The same kite turned so its sharp corner is B is cut along A-C.
    EXPECT_EQ(Bilinear(kD, kA, kC, kB).Triangulate(1), (Tris{{kD, kA, kB}, {kB, kC, kD}}));

    // More samples: every cell gives two triangles, cells in row order.
    const Tris fine = Bilinear(A, B, D, C).Triangulate(2);
    ASSERT_EQ(fine.size(), 8u);
    EXPECT_EQ(fine[0], Tri3d({0, 0.5, 0}, {0, 0, 0}, {0.5, 0, 0}));
    EXPECT_EQ(fine[7], Tri3d({1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}));
}

TEST(SplineSurface, ZeroAreaTrianglesAreDropped) {
    const Vec3d p(2, 2, 2);
    EXPECT_TRUE(Bilinear(p, p, p, p).Triangulate(3).empty());

    // The u = 0 row meets at a pole: no triangle keeps two corners there.
    const Vec3d pole(0, 0, 1);
    const Tris tris = Bilinear(pole, pole, {1, 0, 0}, {0, 1, 0}).Triangulate(2);
    EXPECT_EQ(tris.size(), 6u);
    for (const Tri3d& t : tris) {
        EXPECT_LE((t.a == pole) + (t.b == pole) + (t.c == pole), 1);
    }
}

}  // namespace
