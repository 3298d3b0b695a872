// The default constants of the attribute classes of the project objects:
// each holds its listed value, a new attribute starts from it, changing an
// attribute changes neither, and start-up code in any file finds the
// constants made.

#include "AttributeHolders.h"
#include "AttributeStartupProbe.h"
#include "core/GlobalID.h"
#include "math/Color.h"
#include "math/TimeRange.h"
#include "math/Vec3d.h"
#include "model/ObjectColors.h"

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Snapshot taken by this file's start-up code, which runs before the test
// program's entry and, in link order, before the library's own files.
const StartupAttributeSnapshot kSnapshotAtStartup = TakeStartupAttributeSnapshot();

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string DoubleText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Every channel exactly, in its shortest form.
std::string ColorText(float r, float g, float b, float a) {
    return "(" + FloatText(r) + "," + FloatText(g) + "," + FloatText(b) + "," + FloatText(a) + ")";
}

// A value in a form that shows it exactly: "true", "-1", "1.1666667",
// "\"\"", "Key(n)", "null", "(r,g,b,a)", "(x,y,z)", "type t [start,end]",
// "[first;second]".
std::string ValueText(const AttributeData& value) {
    switch (value.GetDataType()) {
    case AttributeData::DataTypeBool: return value.GetBool() ? "true" : "false";
    case AttributeData::DataTypeInt: return std::to_string(value.GetInt());
    case AttributeData::DataTypeDouble: return DoubleText(value.GetDouble());
    case AttributeData::DataTypeString: return "\"" + value.GetString() + "\"";
    case AttributeData::DataTypeEnum: return value.GetString() + "(" + std::to_string(value.GetInt()) + ")";
    case AttributeData::DataTypeGlobalID:
        return value.GetGlobalID() == px::GlobalID() ? "null" : value.GetGlobalID().ToString();
    case AttributeData::DataTypeColor: {
        const Color& c = value.GetColorRef();
        return ColorText(c.r, c.g, c.b, c.a);
    }
    case AttributeData::DataTypeVec3: {
        const Vec3d& v = value.GetVec3Ref();
        return "(" + DoubleText(v.x) + "," + DoubleText(v.y) + "," + DoubleText(v.z) + ")";
    }
    case AttributeData::DataTypeTimeRange: {
        const TimeRange& range = value.GetTimeRangeRef();
        return "type " + std::to_string(range.GetType()) + " [" + std::to_string(range.GetStart()) + "," +
               std::to_string(range.GetEnd()) + "]";
    }
    case AttributeData::DataTypePair: {
        const AttributePairData& pair = value.GetPairRef();
        return "[" + ValueText(pair.GetFirst()) + ";" + ValueText(pair.GetSecond()) + "]";
    }
    default: return "kind " + std::to_string(value.GetDataType());
    }
}

// A value of the same kind that differs from value.
std::unique_ptr<AttributeData> Changed(const AttributeData& value) {
    std::unique_ptr<AttributeData> changed = value.Clone();
    switch (value.GetDataType()) {
    case AttributeData::DataTypeBool: changed->SetBool(!value.GetBool()); break;
    case AttributeData::DataTypeInt: changed->SetInt(value.GetInt() + 1); break;
    case AttributeData::DataTypeDouble: changed->SetDouble(value.GetDouble() + 1); break;
    case AttributeData::DataTypeString: changed->SetString(value.GetString() + "x"); break;
    case AttributeData::DataTypeEnum:
        for (int number = 0; changed->Equals(value); ++number) changed->SetInt(number);
        break;
    case AttributeData::DataTypeGlobalID: changed->SetGlobalID(px::GlobalID::Generate()); break;
    case AttributeData::DataTypeColor: changed->SetColor(Color(0.3f, 0.2f, 0.1f, 0.5f)); break;
    case AttributeData::DataTypeVec3: changed->SetVec3(Vec3d(7, 8, 9)); break;
    case AttributeData::DataTypeTimeRange: changed->SetTimeRange(TimeRange(5, 50)); break;
    case AttributeData::DataTypePair: {
        const AttributePairData& pair = value.GetPairRef();
        changed->SetPair(pair.GetFirst(), *Changed(pair.GetSecond()));
        break;
    }
    default: break;
    }
    return changed;
}

