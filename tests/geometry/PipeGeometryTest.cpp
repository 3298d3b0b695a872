#include "geometry/PipeGeometry.h"
#include "geometry/RibbonGeometry.h"

#include "core/XmlTree.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace geometry {
namespace {

using test::ElementText;
using test::ElementType;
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

TEST(PipeGeometry, ConstructionAndRadii) {
    const PipeGeometry fromVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(fromVertices.GetEdgeRadius(), 0.05);
    EXPECT_EQ(fromVertices.GetVertexRadius(), 0.1);
    EXPECT_EQ(PipeGeometry::S_GetDefaultEdgeRadius(), 0.05);
    EXPECT_EQ(PipeGeometry::S_GetDefaultVertexRadius(), 0.1);
    const PipeGeometry byDefault;
    EXPECT_EQ(byDefault.GetEdgeRadius(), 0.0);
    EXPECT_EQ(byDefault.GetVertexRadius(), 0.0);
    EXPECT_FALSE(byDefault.HasVertices());
    const PipeGeometry overlay({{0, 0, 0}, {1, 0, 0}}, 0.02, 0.03);
    EXPECT_EQ(overlay.GetEdgeRadius(), 0.02);
    EXPECT_EQ(overlay.GetVertexRadius(), 0.03);

    const GeometryHandle clone(overlay.Clone());
    EXPECT_EQ(clone->GetTypeName(), "PipeGeometry");
    EXPECT_EQ(PipeGeometry::S_GetTypeName(), "PipeGeometry");
    const PipeGeometry* pipe = clone->AsCurveGeometry()->AsPipeGeometry();
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->GetEdgeRadius(), 0.02);
    EXPECT_EQ(pipe->GetVertices(), overlay.GetVertices());
    EXPECT_EQ(pipe->GetLength(), 1.0);
    EXPECT_EQ(clone->AsCurveGeometry()->AsBezierGeometry(), nullptr);
    EXPECT_EQ(clone->AsCurveGeometry()->AsWaitSpaceGoalGeometry(), nullptr);
    EXPECT_EQ(pipe->AsRibbonGeometry(), nullptr);

    // The setters leave the cached bounds alone.
    PipeGeometry thick({{0, 0, 0}, {1, 0, 0}}, 0.05, 0.1);
    thick.SetEdgeRadius(2.0);
    thick.SetVertexRadius(3.0);
    EXPECT_NEAR(thick.GetBoundingBox().max.x, 1.1, kTol);
    thick.SetVertices(thick.GetVertices());
    EXPECT_NEAR(thick.GetBoundingBox().max.x, 4.0, kTol);
}

TEST(PipeGeometry, XmlRadii) {
    const PipeGeometry pipe({{0, 0, 0}, {1, 0, 0}});
    xml::Group group("Geometry0");
    ASSERT_TRUE(pipe.WriteXml(&group));
    EXPECT_EQ(ElementText(group, "GeometryType"), "PipeGeometry");
    EXPECT_EQ(ElementText(group, "EdgeRadius"), "0.050000");
    EXPECT_EQ(ElementText(group, "VertexRadius"), "0.100000");
    EXPECT_EQ(ElementType(group, "EdgeRadius"), xml::RealType);
    EXPECT_EQ(ElementType(group, "VertexRadius"), xml::RealType);
    PipeGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(&pipe, 0.0));
    EXPECT_EQ(read.GetEdgeRadius(), 0.05);
    EXPECT_EQ(read.GetVertexRadius(), 0.1);
    // The bounds read include the tube.
    EXPECT_NEAR(read.GetBoundingBox().max.x, 1.1, kTol);

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> elements;
        bool ok;
        double edge, vertex;
    };
    const Case cases[] = {
        {"both", {{"EdgeRadius", "0.25"}, {"VertexRadius", " 0.5 "}}, true, 0.25, 0.5},
        {"unreadable texts read 0", {{"EdgeRadius", "x"}, {"VertexRadius", ""}}, true, 0, 0},
        {"leading number counts", {{"EdgeRadius", "0.3m"}, {"VertexRadius", "1e-1"}}, true, 0.3, 0.1},
        {"no vertex radius keeps the new edge radius", {{"EdgeRadius", "0.25"}}, false, 0.25, 9},
        {"no edge radius", {{"VertexRadius", "0.5"}}, false, 8, 9},
    };
    for (const Case& c : cases) {
        xml::Group g("Geometry0");
        MakeCurveGroup(g, "[0,0,0,2,0,0]", c.elements);
        PipeGeometry p({{5, 5, 5}}, 8, 9);
        EXPECT_EQ(p.ReadXml(&g), c.ok) << c.name;
        EXPECT_EQ(p.GetEdgeRadius(), c.edge) << c.name;
        EXPECT_EQ(p.GetVertexRadius(), c.vertex) << c.name;
        EXPECT_EQ(p.GetVertexCount(), 2) << c.name;
    }
}

