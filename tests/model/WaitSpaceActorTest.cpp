#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/IssueSet.h"
#include "attributes/VectorAttributeData.h"
#include "geometry/WaitSpaceGoalGeometry.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/WaitSpaceActorAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <algorithm>

using actortest::DirtyOf;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

namespace WS = WaitSpaceActorAttr;

const double kGoalHeight = 0.02 + 0.019999999552965164;

WaitSpaceActor* AddWaitSpace(ObjectDB& db, const std::string& name) {
    return static_cast<WaitSpaceActor*>(db.AddObject(std::make_unique<WaitSpaceActor>(px::GlobalID(), -1, name)));
}

px::GlobalID FloorOf(const WaitSpaceActor& waitSpace) {
    return waitSpace.GetAttributeData(WS::Floor::kAttributeID).GetGlobalID();
}

const geometry::WaitSpaceGoalGeometry* GoalOf(const WaitSpaceActor& waitSpace) {
    const geometry::Geometry* goal = waitSpace.GetBody()->GetGeometryAtIndex(1);
    return goal != nullptr && goal->AsCurveGeometry() != nullptr ? goal->AsCurveGeometry()->AsWaitSpaceGoalGeometry()
                                                                 : nullptr;
}

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

// A mesh whose flatten grows it about its centroid, which stays put.
class GrowingMesh : public geometry::MeshGeometry {
public:
    explicit GrowingMesh(const MeshGeometry& mesh) : MeshGeometry(mesh) {}
    geometry::Geometry* Clone() const override { return new GrowingMesh(*this); }
    bool FlattenPosition(const Vec3d&, double) override {
        ScaleAbout(GetCentroid().first, 2.0);
        return true;
    }
};

}  // namespace

// ------------------------------------------------------------ a new wait space