template <class Tag>
std::unique_ptr<Attribute> MakeNew() {
    return std::make_unique<Tag>();
}

struct DefaultRow {
    const char* name;
    const AttributeData* constant;
    std::unique_ptr<Attribute> (*make)();
    std::string expected;
};

#define PX_DEFAULT_ROW(Holder, Tag) #Holder "::" #Tag, &Holder::Tag::kDefaultValue, &MakeNew<Holder::Tag>

// The listed defaults, one line per class.
std::vector<DefaultRow> DefaultRows() {
    return {
        {PX_DEFAULT_ROW(SimObjectAttr, Enabled), "true"},
        {PX_DEFAULT_ROW(SimObjectAttr, ObjectColor), ColorText(0.5f, 0.5f, 0.5f, 1.0f)},
        {PX_DEFAULT_ROW(SimObjectAttr, Visible), "true"},
        {PX_DEFAULT_ROW(ReferenceGeometryAttr, IfcGlobalID), "\"\""},
        {PX_DEFAULT_ROW(ReferenceGeometryAttr, IfcName), "\"\""},
        {PX_DEFAULT_ROW(ReferenceGeometryAttr, IfcType), "IfcElement(0)"},
        {PX_DEFAULT_ROW(ReferenceGeometryAttr, IfcTypeDisplayName), "\"\""},
        {PX_DEFAULT_ROW(ReferenceGeometryAttr, Locked), "false"},
        {PX_DEFAULT_ROW(DrawingReferenceGeometryAttr, RegionsEnabled), "false"},
        {PX_DEFAULT_ROW(CameraObjectAttr, CurrentParameterValue), "0"},
        {PX_DEFAULT_ROW(CameraObjectAttr, CustomAngularSpeed), "30"},
        {PX_DEFAULT_ROW(CameraObjectAttr, CustomSpeed), "3"},
        {PX_DEFAULT_ROW(CameraObjectAttr, ImageHeight), "720"},
        {PX_DEFAULT_ROW(CameraObjectAttr, ImageResolution), "MovieResolution_HD720_1280x720(3)"},
        {PX_DEFAULT_ROW(CameraObjectAttr, ImageWidth), "1280"},
        {PX_DEFAULT_ROW(CameraObjectAttr, MaxCurveSubdivisionDepth), "8"},
        {PX_DEFAULT_ROW(CameraObjectAttr, MovementType), "CameraMovementTypeAdaptiveSpeed(0)"},
        {PX_DEFAULT_ROW(CameraObjectAttr, Notes), "\"\""},
        {PX_DEFAULT_ROW(CameraObjectAttr, ScreenCrossingTime), "7"},
        {PX_DEFAULT_ROW(CameraObjectAttr, TrackingLineColor), ColorText(0.1f, 0.2f, 1.0f, 1.0f)},
        {PX_DEFAULT_ROW(CameraObjectAttr, ViewpointPreset), "PresetPerspective(0)"},
        {PX_DEFAULT_ROW(BookmarkAttr, AgentAnimated), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, AgentHideOnHiddenFloors), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, AgentScaleAvatarsByRadius), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, AgentShowCustomAvatars), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyAgentAppearance), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyDecorationAppearance), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyGeometryAppearance), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyGrid), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyObjectAppearance), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyObjectVisibility), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyOverlayAppearance), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplySimulationTime), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ApplyViewpoint), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ChangeSectionBox), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationCordonDirection), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationDirectionArrow), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationGate), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationGoalLine), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationPortalStartAngle), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationPriorityFlow), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationServerEntryArrow), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, DecorationServerExitArrow), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, EnableSectionBox), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, GeometryShowDrawLayerTitles), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, GeometryShowGeometryEdges), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, GeometryShowSelectionHighlights), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, Notes), "\"\""},
        {PX_DEFAULT_ROW(BookmarkAttr, ObjectRenderType), "ObjectRenderShaded(0)"},
        {PX_DEFAULT_ROW(BookmarkAttr, ObjectVisibilityMode), "ObjectVisibilityModeShowAllExcept(0)"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayCurrentTime), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayFrameRate), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayMapLegend), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayMapTitle), "true"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayReferenceAxis), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlaySelection), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, OverlayVisiblePopulation), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ShowGrid), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, ShowSectionBoxOutline), "false"},
        {PX_DEFAULT_ROW(BookmarkAttr, SimulationTime), "0"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawApproachMap), "false"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawBallApproachMap), "false"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawBoxApproachMap), "false"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawCameraKeyFrameNumbers), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawCameraLine), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawCameraUpVectors), "false"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawCEDirection), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawCordonDirection), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawGate), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawGoalLine), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawObstacleMap), "false"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawPriorityFlow), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawServerBegin), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawServerEnd), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, DrawStartAngle), "true"},
        {PX_DEFAULT_ROW(DrawFlagAttr, MapSource), "[null;-1]"},
        {PX_DEFAULT_ROW(SettingsAttr, ActionLogEnabled), "false"},
        {PX_DEFAULT_ROW(SettingsAttr, DumpCostTrees), "false"},
        {PX_DEFAULT_ROW(SettingsAttr, DumpSurfaceMaps), "false"},
        {PX_DEFAULT_ROW(SettingsAttr, FrameRate), "5"},
        {PX_DEFAULT_ROW(SettingsAttr, ManipulatorAnchored), "false"},
        {PX_DEFAULT_ROW(SettingsAttr, ManipulatorAxisX), "(1,0,0)"},
        {PX_DEFAULT_ROW(SettingsAttr, ManipulatorAxisY), "(0,1,0)"},
        {PX_DEFAULT_ROW(SettingsAttr, ManipulatorAxisZ), "(0,0,1)"},
        {PX_DEFAULT_ROW(SettingsAttr, PopulationMultiplier), "1"},
        {PX_DEFAULT_ROW(SettingsAttr, ProjectOrigin), "(0,0,0)"},
        {PX_DEFAULT_ROW(SettingsAttr, ProjectOriginEnabled), "false"},
        {PX_DEFAULT_ROW(SettingsAttr, RandomSeed), "1234"},
        {PX_DEFAULT_ROW(SettingsAttr, SimTimeRange), "type 5 [0,900]"},
        {PX_DEFAULT_ROW(SimulationRunAttr, AgentFilterChangeCount), "0"},
        {PX_DEFAULT_ROW(SimulationRunAttr, AgentFilterColor), "[ColorUserSpecified(0);" + ColorText(0.0f, 0.5f, 0.0f, 1.0f) + "]"},
        {PX_DEFAULT_ROW(SimulationRunAttr, AgentFilterEnabled), "false"},
        {PX_DEFAULT_ROW(SimulationRunAttr, AgentFilterMode), "AgentFilterColor(0)"},
        {PX_DEFAULT_ROW(SimulationRunAttr, AgentFilterUpToDate), "false"},
        {PX_DEFAULT_ROW(SimulationRunAttr, BaseColor), "[ColorDatabase(2);" + ColorText(1.0f, 1.0f, 1.0f, 1.0f) + "]"},
        {PX_DEFAULT_ROW(SimulationRunAttr, CurrentTimeInSeconds), "-1"},
        {PX_DEFAULT_ROW(SimulationRunAttr, HiddenAgent), "-1"},
        {PX_DEFAULT_ROW(SimulationRunAttr, IsAgentHeightOverridden), "false"},
        {PX_DEFAULT_ROW(SimulationRunAttr, IsAvatarOverridden), "false"},
        {PX_DEFAULT_ROW(NetworkActorAttr, DistanceCost), "0"},
        {PX_DEFAULT_ROW(NetworkActorAttr, QueueCostFactor), "1"},
        {PX_DEFAULT_ROW(WalkableActorAttr, IsIgnoreBarriers), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, IsIgnoreNeighbors), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, IsVirtual), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalAgentRadius), "0.25"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalAgentRadiusEnabled), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalDirectionBias), "DirectionBiasRightStrong(4)"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalDirectionBiasEnabled), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMaxSpeedDown), "1"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMaxSpeedEnabled), "false"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMaxSpeedFlat), "1"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMaxSpeedUp), "1"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMovementStandard), "MovementStandardFruin(1)"},
        {PX_DEFAULT_ROW(WalkableActorAttr, LocalMovementStandardEnabled), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, ControlFlowEnabled), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, ControlFlowRate), "100"},
        {PX_DEFAULT_ROW(CEActorAttr, ControlFlowRatePerMeter), "50"},
        {PX_DEFAULT_ROW(CEActorAttr, ControlFlowType), "FlowRateAbsolute(0)"},
        {PX_DEFAULT_ROW(CEActorAttr, GateCost), "20"},
        {PX_DEFAULT_ROW(CEActorAttr, GateDefaultState), "CommandClose(1)"},
        {PX_DEFAULT_ROW(CEActorAttr, GateEnabled), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, GateIgnoreOthersWhenWaiting), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, GoalLineTransposed), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, GoalPointFloorAlphaA), "-1"},
        {PX_DEFAULT_ROW(CEActorAttr, GoalPointFloorAlphaB), "-1"},
        {PX_DEFAULT_ROW(CEActorAttr, GoalPointFloorOmegaA), "-1"},
        {PX_DEFAULT_ROW(CEActorAttr, GoalPointFloorOmegaB), "-1"},
        {PX_DEFAULT_ROW(CEActorAttr, MarshalEnabled), "true"},
        {PX_DEFAULT_ROW(CEActorAttr, OpposingFlowCostFactor), "1"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityCommitWhenWaiting), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityCost), "10"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityDirection), "DirectionAlphaToOmega(0)"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityDistance), "1"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityEnabled), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, PriorityPrimaryYieldToSecondary), "false"},
        {PX_DEFAULT_ROW(CEActorAttr, PrioritySecondaryClearArea), "true"},
        {PX_DEFAULT_ROW(CEActorAttr, PrioritySecondsUntilOpen), "2"},
        {PX_DEFAULT_ROW(VerticalCEActorAttr, RiseAngleDegree), "36.8"},
        {PX_DEFAULT_ROW(VerticalCEActorAttr, RiseAngleUseCustom), "false"},
        {PX_DEFAULT_ROW(PortalAttr, Distribution), "DistributionAlongLine(0)"},
        {PX_DEFAULT_ROW(PortalAttr, ForceCostTree), "false"},
        {PX_DEFAULT_ROW(PortalAttr, GoalPointFloorA), "-1"},
        {PX_DEFAULT_ROW(PortalAttr, GoalPointFloorB), "-1"},
        {PX_DEFAULT_ROW(PortalAttr, NetworkBehavior), "NetworkBehaviorEntranceAndWaypoint(2)"},
        {PX_DEFAULT_ROW(PortalAttr, SpawnAngleDegrees), "0"},
        {PX_DEFAULT_ROW(LinkAttr, GeometryType), "MeshGeometry(0)"},
        {PX_DEFAULT_ROW(LinkAttr, Length), "2"},
        {PX_DEFAULT_ROW(LinkAttr, Width), "1"},
        {PX_DEFAULT_ROW(CurveAttr, PersonalSpaceType), "PersonalSpaceFromFollower(0)"},
        {PX_DEFAULT_ROW(CurveAttr, SpacingType), "SpacingCurveSpace(1)"},
        {PX_DEFAULT_ROW(SurfaceAttr, MapResolution), "SurfaceMapResolution10cm(2)"},
        {PX_DEFAULT_ROW(CordonActorAttr, DirectionType), "Bidirectional(0)"},
        {PX_DEFAULT_ROW(AvatarActorAttr, IdleCycleTime), "6"},
        {PX_DEFAULT_ROW(AvatarActorAttr, IsCustom), "true"},
        {PX_DEFAULT_ROW(AvatarActorAttr, NeckHeight), "1.4682"},
        {PX_DEFAULT_ROW(AvatarActorAttr, PresetID), "null"},
        {PX_DEFAULT_ROW(AvatarActorAttr, PresetName), "\"\""},
        {PX_DEFAULT_ROW(AvatarActorAttr, WalkingCycleDistance), "1.706116"},
        {PX_DEFAULT_ROW(AvatarActorAttr, WalkingCycleTime), "1.1666667"},
        {PX_DEFAULT_ROW(BillboardActorAttr, ClockPlaybackShift), "0"},
        {PX_DEFAULT_ROW(BillboardActorAttr, ClockSimStartTime), "0"},
        {PX_DEFAULT_ROW(BillboardActorAttr, ClockType), "ClockTypePlayback(0)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, Length), "1"},
        {PX_DEFAULT_ROW(BillboardActorAttr, ShowTallyDecimal), "true"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TallyUpdateInterval), "UpdateIntervalPerSecond(1)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextBackgroundColor), ColorText(127.0f / 255.0f, 1.0f, 127.0f / 255.0f, 1.0f)},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextBackgroundColorType), "BackgroundColourDefault(0)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextBackSideDisplayType), "BackSideDisplayCopy(1)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextColor), ColorText(0.0f, 0.0f, 0.0f, 1.0f)},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextHeight), "0.9"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextHorizontalAlign), "HorizontalAlignCentre(1)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextMargin), "0.1"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextSizeMode), "SizeModeAuto(1)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, TextVerticalAlign), "VerticalAlignMiddle(1)"},
        {PX_DEFAULT_ROW(BillboardActorAttr, Width), "4"},
        {PX_DEFAULT_ROW(EscalatorActorAttr, TreadSpeed), "0.65"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, BallGoalLineCount), "0"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CapacityAgentRadius), "0.25"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CapacityArea), "4"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CapacityCount), "12"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CapacityType), "CapacityCount(0)"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowInEnabled), "false"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowInRate), "100"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowInRatePerMeter), "82"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowInType), "FlowRateAbsolute(0)"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowOutRate), "100"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowOutRatePerMeter), "82"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ControlFlowOutType), "FlowRatePerMeter(1)"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CycleDurationAutoEnabled), "true"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, CycleDurationValue), "30"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorClosingDuration), "2.9"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorOpenAfterUseDuration), "2"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorOpeningDuration), "1.9"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorOpenUnusedDuration), "3"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorsOpenOnIdle), "false"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DoorWidth), "1.1"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, DriverType), "ElevatorDriverCallAnswer(3)"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, FloorsInOutEnabled), "false"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, GateTestCost), "30"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, InitialDirectionUp), "true"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, InitialHeight), "0"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, MaxAcceleration), "0.4"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, MaxJerk), "0.8"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, MaxSpeed), "1"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, RepeatBounce), "false"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, ReturnToRestOnIdle), "false"},
        {PX_DEFAULT_ROW(ElevatorActorAttr, SortType), "SortDescending(2)"},
        {PX_DEFAULT_ROW(ServerAttr, AccessDefaultState), "CommandOpen(0)"},
        {PX_DEFAULT_ROW(ServerAttr, AccessPreferredEnabled), "false"},
        {PX_DEFAULT_ROW(ServerAttr, AccessRequiredEnabled), "false"},
        {PX_DEFAULT_ROW(ServerAttr, CapacityAgentRadius), "0.25"},
        {PX_DEFAULT_ROW(ServerAttr, CapacityCount), "1"},
        {PX_DEFAULT_ROW(ServerAttr, CapacityCountFromGeometry), "1"},
        {PX_DEFAULT_ROW(ServerAttr, CapacityEnabled), "false"},
        {PX_DEFAULT_ROW(ServerAttr, CapacityIsAuto), "false"},
        {PX_DEFAULT_ROW(ServerAttr, ContactTimeEnabled), "false"},
        {PX_DEFAULT_ROW(ServerAttr, HoldDefaultState), "CommandOpen(0)"},
        {PX_DEFAULT_ROW(ServerAttr, ProcessorCapacityCount), "1"},
        {PX_DEFAULT_ROW(ServerAttr, ProcessorCapacityType), "ServerProcessorCountSingle(0)"},
        {PX_DEFAULT_ROW(ServerAttr, TargetType), "ServerTargetLineStart(0)"},
        {PX_DEFAULT_ROW(ServerAttr, TravelType), "ServerTravelStandardWalk(0)"},
        {PX_DEFAULT_ROW(GroupObjectAttr, BaseMembersDirtyCount), "0"},
        {PX_DEFAULT_ROW(ZoneAttr, MembershipType), "ZoneMembershipFloorsAndAllConnections(2)"},
        {PX_DEFAULT_ROW(ZoneAttr, PerimeterType), "PerimeterNone(0)"},
        {PX_DEFAULT_ROW(ElevatorBankAttr, DoorsOpenOnIdle), "false"},
        {PX_DEFAULT_ROW(ElevatorBankAttr, DriverType), "ElevatorDriverCallAnswer(3)"},
        {PX_DEFAULT_ROW(ElevatorBankAttr, GateTestCost), "30"},
        {PX_DEFAULT_ROW(ElevatorBankAttr, ReturnToRestOnIdle), "false"},
        {PX_DEFAULT_ROW(ElevatorBankAttr, SortType), "SortDescending(2)"},
        {PX_DEFAULT_ROW(TransformGroupAttr, BoundingBoxCentroid), "(0,0,0)"},
        {PX_DEFAULT_ROW(TransformGroupAttr, BoundingBoxSize), "(0,0,0)"},
        {PX_DEFAULT_ROW(TransformGroupAttr, Rotation), "(0,0,0)"},
        {PX_DEFAULT_ROW(TransformGroupAttr, Scale), "1"},
        {PX_DEFAULT_ROW(TransformGroupAttr, Translation), "(0,0,0)"},
        {PX_DEFAULT_ROW(NetworkAttr, ByTypeElevators), "true"},
        {PX_DEFAULT_ROW(NetworkAttr, ByTypeEscalators), "true"},
        {PX_DEFAULT_ROW(NetworkAttr, ByTypePaths), "true"},
        {PX_DEFAULT_ROW(NetworkAttr, ByTypeRamps), "true"},
        {PX_DEFAULT_ROW(NetworkAttr, ByTypeStairs), "true"},
        {PX_DEFAULT_ROW(NetworkAttr, DefinitionType), "NetworkIcludeAll(0)"},
        {PX_DEFAULT_ROW(DispatchAttr, AssignTypePrimary), "DispatchAssignSmallestQueueSize(1)"},
        {PX_DEFAULT_ROW(DispatchAttr, AssignTypeSecondary), "DispatchAssignSmallestDistance(2)"},
        {PX_DEFAULT_ROW(ProfileAttr, DirectionBias), "DirectionBiasRightStrong(4)"},
        {PX_DEFAULT_ROW(ProfileAttr, MaxAcceleration), "3"},
        {PX_DEFAULT_ROW(ProfileAttr, MaxTurnRateInDegrees), "45"},
        {PX_DEFAULT_ROW(ProfileAttr, MovementStandard), "MovementStandardFruin(1)"},
        {PX_DEFAULT_ROW(ProfileAttr, PersonalSpaceEnabled), "false"},
        {PX_DEFAULT_ROW(ProfileAttr, ProfileType), "ProfileTypeFruinCommuter(1)"},
        {PX_DEFAULT_ROW(ProfileAttr, RadiusType), "RadiusTypeFruinCommuter(1)"},
        {PX_DEFAULT_ROW(ProfileAttr, ShuffleSpeedFactor), "0.1"},
        {PX_DEFAULT_ROW(ProfileAttr, SpeedType), "SpeedTypeFruinCommuter(1)"},
        {PX_DEFAULT_ROW(ProfileAttr, UseDefaultNetwork), "true"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ClockDirectionDown), "false"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ClockMax), "120"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ClockMin), "0"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ClockStartValue), "0"},
        {PX_DEFAULT_ROW(TallyObjectAttr, Formula), "TallyFormulaMax(2)"},
        {PX_DEFAULT_ROW(TallyObjectAttr, FormulaAverageBySecond), "false"},
        {PX_DEFAULT_ROW(TallyObjectAttr, FormulaBinSize), "60"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ResetClockValue), "60"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ResetInterval), "60"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ResetType), "TallyResetDisabled(0)"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ResetWhenGreaterThan), "true"},
        {PX_DEFAULT_ROW(TallyObjectAttr, UseCustomStartValue), "false"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ValueMax), "100"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ValueMaxEnabled), "false"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ValueMin), "0"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ValueMinEnabled), "false"},
        {PX_DEFAULT_ROW(TallyObjectAttr, ValueType), "TallyValueVariable(2)"},
        {PX_DEFAULT_ROW(TallyObjectAttr, VariableStartValue), "0"},
        {PX_DEFAULT_ROW(TallyObjectAttr, VariableUseIntegers), "true"},
        {PX_DEFAULT_ROW(EventAttr, ColorType), "EventColorObjectEqual(0)"},
        {PX_DEFAULT_ROW(EventAttr, CycleOffDuration), "30"},
        {PX_DEFAULT_ROW(EventAttr, CycleOnDuration), "30"},
        {PX_DEFAULT_ROW(EventAttr, DemandType), "DemandDistribution(2)"},
        {PX_DEFAULT_ROW(EventAttr, DestinationAssignment), "DestinationAssigned(1)"},
        {PX_DEFAULT_ROW(EventAttr, PopulationCount), "100"},
        {PX_DEFAULT_ROW(EventAttr, PopulationCountByPortal), "1"},
        {PX_DEFAULT_ROW(EventAttr, PopulationCountType), "PopulationCountTotal(0)"},
        {PX_DEFAULT_ROW(EventAttr, PopulationMultiplier), "1"},
        {PX_DEFAULT_ROW(CirculateEventAttr, CirculateWaitOnStart), "false"},
        {PX_DEFAULT_ROW(CirculateEventAttr, LifetimeType), "LifetimeForever(0)"},
        {PX_DEFAULT_ROW(CirculateEventAttr, LifetimeWaitAfterCount), "false"},
        {PX_DEFAULT_ROW(EvacuationEventAttr, NewJourney), "true"},
        {PX_DEFAULT_ROW(GateEventAttr, Direction), "DirectionBidirectional(2)"},
        {PX_DEFAULT_ROW(GateEventAttr, GateCommand), "CommandOpen(0)"},
        {PX_DEFAULT_ROW(ServerEventAttr, Direction), "DirectionBidirectional(2)"},
        {PX_DEFAULT_ROW(ServerEventAttr, ServerCommand), "CommandOpen(0)"},
        {PX_DEFAULT_ROW(TallyEventAttr, AddMode), "AddOnce(0)"},
        {PX_DEFAULT_ROW(TallyEventAttr, ChangeMode), "AddToExisting(2)"},
        {PX_DEFAULT_ROW(TallyEventAttr, LoopPeriod), "60"},
        {PX_DEFAULT_ROW(TallyEventAttr, RepeatPeriod), "1"},
        {PX_DEFAULT_ROW(TallyEventAttr, ValueConstant), "1"},
        {PX_DEFAULT_ROW(TallyEventAttr, ValueMode), "Constant(0)"},
        {PX_DEFAULT_ROW(TallyEventAttr, ValueRandomUseIntegers), "true"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingAccessType), "GateAccessAll(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingColorType), "EventColorObjectDarker(2)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingDestinationAssignment), "DestinationAssigned(1)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingEnabled), "false"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingScheduleType), "ScheduleRandom(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, AlightingTime), "10"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ArrivalCount), "[false;5]"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ArrivalScheduleType), "ScheduleRandom(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingAccessType), "GateAccessAll(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingAgentCount), "100"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingAgentCountByPortal), "1"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingColorType), "EventColorObjectLighter(1)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingDemandType), "DemandDistribution(2)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingDestinationAssignment), "DestinationLowestCost(2)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingEnabled), "false"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingPopulationSource), "PopulationCountTotal(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, BoardingTime), "300"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, CarCapacity), "50"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, CarCapacityEnabled), "false"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ThroughPaxCapacityEnabled), "false"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ThroughPaxColorType), "EventColorObjectEqual(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ThroughPaxInScene), "false"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ThroughPaxScheduleType), "ScheduleRandom(0)"},
        {PX_DEFAULT_ROW(VehicleArrivalEventAttr, ThroughPaxTime), "0"},
        {PX_DEFAULT_ROW(WorkbenchFactoryAttr, AssignAvatar), "AssignAvatarRandom(1)"},
        {PX_DEFAULT_ROW(TimetableAttr, ActionEventStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, CurveStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, EvacuationEventStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, GateEventStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, GateStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, LocationStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, ReferenceEventStatus), "0"},
        {PX_DEFAULT_ROW(TimetableAttr, ScheduleStatus), "0"},
    };
}