TEST(PipeGeometry, FurthestDistancesOverSpheresAndCylinders) {
    EXPECT_EQ(PipeGeometry().GetFurthestDistanceFromPoint({1, 2, 3}), kNone);
    EXPECT_EQ(PipeGeometry().GetFurthestSignedDistanceInDirection({1, 0, 0}), kNone);
    const PipeGeometry single({{1, 2, 3}});
    EXPECT_NEAR(single.GetFurthestDistanceFromPoint({1, 2, 3}), 0.1, kTol);

    // Along the segment the end sphere reaches beyond the cylinder.
    const PipeGeometry straight({{0, 0, 0}, {1, 0, 0}});
    EXPECT_NEAR(straight.GetFurthestSignedDistanceInDirection({1, 0, 0}), 1.1, kTol);
    EXPECT_NEAR(straight.GetFurthestSignedDistanceInDirection({0, 1, 0}), 0.1, kTol);

    const PipeGeometry bent({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.05, 0.1);
    const Vec3d q(0, 0, 0);
    struct Case {
        const char* name;
        std::vector<ComponentID> ids;
        double distance;
    };
    const Case cases[] = {
        {"vertex", {Vertex(2)}, std::sqrt(2.0) + 0.1},
        {"edge", {Edge(0)}, std::sqrt(1 + 0.05 * 0.05)},
        {"edge 1", {Edge(1)}, std::sqrt(1 + 1.05 * 1.05)},
        {"whole answers at once", {Edge(0), kWhole}, std::sqrt(2.0) + 0.1},
        {"other kinds and invalid indices count nothing", {{-1, 16, -1, 0}, Vertex(3), Edge(2)}, kNone},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(NearOrSame(bent.GetFurthestDistanceFromPoint(q, c.ids), c.distance)) << c.name;
    }
    EXPECT_NEAR(bent.GetFurthestDistanceFromPoint(q), std::sqrt(2.0) + 0.1, kTol);
    EXPECT_NEAR(bent.GetFurthestSignedDistanceInDirection({0, 1, 0}, {Edge(0)}), 0.05, kTol);
    EXPECT_NEAR(bent.GetFurthestSignedDistanceInDirection({0, 1, 0}, {Vertex(1), Edge(0)}), 0.1, kTol);
    EXPECT_NEAR(bent.GetFurthestSignedDistanceInDirection({0, 1, 0}, {kWhole}), 1.1, kTol);
    EXPECT_EQ(bent.GetFurthestSignedDistanceInDirection({0, 1, 0}, {Edge(7)}), kNone);
}

TEST(PipeGeometry, StructureEqualityAndSimplifiedCopies) {
    const PipeGeometry a({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.05, 0.1);
    const PipeGeometry b({{5, 0, 0}, {6, 0, 0}, {7, 1, 0}}, 1.0, 2.0);
    const PipeGeometry c({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.0, 2.0);
    const RibbonGeometry ribbon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.0);
    EXPECT_TRUE(a.HasSameStructure(&b));
    EXPECT_TRUE(a.HasSameStructure(&a));
    EXPECT_FALSE(a.HasSameStructure(&ribbon));
    EXPECT_FALSE(a.HasSameStructure(nullptr));
    const PipeGeometry shorter({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(a.HasSameStructure(&shorter));
    EXPECT_TRUE(a.IsEqual(&c));
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(GeometriesDiffer(&a, &c));

    const std::unique_ptr<PipeGeometry> simplified(a.CreateSimplifiedCopy());
    EXPECT_EQ(simplified->GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(simplified->GetEdgeRadius(), 0.05);
    EXPECT_EQ(simplified->GetVertexRadius(), 0.1);
    const PipeGeometry two({{0, 0, 0}, {0, 0, 0}}, 0.3, 0.4);
    const std::unique_ptr<PipeGeometry> same(two.CreateSimplifiedCopy());
    EXPECT_EQ(same->GetVertices(), two.GetVertices());
    EXPECT_EQ(same->GetVertexRadius(), 0.4);
}

TEST(PipeGeometry, PickedAsSpheresAndCylindersSelectedAsSegments) {
    const PipeGeometry pipe({{0, 0, 0}, {2, 0, 0}}, 0.05, 0.1);
    const Vec3d down(0, -1, 0);
    struct Case {
        const char* name;
        Vec3d origin;
        Vec3d direction;
        int mask;
        ComponentID expected;
        Vec3d snap;
    };
    const Case cases[] = {
        {"inside the edge radius", {1, 10, 0.03}, down, V | E, Edge(0), {1, 0, 0}},
        // Through the tube near its end, aimed at the axis beyond it.
        {"snap clamped to the end", {-8.01, 10.04, 0}, Vec3d(1, -1, 0).GetNormalized(), E, Edge(0), {2, 0, 0}},
        {"outside the edge radius", {1, 10, 0.06}, down, V | E, ComponentID(), {}},
        {"vertex sphere", {0.08, 10, 0}, down, V, Vertex(0), {0, 0, 0}},
        {"outside the vertex sphere", {0.12, 10, 0}, down, V, ComponentID(), {}},
    };
    for (const Case& c : cases) {
        const PickRay ray = MakeRay(c.origin, c.direction);
        Vec3d hit, snap(-9, -9, -9);
        EXPECT_EQ(pipe.GetComponentID(ray, c.mask, false, &hit, &snap), c.expected) << c.name;
        if (!c.expected.IsNone()) {
            EXPECT_TRUE(VecNear(snap, c.snap)) << c.name;
            EXPECT_GT(hit.y, 0.0) << c.name;
        }
    }
    EXPECT_FALSE(pipe.PickVertex(2, MakeRay({2, 10, 0}, {0, -1, 0}), nullptr, nullptr));
    EXPECT_FALSE(pipe.PickSegment(1, MakeRay({2, 10, 0}, {0, -1, 0}), nullptr, nullptr));

    // A beam sees the vertex spheres by their centres and the bare segment.
    const PickBeam beam = MakeBeam(-0.5, 0.5, -0.5, 0.5, false);
    EXPECT_TRUE(pipe.IsVertexInRegion(0, beam));
    EXPECT_FALSE(pipe.IsVertexInRegion(1, beam));
    EXPECT_FALSE(pipe.IsVertexInRegion(2, beam));
    EXPECT_FALSE(pipe.IsSegmentInRegion(0, beam));
    EXPECT_TRUE(pipe.IsSegmentInRegion(0, MakeBeam(-0.5, 2.5, -0.01, 0.01, false)));
    EXPECT_FALSE(pipe.IsSegmentInRegion(1, MakeBeam(-0.5, 2.5, -0.5, 0.5, false)));
}

}  // namespace
}  // namespace geometry
