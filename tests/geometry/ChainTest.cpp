#include "geometry/Chain.h"

#include "geometry/SegmentLoops.h"

#include <gtest/gtest.h>

#include <vector>

namespace geometry {
namespace {

double Area(const std::vector<Tri2d>& triangles) {
    double sum = 0.0;
    for (const Tri2d& t : triangles) sum += t.GetArea();
    return sum;
}

// A 2 x 1 rectangle split into two unit squares (points 0 to 5) and a small
// square (points 6 to 9) inside the right one.
const std::vector<Vec2d> kPoints = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1},
                                    {1.25, 0.25}, {1.75, 0.25}, {1.75, 0.75}, {1.25, 0.75}};

Chain TwoSquares() {
    Chain chain;
    chain.innerLoops = {{0, 5, 4, 1}, {1, 4, 3, 2}};  // faces, clockwise
    chain.outerLoop = {0, 1, 2, 3, 4, 5};             // outline, counter-clockwise
    return chain;
}

Chain SmallSquare(const std::vector<std::int32_t>& loop) {
    Chain chain;
    chain.innerLoops = {{loop[0], loop[3], loop[2], loop[1]}};
    chain.outerLoop = loop;
    chain.TriangulateChain(kPoints);
    return chain;
}

TEST(Chain, TriangulateChainRefillsBothLists) {
    Chain chain = TwoSquares();
    ASSERT_TRUE(IsLoopClockwise(kPoints, chain.innerLoops[0]));
    ASSERT_FALSE(IsLoopClockwise(kPoints, chain.outerLoop));
    chain.innerTriangles = {{Tri2d()}, {Tri2d()}, {Tri2d()}};
    chain.outerTriangles = {Tri2d(), Tri2d()};

    chain.TriangulateChain(kPoints);
    ASSERT_EQ(chain.innerTriangles.size(), 2u);
    EXPECT_EQ(chain.innerTriangles[0].size(), 2u);
    EXPECT_DOUBLE_EQ(Area(chain.innerTriangles[0]), 1.0);
    EXPECT_DOUBLE_EQ(Area(chain.innerTriangles[1]), 1.0);
    // The outline is triangulated reversed, so that it runs clockwise.
    EXPECT_DOUBLE_EQ(Area(chain.outerTriangles), 2.0);
    EXPECT_GE(chain.outerTriangles.size(), 4u);

    chain.TriangulateChain(kPoints);
    EXPECT_EQ(chain.innerTriangles.size(), 2u) << "a second run does not append";

    Chain broken;
    broken.innerLoops = {{0, 5, 44, 1}};
    broken.outerLoop = {0, 1, -2};
    broken.TriangulateChain(kPoints);
    ASSERT_EQ(broken.innerTriangles.size(), 1u);
    EXPECT_TRUE(broken.innerTriangles[0].empty());
    EXPECT_TRUE(broken.outerTriangles.empty());
}

TEST(Chain, FindContainingLoop) {
    Chain outer = TwoSquares();
    outer.TriangulateChain(kPoints);
    const Chain inside = SmallSquare({6, 7, 8, 9});
    ASSERT_FALSE(inside.outerTriangles.empty());
    EXPECT_EQ(outer.FindContainingLoop(inside), 1);
    EXPECT_EQ(inside.FindContainingLoop(outer), -1);
    EXPECT_EQ(outer.FindContainingLoop(Chain()), -1) << "no triangles";
    EXPECT_EQ(Chain().FindContainingLoop(inside), -1);
    // A chain reaching over both faces lies in neither.
    const Chain across = SmallSquare({0, 2, 3, 5});
    EXPECT_EQ(outer.FindContainingLoop(across), -1);
    // A loop of its own counts: the same square lies in itself.
    EXPECT_EQ(SmallSquare({6, 7, 8, 9}).FindContainingLoop(inside), 0);
}

}  // namespace
}  // namespace geometry
