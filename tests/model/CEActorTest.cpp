// The circulation element base: ends and directions, flow limits, goal lines
// and the floors under them, validation, dump, gates, banks and perimeters.

#include "ActorTestSupport.h"
#include "CETestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SetAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "core/XmlTree.h"
#include "engine/issues/NetworkIssue.h"
#include "math/ContinuousDistributions.h"
#include "math/Tri3d.h"
#include "model/ObjectFilter.h"
#include "model/actors/EscalatorActor.h"
#include "model/actors/PathActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/LinkAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/enums/ControllerEnums.h"
#include "model/enums/LinkActorEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using actortest::DirtyOf;
using cetest::AddLink;
using cetest::BareElement;
using cetest::DumpOf;
using cetest::ExpectLine;
using cetest::ExpectNear;
using cetest::FloorAlphaOf;
using cetest::FloorOmegaOf;
using cetest::IndicesOf;
using cetest::PositionsOf;
using cetest::SetIndices;
using cetest::SetTransposed;
using cetest::VertexOf;
using modeltest::MakeId;
using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;

namespace {

namespace CA = CEActorAttr;

std::vector<px::GlobalID> Walk(const CEActor& element, int which) {
    std::vector<px::GlobalID> ids;
    const auto add = [&ids](const px::GlobalID& id) { ids.push_back(id); };
    if (which == 0) element.ForEachNetworkConnectedGlobalID(add);
    if (which == 1) element.ForEachNetworkConnectedInGlobalID(add);
    if (which == 2) element.ForEachNetworkConnectedOutGlobalID(add);
    return ids;
}

void SetDirection(SimObject& object, int direction) {
    object.GetAttribute(CA::Direction::kAttributeID)->SetData(EnumAttributeData<px::CEDirection>(direction));
}

void SetFloors(SimObject& object, const px::GlobalID& alpha, const px::GlobalID& omega) {
    object.GetAttribute(CA::FloorAlpha::kAttributeID)->SetValue(alpha);
    object.GetAttribute(CA::FloorOmega::kAttributeID)->SetValue(omega);
}

template <class Value>
void SetValue(SimObject& object, int attributeId, const Value& value) {
    object.GetAttribute(attributeId)->SetValue(value);
}

// A link whose goal lines are 1.6 m long: a rectangle 2 m wide.
std::unique_ptr<LinkActor> WideLink() {
    auto link = std::make_unique<LinkActor>(px::GlobalID(), -1, "L");
    link->GetAttribute(LinkAttr::GeometryType::kAttributeID)
        ->SetData(EnumAttributeData<LinkActorEnums::GeometryType>(LinkActorEnums::RectangleGeometry));
    link->SetWidth(2.0);
    return link;
}

std::vector<int> FloorIdsOf(const SimObject& element) {
    std::vector<int> ids;
    for (const int id : {CA::GoalPointFloorAlphaA::kAttributeID, CA::GoalPointFloorAlphaB::kAttributeID,
                         CA::GoalPointFloorOmegaA::kAttributeID, CA::GoalPointFloorOmegaB::kAttributeID}) {
        ids.push_back(element.GetAttributeData(id).GetInt());
    }
    return ids;
}

}  // namespace

// ------------------------------------------------------------ data model

TEST(CEActor, AnElementWithoutDirectionRunsBallToBoxAndEqualFloorsConnectNothing) {
    BareElement element;
    EXPECT_EQ(element.GetAttribute(CA::Direction::kAttributeID), nullptr);
    EXPECT_TRUE(element.AllowsAlphaToOmega());
    EXPECT_FALSE(element.AllowsOmegaToAlpha());
    EXPECT_EQ(element.AsCEActor(), &element);
    EXPECT_TRUE(element.CanBePrimaryZoneMember());
    EXPECT_TRUE(element.CanBeSecondaryZoneMember());

    const px::GlobalID ball = MakeId(1), box = MakeId(2);
    SetFloors(element, ball, box);
    EXPECT_EQ(Walk(element, 0), (std::vector<px::GlobalID>{ball, box}));
    EXPECT_EQ(Walk(element, 1), std::vector<px::GlobalID>{ball});
    EXPECT_EQ(Walk(element, 2), std::vector<px::GlobalID>{box});

    // One floor under both ends, set or not: nothing at all.
    for (const px::GlobalID& floor : {ball, px::GlobalID()}) {
        SetFloors(element, floor, floor);
        for (int which = 0; which < 3; ++which) EXPECT_TRUE(Walk(element, which).empty()) << which;
    }

    // Directions on an element that has them.
    element.AddDirectionAttribute(px::DirectionBidirectional);
    SetFloors(element, ball, box);
    struct Case {
        int direction;
        std::vector<px::GlobalID> in;
        std::vector<px::GlobalID> out;
    };
    for (const Case& c : {Case{0, {ball}, {box}}, Case{1, {box}, {ball}}, Case{2, {ball, box}, {box, ball}}}) {
        SetDirection(element, c.direction);
        EXPECT_EQ(Walk(element, 1), c.in) << c.direction;
        EXPECT_EQ(Walk(element, 2), c.out) << c.direction;
        EXPECT_EQ(Walk(element, 0), (std::vector<px::GlobalID>{ball, box}));
    }
    // Only one floor found: the other end lists nothing.
    SetFloors(element, ball, px::GlobalID());
    EXPECT_EQ(Walk(element, 0), std::vector<px::GlobalID>{ball});
    EXPECT_EQ(Walk(element, 2), std::vector<px::GlobalID>{ball});
}

