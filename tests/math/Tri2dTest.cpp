#include "math/Tri2d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tris = std::vector<Tri2d>;

const Tri2d kTri({0, 0}, {4, 0}, {0, 4});

::testing::AssertionResult TrisNear(const Tris& actual, const Tris& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actual.size() << " triangles instead of " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Tri2d& a = actual[i];
        const Tri2d& e = expected[i];
        if (!VecNear(a.a, e.a) || !VecNear(a.b, e.b) || !VecNear(a.c, e.c)) {
            return ::testing::AssertionFailure() << "triangle " << i << " is " << a.a << a.b << a.c << " instead of "
                                                 << e.a << e.b << e.c;
        }
    }
    return ::testing::AssertionSuccess();
}

double TotalArea(const Tris& tris) {
    double area = 0;
    for (const Tri2d& t : tris) area += t.GetArea();
    return area;
}

// Samples a grid over the box and checks that the pieces cover exactly the
// points of `whole` that `removed` does not hold.
void ExpectCoversDifference(const Tris& pieces, const Tri2d& whole, const Tri2d& removed) {
    for (double x = -1.0137; x < 7; x += 0.0931) {
        for (double y = -2.0071; y < 7; y += 0.0877) {
            const Vec2d p(x, y);
            const bool expected = whole.Contains(p) && !removed.Contains(p);
            ASSERT_EQ(Tri2d::S_Contains(pieces, p), expected) << p;
        }
    }
}

TEST(Tri2d, MeasuresSidesAndBarycentric) {
    const Tri2d cw({0, 0}, {0, 4}, {4, 0});
    EXPECT_EQ(kTri.GetArea(), 8.0);
    EXPECT_EQ(kTri.GetSignedArea(), 8.0);
    EXPECT_EQ(cw.GetSignedArea(), -8.0);
    EXPECT_EQ(cw.GetArea(), 8.0);
    EXPECT_TRUE(VecNear(kTri.GetCentroid(), {4.0 / 3, 4.0 / 3}));

    EXPECT_EQ(kTri.GetSideA().GetStart(), kTri.b);
    EXPECT_EQ(kTri.GetSideA().GetEnd(), kTri.c);
    EXPECT_EQ(kTri.GetSideB().GetStart(), kTri.c);
    EXPECT_EQ(kTri.GetSideB().GetEnd(), kTri.a);
    EXPECT_EQ(kTri.GetSideC().GetStart(), kTri.a);
    EXPECT_EQ(kTri.GetSideC().GetEnd(), kTri.b);

    const Vec3d w = kTri.GetBarycentric({1, 2});
    EXPECT_TRUE(VecNear(w, {0.25, 0.25, 0.5}));
    EXPECT_TRUE(VecNear(kTri.FromBarycentric(w), {1, 2}));
    EXPECT_TRUE(Tri2d::S_IsBarycentricInside(w));
    EXPECT_FALSE(Tri2d::S_IsBarycentricOnEdge(w));
    EXPECT_TRUE(Tri2d::S_IsBarycentricOnEdge({0.5, 5e-7, 0.5}));
    EXPECT_FALSE(Tri2d::S_IsBarycentricInside({1.5, -0.5, 0}));

    Tri2d moved = kTri;
    moved.Translate({1, -1});
    EXPECT_EQ(moved, Tri2d({1, -1}, {5, -1}, {1, 3}));
    EXPECT_TRUE(kTri.IsValid());
    EXPECT_FALSE(Tri2d({0, 0}, {1, 1}, {2, 2.0000001}).IsValid());
}

TEST(Tri2d, ContainmentIsClosedAndDegenerateTrianglesHoldNothing) {
    EXPECT_TRUE(kTri.Contains(kTri.a));
    EXPECT_TRUE(kTri.Contains(kTri.b));
    EXPECT_TRUE(kTri.Contains(kTri.c));
    EXPECT_TRUE(kTri.Contains(Vec2d(2, 0)));
    EXPECT_TRUE(kTri.Contains(Vec2d(2, 2)));
    EXPECT_TRUE(kTri.Contains(Vec2d(1, 1)));
    EXPECT_FALSE(kTri.Contains(Vec2d(2.5, 2)));
    EXPECT_FALSE(kTri.Contains(Vec2d(-0.001, 1)));
    EXPECT_TRUE(kTri.Contains(Tri2d({0, 0}, {1, 0}, {0, 4})));
    EXPECT_FALSE(kTri.Contains(Tri2d({0, 0}, {5, 0}, {0, 1})));

    const Tri2d flat({0, 0}, {1, 1}, {2, 2});
    EXPECT_FALSE(flat.Contains(flat.a));
    EXPECT_FALSE(flat.Contains(Vec2d(1, 1)));
    EXPECT_FALSE(Tri2d::S_Contains({}, {0, 0}));
    EXPECT_TRUE(Tri2d::S_Contains({flat, kTri}, {1, 1}));
}

