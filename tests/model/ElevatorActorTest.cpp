#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "ProjectTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/AttributeIssue.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/XmlTree.h"
#include "engine/issues/NetworkIssue.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/Project.h"
#include "model/Settings.h"
#include "model/actors/ElevatorActor.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/issues/ElevatorIssue.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using actortest::DirtyOf;
using modeltest::AddGroup;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

namespace EA = ElevatorActorAttr;

ElevatorActor* AddElevator(ObjectDB& db, const std::string& name, int id = -1) {
    return static_cast<ElevatorActor*>(db.AddObject(std::make_unique<ElevatorActor>(px::GlobalID(), id, name)));
}

void SetIds(SimObject& object, int id, const std::vector<px::GlobalID>& ids) { object.GetAttribute(id)->SetValue(ids); }

void SetInts(SimObject& object, int id, const std::vector<int>& values) { object.GetAttribute(id)->SetValue(values); }

void SetBool(SimObject& object, int id, bool value) { object.GetAttribute(id)->SetData(BoolAttributeData(value)); }

void SetDouble(SimObject& object, int id, double value) {
    object.GetAttribute(id)->SetData(DoubleAttributeData(value));
}

template <class E>
void SetEnum(SimObject& object, int id, E value) {
    object.GetAttribute(id)->SetData(EnumAttributeData<E>(value));
}

std::vector<int> IntsOf(const SimObject& object, int id) { return object.GetAttributeData(id).GetVectorInt(); }

std::vector<int> BodyInts(const SceneObject& object, int id) {
    return object.GetBody()->GetAttributeData(id).GetVectorInt();
}

std::vector<double> BodyDoubles(const SceneObject& object, int id) {
    return object.GetBody()->GetAttributeData(id).GetVectorDouble();
}

// The car vertex at a position of GoalVertexIndices.
Vec3d CornerAt(const ElevatorActor& elevator, int position) {
    const auto* mesh = elevator.GetBody()->GetGeometry()->AsMeshGeometry();
    const int index = BodyInts(elevator, EA::GoalVertexIndices::kAttributeID)[static_cast<std::size_t>(position)];
    return mesh->GetPoints()[static_cast<std::size_t>(index)];
}

// A closed box mesh.
MeshGeometryHandle MakeBox(const Vec3d& low, const Vec3d& high) {
    const Vec3d p000(low.x, low.y, low.z), p100(high.x, low.y, low.z), p110(high.x, high.y, low.z);
    const Vec3d p010(low.x, high.y, low.z), p001(low.x, low.y, high.z), p101(high.x, low.y, high.z);
    const Vec3d p111(high.x, high.y, high.z), p011(low.x, high.y, high.z);
    std::vector<Tri3d> t;
    const auto quad = [&t](const Vec3d& a, const Vec3d& b, const Vec3d& c, const Vec3d& d) {
        t.emplace_back(a, b, c);
        t.emplace_back(a, c, d);
    };
    quad(p000, p100, p101, p001);
    quad(p010, p011, p111, p110);
    quad(p000, p010, p110, p100);
    quad(p001, p101, p111, p011);
    quad(p000, p001, p011, p010);
    quad(p100, p110, p111, p101);
    return MeshGeometryHandle(new geometry::MeshGeometry(t, 1e-6));
}

std::vector<px::GlobalID> Walk(const NetworkActor& actor, int which) {
    std::vector<px::GlobalID> ids;
    const auto add = [&ids](const px::GlobalID& id) { ids.push_back(id); };
    if (which == 0) actor.ForEachNetworkConnectedGlobalID(add);
    if (which == 1) actor.ForEachNetworkConnectedInGlobalID(add);
    if (which == 2) actor.ForEachNetworkConnectedOutGlobalID(add);
    return ids;
}

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

std::vector<int> IdsOf(const std::vector<FloorActor*>& floors) {
    std::vector<int> ids;
    for (const FloorActor* floor : floors) ids.push_back(floor->GetID());
    return ids;
}

// Ball floors east of the default car (x from 1), box floors west of it, at
// heights 0 and 4.
struct Building {
    Store store;
    FloorActor* ground = AddFloor(*store, "Ground", MakePlate(1, -3, 6, 3, 0));
    FloorActor* upper = AddFloor(*store, "Upper", MakePlate(1, -3, 6, 3, 4));
    FloorActor* westGround = AddFloor(*store, "WestGround", MakePlate(-6, -3, -1, 3, 0));
    FloorActor* westUpper = AddFloor(*store, "WestUpper", MakePlate(-6, -3, -1, 3, 4));
    ElevatorActor* elevator = AddElevator(*store, "Lift");
};

}  // namespace

// ------------------------------------------------------------ attributes and the default car

