#include "query/Cordon.h"

#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "math/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One triangle in the plane z = 0 facing +z: (0,0,0), (2,0,0), (0,2,0).
const query::CordonFacet kFacet(Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(0, 2, 0));

Vec3d P(double x, double y, double z) { return Vec3d(x, y, z); }

}  // namespace

TEST(CordonFacet, HoldsCornersEdgesAndTheUnitNormalOfItsWinding) {
    EXPECT_EQ(kFacet.edges[0], P(2, 0, 0));
    EXPECT_EQ(kFacet.edges[1], P(-2, 2, 0));
    EXPECT_EQ(kFacet.edges[2], P(0, -2, 0));
    EXPECT_EQ(kFacet.normal, P(0, 0, 1));
    const query::CordonFacet reversed(P(0, 0, 0), P(0, 2, 0), P(2, 0, 0));
    EXPECT_EQ(reversed.normal, P(0, 0, -1));

    // Degenerate: a unit normal perpendicular to the longer side from v0.
    const struct {
        const char* what;
        query::CordonFacet facet;
        Vec3d longer;
    } degenerate[] = {
        {"collinear", query::CordonFacet(P(0, 0, 0), P(1, 1, 0), P(3, 3, 0)), P(3, 3, 0)},
        {"two equal corners", query::CordonFacet(P(1, 0, 0), P(1, 0, 0), P(1, 0, 5)), P(0, 0, 5)},
        {"one point", query::CordonFacet(P(1, 2, 3), P(1, 2, 3), P(1, 2, 3)), P(0, 0, 0)},
    };
    for (const auto& c : degenerate) {
        EXPECT_NEAR(c.facet.normal.Length(), 1.0, 1e-12) << c.what;
        EXPECT_NEAR(c.facet.normal.Dot(c.longer), 0.0, 1e-12) << c.what;
    }
}

TEST(CordonFacet, CrossingRules) {
    const struct {
        const char* what;
        Vec3d from, to;
        bool both;      // counted either way
        bool directed;  // counted by a directional facet
    } cases[] = {
        {"through the interior along the normal", P(0.5, 0.5, -1), P(0.5, 0.5, 1), true, true},
        {"through the interior against the normal", P(0.5, 0.5, 1), P(0.5, 0.5, -1), true, false},
        {"slanted through the interior", P(0, 0, -1), P(1, 1, 1), true, true},
        {"through an edge", P(1, 0, -1), P(1, 0, 1), true, true},
        {"through the hypotenuse", P(1, 1, -1), P(1, 1, 1), true, true},
        {"through a corner", P(2, 0, -1), P(2, 0, 1), true, true},
        {"just outside the hypotenuse", P(1.001, 1, -1), P(1.001, 1, 1), false, false},
        {"just outside an edge", P(1, -0.001, -1), P(1, -0.001, 1), false, false},
        {"ending on the plane", P(0.5, 0.5, -1), P(0.5, 0.5, 0), false, false},
        {"ending within 1e-6 of the plane", P(0.5, 0.5, -1), P(0.5, 0.5, 5e-7), false, false},
        {"leaving the plane along the normal", P(0.5, 0.5, 0), P(0.5, 0.5, 1), true, true},
        {"leaving the plane back where it came from", P(0.5, 0.5, 0), P(0.5, 0.5, -1), true, false},
        {"parallel to the plane above it", P(0.5, 0.5, 1), P(1, 0.5, 1), false, false},
        {"along the plane", P(0.2, 0.2, 0), P(1, 0.5, 0), false, false},
        {"both ends on one side", P(0.5, 0.5, 1), P(0.5, 0.5, 3), false, false},
        {"standing still", P(0.5, 0.5, 1), P(0.5, 0.5, 1), false, false},
        {"standing on the plane", P(0.5, 0.5, 0), P(0.5, 0.5, 0), false, false},
        {"hardly moving across", P(0.5, 0.5, -4e-7), P(0.5, 0.5, 4e-7), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kFacet.IsCrossedBy(c.from, c.to, false), c.both) << c.what;
        EXPECT_EQ(kFacet.IsCrossedBy(c.from, c.to, true), c.directed) << c.what;
    }
}

TEST(Cordon, AnEmptySetIsNeverCrossed) {
    Cordon cordon;
    EXPECT_FALSE(cordon.HasFacets());
    EXPECT_FALSE(cordon.IsDirectional());
    EXPECT_FALSE(cordon.GetBoundingBox().IsValid());
    EXPECT_FALSE(cordon.IsCrossed(P(0, 0, -1), P(0, 0, 1)));
    cordon.BuildFromMesh(nullptr);
    EXPECT_FALSE(cordon.HasFacets());
    EXPECT_FALSE(cordon.IsCrossed(P(0, 0, -1), P(0, 0, 1)));
    cordon.BuildDirected({}, {0, 1}, {2});
    EXPECT_TRUE(cordon.IsDirectional());
    EXPECT_FALSE(cordon.HasFacets());
    EXPECT_FALSE(cordon.IsCrossed(P(0, 0, -1), P(0, 0, 1)));
}

