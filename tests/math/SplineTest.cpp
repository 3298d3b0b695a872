#include "math/Spline.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include "MathTestUtil.h"

#include <climits>
#include <limits>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Knots = std::vector<double>;

SplineImpl<Vec3d> Polyline(const std::vector<Vec3d>& points) {
    // Degree 1, clamped: knots 0, 0, 1, ..., n - 2, n - 1, n - 1.
    const double last = static_cast<double>(points.size() - 1);
    Knots knots{0.0};
    for (std::size_t i = 0; i < points.size(); ++i) knots.push_back(static_cast<double>(i));
    knots.push_back(last);
    return SplineImpl<Vec3d>(points, 1, std::vector<double>(points.size(), 1.0), knots);
}

// Rational quadratic quarter circle of the given radius in the XY plane.
SplineImpl<Vec3d> QuarterCircle(double radius) {
    return SplineImpl<Vec3d>({{radius, 0, 0}, {radius, radius, 0}, {0, radius, 0}}, 2,
                             {1.0, std::sqrt(0.5), 1.0}, {0, 0, 0, 1, 1, 1});
}

TEST(Spline, BasisCountAndValidity) {
    struct Case {
        const char* name;
        int degree;
        Knots knots;
        int count;
        bool valid;
    };
    const Case cases[] = {
        {"clamped degree 1", 1, {0, 0, 1, 2, 2}, 3, true},
        {"degree + 1 knots", 2, {0, 0, 0}, 0, false},
        {"too few knots", 3, {0, 1}, -2, false},
        {"decreasing knot", 1, {0, 1, 0.5, 2}, 2, false},
        {"NaN knot", 1, {0, std::nan(""), 1, 2}, 2, false},
        {"equal knots allowed", 0, {1, 1, 1}, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spline::S_GetBasisCount(c.degree, c.knots), c.count) << c.name;
        EXPECT_EQ(Spline::S_IsValid(c.degree, c.knots), c.valid) << c.name;
        const SplineImpl<Vec3d> s({}, c.degree, {}, c.knots);
        EXPECT_EQ(s.GetBasisCount(), c.count) << c.name;
        EXPECT_EQ(s.IsValid(), c.valid) << c.name;
    }
    // An absurd degree from a file cannot overflow the count.
    EXPECT_EQ(Spline::S_GetBasisCount(INT_MIN, {0, 1, 2}), INT_MAX);
    EXPECT_EQ(Spline::S_GetBasisCount(INT_MAX, {0, 1, 2}), 2 - INT_MAX);
}

TEST(Spline, DegreeZeroIntervalsAreClosed) {
    const Knots u{0, 1, 2};
    EXPECT_EQ(Spline::S_CoxDeBoor(1.0, 0, 0, u), 1.0);
    EXPECT_EQ(Spline::S_CoxDeBoor(1.0, 1, 0, u), 1.0);
    EXPECT_EQ(Spline::S_CoxDeBoor(2.0, 1, 0, u), 1.0);
    EXPECT_EQ(Spline::S_CoxDeBoor(2.5, 1, 0, u), 0.0);
    // Indices beyond the knot vector read nothing.
    EXPECT_EQ(Spline::S_CoxDeBoor(1.0, 2, 0, u), 0.0);
    EXPECT_EQ(Spline::S_CoxDeBoor(1.0, -1, 1, u), 0.0);
    EXPECT_EQ(Spline::S_CoxDeBoor(1.0, 0, -1, u), 0.0);
}

TEST(Spline, CoxDeBoorMatchesTheQuadraticBernsteinBasis) {
    const Knots u{0, 0, 0, 1, 1, 1};
    for (double t : {0.0, 0.25, 0.6, 1.0}) {
        EXPECT_NEAR(Spline::S_CoxDeBoor(t, 0, 2, u), (1 - t) * (1 - t), kTol) << t;
        EXPECT_NEAR(Spline::S_CoxDeBoor(t, 1, 2, u), 2 * t * (1 - t), kTol) << t;
        EXPECT_NEAR(Spline::S_CoxDeBoor(t, 2, 2, u), t * t, kTol) << t;
    }
}

