#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/IssueSet.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/XmlTree.h"
#include "engine/issues/NetworkIssue.h"
#include "model/MemberFilters.h"
#include "model/ObjectFilter.h"
#include "model/actors/PortalActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/PortalAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using actortest::AddActor;
using actortest::DirtyOf;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterTurn = 1.5707950592041016;

PortalActor* AddPortal(ObjectDB& db, const std::string& name) {
    return static_cast<PortalActor*>(db.AddObject(std::make_unique<PortalActor>(px::GlobalID(), -1, name)));
}

std::vector<int> GoalEdges(const PortalActor& portal) {
    return portal.GetBody()->GetAttributeData(PortalAttr::GoalEdgeIndices::kAttributeID).GetVectorInt();
}

void SetGoalLine(PortalActor& portal, const Vec3d& a, const Vec3d& b) {
    portal.GetBody()->SetAttributeDataValue(PortalAttr::GoalPointPositions::kAttributeID,
                                            std::vector<double>{a.x, a.y, a.z, b.x, b.y, b.z});
}

void SetBehavior(PortalActor& portal, int behavior) {
    portal.GetAttribute(PortalAttr::NetworkBehavior::kAttributeID)
        ->SetData(EnumAttributeData<PortalActorEnums::NetworkBehaviorType>(behavior));
}

int IntOf(const SimObject& object, int attributeId) { return object.GetAttributeData(attributeId).GetInt(); }

px::GlobalID FloorOf(const PortalActor& portal) {
    return portal.GetAttributeData(PortalAttr::Floor::kAttributeID).GetGlobalID();
}

std::vector<px::GlobalID> Walk(const PortalActor& portal, int which) {
    std::vector<px::GlobalID> ids;
    const auto add = [&ids](const px::GlobalID& id) { ids.push_back(id); };
    if (which == 0) portal.ForEachNetworkConnectedGlobalID(add);
    if (which == 1) portal.ForEachNetworkConnectedInGlobalID(add);
    if (which == 2) portal.ForEachNetworkConnectedOutGlobalID(add);
    return ids;
}

// The goal line's ends, sorted along x so tests need not know the edge order.
std::pair<Vec3d, Vec3d> SortedEnds(const PortalActor& portal) {
    const LineSeg3d line = portal.GetGoalPointPositions();
    return line.start.x < line.end.x ? std::make_pair(line.start, line.end) : std::make_pair(line.end, line.start);
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected, const char* what, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

// ------------------------------------------------------------ a new portal

TEST(PortalActor, NewPortalsShareThePlateAndRunTheirGoalLineBetweenTheShortEnds) {
    PortalActor portal(px::GlobalID(), -1, "P");
    PortalActor other(px::GlobalID(), -1, "Q");
    EXPECT_EQ(portal.GetActorType(), 3);
    EXPECT_EQ(portal.GetTypeKey(), "PortalActor");
    EXPECT_NE(portal.AsNetworkActor(), nullptr);
    EXPECT_EQ(portal.AsWalkableActor(), nullptr);
    EXPECT_FALSE(portal.CanBePrimaryZoneMember());
    EXPECT_TRUE(portal.CanBeSecondaryZoneMember());
    EXPECT_TRUE(portal.IsEntrance());
    EXPECT_EQ(portal.GetBody()->GetGeometryAtIndex(0), PortalActor::GetDefaultMesh().get());
    EXPECT_EQ(other.GetBody()->GetGeometryAtIndex(0), portal.GetBody()->GetGeometryAtIndex(0));
    const auto box = PortalActor::GetDefaultMesh()->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-2.5, 0.02, -0.25));
    EXPECT_EQ(box.max, Vec3d(2.5, 0.02, 0.25));

    // The goal edges are the two short edges, the line 0.2 in from each and
    // 0.01 (in single precision) above the plate.
    const geometry::MeshGeometry& mesh = *PortalActor::GetDefaultMesh();
    std::vector<int> edges = GoalEdges(portal);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_LT(edges[0], edges[1]);
    for (const int edge : edges) EXPECT_DOUBLE_EQ(std::fabs(mesh.GetSegmentForEdge(edge).start.x), 2.5);
    std::vector<int> nearest = {portal.FindNearestEdge(Vec3f(2.3f, 0.04f, 0.0f)),
                                portal.FindNearestEdge(Vec3f(-2.3f, 0.04f, 0.0f))};
    std::sort(nearest.begin(), nearest.end());
    EXPECT_EQ(nearest, edges);
    const auto [west, east] = SortedEnds(portal);
    const double y = 0.02 + static_cast<double>(0.01f);
    ExpectNear(west, Vec3d(-2.3, y, 0.0), "west end");
    ExpectNear(east, Vec3d(2.3, y, 0.0), "east end");

    EXPECT_EQ(IntOf(portal, PortalAttr::NetworkBehavior::kAttributeID), 2);
    EXPECT_EQ(IntOf(portal, PortalAttr::Distribution::kAttributeID), 0);
    EXPECT_EQ(portal.GetAttributeData(PortalAttr::SpawnAngleDegrees::kAttributeID).GetDouble(), 0.0);
    EXPECT_EQ(IntOf(portal, PortalAttr::GoalPointFloorA::kAttributeID), -1);
    EXPECT_FALSE(FloorOf(portal).IsValid());
    EXPECT_EQ(portal.GetAttribute(PortalAttr::Floor::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(portal.GetAttribute(DrawFlagAttr::DrawStartAngle::kAttributeID)->GetFlags(), 0x30u);
    EXPECT_EQ(portal.GetAttribute(DrawFlagAttr::DrawApproachMap::kAttributeID)->GetFlags(), 0x236u);
    EXPECT_EQ(portal.GetAttribute(PortalAttr::GoalPointPositions::kAttributeID), nullptr) << "held by the body";
    EXPECT_TRUE(Walk(portal, 0).empty());

    // A clone is a new default portal.
    portal.Translate(Vec3d(3, 0, 0));
    const std::unique_ptr<SimObject> clone = portal.Clone();
    auto* copy = static_cast<PortalActor*>(clone.get());
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetBody()->GetGeometryAtIndex(0), PortalActor::GetDefaultMesh().get());
    ExpectNear(SortedEnds(*copy).second, Vec3d(2.3, y, 0.0), "clone's east end");
}

