#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/AttributePairData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "core/Logger.h"
#include "model/MemberFilters.h"
#include "model/ObjectFilter.h"
#include "model/Settings.h"
#include "model/actors/BarrierActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/issues/GeometryIssue.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <sstream>

using modeltest::Store;
using walkabletest::AddFloor;
using walkabletest::MakePlate;
using walkabletest::MakeWalls;
using walkabletest::Set;
using walkabletest::TestStair;

namespace {

namespace WA = WalkableActorAttr;

const int kResolution = SurfaceAttr::MapResolution::kAttributeID;

void SetResolution(SimObject& object, int value) {
    object.GetAttribute(kResolution)->SetData(EnumAttributeData<px::SurfaceMapResolution>(value));
}

std::string DumpOf(const SimObject& object) {
    modeltest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    object.DumpToLog(GlobalLog);
    GlobalLog << std::endl;
    return log.Text();
}

}  // namespace

// ------------------------------------------------------------ surface

TEST(WalkableSurface, CompileKeepsFortyCellsAcrossTheNarrowSide) {
    Store store;
    Settings settings;
    const struct {
        double width;
        double length;
        int resolution;
        float expected;
    } cases[] = {
        {10.0, 0.2, px::SurfaceMapResolution10cm, 0.005f},
        {10.0, 1.0, px::SurfaceMapResolution10cm, 0.025f},
        {60.0, 40.0, px::SurfaceMapResolution50cm, 0.5f},
        {0.1, 10.0, px::SurfaceMapResolution10cm, 0.005f},  // never below 0.005
        {100.0, 100.0, px::SurfaceMapResolution2cm, 0.02f},
    };
    for (const auto& c : cases) {
        FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, c.width, c.length));
        SetResolution(*floor, c.resolution);
        EXPECT_FLOAT_EQ(floor->GetWalkableSurface()->GetResolution(), 0.1f) << "before the first compile";
        ASSERT_TRUE(floor->CompileForSimulation(&settings));
        EXPECT_FLOAT_EQ(floor->GetWalkableSurface()->GetResolution(), c.expected) << c.width << " x " << c.length;
        EXPECT_FLOAT_EQ(floor->GetWalkableSurface()->GetRequestedResolution(),
                        WalkableActor::S_GetResolutionInMetres(c.resolution));
        EXPECT_FLOAT_EQ(floor->GetWalkableSurface()->GetBoundsMax().z, static_cast<float>(c.length));
    }
}

TEST(WalkableSurface, RuleStaysFineUntilTheNextCompileAndClonesWithoutBounds) {
    WalkableSurface surface;
    EXPECT_FALSE(surface.HasValidBounds());
    ASSERT_TRUE(surface.SetGeometry(MakePlate(0, 0, 10, 1).get()));
    EXPECT_FLOAT_EQ(surface.GetResolution(), 0.025f);
    // Bound to a larger plate the smaller current value is kept.
    ASSERT_TRUE(surface.SetGeometry(MakePlate(0, 0, 10, 10).get()));
    EXPECT_FLOAT_EQ(surface.GetResolution(), 0.025f);
    surface.UpdateResolution(0.5f);
    EXPECT_FLOAT_EQ(surface.GetResolution(), 0.1f);  // the requested 0.1 is the smaller
    EXPECT_FALSE(surface.SetGeometry(MakeWalls().get()));
    EXPECT_FALSE(surface.HasValidBounds());

    surface.SetRequestedResolution(0.2f);
    const std::unique_ptr<WalkableSurface> clone = surface.Clone();
    EXPECT_FLOAT_EQ(clone->GetResolution(), surface.GetResolution());
    EXPECT_FLOAT_EQ(clone->GetRequestedResolution(), 0.2f);
    EXPECT_FALSE(clone->HasValidBounds());
}