TEST(CEActor, FlowRatesDelaysAndPriority) {
    const std::unique_ptr<LinkActor> link = WideLink();
    EXPECT_NEAR(link->GetGoalLineWidth(0), 2.0f, 1e-6);
    EXPECT_NEAR(link->GetGoalLineWidth(1), 2.0f, 1e-6);

    // Off: -1 whatever the rates.
    SetValue(*link, CA::ControlFlowRate::kAttributeID, 90.0);
    EXPECT_FLOAT_EQ(link->GetMaxFlowRate(0), -1.0f);
    SetValue(*link, CA::ControlFlowEnabled::kAttributeID, true);
    EXPECT_FLOAT_EQ(link->GetMaxFlowRate(0), 90.0f / 60.0f);
    const int type = CA::ControlFlowType::kAttributeID;
    link->GetAttribute(type)->SetData(EnumAttributeData<px::FlowRateMetric>(px::FlowRatePerMeter));
    EXPECT_NEAR(link->GetMaxFlowRate(0), 100.0f / 60.0f, 1e-5);
    EXPECT_NEAR(link->GetMaxFlowRate(1), 100.0f / 60.0f, 1e-5);
    link->GetAttribute(type)->SetData(EnumAttributeData<px::FlowRateMetric>(2));
    EXPECT_FLOAT_EQ(link->GetMaxFlowRate(0), -1.0f);

    // Delays: a distribution that can only give values within 1e-7 of 0 is none.
    EXPECT_FALSE(link->HasDelayIn());
    EXPECT_FALSE(link->HasDelayOut());
    const ConstantDistribution tiny(5e-8), half(0.5);
    link->GetAttribute(CA::DelayInDistribution::kAttributeID)->SetData(DistributionAttributeData(&tiny));
    EXPECT_FALSE(link->HasDelayIn());
    link->GetAttribute(CA::DelayInDistribution::kAttributeID)->SetData(DistributionAttributeData(&half));
    link->GetAttribute(CA::DelayOutDistribution::kAttributeID)->SetData(DistributionAttributeData(&half));
    EXPECT_TRUE(link->HasDelayIn());
    EXPECT_TRUE(link->HasDelayOut());
    EXPECT_FALSE(BareElement().HasDelayIn()) << "a constant 0";

    // Priority needs both ways.
    EXPECT_FALSE(link->HasPriority());
    SetValue(*link, CA::PriorityEnabled::kAttributeID, true);
    EXPECT_TRUE(link->HasPriority());
    for (const int direction : {0, 1}) {
        SetDirection(*link, direction);
        EXPECT_FALSE(link->HasPriority()) << direction;
    }
    BareElement bare;
    EXPECT_FALSE(bare.HasPriority());
}

TEST(CEActor, NewElementsHaveNoEntriesNoGatesAndTheirAttributesInOrder) {
    LinkActor link(px::GlobalID(), -1, "L");
    EXPECT_EQ(link.GetBallEntryIndex(), -1);
    EXPECT_EQ(link.GetBoxEntryIndex(), -1);
    EXPECT_EQ(link.GetGate(0), nullptr);
    EXPECT_EQ(link.GetGateRef(1), nullptr);
    EXPECT_EQ(link.GetBallGate(), nullptr);
    EXPECT_FALSE(link.IsGated());

    const auto flags = [&link](int id) { return link.GetAttribute(id)->GetFlags(); };
    EXPECT_EQ(flags(CA::Perimeters::kAttributeID), 0x140u);
    EXPECT_EQ(flags(CA::Bank::kAttributeID), 0x140u);
    EXPECT_EQ(flags(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID), 0x36u);
    EXPECT_EQ(flags(CA::FloorAlpha::kAttributeID), 0x36u);
    EXPECT_EQ(flags(CA::GoalPointFloorOmegaB::kAttributeID), 0x36u);
    EXPECT_EQ(flags(DrawFlagAttr::DrawGate::kAttributeID), 0x30u);
    EXPECT_EQ(flags(DrawFlagAttr::DrawBallApproachMap::kAttributeID), 0x236u);
    EXPECT_EQ(flags(CA::GateCost::kAttributeID), 0u);
    EXPECT_EQ(link.GetAttributeData(CA::GoalPointFloorAlphaA::kAttributeID).GetInt(), -1);
    EXPECT_EQ(link.GetAttributeData(CA::GateDefaultState::kAttributeID).GetInt(), 1);
    EXPECT_EQ(link.GetAttributeData(CA::DelayInDistribution::kAttributeID).GetDistribution()->GetMean(), 0.0);

    // The filters of the group references: perimeters and route banks only.
    const ObjectFilter& perimeters =
        **link.GetAttribute(CA::Perimeters::kAttributeID)->GetTraits().GetObjectFilter(1);
    const ObjectFilter& banks = **link.GetAttribute(CA::Bank::kAttributeID)->GetTraits().GetObjectFilter(1);
    for (const int kind : {0, 1, 2, 3}) {
        const std::unique_ptr<modeltest::TestObject> group = modeltest::MakeObject("", 14, kind);
        EXPECT_EQ(perimeters.Includes(group.get()), kind == 1) << kind;
        EXPECT_EQ(banks.Includes(group.get()), kind == 2) << kind;
    }
}