TEST(PortalActor, EditsAndReadingDeriveTheGoalLineAgain) {
    const double y = 0.02 + static_cast<double>(0.01f);
    PortalActor portal(px::GlobalID(), -1, "P");
    portal.Translate(Vec3d(1, 2, 3));
    ExpectNear(SortedEnds(portal).first, Vec3d(-1.3, 2 + y, 3), "moved west end");
    ExpectNear(SortedEnds(portal).second, Vec3d(3.3, 2 + y, 3), "moved east end");

    // Shrunk so the goal edges' midpoints lie 0.25 apart: the ends cross
    // over and are kept as computed.
    PortalActor small(px::GlobalID(), -1, "S");
    small.ScaleAbout(Vec3d(0, 0.02, 0), 0.05);
    const LineSeg3d crossed = small.GetGoalPointPositions();
    const geometry::MeshGeometry* mesh = small.GetBody()->GetGeometryAtIndex(0)->AsMeshGeometry();
    const std::vector<int> edges = GoalEdges(small);
    const LineSeg3d first = mesh->GetSegmentForEdge(edges[0]);
    const double firstX = (first.start.x + first.end.x) / 2;
    EXPECT_NEAR(std::fabs(firstX), 0.125, 1e-12);
    EXPECT_NEAR(crossed.start.x, firstX > 0 ? -0.075 : 0.075, 1e-12) << "0.2 past the middle";
    EXPECT_NEAR(crossed.end.x, -crossed.start.x, 1e-12);

    // Reading re-derives the line from the shape read, whatever was stored.
    SetGoalLine(portal, Vec3d(9, 9, 9), Vec3d(8, 8, 8));
    xml::Group group("P");
    ASSERT_TRUE(portal.WriteXml(&group));
    PortalActor read(px::GlobalID(), -1, "");
    ASSERT_TRUE(read.ReadXml(&group));
    // (The stored mesh keeps single-precision coordinates.)
    ExpectNear(SortedEnds(read).first, Vec3d(-1.3, 2 + y, 3), "read west end", 1e-6);
    ExpectNear(SortedEnds(read).second, Vec3d(3.3, 2 + y, 3), "read east end", 1e-6);

    // Without a mesh there is no nearest edge; a short edge list keeps the
    // line.
    PortalActor bare(px::GlobalID(), -1, "B");
    bare.SetBody(nullptr, false);
    EXPECT_EQ(bare.FindNearestEdge(Vec3f(0, 0, 0)), -1);
    bare.UpdateGoalPoints();
    EXPECT_EQ(bare.GetGoalPointPositions().start, Vec3d(0, 0, 0));
    PortalActor empty(px::GlobalID(), -1, "E");
    const LineSeg3d before = empty.GetGoalPointPositions();
    empty.GetBody()->SetAttributeDataValue(PortalAttr::GoalEdgeIndices::kAttributeID, std::vector<int>{0});
    const geometry::GeometryHandle nothing(new geometry::MeshGeometry());
    empty.SetGeometry(nothing.get(), false);
    EXPECT_EQ(GoalEdges(empty), std::vector<int>{0}) << "an empty mesh has no pair to store";
    EXPECT_EQ(empty.GetGoalPointPositions().start, before.start);
    EXPECT_EQ(empty.GetGoalPointPositions().end, before.end);
}