TEST(WalkableSurface, WalkableGeometryNeedsAreaSeenFromAbove) {
    EXPECT_FALSE(WalkableSurface::IsWalkableGeometry(nullptr));
    EXPECT_FALSE(WalkableSurface::IsWalkableGeometry(MakeWalls().get()));
    EXPECT_TRUE(WalkableSurface::IsWalkableGeometry(MakePlate(0, 0, 1, 1).get()));
    // A sloped triangle has plan area; one whose plan is a line has none.
    const Vec3d a(0, 0, 0), b(1, 1, 0), c(0, 1, 1), d(2, 5, 0);
    const auto mesh = [](const Tri3d& t) {
        return boost::intrusive_ptr<geometry::MeshGeometry>(new geometry::MeshGeometry(std::vector<Tri3d>{t}, 1e-6));
    };
    EXPECT_TRUE(WalkableSurface::IsWalkableGeometry(mesh(Tri3d(a, b, c)).get()));
    EXPECT_FALSE(WalkableSurface::IsWalkableGeometry(mesh(Tri3d(a, b, d)).get()));
}

// ------------------------------------------------------------ validation

TEST(WalkableActor, ValidationRefusesWallsAndMapsThatAreTooLarge) {
    Store store;
    FloorActor* walls = AddFloor(*store, "Walls", MakeWalls());
    IssueSet wallIssues;
    EXPECT_FALSE(walls->Validate(wallIssues));
    ASSERT_EQ(wallIssues.GetIssues().size(), 1u);
    const CompiledIssue wall = wallIssues.GetIssues()[0]->Compile(store.db);
    EXPECT_EQ(wallIssues.GetIssues()[0]->GetCode(), 11013);
    EXPECT_EQ(wall.summary, "Geometry is not walkable.");
    EXPECT_EQ(wall.subject, walls->GetGlobalID());

    Settings settings;
    const struct {
        int resolution;
        int code;  // 0: none
        int category;
    } cases[] = {
        {px::SurfaceMapResolution10cm, 0, 0},
        {px::SurfaceMapResolution5cm, 11011, 2},
        {px::SurfaceMapResolution2cm, 11012, 3},
    };
    for (const auto& c : cases) {
        FloorActor* floor = AddFloor(*store, "Big", MakePlate(0, 0, 1000, 1000));
        SetResolution(*floor, c.resolution);
        ASSERT_TRUE(floor->CompileForSimulation(&settings));
        IssueSet issues;
        EXPECT_EQ(floor->Validate(issues), c.code == 0);
        if (c.code == 0) {
            EXPECT_TRUE(issues.GetIssues().empty());
            continue;
        }
        ASSERT_EQ(issues.GetIssues().size(), 1u);
        EXPECT_EQ(issues.GetIssues()[0]->GetCode(), c.code);
        EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), c.category);
        EXPECT_EQ(issues.GetIssues()[0]->Compile(store.db).subject, floor->GetGlobalID());
    }
}

// ------------------------------------------------------------ speeds and settings

TEST(WalkableActor, SpeedLimitsFollowTheMoveStateAndCompileFreezesThem) {
    Store store;
    Settings settings;
    auto* stair = static_cast<TestStair*>(store->AddObject(std::make_unique<TestStair>("S")));
    Set<DoubleAttributeData>(*stair, WA::LocalMaxSpeedUp::kAttributeID, 0.6);
    Set<DoubleAttributeData>(*stair, WA::LocalMaxSpeedDown::kAttributeID, 0.8);
    for (const int state : {3, 4, 0}) EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, state, 1), 1.2f) << "disabled";
    Set<BoolAttributeData>(*stair, WA::LocalMaxSpeedEnabled::kAttributeID, true);
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 3, 1), 0.6f);
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 4, 1), 0.8f);
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 0, 1), 0.8f);
    EXPECT_FLOAT_EQ(stair->LimitSpeed(0.5f, 3, 1), 0.5f);
    EXPECT_FLOAT_EQ(stair->GetLocalMaxSpeedDownOrFlat(), 0.8f);  // no flat limit on a stair

    ASSERT_TRUE(stair->CompileForSimulation(&settings));
    Set<DoubleAttributeData>(*stair, WA::LocalMaxSpeedUp::kAttributeID, 2.0);
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 3, 1), 0.6f) << "edits wait for the next compile";
    ASSERT_TRUE(stair->DeleteCompile());
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 3, 1), 1.2f);

    // Enabled with a down limit of 0: no limit once compiled.
    Set<DoubleAttributeData>(*stair, WA::LocalMaxSpeedDown::kAttributeID, 0.0);
    ASSERT_TRUE(stair->CompileForSimulation(&settings));
    EXPECT_FALSE(stair->HasLocalMaxSpeed());
    EXPECT_FLOAT_EQ(stair->LimitSpeed(1.2f, 4, 1), 1.2f);
}