// ------------------------------------------------------------ goal lines

TEST(CEActor, GoalLinesOfThePlateLieInsideItsShortEdges) {
    LinkActor link(px::GlobalID(), -1, "L");
    ExpectLine(LineSeg3d(Vec3d(0.3, 0.03, -0.8), Vec3d(-0.3, 0.03, -0.8)), link.GetAlphaGoalLine());
    ExpectLine(LineSeg3d(Vec3d(-0.3, 0.03, 0.8), Vec3d(0.3, 0.03, 0.8)), link.GetOmegaGoalLine());
    EXPECT_NEAR(link.GetGoalLineWidth(0), 1.0f, 1e-6);
    EXPECT_NEAR(link.GetGoalLineWidth(1), 1.0f, 1e-6);
    ExpectNear(Vec3d(0, 0, 1.6), link.GetAlphaToOmegaVector());
    const std::vector<Vec3d> stored = link.GetGoalPointPositions();
    ASSERT_EQ(stored.size(), 4u);
    ExpectNear(Vec3d(0.3, 0.03, -0.8), stored[0]);
    ExpectNear(Vec3d(0.3, 0.03, 0.8), stored[3]);

    // Transposed: the ball line runs between V1 and V2, the box line V3, V0.
    const std::vector<int> indices = IndicesOf(link);
    ASSERT_EQ(indices.size(), 4u);
    ExpectNear(Vec3d(-0.5, 0.02, -1), VertexOf(link, indices[1]));
    ExpectNear(Vec3d(-0.5, 0.02, 1), VertexOf(link, indices[2]));
    ExpectLine(LineSeg3d(Vec3d(-0.3, 0.03, -0.8), Vec3d(-0.3, 0.03, 0.8)), link.GetAlphaGoalLineByIndex(true));
    ExpectLine(LineSeg3d(Vec3d(0.3, 0.03, 0.8), Vec3d(0.3, 0.03, -0.8)), link.GetOmegaGoalLineByIndex(true));

    // Exchanging the ends twice comes back to the start.
    link.SwapEnds();
    EXPECT_EQ(IndicesOf(link), (std::vector<int>{indices[2], indices[3], indices[0], indices[1]}));
    ExpectLine(LineSeg3d(Vec3d(-0.3, 0.03, 0.8), Vec3d(0.3, 0.03, 0.8)), link.GetAlphaGoalLine());
    ExpectNear(Vec3d(-0.3, 0.03, 0.8), link.GetGoalPointPositions()[0]);
    link.SwapEnds();
    EXPECT_EQ(IndicesOf(link), indices);
}

TEST(CEActor, GoalLinesAreOrientedWithTheWalkableFacesOnTheirLeft) {
    BareElement element;
    const std::vector<int> indices = IndicesOf(element);
    // Each line's ends given the wrong way round: the refresh turns them back.
    SetIndices(element, {indices[1], indices[0], indices[3], indices[2]});
    element.UpdateGoalPoints();
    EXPECT_EQ(IndicesOf(element), indices);
    ExpectLine(LineSeg3d(Vec3d(0.3, 0.03, -0.8), Vec3d(-0.3, 0.03, -0.8)), element.GetAlphaGoalLine());
}

TEST(CEActor, StoredGoalPointsAloneGiveIndicesOnReading) {
    LinkActor link(px::GlobalID(), -1, "L");
    const std::vector<int> indices = IndicesOf(link);
    SetTransposed(link, true);
    xml::Group group("Link");
    ASSERT_TRUE(link.WriteXml(&group));
    xml::Group* attributes = group.GetGroup("Body")->GetGroup("Attributes");
    ASSERT_NE(attributes, nullptr);
    attributes->Remove(CA::GoalVertexIndices::kXmlName);

    LinkActor read(px::GlobalID(), -1, "");
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_FALSE(read.IsGoalLineTransposed());
    // The stored points were those of the transposed lines: V1 and V2 now
    // hold the ball line.
    const std::vector<int> found = IndicesOf(read);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found, (std::vector<int>{indices[1], indices[2], indices[3], indices[0]}));
    ExpectLine(LineSeg3d(Vec3d(-0.3, 0.03, -0.8), Vec3d(-0.3, 0.03, 0.8)), read.GetAlphaGoalLine());
}

TEST(CEActor, StoredGoalPointsFindTheCornersOfAFinerMeshAtBothEnds) {
    // A 1 x 2 plate of 0.25 m squares: a target inside the outline would find
    // an inner vertex; both ends look just outside their goal points.
    std::vector<Tri3d> triangles;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            const double x0 = -0.5 + 0.25 * i, z0 = -1 + 0.25 * j, x1 = x0 + 0.25, z1 = z0 + 0.25;
            const Vec3d a(x0, 0.02, z0), b(x1, 0.02, z0), c(x1, 0.02, z1), d(x0, 0.02, z1);
            triangles.emplace_back(a, c, b);
            triangles.emplace_back(a, d, c);
        }
    }
    BareElement element;
    const boost::intrusive_ptr<geometry::MeshGeometry> fine(new geometry::MeshGeometry(triangles, 1e-6));
    element.SetGeometry(fine.get(), false);
    SetIndices(element, {});
    element.GetBody()->SetAttributeDataValue(
        CA::GoalPointPositions::kAttributeID,
        std::vector<double>{0.3, 0.03, -0.8, -0.3, 0.03, -0.8, -0.3, 0.03, 0.8, 0.3, 0.03, 0.8});
    element.UpdateGoalPoints();
    const std::vector<int> indices = IndicesOf(element);
    ASSERT_EQ(indices.size(), 4u);
    ExpectNear(Vec3d(0.5, 0.02, -1), VertexOf(element, indices[0]));
    ExpectNear(Vec3d(-0.5, 0.02, -1), VertexOf(element, indices[1]));
    ExpectNear(Vec3d(-0.5, 0.02, 1), VertexOf(element, indices[2]));
    ExpectNear(Vec3d(0.5, 0.02, 1), VertexOf(element, indices[3]));
}