TEST(Spline, ClampedDegreeOneSpline) {
    const SplineImpl<Vec3d> s({{0, 0, 0}, {1, 2, 0}, {4, 0, 0}}, 1, {1, 1, 1}, {0, 0, 1, 2, 2});
    ASSERT_EQ(s.GetBasisCount(), 3);
    EXPECT_EQ(s.GetBasisValue(1.0, 0), 0.0);
    // Both closed degree-0 intervals count at the interior knot; evaluation
    // divides the double count away.
    EXPECT_EQ(s.GetBasisValue(1.0, 1), 2.0);
    EXPECT_EQ(s.GetBasisValue(1.0, 2), 0.0);
    EXPECT_EQ(s.GetBasisValue(1.0, -1), 0.0);
    EXPECT_EQ(s.GetBasisValue(1.0, 3), 0.0);

    const Vec3d zero;
    EXPECT_TRUE(VecNear(EvaluateBezierPoint(s, 1.0, zero), {1, 2, 0}));
    EXPECT_TRUE(VecNear(EvaluateBezierPoint(s, 0.0, zero), {0, 0, 0}));
    EXPECT_TRUE(VecNear(EvaluateBezierPoint(s, 0.5, zero), {0.5, 1, 0}));
    EXPECT_TRUE(VecNear(EvaluateBezierPoint(s, 2.0, zero), {4, 0, 0}));  // last knot: last point
    EXPECT_EQ(EvaluateBezierPoint(s, 2.5, zero), zero);                  // outside: the fallback
    EXPECT_EQ(EvaluateBezierPoint(s, 2.5, Vec3d(7, 7, 7)), Vec3d(7, 7, 7));
}

TEST(Spline, FindKnotSpan) {
    const Knots u{0, 0, 1, 2, 2};
    const std::pair<double, int> cases[] = {{-1, -1}, {0, 1}, {0.5, 1}, {1, 2}, {1.5, 2}, {2, 4}, {5, 4}};
    for (const auto& [t, span] : cases) EXPECT_EQ(Spline::S_FindKnotSpan(t, u), span) << t;
    EXPECT_EQ(Spline::S_FindKnotSpan(0.0, {}), -1);
}

TEST(Spline, RationalWeightsTraceACircle) {
    const SplineImpl<Vec3d> q = QuarterCircle(1.0);
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.8, 1.0}) {
        EXPECT_NEAR(EvaluateBezierPoint(q, t, Vec3d()).Length(), 1.0, kTol) << t;
    }
    const SplineImpl<Vec2d> flat({{1, 0}, {1, 1}, {0, 1}}, 2, {1.0, std::sqrt(0.5), 1.0}, {0, 0, 0, 1, 1, 1});
    EXPECT_NEAR(EvaluateBezierPoint(flat, 0.5, Vec2d()).Length(), 1.0, kTol);
}

TEST(Spline, EvaluationNeverReadsPastItsLists) {
    const Vec3d fallback(7, 8, 9);
    struct Case {
        const char* name;
        SplineImpl<Vec3d> spline;
    };
    const Case cases[] = {
        {"fewer control points than basis functions", {{{0, 0, 0}, {1, 0, 0}}, 1, {1, 1, 1}, {0, 0, 1, 2, 2}}},
        {"fewer weights than basis functions", {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, {1, 1}, {0, 0, 1, 2, 2}}},
        {"no control points at all", {{}, 3, {}, {0, 0, 0, 0, 1, 1, 1, 1}}},
        {"negative degree", {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, -1, {1, 1, 1}, {0, 1, 2}}},
        {"absurd degree", {{{1, 0, 0}}, INT_MIN, {1}, {0, 1, 2}}},
        {"all weights zero", {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1, {0, 0, 0}, {0, 0, 1, 2, 2}}},
    };
    for (const Case& c : cases) {
        for (double t : {0.0, 0.5, 1.0, 2.0}) {
            EXPECT_EQ(EvaluateBezierPoint(c.spline, t, fallback), fallback) << c.name << " at " << t;
        }
        EXPECT_EQ(Spline::S_GetLength(c.spline), 0.0) << c.name;
    }
    // Extra control points beyond the basis count are simply not read.
    const SplineImpl<Vec3d> extra({{0, 0, 0}, {2, 0, 0}, {9, 9, 9}}, 1, {1, 1, 1}, {0, 0, 1, 1});
    EXPECT_TRUE(VecNear(EvaluateBezierPoint(extra, 0.5, Vec3d()), {1, 0, 0}));
}