TEST(Tri2d, SegmentAndTriangleOverlapTests) {
    EXPECT_TRUE(kTri.Intersects(LineSeg2d({-1, 1}, {5, 1})));   // crosses two sides
    EXPECT_TRUE(kTri.Intersects(LineSeg2d({-1, 1}, {1, 1})));   // ends inside
    EXPECT_TRUE(kTri.Intersects(LineSeg2d({-1, 1}, {0, 1})));   // ends on a side
    EXPECT_FALSE(kTri.Intersects(LineSeg2d({3, 3}, {5, 1})));   // beyond the long side
    EXPECT_FALSE(kTri.Intersects(LineSeg2d({-2, 0}, {-1, 5})));

    // Sharing a corner or an edge counts.
    EXPECT_TRUE(kTri.Intersects(Tri2d({4, 0}, {6, 0}, {6, 2})));
    EXPECT_TRUE(kTri.Intersects(Tri2d({4, 0}, {0, 4}, {4, 4})));
    // Overlap with no corner of either inside the other.
    const Tri2d star({0, 2.5}, {2, -1.5}, {4, 2.5});
    const Tri2d peak({0, 0}, {4, 0}, {2, 4});
    EXPECT_TRUE(peak.Intersects(star));
    EXPECT_TRUE(star.Intersects(peak));
    // One inside the other.
    EXPECT_TRUE(kTri.Intersects(Tri2d({0.5, 0.5}, {1, 0.5}, {0.5, 1})));
    EXPECT_TRUE(Tri2d({0.5, 0.5}, {1, 0.5}, {0.5, 1}).Intersects(kTri));
    EXPECT_FALSE(kTri.Intersects(Tri2d({3, 3}, {5, 3}, {5, 5})));
}

TEST(Tri2d, Clip) {
    LineSeg2d out;
    // Through a corner from outside: nothing inside.
    EXPECT_FALSE(kTri.Clip(LineSeg2d({-1, 3}, {1, 5}), out));
    // Along a side: nothing strictly inside.
    EXPECT_FALSE(kTri.Clip(LineSeg2d({-1, 0}, {5, 0}), out));
    EXPECT_FALSE(kTri.Clip(LineSeg2d({1, 1}, {1, 1}), out));
    EXPECT_FALSE(Tri2d({0, 0}, {1, 1}, {2, 2}).Clip(LineSeg2d({0, 1}, {2, 0}), out));

    ASSERT_TRUE(kTri.Clip(LineSeg2d({1, 1}, {2, 1}), out));
    EXPECT_EQ(out.GetStart(), Vec2d(1, 1));
    EXPECT_EQ(out.GetEnd(), Vec2d(2, 1));

    ASSERT_TRUE(kTri.Clip(LineSeg2d({-1, 1}, {5, 1}), out));
    EXPECT_TRUE(VecNear(out.GetStart(), {0, 1}));
    EXPECT_TRUE(VecNear(out.GetEnd(), {3, 1}));

    ASSERT_TRUE(kTri.Clip(LineSeg2d({1, 1}, {-1, 1}), out));
    EXPECT_TRUE(VecNear(out.GetStart(), {1, 1}));
    EXPECT_TRUE(VecNear(out.GetEnd(), {0, 1}));
}

TEST(Tri2d, SplitAcrossTheTriangle) {
    const Tris pieces = kTri.Split(LineSeg2d({-1, 1}, {5, 1}));
    EXPECT_TRUE(TrisNear(pieces, {{{0, 4}, {0, 1}, {3, 1}}, {{0, 0}, {4, 0}, {3, 1}}, {{3, 1}, {0, 1}, {0, 0}}}));
    for (const Tri2d& t : pieces) EXPECT_GT(t.GetSignedArea(), 0.0);
    EXPECT_NEAR(TotalArea(pieces), 8.0, kTol);
}

TEST(Tri2d, SplitBySegmentEndingInside) {
    const Tris pieces = kTri.Split(LineSeg2d({-1, 1}, {1, 1}));
    EXPECT_TRUE(TrisNear(pieces, {{{0, 4}, {0, 1}, {1, 1}},
                                  {{4, 0}, {0, 4}, {1, 1}},
                                  {{0, 0}, {4, 0}, {1, 1}},
                                  {{1, 1}, {0, 1}, {0, 0}}}));
    for (const Tri2d& t : pieces) EXPECT_GT(t.GetSignedArea(), 0.0);
    EXPECT_NEAR(TotalArea(pieces), 8.0, kTol);
}