TEST(Cordon, FromAMeshCountsEitherWayThroughAnyFacet) {
    // A 4 x 2 screen at z = 0 and a second one at z = 10, far apart, so the
    // tree has to pick the right one.
    const std::vector<Tri3d> triangles = {
        Tri3d(P(-2, 1.75, 0), P(-2, -0.25, 0), P(2, -0.25, 0)), Tri3d(P(-2, 1.75, 0), P(2, -0.25, 0), P(2, 1.75, 0)),
        Tri3d(P(-2, 1.75, 10), P(-2, -0.25, 10), P(2, -0.25, 10)),
        Tri3d(P(-2, 1.75, 10), P(2, -0.25, 10), P(2, 1.75, 10))};
    const geometry::MeshGeometry mesh(triangles, 1e-6);
    Cordon cordon;
    cordon.BuildFromMesh(&mesh);
    EXPECT_FALSE(cordon.IsDirectional());
    EXPECT_EQ(cordon.GetFacets().size(), 4u);
    EXPECT_EQ(cordon.GetBoundingBox().min, P(-2, -0.25, 0));
    EXPECT_EQ(cordon.GetBoundingBox().max, P(2, 1.75, 10));
    for (const double z : {0.0, 10.0}) {
        EXPECT_TRUE(cordon.IsCrossed(P(1, 0.5, z - 0.3), P(1, 0.5, z + 0.3))) << z;
        EXPECT_TRUE(cordon.IsCrossed(P(-1, 1, z + 0.3), P(-1, 1, z - 0.3))) << z;
        // The shared diagonal belongs to both triangles: counted once.
        EXPECT_TRUE(cordon.IsCrossed(P(0, 0.75, z - 0.3), P(0, 0.75, z + 0.3))) << z;
    }
    EXPECT_FALSE(cordon.IsCrossed(P(1, 0.5, 4), P(1, 0.5, 6)));
    EXPECT_FALSE(cordon.IsCrossed(P(3, 0.5, -1), P(3, 0.5, 1)));  // beside the screen
    EXPECT_FALSE(cordon.IsCrossed(P(1, 2, -1), P(1, 2, 1)));      // above it
    // Rebuilding replaces everything.
    cordon.BuildFromMesh(nullptr);
    EXPECT_FALSE(cordon.HasFacets());
    EXPECT_FALSE(cordon.IsCrossed(P(1, 0.5, -0.3), P(1, 0.5, 0.3)));
}

TEST(Cordon, DirectedFlipsTheSecondListSoEveryNormalPointsOneWay) {
    // Two triangles side by side at z = 0, wound opposite ways.
    const std::vector<Vec3f> points = {Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(0, 2, 0),    // faces +z
                                       Vec3f(5, 0, 0), Vec3f(5, 2, 0), Vec3f(7, 0, 0)};  // faces -z
    Cordon cordon;
    cordon.BuildDirected(points, {0}, {1});
    ASSERT_EQ(cordon.GetFacets().size(), 2u);
    EXPECT_TRUE(cordon.IsDirectional());
    EXPECT_EQ(cordon.GetFacets()[0].normal, P(0, 0, 1));
    EXPECT_EQ(cordon.GetFacets()[1].normal, P(0, 0, 1));
    EXPECT_EQ(cordon.GetBoundingBox().min, P(0, 0, 0));
    EXPECT_EQ(cordon.GetBoundingBox().max, P(7, 2, 0));
    for (const double x : {0.5, 5.5}) {
        EXPECT_TRUE(cordon.IsCrossed(P(x, 0.5, -1), P(x, 0.5, 1))) << x;
        EXPECT_FALSE(cordon.IsCrossed(P(x, 0.5, 1), P(x, 0.5, -1))) << x;
    }
    // Swapping the lists turns the counting direction round.
    cordon.BuildDirected(points, {1}, {0});
    for (const double x : {0.5, 5.5}) {
        EXPECT_FALSE(cordon.IsCrossed(P(x, 0.5, -1), P(x, 0.5, 1))) << x;
        EXPECT_TRUE(cordon.IsCrossed(P(x, 0.5, 1), P(x, 0.5, -1))) << x;
    }
    // Indices outside the list are skipped.
    cordon.BuildDirected(points, {-1, 7}, {2});
    EXPECT_FALSE(cordon.HasFacets());
}