TEST(WaitSpaceActor, NewWaitSpacesShareThePlateAndRunTheirGoalLineAlongIt) {
    WaitSpaceActor waitSpace(px::GlobalID(), -1, "W");
    WaitSpaceActor other(px::GlobalID(), -1, "V");
    EXPECT_EQ(waitSpace.GetActorType(), 25);
    EXPECT_EQ(waitSpace.GetTypeKey(), "WaitSpaceActor");
    EXPECT_EQ(waitSpace.AsWalkableActor(), &waitSpace);
    EXPECT_FALSE(waitSpace.CanBePrimaryZoneMember());
    EXPECT_FALSE(waitSpace.CanBeSecondaryZoneMember());
    EXPECT_EQ(waitSpace.GetBody()->GetGeometryAtIndex(0), WaitSpaceActor::GetDefaultMesh().get());
    EXPECT_EQ(other.GetBody()->GetGeometryAtIndex(0), waitSpace.GetBody()->GetGeometryAtIndex(0));
    const auto box = WaitSpaceActor::GetDefaultMesh()->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-2.5, 0.02, -1));
    EXPECT_EQ(box.max, Vec3d(2.5, 0.02, 1));
    ASSERT_NE(waitSpace.GetWalkableSurface(), nullptr);
    EXPECT_NE(waitSpace.GetWalkableSurface(), other.GetWalkableSurface());
    // No cell size of its own (its floor's comes with the route network).
    EXPECT_FALSE(waitSpace.HasMapResolution());
    EXPECT_EQ(waitSpace.GetMapResolution(), 0.0f);

    // Three points along the long axis, 0.2 in from the short ends.
    EXPECT_EQ(waitSpace.GetGoalGeometryIndex(), 1);
    const geometry::WaitSpaceGoalGeometry* goal = GoalOf(waitSpace);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->GetVertexRadius(), 0.07500000298023224);
    EXPECT_EQ(goal->GetWidth(), 0.05);
    const std::vector<Vec3d> points = waitSpace.GetGoalPointPositions();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(waitSpace.GetGoalPointCount(), 3);
    EXPECT_NEAR(std::min(points[0].x, points[2].x), -2.3, 1e-12);
    EXPECT_NEAR(std::max(points[0].x, points[2].x), 2.3, 1e-12);
    EXPECT_EQ(points[1], Vec3d(0, kGoalHeight, 0));
    for (const Vec3d& p : points) {
        EXPECT_EQ(p.y, kGoalHeight);
        EXPECT_EQ(p.z, 0.0);
    }
    EXPECT_EQ(waitSpace.GetGoalPointPosition(1), points[1]);
    EXPECT_EQ(waitSpace.GetGoalPointPosition(-1), Vec3d(0, 0, 0));
    EXPECT_EQ(waitSpace.GetGoalPointPosition(3), Vec3d(0, 0, 0));

    EXPECT_EQ(waitSpace.GetAttributeData(NetworkActorAttr::QueueCostFactor::kAttributeID).GetDouble(), 1.0);
    EXPECT_TRUE(waitSpace.GetAttributeData(DrawFlagAttr::DrawGoalLine::kAttributeID).GetBool());
    EXPECT_FALSE(waitSpace.GetAttributeData(DrawFlagAttr::DrawApproachMap::kAttributeID).GetBool());
    EXPECT_EQ(waitSpace.GetAttribute(DrawFlagAttr::DrawApproachMap::kAttributeID)->GetFlags(), 0x236u);
    EXPECT_EQ(waitSpace.GetAttribute(WS::GoalPointFloors::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(waitSpace.GetAttribute(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID), nullptr);
    EXPECT_TRUE(waitSpace.GetGoalPointFloors().empty());
    EXPECT_TRUE(waitSpace.GetGoalPointOverWaitSpace().empty());
    EXPECT_FALSE(FloorOf(waitSpace).IsValid());
    EXPECT_FALSE(waitSpace.HasFloor()) << "outside a store";
    EXPECT_EQ(waitSpace.GetFloor(), nullptr);

    const std::unique_ptr<SimObject> clone = waitSpace.Clone();
    EXPECT_EQ(clone->GetName(), "");
    EXPECT_EQ(static_cast<WaitSpaceActor*>(clone.get())->GetGoalPointCount(), 3);
}

TEST(WaitSpaceActor, ResettingTheShapeDerivesTheGoalLineOtherEditsMoveIt) {
    WaitSpaceActor waitSpace(px::GlobalID(), -1, "W");

    // A 10 x 4 plate along z: the line follows its long axis.
    waitSpace.ResetGeometry(MakePlate(0, 0, 4, 10, 1.0).get());
    std::vector<Vec3d> points = waitSpace.GetGoalPointPositions();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(std::min(points[0].z, points[2].z), 0.2, 1e-12);
    EXPECT_NEAR(std::max(points[0].z, points[2].z), 9.8, 1e-12);
    EXPECT_EQ(points[1], Vec3d(2, 1 + 0.019999999552965164, 5));

    // Moving the whole keeps the line on the plate; reshaping the mesh alone
    // does not derive it again.
    waitSpace.Translate(Vec3d(1, 0, 0));
    EXPECT_EQ(waitSpace.GetGoalPointPosition(1), Vec3d(3, 1 + 0.019999999552965164, 5));
    waitSpace.SetGeometry(MakePlate(0, 0, 20, 4, 1.0).get(), false);
    EXPECT_EQ(waitSpace.GetGoalPointPosition(1), Vec3d(3, 1 + 0.019999999552965164, 5));

    // A mesh without two edges: the default line around the box's centre.
    const geometry::GeometryHandle points2(
        new geometry::MeshGeometry(std::vector<Vec3d>{Vec3d(1, 2, 3), Vec3d(5, 4, 7)}, {}));
    waitSpace.ResetGeometry(points2.get());
    EXPECT_EQ(waitSpace.GetGoalPointPositions(),
              (std::vector<Vec3d>{Vec3d(2, 3.02, 5), Vec3d(3, 3.02, 5), Vec3d(4, 3.02, 5)}));
    const geometry::GeometryHandle empty(new geometry::MeshGeometry());
    waitSpace.ResetGeometry(empty.get());
    EXPECT_EQ(waitSpace.GetGoalPointPosition(1), Vec3d(0, 0.02, 0)) << "an empty box counts as the origin";

    // A body with the mesh alone has no goal line.
    WaitSpaceActor bare(px::GlobalID(), -1, "B");
    bare.GetBody()->SetGeometries({WaitSpaceActor::GetDefaultMesh().get()}, false);
    EXPECT_TRUE(bare.GetGoalPointPositions().empty());
    EXPECT_EQ(bare.GetGoalPointPosition(0), Vec3d(0, 0, 0));
}

TEST(WaitSpaceActor, FlattenMovesTheGoalLineByTheChangeOfTheMeshCentroid) {
    WaitSpaceActor waitSpace(px::GlobalID(), -1, "W");
    waitSpace.Translate(Vec3d(0, 2, 0));
    const std::vector<Vec3d> before = waitSpace.GetGoalPointPositions();
    ASSERT_TRUE(waitSpace.FlattenPosition(Vec3d(0, 1, 0), 0.5));
    EXPECT_DOUBLE_EQ(waitSpace.GetBody()->GetGeometryAtIndex(0)->GetBoundingBox().min.y, 0.5);
    const std::vector<Vec3d> after = waitSpace.GetGoalPointPositions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_NEAR(after[i].y, before[i].y - 1.52, 1e-12);
        EXPECT_EQ(after[i].z, before[i].z);
    }
    // A flatten the mesh refuses changes nothing.
    EXPECT_FALSE(waitSpace.FlattenPosition(Vec3d(0, 0, 0), 1.0));

    // A change of the centroid of 1e-6 or less leaves the goal line alone.
    const geometry::GeometryHandle growing(new GrowingMesh(*WaitSpaceActor::GetDefaultMesh()));
    waitSpace.SetGeometry(growing.get(), false);
    const geometry::Geometry* line = waitSpace.GetBody()->GetGeometryAtIndex(1);
    ASSERT_TRUE(waitSpace.FlattenPosition(Vec3d(0, 1, 0), 0.0));
    EXPECT_EQ(waitSpace.GetBody()->GetGeometryAtIndex(0)->GetBoundingBox().max.x, 5.0);
    EXPECT_EQ(waitSpace.GetBody()->GetGeometryAtIndex(1), line);
}