// ------------------------------------------------------------ entrance, exit and heading

TEST(PortalActor, OnlyEntranceOnlyPortalsAreNoExits) {
    Store store;
    PortalActor* portal = AddPortal(*store, "P");
    FloorActor* floor = AddFloor(*store, "F", MakePlate(-10, -10, 10, 10));
    actortest::TestNetworkActor* lookalike = AddActor(*store, "L", 3);
    const struct {
        int behavior;
        bool exit;
    } cases[] = {{PortalActorEnums::NetworkBehaviorAutomatic, true},
                 {PortalActorEnums::NetworkBehaviorEntranceOnly, false},
                 {PortalActorEnums::NetworkBehaviorEntranceAndWaypoint, true}};
    for (const auto& c : cases) {
        SetBehavior(*portal, c.behavior);
        EXPECT_EQ(portal->IsExit(), c.exit) << c.behavior;
        EXPECT_EQ(IsPortalExit::S_IncludeObject(portal), c.exit) << c.behavior;
        EXPECT_EQ(MemberFilters::ExitPortals()->Includes(portal), c.exit) << c.behavior;
    }
    EXPECT_FALSE(IsPortalExit::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsPortalExit::S_IncludeObject(floor));
    EXPECT_FALSE(IsPortalExit::S_IncludeObject(lookalike)) << "a portal's type number is not a portal";

    // A group with any portal passes, exit or not; a group of floors does not.
    modeltest::TestGroup* mixed = modeltest::AddGroup(*store, "Mixed", {portal->GetGlobalID(), floor->GetGlobalID()});
    modeltest::TestGroup* floors = modeltest::AddGroup(*store, "Floors", {floor->GetGlobalID()});
    EXPECT_TRUE(MemberFilters::ExitPortals()->Includes(mixed));
    EXPECT_FALSE(MemberFilters::ExitPortals()->Includes(floors));
    EXPECT_EQ(MemberFilters::ExitPortals()->GetDisplayText(), ".ExitPortals");

    portal->SetDistribution(PortalActorEnums::DistributionOnFloorArea);
    EXPECT_EQ(portal->GetDistribution(), 2);
}

TEST(PortalActor, SpawnAngleTurnsWithTheGoalLine) {
    PortalActor portal(px::GlobalID(), -1, "P");
    const struct {
        Vec3d direction;
        double theta;
    } cases[] = {
        {Vec3d(0, 0, 1), 0.0},          {Vec3d(1, 0, 0), kPi / 2},  {Vec3d(0, 0, -1), kPi},
        {Vec3d(-1, 0, 0), -kPi / 2},    {Vec3d(1, 5, 1), kPi / 4},  {Vec3d(-3, 0, -3), -3 * kPi / 4},
    };
    for (const auto& c : cases) {
        SetGoalLine(portal, Vec3d(1, 0.5, 2), Vec3d(1, 0.5, 2) + c.direction);
        EXPECT_NEAR(portal.OrientSpawnAngle(0.25), 0.25 + c.theta + kQuarterTurn, 1e-12)
            << c.direction.x << ", " << c.direction.z;
    }
    // No horizontal length: the angle as given.
    SetGoalLine(portal, Vec3d(1, 0, 2), Vec3d(1, 3, 2));
    EXPECT_EQ(portal.OrientSpawnAngle(0.25), 0.25);
    portal.GetBody()->SetAttributeDataValue(PortalAttr::GoalPointPositions::kAttributeID, std::vector<double>{1, 2});
    EXPECT_EQ(portal.OrientSpawnAngle(0.25), 0.25) << "a short list reads as two points at the origin";

    // The heading: degrees turned to the line (along +x here).
    SetGoalLine(portal, Vec3d(0, 0, 0), Vec3d(4, 0, 0));
    portal.GetAttribute(PortalAttr::SpawnAngleDegrees::kAttributeID)->SetValue(90.0);
    EXPECT_NEAR(portal.GetSpawnHeading(), kPi / 2 + kPi / 2 + kQuarterTurn, 1e-12);
}

// ------------------------------------------------------------ floors