TEST(ElevatorActor, NewElevatorsShareTheBoxWithItsDoorCorners) {
    ElevatorActor elevator(px::GlobalID(), -1, "E");
    EXPECT_EQ(elevator.GetActorType(), 24);
    EXPECT_EQ(elevator.GetTypeKey(), "ElevatorActor");
    EXPECT_FALSE(elevator.CanBePrimaryZoneMember());
    EXPECT_TRUE(elevator.CanBeSecondaryZoneMember());
    EXPECT_EQ(elevator.GetWalkableSurface(), nullptr);
    EXPECT_EQ(elevator.GetBody()->GetGeometry(), ElevatorActor::GetDefaultCarMesh().get());
    ElevatorActor other(px::GlobalID(), -1, "F");
    EXPECT_EQ(other.GetBody()->GetGeometry(), elevator.GetBody()->GetGeometry());
    const auto box = ElevatorActor::GetDefaultCarMesh()->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-1, 0, -1));
    EXPECT_EQ(box.max, Vec3d(1, 10, 1));

    const Vec3d corners[8] = {{1, 0, 1},   {1, 0, -1}, {1, 10, 1},   {1, 10, -1},
                              {-1, 0, -1}, {-1, 0, 1}, {-1, 10, -1}, {-1, 10, 1}};
    ASSERT_EQ(BodyInts(elevator, EA::GoalVertexIndices::kAttributeID).size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CornerAt(elevator, i), corners[i]) << i;
    // Outside a store nothing else is derived.
    EXPECT_TRUE(BodyDoubles(elevator, EA::GoalVertexPositions::kAttributeID).empty());
    EXPECT_TRUE(BodyDoubles(elevator, EA::GoalPointPositions::kAttributeID).empty());
    EXPECT_EQ(elevator.GetBody()->GetAttribute(EA::GoalVertexIndices::kAttributeID)->GetFlags(), 0x40u);

    EXPECT_EQ(elevator.GetEffectiveDriverType(), ElevatorDriverEnums::ElevatorDriverCallAnswer);
    EXPECT_TRUE(elevator.UsesCalls());
    EXPECT_EQ(elevator.GetAttributeData(EA::CapacityType::kAttributeID).GetInt(), 0);
    EXPECT_EQ(elevator.GetAttributeData(EA::CapacityCount::kAttributeID).GetInt(), 12);
    EXPECT_EQ(elevator.GetFlowInRate(), -1.0f);
    EXPECT_FLOAT_EQ(elevator.GetFlowOutRate(), static_cast<float>(82.0 * static_cast<double>(1.1f) / 60.0));
    EXPECT_EQ(elevator.GetAttribute(EA::Bank::kAttributeID)->GetFlags(), 0x140u);
    EXPECT_EQ(elevator.GetAttribute(EA::PrimaryFloors::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(elevator.GetAttribute(EA::OrderedFloors::kAttributeID)->GetFlags(), 0u);
    EXPECT_EQ(elevator.GetAttribute(EA::StopFloorIDs::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(elevator.GetAttribute(DrawFlagAttr::DrawApproachMap::kAttributeID)->GetFlags(), 0x236u);
    EXPECT_EQ(elevator.GetAttribute(DrawFlagAttr::DrawGoalLine::kAttributeID)->GetFlags(), 0x30u);

    // Before compilation the car answers from its settings.
    EXPECT_EQ(elevator.GetDoorState(3), 1);
    EXPECT_EQ(elevator.GetStopState(3), 3);
    EXPECT_EQ(elevator.GetDoorOpenFraction(3), 0.0f);
    EXPECT_EQ(elevator.GetCycleDuration(), 0.0);
    EXPECT_EQ(elevator.GetExpectedWaitTime(), 0.0);
    EXPECT_EQ(elevator.GetCurrentFloorID(), -1);
    SetDouble(elevator, EA::InitialHeight::kAttributeID, 3.5);
    EXPECT_EQ(elevator.GetCurrentHeight(), 3.5);
    EXPECT_DOUBLE_EQ(elevator.GetBallToBoxDistance(), 2.0);

    const std::unique_ptr<SimObject> clone = elevator.Clone();
    EXPECT_EQ(clone->GetName(), "");
    EXPECT_EQ(clone->GetID(), -1);
    EXPECT_EQ(clone->GetAttributeData(EA::InitialHeight::kAttributeID).GetDouble(), 0.0);
}

TEST(ElevatorActor, InternalValuesAreNotWrittenAndSettingsReadBack) {
    Building b;
    ElevatorActor* elevator = b.elevator;
    SetIds(*elevator, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID()});
    SetDouble(*elevator, EA::DoorWidth::kAttributeID, 1.4);
    elevator->RebuildNetwork();
    ASSERT_FALSE(IntsOf(*elevator, EA::StopFloorIDs::kAttributeID).empty());
    xml::Group group("E");
    ASSERT_TRUE(elevator->WriteXml(&group));
    const xml::Group* attributes = group.GetGroup("Attributes");
    ASSERT_NE(attributes, nullptr);
    for (const char* key :
         {"AttrElevatorActorStopFloorIDs", "AttrElevatorActorConnectedFloorIDs", "AttrElevatorActorInitialHeight",
          "AttrElevatorActorBallGoalLineCount", "AttrDrawApproachMap", "AttrNetworkZonesAsSecondaryMember"}) {
        EXPECT_EQ(attributes->GetGroup(key), nullptr) << key;
    }
    EXPECT_NE(attributes->GetGroup("AttrElevatorActorElevatorBank"), nullptr);
    EXPECT_NE(attributes->GetGroup("AttrElevatorActorDoorWidth"), nullptr);

    ElevatorActor* read = AddElevator(*b.store, "Read");
    ASSERT_TRUE(read->ReadXml(&group));
    EXPECT_DOUBLE_EQ(read->GetAttributeData(EA::DoorWidth::kAttributeID).GetDouble(), 1.4);
    EXPECT_EQ(read->GetAttributeData(EA::PrimaryFloors::kAttributeID).GetVectorGlobalID(),
              std::vector<px::GlobalID>{b.ground->GetGlobalID()});
    // The read recomputes the goal points from the corners it read.
    EXPECT_EQ(BodyDoubles(*read, EA::GoalPointPositions::kAttributeID),
              BodyDoubles(*elevator, EA::GoalPointPositions::kAttributeID));
    EXPECT_EQ(IntsOf(*read, EA::StopFloorIDs::kAttributeID), std::vector<int>{b.ground->GetID()});

    // A read that fails leaves them alone.
    const std::vector<double> points = BodyDoubles(*read, EA::GoalPointPositions::kAttributeID);
    SetIds(*read, EA::PrimaryFloors::kAttributeID, {});
    EXPECT_FALSE(read->ReadXml(nullptr));
    EXPECT_EQ(BodyDoubles(*read, EA::GoalPointPositions::kAttributeID), points);
}

TEST(ElevatorActor, DuplicateIdsKeepTheFirstAndUnknownRemovalsWarn) {
    Store store;
    LogCapture log;
    ElevatorActor* first = AddElevator(*store, "E1", 7);
    AddElevator(*store, "E2", 7);
    EXPECT_NE(log.Text().find("[WARNING] Internal DB: Attempt to add new 0 using existing ID: new=(E2,7), "
                              "existing=(E1,7)."),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(store->GetObject<ElevatorActor>(7), first);

    ElevatorActor loose(px::GlobalID(), 12, "Loose");
    loose.RemoveFromObjectDB(store.db.get());
    EXPECT_NE(log.Text().find("[WARNING] Internal DB: Attempt to remove unknown object Loose with ID 12"),
              std::string::npos);
    EXPECT_EQ(store->GetObject<ElevatorActor>(7), first);
}

// ------------------------------------------------------------ floors and stops

TEST(ElevatorActor, FloorListsResolveGroupsAndDirectedFloorsOnce) {
    Building b;
    ElevatorActor* e = b.elevator;
    auto* group = AddGroup(*b.store, "Floors", {b.upper->GetGlobalID(), b.ground->GetGlobalID(), e->GetGlobalID()});
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID(), group->GetGlobalID(), MakeId(9)});
    EXPECT_EQ(IdsOf(e->GetPrimaryFloors()), (std::vector<int>{b.ground->GetID(), b.upper->GetID()}));
    std::set<int> in, out;
    e->GetPrimaryFloorIDs(in, out);
    EXPECT_EQ(in, (std::set<int>{b.ground->GetID(), b.upper->GetID()}));
    EXPECT_EQ(out, in);

    SetBool(*e, EA::FloorsInOutEnabled::kAttributeID, true);
    SetIds(*e, EA::PrimaryFloorsIn::kAttributeID, {b.upper->GetGlobalID(), b.westGround->GetGlobalID()});
    SetIds(*e, EA::PrimaryFloorsOut::kAttributeID, {b.ground->GetGlobalID(), b.westGround->GetGlobalID()});
    EXPECT_EQ(IdsOf(e->GetPrimaryFloors()),
              (std::vector<int>{b.upper->GetID(), b.westGround->GetID(), b.ground->GetID()}));
    in.clear();
    out.clear();
    e->GetPrimaryFloorIDs(in, out);
    EXPECT_EQ(in, (std::set<int>{b.upper->GetID(), b.westGround->GetID()}));
    EXPECT_EQ(out, (std::set<int>{b.ground->GetID(), b.westGround->GetID()}));
    EXPECT_TRUE(e->GetSecondaryFloors().empty());

    ElevatorActor loose(px::GlobalID(), -1, "Loose");
    SetIds(loose, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID()});
    EXPECT_TRUE(loose.GetPrimaryFloors().empty()) << "outside a store";
}