TEST(CEActor, IndicesAndStoredPointsThatDoNotFitGiveNoGoalLineAndAreLeftAlone) {
    BareElement element;
    const std::vector<double> positions = PositionsOf(element);
    ASSERT_EQ(positions.size(), 12u);
    // Not four vertices of the mesh: no goal line, nothing written.
    for (const std::vector<int>& bad : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 1, 2, 9},
                                        std::vector<int>{-1, 1, 2, 3}, std::vector<int>{0, 1, 2, 3, 0}}) {
        SetIndices(element, bad);
        element.UpdateGoalPoints();
        EXPECT_EQ(IndicesOf(element), bad);
        EXPECT_EQ(PositionsOf(element), positions);
        ExpectLine(LineSeg3d(), element.GetAlphaGoalLine());
        ExpectLine(LineSeg3d(), element.GetOmegaGoalLineByIndex(true));
        EXPECT_NEAR(element.GetGoalLineWidth(0), 0.4f, 1e-6);
    }
    // Stored points of the wrong count are no points.
    SetIndices(element, {});
    element.GetBody()->SetAttributeDataValue(CA::GoalPointPositions::kAttributeID, std::vector<double>{1, 2, 3, 4});
    element.UpdateGoalPoints();
    EXPECT_TRUE(IndicesOf(element).empty());
    EXPECT_TRUE(element.GetGoalPointPositions().empty());
    ExpectNear(Vec3d(), element.GetAlphaToOmegaVector());
}

// ------------------------------------------------------------ floors under the ends

TEST(CEActor, RebuildFindsTheFloorsUnderTheEndsAndJoinsTheirLists) {
    Store store;
    // The link's ball end over one floor, its box end over another 0.2 m lower.
    FloorActor* low = AddFloor(*store, "Low", MakePlate(-3, -3, 3, -0.5, 0.0));
    FloorActor* high = AddFloor(*store, "High", MakePlate(-3, 0.5, 3, 3, -0.2));
    LinkActor* link = AddLink(*store, "L");
    link->RebuildNetwork();
    EXPECT_EQ(FloorAlphaOf(*link), low->GetGlobalID());
    EXPECT_EQ(FloorOmegaOf(*link), high->GetGlobalID());
    EXPECT_EQ(FloorIdsOf(*link), (std::vector<int>{low->GetID(), low->GetID(), high->GetID(), high->GetID()}));
    EXPECT_FALSE(link->IsGoalLineTransposed());

    // Step F.6 for each direction; the lists are rewritten at every rebuild.
    struct Case {
        int direction;
        bool lowOut, lowIn, highOut, highIn;
    };
    for (const Case& c : {Case{2, true, true, true, true}, Case{0, true, false, false, true},
                          Case{1, false, true, true, false}}) {
        SetDirection(*link, c.direction);
        link->RebuildNetwork();
        const px::GlobalID self = link->GetGlobalID();
        EXPECT_EQ(low->IsConnectedOut(self), c.lowOut) << c.direction;
        EXPECT_EQ(low->IsConnectedIn(self), c.lowIn) << c.direction;
        EXPECT_EQ(high->IsConnectedOut(self), c.highOut) << c.direction;
        EXPECT_EQ(high->IsConnectedIn(self), c.highIn) << c.direction;
    }
}

