#include "ModelTestSupport.h"

#include "attributes/IssueSet.h"
#include "engine/agents/Agent.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/actors/CordonActor.h"
#include "model/attrs/CordonActorAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/Body.h"
#include "query/Cordon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using modeltest::AddNamed;
using modeltest::Store;

namespace {

// A vertical rectangle in the plane z = zPlane, x from x0 to x1, facing +z
// (or -z when flipped).
std::vector<Tri3d> Screen(double x0, double x1, double zPlane, bool flipped = false) {
    const Vec3d a(x0, 2, zPlane), b(x0, 0, zPlane), c(x1, 0, zPlane), d(x1, 2, zPlane);
    if (flipped) return {Tri3d(a, c, b), Tri3d(a, d, c)};
    return {Tri3d(a, b, c), Tri3d(a, c, d)};
}

void SetMesh(CordonActor& cordon, const std::vector<Tri3d>& triangles) {
    const boost::intrusive_ptr<geometry::MeshGeometry> mesh = new geometry::MeshGeometry(triangles, 1e-6);
    cordon.SetGeometry(mesh.get(), false);
}

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

// Agents stepping through a compiled cordon frame by frame.
struct CountFixture {
    Store store;
    CordonActor* cordon = AddNamed<CordonActor>(store, "Cordon");
    std::vector<std::unique_ptr<Agent>> agents;

    Agent* MakeAgent(int id) {
        agents.push_back(std::make_unique<Agent>(nullptr, id));
        return agents.back().get();
    }
    // Moves each agent to its z (x 0.5, y 0.5) and counts the frame.
    int Frame(const std::vector<std::pair<Agent*, double>>& steps) {
        std::vector<Agent*> present;
        for (const auto& [agent, z] : steps) {
            agent->SetPosition(Vec3f(0.5f, 0.5f, static_cast<float>(z)));
            present.push_back(agent);
        }
        cordon->CountCrossings(present);
        return cordon->GetCrossingsThisFrame();
    }
};

}  // namespace

TEST(CordonActor, NewCordonIsATwoWayUprightRectangleWithoutDirectionData) {
    CordonActor cordon(px::GlobalID(), -1, "C");
    EXPECT_EQ(cordon.GetActorType(), 22);
    EXPECT_EQ(cordon.GetTypeKey(), "CordonActor");
    EXPECT_EQ(cordon.AsNetworkActor(), nullptr);
    EXPECT_EQ(cordon.GetBody()->GetGeometryAtIndex(0), GetDefaultCordonGeometry().get());
    const geometry::MeshGeometry& mesh = *GetDefaultCordonGeometry();
    ASSERT_EQ(mesh.GetFaceCount(), 2);
    EXPECT_EQ(mesh.GetBoundingBox().min, Vec3d(-2, -0.25, 0));
    EXPECT_EQ(mesh.GetBoundingBox().max, Vec3d(2, 1.75, 0));
    for (const Vec3d& n : mesh.GetFaceNormals()) EXPECT_EQ(n, Vec3d(0, 0, 1));

    EXPECT_EQ(cordon.GetDirectionType(), CordonEnums::Bidirectional);
    EXPECT_FALSE(cordon.IsDirectionInverted());
    EXPECT_TRUE(cordon.GetAttributeData(DrawFlagAttr::DrawCordonDirection::kAttributeID).GetBool());
    EXPECT_EQ(cordon.GetAttribute(DrawFlagAttr::DrawCordonDirection::kAttributeID)->GetFlags() & 0x30u, 0x30u);
    EXPECT_EQ(cordon.GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID)->GetFlags() & 0x40u, 0x40u);
    EXPECT_EQ(cordon.GetDirection(), Vec3d());
    EXPECT_EQ(cordon.GetPatchCount(), 0);
    EXPECT_TRUE(cordon.GetFrontFaces().empty());
    EXPECT_TRUE(cordon.GetBoundaryEdges().empty());
    EXPECT_EQ(cordon.GetCompiledCordon(), nullptr);
    EXPECT_FALSE(cordon.GetCountingBox().IsValid());

    // Only a one-way cordon can be inverted.
    cordon.SetDirectionInverted(true);
    EXPECT_FALSE(cordon.IsDirectionInverted());

    const std::unique_ptr<SimObject> clone = cordon.Clone();
    EXPECT_EQ(clone->GetID(), -1);
    EXPECT_EQ(static_cast<CordonActor*>(clone.get())->GetDirectionType(), CordonEnums::Bidirectional);

    IssueSet issues;
    EXPECT_TRUE(cordon.Validate(issues));
    EXPECT_TRUE(issues.GetIssues().empty());
}