TEST(ElevatorActor, StopsReadTheirListsWithoutLeavingThem) {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(0, 0, 1, 1));
    FloorActor* c = AddFloor(*store, "C", MakePlate(0, 0, 1, 1));
    ElevatorActor* e = AddElevator(*store, "E");
    SetInts(*e, EA::ConnectedFloorIDs::kAttributeID, {a->GetID(), -1, c->GetID(), c->GetID()});
    SetInts(*e, EA::StopFloorIDs::kAttributeID, {a->GetID(), 44, c->GetID()});
    SetInts(*e, EA::GoalPointFloorIDs::kAttributeID, {a->GetID(), a->GetID(), -1});
    SetInts(*e, EA::FloorConnectionTypes::kAttributeID, {0, 1, 3});
    e->GetAttribute(EA::BallGoalLineCount::kAttributeID)->SetValue(2);
    e->GetBody()->SetAttributeDataValue(EA::GoalPointPositions::kAttributeID,
                                        std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    const std::vector<ElevatorStopRecord> stops = e->GetStops();
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0].connectionType, 0);
    EXPECT_EQ(stops[0].goalPointFloorIds, (std::array<int, 2>{a->GetID(), a->GetID()}));
    EXPECT_EQ(stops[0].goalLine.end, Vec3d(4, 5, 6));
    EXPECT_EQ(stops[0].isBox, 0);
    EXPECT_EQ(stops[1].stopFloorId, 44);
    EXPECT_EQ(stops[1].goalPointFloorIds, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(stops[1].goalLine.start, Vec3d(7, 8, 9));
    EXPECT_EQ(stops[2].isBox, 1);
    // Beyond the shorter lists: a new stop's values.
    EXPECT_EQ(stops[3].stopFloorId, -1);
    EXPECT_EQ(stops[3].connectedFloorId, c->GetID());
    EXPECT_EQ(stops[3].connectionType, 3);
    EXPECT_EQ(stops[3].goalLine.start, Vec3d());
    EXPECT_EQ(stops[2].goalLine.start, Vec3d(13, 0, 0));
    EXPECT_EQ(e->GetStopGoalLines().size(), 2u) << "a tail of fewer than six numbers is no line";

    // Type 0 is in no walk, 3 in all; a missing type counts as 3.
    EXPECT_EQ(Walk(*e, 0), (std::vector<px::GlobalID>{c->GetGlobalID(), c->GetGlobalID()}));
    EXPECT_EQ(Walk(*e, 1), (std::vector<px::GlobalID>{c->GetGlobalID(), c->GetGlobalID()}));
    EXPECT_EQ(Walk(*e, 2), (std::vector<px::GlobalID>{c->GetGlobalID(), c->GetGlobalID()}));
    SetInts(*e, EA::FloorConnectionTypes::kAttributeID, {3, 1, 2, 0});
    EXPECT_EQ(Walk(*e, 0), (std::vector<px::GlobalID>{a->GetGlobalID(), c->GetGlobalID()}));
    EXPECT_EQ(Walk(*e, 1), std::vector<px::GlobalID>{a->GetGlobalID()});
    EXPECT_EQ(Walk(*e, 2), (std::vector<px::GlobalID>{a->GetGlobalID(), c->GetGlobalID()}));
}

// ------------------------------------------------------------ goal geometry

TEST(ElevatorActor, DoorLinesFromTheCornersPlainAndTransposed) {
    ElevatorActor e(px::GlobalID(), -1, "E");
    std::vector<LineSeg3d> ball, box;
    e.GetGoalLines(ball, box);
    ASSERT_EQ(ball.size(), 2u);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(ball[0].start, Vec3d(1, 0, 0.55));
    EXPECT_EQ(ball[0].end, Vec3d(1, 0, -0.55));
    EXPECT_EQ(ball[1].start, Vec3d(1, 10, 0.55));
    EXPECT_EQ(box[0].start, Vec3d(-1, 0, -0.55));

    SetBool(e, EA::GoalLineTransposed::kAttributeID, true);
    ball.clear();
    box.clear();
    e.GetGoalLines(ball, box);
    ASSERT_EQ(ball.size(), 2u);
    // Corners 1 -> 4 and 5 -> 0.
    EXPECT_EQ(ball[0].start, Vec3d(0.55, 0, -1));
    EXPECT_EQ(ball[0].end, Vec3d(-0.55, 0, -1));
    EXPECT_EQ(box[0].start, Vec3d(-0.55, 0, 1));
    EXPECT_EQ(box[0].end, Vec3d(0.55, 0, 1));
    EXPECT_EQ(e.GetBallGoalLines().size(), 2u);
    EXPECT_EQ(e.GetBoxGoalLines().size(), 2u);

    // Ten corners: positions 8 and 9 have no transposed place.
    e.GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID,
                                       std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1});
    EXPECT_EQ(e.GetBoxGoalLines().size(), 2u);
    SetBool(e, EA::GoalLineTransposed::kAttributeID, false);
    EXPECT_EQ(e.GetBoxGoalLines().size(), 3u);

    // Fewer than eight, or corners naming no vertex: no line from them.
    e.GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, std::vector<int>{0, 1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(e.GetBallGoalLines().empty());
    EXPECT_EQ(e.GetBallToBoxDistance(), 0.0);
    e.GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, std::vector<int>{0, 99, 2, 3, -4, 5, 6, 7});
    EXPECT_EQ(e.GetBallGoalLines().size(), 1u);
    EXPECT_EQ(e.GetBoxGoalLines().size(), 1u);
}

TEST(ElevatorActor, GoalPointsStandInFrontOfTheDoorOnEachFloor) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(-1, 0, 3, 5, 1.5));
    ElevatorActor* e = AddElevator(*store, "E");
    e->SetGeometry(MakeBox(Vec3d(0, 0, -2), Vec3d(2, 3, 0)).get(), false);
    const auto at = [e](double x, double y, double z) { return e->GetNearestVertexIndex(Vec3f(Vec3d(x, y, z))); };
    e->GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID,
                                        std::vector<int>{at(0, 0, 0), at(2, 0, 0), at(0, 3, 0), at(2, 3, 0),
                                                         at(2, 0, -2), at(0, 0, -2), at(2, 3, -2), at(0, 3, -2)});
    SetDouble(*e, EA::DoorWidth::kAttributeID, 1.0);
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {floor->GetGlobalID()});
    e->UpdateGoalPoints();
    const std::vector<double> points = BodyDoubles(*e, EA::GoalPointPositions::kAttributeID);
    ASSERT_EQ(points.size(), 6u);
    const std::vector<double> expected = {0.5, 1.52, 0.25, 1.5, 1.52, 0.25};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(points[i], expected[i], 1e-6) << i;
    EXPECT_EQ(IntsOf(*e, EA::StopFloorIDs::kAttributeID), std::vector<int>{floor->GetID()});
    EXPECT_EQ(e->GetAttributeData(EA::BallGoalLineCount::kAttributeID).GetInt(), 1);
    EXPECT_EQ(BodyDoubles(*e, EA::GoalVertexPositions::kAttributeID).size(), 24u);
    EXPECT_EQ(e->GetAttributeData(EA::InitialHeight::kAttributeID).GetDouble(), 0.0) << "the car's bottom";

    // The initial floor sets the initial height from its goal points.
    const int dirty = DirtyOf(*e);
    e->GetAttribute(EA::InitialFloor::kAttributeID)->SetData(GlobalIDAttributeData(floor->GetGlobalID()));
    EXPECT_NEAR(e->GetAttributeData(EA::InitialHeight::kAttributeID).GetDouble(), 1.5, 1e-6);
    EXPECT_EQ(e->GetCurrentFloorID(), floor->GetID());
    EXPECT_EQ(DirtyOf(*e), dirty) << "the initial floor does not change the network";
    SetDouble(*e, EA::DoorWidth::kAttributeID, 0.8);
    EXPECT_EQ(DirtyOf(*e), dirty + 1);
}