TEST(WalkableActor, SpeedQuestionsOfAPlainFloor) {
    FloorActor floor(px::GlobalID(), -1, "F");
    for (const int state : {0, 3, 4}) {
        EXPECT_FLOAT_EQ(floor.GetSpeedConstantK(state, 2), 1.4f);
        EXPECT_FLOAT_EQ(floor.GetSpeedConstantK(state, 1), 1.0f);
        EXPECT_FLOAT_EQ(floor.GetSpeedConstantK(state, 0), 1.0f);
        EXPECT_FLOAT_EQ(floor.GetSpeedFactor(state, 2), 1.0f);
    }
    EXPECT_EQ(floor.GetLOSType(), LOS::Walkway);
    EXPECT_FALSE(floor.IsSloped());
    EXPECT_FLOAT_EQ(floor.GetRiseAngle(), 0.0f);
    EXPECT_FLOAT_EQ(floor.GetNeighborRange(), 5.0f);
    EXPECT_TRUE(floor.HasMapResolution());
    EXPECT_FLOAT_EQ(floor.GetMapResolution(), 0.1f);
    EXPECT_FLOAT_EQ(floor.GetLocalMaxSpeedUp(), -1.0f);
    EXPECT_FLOAT_EQ(floor.GetLocalMaxSpeedDownOrFlat(), 1.0f);
    EXPECT_FLOAT_EQ(floor.GetLocalAgentRadius(), 0.25f);
    EXPECT_FALSE(floor.HasLocalAgentRadius());
    EXPECT_EQ(floor.GetLocalMovementStandard(), 1);
    EXPECT_FLOAT_EQ(floor.GetLocalDirectionBias(), -1.0f);  // right strong, switch or not

    TestStair stair("S");
    EXPECT_FALSE(stair.HasMapResolution());
    EXPECT_FLOAT_EQ(stair.GetMapResolution(), 0.0f);
    const float metres[] = {0.5f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f};
    for (int value = 0; value < 6; ++value) {
        EXPECT_FLOAT_EQ(WalkableActor::S_GetResolutionInMetres(value), metres[value]);
    }
    EXPECT_FLOAT_EQ(WalkableActor::S_GetResolutionInMetres(6), 0.1f);
    EXPECT_FLOAT_EQ(WalkableActor::S_GetResolutionInMetres(-1), 0.1f);
}

TEST(WalkableActor, VirtualIgnoresBarriersAndNeighboursWhateverTheAttributesSay) {
    Store store;
    Settings settings;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    EXPECT_FALSE(floor->IsIgnoreBarriers());
    EXPECT_FALSE(floor->IsIgnoreNeighbors());
    Set<BoolAttributeData>(*floor, WA::IsVirtual::kAttributeID, true);
    EXPECT_TRUE(floor->IsVirtual());
    EXPECT_TRUE(floor->IsIgnoreBarriers());
    EXPECT_TRUE(floor->IsIgnoreNeighbors());
    const Attribute* barriers = floor->GetAttribute(WA::IsIgnoreBarriers::kAttributeID);
    EXPECT_FALSE(floor->IsAttributeEnabled(*barriers));

    ASSERT_TRUE(floor->CompileForSimulation(&settings));
    Set<BoolAttributeData>(*floor, WA::IsVirtual::kAttributeID, false);
    EXPECT_TRUE(floor->IsVirtual()) << "frozen while compiled";
    EXPECT_TRUE(floor->IsIgnoreNeighbors());
    ASSERT_TRUE(floor->DeleteCompile());
    EXPECT_FALSE(floor->IsVirtual());
    EXPECT_FALSE(floor->IsIgnoreNeighbors());
    EXPECT_TRUE(floor->IsAttributeEnabled(*barriers));

    // Stairs start ignoring barriers.
    TestStair stair("S");
    EXPECT_TRUE(stair.IsIgnoreBarriers());
}

