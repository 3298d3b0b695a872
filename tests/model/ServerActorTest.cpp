#include "ActorTestSupport.h"
#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/PipeGeometry.h"
#include "math/Color.h"
#include "math/ContinuousDistributions.h"
#include "model/ObjectColors.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/CurveAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/issues/ProcessChainIssue.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using actortest::DirtyOf;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

namespace SA = ServerAttr;

ServerActor* AddServer(ObjectDB& db, const std::string& name) {
    return static_cast<ServerActor*>(db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, name)));
}

void SetInt(SimObject& object, int id, int value) { object.GetAttribute(id)->SetData(IntAttributeData(value)); }

template <class E>
void SetEnum(SimObject& object, int id, E value) {
    object.GetAttribute(id)->SetData(EnumAttributeData<E>(value));
}

void SetBool(SimObject& object, int id, bool value) { object.GetAttribute(id)->SetData(BoolAttributeData(value)); }

int IntOf(const SimObject& object, int id) { return object.GetAttributeData(id).GetInt(); }

int GeometryCountOf(const SimObject& object) {
    return IntOf(object, SceneObjectAttr::GeometryChangeCount::kAttributeID);
}

void SetLine(ServerActor& server, std::vector<Vec3d> points) {
    const PipeGeometryHandle line(new geometry::PipeGeometry(std::move(points)));
    server.SetGeometry(line.get(), true);
}

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

bool Near(const Vec3f& a, const Vec3f& b) { return (a - b).Length() < 1e-5f; }

// Records, at each change of an attribute, whether the member-edit guard was
// set.
class ProbeServer : public ServerActor {
public:
    ProbeServer() : ServerActor(px::GlobalID(), -1, "Probe") {}
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override {
        guardSeen.push_back(HasStateFlag(FlagUpdateGuard));
        ServerActor::HandleAttributeChange(attribute, oldValue);
    }
    std::vector<bool> guardSeen;
};

}  // namespace

// ------------------------------------------------------------ attributes and derived values