TEST(Spline, MeasuresWithoutDepthLimitEndOnNonFiniteInput) {
    // A NaN control point makes every chord NaN; infinite knots leave a piece
    // whose middle parameter equals its end. Neither may be split forever.
    const SplineImpl<Vec3d> nanPoint({{0, 0, 0}, {std::nan(""), 0, 0}, {3, 0, 0}}, 1, {1, 1, 1}, {0, 0, 1, 2, 2});
    EXPECT_TRUE(std::isnan(Spline::S_GetAnalysis(nanPoint, -1).length));
    EXPECT_TRUE(std::isnan(Spline::S_GetCentroid(nanPoint, -1).first.x));
    EXPECT_TRUE(std::isnan(Spline::S_GetLength(nanPoint)));

    const double inf = std::numeric_limits<double>::infinity();
    const SplineImpl<Vec3d> infKnot({{1, 0, 0}, {2, 0, 0}}, 1, {1, 1}, {0, 0, inf, inf});
    const Spline::Analysis<Vec3d> a = Spline::S_GetAnalysis(infKnot, -1);
    EXPECT_FALSE(a.parameters.empty());
    Spline::S_GetCentroid(infKnot, -1);
    Spline::S_GetLength(infKnot);
}

// A quadratic Bezier arc over one knot span: chord 2h from (0, 0) to (2h, 0),
// turning by `angle` at its middle point (h, k / 2).
SplineImpl<Vec2d> Arc(double h, double angle) {
    const double k = 2 * h * std::tan(angle / 2);
    return SplineImpl<Vec2d>({{0, 0}, {h, k}, {2 * h, 0}}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

TEST(Spline, ChordAndTurningThresholdsOnCurvedPieces) {
    // The whole arc is one piece; whether it is measured whole or in halves
    // is decided by its chord (length and centroid: below 0.1) and, for the
    // analysis, by chord below 0.01, or chord up to 0.1 and a turn below 0.1 rad.
    struct Case {
        const char* name;
        double h;
        double angle;
        bool measuredWhole;  // length and centroid
        bool analysedWhole;
    };
    const Case cases[] = {
        {"chord just below 0.1, strongly curved", 0.04995, 1.0, true, false},
        {"chord 0.1, turning 0.09", 0.05, 0.09, false, true},
        {"chord 0.1, turning 0.11", 0.05, 0.11, false, false},
        {"chord just above 0.1, nearly straight", 0.05005, 0.01, false, false},
        {"chord just below 0.01, sharp turn", 0.00495, 1.5, true, true},
        {"chord just above 0.01, sharp turn", 0.00505, 1.5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplineImpl<Vec2d> arc = Arc(c.h, c.angle);
        const Vec2d p0 = EvaluateBezierPoint(arc, 0.0, Vec2d());
        const Vec2d pm = EvaluateBezierPoint(arc, 0.5, Vec2d());
        const Vec2d p1 = EvaluateBezierPoint(arc, 1.0, Vec2d());
        const double chord = (p1 - p0).Length();
        ASSERT_NEAR(chord, 2 * c.h, 1e-15);
        const double halves = (pm - p0).Length() + (p1 - pm).Length();
        ASSERT_GT(halves, chord);

        const double length = Spline::S_GetLength(arc);
        const auto [centroid, centroidLength] = Spline::S_GetCentroid(arc, -1);
        if (c.measuredWhole) {
            EXPECT_EQ(length, chord);
            EXPECT_EQ(centroidLength, chord);
            EXPECT_TRUE(VecNear(centroid, pm));
        } else {
            EXPECT_GT(length, chord);
            EXPECT_GT(centroidLength, chord);
            EXPECT_LT(centroid.y, pm.y);  // the halves' middles lie below the arc's top
        }

        const Spline::Analysis<Vec2d> a = Spline::S_GetAnalysis(arc, -1);
        if (c.analysedWhole) {
            ASSERT_EQ(a.parameters.size(), 1u);
            EXPECT_EQ(a.lengths[0], chord);
            EXPECT_TRUE(VecNear(a.centroid, pm));
        } else {
            ASSERT_GE(a.parameters.size(), 2u);
            EXPECT_EQ(a.parameters.back(), 1.0);
            EXPECT_GT(a.length, chord);
        }
    }
}

TEST(Spline, MeasuresWithoutDepthLimitStayBounded) {
    // One leaf per split plus one per span; each of the few spans brings its share.
    const std::size_t bound = 8 * (Spline::kWalkSplitsPerSpan + 1);

    // A straight kilometre-long span would need 2^43 chords of 0.1.
    const SplineImpl<Vec3d> far({{0, 0, 0}, {1e12, 0, 0}}, 1, {1, 1}, {0, 0, 1e6, 1e6});
    const Spline::Analysis<Vec3d> a = Spline::S_GetAnalysis(far, -1);
    EXPECT_LE(a.parameters.size(), bound);
    EXPECT_EQ(a.parameters.size(), a.lengths.size());
    EXPECT_EQ(a.parameters.size(), a.points.size());
    EXPECT_NEAR(a.length, 1e12, 1e12 * 1e-9);
    EXPECT_NEAR(a.centroid.x, 5e11, 5e11 * 1e-9);
    EXPECT_EQ(a.parameters.back(), 1e6);
    const auto [centroid, length] = Spline::S_GetCentroid(far, -1);
    EXPECT_NEAR(length, 1e12, 1e12 * 1e-9);
    EXPECT_NEAR(centroid.x, 5e11, 5e11 * 1e-9);

    // Weights falling to 0 throw the points about, so no chord ever gets
    // short, and the knots fall back half-way.
    const SplineImpl<Vec3d> wild({{0, 0, 0}, {1e6, 1e6, 0}, {2e6, 0, 0}, {3e6, 5e5, 0}}, 2, {1, 1e-3, 1e-300, 0},
                                 {0, 0, 0, 1e9, 5e8, 1e9, 1e9});
    const Spline::Analysis<Vec3d> w = Spline::S_GetAnalysis(wild, -1);
    EXPECT_LE(w.parameters.size(), bound);
    Spline::S_GetCentroid(wild, -1);
    Spline::S_GetLength(wild);

    // A depth beyond the cap is capped too.
    EXPECT_LE(Spline::S_GetAnalysis(far, 1000).parameters.size(), bound);

    // Within the budget the walk is the rules' own, however deep: the jump at
    // the doubled knot keeps its chord long, so the pieces beside it are
    // halved down to the parameter tolerance and measure nothing.
    const SplineImpl<Vec3d> jump({{0, 0, 0}, {1, 0, 0}, {11, 0, 0}, {12, 0, 0}}, 1, {1, 1, 1, 1},
                                 {0, 0, 1, 1, 2, 2});
    EXPECT_NEAR(Spline::S_GetCentroid(jump, -1).second, 2.0, 1e-5);
    const Spline::Analysis<Vec3d> j = Spline::S_GetAnalysis(jump, -1);
    EXPECT_NEAR(j.length, 2.0, 1e-5);
    EXPECT_GT(j.parameters.size(), 40u);  // about twenty levels on each side of the jump
}

TEST(Spline, HighDegreeBasisStaysCheap) {
    // The basis values of a degree-60 Bezier segment (a recursion would visit
    // 2^60 terms) still sum to 1.
    const int degree = 60;
    Knots knots(degree + 1, 0.0);
    knots.insert(knots.end(), degree + 1, 1.0);
    double sum = 0.0;
    for (int i = 0; i <= degree; ++i) sum += Spline::S_CoxDeBoor(0.3, i, degree, knots);
    EXPECT_NEAR(sum, 1.0, kTol);
}

TEST(Spline, LengthOfStraightAndPolylineSplines) {
    EXPECT_NEAR(Spline::S_GetLength(Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}})), 7.0, kTol);
    // Control points on one line, weights 1: the length of that line.
    const SplineImpl<Vec3d> line({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}}, 2, {1, 1, 1, 1},
                                 {0, 0, 0, 1, 2, 2, 2});
    EXPECT_NEAR(Spline::S_GetLength(line), std::sqrt(75.0), kTol);
    const SplineImpl<Vec2d> flat({{0, 0}, {3, 4}}, 1, {1, 1}, {0, 0, 1, 1});
    EXPECT_NEAR(Spline::S_GetLength(flat), 5.0, kTol);
    // Fewer than two knots: nothing to walk.
    EXPECT_EQ(Spline::S_GetLength(SplineImpl<Vec3d>({{1, 0, 0}}, 0, {1}, {0})), 0.0);
}