// ------------------------------------------------------------ floors and validation

TEST(WaitSpaceActor, FloorIsTheOneWithinAMetreUnderEveryGoalPoint) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(-10, -10, 10, 10));
    WaitSpaceActor* waitSpace = AddWaitSpace(*store, "W");
    waitSpace->RebuildNetwork();
    EXPECT_EQ(FloorOf(*waitSpace), floor->GetGlobalID());
    EXPECT_EQ(waitSpace->GetFloor(), floor);
    EXPECT_TRUE(waitSpace->HasFloor());
    EXPECT_EQ(waitSpace->GetGoalPointFloors(), std::vector<int>(3, floor->GetID()));
    EXPECT_EQ(waitSpace->GetGoalPointOverWaitSpace(), (std::vector<int>{1, 1, 1}));
    IssueSet fine;
    EXPECT_TRUE(waitSpace->Validate(fine));
    EXPECT_TRUE(fine.GetIssues().empty());
    const int dirty = DirtyOf(*waitSpace);
    waitSpace->RebuildNetwork();
    EXPECT_EQ(DirtyOf(*waitSpace), dirty) << "nothing changed";

    // 0.99 m between the goal points and the floor: still within reach.
    waitSpace->Translate(Vec3d(0, 0.95, 0));
    waitSpace->RebuildNetwork();
    EXPECT_EQ(FloorOf(*waitSpace), floor->GetGlobalID());

    // 1.5 m up: out of reach of the floor, still over itself.
    waitSpace->Translate(Vec3d(0, 0.55, 0));
    waitSpace->RebuildNetwork();
    EXPECT_FALSE(FloorOf(*waitSpace).IsValid());
    EXPECT_EQ(waitSpace->GetFloor(), nullptr);
    EXPECT_EQ(waitSpace->GetGoalPointFloors(), std::vector<int>(3, -1));
    EXPECT_EQ(waitSpace->GetGoalPointOverWaitSpace(), (std::vector<int>{1, 1, 1}));
    IssueSet issues;
    EXPECT_FALSE(waitSpace->Validate(issues));
    ASSERT_EQ(Codes(issues), std::vector<int>{3003});
    EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), 3);
    const CompiledIssue issue = issues.GetIssues()[0]->Compile(store.db);
    EXPECT_EQ(issue.subject, waitSpace->GetGlobalID());
    EXPECT_EQ(issue.summary, "Wait space line not connected to a floor");
    EXPECT_EQ(issue.description.rfind("The wait space line is not connected to a floor.  Please ensure that all", 0),
              0u);

    // Writing the floor from outside marks the wait space.
    const int before = DirtyOf(*waitSpace);
    waitSpace->GetAttribute(WS::Floor::kAttributeID)->SetData(GlobalIDAttributeData(floor->GetGlobalID()));
    EXPECT_EQ(DirtyOf(*waitSpace), before + 1);
}