TEST(ServerActor, NewServersShareTheTwoMetreLineAndTheirDefaults) {
    ServerActor first(px::GlobalID(), -1, "S1");
    ServerActor second(px::GlobalID(), -1, "S2");
    EXPECT_EQ(first.GetActorType(), 20);
    EXPECT_EQ(first.GetObjectType(), 0);
    EXPECT_EQ(first.GetBody()->GetGeometryAtIndex(0), ServerActor::GetDefaultLineGeometry().get());
    EXPECT_EQ(second.GetBody()->GetGeometryAtIndex(0), first.GetBody()->GetGeometryAtIndex(0));
    EXPECT_FLOAT_EQ(first.GetLineLength(), 2.0f);
    EXPECT_EQ(first.GetEntrancePoint(), Vec3d(Vec3f(0.0f, 0.02f, -1.0f)));
    EXPECT_EQ(first.GetExitPoint(), Vec3d(Vec3f(0.0f, 0.02f, 1.0f)));
    EXPECT_EQ(first.GetExitDirection(), Vec3d(0, 0, 1));

    EXPECT_FALSE(first.CanBePrimaryZoneMember());
    EXPECT_TRUE(first.CanBeSecondaryZoneMember());
    EXPECT_EQ(first.GetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID), nullptr);
    EXPECT_EQ(first.GetAttribute(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(first.GetAttribute(SA::Floor::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(first.GetAttribute(SA::CapacityCountFromGeometry::kAttributeID)->GetFlags(), 0x36u);
    EXPECT_EQ(first.GetAttribute(SA::SourceDispatch::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(first.GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(first.GetAttribute(DrawFlagAttr::DrawServerBegin::kAttributeID)->GetFlags(), 0x30u);
    EXPECT_EQ(first.GetAttribute(DrawFlagAttr::DrawGate::kAttributeID)->GetFlags(), 0x30u);
    EXPECT_EQ(first.GetAttribute(SA::TravelType::kAttributeID)->GetFlags(), 0u);

    const std::unique_ptr<Distribution>& spacing =
        first.GetAttributeData(CurveAttr::Spacing::kAttributeID).GetDistribution();
    ASSERT_TRUE(spacing);
    EXPECT_TRUE(spacing->Equals(NormalDistribution(0.0, 1.0, 0.25, 0.125)));
    EXPECT_TRUE(first.IsSpacingValid());
    EXPECT_FALSE(first.IsContactTimeEnabled());
    EXPECT_EQ(first.GetProcessorCapacity(), 1);
    EXPECT_EQ(first.GetAccessDefaultState(), 2);
    EXPECT_EQ(first.GetHoldDefaultState(), 2);
    SetEnum(first, SA::AccessDefaultState::kAttributeID, ControllerEnums::CommandClose);
    SetEnum(first, SA::HoldDefaultState::kAttributeID, ControllerEnums::CommandClose);
    EXPECT_EQ(first.GetAccessDefaultState(), 0);
    EXPECT_EQ(first.GetHoldDefaultState(), 0);

    first.Translate(Vec3d(1, 0, 0));
    const std::unique_ptr<SimObject> clone = first.Clone();
    auto* copy = static_cast<ServerActor*>(clone.get());
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetID(), -1);
    EXPECT_EQ(copy->GetBody()->GetGeometryAtIndex(0), ServerActor::GetDefaultLineGeometry().get());
    EXPECT_EQ(copy->GetAccessDefaultState(), 2);
}

TEST(ServerActor, CapacityFromTheCountOrFromTheLine) {
    ServerActor server(px::GlobalID(), -1, "S");
    EXPECT_EQ(server.GetCapacity(), 1);
    // floor(2 / (2 x 0.25 + 0.25))
    SetBool(server, SA::CapacityIsAuto::kAttributeID, true);
    EXPECT_EQ(server.GetCapacity(), 2);
    EXPECT_EQ(IntOf(server, SA::CapacityCountFromGeometry::kAttributeID), 2);

    // The line, the radius and the spacing each update the stored count.
    SetLine(server, {Vec3d(0, 0, 0), Vec3d(0, 0, 7.5)});
    EXPECT_EQ(IntOf(server, SA::CapacityCountFromGeometry::kAttributeID), 10);
    server.GetAttribute(SA::CapacityAgentRadius::kAttributeID)->SetData(DoubleAttributeData(0.5));
    EXPECT_EQ(IntOf(server, SA::CapacityCountFromGeometry::kAttributeID), 6);
    const ConstantDistribution none(0.0);
    server.GetAttribute(CurveAttr::Spacing::kAttributeID)->SetData(DistributionAttributeData(&none));
    EXPECT_EQ(server.GetCapacity(), 7);

    // No room per agent at all.
    server.GetAttribute(SA::CapacityAgentRadius::kAttributeID)->SetData(DoubleAttributeData(0.0));
    EXPECT_EQ(server.GetCapacity(), -1);
    EXPECT_EQ(IntOf(server, SA::CapacityCountFromGeometry::kAttributeID), -1);
    SetBool(server, SA::CapacityEnabled::kAttributeID, true);
    EXPECT_EQ(server.GetProcessorCapacity(), -1) << "a negative capacity is below any base";

    // A divisor next to zero gives a count beyond int: held at the limits,
    // never undefined.
    server.GetAttribute(SA::CapacityAgentRadius::kAttributeID)->SetData(DoubleAttributeData(0.25));
    const ConstantDistribution almostAll(-0.5 + 1e-12);
    server.GetAttribute(CurveAttr::Spacing::kAttributeID)->SetData(DistributionAttributeData(&almostAll));
    EXPECT_EQ(server.GetCapacity(), std::numeric_limits<int>::max());
    const ConstantDistribution beyond(-0.5 - 1e-12);
    // Through another value: the two differ by less than a distribution's
    // own tolerance.
    server.GetAttribute(CurveAttr::Spacing::kAttributeID)->SetData(DistributionAttributeData(&none));
    server.GetAttribute(CurveAttr::Spacing::kAttributeID)->SetData(DistributionAttributeData(&beyond));
    EXPECT_EQ(server.GetCapacity(), std::numeric_limits<int>::min());
    // A NaN divisor counts nothing.
    server.GetAttribute(SA::CapacityAgentRadius::kAttributeID)
        ->SetData(DoubleAttributeData(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(server.GetCapacity(), 0);

    // Without a curve the line has no length.
    server.GetAttribute(SA::CapacityAgentRadius::kAttributeID)->SetData(DoubleAttributeData(0.25));
    server.GetAttribute(CurveAttr::Spacing::kAttributeID)->SetData(DistributionAttributeData(&none));
    server.SetBody(nullptr, false);
    EXPECT_EQ(server.GetLineLength(), 0.0f);
    EXPECT_EQ(server.GetCapacity(), 0);
}

TEST(ServerActor, ProcessorCapacityByTravelTargetAndCapacity) {
    ServerActor server(px::GlobalID(), -1, "S");
    SetEnum(server, SA::TargetType::kAttributeID, px::ServerEnums::ServerTargetProcessor);
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountMultiple);
    SetInt(server, SA::ProcessorCapacityCount::kAttributeID, 5);
    SetBool(server, SA::CapacityEnabled::kAttributeID, true);
    SetInt(server, SA::CapacityCount::kAttributeID, 3);
    EXPECT_EQ(server.GetProcessorCapacity(), 3);
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountInfinite);
    EXPECT_EQ(server.GetProcessorCapacity(), 3);
    SetBool(server, SA::CapacityEnabled::kAttributeID, false);
    EXPECT_EQ(server.GetProcessorCapacity(), -1);
    SetEnum(server, SA::TargetType::kAttributeID, px::ServerEnums::ServerTargetLineStart);
    EXPECT_EQ(server.GetProcessorCapacity(), 1);
    EXPECT_EQ(IntOf(server, SA::ProcessorCapacityType::kAttributeID), px::ServerEnums::ServerProcessorCountSingle)
        << "walking to the line start again resets the processor type";
}

TEST(ServerActor, CountsBelowOneAreRefused) {
    ServerActor server(px::GlobalID(), -1, "S");
    for (const int id : {SA::CapacityCount::kAttributeID, SA::ProcessorCapacityCount::kAttributeID}) {
        SetInt(server, id, 4);
        EXPECT_FALSE(server.GetAttribute(id)->SetData(IntAttributeData(0)));
        EXPECT_FALSE(server.GetAttribute(id)->SetData(IntAttributeData(-1)));
        EXPECT_EQ(IntOf(server, id), 4);
        EXPECT_TRUE(server.GetAttribute(id)->SetData(IntAttributeData(1)));
        EXPECT_EQ(IntOf(server, id), 1);
    }
}

TEST(ServerActor, ProcessorSettingsResetInACascade) {
    ServerActor server(px::GlobalID(), -1, "S");
    SetEnum(server, SA::TravelType::kAttributeID, px::ServerEnums::ServerTravelVirtual);
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountMultiple);
    SetInt(server, SA::ProcessorCapacityCount::kAttributeID, 5);
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountInfinite);
    EXPECT_EQ(IntOf(server, SA::ProcessorCapacityCount::kAttributeID), 5);
    SetEnum(server, SA::TravelType::kAttributeID, px::ServerEnums::ServerTravelStandardWalk);
    EXPECT_EQ(IntOf(server, SA::ProcessorCapacityType::kAttributeID), 0);
    EXPECT_EQ(IntOf(server, SA::ProcessorCapacityCount::kAttributeID), 1);

    // While the target is the exit, a walking server keeps its type.
    SetEnum(server, SA::TargetType::kAttributeID, px::ServerEnums::ServerTargetProcessor);
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountInfinite);
    SetEnum(server, SA::TravelType::kAttributeID, px::ServerEnums::ServerTravelTeleport);
    EXPECT_EQ(IntOf(server, SA::ProcessorCapacityType::kAttributeID), 2);
}

TEST(ServerActor, AttributesApplyByTheOtherSettings) {
    ServerActor server(px::GlobalID(), -1, "S");
    const auto on = [&server](int id) { return server.IsAttributeEnabled(id); };
    EXPECT_TRUE(on(SA::TargetType::kAttributeID));
    EXPECT_FALSE(on(SA::CapacityIsAuto::kAttributeID));
    EXPECT_FALSE(on(SA::CapacityCount::kAttributeID));
    EXPECT_FALSE(on(SA::CapacityAgentRadius::kAttributeID));
    EXPECT_FALSE(on(SA::ProcessorCapacityType::kAttributeID));
    EXPECT_FALSE(on(SA::ProcessorCapacityCount::kAttributeID));
    EXPECT_FALSE(on(WalkableActorAttr::LocalMovementStandard::kAttributeID));
    EXPECT_TRUE(on(CurveAttr::Spacing::kAttributeID));
    EXPECT_FALSE(on(CurveAttr::PersonalSpaceType::kAttributeID));
    EXPECT_TRUE(on(SA::SourceDispatch::kAttributeID));

    SetBool(server, SA::CapacityEnabled::kAttributeID, true);
    EXPECT_TRUE(on(SA::CapacityIsAuto::kAttributeID));
    EXPECT_TRUE(on(SA::CapacityCount::kAttributeID));
    EXPECT_FALSE(on(SA::CapacityAgentRadius::kAttributeID));
    SetBool(server, SA::CapacityIsAuto::kAttributeID, true);
    EXPECT_FALSE(on(SA::CapacityCount::kAttributeID));
    EXPECT_TRUE(on(SA::CapacityAgentRadius::kAttributeID));

    SetEnum(server, SA::TravelType::kAttributeID, px::ServerEnums::ServerTravelVirtual);
    EXPECT_FALSE(on(SA::TargetType::kAttributeID));
    EXPECT_FALSE(on(SA::CapacityAgentRadius::kAttributeID)) << "agents go straight to the exit";
    EXPECT_TRUE(on(SA::ProcessorCapacityType::kAttributeID));
    EXPECT_FALSE(on(SA::ProcessorCapacityCount::kAttributeID));
    SetEnum(server, SA::ProcessorCapacityType::kAttributeID, px::ServerEnums::ServerProcessorCountMultiple);
    EXPECT_TRUE(on(SA::ProcessorCapacityCount::kAttributeID));

    SetBool(server, WalkableActorAttr::LocalMovementStandardEnabled::kAttributeID, true);
    EXPECT_TRUE(on(WalkableActorAttr::LocalMovementStandard::kAttributeID));

    // Spacing applies to types 1, 3 and 4; the personal space type above 1.
    const bool spacing[] = {false, true, false, true, true};
    const bool personal[] = {false, false, true, true, true};
    for (int type = 0; type < 5; ++type) {
        SetEnum(server, CurveAttr::SpacingType::kAttributeID, static_cast<CurveEnums::SpacingType>(type));
        EXPECT_EQ(on(CurveAttr::Spacing::kAttributeID), spacing[type]) << type;
        EXPECT_EQ(on(CurveAttr::PersonalSpaceType::kAttributeID), personal[type]) << type;
    }
}

TEST(ServerActor, ChangesThatMarkTheNetworkAndTheHandles) {
    Store store;
    ServerActor* server = AddServer(*store, "S");
    int dirty = DirtyOf(*server);
    SetBool(*server, SA::CapacityEnabled::kAttributeID, true);
    EXPECT_EQ(DirtyOf(*server), dirty);
    server->GetAttribute(SA::Floor::kAttributeID)->SetData(GlobalIDAttributeData(MakeId(4)));
    EXPECT_EQ(DirtyOf(*server), ++dirty);

    int geometry = GeometryCountOf(*server);
    for (const int id : {DrawFlagAttr::DrawServerBegin::kAttributeID, DrawFlagAttr::DrawServerEnd::kAttributeID,
                         SimObjectAttr::Enabled::kAttributeID}) {
        SetBool(*server, id, false);
        EXPECT_EQ(GeometryCountOf(*server), ++geometry) << id;
    }
    server->GetAttribute(SimObjectAttr::ObjectColor::kAttributeID)->SetData(ColorAttributeData(Color(1, 0, 0, 1)));
    EXPECT_EQ(GeometryCountOf(*server), ++geometry);
    for (const int id : {SA::EntranceFloor::kAttributeID, SA::ExitFloor::kAttributeID}) {
        server->GetAttribute(id)->SetData(GlobalIDAttributeData(MakeId(9)));
        EXPECT_EQ(GeometryCountOf(*server), ++geometry) << id;
    }
    SetBool(*server, DrawFlagAttr::DrawGate::kAttributeID, false);
    EXPECT_EQ(GeometryCountOf(*server), geometry) << "the gate flag is drawn elsewhere";
}

TEST(ServerActor, DispatchWritesSetTheGuardAndRestoreIt) {
    ProbeServer server;
    server.SetSourceDispatch(MakeId(1));
    ASSERT_EQ(server.guardSeen.size(), 1u);
    EXPECT_TRUE(server.guardSeen[0]);
    EXPECT_FALSE(server.HasStateFlag(SimObject::FlagUpdateGuard));
    EXPECT_EQ(server.GetAttributeData(SA::SourceDispatch::kAttributeID).GetGlobalID(), MakeId(1));

    server.SetStateFlag(SimObject::FlagUpdateGuard, true);
    server.SetSinkDispatch(MakeId(2));
    EXPECT_TRUE(server.HasStateFlag(SimObject::FlagUpdateGuard)) << "a set guard stays set";
    EXPECT_EQ(server.GetAttributeData(SA::SinkDispatch::kAttributeID).GetGlobalID(), MakeId(2));
    server.SetStateFlag(SimObject::FlagUpdateGuard, false);

    // An equal value is refused and runs nothing.
    server.SetSourceDispatch(MakeId(1));
    EXPECT_EQ(server.guardSeen.size(), 2u);
    EXPECT_FALSE(server.HasStateFlag(SimObject::FlagUpdateGuard));
}

TEST(ServerActor, TheDispatchAttributesAcceptDispatchesOnly) {
    ServerActor server(px::GlobalID(), -1, "S");
    for (const int id : {SA::SourceDispatch::kAttributeID, SA::SinkDispatch::kAttributeID}) {
        const BaseAttributeTraits& traits = server.GetAttribute(id)->GetTraits();
        ASSERT_TRUE(traits.HasObjectFilter(1));
        EXPECT_FALSE(traits.HasObjectFilter(0));
        const std::shared_ptr<ObjectFilter>* filter = traits.GetObjectFilter(1);
        ASSERT_NE(filter, nullptr);
        EXPECT_FALSE((*filter)->Includes(&server));
        const auto dispatch = modeltest::MakeObject("D", 10);
        EXPECT_TRUE((*filter)->Includes(dispatch.get()));
    }
    EXPECT_NE(server.GetAttribute(SA::SourceDispatch::kAttributeID)->GetTraits().GetObjectFilter(1),
              server.GetAttribute(SA::SinkDispatch::kAttributeID)->GetTraits().GetObjectFilter(1));
}

TEST(ServerActor, OnlyItsFloorConnectsItToTheNetwork) {
    ServerActor server(px::GlobalID(), -1, "S");
    std::vector<px::GlobalID> all, in, out;
    const auto walk = [&] {
        all.clear();
        in.clear();
        out.clear();
        server.ForEachNetworkConnectedGlobalID([&all](const px::GlobalID& id) { all.push_back(id); });
        server.ForEachNetworkConnectedInGlobalID([&in](const px::GlobalID& id) { in.push_back(id); });
        server.ForEachNetworkConnectedOutGlobalID([&out](const px::GlobalID& id) { out.push_back(id); });
    };
    walk();
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(in.empty());
    server.GetAttribute(SA::Floor::kAttributeID)->SetData(GlobalIDAttributeData(MakeId(3)));
    walk();
    EXPECT_EQ(all, std::vector<px::GlobalID>{MakeId(3)});
    EXPECT_EQ(in, std::vector<px::GlobalID>{MakeId(3)});
    EXPECT_TRUE(out.empty());
}

// ------------------------------------------------------------ floors, validation and the line

TEST(ServerActor, RebuildMovesTheServerBetweenFloorsAndValidatesItsEnds) {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(0, 0, 10, 10));
    FloorActor* b = AddFloor(*store, "B", MakePlate(20, 0, 30, 10));
    ServerActor* server = AddServer(*store, "S");
    server->Translate(Vec3d(5, 0, 5));
    server->RebuildNetwork();
    EXPECT_EQ(server->GetAttributeData(SA::Floor::kAttributeID).GetGlobalID(), a->GetGlobalID());
    EXPECT_EQ(server->GetAttributeData(SA::EntranceFloor::kAttributeID).GetGlobalID(), a->GetGlobalID());
    EXPECT_EQ(server->GetAttributeData(SA::ExitFloor::kAttributeID).GetGlobalID(), a->GetGlobalID());
    EXPECT_TRUE(a->IsConnectedOut(server->GetGlobalID()));
    EXPECT_FALSE(a->IsConnectedIn(server->GetGlobalID()));
    IssueSet issues;
    EXPECT_TRUE(server->Validate(issues));
    EXPECT_TRUE(issues.GetIssues().empty());

    server->Translate(Vec3d(20, 0, 0));
    const int dirty = DirtyOf(*server);
    server->RebuildNetwork();
    EXPECT_FALSE(a->IsConnectedOut(server->GetGlobalID()));
    EXPECT_TRUE(b->IsConnectedOut(server->GetGlobalID()));
    EXPECT_EQ(server->GetAttributeData(SA::Floor::kAttributeID).GetGlobalID(), b->GetGlobalID());
    EXPECT_EQ(DirtyOf(*server), dirty) << "the rebuild's own writes mark nothing";

    // Exit off every floor: 10002, and the exit is no floor's.
    SetLine(*server, {Vec3d(25, 0.02, 5), Vec3d(25, 0.02, 15)});
    server->RebuildNetwork();
    EXPECT_FALSE(b->IsConnectedOut(server->GetGlobalID()));
    EXPECT_FALSE(server->GetAttributeData(SA::Floor::kAttributeID).GetGlobalID().IsValid());
    issues = IssueSet();
    EXPECT_FALSE(server->Validate(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::ExitNotOverFloor});

    // One end on each floor: 10003. Both off: 10001 and 10002.
    SetLine(*server, {Vec3d(5, 0.02, 5), Vec3d(25, 0.02, 5)});
    server->RebuildNetwork();
    issues = IssueSet();
    EXPECT_FALSE(server->Validate(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::EndsOverDifferentFloors});
    SetLine(*server, {Vec3d(-5, 0.02, 5), Vec3d(-5, 0.02, 15)});
    server->RebuildNetwork();
    issues = IssueSet();
    EXPECT_FALSE(server->Validate(issues));
    EXPECT_EQ(Codes(issues),
              (std::vector<int>{ProcessChainIssue::EntranceNotOverFloor, ProcessChainIssue::ExitNotOverFloor}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), server->GetGlobalID());
}

TEST(ServerActor, TheExitGateDecidesTheFloor) {
    Store store;
    // The exit point lies over the floor, both gate points 0.2 m to its sides
    // do not.
    FloorActor* strip = AddFloor(*store, "Strip", MakePlate(4.9, 0, 5.1, 10));
    ServerActor* server = AddServer(*store, "S");
    server->Translate(Vec3d(5, 0, 5));
    server->RebuildNetwork();
    EXPECT_FALSE(server->GetAttributeData(SA::Floor::kAttributeID).GetGlobalID().IsValid());
    EXPECT_EQ(server->GetAttributeData(SA::ExitFloor::kAttributeID).GetGlobalID(), strip->GetGlobalID());
    EXPECT_FALSE(strip->IsConnectedOut(server->GetGlobalID()));
}

TEST(ServerActor, GatePointsLieAcrossEachEnd) {
    ServerActor server(px::GlobalID(), -1, "S");
    SetLine(server, {Vec3d(0, 0, 0), Vec3d(3, 0, 0), Vec3d(3, 1, 4)});
    std::vector<Vec3f> points;
    server.GetEntranceGatePoints(points);
    ASSERT_EQ(points.size(), 2u);
    // Along +x: n = (t.z, t.y, -t.x) = (0, 0, -1).
    EXPECT_TRUE(Near(points[0], Vec3f(0, 0, -0.2f)));
    EXPECT_TRUE(Near(points[1], Vec3f(0, 0, 0.2f)));
    server.GetExitGatePoints(points);
    ASSERT_EQ(points.size(), 4u);
    // Along (0, 0.2, 0.8) normalised: n = (0.8, 0.2, 0) normalised.
    const Vec3f n = Vec3f(0.8f, 0.2f, 0.0f) * (1.0f / std::sqrt(0.68f));
    EXPECT_TRUE(Near(points[2], Vec3f(3, 1, 4) + n * 0.2f));
    EXPECT_TRUE(Near(points[3], Vec3f(3, 1, 4) - n * 0.2f));

    // Without a curve there is no gate.
    server.SetBody(nullptr, false);
    points.clear();
    server.GetEntranceGatePoints(points);
    server.GetExitGatePoints(points);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(server.GetExitPoint(), Vec3d());
    EXPECT_EQ(server.GetEntranceDirection(), Vec3d());
}

TEST(ServerActor, WithoutALineTheRebuildLogsAndDropsOnlyTheFloor) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    ServerActor* server = AddServer(*store, "Counter");
    server->Translate(Vec3d(5, 0, 5));
    server->RebuildNetwork();
    ASSERT_TRUE(floor->IsConnectedOut(server->GetGlobalID()));
    server->SetGeometry(MakePlate(0, 0, 1, 1).get(), true);
    {
        LogCapture log;
        server->RebuildNetwork();
        EXPECT_NE(log.Text().find("[ERROR]"), std::string::npos);
        EXPECT_NE(log.Text().find("Server Counter has no line geometry."), std::string::npos);
    }
    EXPECT_FALSE(floor->IsConnectedOut(server->GetGlobalID()));
    EXPECT_FALSE(server->GetAttributeData(SA::Floor::kAttributeID).GetGlobalID().IsValid());
    EXPECT_EQ(server->GetAttributeData(SA::EntranceFloor::kAttributeID).GetGlobalID(), floor->GetGlobalID());
    EXPECT_EQ(server->GetAttributeData(SA::ExitFloor::kAttributeID).GetGlobalID(), floor->GetGlobalID());
}

