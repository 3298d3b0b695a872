// Stairs, ramps and escalators: the vertical element's rise angle, ranges
// and speed factors, the slope speed tables, default shapes, the goal
// vertices of sloped meshes and the escalator's tread speed.

#include "CETestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/Translator.h"
#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/EscalatorActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/EscalatorActorAttr.h"
#include "model/attrs/VerticalCEActorAttr.h"
#include "model/attrs/WalkableActorAttr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using cetest::DumpOf;
using cetest::ExpectLine;
using cetest::ExpectNear;
using cetest::IndicesOf;
using cetest::VertexOf;

namespace {

namespace VA = VerticalCEActorAttr;
namespace WA = WalkableActorAttr;

float Radians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }

void SetCustomAngle(SimObject& element, double degrees) {
    element.GetAttribute(VA::RiseAngleUseCustom::kAttributeID)->SetValue(true);
    element.GetAttribute(VA::RiseAngleDegree::kAttributeID)->SetValue(degrees);
}

// A vertical element whose goal lines the test sets.
class LinesElement : public VerticalCEActor {
public:
    explicit LinesElement(const std::string& name = "V") : VerticalCEActor(px::GlobalID(), -1, name) {}
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<LinesElement>(std::string()); }
    int GetActorType() const override { return 5; }
    LineSeg3d GetAlphaGoalLineByIndex(bool) const override { return alpha; }
    LineSeg3d GetOmegaGoalLineByIndex(bool) const override { return omega; }

    LineSeg3d alpha;
    LineSeg3d omega;
};

}  // namespace

// ------------------------------------------------------------ the vertical element