TEST(Spline, LengthCutsASpanIntoAtMost64Chords) {
    const double radius = 1000.0;
    const SplineImpl<Vec3d> q = QuarterCircle(radius);
    double chords = 0.0;
    Vec3d prev = EvaluateBezierPoint(q, 0.0, Vec3d());
    for (int i = 1; i <= 64; ++i) {
        const Vec3d p = EvaluateBezierPoint(q, i / 64.0, Vec3d());
        chords += (p - prev).Length();
        prev = p;
    }
    const double length = Spline::S_GetLength(q);
    EXPECT_NEAR(length, chords, 1e-6);
    EXPECT_LT(length, radius * std::numbers::pi / 2 - 0.01);
}

TEST(Spline, CentroidWeightsPiecesByChord) {
    auto [c, len] = Spline::S_GetCentroid(Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), 8);
    EXPECT_TRUE(VecNear(c, {1.5, 0.5, 0}));
    EXPECT_NEAR(len, 4.0, kTol);

    // Shorter than 1e-6: the zero pair.
    const SplineImpl<Vec3d> tiny({{1, 1, 1}, {1 + 5e-7, 1, 1}}, 1, {1, 1}, {0, 0, 1, 1});
    auto [tc, tl] = Spline::S_GetCentroid(tiny, 8);
    EXPECT_EQ(tc, Vec3d());
    EXPECT_EQ(tl, 0.0);
    // The analysis keeps the small length.
    const Spline::Analysis<Vec3d> a = Spline::S_GetAnalysis(tiny, -1);
    EXPECT_NEAR(a.length, 5e-7, 1e-12);
    EXPECT_EQ(a.centroid, Vec3d());
    EXPECT_EQ(a.points.size(), 1u);

    // Half of a circle of radius 1 made of two quarters: centroid near (0, 2/pi).
    const double w = std::sqrt(0.5);
    const SplineImpl<Vec2d> half({{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}, 2, {1, w, 1, w, 1},
                                 {0, 0, 0, 1, 1, 2, 2, 2});
    auto [hc, hl] = Spline::S_GetCentroid(half, -1);
    EXPECT_NEAR(hl, std::numbers::pi, 1e-3);
    EXPECT_NEAR(hc.x, 0.0, 1e-3);
    EXPECT_NEAR(hc.y, 2 / std::numbers::pi, 1e-3);
}