TEST(CEActor, GoalPointsNeedClearanceAndReachAndBothEndsOnOneFloorConnectNothing) {
    {
        // The box goal points (z = 0.8) stand 0.1 m inside this floor's
        // edge: less than the clearance of 0.15.
        Store store;
        FloorActor* ball = AddFloor(*store, "Ball", MakePlate(-3, -3, 3, -0.5, 0.0));
        FloorActor* edge = AddFloor(*store, "Edge", MakePlate(-3, 0.7, 3, 3, 0.0));
        LinkActor* link = AddLink(*store, "L");
        link->RebuildNetwork();
        EXPECT_EQ(FloorAlphaOf(*link), ball->GetGlobalID());
        EXPECT_FALSE(FloorOmegaOf(*link).IsValid());
        EXPECT_EQ(FloorIdsOf(*link), (std::vector<int>{ball->GetID(), ball->GetID(), -1, -1}));
        EXPECT_FALSE(edge->IsConnectedIn(link->GetGlobalID()));
        EXPECT_TRUE(ball->IsConnectedOut(link->GetGlobalID()));
    }
    {
        // One box point over a floor 0.2 m below (reach 0.25), the other over
        // one 0.4 m below: that end has no floor, the first point keeps its
        // floor's id.
        Store store;
        FloorActor* ball = AddFloor(*store, "Ball", MakePlate(-3, -3, 3, -0.5, 0.0));
        FloorActor* half = AddFloor(*store, "Half", MakePlate(-3, 0.5, 0.0, 3, -0.2));
        AddFloor(*store, "Deep", MakePlate(0.0, 0.5, 3, 3, -0.4));
        LinkActor* link = AddLink(*store, "L");
        link->RebuildNetwork();
        EXPECT_EQ(FloorIdsOf(*link), (std::vector<int>{ball->GetID(), ball->GetID(), half->GetID(), -1}));
        EXPECT_EQ(FloorAlphaOf(*link), ball->GetGlobalID());
        EXPECT_FALSE(FloorOmegaOf(*link).IsValid());
        // Agents can still step off and on at the ball end.
        EXPECT_TRUE(ball->IsConnectedOut(link->GetGlobalID()));
        EXPECT_TRUE(ball->IsConnectedIn(link->GetGlobalID()));
        EXPECT_FALSE(half->IsConnectedIn(link->GetGlobalID()));
    }
    {
        // Both ends on one floor: the floors are recorded, the lists stay
        // empty.
        Store store;
        FloorActor* under = AddFloor(*store, "Under", MakePlate(-3, -3, 3, 3, 0.0));
        LinkActor* flat = AddLink(*store, "Flat");
        flat->RebuildNetwork();
        EXPECT_EQ(FloorAlphaOf(*flat), under->GetGlobalID());
        EXPECT_EQ(FloorOmegaOf(*flat), under->GetGlobalID());
        EXPECT_FALSE(under->IsConnectedIn(flat->GetGlobalID()));
        EXPECT_FALSE(under->IsConnectedOut(flat->GetGlobalID()));
    }
}

TEST(CEActor, AMeshLinkOnFloorsOnlyWhenTransposedFlipsItsGoalLinesARectangleNever) {
    // Floors along the long sides (x up to -0.1 and from 0.1): each short
    // edge stands half over both.
    Store store;
    FloorActor* left = AddFloor(*store, "Left", MakePlate(-3, -3, -0.1, 3, 0.0));
    FloorActor* right = AddFloor(*store, "Right", MakePlate(0.1, -3, 3, 3, 0.0));
    LinkActor* link = AddLink(*store, "L");
    link->RebuildNetwork();
    EXPECT_TRUE(link->IsGoalLineTransposed());
    EXPECT_EQ(FloorAlphaOf(*link), left->GetGlobalID());
    EXPECT_EQ(FloorOmegaOf(*link), right->GetGlobalID());
    ExpectLine(LineSeg3d(Vec3d(-0.3, 0.03, -0.8), Vec3d(-0.3, 0.03, 0.8)), link->GetAlphaGoalLine());
    // The stored points follow the new transposition.
    ExpectNear(Vec3d(-0.3, 0.03, -0.8), link->GetGoalPointPositions()[0]);

    LinkActor* rectangle = AddLink(*store, "R");
    rectangle->GetAttribute(LinkAttr::GeometryType::kAttributeID)
        ->SetData(EnumAttributeData<LinkActorEnums::GeometryType>(LinkActorEnums::RectangleGeometry));
    rectangle->RebuildNetwork();
    EXPECT_FALSE(rectangle->IsGoalLineTransposed());
    EXPECT_FALSE(FloorAlphaOf(*rectangle).IsValid());
    EXPECT_FALSE(FloorOmegaOf(*rectangle).IsValid());

    // An element without the transposition attribute keeps its lines too.
    BareElement* bare = static_cast<BareElement*>(store->AddObject(std::make_unique<BareElement>("B")));
    bare->RebuildNetwork();
    EXPECT_FALSE(bare->IsGoalLineTransposed());
    EXPECT_FALSE(FloorAlphaOf(*bare).IsValid());
}

TEST(CEActor, AnElementWithoutGoalLinesStandsOnNoFloor) {
    Store store;
    AddFloor(*store, "Origin", MakePlate(-3, -3, 3, 3, 0.0));
    auto* element = static_cast<BareElement*>(store->AddObject(std::make_unique<BareElement>("B")));
    SetIndices(*element, {0, 1, 2, 7});
    element->RebuildNetwork();
    EXPECT_EQ(FloorIdsOf(*element), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_FALSE(FloorAlphaOf(*element).IsValid());
}

// ------------------------------------------------------------ validation, dump, gates

TEST(CEActor, ValidationReportsEndsWithoutFloorsAndEndsOnOneFloor) {
    LinkActor link(px::GlobalID(), -1, "L");
    attrtest::EchoTranslator translator;
    IssueSet issues;
    EXPECT_FALSE(link.Validate(issues));
    std::vector<IssueSet::IssuePtr> found = issues.GetIssues();
    ASSERT_EQ(found.size(), 2u);
    const std::vector<std::string> types = {"ctxCEObject|Ball goal line", "ctxCEObject|Box goal line"};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(found[i]->GetCode(), NetworkIssue::GoalLineNotOnFloor);
        EXPECT_EQ(found[i]->GetData("GoalLineType").GetString(), types[i]);
        EXPECT_FALSE(found[i]->HasData("GoalLineName"));
    }

    SetFloors(link, MakeId(4), MakeId(4));
    IssueSet same;
    EXPECT_FALSE(link.Validate(same));
    found = same.GetIssues();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetCode(), NetworkIssue::GoalLinesSameFloor);

    SetFloors(link, MakeId(4), MakeId(5));
    IssueSet none;
    EXPECT_TRUE(link.Validate(none));
    EXPECT_TRUE(none.GetIssues().empty());
}