TEST(VerticalCEActor, RiseAngleComesFromTheNearestGoalPointsOrTheAttributes) {
    LinesElement element;
    EXPECT_TRUE(element.IsVertical());
    // Nearest points 3 m apart across and 2.6 m up: the run loses 0.4 m.
    element.alpha = LineSeg3d(Vec3d(-0.5, 0, 0), Vec3d(0.5, 0, 0));
    element.omega = LineSeg3d(Vec3d(0.5, 2.6, 3), Vec3d(-0.5, 2.6, 3));
    EXPECT_NEAR(element.GetRiseAngle(), Radians(45.0), 1e-6);
    EXPECT_NEAR(element.ComputeRiseAngle(), Radians(45.0), 1e-6);
    element.omega = LineSeg3d(Vec3d(0.5, -2.6, 3), Vec3d(-0.5, -2.6, 3));
    EXPECT_NEAR(element.GetRiseAngle(), Radians(45.0), 1e-6) << "down counts as up";
    EXPECT_TRUE(element.IsSloped());
    element.omega = LineSeg3d(Vec3d(0.5, 0, 3), Vec3d(-0.5, 0, 3));
    EXPECT_EQ(element.GetRiseAngle(), 0.0f);
    EXPECT_FALSE(element.IsSloped());

    // The custom angle, in single precision; the dump shows whole degrees.
    SetCustomAngle(element, 36.8);
    EXPECT_FLOAT_EQ(element.GetRiseAngle(), 0.642281f);
    EXPECT_NE(DumpOf(element).find("Rise Angle : 36 degrees\n\n"), std::string::npos) << DumpOf(element);
    SetCustomAngle(element, -36.8);
    EXPECT_NE(DumpOf(element).find("Rise Angle : -36 degrees\n"), std::string::npos);
    SetCustomAngle(element, std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(DumpOf(element).find("Rise Angle : 0 degrees\n"), std::string::npos);
    SetCustomAngle(element, 1e300);
    EXPECT_NE(DumpOf(element).find("Rise Angle : 2147483647 degrees\n"), std::string::npos);
}

TEST(VerticalCEActor, GoalLinesWithoutAUsablePairLogAnErrorAndGiveALevelAngle) {
    LinesElement element("Broken");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    element.alpha = LineSeg3d(Vec3d(nan, 0, 0), Vec3d(0, nan, 0));
    element.omega = LineSeg3d(Vec3d(0, 0, 3), Vec3d(1, 0, 3));
    attrtest::EchoTranslator translator;
    attrtest::LogCapture log;
    EXPECT_EQ(element.ComputeRiseAngle(), 0.0f);
    EXPECT_TRUE(translator.Asked("ctxRouteNetworkIssue", "%1 does not have valid goal lines."));
    EXPECT_NE(log.Text().find("[ERROR]"), std::string::npos);
    EXPECT_NE(log.Text().find("ctxRouteNetworkIssue|Broken does not have valid goal lines."), std::string::npos)
        << log.Text();
}

TEST(VerticalCEActor, SlopedOnlyBeyondFiveDegrees) {
    LinesElement element;
    struct Case {
        double degrees;
        bool sloped;
    };
    for (const Case& c : {Case{0.0, false}, Case{5.0, false}, Case{-5.0, false}, Case{0.0873 * 180 / std::numbers::pi, true},
                          Case{-0.0873 * 180 / std::numbers::pi, true}, Case{4.9, false}}) {
        SetCustomAngle(element, c.degrees);
        EXPECT_EQ(element.IsSloped(), c.sloped) << c.degrees;
    }
    SetCustomAngle(element, 5.0);
    EXPECT_EQ(element.GetRiseAngle(), 0.08726646f);
}

TEST(VerticalCEActor, UncompiledFactorsAreOneAndTheRangeFiveMetres) {
    LinesElement element;
    EXPECT_EQ(element.GetNeighborRange(), 5.0f);
    for (int standard = 0; standard < 3; ++standard) {
        for (const int state : {0, 1, 3, 4}) EXPECT_EQ(element.GetSpeedFactor(state, standard), 1.0f);
        EXPECT_EQ(element.GetSpeedConstantK(3, standard), 1.0f);
        EXPECT_EQ(element.GetSpeedConstantK(4, standard), 1.0f);
    }
    // Other move states, and standards outside the table, keep the base.
    EXPECT_EQ(element.GetSpeedConstantK(0, 2), 1.4f);
    EXPECT_EQ(element.GetSpeedConstantK(3, 7), 1.0f);
    EXPECT_EQ(element.GetSpeedConstantK(4, -1), 1.0f);
    EXPECT_EQ(element.GetSpeedFactor(3, 9), 1.0f);
    // The base tables: 1, and k 1.4 under standard 2.
    EXPECT_EQ(element.GetVerticalSpeedFactor(2, 0.5f), 1.0f);
    EXPECT_EQ(element.GetDownwardSpeedFactor(1, 0.5f), 1.0f);
    EXPECT_EQ(element.GetVerticalSpeedConstantK(2, 0.5f), 1.4f);
    EXPECT_EQ(element.GetVerticalSpeedConstantK(1, 0.5f), 1.0f);

    EXPECT_NEAR(element.ComputeNeighborRange(Radians(30.0)), 2.165064f, 1e-6);
    EXPECT_EQ(element.ComputeNeighborRange(0.0f), 5.0f);
}

TEST(VerticalCEActor, InterpolationIsClampedAtBothEnds) {
    LinesElement element;
    EXPECT_FLOAT_EQ(element.InterpolateTwoPoints(0.5f, 0, 1, 10, 20), 15.0f);
    EXPECT_FLOAT_EQ(element.InterpolateTwoPoints(-1.0f, 0, 1, 10, 20), 10.0f);
    EXPECT_FLOAT_EQ(element.InterpolateTwoPoints(2.0f, 0, 1, 10, 20), 20.0f);
    EXPECT_FLOAT_EQ(element.InterpolateThreePoints(1.5f, 0, 1, 2, 10, 20, 0), 10.0f);
    EXPECT_FLOAT_EQ(element.InterpolateThreePoints(3.0f, 0, 1, 2, 10, 20, 0), 0.0f);
    EXPECT_FLOAT_EQ(element.InterpolateFourPoints(2.5f, 0, 1, 2, 3, 0, 1, 2, 4), 3.0f);
    EXPECT_FLOAT_EQ(element.InterpolateFourPoints(-0.5f, 0, 1, 2, 3, 5, 1, 2, 4), 5.0f);
    EXPECT_FLOAT_EQ(element.InterpolateFourPoints(9.0f, 0, 1, 2, 3, 5, 1, 2, 4), 4.0f);
}

// ------------------------------------------------------------ stairs and ramps

TEST(StairActor, NewStairsAndRampsWithTheirAttributes) {
    StairActor stair(px::GlobalID(), -1, "S");
    RampActor ramp(px::GlobalID(), -1, "R");
    EXPECT_EQ(stair.GetActorType(), 6);
    EXPECT_EQ(ramp.GetActorType(), 5);
    EXPECT_EQ(stair.GetTypeKey(), "StairActor");
    EXPECT_EQ(ramp.GetTypeKey(), "RampActor");
    EXPECT_EQ(stair.GetLOSType(), LOS::Stair);
    EXPECT_EQ(ramp.GetLOSType(), LOS::Walkway);
    for (const VerticalCEActor* element : {static_cast<const VerticalCEActor*>(&stair),
                                           static_cast<const VerticalCEActor*>(&ramp)}) {
        EXPECT_TRUE(element->IsVertical());
        EXPECT_TRUE(element->IsIgnoreBarriers());
        EXPECT_EQ(element->GetAttributeData(CEActorAttr::Direction::kAttributeID).GetInt(), 2);
        EXPECT_TRUE(element->GetAttributeData(CEActorAttr::PrioritySecondaryClearArea::kAttributeID).GetBool());
        EXPECT_FALSE(element->GetAttributeData(WA::LocalMaxSpeedEnabled::kAttributeID).GetBool());
        EXPECT_EQ(element->GetAttributeData(WA::LocalMaxSpeedUp::kAttributeID).GetDouble(), 1.0);
        EXPECT_EQ(element->GetAttributeData(WA::LocalMaxSpeedDown::kAttributeID).GetDouble(), 1.0);
        EXPECT_EQ(element->GetAttribute(WA::LocalMaxSpeedFlat::kAttributeID), nullptr);
        EXPECT_EQ(element->GetAttributeData(VA::RiseAngleDegree::kAttributeID).GetDouble(), 36.8);
        EXPECT_FALSE(element->GetAttributeData(VA::RiseAngleUseCustom::kAttributeID).GetBool());
        EXPECT_NE(element->GetWalkableSurface(), nullptr);
        EXPECT_EQ(element->GetAttribute(WA::IsIgnoreBarriers::kAttributeID)->GetDefaultData().GetBool(), true);
    }

    // The limits: up for move state 3, down for every other.
    stair.GetAttribute(WA::LocalMaxSpeedEnabled::kAttributeID)->SetValue(true);
    stair.GetAttribute(WA::LocalMaxSpeedUp::kAttributeID)->SetValue(0.6);
    stair.GetAttribute(WA::LocalMaxSpeedDown::kAttributeID)->SetValue(0.8);
    EXPECT_FLOAT_EQ(stair.LimitSpeed(1.2f, 3, 1), 0.6f);
    EXPECT_FLOAT_EQ(stair.LimitSpeed(1.2f, 4, 1), 0.8f);
    EXPECT_FLOAT_EQ(stair.LimitSpeed(1.2f, 0, 1), 0.8f);

    const std::unique_ptr<SimObject> clone = stair.Clone();
    auto* copy = static_cast<StairActor*>(clone.get());
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetID(), -1);
    EXPECT_FALSE(copy->GetAttributeData(WA::LocalMaxSpeedEnabled::kAttributeID).GetBool());
    EXPECT_EQ(copy->GetBody()->GetGeometry(), GetDefaultStairGeometry().get());
}