// ------------------------------------------------------------ handles

TEST(ServerActor, TwoEndHandlesWithTheirFlagsAndStyles) {
    ServerActor server(px::GlobalID(), -1, "S");
    EXPECT_EQ(server.GetHandleKinds(), 2048);
    EXPECT_EQ(server.GetHandleCount(2048), 2);
    EXPECT_EQ(server.GetHandleCount(2048 | 1024), 2);
    EXPECT_EQ(server.GetHandleCount(1024), 0);
    const geometry::ComponentID entrance(server.GetID(), 2048, -1, 0), exit(server.GetID(), 2048, -1, 1);
    EXPECT_EQ(server.GetHandleAttributeID(entrance), DrawFlagAttr::DrawServerBegin::kAttributeID);
    EXPECT_EQ(server.GetHandleAttributeID(exit), DrawFlagAttr::DrawServerEnd::kAttributeID);
    EXPECT_EQ(server.GetHandleAttributeID(geometry::ComponentID(server.GetID(), 2048, -1, 2)), -1);
    EXPECT_EQ(server.GetHandleAttributeID(geometry::ComponentID(server.GetID(), 1024, -1, 0)), -1);
    EXPECT_EQ(server.GetHandleType(entrance), 5);
    EXPECT_EQ(server.GetHandleType(exit), 6);
    EXPECT_EQ(server.GetHandleType(geometry::ComponentID(server.GetID(), 4096, -1, 0)), 0);
}