TEST(PortalActor, FloorIsTheOneUnderBothEndsOfTheGoalLine) {
    Store store;
    FloorActor* west = AddFloor(*store, "West", MakePlate(-10, -10, 0, 10));
    FloorActor* east = AddFloor(*store, "East", MakePlate(0, -10, 10, 10));
    PortalActor* portal = AddPortal(*store, "P");

    // Over two floors: each end names its own, the portal has none.
    portal->RebuildNetwork();
    const LineSeg3d line = portal->GetGoalPointPositions();
    const FloorActor* underA = line.start.x < 0 ? west : east;
    const FloorActor* underB = line.start.x < 0 ? east : west;
    EXPECT_EQ(IntOf(*portal, PortalAttr::GoalPointFloorA::kAttributeID), underA->GetID());
    EXPECT_EQ(IntOf(*portal, PortalAttr::GoalPointFloorB::kAttributeID), underB->GetID());
    EXPECT_FALSE(FloorOf(*portal).IsValid());
    EXPECT_FALSE(west->IsConnectedOut(portal->GetGlobalID()));
    EXPECT_FALSE(east->IsConnectedOut(portal->GetGlobalID()));
    EXPECT_TRUE(Walk(*portal, 0).empty());
    IssueSet issues;
    EXPECT_FALSE(portal->Validate(issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 3002);
    const CompiledIssue issue = issues.GetIssues()[0]->Compile(store.db);
    EXPECT_EQ(issue.subject, portal->GetGlobalID());
    EXPECT_EQ(issue.summary, "Portal goal line not connected to a floor");
    EXPECT_EQ(issue.description.rfind("The portal goal line is not connected to a floor.  Please ensure", 0), 0u);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("GoalLineName").GetString(), "");

    // Moved over the east floor: listed there, and the floor is marked.
    const int eastDirty = DirtyOf(*east);
    portal->Translate(Vec3d(5, 0, 0));
    portal->RebuildNetwork();
    EXPECT_EQ(FloorOf(*portal), east->GetGlobalID());
    EXPECT_EQ(IntOf(*portal, PortalAttr::GoalPointFloorA::kAttributeID), east->GetID());
    EXPECT_EQ(IntOf(*portal, PortalAttr::GoalPointFloorB::kAttributeID), east->GetID());
    EXPECT_TRUE(east->IsConnectedOut(portal->GetGlobalID()));
    EXPECT_GT(DirtyOf(*east), eastDirty);
    EXPECT_EQ(Walk(*portal, 0), std::vector<px::GlobalID>{east->GetGlobalID()});
    EXPECT_EQ(Walk(*portal, 1), std::vector<px::GlobalID>{east->GetGlobalID()});
    EXPECT_TRUE(Walk(*portal, 2).empty());
    IssueSet none;
    EXPECT_TRUE(portal->Validate(none));
    EXPECT_TRUE(none.GetIssues().empty());

    // Moved on to the west floor: off the east floor's list, onto the west's;
    // the move itself marks the floor it stood on.
    const int dirtyBeforeMove = DirtyOf(*east);
    portal->Translate(Vec3d(-10, 0, 0));
    EXPECT_GT(DirtyOf(*east), dirtyBeforeMove) << "a geometry change marks the connected floor";
    const int portalDirty = DirtyOf(*portal);
    portal->RebuildNetwork();
    EXPECT_EQ(DirtyOf(*portal), portalDirty) << "the rebuild's own writes mark nothing";
    EXPECT_EQ(FloorOf(*portal), west->GetGlobalID());
    EXPECT_FALSE(east->IsConnectedOut(portal->GetGlobalID()));
    EXPECT_TRUE(west->IsConnectedOut(portal->GetGlobalID()));

    // Within 0.15 of the floor's outer edge an end is not supported.
    portal->Translate(Vec3d(-2.6, 0, 0));
    portal->RebuildNetwork();
    EXPECT_FALSE(FloorOf(*portal).IsValid());
    EXPECT_FALSE(west->IsConnectedOut(portal->GetGlobalID()));

    // Writing the floor from outside marks the portal.
    const int before = DirtyOf(*portal);
    portal->GetAttribute(PortalAttr::Floor::kAttributeID)->SetData(GlobalIDAttributeData(west->GetGlobalID()));
    EXPECT_EQ(DirtyOf(*portal), before + 1);
}

TEST(PortalActor, WithoutAStoreNothingIsFound) {
    PortalActor portal(px::GlobalID(), -1, "P");
    portal.RebuildNetwork();
    EXPECT_FALSE(FloorOf(portal).IsValid());
    EXPECT_EQ(IntOf(portal, PortalAttr::GoalPointFloorA::kAttributeID), -1);
    IssueSet issues;
    EXPECT_FALSE(portal.Validate(issues));

    // Copying needs another portal; the goal line comes with the body.
    PortalActor copy(px::GlobalID(), -1, "C");
    portal.Translate(Vec3d(0, 0, 7));
    EXPECT_TRUE(copy.CopyFrom(&portal));
    EXPECT_EQ(copy.GetGoalPointPositions().start, portal.GetGoalPointPositions().start);
    FloorActor floor(px::GlobalID(), -1, "F");
    EXPECT_FALSE(copy.CopyFrom(&floor));
}