TEST(WaitSpaceActor, GoalPointsOverTwoFloorsOrAnotherWaitSpace) {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(-10, -10, 1, 10));
    FloorActor* b = AddFloor(*store, "B", MakePlate(1, -10, 10, 10));
    WaitSpaceActor* waitSpace = AddWaitSpace(*store, "W");
    waitSpace->RebuildNetwork();
    EXPECT_FALSE(FloorOf(*waitSpace).IsValid());
    std::vector<int> expected;
    for (const Vec3d& p : waitSpace->GetGoalPointPositions()) expected.push_back(p.x < 1 ? a->GetID() : b->GetID());
    EXPECT_EQ(waitSpace->GetGoalPointFloors(), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), a->GetID()), 2);

    // Floor B disabled, and a second wait space between the goal points and
    // this one's plate.
    b->SetEnabled(false);
    WaitSpaceActor* above = AddWaitSpace(*store, "Above");
    above->Translate(Vec3d(0, 0.01, 0));
    waitSpace->RebuildNetwork();
    std::replace(expected.begin(), expected.end(), b->GetID(), -1);
    EXPECT_EQ(waitSpace->GetGoalPointFloors(), expected) << "the disabled floor is no candidate";
    EXPECT_FALSE(FloorOf(*waitSpace).IsValid());
    EXPECT_EQ(waitSpace->GetGoalPointOverWaitSpace(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(NetworkActor::FindWaitSpaceBelow(*store, Vec3f(0, 0.04f, 0), 1.0), above);
    IssueSet issues;
    EXPECT_FALSE(waitSpace->Validate(issues));
    EXPECT_EQ(Codes(issues), (std::vector<int>{3003, 3005}));
    EXPECT_EQ(issues.GetIssues()[1]->Compile(store.db).summary, "Wait space line not connected to its object");

    // Over floor A alone, only the wait space in between is wrong.
    waitSpace->Translate(Vec3d(-5, 0, 0));
    above->Translate(Vec3d(-5, 0, 0));
    waitSpace->RebuildNetwork();
    EXPECT_EQ(FloorOf(*waitSpace), a->GetGlobalID());
    IssueSet wrongObject;
    EXPECT_FALSE(waitSpace->Validate(wrongObject));
    EXPECT_EQ(Codes(wrongObject), std::vector<int>{3005});

    // Disabled wait spaces are skipped; out of reach nothing is found.
    above->SetEnabled(false);
    EXPECT_EQ(NetworkActor::FindWaitSpaceBelow(*store, Vec3f(-5, 0.04f, 0), 1.0), waitSpace);
    EXPECT_EQ(NetworkActor::FindWaitSpaceBelow(*store, Vec3f(-5, 0.04f, 0), 0.01), nullptr);
    EXPECT_EQ(NetworkActor::FindWaitSpaceBelow(*store, Vec3f(9, 0.04f, 0), 1.0), nullptr);
}

TEST(WaitSpaceActor, AreaBelowHalfASquareMetreIsTooSmall) {
    Store store;
    AddFloor(*store, "F", MakePlate(-10, -10, 10, 10));
    const struct {
        double width;
        bool small;
    } cases[] = {{0.499, true}, {0.5, false}, {0.4996, false}};
    double x = -9;
    for (const auto& c : cases) {
        WaitSpaceActor* waitSpace = AddWaitSpace(*store, "W");
        waitSpace->ResetGeometry(MakePlate(x, 0, x + c.width, 1, 0.02).get());
        x += 2;
        waitSpace->RebuildNetwork();
        IssueSet issues;
        EXPECT_EQ(waitSpace->Validate(issues), !c.small) << c.width;
        if (!c.small) {
            EXPECT_EQ(Codes(issues), std::vector<int>{}) << c.width;
            continue;
        }
        ASSERT_EQ(Codes(issues), std::vector<int>{5010});
        const auto& issue = *issues.GetIssues()[0];
        EXPECT_EQ(issue.GetCategory(), 3);
        EXPECT_EQ(issue.GetData("MeasuredArea").GetDouble(), 0.499);
        EXPECT_EQ(issue.GetData("MinArea").GetDouble(), 0.5);
        EXPECT_EQ(issue.Compile(store.db).subject, waitSpace->GetGlobalID());
    }
}

TEST(WaitSpaceActor, OutsideAStoreNothingIsFound) {
    WaitSpaceActor waitSpace(px::GlobalID(), -1, "W");
    waitSpace.AddToObjectDB(nullptr);
    waitSpace.RemoveFromObjectDB(nullptr);
    waitSpace.RebuildNetwork();
    EXPECT_FALSE(FloorOf(waitSpace).IsValid());
    EXPECT_EQ(waitSpace.GetGoalPointFloors(), std::vector<int>(3, -1));
    EXPECT_EQ(waitSpace.GetGoalPointOverWaitSpace(), std::vector<int>(3, 0));
    EXPECT_FALSE(waitSpace.HasFloor());

    // In a store, it is listed with the walkable actors.
    Store store;
    WaitSpaceActor* listed = AddWaitSpace(*store, "L");
    EXPECT_EQ(store->GetTable<WaitSpaceActor>().Find(listed->GetID()), listed);
    EXPECT_EQ(store->GetTable<WalkableActor>().Find(listed->GetID()), listed);
    EXPECT_EQ(store->GetObject<WaitSpaceActor>(listed->GetGlobalID()), listed);
    store->RemoveObject(listed);
    EXPECT_TRUE(store->GetTable<WaitSpaceActor>().empty());
}
