// Paths: the default pipe, goal lines across the curve's ends, swapping the
// ends, the spacing settings and the dump.

#include "CETestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/DistributionAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "engine/servers/CurveEnums.h"
#include "geometry/PipeGeometry.h"
#include "math/Distribution.h"
#include "model/actors/PathActor.h"
#include "model/attrs/CurveAttr.h"

#include <gtest/gtest.h>

using cetest::DumpOf;
using cetest::ExpectLine;
using cetest::ExpectNear;
using walkabletest::MakePlate;

namespace {

// The height of the default pipe as the goal lines read it.
const double kY = static_cast<double>(0.02f);

void SetSpacingType(PathActor& path, int type) {
    path.GetAttribute(CurveAttr::SpacingType::kAttributeID)->SetData(EnumAttributeData<CurveEnums::SpacingType>(type));
}

}  // namespace

TEST(PathActor, NewPathsRunAlongTheSharedPipeWithGoalLinesAcrossItsEnds) {
    PathActor path(px::GlobalID(), -1, "P");
    PathActor other(px::GlobalID(), -1, "Q");
    EXPECT_EQ(path.GetActorType(), 19);
    EXPECT_EQ(path.GetTypeKey(), "PathActor");
    ASSERT_NE(path.GetCurve(), nullptr);
    EXPECT_EQ(path.GetBody()->GetGeometry(), PathActor::GetDefaultGeometry().get());
    EXPECT_EQ(other.GetBody()->GetGeometry(), path.GetBody()->GetGeometry());
    EXPECT_EQ(path.GetBody()->GetGeometry()->AsCurveGeometry()->AsPipeGeometry(), PathActor::GetDefaultGeometry().get());
    EXPECT_EQ(path.GetWalkableSurface(), nullptr);
    EXPECT_FALSE(path.GetBody()->HasAttribute(CEActorAttr::GoalVertexIndices::kAttributeID));
    EXPECT_FLOAT_EQ(path.GetCurveLength(), 2.0f);

    ExpectLine(LineSeg3d(Vec3d(0.2, kY, -1), Vec3d(-0.2, kY, -1)), path.GetAlphaGoalLine(), 1e-7);
    ExpectLine(LineSeg3d(Vec3d(-0.2, kY, 1), Vec3d(0.2, kY, 1)), path.GetOmegaGoalLine(), 1e-7);
    ExpectLine(path.GetAlphaGoalLine(), path.GetAlphaGoalLineByIndex(true), 0.0);
    EXPECT_NEAR(path.GetGoalLineWidth(0), 0.8f, 1e-6);
    ExpectNear(Vec3d(0, 0, 2), path.GetAlphaToOmegaVector(), 0.0);

    EXPECT_EQ(path.GetAttributeData(CEActorAttr::Direction::kAttributeID).GetInt(), 2);
    EXPECT_EQ(path.GetAttributeData(CurveAttr::SpacingType::kAttributeID).GetInt(), 1);
    EXPECT_EQ(path.GetAttributeData(CurveAttr::PersonalSpaceType::kAttributeID).GetInt(), 0);
    const std::unique_ptr<Distribution>& spacing =
        path.GetAttributeData(CurveAttr::Spacing::kAttributeID).GetDistribution();
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->GetType(), Distribution::DistributionNormal);
    std::vector<double> parameters;
    spacing->GetParameters(parameters);
    EXPECT_EQ(parameters, (std::vector<double>{0.0, 1.0, 0.25, 0.125}));
}

TEST(PathActor, SwappingTheEndsReversesTheCurve) {
    PathActor path(px::GlobalID(), -1, "P");
    path.SwapEnds();
    ExpectNear(Vec3d(0, 0.02, 1), Vec3d(path.GetCurve()->GetStartPoint()), 1e-7);
    ExpectLine(LineSeg3d(Vec3d(-0.2, kY, 1), Vec3d(0.2, kY, 1)), path.GetAlphaGoalLine(), 1e-7);
    ExpectNear(Vec3d(0, 0, -2), path.GetAlphaToOmegaVector(), 0.0);
    EXPECT_EQ(PathActor::GetDefaultGeometry()->GetStartPoint().z, -1.0f) << "the shared pipe stays";
    path.SwapEnds();
    ExpectNear(Vec3d(0, 0.02, -1), Vec3d(path.GetCurve()->GetStartPoint()), 1e-7);
}

TEST(PathActor, AVerticalFirstSegmentGivesBothBallPointsOnTheEnd) {
    PathActor path(px::GlobalID(), -1, "P");
    const boost::intrusive_ptr<geometry::PipeGeometry> pipe(
        new geometry::PipeGeometry({Vec3d(1, 0, 0), Vec3d(1, 3, 0), Vec3d(1, 3, 2)}));
    path.SetGeometry(pipe.get(), true);
    ExpectLine(LineSeg3d(Vec3d(1, 0, 0), Vec3d(1, 0, 0)), path.GetAlphaGoalLine(), 1e-7);
    ExpectLine(LineSeg3d(Vec3d(0.8, 3, 2), Vec3d(1.2, 3, 2)), path.GetOmegaGoalLine(), 1e-7);
}

TEST(PathActor, WithoutACurveThereIsNothingToSwapOrMeasure) {
    PathActor path(px::GlobalID(), -1, "P");
    const auto plate = MakePlate(0, 0, 1, 1);
    path.SetGeometry(plate.get(), true);
    path.SwapEnds();
    EXPECT_EQ(path.GetBody()->GetGeometry(), plate.get());
    ExpectNear(Vec3d(), path.GetAlphaToOmegaVector(), 0.0);
    ExpectLine(LineSeg3d(), path.GetAlphaGoalLine(), 1e-7);
    EXPECT_EQ(path.GetCurveLength(), 0.0f);
    EXPECT_NE(DumpOf(path).find("Curve Length (m)        :  <null>\n"), std::string::npos);
    PathActor fresh(px::GlobalID(), -1, "P");
    EXPECT_NE(DumpOf(fresh).find("\nCurve Length (m)        : 2\n"), std::string::npos) << DumpOf(fresh);
}

TEST(PathActor, SpacingTypeEnablesItsSettings) {
    PathActor path(px::GlobalID(), -1, "P");
    const int spacing = CurveAttr::Spacing::kAttributeID;
    const int personal = CurveAttr::PersonalSpaceType::kAttributeID;
    struct Case {
        int type;
        bool spacing;
        bool personal;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                          Case{4, true, true}, Case{-1, true, true}}) {
        SetSpacingType(path, c.type);
        EXPECT_EQ(path.IsAttributeEnabled(spacing), c.spacing) << c.type;
        EXPECT_EQ(path.IsAttributeEnabled(personal), c.personal) << c.type;
    }
    EXPECT_TRUE(path.IsAttributeEnabled(CEActorAttr::Direction::kAttributeID));
    EXPECT_FALSE(path.IsAttributeEnabled(CEActorAttr::PriorityCost::kAttributeID)) << "the element's rule first";
}