TEST(StairActor, DefaultShapesHaveTheBallEndAtTheBottom) {
    StairActor stair(px::GlobalID(), -1, "S");
    EXPECT_EQ(stair.GetBody()->GetGeometry(), GetDefaultStairGeometry().get());
    const double top = 4.5 * std::tan(std::numbers::pi / 6) + 0.02;
    ExpectLine(LineSeg3d(Vec3d(0.55, 0.03, -2.55), Vec3d(-0.55, 0.03, -2.55)), stair.GetAlphaGoalLine());
    ExpectLine(LineSeg3d(Vec3d(-0.55, top + 0.01, 2.55), Vec3d(0.55, top + 0.01, 2.55)), stair.GetOmegaGoalLine());
    EXPECT_TRUE(stair.IsSloped());

    RampActor ramp(px::GlobalID(), -1, "R");
    EXPECT_EQ(ramp.GetBody()->GetGeometry(), GetDefaultRampGeometry().get());
    ExpectLine(LineSeg3d(Vec3d(0.55, 0.03, -3.3), Vec3d(-0.55, 0.03, -3.3)), ramp.GetAlphaGoalLine());
    ExpectLine(LineSeg3d(Vec3d(-0.55, 0.53, 3.3), Vec3d(0.55, 0.53, 3.3)), ramp.GetOmegaGoalLine());

    // The parameter sets come as new copies.
    const auto run = StairActor::GetDefaultStraightRunParameters();
    EXPECT_EQ(run->GetType(), GeometryParametersType::StraightRun);
    EXPECT_EQ(run->a, 4.5);
    EXPECT_EQ(run->b, 1.5);
    EXPECT_EQ(run->c, 2.6);
    EXPECT_EQ(run->theta, 30.0);
    run->a = 9.0;
    EXPECT_EQ(StairActor::GetDefaultStraightRunParameters()->a, 4.5);
    EXPECT_NE(StairActor::GetDefaultStraightRunParameters(), run);
    const auto spiral = StairActor::GetDefaultSpiralParameters();
    EXPECT_EQ(spiral->GetType(), GeometryParametersType::Spiral);
    EXPECT_EQ(spiral->c, 3.0);
    EXPECT_EQ(spiral->innerRadius, 0.5);
    EXPECT_EQ(spiral->outerRadius, 3.0);
    EXPECT_EQ(spiral->angle, 360.0);
}