TEST(CordonActor, OneWayComputesItsDirectionDataAndTwoWayClearsIt) {
    CordonActor cordon(px::GlobalID(), -1, "C");
    cordon.SetDirectionType(CordonEnums::Unidirectional);
    const Vec3d direction = cordon.GetDirection();
    EXPECT_NEAR(std::fabs(direction.z), 1.0, 1e-9);
    EXPECT_NEAR(direction.x, 0.0, 1e-9);
    EXPECT_NEAR(direction.y, 0.0, 1e-9);
    EXPECT_EQ(cordon.GetPatchCount(), 1);
    // Both faces face +z: front when the direction is +z, back otherwise.
    const std::vector<int>& facing = direction.z > 0 ? cordon.GetFrontFaces() : cordon.GetBackFaces();
    const std::vector<int>& away = direction.z > 0 ? cordon.GetBackFaces() : cordon.GetFrontFaces();
    EXPECT_EQ(facing.size(), 2u);
    EXPECT_TRUE(away.empty());
    EXPECT_EQ(cordon.GetBoundaryEdges().size(), 4u);
    ASSERT_EQ(cordon.GetBoundaryNormals().size(), 4u);
    for (const Vec3d& m : cordon.GetBoundaryNormals()) EXPECT_GT(m.Dot(direction), 0.0);
    EXPECT_TRUE(cordon.GetFoldEdges().empty());
    IssueSet issues;
    EXPECT_TRUE(cordon.Validate(issues));

    cordon.SetDirectionInverted(true);
    EXPECT_TRUE(cordon.IsDirectionInverted());

    // A new shape recomputes the data.
    SetMesh(cordon, Screen(0, 6, 3));
    EXPECT_EQ(cordon.GetPatchCount(), 1);
    EXPECT_EQ(cordon.GetBoundaryEdges().size(), 4u);

    cordon.SetDirectionType(CordonEnums::Bidirectional);
    EXPECT_EQ(cordon.GetDirection(), Vec3d());
    EXPECT_EQ(cordon.GetPatchCount(), 0);
    EXPECT_TRUE(cordon.GetFrontFaces().empty());
    EXPECT_TRUE(cordon.GetBackFaces().empty());
    EXPECT_TRUE(cordon.GetBoundaryEdges().empty());
    EXPECT_TRUE(cordon.GetBoundaryNormals().empty());
}

TEST(CordonActor, OneWayCordonWithoutOneBoundaryFailsAndCountsNothing) {
    std::vector<Tri3d> twoPieces = Screen(0, 2, 0);
    for (const Tri3d& t : Screen(5, 7, 0)) twoPieces.push_back(t);
    // A sheet that folds back over itself along its direction: the second
    // half leans back over the first.
    const Vec3d a(0, 2, 0), b(0, 0, 0), c(2, 0, 0), d(2, 2, 0), e(0.5, 0, 1), g(0.5, 2, 1);
    const std::vector<Tri3d> folded = {Tri3d(a, b, c), Tri3d(a, c, d), Tri3d(d, c, e), Tri3d(d, e, g)};

    const struct {
        const char* what;
        std::vector<Tri3d> triangles;
    } cases[] = {{"two pieces", twoPieces}, {"a fold", folded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store store;
        CordonActor* cordon = AddNamed<CordonActor>(store, "C");
        SetMesh(*cordon, c.triangles);
        IssueSet issues;
        EXPECT_TRUE(cordon->Validate(issues));  // two-way: the patches do not matter
        cordon->SetDirectionType(CordonEnums::Unidirectional);
        EXPECT_NE(cordon->GetPatchCount(), 1);
        EXPECT_FALSE(cordon->Validate(issues));
        EXPECT_EQ(Codes(issues), std::vector<int>{SimObjectIssue::CordonWithoutBoundary});
        EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), 3);

        ASSERT_TRUE(cordon->CompileForSimulation(nullptr));
        ASSERT_NE(cordon->GetCompiledCordon(), nullptr);
        EXPECT_FALSE(cordon->GetCompiledCordon()->HasFacets());
        Agent agent(nullptr, 1);
        for (const float z : {-0.5f, 0.5f, -0.5f, 0.5f}) {
            agent.SetPosition(Vec3f(1, 1, z));
            cordon->CountCrossings(std::vector<Agent*>{&agent});
            EXPECT_EQ(cordon->GetCrossingsThisFrame(), 0);
        }
    }
}