TEST(CEActor, GateStatesBeforeCompiling) {
    LinkActor link(px::GlobalID(), -1, "L");
    EXPECT_EQ(link.GetGateState(0), CEActor::GateStateOpenToAll) << "no gate at all";
    EXPECT_EQ(link.GetDefaultGateState(), CEActor::GateStateClosed);
    SetValue(link, CA::GateEnabled::kAttributeID, true);
    EXPECT_TRUE(link.IsGated());
    EXPECT_EQ(link.GetGateState(0), CEActor::GateStateUncontrolled);
    EXPECT_EQ(link.GetGateState(1), CEActor::GateStateUncontrolled);
    link.GetAttribute(CA::GateDefaultState::kAttributeID)
        ->SetData(EnumAttributeData<ControllerEnums::CommandType>(ControllerEnums::CommandOpen));
    EXPECT_EQ(link.GetDefaultGateState(), CEActor::GateStateOpenToAll);
}

TEST(CEActor, DumpWritesDirectionMembershipGateAndPriority) {
    Store store;
    LinkActor* link = AddLink(*store, "L");
    std::string dump = DumpOf(*link);
    EXPECT_NE(dump.find("Direction    : Two-way\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Perimeter    : None\n"), std::string::npos);
    EXPECT_NE(dump.find("Bank         : None\n"), std::string::npos);
    EXPECT_NE(dump.find("Is Gated     : false\n"), std::string::npos);
    EXPECT_NE(dump.find("Priority Enabled              : no\n\n"), std::string::npos);

    // Perimeters by id in GlobalID order; ones the store lacks are left out.
    auto* p3 = static_cast<modeltest::TestGroup*>(
        store->AddObject(std::make_unique<modeltest::TestGroup>("P3", GroupObjectEnums::GroupPerimeter, false, 3)));
    auto* p5 = static_cast<modeltest::TestGroup*>(
        store->AddObject(std::make_unique<modeltest::TestGroup>("P5", GroupObjectEnums::GroupPerimeter, false, 5)));
    std::vector<px::GlobalID> both = {p3->GetGlobalID(), p5->GetGlobalID()};
    std::sort(both.begin(), both.end());
    link->SetPerimeters(both);
    std::vector<int> ids;
    link->GetCompiledPerimeterIDs(ids);
    const std::string expected = both[0] == p3->GetGlobalID() ? "[3,5]" : "[5,3]";
    EXPECT_NE(DumpOf(*link).find("Perimeter    : " + expected + "\n"), std::string::npos) << DumpOf(*link);
    link->SetPerimeters({MakeId(90)});
    EXPECT_NE(DumpOf(*link).find("Perimeter    : []\n"), std::string::npos);

    // A bank the store has, then a disabled one.
    auto* bank = static_cast<modeltest::TestGroup*>(
        store->AddObject(std::make_unique<modeltest::TestGroup>("B", GroupObjectEnums::GroupRouteBank, false, 7)));
    link->SetBank(bank->GetGlobalID());
    EXPECT_EQ(link->GetBankID(), 7);
    EXPECT_NE(DumpOf(*link).find("Bank         : 7\n"), std::string::npos);
    SetValue(*bank, SimObjectAttr::Enabled::kAttributeID, false);
    EXPECT_EQ(link->GetBankID(), -1);
    EXPECT_NE(DumpOf(*link).find("Bank         : -1\n"), std::string::npos);

    SetValue(*link, CA::PriorityEnabled::kAttributeID, true);
    SetValue(*link, CA::PriorityDistance::kAttributeID, 1.5);
    SetValue(*link, CA::PriorityCost::kAttributeID, 12.25);
    dump = DumpOf(*link);
    EXPECT_NE(dump.find("Priority Enabled\t             : yes\n"
                        "Priority Direction            : Ball to box\n"
                        "Priority Distance (m)         : 1.5\n"
                        "Priority Cost When Closed (s) : 12.25\n\n"),
              std::string::npos)
        << dump;
    SetDirection(*link, 1);
    dump = DumpOf(*link);
    EXPECT_NE(dump.find("Direction    : Box to ball\n"), std::string::npos);
    EXPECT_NE(dump.find("Priority Enabled              : no\n"), std::string::npos);
}

// ------------------------------------------------------------ change handling

TEST(CEActor, GroupWritesRunUnderTheGuardAndGiveItBack) {
    BareElement element;
    const px::GlobalID bank = MakeId(11), perimeter = MakeId(12);
    for (const bool before : {false, true}) {
        element.SetStateFlag(SimObject::FlagUpdateGuard, before);
        element.guardedChanges.clear();
        element.SetBank(bank);
        element.AddPerimeter(perimeter);
        element.AddPerimeter(perimeter);
        element.ClearBankIf(MakeId(13));
        element.ClearBankIf(bank);
        element.RemovePerimeter(perimeter);
        element.RemovePerimeter(perimeter);
        EXPECT_EQ(element.HasStateFlag(SimObject::FlagUpdateGuard), before);
        const std::vector<std::pair<int, bool>> expected = {{CA::Bank::kAttributeID, true},
                                                            {CA::Perimeters::kAttributeID, true},
                                                            {CA::Bank::kAttributeID, true},
                                                            {CA::Perimeters::kAttributeID, true}};
        EXPECT_EQ(element.guardedChanges, expected) << before;
        EXPECT_FALSE(element.GetAttributeData(CA::Bank::kAttributeID).GetGlobalID().IsValid());
        EXPECT_EQ(element.GetAttributeData(CA::Perimeters::kAttributeID).GetSetSize(), 0);
    }
    element.SetStateFlag(SimObject::FlagUpdateGuard, false);

    // The scripting interface's writes go through unguarded.
    element.guardedChanges.clear();
    element.SetPerimeters({perimeter, bank});
    EXPECT_EQ(element.guardedChanges, (std::vector<std::pair<int, bool>>{{CA::Perimeters::kAttributeID, false}}));
    EXPECT_EQ(element.GetAttributeData(CA::Perimeters::kAttributeID).GetSetSize(), 2);
}