TEST(WalkableActor, SwitchesEnableTheirValues) {
    FloorActor floor(px::GlobalID(), -1, "F");
    const struct {
        int value;
        int onSwitch;
    } cases[] = {
        {WA::LocalAgentRadius::kAttributeID, WA::LocalAgentRadiusEnabled::kAttributeID},
        {WA::LocalDirectionBias::kAttributeID, WA::LocalDirectionBiasEnabled::kAttributeID},
        {WA::LocalMaxSpeedFlat::kAttributeID, WA::LocalMaxSpeedEnabled::kAttributeID},
        {WA::LocalMovementStandard::kAttributeID, WA::LocalMovementStandardEnabled::kAttributeID},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(floor.IsAttributeEnabled(c.value));
        Set<BoolAttributeData>(floor, c.onSwitch, true);
        EXPECT_TRUE(floor.IsAttributeEnabled(c.value));
    }
    EXPECT_TRUE(floor.IsAttributeEnabled(kResolution));
}

TEST(WalkableActor, CompileCachesLocalSettingsAndDeleteCompileClearsThem) {
    Store store;
    Settings settings;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    Set<BoolAttributeData>(*floor, WA::LocalAgentRadiusEnabled::kAttributeID, true);
    Set<DoubleAttributeData>(*floor, WA::LocalAgentRadius::kAttributeID, 0.3);
    Set<BoolAttributeData>(*floor, WA::LocalDirectionBiasEnabled::kAttributeID, true);
    floor->GetAttribute(WA::LocalDirectionBias::kAttributeID)
        ->SetData(EnumAttributeData<px::DirectionBias::Type>(px::DirectionBias::DirectionBiasLeftWeak));
    Set<BoolAttributeData>(*floor, WA::LocalMovementStandardEnabled::kAttributeID, true);
    floor->GetAttribute(WA::LocalMovementStandard::kAttributeID)
        ->SetData(EnumAttributeData<px::MovementStandard>(px::MovementStandardPD7974));
    ASSERT_TRUE(floor->CompileForSimulation(&settings));

    Set<DoubleAttributeData>(*floor, WA::LocalAgentRadius::kAttributeID, 0.9);
    Set<BoolAttributeData>(*floor, WA::LocalDirectionBiasEnabled::kAttributeID, false);
    EXPECT_TRUE(floor->HasLocalAgentRadius());
    EXPECT_FLOAT_EQ(floor->GetLocalAgentRadius(), 0.3f);
    EXPECT_TRUE(floor->HasLocalDirectionBias());
    EXPECT_FLOAT_EQ(floor->GetLocalDirectionBias(), 0.5f);
    EXPECT_TRUE(floor->HasLocalMovementStandard());
    EXPECT_EQ(floor->GetLocalMovementStandard(), 2);
    EXPECT_EQ(floor->GetPopulation(), 0);

    ASSERT_TRUE(floor->DeleteCompile());
    EXPECT_FLOAT_EQ(floor->GetLocalAgentRadius(), 0.9f);
    EXPECT_FALSE(floor->HasLocalDirectionBias());
    EXPECT_TRUE(floor->DeleteCompile()) << "an uncompiled actor";
}