TEST(ElevatorActor, GoalPointHeightsFollowTheFloorSurface) {
    Store store;
    // A ramp rising along x under the ball door, and one too far away to be
    // hit below the goal points.
    const Vec3d a(0, 0, 0), b(4, 2, 0), c(4, 2, 5), d(0, 0, 5);
    FloorActor* ramp = AddFloor(
        *store, "Ramp",
        MeshGeometryHandle(new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6)));
    FloorActor* away =
        AddFloor(*store, "Away",
                 MeshGeometryHandle(new geometry::MeshGeometry(
                     std::vector<Tri3d>{Tri3d(Vec3d(10, 0, 10), Vec3d(14, 2, 14), Vec3d(14, 2, 10))}, 1e-6)));
    ElevatorActor* e = AddElevator(*store, "E");
    e->SetGeometry(MakeBox(Vec3d(0, 0, -2), Vec3d(2, 3, 0)).get(), false);
    const auto at = [e](double x, double y, double z) { return e->GetNearestVertexIndex(Vec3f(Vec3d(x, y, z))); };
    e->GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID,
                                        std::vector<int>{at(0, 0, 0), at(2, 0, 0), at(0, 3, 0), at(2, 3, 0),
                                                         at(2, 0, -2), at(0, 0, -2), at(2, 3, -2), at(0, 3, -2)});
    SetDouble(*e, EA::DoorWidth::kAttributeID, 1.0);
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {ramp->GetGlobalID(), away->GetGlobalID()});
    e->UpdateGoalPoints();
    const std::vector<double> p = BodyDoubles(*e, EA::GoalPointPositions::kAttributeID);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_NEAR(p[1], 0.25 + 0.02, 1e-5);
    EXPECT_NEAR(p[4], 0.75 + 0.02, 1e-5);
    // Nothing below either point: the middle of the floor's height range.
    EXPECT_NEAR(p[7], 1.0 + 0.02, 1e-9);
    EXPECT_NEAR(p[10], 1.0 + 0.02, 1e-9);
}

TEST(ElevatorActor, HandEditedCornerListsPlaceNothing) {
    Building b;
    ElevatorActor* e = b.elevator;
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID()});
    SetIds(*e, EA::SecondaryFloors::kAttributeID, {b.westGround->GetGlobalID()});
    e->UpdateGoalPoints();
    ASSERT_EQ(BodyDoubles(*e, EA::GoalPointPositions::kAttributeID).size(), 12u);
    for (const std::vector<int>& corners : {std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{0, 1, 2, 3, 99, 5},
                                            std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7}}) {
        e->GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, corners);
        e->UpdateGoalPoints();
        EXPECT_TRUE(BodyDoubles(*e, EA::GoalPointPositions::kAttributeID).empty());
        EXPECT_TRUE(IntsOf(*e, EA::StopFloorIDs::kAttributeID).empty());
        EXPECT_EQ(e->GetAttributeData(EA::BallGoalLineCount::kAttributeID).GetInt(), 0);
    }
    // Positions only for the entries that name a vertex.
    EXPECT_EQ(BodyDoubles(*e, EA::GoalVertexPositions::kAttributeID).size(), 21u);
}

TEST(ElevatorActor, CornersComeFromThePrincipalAxesWithoutEightPositions) {
    ElevatorActor e(px::GlobalID(), -1, "E");
    // Car and corner indices together, as a file holds them.
    e.SetGeometry(MakeBox(Vec3d(-1, 0, -2), Vec3d(1, 3, 2)).get(), false);
    e.GetBody()->SetAttributeDataValue(EA::GoalVertexPositions::kAttributeID, std::vector<double>{1, 2, 3});
    e.RebuildGoalVertexIndices();
    const std::vector<int> indices = BodyInts(e, EA::GoalVertexIndices::kAttributeID);
    ASSERT_EQ(indices.size(), 8u);
    EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), 8u) << "eight different corners";
    for (const int position : {0, 1, 4, 5}) EXPECT_EQ(CornerAt(e, position).y, 0.0) << position;
    for (const int position : {2, 3, 6, 7}) EXPECT_EQ(CornerAt(e, position).y, 3.0) << position;
    // Each top corner stands over its bottom corner; each door spans one side.
    for (const int position : {0, 1, 4, 5}) {
        EXPECT_EQ(CornerAt(e, position).x, CornerAt(e, position + 2).x) << position;
        EXPECT_EQ(CornerAt(e, position).z, CornerAt(e, position + 2).z) << position;
    }
    const Vec3d ballSide = CornerAt(e, 0) - CornerAt(e, 1);
    const Vec3d boxSide = CornerAt(e, 4) - CornerAt(e, 5);
    EXPECT_TRUE(CornerAt(e, 0).x == CornerAt(e, 1).x || CornerAt(e, 0).z == CornerAt(e, 1).z);
    EXPECT_NEAR(ballSide.Dot(boxSide), -ballSide.LengthSquared(), 1e-9) << "opposite doors, wound alike";

    // With the eight recorded positions the doors come back where they were,
    // also after the car moved.
    ElevatorActor f(px::GlobalID(), -1, "F");
    const std::vector<int> before = BodyInts(f, EA::GoalVertexIndices::kAttributeID);
    std::vector<double> positions;
    for (int i = 0; i < 8; ++i) {
        const Vec3d v = CornerAt(f, i);
        positions.insert(positions.end(), {v.x + 0.3, v.y, v.z - 0.2});
    }
    f.GetBody()->SetAttributeDataValue(EA::GoalVertexPositions::kAttributeID, positions);
    f.GetBody()->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, std::vector<int>{});
    f.RebuildGoalVertexIndices();
    EXPECT_EQ(BodyInts(f, EA::GoalVertexIndices::kAttributeID), before);
}

TEST(ElevatorActor, AFreshCarMeshRebuildsTheCornersAndAResetDropsThem) {
    ElevatorActor e(px::GlobalID(), -1, "E");
    const MeshGeometryHandle wide = MakeBox(Vec3d(-3, 0, -1), Vec3d(3, 4, 1));
    e.SetGeometry(wide.get(), true);
    const std::vector<int> indices = BodyInts(e, EA::GoalVertexIndices::kAttributeID);
    ASSERT_EQ(indices.size(), 8u);
    EXPECT_EQ(CornerAt(e, 2).y, 4.0);

    e.GetBody()->SetAttributeDataValue(EA::GoalPointPositions::kAttributeID, std::vector<double>{1, 2, 3, 4, 5, 6});
    e.ResetGeometry(ElevatorActor::GetDefaultCarMesh().get());
    EXPECT_EQ(e.GetBody()->GetGeometry(), ElevatorActor::GetDefaultCarMesh().get());
    EXPECT_TRUE(BodyDoubles(e, EA::GoalPointPositions::kAttributeID).empty());
    EXPECT_TRUE(BodyDoubles(e, EA::GoalVertexPositions::kAttributeID).empty());
    // The reset shape is a new topology: its corners come back from the mesh.
    EXPECT_EQ(BodyInts(e, EA::GoalVertexIndices::kAttributeID).size(), 8u);
    EXPECT_EQ(CornerAt(e, 2).y, 10.0);
}