TEST(Spline, AnalysisPiecesInParameterOrder) {
    // Depth 0: one leaf per non-empty knot span; the zero-width ends add nothing.
    const SplineImpl<Vec3d> s({{0, 0, 0}, {1, 2, 0}, {4, 0, 0}}, 1, {1, 1, 1}, {0, 0, 1, 2, 2});
    const Spline::Analysis<Vec3d> a = Spline::S_GetAnalysis(s, 0);
    EXPECT_EQ(a.parameters, (std::vector<double>{1, 2}));
    ASSERT_EQ(a.points.size(), 2u);
    EXPECT_TRUE(VecNear(a.points[0], {1, 2, 0}));
    EXPECT_TRUE(VecNear(a.points[1], {4, 0, 0}));
    EXPECT_NEAR(a.lengths[0], std::sqrt(5.0), kTol);
    EXPECT_NEAR(a.lengths[1], std::sqrt(13.0), kTol);
    EXPECT_NEAR(a.length, std::sqrt(5.0) + std::sqrt(13.0), kTol);

    // No limit on a straight unit line: halved until chords reach 0.1 or less.
    const SplineImpl<Vec2d> line({{0, 0}, {1, 0}}, 1, {1, 1}, {0, 0, 1, 1});
    const Spline::Analysis<Vec2d> b = Spline::S_GetAnalysis(line, -1);
    ASSERT_EQ(b.parameters.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_NEAR(b.parameters[i], (i + 1) / 16.0, kTol);
        EXPECT_NEAR(b.lengths[i], 1 / 16.0, kTol);
        EXPECT_TRUE(VecNear(b.points[i], {(i + 1) / 16.0, 0}));
    }
    EXPECT_NEAR(b.length, 1.0, kTol);
    EXPECT_TRUE(VecNear(b.centroid, {0.5, 0}));

    // A sharp corner inside a short piece keeps it from being a leaf.
    const SplineImpl<Vec2d> corner({{0, 0}, {0.05, 0}, {0.05, 0.05}}, 1, {1, 1, 1}, {0, 0, 0.5, 1, 1});
    const SplineImpl<Vec2d> cornerAsOneSpan({{0, 0}, {0.05, 0}, {0.05, 0.05}}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(Spline::S_GetAnalysis(corner, -1).parameters.size(), 2u);
    EXPECT_GT(Spline::S_GetAnalysis(cornerAsOneSpan, -1).parameters.size(), 1u);
}

}  // namespace