TEST(CordonActor, CompileBuildsTheTestAndACountingBoxOneMetreWider) {
    Store store;
    CordonActor* cordon = AddNamed<CordonActor>(store, "C");
    ASSERT_TRUE(cordon->CompileForSimulation(nullptr));
    ASSERT_NE(cordon->GetCompiledCordon(), nullptr);
    EXPECT_FALSE(cordon->GetCompiledCordon()->IsDirectional());
    EXPECT_EQ(cordon->GetCompiledCordon()->GetFacets().size(), 2u);
    const BoundingBoxImpl<Vec3f>& box = cordon->GetCountingBox();
    EXPECT_EQ(box.min, Vec3f(-3, -1.25f, -1));
    EXPECT_EQ(box.max, Vec3f(3, 2.75f, 1));
    EXPECT_EQ(store->GetObject<CordonActor>(cordon->GetID()), cordon);

    EXPECT_TRUE(cordon->DeleteCompile());
    EXPECT_EQ(cordon->GetCompiledCordon(), nullptr);
    EXPECT_EQ(cordon->GetCrossingsThisFrame(), 0);
    EXPECT_FALSE(cordon->GetCountingBox().IsValid());
}

TEST(CordonActor, TwoWayCountsEveryStepThroughIt) {
    CountFixture f;
    ASSERT_TRUE(f.cordon->CompileForSimulation(nullptr));
    Agent* a = f.MakeAgent(1);
    Agent* b = f.MakeAgent(2);
    EXPECT_EQ(f.Frame({{a, -0.5}, {b, 0.5}}), 0);  // the first frame counts nothing
    EXPECT_EQ(f.Frame({{a, 0.5}, {b, -0.5}}), 2);  // both ways
    EXPECT_EQ(f.Frame({{a, 0.5}, {b, -0.5}}), 0);  // standing
    // Moving along it.
    a->SetPosition(Vec3f(-1, 0.5f, 0.5f));
    f.cordon->CountCrossings(std::vector<Agent*>{a, b});
    EXPECT_EQ(f.cordon->GetCrossingsThisFrame(), 0);
    // Beside it (x beyond the rectangle) a step across the plane is none.
    a->SetPosition(Vec3f(2.5f, 0.5f, 0.5f));
    b->SetPosition(Vec3f(2.5f, 0.5f, -0.5f));
    f.cordon->CountCrossings(std::vector<Agent*>{a, b});
    a->SetPosition(Vec3f(2.5f, 0.5f, -0.5f));
    f.cordon->CountCrossings(std::vector<Agent*>{a, b});
    EXPECT_EQ(f.cordon->GetCrossingsThisFrame(), 0);
}

TEST(CordonActor, OnlyAgentsSeenLastFrameCount) {
    CountFixture f;
    ASSERT_TRUE(f.cordon->CompileForSimulation(nullptr));
    Agent* a = f.MakeAgent(1);
    Agent* b = f.MakeAgent(2);
    EXPECT_EQ(f.Frame({{a, -0.5}}), 0);
    // b enters the box and crosses within one frame: not counted.
    EXPECT_EQ(f.Frame({{a, -0.4}, {b, 0.5}}), 0);
    EXPECT_EQ(f.Frame({{a, -0.3}, {b, -0.5}}), 1);
}

TEST(CordonActor, TwoWayStepsFromTheSmallerFramesSide) {
    // With fewer agents now than before the step runs from the new position
    // back to the old one, so stepping onto the plane counts then and the
    // step off it does not.
    CountFixture f;
    ASSERT_TRUE(f.cordon->CompileForSimulation(nullptr));
    Agent* a = f.MakeAgent(1);
    Agent* b = f.MakeAgent(2);
    EXPECT_EQ(f.Frame({{a, -0.5}, {b, -0.8}}), 0);
    EXPECT_EQ(f.Frame({{a, 0.0}}), 1);
    EXPECT_EQ(f.Frame({{a, 0.5}}), 0);
}

