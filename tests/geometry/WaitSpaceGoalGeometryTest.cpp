#include "geometry/RibbonGeometry.h"
#include "geometry/WaitSpaceGoalGeometry.h"

#include "core/XmlTree.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace geometry {
namespace {

using test::ElementText;
using test::MakeBeam;
using test::MakeCurveGroup;
using test::MakeRay;

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int E = GeometryEnums::ComponentEdge;
const ComponentID kWhole = ComponentID::S_WholeObject();
const float kGoalRadius = 0.075f;

ComponentID Vertex(int i) { return {-1, V, -1, i}; }
ComponentID Edge(int i) { return {-1, E, -1, i}; }

// The goal line a wait space makes by default.
WaitSpaceGoalGeometry DefaultGoal() {
    return WaitSpaceGoalGeometry({{0.2, 0.02, 0}, {1, 0.02, 0}, {1.8, 0.02, 0}}, 0.05f, kGoalRadius);
}

TEST(WaitSpaceGoalGeometry, TakesNoRoomInItsOwnersBounds) {
    const WaitSpaceGoalGeometry goal = DefaultGoal();
    EXPECT_TRUE(goal.GetBoundingBox().IsEmpty());
    EXPECT_EQ(goal.GetBoundingBox().min.x, 1.7976931348623157e308);
    EXPECT_EQ(goal.GetBoundingBox().max.z, -1.7976931348623157e308);
    EXPECT_EQ(goal.GetBoundingSphere().radius, -1.0);
    EXPECT_EQ(goal.GetBoundingSphere().centre, Vec3d());
    EXPECT_TRUE(goal.GetBoundingBox({Edge(0), kWhole}).IsEmpty());
    EXPECT_TRUE(goal.GetBoundingBoxAlongAxes({kWhole}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).IsEmpty());

    const RibbonGeometry ribbon(goal.GetVertices(), goal.GetWidth());
    const BoundingBoxImpl<Vec3d> segment = goal.GetBoundingBox({Edge(0)});
    EXPECT_EQ(segment.min, ribbon.GetBoundingBox({Edge(0)}).min);
    EXPECT_EQ(segment.max, ribbon.GetBoundingBox({Edge(0)}).max);
    const BoundingBoxImpl<Vec3d> vertex = goal.GetBoundingBox({Vertex(1)});
    EXPECT_TRUE(VecNear(vertex.max, Vec3d(1, 0.02, 0) + Vec3d(1, 1, 1) * kGoalRadius));
    EXPECT_EQ(goal.GetBoundingBoxAlongAxes({Vertex(2)}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).max, Vec3d(1.8, 0.02, 0));

    const auto centroid = goal.GetCentroid();
    EXPECT_TRUE(VecNear(centroid.first, {1, 0.02, 0}));
    EXPECT_EQ(centroid.second, 0.0);
    EXPECT_EQ(goal.GetCentroid({kWhole}).second, 0.0);
    EXPECT_NEAR(goal.GetCentroid({Edge(0)}).second, 0.8, kTol);
}

TEST(WaitSpaceGoalGeometry, XmlNeedsTheVertexRadius) {
    const WaitSpaceGoalGeometry goal = DefaultGoal();
    xml::Group group("Geometry0");
    ASSERT_TRUE(goal.WriteXml(&group));
    EXPECT_EQ(ElementText(group, "GeometryType"), "WaitSpaceGoalGeometry");
    EXPECT_EQ(ElementText(group, "RibbonWidth"), "0.050000");
    EXPECT_EQ(ElementText(group, "VertexRadius"), "0.075000");
    WaitSpaceGoalGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(&goal));
    EXPECT_EQ(read.GetVertexRadius(), 0.075);

    xml::Group widthOnly("Geometry0");
    MakeCurveGroup(widthOnly, "[0,0,0,1,0,0]", {{"RibbonWidth", "0.5"}});
    WaitSpaceGoalGeometry failed;
    EXPECT_FALSE(failed.ReadXml(&widthOnly));
    EXPECT_EQ(failed.GetWidth(), 0.5);
    EXPECT_EQ(failed.GetVertexRadius(), 0.0);

    xml::Group radiusOnly("Geometry0");
    MakeCurveGroup(radiusOnly, "[0,0,0,1,0,0]", {{"VertexRadius", "0.5"}});
    EXPECT_FALSE(failed.ReadXml(&radiusOnly));
    EXPECT_EQ(failed.GetVertexRadius(), 0.0);
}

TEST(WaitSpaceGoalGeometry, VerticesArePickedAsSpheres) {
    const WaitSpaceGoalGeometry goal({{0, 0, 0}, {2, 0, 0}}, 0.05, 0.075);
    const RibbonGeometry ribbon({{0, 0, 0}, {2, 0, 0}}, 0.05);
    // The reported box is empty, yet picks test the line's own box.
    const PickRay nearVertex = MakeRay({2.05, 10, 0}, {0, -1, 0});
    Vec3d snap;
    EXPECT_EQ(goal.GetComponentID(nearVertex, V | E, false, nullptr, &snap), Vertex(1));
    EXPECT_EQ(snap, Vec3d(2, 0, 0));
    EXPECT_EQ(ribbon.GetComponentID(nearVertex, V | E, false, nullptr, nullptr), ComponentID());
    EXPECT_EQ(goal.GetComponentID(MakeRay({1, 10, 0.01}, {0, -1, 0}), V | E, false, nullptr, nullptr), Edge(0));
    EXPECT_EQ(goal.GetComponentHits(nearVertex, 1, false).size(), 1u);

    const PickBeam beam = MakeBeam(1.95, 3, -1, 1, true);
    EXPECT_TRUE(goal.IsVertexInRegion(1, beam));
    EXPECT_FALSE(goal.IsVertexInRegion(2, beam));
    EXPECT_EQ(goal.GetComponentIDs(beam, 1 | V, false), (std::vector<ComponentID>{kWhole, Vertex(1)}));
}

TEST(WaitSpaceGoalGeometry, RadiusSettersCopiesAndCasts) {
    WaitSpaceGoalGeometry goal({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.05, 0.075);
    EXPECT_NEAR(goal.GetBoundingRadius(), 1.075, 1e-6);
    goal.SetVertexRadius(0.5);
    EXPECT_NEAR(goal.GetBoundingRadius(), 1.5, 1e-6);
    goal.SetWidth(0.75);
    EXPECT_NEAR(goal.GetBoundingRadius(), 1.75, 1e-6);

    const std::unique_ptr<WaitSpaceGoalGeometry> simplified(goal.CreateSimplifiedCopy());
    EXPECT_EQ(simplified->GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(simplified->GetWidth(), 0.75);
    EXPECT_EQ(simplified->GetVertexRadius(), 0.5);

    const GeometryHandle clone(goal.Clone());
    const CurveGeometry* curve = clone->AsCurveGeometry();
    ASSERT_NE(curve->AsWaitSpaceGoalGeometry(), nullptr);
    EXPECT_EQ(curve->AsWaitSpaceGoalGeometry()->GetVertexRadius(), 0.5);
    EXPECT_NE(curve->AsPolylineGeometry()->AsLineStripGeometry()->AsRibbonGeometry(), nullptr);
    EXPECT_EQ(curve->AsPipeGeometry(), nullptr);
    EXPECT_EQ(clone->GetTypeName(), WaitSpaceGoalGeometry::S_GetTypeName());
    const WaitSpaceGoalGeometry empty;
    EXPECT_EQ(empty.GetWidth(), 0.0);
    EXPECT_EQ(empty.GetVertexRadius(), 0.0);
}

}  // namespace
}  // namespace geometry