TEST(AttributeDefaults, EveryListedDefaultHoldsItsValue) {
    const std::vector<DefaultRow> rows = DefaultRows();
    EXPECT_EQ(rows.size(), 328u);
    std::set<std::string> names;
    for (const DefaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        names.insert(row.name);
        EXPECT_EQ(ValueText(*row.constant), row.expected);
        const std::unique_ptr<Attribute> attribute = row.make();
        EXPECT_EQ(ValueText(attribute->GetData()), row.expected);
        EXPECT_EQ(ValueText(attribute->GetDefaultData()), row.expected);
        EXPECT_NE(&attribute->GetData(), row.constant);

        // A change reaches neither the constant nor the next attribute.
        ASSERT_TRUE(attribute->SetData(*Changed(attribute->GetData())));
        EXPECT_NE(ValueText(attribute->GetData()), row.expected);
        EXPECT_EQ(ValueText(*row.constant), row.expected);
        EXPECT_EQ(ValueText(row.make()->GetData()), row.expected);
    }
    EXPECT_EQ(names.size(), rows.size());
}

TEST(AttributeDefaults, ValuesMadeFromOtherTables) {
    // The billboard's background is the default colour of its object kind.
    const Color expected = GetDefaultColorForType(0, 26);
    const Color& background = BillboardActorAttr::TextBackgroundColor::kDefaultValue.GetColorRef();
    EXPECT_EQ(ColorText(background.r, background.g, background.b, background.a),
              ColorText(expected.r, expected.g, expected.b, expected.a));
    // Enumerations are written by their keys.
    EXPECT_EQ(CameraObjectAttr::ImageResolution::kDefaultValue.GetString(), "MovieResolution_HD720_1280x720");
    EXPECT_EQ(CEActorAttr::GateDefaultState::kDefaultValue.GetString(), "CommandClose");
    EXPECT_EQ(ReferenceGeometryAttr::IfcType::kDefaultValue.GetString(), "IfcElement");
}

TEST(AttributeDefaults, ConstantsAreMadeBeforeOtherFilesStartUpCode) {
    const StartupAttributeSnapshot now = TakeStartupAttributeSnapshot();
    EXPECT_EQ(kSnapshotAtStartup.id, ServerAttr::Floor::kAttributeID);
    EXPECT_EQ(kSnapshotAtStartup.id, now.id);
    EXPECT_EQ(kSnapshotAtStartup.key, "AttrServerFloor");
    EXPECT_EQ(kSnapshotAtStartup.context, "ctxDefault");
    EXPECT_EQ(kSnapshotAtStartup.title, "Capacity");
    EXPECT_EQ(kSnapshotAtStartup.value, now.value);
    EXPECT_NE(now.value.find("ColorDatabase"), std::string::npos) << now.value;
}

}  // namespace