TEST(CordonActor, OneWayCountsOnlyAlongItsDirectionUntilInverted) {
    CountFixture f;
    f.cordon->SetDirectionType(CordonEnums::Unidirectional);
    const double along = f.cordon->GetDirection().z > 0 ? 1.0 : -1.0;
    ASSERT_TRUE(f.cordon->CompileForSimulation(nullptr));
    ASSERT_TRUE(f.cordon->GetCompiledCordon()->IsDirectional());
    Agent* with = f.MakeAgent(1);
    Agent* against = f.MakeAgent(2);
    EXPECT_EQ(f.Frame({{with, -0.5 * along}, {against, 0.5 * along}}), 0);
    EXPECT_EQ(f.Frame({{with, 0.5 * along}, {against, -0.5 * along}}), 1);
    EXPECT_EQ(f.Frame({{with, -0.5 * along}, {against, 0.5 * along}}), 1);

    // Inverting counts the other way from the next compile on.
    f.cordon->SetDirectionInverted(true);
    EXPECT_EQ(f.Frame({{with, 0.5 * along}, {against, -0.5 * along}}), 1);
    ASSERT_TRUE(f.cordon->DeleteCompile());
    ASSERT_TRUE(f.cordon->CompileForSimulation(nullptr));
    EXPECT_EQ(f.Frame({{with, -0.5 * along}, {against, 0.5 * along}}), 0);
    EXPECT_EQ(f.Frame({{with, 0.5 * along}, {against, -0.5 * along}}), 1);
    EXPECT_EQ(f.Frame({{with, -0.5 * along}, {against, 0.5 * along}}), 1);
    // Which one counted: only the step against the original direction.
    EXPECT_EQ(f.Frame({{with, 0.5 * along}}), 0);
    EXPECT_EQ(f.Frame({{with, -0.5 * along}}), 1);
    // Ending on the plane is no crossing; leaving it next is one.
    EXPECT_EQ(f.Frame({{with, 0.5 * along}}), 0);
    EXPECT_EQ(f.Frame({{with, 0.0}}), 0);
    EXPECT_EQ(f.Frame({{with, -0.5 * along}}), 1);
}

TEST(CordonActor, FacesAlongTheDirectionNeverCount) {
    // A screen facing z with a side wall facing x at each end; the walls
    // are seen edge-on along the direction and take no part.
    std::vector<Tri3d> triangles = Screen(0, 6, 0);
    for (const double x : {0.0, 6.0}) {
        const Vec3d p(x, 2, 0), q(x, 0, 0), r(x, 0, 1), s(x, 2, 1);
        triangles.push_back(Tri3d(p, q, r));
        triangles.push_back(Tri3d(p, r, s));
    }
    Store store;
    CordonActor* cordon = AddNamed<CordonActor>(store, "C");
    SetMesh(*cordon, triangles);
    cordon->SetDirectionType(CordonEnums::Unidirectional);
    const Vec3d direction = cordon->GetDirection();
    ASSERT_NEAR(std::fabs(direction.z), 1.0, 1e-9);
    EXPECT_EQ(cordon->GetPatchCount(), 1);
    // The screen's ends meet the walls edge-on: folds, not boundaries.
    EXPECT_EQ(cordon->GetBoundaryEdges().size(), 2u);
    EXPECT_EQ(cordon->GetFoldEdges().size(), 2u);
    EXPECT_EQ(cordon->GetFrontFaces().size() + cordon->GetBackFaces().size(), 2u);
    ASSERT_TRUE(cordon->CompileForSimulation(nullptr));
    EXPECT_EQ(cordon->GetCompiledCordon()->GetFacets().size(), 2u);
    // Through the side wall, in either sense: nothing.
    Agent agent(nullptr, 1);
    for (const float x : {5.5f, 6.5f, 5.5f}) {
        agent.SetPosition(Vec3f(x, 1, 0.5f));
        cordon->CountCrossings(std::vector<Agent*>{&agent});
        EXPECT_EQ(cordon->GetCrossingsThisFrame(), 0);
    }
}