// ------------------------------------------------------------ floor connections

TEST(ElevatorActor, RebuildConnectsEachStopToItsFloor) {
    Building b;
    ElevatorActor* e = b.elevator;
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID(), b.upper->GetGlobalID()});
    SetIds(*e, EA::SecondaryFloors::kAttributeID, {b.westUpper->GetGlobalID()});
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::StopFloorIDs::kAttributeID),
              (std::vector<int>{b.ground->GetID(), b.upper->GetID(), b.westUpper->GetID()}));
    EXPECT_EQ(IntsOf(*e, EA::ConnectedFloorIDs::kAttributeID),
              (std::vector<int>{b.ground->GetID(), b.upper->GetID(), b.westUpper->GetID()}));
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(IntsOf(*e, EA::GoalPointFloorIDs::kAttributeID),
              (std::vector<int>{b.ground->GetID(), b.ground->GetID(), b.upper->GetID(), b.upper->GetID(),
                                b.westUpper->GetID(), b.westUpper->GetID()}));
    EXPECT_EQ(e->GetAttributeData(EA::BallGoalLineCount::kAttributeID).GetInt(), 2);
    for (const FloorActor* floor : {b.ground, b.upper, b.westUpper}) {
        EXPECT_TRUE(floor->IsConnectedIn(e->GetGlobalID())) << floor->GetName();
        EXPECT_TRUE(floor->IsConnectedOut(e->GetGlobalID())) << floor->GetName();
    }
    EXPECT_FALSE(b.westGround->IsConnectedIn(e->GetGlobalID()));
    const std::vector<ElevatorStopRecord> stops = e->GetStops();
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[2].isBox, 1);
    EXPECT_NEAR(stops[1].goalLine.start.y, 4.02, 1e-6);

    // A second rebuild withdraws and enters the same connections.
    const int dirty = DirtyOf(*b.ground);
    e->RebuildNetwork();
    EXPECT_TRUE(b.ground->IsConnectedIn(e->GetGlobalID()));
    EXPECT_TRUE(b.ground->IsConnectedOut(e->GetGlobalID()));
    EXPECT_EQ(Walk(*b.ground, 0), std::vector<px::GlobalID>{e->GetGlobalID()});
    EXPECT_GT(DirtyOf(*b.ground), dirty);

    // Dropping a floor from the list takes the elevator off it.
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID()});
    e->RebuildNetwork();
    EXPECT_FALSE(b.upper->IsConnectedIn(e->GetGlobalID()));
    EXPECT_FALSE(b.upper->IsConnectedOut(e->GetGlobalID()));
    EXPECT_EQ(IntsOf(*e, EA::ConnectedFloorIDs::kAttributeID),
              (std::vector<int>{b.ground->GetID(), b.westUpper->GetID()}));
}

TEST(ElevatorActor, DirectedFloorsAndControlTypesSetTheConnectionTypes) {
    Building b;
    ElevatorActor* e = b.elevator;
    SetBool(*e, EA::FloorsInOutEnabled::kAttributeID, true);
    SetIds(*e, EA::PrimaryFloorsIn::kAttributeID, {b.ground->GetGlobalID()});
    SetIds(*e, EA::PrimaryFloorsOut::kAttributeID, {b.upper->GetGlobalID(), b.ground->GetGlobalID()});
    SetIds(*e, EA::SecondaryFloorsOut::kAttributeID, {b.westUpper->GetGlobalID()});
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), (std::vector<int>{3, 2, 2}));
    EXPECT_TRUE(b.upper->IsConnectedIn(e->GetGlobalID()));
    EXPECT_FALSE(b.upper->IsConnectedOut(e->GetGlobalID()));

    // Ordered list: only the listed floors are served.
    SetBool(*e, EA::FloorsInOutEnabled::kAttributeID, false);
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {b.ground->GetGlobalID(), b.upper->GetGlobalID()});
    SetEnum(*e, EA::DriverType::kAttributeID, ElevatorDriverEnums::ElevatorDriverList);
    SetIds(*e, EA::OrderedFloors::kAttributeID, {b.upper->GetGlobalID()});
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), (std::vector<int>{0, 3}));
    EXPECT_EQ(IntsOf(*e, EA::ConnectedFloorIDs::kAttributeID), (std::vector<int>{-1, b.upper->GetID()}));
    EXPECT_FALSE(b.ground->IsConnectedIn(e->GetGlobalID()));
    EXPECT_FALSE(b.ground->IsConnectedOut(e->GetGlobalID()));

    // Shuttle: ordered floors board, destinations alight, both keep both.
    SetEnum(*e, EA::DriverType::kAttributeID, ElevatorDriverEnums::ElevatorDriverShuttle);
    SetIds(*e, EA::OrderedFloors::kAttributeID, {b.ground->GetGlobalID(), b.westUpper->GetGlobalID()});
    SetIds(*e, EA::DestinationFloors::kAttributeID, {b.upper->GetGlobalID(), b.westUpper->GetGlobalID()});
    SetIds(*e, EA::SecondaryFloors::kAttributeID, {b.westUpper->GetGlobalID()});
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(b.upper->IsConnectedOut(e->GetGlobalID()));
    EXPECT_TRUE(b.upper->IsConnectedIn(e->GetGlobalID()));

    // A bank decides for its elevators: without one known, no restriction.
    e->SetBank(MakeId(50));
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), (std::vector<int>{3, 3, 3}));
}

TEST(ElevatorActor, GoalLinesOverTwoFloorsOrNoneConnectNowhere) {
    Store store;
    // The ball door's goal line at x = 1.25 runs from z = 0.55 to -0.55;
    // each floor holds one end.
    FloorActor* north = AddFloor(*store, "North", MakePlate(1, 0, 6, 3));
    FloorActor* south = AddFloor(*store, "South", MakePlate(1, -3, 6, 0));
    ElevatorActor* e = AddElevator(*store, "E");
    SetIds(*e, EA::PrimaryFloors::kAttributeID, {north->GetGlobalID(), MakeId(90)});
    e->RebuildNetwork();
    EXPECT_EQ(IntsOf(*e, EA::StopFloorIDs::kAttributeID), std::vector<int>{north->GetID()});
    EXPECT_EQ(IntsOf(*e, EA::ConnectedFloorIDs::kAttributeID), std::vector<int>{-1});
    EXPECT_EQ(IntsOf(*e, EA::FloorConnectionTypes::kAttributeID), std::vector<int>{3});
    EXPECT_EQ(IntsOf(*e, EA::GoalPointFloorIDs::kAttributeID), (std::vector<int>{north->GetID(), -1}));
    EXPECT_TRUE(Walk(*north, 0).empty());
    EXPECT_TRUE(Walk(*south, 0).empty());
}

// ------------------------------------------------------------ rules