TEST(ServerActor, SelectedHandlesStandForTheirEndVertices) {
    Store store;
    ServerActor* server = AddServer(*store, "S");
    SetLine(*server, {Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(2, 0, 0), Vec3d(3, 0, 0), Vec3d(4, 0, 0)});
    const int id = server->GetID();
    const geometry::ComponentID entrance(id, 2048, -1, 0), exit(id, 2048, -1, 1);
    const geometry::ComponentID foreign(id + 1, 2048, -1, 1);
    EXPECT_EQ(server->GetOwnHandleComponents({exit}), (SceneObject::ComponentList{{id, 2, 0, 4}}));
    EXPECT_EQ(server->GetOwnHandleComponents({entrance}), (SceneObject::ComponentList{{id, 2, 0, 0}}));
    const SceneObject::ComponentList both = server->GetOwnHandleComponents({exit, entrance});
    ASSERT_EQ(both.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(both[static_cast<std::size_t>(i)], geometry::ComponentID(id, 2, 0, i));
    EXPECT_TRUE(server->GetOwnHandleComponents({foreign}).empty());
    const geometry::ComponentID own(id, 1024, -1, 0);
    EXPECT_EQ(server->GetOwnHandleComponents({own}), SceneObject::ComponentList{own});
}

TEST(ServerActor, OverlayColoursFollowFloorsAndEnabled) {
    Store store;
    FloorActor* a = AddFloor(*store, "A", MakePlate(0, 0, 10, 10));
    AddFloor(*store, "B", MakePlate(20, 0, 30, 10));
    ServerActor* server = AddServer(*store, "S");
    const int id = server->GetID();
    const geometry::ComponentID entrance(id, 2048, -1, 0), exit(id, 2048, -1, 1);
    const Color amber(1.0f, 0.82f, 0.0f, 1.0f), green(0, 1, 0, 1), blue(0, 0.4f, 1, 1);

    server->Translate(Vec3d(5, 0, 5));
    server->RebuildNetwork();
    HandlePtr handle = server->CreateOverlayItems(entrance);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->movable);
    ASSERT_EQ(handle->items.size(), 2u);
    EXPECT_TRUE(handle->items[0].drawFlag);
    EXPECT_EQ(handle->items[0].color, green);
    EXPECT_TRUE(handle->items[0].pickable);
    EXPECT_EQ(handle->items[0].secondColor, green);
    EXPECT_EQ(handle->items[1].color, green);
    EXPECT_EQ(handle->items[1].secondColor, amber);
    EXPECT_TRUE(handle->items[1].drawFlag) << "no dispatch feeds it";
    handle = server->CreateOverlayItems(exit);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->items[0].color, blue);
    EXPECT_EQ(handle->items[0].secondColor, blue);

    // The exit off the floors: the exit grey, the entrance still green.
    SetLine(*server, {Vec3d(5, 0.02, 5), Vec3d(5, 0.02, 15)});
    server->RebuildNetwork();
    EXPECT_EQ(server->CreateOverlayItems(exit)->items[0].color, GetGreyColor());
    EXPECT_EQ(server->CreateOverlayItems(entrance)->items[0].color, green);
    // Ends over two floors: both grey.
    SetLine(*server, {Vec3d(5, 0.02, 5), Vec3d(25, 0.02, 5)});
    server->RebuildNetwork();
    EXPECT_EQ(server->CreateOverlayItems(exit)->items[1].color, GetGreyColor());
    EXPECT_EQ(server->CreateOverlayItems(entrance)->items[0].color, GetGreyColor());
    // Disabled: light grey whatever the floors.
    server->SetEnabled(false);
    EXPECT_EQ(server->CreateOverlayItems(entrance)->items[0].color, GetLightGreyColor());
    EXPECT_TRUE(a->IsEnabled());

    EXPECT_FALSE(server->CreateOverlayItems(geometry::ComponentID(id, 2048, -1, 2)));
    EXPECT_FALSE(server->CreateOverlayItems(geometry::ComponentID(id, 1024, -1, 0)));
    ServerActor loose(px::GlobalID(), -1, "Loose");
    EXPECT_FALSE(loose.CreateOverlayItems(entrance)) << "outside a store";
    server->SetGeometry(MakePlate(0, 0, 1, 1).get(), true);
    EXPECT_FALSE(server->CreateOverlayItems(entrance)) << "no polyline";
}