TEST(StairActor, ANewSlopedShapeFindsItsLandingsInTheOrderOfTheStoredEnds) {
    const StraightRunGeometryParameters wide(6.0, 2.0, 3.0, 30.0);
    const auto mesh = wide.CreateMeshGeometry();
    const double top = 6.0 * std::tan(std::numbers::pi / 6) + 0.02;

    StairActor stair(px::GlobalID(), -1, "S");
    stair.SetGeometry(mesh.get(), true);
    ExpectNear(Vec3d(1, 0.02, -3.5), VertexOf(stair, IndicesOf(stair)[0]));
    ExpectNear(Vec3d(-1, 0.02, -3.5), VertexOf(stair, IndicesOf(stair)[1]));
    ExpectNear(Vec3d(-1, top, 3.5), VertexOf(stair, IndicesOf(stair)[2]));
    ExpectNear(Vec3d(1, top, 3.5), VertexOf(stair, IndicesOf(stair)[3]));

    // Ends exchanged before the edit: the ball end stays at the top.
    StairActor swapped(px::GlobalID(), -1, "T");
    swapped.SwapEnds();
    swapped.SetGeometry(mesh.get(), true);
    ExpectNear(Vec3d(-1, top, 3.5), VertexOf(swapped, IndicesOf(swapped)[0]));
    ExpectNear(Vec3d(1, top, 3.5), VertexOf(swapped, IndicesOf(swapped)[1]));
    ExpectNear(Vec3d(1, 0.02, -3.5), VertexOf(swapped, IndicesOf(swapped)[2]));
    ExpectNear(Vec3d(-1, 0.02, -3.5), VertexOf(swapped, IndicesOf(swapped)[3]));
    EXPECT_GT(swapped.GetAlphaGoalLine().start.y, swapped.GetOmegaGoalLine().start.y);
}

TEST(StairActor, StairSpeedTables) {
    const StairActor stair(px::GlobalID(), -1, "S");
    struct Case {
        double degrees;
        float up;
        float down;
    };
    for (const int standard : {0, 1, 5}) {
        for (const Case& c : {Case{10, 0.426415f, 0.573585f}, Case{27, 0.426415f, 0.573585f},
                              Case{30, 0.396981f, 0.528302f}, Case{32, 0.377358f, 0.498113f},
                              Case{45, 0.377358f, 0.498113f}}) {
            EXPECT_NEAR(stair.GetVerticalSpeedFactor(standard, Radians(c.degrees)), c.up, 1e-6)
                << standard << " " << c.degrees;
            EXPECT_NEAR(stair.GetDownwardSpeedFactor(standard, Radians(c.degrees)), c.down, 1e-6)
                << standard << " " << c.degrees;
        }
        EXPECT_EQ(stair.GetVerticalSpeedConstantK(standard, Radians(30)), 1.0f);
    }
    EXPECT_NEAR(stair.GetVerticalSpeedFactor(2, Radians(30)), 0.713667f, 2e-6);
    EXPECT_NEAR(stair.GetDownwardSpeedFactor(2, Radians(30)), 0.713667f, 2e-6);
    EXPECT_NEAR(stair.GetVerticalSpeedConstantK(2, Radians(30)), 0.977771f, 2e-6);
    EXPECT_NEAR(stair.GetVerticalSpeedFactor(2, Radians(20)), 0.829140f, 2e-6);
    EXPECT_NEAR(stair.GetVerticalSpeedConstantK(2, Radians(20)), 1.155822f, 2e-6);
    EXPECT_NEAR(stair.GetVerticalSpeedConstantK(2, Radians(40)), 0.766044f, 2e-6);
    // Negative angles clamp to the first value, times |cos|.
    EXPECT_NEAR(stair.GetVerticalSpeedConstantK(2, Radians(-20)), 1.155822f, 2e-6);
}

