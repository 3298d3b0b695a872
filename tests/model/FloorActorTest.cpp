#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "core/XmlTree.h"
#include "math/Segment3d.h"
#include "model/Settings.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/attrs/FloorAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

using actortest::DirtyOf;
using modeltest::MakeId;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

std::vector<px::GlobalID> Walk(const FloorActor& floor, int which) {
    std::vector<px::GlobalID> ids;
    const auto add = [&ids](const px::GlobalID& id) { ids.push_back(id); };
    if (which == 0) floor.ForEachNetworkConnectedGlobalID(add);
    if (which == 1) floor.ForEachNetworkConnectedInGlobalID(add);
    if (which == 2) floor.ForEachNetworkConnectedOutGlobalID(add);
    return ids;
}

}  // namespace

// ------------------------------------------------------------ the floor

TEST(FloorActor, NewFloorsShareTheTenMetreSquareAndCloneToDefaults) {
    FloorActor first(px::GlobalID(), -1, "F1");
    FloorActor second(px::GlobalID(), -1, "F2");
    EXPECT_EQ(first.GetActorType(), 2);
    EXPECT_EQ(first.GetObjectSubType(), 2);
    EXPECT_EQ(first.GetTypeKey(), "FloorActor");
    EXPECT_EQ(first.AsWalkableActor(), &first);
    EXPECT_EQ(first.AsCEActor(), nullptr);
    EXPECT_TRUE(first.CanBePrimaryZoneMember());
    EXPECT_FALSE(first.CanBeSecondaryZoneMember());
    EXPECT_EQ(first.GetBody()->GetGeometryAtIndex(0), GetDefaultFloorGeometry().get());
    EXPECT_EQ(second.GetBody()->GetGeometryAtIndex(0), first.GetBody()->GetGeometryAtIndex(0));
    const auto box = first.GetBody()->GetGeometryAtIndex(0)->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-5, 0, -5));
    EXPECT_EQ(box.max, Vec3d(5, 0, 5));
    ASSERT_NE(first.GetWalkableSurface(), nullptr);
    EXPECT_NE(first.GetWalkableSurface(), second.GetWalkableSurface());
    EXPECT_EQ(first.GetAttribute(FloorAttr::ConnectedIn::kAttributeID)->GetFlags(), 0x236u);
    EXPECT_EQ(first.GetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID)->GetFlags(), 0x140u);
    EXPECT_EQ(first.GetAttribute(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID), nullptr);
    EXPECT_TRUE(first.IsEnabled());

    first.Translate(Vec3d(1, 0, 0));
    const std::unique_ptr<SimObject> clone = first.Clone();
    auto* floor = static_cast<FloorActor*>(clone.get());
    EXPECT_EQ(floor->GetName(), "");
    EXPECT_EQ(floor->GetID(), -1);
    EXPECT_EQ(floor->GetBody()->GetGeometryAtIndex(0), GetDefaultFloorGeometry().get());
}

TEST(FloorActor, ConnectionEditsMarkTheFloorDirtyOnlyWhenTheyChangeSomething) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    const px::GlobalID a = MakeId(7), b = MakeId(3);
    int dirty = DirtyOf(*floor);
    floor->AddConnectedIn(a);
    EXPECT_EQ(DirtyOf(*floor), ++dirty);
    floor->AddConnectedIn(a);
    EXPECT_EQ(DirtyOf(*floor), dirty) << "already listed";
    floor->RemoveConnectedOut(a);
    EXPECT_EQ(DirtyOf(*floor), dirty) << "not listed";
    floor->AddConnectedOut(a);
    floor->AddConnectedOut(b);
    dirty += 2;
    EXPECT_EQ(DirtyOf(*floor), dirty);
    EXPECT_TRUE(floor->IsConnectedIn(a));
    EXPECT_TRUE(floor->IsConnectedOut(b));

    // In both lists: twice over the two walks, once over the whole.
    EXPECT_EQ(Walk(*floor, 1), std::vector<px::GlobalID>{a});
    EXPECT_EQ(Walk(*floor, 2), (std::vector<px::GlobalID>{b, a}));
    EXPECT_EQ(Walk(*floor, 0), (std::vector<px::GlobalID>{a, b}));

    floor->RemoveConnectedIn(a);
    EXPECT_EQ(DirtyOf(*floor), ++dirty);
    EXPECT_FALSE(floor->IsConnectedIn(a));

    // The guard of a rebuild silences the floor's own marker.
    floor->SetStateFlag(SimObject::FlagUpdateGuard, true);
    floor->AddConnectedIn(b);
    floor->SetStateFlag(SimObject::FlagUpdateGuard, false);
    EXPECT_EQ(DirtyOf(*floor), dirty);
    EXPECT_TRUE(floor->IsConnectedIn(b));
}