TEST(ElevatorActor, AttributesApplyByControlTypeBankAndSwitches) {
    ElevatorActor e(px::GlobalID(), -1, "E");
    const auto on = [&e](int id) { return e.IsAttributeEnabled(id); };
    struct Case {
        int driver;
        bool up, ordered, idle, destinations;
    };
    for (const Case& c :
         {Case{2, true, false, false, false}, Case{3, false, false, true, false}, Case{4, false, true, true, true},
          Case{5, false, true, false, false}, Case{0, false, false, false, false}}) {
        SetEnum(e, EA::DriverType::kAttributeID, static_cast<ElevatorDriverEnums::ElevatorDriverType>(c.driver));
        EXPECT_EQ(on(EA::InitialDirectionUp::kAttributeID), c.up) << c.driver;
        EXPECT_EQ(on(EA::OrderedFloors::kAttributeID), c.ordered) << c.driver;
        EXPECT_EQ(on(EA::RepeatBounce::kAttributeID), c.ordered) << c.driver;
        EXPECT_EQ(on(EA::SortType::kAttributeID), c.ordered) << c.driver;
        EXPECT_EQ(on(EA::DoorsOpenOnIdle::kAttributeID), c.idle) << c.driver;
        EXPECT_EQ(on(EA::ReturnToRestOnIdle::kAttributeID), c.idle) << c.driver;
        EXPECT_EQ(on(EA::DestinationFloors::kAttributeID), c.destinations) << c.driver;
    }
    // A bank that names nothing still takes the control settings over.
    SetBool(e, EA::GateTestEnabled::kAttributeID, true);
    EXPECT_TRUE(on(EA::GateTestCost::kAttributeID));
    SetBool(e, EA::DoorsOpenOnIdle::kAttributeID, true);
    e.GetAttribute(EA::Bank::kAttributeID)->SetData(GlobalIDAttributeData(MakeId(5)));
    EXPECT_TRUE(e.HasBank());
    EXPECT_EQ(e.GetBank(), nullptr);
    EXPECT_FALSE(on(EA::OrderedFloors::kAttributeID));
    EXPECT_FALSE(on(EA::DestinationFloors::kAttributeID));
    EXPECT_FALSE(on(EA::DoorsOpenOnIdle::kAttributeID));
    EXPECT_FALSE(on(EA::GateTestCost::kAttributeID));
    EXPECT_TRUE(e.GetEffectiveDoorsOpenOnIdle());
    EXPECT_FALSE(e.GetEffectiveReturnToRestOnIdle());

    EXPECT_TRUE(on(EA::PrimaryFloors::kAttributeID));
    EXPECT_FALSE(on(EA::PrimaryFloorsIn::kAttributeID));
    SetBool(e, EA::FloorsInOutEnabled::kAttributeID, true);
    EXPECT_FALSE(on(EA::SecondaryFloors::kAttributeID));
    EXPECT_TRUE(on(EA::SecondaryFloorsOut::kAttributeID));

    EXPECT_FALSE(on(EA::CycleDurationValue::kAttributeID));
    SetBool(e, EA::CycleDurationAutoEnabled::kAttributeID, false);
    EXPECT_TRUE(on(EA::CycleDurationValue::kAttributeID));

    const bool count[] = {true, false, false}, area[] = {false, false, true}, radius[] = {false, true, true};
    for (int type = 0; type < 3; ++type) {
        SetEnum(e, EA::CapacityType::kAttributeID, static_cast<ElevatorActorEnums::CapacityType>(type));
        EXPECT_EQ(on(EA::CapacityCount::kAttributeID), count[type]) << type;
        EXPECT_EQ(on(EA::CapacityArea::kAttributeID), area[type]) << type;
        EXPECT_EQ(on(EA::CapacityAgentRadius::kAttributeID), radius[type]) << type;
    }

    EXPECT_FALSE(on(EA::ControlFlowInType::kAttributeID));
    EXPECT_FALSE(on(EA::ControlFlowInRate::kAttributeID));
    EXPECT_TRUE(on(EA::ControlFlowOutRatePerMeter::kAttributeID));
    EXPECT_FALSE(on(EA::ControlFlowOutRate::kAttributeID));
    SetEnum(e, EA::ControlFlowOutType::kAttributeID, px::FlowRateAbsolute);
    EXPECT_TRUE(on(EA::ControlFlowOutRate::kAttributeID));
    SetBool(e, EA::ControlFlowInEnabled::kAttributeID, true);
    EXPECT_TRUE(on(EA::ControlFlowInType::kAttributeID));
    EXPECT_TRUE(on(EA::ControlFlowInRate::kAttributeID));
    EXPECT_FALSE(on(EA::ControlFlowInRatePerMeter::kAttributeID));
}

TEST(ElevatorActor, FlowRatesInAgentsPerSecond) {
    ElevatorActor e(px::GlobalID(), -1, "E");
    SetDouble(e, EA::ControlFlowInRate::kAttributeID, 30.0);
    EXPECT_EQ(e.GetFlowInRate(), -1.0f);
    SetBool(e, EA::ControlFlowInEnabled::kAttributeID, true);
    EXPECT_EQ(e.GetFlowInRate(), 0.5f);
    SetEnum(e, EA::ControlFlowInType::kAttributeID, px::FlowRatePerMeter);
    SetDouble(e, EA::ControlFlowInRatePerMeter::kAttributeID, 60.0);
    SetDouble(e, EA::DoorWidth::kAttributeID, 1.5);
    EXPECT_EQ(e.GetFlowInRate(), 1.5f);
    SetEnum(e, EA::ControlFlowOutType::kAttributeID, px::FlowRateAbsolute);
    SetDouble(e, EA::ControlFlowOutRate::kAttributeID, 90.0);
    EXPECT_EQ(e.GetFlowOutRate(), 1.5f);
}

TEST(ElevatorActor, ChangesThatMarkTheNetwork) {
    Store store;
    ElevatorActor* e = AddElevator(*store, "E");
    auto* group = AddGroup(*store, "G");
    int dirty = DirtyOf(*e);
    const auto expectDirty = [&](bool raised, const char* what) {
        if (raised) ++dirty;
        EXPECT_EQ(DirtyOf(*e), dirty) << what;
    };
    SetBool(*e, EA::FloorsInOutEnabled::kAttributeID, true);
    expectDirty(true, "directed floors");
    SetBool(*e, EA::GoalLineTransposed::kAttributeID, true);
    expectDirty(true, "transposed");
    SetEnum(*e, EA::DriverType::kAttributeID, ElevatorDriverEnums::ElevatorDriverShuttle);
    expectDirty(true, "control type");
    SetIds(*e, EA::DestinationFloors::kAttributeID, {group->GetGlobalID()});
    expectDirty(true, "destinations");
    SetDouble(*e, EA::MaxSpeed::kAttributeID, 2.0);
    expectDirty(false, "speed");
    e->GetAttribute(EA::Bank::kAttributeID)->SetData(GlobalIDAttributeData(MakeId(3)));
    expectDirty(true, "bank");
    e->ClearBank(MakeId(4));
    EXPECT_TRUE(e->HasBank()) << "another bank's GlobalID";
    e->ClearBank(MakeId(3));
    EXPECT_FALSE(e->HasBank());
    EXPECT_FALSE(e->HasStateFlag(SimObject::FlagUpdateGuard));
    expectDirty(false, "a bank dropping the elevator");
    e->SetBank(MakeId(8));
    EXPECT_EQ(e->GetAttributeData(EA::Bank::kAttributeID).GetGlobalID(), MakeId(8));
    EXPECT_FALSE(e->HasStateFlag(SimObject::FlagUpdateGuard));
    expectDirty(false, "a bank taking the elevator");

    // Members of a listed group: counted while the list applies. The lists
    // hear of groups that hold a floor.
    FloorActor* one = AddFloor(*store, "One", MakePlate(0, 0, 1, 1));
    FloorActor* two = AddFloor(*store, "Two", MakePlate(0, 0, 1, 1));
    group->SetMembers({one->GetGlobalID()});
    Settings settings;
    e->Init(&settings);
    group->Init(&settings);
    dirty = DirtyOf(*e);
    group->SetMembers({two->GetGlobalID()});
    expectDirty(true, "a destination group's members");
    SetEnum(*e, EA::DriverType::kAttributeID, ElevatorDriverEnums::ElevatorDriverCallAnswer);
    expectDirty(true, "control type");
    group->SetMembers({one->GetGlobalID()});
    expectDirty(false, "destinations do not apply");
    SetIds(*e, EA::PrimaryFloorsIn::kAttributeID, {group->GetGlobalID()});
    expectDirty(true, "ball floors in");
    group->SetMembers({two->GetGlobalID()});
    expectDirty(true, "a directed list's group");
    SetBool(*e, EA::FloorsInOutEnabled::kAttributeID, false);
    expectDirty(true, "directed floors");
    group->SetMembers({one->GetGlobalID(), two->GetGlobalID()});
    expectDirty(false, "directed lists do not apply");
}