TEST(WalkableActor, MovingTheMapSourceOffItsObstacleMapTurnsTheFlagOff) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    FloorActor* other = AddFloor(*store, "G", MakePlate(0, 0, 4, 4));
    const int draw = DrawFlagAttr::DrawObstacleMap::kAttributeID;
    const int source = DrawFlagAttr::MapSource::kAttributeID;
    Set<BoolAttributeData>(*floor, draw, true);
    floor->GetAttribute(source)->SetData(
        GenericPairAttributeData(GlobalIDAttributeData(floor->GetGlobalID()), IntAttributeData(draw)));
    EXPECT_TRUE(floor->GetAttributeData(draw).GetBool()) << "switching on keeps it";
    floor->GetAttribute(source)->SetData(
        GenericPairAttributeData(GlobalIDAttributeData(other->GetGlobalID()), IntAttributeData(draw)));
    EXPECT_FALSE(floor->GetAttributeData(draw).GetBool());

    // From a map whose owner is gone nothing is reset.
    floor->GetAttribute(source)->SetData(
        GenericPairAttributeData(GlobalIDAttributeData(modeltest::MakeId(99)), IntAttributeData(draw)));
    Set<BoolAttributeData>(*floor, draw, true);
    floor->GetAttribute(source)->SetData(
        GenericPairAttributeData(GlobalIDAttributeData(other->GetGlobalID()), IntAttributeData(-1)));
    EXPECT_TRUE(floor->GetAttributeData(draw).GetBool());

    const Attribute* attribute = floor->GetAttribute(draw);
    EXPECT_EQ(attribute->GetFlags(), 0x236u);
    EXPECT_EQ(floor->GetAttribute(source)->GetFlags(), 0x236u);
}

// ------------------------------------------------------------ probes

TEST(WalkableActor, ProbesBelowAndAroundAPoint) {
    FloorActor floor(px::GlobalID(), -1, "F");
    floor.SetGeometry(MakePlate(0, 0, 4, 4, 1.0).get(), false);
    float distance = -1.0f;
    EXPECT_TRUE(floor.HasSurfaceBelow(Vec3f(2, 1.5f, 2), 1.0f, distance));
    EXPECT_FLOAT_EQ(distance, 0.5f);
    EXPECT_FALSE(floor.HasSurfaceBelow(Vec3f(2, 1.5f, 2), 0.4f, distance));
    EXPECT_FLOAT_EQ(distance, 0.0f);
    EXPECT_FALSE(floor.HasSurfaceBelow(Vec3f(5, 1.5f, 2), 1.0f, distance));
    double d = 0.0;
    EXPECT_TRUE(floor.HasSurfaceBelowd(Vec3d(1, 1.25, 1), 1.0, d));
    EXPECT_DOUBLE_EQ(d, 0.25);

    // Supported: the four points at distance 0.15 around the point lie on the plate.
    EXPECT_TRUE(floor.IsPointSupported(Vec3f(2, 1.1f, 2), Vec3f(1, 0, 0), 0.15f, 0.25f));
    EXPECT_TRUE(floor.IsPointSupported(Vec3f(3.9f, 1.1f, 2), Vec3f(0, 3, 0), 0.15f, 0.25f))
        << "no horizontal direction: the point alone";
    EXPECT_FALSE(floor.IsPointSupported(Vec3f(3.9f, 1.1f, 2), Vec3f(0, 0, 1), 0.15f, 0.25f));
    EXPECT_FALSE(floor.IsPointSupported(Vec3f(2, 0.5f, 2), Vec3f(1, 0, 0), 0.15f, 0.25f)) << "below the plate";

    Vec3f hit;
    EXPECT_TRUE(floor.ProjectOntoSurface(Vec3f(1, -50, 3), hit));
    EXPECT_EQ(hit, Vec3f(1, 1, 3));
    EXPECT_FALSE(floor.ProjectOntoSurface(Vec3f(9, 0, 3), hit));

    floor.SetBody(nullptr, false);
    EXPECT_FALSE(floor.HasSurfaceBelow(Vec3f(2, 1.5f, 2), 1.0f, distance));
    EXPECT_FALSE(floor.IsPointSupported(Vec3f(2, 1.1f, 2), Vec3f(1, 0, 0), 0.15f, 0.25f));
    EXPECT_FALSE(floor.ProjectOntoSurface(Vec3f(1, 0, 3), hit));
}

// ------------------------------------------------------------ copy, dump, filters

TEST(WalkableActor, CopyClonesTheSurfaceAndRebindsIt) {
    Store store;
    Settings settings;
    FloorActor* source = AddFloor(*store, "F", MakePlate(0, 0, 10, 1));
    ASSERT_TRUE(source->CompileForSimulation(&settings));
    FloorActor copy(px::GlobalID(), -1, "C");
    ASSERT_TRUE(copy.CopyFrom(source));
    ASSERT_NE(copy.GetWalkableSurface(), nullptr);
    EXPECT_NE(copy.GetWalkableSurface(), source->GetWalkableSurface());
    EXPECT_FLOAT_EQ(copy.GetWalkableSurface()->GetResolution(), 0.025f);
    EXPECT_TRUE(copy.GetWalkableSurface()->HasValidBounds());

    BarrierActor barrier(px::GlobalID(), -1, "B");
    EXPECT_FALSE(copy.CopyFrom(&barrier));
}