TEST(FloorActor, ConnectionsAreNeverWrittenAndReadBackEmpty) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    FloorActor* other = AddFloor(*store, "G", MakePlate(0, 0, 4, 4));
    floor->AddConnectedIn(other->GetGlobalID());
    floor->AddConnectedOut(other->GetGlobalID());
    xml::Group group("F");
    ASSERT_TRUE(floor->WriteXml(&group));
    const xml::Group* attributes = group.GetGroup("Attributes");
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->GetGroup("AttrFloorConnectedIn"), nullptr);
    EXPECT_EQ(attributes->GetGroup("AttrFloorConnectedOut"), nullptr);
    EXPECT_NE(attributes->GetGroup("AttrSurfaceMapResolution"), nullptr);

    FloorActor read(px::GlobalID(), -1, "");
    read.AddConnectedIn(other->GetGlobalID());
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(Walk(read, 0).empty());

    // Removing the connected object drops it from an initialised floor's lists.
    Settings settings;
    floor->Init(&settings);
    const int dirty = DirtyOf(*floor);
    store->RemoveObject(other);
    EXPECT_TRUE(Walk(*floor, 0).empty());
    EXPECT_GT(DirtyOf(*floor), dirty);
}

TEST(FloorActor, GeometryEditsMarkTheFloorAndEveryConnectedActor) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    FloorActor* linked = AddFloor(*store, "G", MakePlate(0, 0, 4, 4));
    floor->AddConnectedOut(linked->GetGlobalID());
    const int floorDirty = DirtyOf(*floor);
    const int linkedDirty = DirtyOf(*linked);
    floor->Translate(Vec3d(0, 0, 1));
    EXPECT_EQ(DirtyOf(*floor), floorDirty + 1);
    EXPECT_EQ(DirtyOf(*linked), linkedDirty + 1);
}

// ------------------------------------------------------------ searches below points

TEST(FloorSearch, NearestFloorWithinReachWins) {
    Store store;
    FloorActor* low = AddFloor(*store, "Low", MakePlate(0, 0, 10, 10, 0.5));
    FloorActor* high = AddFloor(*store, "High", MakePlate(0, 0, 10, 10, 0.8));
    FloorActor* off = AddFloor(*store, "Off", MakePlate(0, 0, 10, 10, 0.9));
    off->SetEnabled(false);
    const Vec3f point(5, 1.0f, 5);
    EXPECT_EQ(NetworkActor::FindFloorBelow(*store, point, 1.0), high) << "the one 0.2 below";
    EXPECT_EQ(NetworkActor::FindFloorBelow(*store, point, 0.1), nullptr);
    EXPECT_EQ(NetworkActor::FindFloorBelow(std::vector<FloorActor*>{low, nullptr, off}, point, 1.0), low);
    EXPECT_EQ(high->FindFloorBelow(point, 1.0), high);
    EXPECT_EQ(NetworkActor::FindFloorBelow(*store, Vec3f(20, 1, 5), 1.0), nullptr);

    // Equal distances: the first in search order.
    FloorActor* twin = AddFloor(*store, "Twin", MakePlate(0, 0, 10, 10, 0.8));
    EXPECT_EQ(NetworkActor::FindFloorBelow(*store, point, 1.0), high);
    EXPECT_EQ(NetworkActor::FindFloorBelow(std::vector<FloorActor*>{twin, high}, point, 1.0), twin);

    // A floor without a body is no candidate.
    high->SetBody(nullptr, false);
    EXPECT_EQ(NetworkActor::FindFloorBelow(*store, point, 1.0), twin);
}

TEST(FloorSearch, ListsOfPointsAndTheFirstPointThatFinds) {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(0, 0, 4, 4));
    FloorActor* b = AddFloor(*store, "B", MakePlate(10, 0, 14, 4));
    const std::vector<Vec3f> points = {Vec3f(-5, 0.1f, 2), Vec3f(12, 0.1f, 2), Vec3f(2, 0.1f, 2)};
    EXPECT_EQ(a->FindFloorBelow(points, 1.0), b);
    EXPECT_EQ(a->FindFloorsBelow(points, 1.0), (std::vector<FloorActor*>{nullptr, b, a}));
    EXPECT_EQ(NetworkActor::FindFloorsBelow(points, {a}, 1.0), (std::vector<FloorActor*>{nullptr, nullptr, a}));

    FloorActor loose(px::GlobalID(), -1, "Loose");
    EXPECT_EQ(loose.FindFloorBelow(points, 1.0), nullptr) << "outside a store nothing is found";
    EXPECT_EQ(loose.FindFloorsBelow(points, 1.0), (std::vector<FloorActor*>{nullptr, nullptr, nullptr}));
}

TEST(FloorSearch, GoalPointsNeedClearanceAroundThem) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    // A line across the floor; its second point lies on the floor's edge.
    const LineSeg3d line(Vec3d(2, 0.01, 1), Vec3d(4, 0.01, 1));
    EXPECT_EQ(floor->FindFloorsBelowGoalPoints(line, 0.15, 0.25), (std::vector<FloorActor*>{floor, nullptr}));
    EXPECT_EQ(NetworkActor::FindFloorsBelowGoalPoints(line, {floor}, 0.0, 0.25),
              (std::vector<FloorActor*>{floor, floor}))
        << "no clearance: the edge point stands";
    const LineSeg3d inside(Vec3d(1, 0.01, 1), Vec3d(3, 0.01, 3));
    EXPECT_EQ(floor->FindFloorsBelowGoalPoints(std::vector<LineSeg3d>{line, inside}, 0.15, 0.25),
              (std::vector<FloorActor*>{floor, nullptr, floor, floor}));
    EXPECT_EQ(NetworkActor::FindFloorsBelowGoalPoints(std::vector<LineSeg3d>{inside}, {}, 0.15, 0.25),
              (std::vector<FloorActor*>{nullptr, nullptr}));
}