// ------------------------------------------------------------ validation

namespace {

// An elevator whose stops the test writes directly.
struct StopFixture {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(0, 0, 1, 1));
    FloorActor* b = AddFloor(*store, "B", MakePlate(0, 0, 1, 1));
    FloorActor* c = AddFloor(*store, "C", MakePlate(0, 0, 1, 1));
    ElevatorActor* e = AddElevator(*store, "E");

    void SetStops(const std::vector<int>& floors, const std::vector<int>& connected, const std::vector<int>& types) {
        SetInts(*e, EA::StopFloorIDs::kAttributeID, floors);
        SetInts(*e, EA::ConnectedFloorIDs::kAttributeID, connected);
        SetInts(*e, EA::FloorConnectionTypes::kAttributeID, types);
    }
    IssueSet Validate(bool* result = nullptr) {
        IssueSet issues;
        const bool ok = e->Validate(issues);
        if (result != nullptr) *result = ok;
        return issues;
    }
};

std::string Summary(const IssueSet& issues, std::size_t i, const Store& store) {
    return issues.GetIssues()[i]->Compile(store.db).summary;
}

}  // namespace

TEST(ElevatorActor, TooFewActiveStopsAndOneWayStops) {
    StopFixture f;
    const int a = f.a->GetID(), b = f.b->GetID();
    bool ok = true;
    IssueSet issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Codes(issues), std::vector<int>{ElevatorIssue::ActiveStopCount});
    EXPECT_EQ(Summary(issues, 0, f.store), "Elevator does not have any active stops");

    // Two stops on one floor are one active floor.
    f.SetStops({a, a}, {a, a}, {3, 3});
    issues = f.Validate();
    EXPECT_EQ(Codes(issues), std::vector<int>{ElevatorIssue::ActiveStopCount});
    EXPECT_EQ(issues.GetIssues()[0]->GetData("FloorCount").GetInt(), 1);
    EXPECT_EQ(Summary(issues, 0, f.store), "Elevator has only 1 active stop");

    // Two alighting-only stops: no way in, and nothing checked after that.
    f.SetStops({a, b}, {a, b}, {2, 2});
    SetDouble(*f.e, EA::DoorWidth::kAttributeID, 0.0);
    issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Codes(issues), std::vector<int>{ElevatorIssue::NoInboundStops});
    EXPECT_EQ(Summary(issues, 0, f.store), "Elevator has no inbound stops");
    f.SetStops({a, b}, {a, b}, {1, 1});
    EXPECT_EQ(Codes(f.Validate()), std::vector<int>{ElevatorIssue::NoOutboundStops});
    // One alighting-only stop is no direction problem, only too few floors.
    f.SetStops({a}, {a}, {2});
    EXPECT_EQ(Codes(f.Validate()), std::vector<int>{ElevatorIssue::ActiveStopCount});

    // A disabled floor's stop counts for nothing.
    f.SetStops({a, b, b}, {a, b, b}, {3, 2, 2});
    SetDouble(*f.e, EA::DoorWidth::kAttributeID, 1.0);
    EXPECT_TRUE(f.e->Validate(issues));
    f.b->SetEnabled(false);
    EXPECT_EQ(Codes(f.Validate()), std::vector<int>{ElevatorIssue::ActiveStopCount});
}

TEST(ElevatorActor, StopsWithoutAFloorAreNetworkIssues) {
    StopFixture f;
    const int a = f.a->GetID(), b = f.b->GetID();
    f.SetStops({a, b, 77}, {a, -1, -1}, {3, 3, 1});
    bool ok = true;
    const IssueSet issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Codes(issues), (std::vector<int>{NetworkIssue::GoalLineNotOnFloor, NetworkIssue::GoalLineNotOnFloor}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("GoalLineType").GetString(), "Elevator stop");
    EXPECT_EQ(issues.GetIssues()[0]->GetData("GoalLineName").GetString(), "B");
    EXPECT_EQ(issues.GetIssues()[0]->GetData("Floor").GetGlobalID(), f.b->GetGlobalID());
    EXPECT_EQ(issues.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), f.e->GetGlobalID());
    EXPECT_EQ(issues.GetIssues()[1]->GetData("GoalLineName").GetString(), "<unknown>");
    EXPECT_FALSE(issues.GetIssues()[1]->GetData("Floor").GetGlobalID().IsValid());
}