TEST(WalkableActor, DumpWritesTheLocalSettings) {
    FloorActor floor(px::GlobalID(), -1, "F");
    Set<BoolAttributeData>(floor, WA::LocalAgentRadiusEnabled::kAttributeID, true);
    Set<BoolAttributeData>(floor, WA::LocalMaxSpeedEnabled::kAttributeID, true);
    const std::string dump = DumpOf(floor);
    for (const char* line : {"SurfaceMap Resolution            : 0.100000\n", "Virtual\t\t\t\t\t\t\t: False\n",
                             "Ignore Barriers\t\t\t\t\t: False\n", "Ignore Neighbours\t\t\t\t\t: False\n",
                             "Movement Standard                : None\n", "Local Agent Radius (m)           : 0.25\n",
                             "Max Agent Speed Up (m/s)         : -1\n",
                             "Max Agent Speed Down/Flat (m/s)  : 1\n", "Current population               : 0\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
    }
    Set<BoolAttributeData>(floor, WA::LocalMovementStandardEnabled::kAttributeID, true);
    EXPECT_NE(DumpOf(floor).find("Movement Standard                : Fruin commuter\n"), std::string::npos);
}

TEST(WalkableFilters, WalkableActorsAndSurfaces) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 4, 4));
    auto* barrier =
        static_cast<BarrierActor*>(store->AddObject(std::make_unique<BarrierActor>(px::GlobalID(), -1, "B")));
    EXPECT_TRUE(IsWalkableActor::S_IncludeObject(floor));
    EXPECT_TRUE(IsWalkableSurface::S_IncludeObject(floor));
    EXPECT_FALSE(IsWalkableActor::S_IncludeObject(barrier));
    EXPECT_FALSE(IsWalkableActor().Includes(nullptr));
    EXPECT_FALSE(IsWalkableSurface::S_IncludeObject(nullptr));
    floor->SetWalkableSurface(nullptr);
    EXPECT_TRUE(IsWalkableActor::S_IncludeObject(floor));
    EXPECT_FALSE(IsWalkableSurface::S_IncludeObject(floor)) << "a walkable actor without a surface";

    FloorActor* second = AddFloor(*store, "G", MakePlate(0, 0, 4, 4));
    modeltest::TestGroup* group = modeltest::AddGroup(*store, "Group", {second->GetGlobalID()});
    EXPECT_TRUE(MemberFilters::Walkables()->Includes(second));
    EXPECT_TRUE(MemberFilters::Walkables()->Includes(group));
    EXPECT_FALSE(MemberFilters::Walkables()->Includes(barrier));
    EXPECT_TRUE(MemberFilters::SeekableAreas()->Includes(floor));
    EXPECT_TRUE(MemberFilters::Surfaces()->Includes(second));
    EXPECT_FALSE(MemberFilters::Surfaces()->Includes(floor));
    EXPECT_TRUE(MemberFilters::SceneSurfaces()->Includes(barrier));
    EXPECT_TRUE(MemberFilters::Areas()->Includes(floor));
    EXPECT_TRUE(MemberFilters::PortalsAndAreas()->Includes(group));
    EXPECT_TRUE(MemberFilters::EndObjects()->Includes(floor));
    EXPECT_FALSE(MemberFilters::EndObjects()->Includes(barrier));
    EXPECT_EQ(MemberFilters::SceneSurfaces()->GetDisplayTextSource(), "Surfaces");
    EXPECT_EQ(MemberFilters::Surfaces()->GetDisplayTextSource(), "Surfaces");
    EXPECT_EQ(MemberFilters::SeekableAreas()->GetDisplayTextSource(), "SeekableAreas");
    EXPECT_TRUE(MemberFilters::SeekableAreasOrPortalsTest::S_IncludeObject(group));
}