TEST(ServerActor, TheRingShowsWhileNoUsableDispatchFeedsTheServer) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    ServerActor* server = AddServer(*store, "S");
    const geometry::ComponentID entrance(server->GetID(), 2048, -1, 0), exit(server->GetID(), 2048, -1, 1);
    EXPECT_FALSE(server->HasUsableDispatch(px::GlobalID()));
    EXPECT_FALSE(server->HasUsableDispatch(MakeId(77))) << "names nothing";
    EXPECT_FALSE(server->HasUsableDispatch(floor->GetGlobalID())) << "no dispatch";
    floor->SetEnabled(false);
    EXPECT_FALSE(server->HasUsableDispatch(floor->GetGlobalID()));

    server->SetSourceDispatch(MakeId(77));
    server->SetSinkDispatch(floor->GetGlobalID());
    EXPECT_TRUE(server->CreateOverlayItems(entrance)->items[1].drawFlag);
    EXPECT_TRUE(server->CreateOverlayItems(exit)->items[1].drawFlag);
}

TEST(ServerActor, MarkersFaceAlongTheLineAtItsEnds) {
    ServerActor server(px::GlobalID(), -1, "S");
    SetLine(server, {Vec3d(1, 0, 1), Vec3d(4, 0, 1), Vec3d(4, 0, 5)});
    const auto* curve = server.GetBody()->GetGeometryAtIndex(0)->AsCurveGeometry();
    ASSERT_NE(curve, nullptr);
    // The wedge's tip lies 0.12 ahead of the start along +x.
    const MeshGeometryHandle wedge = ServerActor::CreateEntranceMarker(*curve);
    ASSERT_TRUE(wedge);
    EXPECT_EQ(wedge->GetFaceCount(), 8);
    const auto box = wedge->GetBoundingBox();
    EXPECT_NEAR(box.max.x, 1.12, 1e-6);
    EXPECT_NEAR(box.min.x, 0.92, 1e-6);
    EXPECT_NEAR(box.max.z - box.min.z, 0.18, 1e-6);
    EXPECT_NEAR(box.max.y, 0.06, 1e-6);
    const MeshGeometryHandle cube = ServerActor::CreateExitMarker(*curve);
    EXPECT_EQ(cube->GetFaceCount(), 12);
    EXPECT_NEAR(cube->GetBoundingBox().min.z, 4.92, 1e-6);
    EXPECT_NEAR(cube->GetBoundingBox().max.x, 4.08, 1e-6);
    const MeshGeometryHandle ring = ServerActor::CreatePointRing(Vec3d(2, 3, 4));
    EXPECT_EQ(ring->GetFaceCount(), 240);
    EXPECT_NEAR(ring->GetBoundingBox().max.x, 2.25, 1e-6);
    EXPECT_NEAR(ring->GetBoundingBox().min.y, 2.97, 1e-6);
    EXPECT_EQ(ServerActor::GetServerEntranceColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(ServerActor::GetServerExitColor(), Color(0, 0.4f, 1, 1));
}
