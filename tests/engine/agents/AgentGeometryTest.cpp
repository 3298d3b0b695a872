#include "engine/agents/AgentGeometry.h"

#include "engine/agents/Agent.h"
#include "model/Profile.h"
#include "tests/geometry/GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using geometry::ComponentHit;
using geometry::ComponentID;
using geometry::test::MakeBeam;
using geometry::test::MakeRay;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr int kWhole = geometry::GeometryEnums::ComponentObject;
constexpr int kAllButWhole = geometry::GeometryEnums::ComponentVertex | geometry::GeometryEnums::ComponentEdge |
                             geometry::GeometryEnums::ComponentFace;

// An agent of a default profile (radius 0.25, height 1.75) at (1, 0, 2).
struct Standing {
    Profile profile{px::GlobalID(), 1, "P"};
    Agent agent{&profile, 12};
    Standing() {
        agent.SetPosition(Vec3f(1.0f, 0.0f, 2.0f));
        agent.SetRadius(0.25f);
        agent.SetHeight(1.75);
    }
};

::testing::AssertionResult IsEmptyBox(const BoundingBoxImpl<Vec3d>& box) {
    if (box.min == Vec3d(kMax, kMax, kMax) && box.max == Vec3d(-kMax, -kMax, -kMax)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not the empty box";
}

TEST(AgentGeometry, WithoutAnAgentEveryAnswerIsEmpty) {
    const AgentGeometry shape(nullptr, 0.25f);
    const std::vector<ComponentID> whole = {{-1, kWhole, -1, -1}};
    EXPECT_EQ(shape.GetTypeName(), "AgentGeometry");
    EXPECT_EQ(shape.GetBoundingRadius(), 0.25f);
    EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBox()));
    EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBox(whole)));
    const BoundingSphereImpl<Vec3d> sphere = shape.GetBoundingSphere();
    EXPECT_EQ(sphere.centre, Vec3d());
    EXPECT_EQ(sphere.radius, -1.0);
    const Cylinder3d cylinder = shape.GetCylinder();
    EXPECT_EQ(cylinder.start, Vec3d());
    EXPECT_EQ(cylinder.end, Vec3d());
    EXPECT_EQ(cylinder.radius, 0.0);
    const Frame3d frame = shape.GetPickFrame();
    EXPECT_EQ(frame.xAxis, Vec3d());
    EXPECT_EQ(frame.zAxis, Vec3d());
    const Vec3d point(3, 4, 5);
    EXPECT_EQ(shape.GetFurthestDistanceFromPoint(point), kMinusInfinity);
    EXPECT_EQ(shape.GetFurthestDistanceFromPoint(point, whole), kMinusInfinity);
    EXPECT_EQ(shape.GetFurthestSignedDistanceInDirection(point), kMinusInfinity);
    EXPECT_EQ(shape.GetFurthestSignedDistanceInDirection(point, whole), kMinusInfinity);
    EXPECT_EQ(shape.GetCentroid().second, 0.0);
    const geometry::PickRay ray = MakeRay({0, 1, -5}, {0, 0, 1});
    EXPECT_EQ(shape.GetComponentID(ray, kWhole, false, nullptr, nullptr), ComponentID());
    EXPECT_TRUE(shape.GetComponentHits(ray, kWhole, false).empty());
    EXPECT_TRUE(shape.GetComponentIDs(MakeBeam(-5, 5, -5, 5, true), kWhole, false).empty());
}