TEST(CEActor, PriorityDirectionIsWrittenWithPriorityOn) {
    LinkActor link(px::GlobalID(), -1, "L");
    EXPECT_FALSE(link.SetPriorityDirection(px::DirectionAlphaToOmega)) << "already 0";
    EXPECT_TRUE(link.GetAttributeData(CA::PriorityEnabled::kAttributeID).GetBool());
    EXPECT_TRUE(link.SetPriorityDirection(px::DirectionBidirectional));
    EXPECT_EQ(link.GetAttributeData(CA::PriorityDirection::kAttributeID).GetInt(), 2);
    BareElement bare;
    EXPECT_FALSE(bare.SetPriorityDirection(px::DirectionOmegaToAlpha)) << "no such attribute";
}

TEST(CEActor, SwitchesEnableTheirSettingsAndBringTheirDrawFlagsBack) {
    LinkActor link(px::GlobalID(), -1, "L");
    const auto enabled = [&link](int id) { return link.IsAttributeEnabled(id); };
    EXPECT_FALSE(enabled(CA::GateCost::kAttributeID));
    EXPECT_FALSE(enabled(CA::ControlFlowRatePerMeter::kAttributeID));
    EXPECT_FALSE(enabled(CA::PriorityDistance::kAttributeID));
    EXPECT_TRUE(enabled(CA::PriorityEnabled::kAttributeID));
    EXPECT_TRUE(enabled(CA::GateEnabled::kAttributeID));
    SetValue(link, CA::ControlFlowEnabled::kAttributeID, true);
    SetValue(link, CA::PriorityEnabled::kAttributeID, true);
    EXPECT_TRUE(enabled(CA::ControlFlowRate::kAttributeID));
    EXPECT_TRUE(enabled(CA::ControlFlowRatePerMeter::kAttributeID));
    EXPECT_TRUE(enabled(CA::PrioritySecondsUntilOpen::kAttributeID));

    const int gate = DrawFlagAttr::DrawGate::kAttributeID;
    const int flow = DrawFlagAttr::DrawPriorityFlow::kAttributeID;
    SetValue(link, gate, false);
    SetValue(link, flow, false);
    SetValue(link, CA::GateEnabled::kAttributeID, true);
    EXPECT_TRUE(link.GetAttributeData(gate).GetBool());
    SetValue(link, gate, false);
    SetValue(link, CA::GateEnabled::kAttributeID, false);
    EXPECT_TRUE(link.GetAttributeData(gate).GetBool()) << "off, then on again, or the other way";
    SetValue(link, CA::PriorityEnabled::kAttributeID, false);
    EXPECT_TRUE(link.GetAttributeData(flow).GetBool());
    EXPECT_TRUE(enabled(CA::GateCost::kAttributeID) == false);
}

TEST(CEActor, GeometryEditsMoveTheGoalPointsAndDirectionMarksTheNetwork) {
    Store store;
    FloorActor* low = AddFloor(*store, "Low", MakePlate(-3, -3, 3, -0.5, 0.0));
    FloorActor* high = AddFloor(*store, "High", MakePlate(-3, 0.5, 3, 3, 0.0));
    LinkActor* link = AddLink(*store, "L");
    link->RebuildNetwork();

    link->Translate(Vec3d(1, 0, 0));
    ExpectNear(Vec3d(1.3, 0.03, -0.8), link->GetGoalPointPositions()[0]);

    const int linkDirty = DirtyOf(*link), lowDirty = DirtyOf(*low), highDirty = DirtyOf(*high);
    SetDirection(*link, 0);
    EXPECT_EQ(DirtyOf(*link), linkDirty + 1);
    EXPECT_EQ(DirtyOf(*low), lowDirty + 1);
    EXPECT_EQ(DirtyOf(*high), highDirty + 1);

    // Under the guard nothing reacts.
    link->SetStateFlag(SimObject::FlagUpdateGuard, true);
    SetDirection(*link, 1);
    SetFloors(*link, MakeId(1), MakeId(2));
    link->Translate(Vec3d(1, 0, 0));
    link->SetStateFlag(SimObject::FlagUpdateGuard, false);
    EXPECT_EQ(DirtyOf(*link), linkDirty + 1);
    EXPECT_EQ(DirtyOf(*low), lowDirty + 1);
    ExpectNear(Vec3d(1.3, 0.03, -0.8), link->GetGoalPointPositions()[0]);

    SetFloors(*link, MakeId(3), MakeId(2));
    EXPECT_EQ(DirtyOf(*link), linkDirty + 2) << "a floor of an end";
}