TEST(RampActor, RampSpeedTable) {
    const RampActor ramp(px::GlobalID(), -1, "R");
    struct Case {
        double degrees;
        float up;
    };
    for (const int standard : {0, 1}) {
        for (const Case& c : {Case{3, 1.0f}, Case{4.99, 1.0f}, Case{7, 0.885f}, Case{10, 0.885f}, Case{15, 0.817502f},
                              Case{20, 0.750003f}, Case{25, 0.75f}}) {
            EXPECT_NEAR(ramp.GetVerticalSpeedFactor(standard, Radians(c.degrees)), c.up, 1e-6)
                << standard << " " << c.degrees;
        }
        EXPECT_EQ(ramp.GetDownwardSpeedFactor(standard, Radians(15)), 1.0f);
        EXPECT_EQ(ramp.GetVerticalSpeedConstantK(standard, Radians(15)), 1.0f);
    }
    for (const double degrees : {3.0, 7.0, 15.0, 25.0}) EXPECT_EQ(ramp.GetVerticalSpeedFactor(2, Radians(degrees)), 1.0f);
    EXPECT_EQ(ramp.GetVerticalSpeedConstantK(2, Radians(15)), 1.4f);
}

// ------------------------------------------------------------ escalators

TEST(EscalatorActor, NewEscalatorsRunUpOneWayAtTheirTreadSpeed) {
    EscalatorActor escalator(px::GlobalID(), -1, "E");
    EXPECT_EQ(escalator.GetActorType(), 7);
    EXPECT_EQ(escalator.GetTypeKey(), "EscalatorActor");
    EXPECT_EQ(escalator.GetLOSType(), LOS::Stair);
    EXPECT_EQ(escalator.GetAttributeData(CEActorAttr::Direction::kAttributeID).GetInt(), 0);
    EXPECT_EQ(escalator.GetAttributeData(EscalatorActorAttr::TreadSpeed::kAttributeID).GetDouble(), 0.65);
    EXPECT_TRUE(escalator.IsIgnoreBarriers());
    EXPECT_TRUE(escalator.HasLocalMaxSpeed());
    EXPECT_EQ(escalator.LimitSpeed(1.3f, 3, 2), -1.0f);
    EXPECT_EQ(escalator.GetAttribute(CEActorAttr::PriorityEnabled::kAttributeID), nullptr);
    EXPECT_EQ(escalator.GetAttribute(WA::LocalMaxSpeedEnabled::kAttributeID), nullptr);
    EXPECT_FALSE(escalator.SetPriorityDirection(2));
    EXPECT_EQ(escalator.GetBody()->GetGeometry(), GetDefaultEscalatorGeometry().get());
    ExpectLine(LineSeg3d(Vec3d(0.375, 0.03, -3.8), Vec3d(-0.375, 0.03, -3.8)), escalator.GetAlphaGoalLine());
    ExpectLine(LineSeg3d(Vec3d(-0.375, 4.03, 3.8), Vec3d(0.375, 4.03, 3.8)), escalator.GetOmegaGoalLine());

    SetCustomAngle(escalator, 30.0);
    EXPECT_NEAR(escalator.GetTreadSpeed(), 0.562916f, 1e-6);
    EXPECT_FLOAT_EQ(escalator.ComputeHorizontalTreadSpeed(), escalator.GetTreadSpeed());
    const std::string dump = DumpOf(escalator);
    EXPECT_NE(dump.find("Rise Angle : 30 degrees\n\n"
                        "Incline Tread Speed (m/s)     : 0.650000\n"
                        "Horizontal Tread Speed (m/s)   : 0.562916\n\n"),
              std::string::npos)
        << dump;
    SetCustomAngle(escalator, 0.0);
    EXPECT_FLOAT_EQ(escalator.GetTreadSpeed(), 0.65f);
}

TEST(EscalatorActor, CopiesOnlyFromEscalators) {
    EscalatorActor escalator(px::GlobalID(), -1, "E");
    EscalatorActor source(px::GlobalID(), -1, "S");
    source.GetAttribute(EscalatorActorAttr::TreadSpeed::kAttributeID)->SetValue(0.5);
    EXPECT_TRUE(escalator.CopyFrom(&source));
    EXPECT_EQ(escalator.GetAttributeData(EscalatorActorAttr::TreadSpeed::kAttributeID).GetDouble(), 0.5);
    EXPECT_EQ(escalator.LimitSpeed(1.0f, 0, 0), -1.0f);
    StairActor stair(px::GlobalID(), -1, "T");
    EXPECT_FALSE(escalator.CopyFrom(&stair));
    const std::unique_ptr<SimObject> clone = escalator.Clone();
    EXPECT_EQ(clone->GetObjectSubType(), 7);
}