TEST(AgentGeometry, BoundsFollowTheAgent) {
    Standing s;
    const AgentGeometry shape(&s.agent, 0.25f);
    const BoundingBoxImpl<Vec3d> box = shape.GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(0.75, -0.25, 1.75));
    EXPECT_EQ(box.max, Vec3d(1.25, 0.25, 2.25));
    EXPECT_EQ(shape.GetBoundingSphere().centre, Vec3d(1, 0, 2));
    EXPECT_EQ(shape.GetBoundingSphere().radius, 0.25);

    // Only a whole-object entry gives the box and the centroid; the second
    // box is always empty.
    const std::vector<ComponentID> whole = {{-1, geometry::GeometryEnums::ComponentVertex, 0, 3}, {-1, kWhole, -1, -1}};
    const std::vector<ComponentID> parts = {{12, geometry::GeometryEnums::ComponentVertex, 0, 3}};
    EXPECT_EQ(shape.GetBoundingBox(whole).max, box.max);
    EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBox(parts)));
    EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBoxAlongAxes(whole, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})));

    // The cylinder's middle and full surface: 2 pi r h + 2 pi r^2.
    const auto [centre, area] = shape.GetCentroid();
    EXPECT_EQ(centre, Vec3d(1, 0.875, 2));
    EXPECT_NEAR(area, 3.1416, 5e-5);
    EXPECT_EQ(shape.GetCentroid(whole).second, area);
    EXPECT_EQ(shape.GetCentroid(parts).second, 0.0);
    EXPECT_EQ(shape.GetCentroid(parts).first, Vec3d());

    // Moving the agent moves every answer.
    s.agent.SetPosition(Vec3f(-2.0f, 1.0f, 0.0f));
    EXPECT_EQ(shape.GetBoundingBox().min, Vec3d(-2.25, 0.75, -0.25));
    EXPECT_EQ(shape.GetCentroid().first, Vec3d(-2, 1.875, 0));

    // A negative radius has no box.
    EXPECT_TRUE(IsEmptyBox(AgentGeometry(&s.agent, -1.0f).GetBoundingBox()));
}

TEST(AgentGeometry, FurthestExtentsAreTheCylindersForTheAgentsOwnWholeObject) {
    Standing s;
    const AgentGeometry shape(&s.agent, 0.25f);
    const std::vector<ComponentID> own = {{12, kWhole, -1, -1}};
    const std::vector<ComponentID> other = {{13, kWhole, -1, -1}};
    const std::vector<ComponentID> part = {{12, geometry::GeometryEnums::ComponentFace, 0, 0}};

    EXPECT_DOUBLE_EQ(shape.GetFurthestSignedDistanceInDirection({0, 1, 0}), 1.75);
    EXPECT_DOUBLE_EQ(shape.GetFurthestSignedDistanceInDirection({1, 0, 0}), 1.25);
    EXPECT_DOUBLE_EQ(shape.GetFurthestSignedDistanceInDirection({0, 1, 0}, own), 1.75);
    EXPECT_EQ(shape.GetFurthestSignedDistanceInDirection({0, 1, 0}, other), kMinusInfinity);
    EXPECT_EQ(shape.GetFurthestSignedDistanceInDirection({0, 1, 0}, part), kMinusInfinity);

    // From the foot of the axis the furthest points are the top rim.
    const double rim = std::hypot(0.25, 1.75);
    EXPECT_DOUBLE_EQ(shape.GetFurthestDistanceFromPoint({1, 0, 2}), rim);
    EXPECT_DOUBLE_EQ(shape.GetFurthestDistanceFromPoint({1, 0, 2}, own), rim);
    EXPECT_EQ(shape.GetFurthestDistanceFromPoint({1, 0, 2}, other), kMinusInfinity);
}

TEST(AgentGeometry, ThePickFrameTurnsWithTheHeading) {
    Standing s;
    s.agent.SetHeading(static_cast<float>(std::numbers::pi / 2));
    const AgentGeometry shape(&s.agent, 0.25f);
    const Frame3d frame = shape.GetPickFrame();
    EXPECT_EQ(frame.origin, Vec3d(1, 0, 2));
    EXPECT_NEAR(frame.xAxis.x, 0.0, 1e-7);
    EXPECT_NEAR(frame.xAxis.z, -1.0, 1e-7);
    EXPECT_EQ(frame.yAxis, Vec3d(0, 1, 0));
    EXPECT_NEAR(frame.zAxis.x, 1.0, 1e-7);
    EXPECT_NEAR(frame.zAxis.z, 0.0, 1e-7);
    const Cylinder3d cylinder = shape.GetCylinder();
    EXPECT_EQ(cylinder.start, Vec3d(1, 0, 2));
    EXPECT_EQ(cylinder.end, Vec3d(1, 1.75, 2));
    EXPECT_EQ(cylinder.radius, 0.25);
}