TEST(CEActor, ResettingTheGeometryDerivesTheGoalVerticesAnew) {
    BareElement element;
    SetIndices(element, {3, 2, 1, 0});
    element.ResetGeometry(MakePlate(-0.5, -1, 0.5, 1, 0.02).get());
    // Without stored points the principal axes decide: the goal lines run
    // along the major axis, one on each side of it.
    const std::vector<int> indices = IndicesOf(element);
    ASSERT_EQ(indices.size(), 4u);
    const LineSeg3d ball = element.GetAlphaGoalLine();
    const LineSeg3d box = element.GetOmegaGoalLine();
    EXPECT_NEAR(std::abs(ball.start.x), 0.3, 1e-6);
    EXPECT_NEAR(ball.start.x, ball.end.x, 1e-9);
    EXPECT_NEAR(box.start.x, -ball.start.x, 1e-9);
    EXPECT_NEAR(std::abs(ball.start.z - ball.end.z), 1.6, 1e-6);
    EXPECT_TRUE(element.GetGoalPointPositions().size() == 4u);
}

// ------------------------------------------------------------ approach maps

TEST(CEActor, AnEndMapStaysOnWhileTheElementOrTheFloorUnderThatEndShowsIt) {
    Store store;
    FloorActor* low = AddFloor(*store, "Low", MakePlate(-3, -3, 3, -0.5, 0.0));
    FloorActor* other = AddFloor(*store, "Other", MakePlate(-3, 0.5, 3, 3, 0.0));
    LinkActor* link = AddLink(*store, "L");
    link->RebuildNetwork();
    const int ball = DrawFlagAttr::DrawBallApproachMap::kAttributeID;
    const int source = DrawFlagAttr::MapSource::kAttributeID;
    const auto show = [&](SimObject& surface, const px::GlobalID& owner, int map) {
        surface.GetAttribute(source)->SetData(
            GenericPairAttributeData(GlobalIDAttributeData(owner), IntAttributeData(map)));
    };

    // The element shows its own ball map while the ball floor does too:
    // the floor moving away leaves it on.
    SetValue(*link, ball, true);
    show(*link, link->GetGlobalID(), ball);
    show(*low, link->GetGlobalID(), ball);
    show(*low, other->GetGlobalID(), -1);
    EXPECT_TRUE(link->GetAttributeData(ball).GetBool());

    // Another floor shows it while the ball floor still does.
    show(*low, link->GetGlobalID(), ball);
    show(*link, px::GlobalID(), -1);
    EXPECT_TRUE(link->GetAttributeData(ball).GetBool());
    show(*other, link->GetGlobalID(), ball);
    show(*other, px::GlobalID(), -1);
    EXPECT_TRUE(link->GetAttributeData(ball).GetBool()) << "the ball floor shows it";

    // Nobody shows it any more: off.
    show(*low, px::GlobalID(), -1);
    EXPECT_FALSE(link->GetAttributeData(ball).GetBool());

    // The box map of an element whose box floor is none.
    const int box = DrawFlagAttr::DrawBoxApproachMap::kAttributeID;
    SetValue(*link, box, true);
    show(*other, link->GetGlobalID(), box);
    SetFloors(*link, low->GetGlobalID(), px::GlobalID());
    show(*other, px::GlobalID(), -1);
    EXPECT_FALSE(link->GetAttributeData(box).GetBool());
}

// ------------------------------------------------------------ object store

TEST(CEActor, EachKindEntersTheTablesOfItsClassAndItsBases) {
    Store store;
    LinkActor* link = AddLink(*store, "L");
    auto* path = static_cast<PathActor*>(store->AddObject(std::make_unique<PathActor>(px::GlobalID(), -1, "P")));
    auto* stair = static_cast<StairActor*>(store->AddObject(std::make_unique<StairActor>(px::GlobalID(), -1, "S")));
    auto* ramp = static_cast<RampActor*>(store->AddObject(std::make_unique<RampActor>(px::GlobalID(), -1, "R")));
    auto* escalator =
        static_cast<EscalatorActor*>(store->AddObject(std::make_unique<EscalatorActor>(px::GlobalID(), -1, "E")));
    EXPECT_EQ(store->GetTable<LinkActor>().Find(link->GetID()), link);
    EXPECT_EQ(store->GetTable<PathActor>().Find(path->GetID()), path);
    EXPECT_EQ(store->GetTable<StairActor>().Find(stair->GetID()), stair);
    EXPECT_EQ(store->GetTable<RampActor>().Find(ramp->GetID()), ramp);
    EXPECT_EQ(store->GetTable<EscalatorActor>().Find(escalator->GetID()), escalator);
    EXPECT_EQ(store->GetTable<VerticalCEActor>().size(), 3u);
    EXPECT_EQ(store->GetTable<CEActor>().size(), 5u);
    EXPECT_EQ(store->GetTable<WalkableActor>().size(), 5u);
    EXPECT_EQ(store->GetTable<LinkActor>().size(), 1u);
    EXPECT_EQ(store->GetObject<CEActor>(stair->GetID()), stair);
    EXPECT_EQ(store->GetObject<LinkActor>(stair->GetID()), nullptr);
    store->RemoveObject(stair);
    EXPECT_EQ(store->GetTable<VerticalCEActor>().size(), 2u);
    EXPECT_EQ(store->GetTable<CEActor>().size(), 4u);
}
