#include "geometry/PipeGeometry.h"
#include "geometry/RibbonGeometry.h"
#include "geometry/WaitSpaceGoalGeometry.h"

#include "core/XmlTree.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace geometry {
namespace {

using test::ElementText;
using test::MakeBeam;
using test::MakeCurveGroup;
using test::MakeRay;
using test::NearOrSame;

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int E = GeometryEnums::ComponentEdge;
const ComponentID kWhole = ComponentID::S_WholeObject();
constexpr double kNone = -std::numeric_limits<double>::infinity();

ComponentID Vertex(int i) { return {-1, V, -1, i}; }
ComponentID Edge(int i) { return {-1, E, -1, i}; }

TEST(RibbonGeometry, SegmentQuadsStayHorizontal) {
    struct Case {
        const char* name;
        Vec3d a, b;
        double width;
        Vec3d offset;
    };
    const Case cases[] = {
        {"along x", {0, 0, 0}, {2, 0, 0}, 1, {0, 0, 0.5}},
        {"vertical", {0, 0, 0}, {0, 3, 0}, 1, {0.5, 0, 0}},
        {"zero length", {1, 1, 1}, {1, 1, 1}, 4, {2, 0, 0}},
        {"sloped", {0, 0, 0}, {3, 4, 0}, 2, {0, 0, 1}},
        {"along z", {0, 0, 0}, {0, 0, 5}, 1, {-0.5, 0, 0}},
    };
    for (const Case& c : cases) {
        const RibbonGeometry ribbon({c.a, c.b}, c.width);
        EXPECT_TRUE(VecNear(ribbon.GetSegmentOffset(c.a, c.b), c.offset)) << c.name;
        const Vec3d o = ribbon.GetSegmentOffset(c.a, c.b);
        const std::vector<Tri3d> quad = ribbon.GetSegmentQuad(0);
        ASSERT_EQ(quad.size(), 2u) << c.name;
        EXPECT_EQ(quad[0], Tri3d(c.a + o, c.a - o, c.b + o)) << c.name;
        EXPECT_EQ(quad[1], Tri3d(c.a - o, c.b + o, c.b - o)) << c.name;
    }
    const RibbonGeometry ribbon({{0, 0, 0}, {2, 0, 0}}, 1);
    EXPECT_EQ(ribbon.GetSegmentQuad(0)[0], Tri3d({0, 0, 0.5}, {0, 0, -0.5}, {2, 0, 0.5}));
    EXPECT_EQ(ribbon.GetSegmentQuad(0)[1], Tri3d({0, 0, -0.5}, {2, 0, 0.5}, {2, 0, -0.5}));
    EXPECT_TRUE(ribbon.GetSegmentQuad(1).empty());
    EXPECT_TRUE(ribbon.GetSegmentQuad(-1).empty());

    // Mitred: each inner end averages the two offsets (not renormalised).
    const RibbonGeometry turn({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 2);
    const std::vector<Tri3d> first = turn.GetMiteredSegmentQuad(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(VecNear(first[0].a, {0, 0, 1}));
    EXPECT_TRUE(VecNear(first[0].c, {1.5, 0, 0.5}));
    EXPECT_TRUE(VecNear(first[1].c, {2.5, 0, -0.5}));
    const std::vector<Tri3d> second = turn.GetMiteredSegmentQuad(1);
    EXPECT_TRUE(VecNear(second[0].a, {1.5, 0, 0.5}));
    EXPECT_TRUE(VecNear(second[0].c, {1, 0, 2}));
    EXPECT_TRUE(turn.GetMiteredSegmentQuad(2).empty());
}

TEST(RibbonGeometry, WidthInXmlAndBounds) {
    const RibbonGeometry ribbon({{0, 0, 0}, {2, 0, 0}}, 0.5);
    EXPECT_EQ(ribbon.GetEdgeRadius(), 0.5);
    EXPECT_EQ(ribbon.GetVertexRadius(), 0.0);
    // The full width pads the cached bounds.
    EXPECT_NEAR(ribbon.GetBoundingBox().max.x, 2.5, kTol);
    xml::Group group("Geometry0");
    ASSERT_TRUE(ribbon.WriteXml(&group));
    EXPECT_EQ(ElementText(group, "GeometryType"), "RibbonGeometry");
    EXPECT_EQ(ElementText(group, "RibbonWidth"), "0.500000");
    RibbonGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetWidth(), 0.5);
    EXPECT_EQ(read.GetVertices(), ribbon.GetVertices());
    EXPECT_NEAR(read.GetBoundingBox().max.x, 2.5, kTol);

    xml::Group noWidth("Geometry0");
    MakeCurveGroup(noWidth, "[1,2,3]");
    RibbonGeometry kept(7.0);
    EXPECT_FALSE(kept.ReadXml(&noWidth));
    EXPECT_EQ(kept.GetVertices(), std::vector<Vec3d>{Vec3d(1, 2, 3)});
    EXPECT_EQ(kept.GetWidth(), 7.0);

    RibbonGeometry widened({{0, 0, 0}, {2, 0, 0}}, 0);
    widened.SetWidth(1.5);
    EXPECT_NEAR(widened.GetBoundingBox().max.x, 3.5, kTol);
    EXPECT_EQ(RibbonGeometry().GetWidth(), 0.0);
    EXPECT_EQ(RibbonGeometry(3.0).GetWidth(), 3.0);
    const GeometryHandle clone(widened.Clone());
    EXPECT_EQ(clone->GetTypeName(), RibbonGeometry::S_GetTypeName());
    EXPECT_EQ(clone->AsCurveGeometry()->AsPolylineGeometry()->AsLineStripGeometry()->AsRibbonGeometry()->GetWidth(),
              1.5);
}

TEST(RibbonGeometry, FurthestDistancesOverTheQuads) {
    const RibbonGeometry single({{1, 1, 1}}, 1);
    EXPECT_EQ(single.GetFurthestDistanceFromPoint({0, 0, 0}), kNone);
    EXPECT_NEAR(single.GetFurthestDistanceFromPoint({0, 0, 0}, {Vertex(0)}), std::sqrt(3.0), kTol);

    const RibbonGeometry ribbon({{0, 0, 0}, {2, 0, 0}, {2, 0, 10}}, 1);
    const Vec3d q(0, 0, 0);
    const double wholeDistance = ribbon.GetFurthestDistanceFromPoint(q);
    EXPECT_NEAR(wholeDistance, std::sqrt(2.5 * 2.5 + 100), kTol);
    struct Case {
        const char* name;
        std::vector<ComponentID> ids;
        double distance;
        double alongZ;
    };
    const Case cases[] = {
        {"whole alone", {kWhole}, wholeDistance, 10},
        {"whole beside a segment is ignored", {kWhole, Edge(0)}, std::sqrt(4.25), 0.5},
        {"vertex", {Vertex(1)}, 2, 0},
        {"invalid entries count nothing", {Vertex(3), Edge(2), {-1, 8, -1, 0}}, kNone, kNone},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(NearOrSame(ribbon.GetFurthestDistanceFromPoint(q, c.ids), c.distance)) << c.name;
        EXPECT_TRUE(NearOrSame(ribbon.GetFurthestSignedDistanceInDirection({0, 0, 1}, c.ids), c.alongZ)) << c.name;
    }
    EXPECT_NEAR(ribbon.GetFurthestSignedDistanceInDirection({0, 0, 1}), 10, kTol);
}

TEST(RibbonGeometry, PickedAndSelectedAsBands) {
    const RibbonGeometry ribbon({{0, 0, 0}, {2, 0, 0}}, 1);
    struct Case {
        const char* name;
        Vec3d origin;
        int mask;
        ComponentID expected;
        Vec3d snap;
    };
    const Case cases[] = {
        {"first triangle", {1, 10, 0.3}, E, Edge(0), {1, 0, 0}},
        {"second triangle", {1.5, 10, -0.4}, E, Edge(0), {1.5, 0, 0}},
        {"beside the band", {1, 10, 0.6}, E, ComponentID(), {}},
        {"vertex as a point", {2, 10, 0}, V, Vertex(1), {2, 0, 0}},
        {"near a vertex is no vertex", {2.01, 10, 0}, V, ComponentID(), {}},
    };
    for (const Case& c : cases) {
        Vec3d hit, snap;
        EXPECT_EQ(ribbon.GetComponentID(MakeRay(c.origin, {0, -1, 0}), c.mask, false, &hit, &snap), c.expected)
            << c.name;
        if (!c.expected.IsNone()) {
            EXPECT_TRUE(VecNear(snap, c.snap)) << c.name;
        }
    }
    EXPECT_FALSE(ribbon.PickSegment(1, MakeRay({1, 10, 0}, {0, -1, 0}), nullptr, nullptr));

    // Looking down z the band's corners lie at z = +-0.5 on the segment's line.
    EXPECT_TRUE(ribbon.IsSegmentInRegion(0, MakeBeam(-1, 3, -1, 1, false)));
    EXPECT_FALSE(ribbon.IsSegmentInRegion(0, MakeBeam(-1, 1, -1, 1, false)));
    EXPECT_TRUE(ribbon.IsSegmentInRegion(0, MakeBeam(-1, 1, -1, 1, true)));
    EXPECT_FALSE(ribbon.IsSegmentInRegion(1, MakeBeam(-1, 3, -1, 1, true)));
    EXPECT_TRUE(ribbon.IsVertexInRegion(0, MakeBeam(-1, 1, -1, 1, false)));
    EXPECT_FALSE(ribbon.IsVertexInRegion(2, MakeBeam(-1, 3, -1, 1, false)));
}

TEST(RibbonGeometry, StructureCountsEveryRibbonKind) {
    const RibbonGeometry narrow({{0, 0, 0}, {1, 0, 0}}, 0.1);
    const RibbonGeometry wide({{0, 0, 0}, {1, 0, 0}}, 5);
    const WaitSpaceGoalGeometry goal({{0, 0, 0}, {1, 0, 0}}, 0.05, 0.075);
    const PipeGeometry pipe({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(narrow.HasSameStructure(&wide));
    EXPECT_TRUE(narrow.HasSameStructure(&goal));
    EXPECT_FALSE(narrow.HasSameStructure(&pipe));
    EXPECT_FALSE(narrow.HasSameStructure(nullptr));
    EXPECT_TRUE(narrow.IsEqual(&wide));
    EXPECT_TRUE(narrow.IsEqual(&goal));
    EXPECT_TRUE(goal.IsEqual(&narrow));
    EXPECT_FALSE(narrow.IsEqual(&pipe, 1.0));
}

}  // namespace
}  // namespace geometry