TEST(AgentGeometry, PicksThePersonMeshPlacedAndSizedAtTheAgent) {
    Standing s;
    const AgentGeometry shape(&s.agent, 0.25f);
    const ComponentID agentId{12, kWhole, -1, -1};

    // Through the body from the +x side.
    const geometry::PickRay through = MakeRay({5, 1, 2}, {-1, 0, 0});
    Vec3d hit, snap;
    EXPECT_EQ(shape.GetComponentID(through, kWhole | kAllButWhole, false, &hit, &snap), agentId);
    EXPECT_GT(hit.x, 1.0);
    EXPECT_LT(hit.x, 1.25);
    EXPECT_DOUBLE_EQ(hit.y, 1.0);
    EXPECT_DOUBLE_EQ(hit.z, 2.0);
    EXPECT_EQ(snap, hit);
    const std::vector<ComponentHit> hits = shape.GetComponentHits(through, kWhole, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, agentId);
    EXPECT_EQ(hits[0].hitPoint, hit);
    EXPECT_DOUBLE_EQ(hits[0].distance, 5.0 - hit.x);

    // A mask without the whole object finds nothing even through the body.
    EXPECT_EQ(shape.GetComponentID(through, kAllButWhole, false, &hit, nullptr), ComponentID());
    EXPECT_TRUE(shape.GetComponentHits(through, kAllButWhole, false).empty());

    // A ray just behind the back at hip height misses; it meets the hips once
    // the agent has turned a quarter, and the back once the agent is twice as
    // wide (the mesh takes the agent's current radius, not the stored one).
    const geometry::PickRay behind = MakeRay({5, 1, 2 - 0.17}, {-1, 0, 0});
    EXPECT_EQ(shape.GetComponentID(behind, kWhole, false, nullptr, nullptr), ComponentID());
    s.agent.SetHeading(static_cast<float>(std::numbers::pi / 2));
    EXPECT_EQ(shape.GetComponentID(behind, kWhole, false, nullptr, nullptr), agentId);
    s.agent.SetHeading(0.0f);
    s.agent.SetRadius(0.5f);
    EXPECT_EQ(shape.GetComponentID(behind, kWhole, false, nullptr, nullptr), agentId);
    s.agent.SetRadius(0.25f);

    // Over the head misses until the agent is twice as tall.
    const geometry::PickRay overHead = MakeRay({5, 3, 2}, {-1, 0, 0});
    EXPECT_TRUE(shape.GetComponentHits(overHead, kWhole, false).empty());
    s.agent.SetHeight(3.5);
    EXPECT_EQ(shape.GetComponentHits(overHead, kWhole, false).size(), 1u);
}

TEST(AgentGeometry, BeamsTakeTheAgentWhenTheMeshMeetsThem) {
    Standing s;
    const AgentGeometry shape(&s.agent, 0.25f);
    const std::vector<ComponentID> found = {{12, kWhole, -1, -1}};
    // Beams look down -z over rectangles of x and y.
    EXPECT_EQ(shape.GetComponentIDs(MakeBeam(0, 2, -1, 3, false), kWhole, false), found);
    EXPECT_TRUE(shape.GetComponentIDs(MakeBeam(0, 2, -1, 3, false), kAllButWhole, false).empty());
    EXPECT_TRUE(shape.GetComponentIDs(MakeBeam(1.2, 3, -1, 3, false), kWhole, false).empty());
    EXPECT_EQ(shape.GetComponentIDs(MakeBeam(1.2, 3, -1, 3, true), kWhole, false), found);
    EXPECT_TRUE(shape.GetComponentIDs(MakeBeam(1.5, 3, -1, 3, true), kWhole, false).empty());
}

TEST(AgentGeometry, ClonesAndEquality) {
    Standing first;
    Standing second;
    const boost::intrusive_ptr<AgentGeometry> shape(new AgentGeometry(&first.agent, 0.25f));
    const boost::intrusive_ptr<geometry::Geometry> clone(shape->Clone());
    const auto* copy = dynamic_cast<const AgentGeometry*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetAgent(), &first.agent);
    EXPECT_EQ(copy->GetRadius(), 0.25f);
    EXPECT_EQ(clone->GetReferenceCount(), 1);

    // Agents and radii do not count; having an agent does.
    const AgentGeometry other(&second.agent, 0.4f);
    const AgentGeometry loose(nullptr, 0.25f);
    const AgentGeometry alsoLoose(nullptr, 1.0f);
    EXPECT_TRUE(shape->IsEqual(&other));
    EXPECT_TRUE(shape->IsEqual(&other, 0.0));
    EXPECT_TRUE(shape->HasSameStructure(&other));
    EXPECT_TRUE(loose.IsEqual(&alsoLoose));
    EXPECT_FALSE(shape->IsEqual(&loose));
    EXPECT_FALSE(loose.IsEqual(shape.get()));
    const geometry::test::TestShape stranger;
    EXPECT_FALSE(shape->IsEqual(&stranger));
    EXPECT_FALSE(shape->IsEqual(nullptr));
}

}  // namespace