TEST(Tri2d, SplitLeavesTheTriangleWholeWhenNothingIsCut) {
    EXPECT_EQ(kTri.Split(LineSeg2d({5, 5}, {6, 6})), Tris{kTri});
    EXPECT_EQ(kTri.Split(LineSeg2d({1, 1}, {1, 1})), Tris{kTri});
    EXPECT_EQ(kTri.Split(LineSeg2d({-1, 0}, {5, 0})), Tris{kTri});
    const Tri2d flat({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(flat.Split(LineSeg2d({0, 2}, {2, 0})), Tris{flat});

    // Splitting a list keeps list order and passes degenerate members on.
    const Tris both = Tri2d::S_Split({flat, kTri}, LineSeg2d({-1, 1}, {5, 1}));
    ASSERT_EQ(both.size(), 4u);
    EXPECT_EQ(both[0], flat);
}

TEST(Tri2d, SplitQuadAvoidsTheSharpestCorner) {
    Tris out;
    // A square: every corner ties, the first wins.
    Tri2d::S_SplitQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}, out);
    EXPECT_EQ(out, (Tris{{{0, 1}, {0, 0}, {1, 0}}, {{1, 0}, {1, 1}, {0, 1}}}));
    out.clear();
    // Sharp corner at p1.
    Tri2d::S_SplitQuad({0, 0}, {4, 0}, {3, 1}, {0, 1}, out);
    EXPECT_EQ(out, (Tris{{{0, 0}, {4, 0}, {3, 1}}, {{3, 1}, {0, 1}, {0, 0}}}));
    out.clear();
    // Sharp corner at p2, appended after what the list holds.
    out.push_back(kTri);
    Tri2d::S_SplitQuad({0, 1}, {0, 0}, {4, 0}, {3, 1}, out);
    EXPECT_EQ(out, (Tris{kTri, {{3, 1}, {0, 1}, {0, 0}}, {{0, 0}, {4, 0}, {3, 1}}}));
}

TEST(Tri2d, Subtract) {
    EXPECT_TRUE(kTri.Subtract(kTri).empty());
    EXPECT_TRUE(Tri2d({1, 1}, {2, 1}, {1, 2}).Subtract(kTri).empty());
    const Tri2d far({5, 5}, {6, 5}, {5, 6});
    EXPECT_EQ(kTri.Subtract(far), Tris{kTri});
    const Tri2d flat({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(flat.Subtract(kTri), Tris{flat});
    EXPECT_EQ(kTri.Subtract(flat), Tris{kTri});

    const Tri2d corner({0, 0}, {2, 0}, {0, 2});
    const Tris rest = kTri.Subtract(corner);
    EXPECT_NEAR(TotalArea(rest), 6.0, kTol);
    ExpectCoversDifference(rest, kTri, corner);

    const Tri2d peak({0, 0}, {4, 0}, {2, 4});
    const Tri2d star({0, 2.5}, {2, -1.5}, {4, 2.5});
    ExpectCoversDifference(peak.Subtract(star), peak, star);
    ExpectCoversDifference(star.Subtract(peak), star, peak);
    ExpectCoversDifference(kTri.Subtract(Tri2d({1, -1}, {6, 1}, {1, 1})), kTri, Tri2d({1, -1}, {6, 1}, {1, 1}));
}

TEST(Tri2d, RemoveCoveredKeepsOrder) {
    const Tri2d flat({0, 0}, {1, 1}, {2, 2});
    const Tri2d inside({0.5, 0.5}, {1, 0.5}, {0.5, 1});
    const Tri2d outside({5, 5}, {6, 5}, {5, 6});
    const Tri2d straddling({3, 0}, {9, 0}, {3, 3});  // centroid (5, 1) outside
    Tris list = {flat, outside, inside, straddling};
    list.erase(Tri2d::S_RemoveCovered(list.begin(), list.end(), kTri), list.end());
    EXPECT_EQ(list, (Tris{outside, straddling}));
}

TEST(Tri2d, SetOverlapSweep) {
    const Tris left = {{{0, 0}, {1, 0}, {0, 1}}, {{0, 5}, {1, 5}, {0, 6}}};
    EXPECT_FALSE(Tri2d::S_Intersects(left, {}));
    EXPECT_FALSE(Tri2d::S_Intersects({}, left));
    // x-ranges that only touch are still tested.
    EXPECT_TRUE(Tri2d::S_Intersects(left, {{{1, 0}, {2, 0}, {2, 1}}}));
    EXPECT_TRUE(Tri2d::S_Intersects({{{1, 0}, {2, 0}, {2, 1}}}, left));
    // Overlapping x-ranges without overlap.
    EXPECT_FALSE(Tri2d::S_Intersects(left, {{{0, 2}, {1, 2}, {0, 3}}, {{0.9, 0.9}, {3, 0.9}, {3, 3}}}));
    // The overlapping pair is the last of each list.
    EXPECT_TRUE(Tri2d::S_Intersects(left, {{{9, 9}, {10, 9}, {9, 10}}, {{0.5, 5}, {3, 5}, {0.5, 7}}}));
}

}  // namespace