TEST(ElevatorActor, FloorsOnBothSidesAndTheRestFloor) {
    StopFixture f;
    const int a = f.a->GetID(), b = f.b->GetID();
    f.SetStops({a, b}, {a, b}, {3, 3});
    SetIds(*f.e, EA::PrimaryFloors::kAttributeID, {f.a->GetGlobalID(), f.b->GetGlobalID(), f.c->GetGlobalID()});
    SetIds(*f.e, EA::SecondaryFloors::kAttributeID, {f.c->GetGlobalID(), f.b->GetGlobalID()});
    IssueSet issues = f.Validate();
    ASSERT_EQ(Codes(issues), (std::vector<int>{ElevatorIssue::DuplicateStop, ElevatorIssue::DuplicateStop}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("Floor").GetGlobalID(), f.c->GetGlobalID());
    EXPECT_EQ(issues.GetIssues()[1]->GetData("Floor").GetGlobalID(), f.b->GetGlobalID());
    CompiledIssue out = issues.GetIssues()[0]->Compile(f.store.db);
    EXPECT_EQ(out.title, "E");
    EXPECT_EQ(out.summary, "Duplicate stop C");
    EXPECT_EQ(out.description,
              "The floor C is listed as both a ball and box stop. A floor can only be used for one stop.");
    f.c->SetEnabled(false);
    EXPECT_EQ(Codes(f.Validate()), std::vector<int>{ElevatorIssue::DuplicateStop});

    SetIds(*f.e, EA::SecondaryFloors::kAttributeID, {});
    f.c->SetEnabled(true);
    bool ok = false;
    EXPECT_TRUE(f.Validate(&ok).GetIssues().empty());
    EXPECT_TRUE(ok);
    // The generic reference check reports a rest floor that names nothing
    // or a disabled floor; the elevator reports only an enabled floor it
    // does not stop at.
    const auto restIssues = [&f] {
        const std::vector<int> codes = Codes(f.Validate());
        return std::count(codes.begin(), codes.end(), ElevatorIssue::UnknownRestStop);
    };
    for (const auto& [rest, expected] :
         std::vector<std::pair<px::GlobalID, int>>{{f.c->GetGlobalID(), 1}, {f.a->GetGlobalID(), 0}, {MakeId(66), 0}}) {
        f.e->GetAttribute(EA::InitialFloor::kAttributeID)->SetData(GlobalIDAttributeData(rest));
        EXPECT_EQ(restIssues(), expected);
    }
    f.e->GetAttribute(EA::InitialFloor::kAttributeID)->SetData(GlobalIDAttributeData(f.c->GetGlobalID()));
    issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Codes(issues), std::vector<int>{ElevatorIssue::UnknownRestStop});
    f.c->SetEnabled(false);
    EXPECT_EQ(restIssues(), 0) << "a disabled rest floor";
    f.c->SetEnabled(true);
    issues = f.Validate();
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    out = issues.GetIssues()[0]->Compile(f.store.db);
    EXPECT_EQ(out.summary, "Unknown rest stop C");
    EXPECT_EQ(out.description,
              "The rest stop C is not one of the connected ball or box floors serviced by the elevator.");
}

TEST(ElevatorActor, ValueRangesOfTheCarAndItsDoors) {
    StopFixture f;
    f.SetStops({f.a->GetID(), f.b->GetID()}, {f.a->GetID(), f.b->GetID()}, {3, 3});
    SetDouble(*f.e, EA::DoorWidth::kAttributeID, 0.0);
    SetDouble(*f.e, EA::DoorOpeningDuration::kAttributeID, 0.0);
    SetDouble(*f.e, EA::MaxJerk::kAttributeID, -1.0);
    SetDouble(*f.e, EA::CycleDurationValue::kAttributeID, 0.005);
    bool ok = true;
    IssueSet issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Codes(issues), (std::vector<int>{AttributeIssue::BelowMinimum, AttributeIssue::BelowMinimum}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrElevatorActorDoorWidth");
    EXPECT_EQ(issues.GetIssues()[1]->GetData("AttributeName").GetString(), "AttrElevatorActorMaxJerk");
    SetBool(*f.e, EA::CycleDurationAutoEnabled::kAttributeID, false);
    issues = f.Validate();
    ASSERT_EQ(issues.GetIssues().size(), 3u);
    EXPECT_EQ(issues.GetIssues()[2]->GetData("AttributeName").GetString(), "AttrElevatorActorCycleDurationValue");

    // A value that is not a number is out of every range.
    SetDouble(*f.e, EA::DoorWidth::kAttributeID, 1.0);
    SetDouble(*f.e, EA::MaxJerk::kAttributeID, 1.0);
    SetDouble(*f.e, EA::CycleDurationValue::kAttributeID, 1.0);
    SetDouble(*f.e, EA::MaxSpeed::kAttributeID, std::numeric_limits<double>::quiet_NaN());
    issues = f.Validate(&ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Codes(issues), std::vector<int>{AttributeIssue::BelowMinimum});
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrElevatorActorMaxSpeed");
}

// ------------------------------------------------------------ the issue catalogue

TEST(ElevatorIssue, CatalogueTextsAndValues) {
    Store store;
    auto* a = store->AddObject(modeltest::MakeObject("A"));
    auto* c = store->AddObject(modeltest::MakeObject("C"));
    const ElevatorIssue::Ptr bypass =
        ElevatorIssue::MakeBypassRouteConflict({a->GetGlobalID(), MakeId(200), c->GetGlobalID()});
    EXPECT_EQ(bypass->GetCode(), 15006);
    EXPECT_EQ(bypass->GetCategory(), 3);
    const CompiledIssue out = bypass->Compile(store.db);
    EXPECT_EQ(out.summary, "'Bypass Route' references stops or elevators used by the bank");
    EXPECT_EQ(out.description, "Invalid objects: A,<unknown>,C");

    const ElevatorIssue::Ptr unknown = ElevatorIssue::MakeUnknownRestStop(MakeId(201));
    const CompiledIssue rest = unknown->Compile(store.db);
    EXPECT_EQ(rest.summary, "Unknown rest stop <unknown>");
    EXPECT_EQ(ElevatorIssue::MakeActiveStopCount(0)->GetData("FloorCount").GetInt(), 0);
    EXPECT_EQ(ElevatorIssue::MakeNoOutboundStops()->GetCode(), 15003);
    EXPECT_EQ(ElevatorIssue::MakeDuplicateStop(MakeId(2))->GetData("Floor").GetGlobalID(), MakeId(2));

    ElevatorIssue other(15007);
    const CompiledIssue none = other.Compile(store.db);
    EXPECT_TRUE(none.summary.empty());
    EXPECT_TRUE(none.description.empty());
}

// ------------------------------------------------------------ in a project

TEST(ElevatorActor, OpeningAProjectConnectsElevatorsAndServersToTheirFloors) {
    projecttest::FunctionSource source([](ObjectDB& db, Settings&, IssueSet&) {
        FloorActor* ground = AddFloor(db, "Ground", MakePlate(1, -3, 6, 3, 0));
        FloorActor* upper = AddFloor(db, "Upper", MakePlate(1, -3, 6, 3, 4));
        ElevatorActor* lift = AddElevator(db, "Lift");
        SetIds(*lift, EA::PrimaryFloors::kAttributeID, {ground->GetGlobalID(), upper->GetGlobalID()});
        auto* server =
            static_cast<ServerActor*>(db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "Desk")));
        server->Translate(Vec3d(3, 4, 0));
    });
    Project project;
    IssueSet issues;
    project.OpenFromData(source, issues);
    ObjectDB& db = *project.GetObjectDB();
    auto* ground = db.GetObject<FloorActor>(std::string("Ground"));
    auto* upper = db.GetObject<FloorActor>(std::string("Upper"));
    auto* lift = db.GetObject<ElevatorActor>(std::string("Lift"));
    auto* server = db.GetObject<ServerActor>(std::string("Desk"));
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(IntsOf(*lift, EA::ConnectedFloorIDs::kAttributeID), (std::vector<int>{ground->GetID(), upper->GetID()}));
    EXPECT_EQ(Walk(*ground, 0), std::vector<px::GlobalID>{lift->GetGlobalID()});
    EXPECT_EQ(server->GetAttributeData(ServerAttr::Floor::kAttributeID).GetGlobalID(), upper->GetGlobalID());
    EXPECT_TRUE(upper->IsConnectedOut(server->GetGlobalID()));
    EXPECT_TRUE(upper->IsConnectedIn(lift->GetGlobalID()));
    IssueSet check;
    EXPECT_TRUE(lift->Validate(check)) << (check.GetIssues().empty() ? 0 : check.GetIssues()[0]->GetCode());
    EXPECT_TRUE(server->Validate(check));
}
