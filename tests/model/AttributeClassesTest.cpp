// The attribute classes of the object base, settings, runs, cameras,
// bookmarks and actors against their table (tests/data/model/
// attribute_classes.tsv): key, value kind, marks, context and title of every
// class, and what the classes do inside an attribute set and when shown.

#include "AttributeHolders.h"
#include "attributes/AttributeIssue.h"
#include "attributes/AttributeSet.h"
#include "attributes/IssueSet.h"
#include "core/GlobalID.h"
#include "core/XmlTree.h"
#include "math/Color.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using attrtest::EchoTranslator;
using attrtest::LogCapture;

// One class as the code declares it.
struct ClassRow {
    std::string holder;
    std::string tag;
    int id = -1;
    std::string key;
    std::string context;
    std::string title;
    // Null for a class that only has its description so far.
    std::unique_ptr<Attribute> (*make)() = nullptr;
    int dataType = -1;
    // "D", "F" and "N" as the class declares them, in that order.
    std::string marks;
    bool hasDefaultConstant = false;
    // Attribute, clone, traits and class answer the very same constants.
    bool constantsShared = false;
};

template <class Tag>
std::unique_ptr<Attribute> MakeAttribute() {
    if constexpr (std::is_default_constructible_v<Tag>) {
        return std::make_unique<Tag>();
    } else {
        return std::make_unique<Tag>(typename Tag::DataKind());
    }
}

template <class Tag>
ClassRow Describe(const char* holder, const char* tag) {
    ClassRow row;
    row.holder = holder;
    row.tag = tag;
    row.id = Tag::kAttributeID;
    row.key = Tag::kXmlName;
    row.context = Tag::kTitleContext;
    row.title = Tag::kTitle;
    if constexpr (std::is_base_of_v<Attribute, Tag>) {
        row.make = &MakeAttribute<Tag>;
        const std::unique_ptr<Attribute> attribute = MakeAttribute<Tag>();
        const std::unique_ptr<Attribute> clone = attribute->Clone();
        const BaseAttributeTraits& traits = attribute->GetTraits();
        row.dataType = attribute->GetDataType();
        if (std::is_base_of_v<AttrWithDefault<AttributeImpl<Tag, typename Tag::DataKind>>, Tag>) row.marks += 'D';
        if (traits.HasObjectFilter(1)) row.marks += 'F';
        if ((Tag::kDeclaredFlags & Attribute::NotSaved) != 0) row.marks += 'N';
        row.hasDefaultConstant = requires { Tag::kDefaultValue; };
        bool shared = &clone->GetTraits() == &traits;
        for (const Attribute* a : {attribute.get(), clone.get()}) {
            shared = shared && a->GetID() == Tag::kAttributeID && &a->GetXmlName() == &Tag::kXmlName &&
                     &a->GetContext() == &Tag::kTitleContext && &a->GetTitle() == &Tag::kTitle;
        }
        row.constantsShared = shared && traits.GetID() == Tag::kAttributeID &&
                              &traits.GetXmlName() == &Tag::kXmlName && &traits.GetContext() == &Tag::kTitleContext &&
                              &traits.GetTitle() == &Tag::kTitle;
    }
    return row;
}

#define PX_CLASS_ROW(Holder, Tag) Describe<Holder::Tag>(#Holder, #Tag)

// One line per class, in the order of the table.
std::vector<ClassRow> AllClasses() {
    return {
        PX_CLASS_ROW(SimObjectAttr, Enabled),
        PX_CLASS_ROW(SimObjectAttr, ObjectColor),
        PX_CLASS_ROW(SimObjectAttr, Visible),
        PX_CLASS_ROW(SceneObjectAttr, ColorFunctionChangeCount),
        PX_CLASS_ROW(SceneObjectAttr, GeometryChangeCount),
        PX_CLASS_ROW(SceneObjectAttr, HandleChangeCount),
        PX_CLASS_ROW(SceneObjectAttr, TextureDataChangeCount),
        PX_CLASS_ROW(SceneObjectAttr, TransformGroup),
        PX_CLASS_ROW(ScriptObjectAttr, Notes),
        PX_CLASS_ROW(ScriptObjectAttr, SourceCode),
        PX_CLASS_ROW(ReferenceGeometryAttr, IfcGlobalID),
        PX_CLASS_ROW(ReferenceGeometryAttr, IfcName),
        PX_CLASS_ROW(ReferenceGeometryAttr, IfcType),
        PX_CLASS_ROW(ReferenceGeometryAttr, IfcTypeDisplayName),
        PX_CLASS_ROW(ReferenceGeometryAttr, Locked),
        PX_CLASS_ROW(DrawingReferenceGeometryAttr, RegionsEnabled),
        PX_CLASS_ROW(CameraObjectAttr, AnimationEnabledProxy),
        PX_CLASS_ROW(CameraObjectAttr, CurrentParameterValue),
        PX_CLASS_ROW(CameraObjectAttr, CustomAngularSpeed),
        PX_CLASS_ROW(CameraObjectAttr, CustomSpeed),
        PX_CLASS_ROW(CameraObjectAttr, ImageHeight),
        PX_CLASS_ROW(CameraObjectAttr, ImageResolution),
        PX_CLASS_ROW(CameraObjectAttr, ImageWidth),
        PX_CLASS_ROW(CameraObjectAttr, KeyFrames),
        PX_CLASS_ROW(CameraObjectAttr, MaxCurveSubdivisionDepth),
        PX_CLASS_ROW(CameraObjectAttr, MovementType),
        PX_CLASS_ROW(CameraObjectAttr, Notes),
        PX_CLASS_ROW(CameraObjectAttr, ScreenCrossingTime),
        PX_CLASS_ROW(CameraObjectAttr, TrackingLineColor),
        PX_CLASS_ROW(CameraObjectAttr, ViewpointChangeCount),
        PX_CLASS_ROW(CameraObjectAttr, ViewpointPreset),
        PX_CLASS_ROW(BookmarkAttr, AgentAnimated),
        PX_CLASS_ROW(BookmarkAttr, AgentHideOnHiddenFloors),
        PX_CLASS_ROW(BookmarkAttr, AgentScaleAvatarsByRadius),
        PX_CLASS_ROW(BookmarkAttr, AgentShowCustomAvatars),
        PX_CLASS_ROW(BookmarkAttr, ApplyAgentAppearance),
        PX_CLASS_ROW(BookmarkAttr, ApplyDecorationAppearance),
        PX_CLASS_ROW(BookmarkAttr, ApplyGeometryAppearance),
        PX_CLASS_ROW(BookmarkAttr, ApplyGrid),
        PX_CLASS_ROW(BookmarkAttr, ApplyObjectAppearance),
        PX_CLASS_ROW(BookmarkAttr, ApplyObjectVisibility),
        PX_CLASS_ROW(BookmarkAttr, ApplyOverlayAppearance),
        PX_CLASS_ROW(BookmarkAttr, ApplySimulationTime),
        PX_CLASS_ROW(BookmarkAttr, ApplyViewpoint),
        PX_CLASS_ROW(BookmarkAttr, CameraObject),
        PX_CLASS_ROW(BookmarkAttr, ChangeSectionBox),
        PX_CLASS_ROW(BookmarkAttr, DecorationCordonDirection),
        PX_CLASS_ROW(BookmarkAttr, DecorationDirectionArrow),
        PX_CLASS_ROW(BookmarkAttr, DecorationGate),
        PX_CLASS_ROW(BookmarkAttr, DecorationGoalLine),
        PX_CLASS_ROW(BookmarkAttr, DecorationPortalStartAngle),
        PX_CLASS_ROW(BookmarkAttr, DecorationPriorityFlow),
        PX_CLASS_ROW(BookmarkAttr, DecorationServerEntryArrow),
        PX_CLASS_ROW(BookmarkAttr, DecorationServerExitArrow),
        PX_CLASS_ROW(BookmarkAttr, EnableSectionBox),
        PX_CLASS_ROW(BookmarkAttr, GeometryShowDrawLayerTitles),
        PX_CLASS_ROW(BookmarkAttr, GeometryShowGeometryEdges),
        PX_CLASS_ROW(BookmarkAttr, GeometryShowSelectionHighlights),
        PX_CLASS_ROW(BookmarkAttr, Notes),
        PX_CLASS_ROW(BookmarkAttr, ObjectRenderType),
        PX_CLASS_ROW(BookmarkAttr, ObjectVisibilityMode),
        PX_CLASS_ROW(BookmarkAttr, OverlayCurrentTime),
        PX_CLASS_ROW(BookmarkAttr, OverlayFrameRate),
        PX_CLASS_ROW(BookmarkAttr, OverlayMapLegend),
        PX_CLASS_ROW(BookmarkAttr, OverlayMapTitle),
        PX_CLASS_ROW(BookmarkAttr, OverlayReferenceAxis),
        PX_CLASS_ROW(BookmarkAttr, OverlaySelection),
        PX_CLASS_ROW(BookmarkAttr, OverlayVisiblePopulation),
        PX_CLASS_ROW(BookmarkAttr, SectionBox),
        PX_CLASS_ROW(BookmarkAttr, ShowGrid),
        PX_CLASS_ROW(BookmarkAttr, ShowSectionBoxOutline),
        PX_CLASS_ROW(BookmarkAttr, SimulationTime),
        PX_CLASS_ROW(BookmarkAttr, Viewpoint),
        PX_CLASS_ROW(BookmarkAttr, VisibilityObjects),
        PX_CLASS_ROW(DrawFlagAttr, DrawApproachMap),
        PX_CLASS_ROW(DrawFlagAttr, DrawAvailableSpace),
        PX_CLASS_ROW(DrawFlagAttr, DrawBallApproachMap),
        PX_CLASS_ROW(DrawFlagAttr, DrawBoxApproachMap),
        PX_CLASS_ROW(DrawFlagAttr, DrawCameraKeyFrameNumbers),
        PX_CLASS_ROW(DrawFlagAttr, DrawCameraLine),
        PX_CLASS_ROW(DrawFlagAttr, DrawCameraUpVectors),
        PX_CLASS_ROW(DrawFlagAttr, DrawCEDirection),
        PX_CLASS_ROW(DrawFlagAttr, DrawCordonDirection),
        PX_CLASS_ROW(DrawFlagAttr, DrawGate),
        PX_CLASS_ROW(DrawFlagAttr, DrawGoalLine),
        PX_CLASS_ROW(DrawFlagAttr, DrawNeighborhood),
        PX_CLASS_ROW(DrawFlagAttr, DrawObstacleMap),
        PX_CLASS_ROW(DrawFlagAttr, DrawPriorityFlow),
        PX_CLASS_ROW(DrawFlagAttr, DrawSeekDestination),
        PX_CLASS_ROW(DrawFlagAttr, DrawServerBegin),
        PX_CLASS_ROW(DrawFlagAttr, DrawServerEnd),
        PX_CLASS_ROW(DrawFlagAttr, DrawSocialForces),
        PX_CLASS_ROW(DrawFlagAttr, DrawStartAngle),
        PX_CLASS_ROW(DrawFlagAttr, DrawSurfaceProbe),
        PX_CLASS_ROW(DrawFlagAttr, MapSource),
        PX_CLASS_ROW(SettingsAttr, ActionLogEnabled),
        PX_CLASS_ROW(SettingsAttr, DebugFolder),
        PX_CLASS_ROW(SettingsAttr, DefaultBookmark),
        PX_CLASS_ROW(SettingsAttr, DumpCostTrees),
        PX_CLASS_ROW(SettingsAttr, DumpSurfaceMaps),
        PX_CLASS_ROW(SettingsAttr, FileName),
        PX_CLASS_ROW(SettingsAttr, FrameRate),
        PX_CLASS_ROW(SettingsAttr, ManipulatorAnchored),
        PX_CLASS_ROW(SettingsAttr, ManipulatorAxisX),
        PX_CLASS_ROW(SettingsAttr, ManipulatorAxisY),
        PX_CLASS_ROW(SettingsAttr, ManipulatorAxisZ),
        PX_CLASS_ROW(SettingsAttr, PopulationMultiplier),
        PX_CLASS_ROW(SettingsAttr, ProjectOrigin),
        PX_CLASS_ROW(SettingsAttr, ProjectOriginEnabled),
        PX_CLASS_ROW(SettingsAttr, RandomSeed),
        PX_CLASS_ROW(SettingsAttr, SimTimeRange),
        PX_CLASS_ROW(SettingsAttr, WorkingPath),
        PX_CLASS_ROW(SettingsAttr, XSIExportVersion),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilter),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilterChangeCount),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilterColor),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilterEnabled),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilterMode),
        PX_CLASS_ROW(SimulationRunAttr, AgentFilterUpToDate),
        PX_CLASS_ROW(SimulationRunAttr, AgentHeightDistribution),
        PX_CLASS_ROW(SimulationRunAttr, Avatars),
        PX_CLASS_ROW(SimulationRunAttr, BaseColor),
        PX_CLASS_ROW(SimulationRunAttr, CurrentTimeInSeconds),
        PX_CLASS_ROW(SimulationRunAttr, DatabaseFileName),
        PX_CLASS_ROW(SimulationRunAttr, FloorVisibilityChangeCount),
        PX_CLASS_ROW(SimulationRunAttr, FrameDataChangeCount),
        PX_CLASS_ROW(SimulationRunAttr, HiddenAgent),
        PX_CLASS_ROW(SimulationRunAttr, IsAgentHeightOverridden),
        PX_CLASS_ROW(SimulationRunAttr, IsAvatarOverridden),
        PX_CLASS_ROW(SimulationRunAttr, ReadStateChangeCount),
        PX_CLASS_ROW(SimulationRunAttr, RunStateChangeCount),
        PX_CLASS_ROW(NetworkActorAttr, DistanceCost),
        PX_CLASS_ROW(NetworkActorAttr, QueueCostFactor),
        PX_CLASS_ROW(NetworkActorAttr, ZonesAsPrimaryMember),
        PX_CLASS_ROW(NetworkActorAttr, ZonesAsSecondaryMember),
        PX_CLASS_ROW(WalkableActorAttr, IsIgnoreBarriers),
        PX_CLASS_ROW(WalkableActorAttr, IsIgnoreNeighbors),
        PX_CLASS_ROW(WalkableActorAttr, IsVirtual),
        PX_CLASS_ROW(WalkableActorAttr, LocalAgentRadius),
        PX_CLASS_ROW(WalkableActorAttr, LocalAgentRadiusEnabled),
        PX_CLASS_ROW(WalkableActorAttr, LocalDirectionBias),
        PX_CLASS_ROW(WalkableActorAttr, LocalDirectionBiasEnabled),
        PX_CLASS_ROW(WalkableActorAttr, LocalMaxSpeedDown),
        PX_CLASS_ROW(WalkableActorAttr, LocalMaxSpeedEnabled),
        PX_CLASS_ROW(WalkableActorAttr, LocalMaxSpeedFlat),
        PX_CLASS_ROW(WalkableActorAttr, LocalMaxSpeedUp),
        PX_CLASS_ROW(WalkableActorAttr, LocalMovementStandard),
        PX_CLASS_ROW(WalkableActorAttr, LocalMovementStandardEnabled),
        PX_CLASS_ROW(CEActorAttr, ActionAlphaEnter),
        PX_CLASS_ROW(CEActorAttr, ActionAlphaExit),
        PX_CLASS_ROW(CEActorAttr, ActionOmegaEnter),
        PX_CLASS_ROW(CEActorAttr, ActionOmegaExit),
        PX_CLASS_ROW(CEActorAttr, Bank),
        PX_CLASS_ROW(CEActorAttr, ControlFlowEnabled),
        PX_CLASS_ROW(CEActorAttr, ControlFlowRate),
        PX_CLASS_ROW(CEActorAttr, ControlFlowRatePerMeter),
        PX_CLASS_ROW(CEActorAttr, ControlFlowType),
        PX_CLASS_ROW(CEActorAttr, DelayInDistribution),
        PX_CLASS_ROW(CEActorAttr, DelayOutDistribution),
        PX_CLASS_ROW(CEActorAttr, Direction),
        PX_CLASS_ROW(CEActorAttr, FloorAlpha),
        PX_CLASS_ROW(CEActorAttr, FloorOmega),
        PX_CLASS_ROW(CEActorAttr, GateCost),
        PX_CLASS_ROW(CEActorAttr, GateDefaultState),
        PX_CLASS_ROW(CEActorAttr, GateEnabled),
        PX_CLASS_ROW(CEActorAttr, GateIgnoreOthersWhenWaiting),
        PX_CLASS_ROW(CEActorAttr, GateWaitStyle),
        PX_CLASS_ROW(CEActorAttr, GoalLineTransposed),
        PX_CLASS_ROW(CEActorAttr, GoalPointFloorAlphaA),
        PX_CLASS_ROW(CEActorAttr, GoalPointFloorAlphaB),
        PX_CLASS_ROW(CEActorAttr, GoalPointFloorOmegaA),
        PX_CLASS_ROW(CEActorAttr, GoalPointFloorOmegaB),
        PX_CLASS_ROW(CEActorAttr, GoalPointPositions),
        PX_CLASS_ROW(CEActorAttr, GoalVertexIndices),
        PX_CLASS_ROW(CEActorAttr, MarshalEnabled),
        PX_CLASS_ROW(CEActorAttr, OpposingFlowCostFactor),
        PX_CLASS_ROW(CEActorAttr, Perimeters),
        PX_CLASS_ROW(CEActorAttr, PriorityCommitWhenWaiting),
        PX_CLASS_ROW(CEActorAttr, PriorityCost),
        PX_CLASS_ROW(CEActorAttr, PriorityDirection),
        PX_CLASS_ROW(CEActorAttr, PriorityDistance),
        PX_CLASS_ROW(CEActorAttr, PriorityEnabled),
        PX_CLASS_ROW(CEActorAttr, PriorityPrimaryYieldToSecondary),
        PX_CLASS_ROW(CEActorAttr, PrioritySecondaryClearArea),
        PX_CLASS_ROW(CEActorAttr, PrioritySecondsUntilOpen),
        PX_CLASS_ROW(VerticalCEActorAttr, RiseAngleDegree),
        PX_CLASS_ROW(VerticalCEActorAttr, RiseAngleUseCustom),
        PX_CLASS_ROW(FloorAttr, ConnectedIn),
        PX_CLASS_ROW(FloorAttr, ConnectedOut),
        PX_CLASS_ROW(PortalAttr, ActionEnter),
        PX_CLASS_ROW(PortalAttr, ActionWaypoint),
        PX_CLASS_ROW(PortalAttr, Distribution),
        PX_CLASS_ROW(PortalAttr, Floor),
        PX_CLASS_ROW(PortalAttr, ForceCostTree),
        PX_CLASS_ROW(PortalAttr, GoalEdgeIndices),
        PX_CLASS_ROW(PortalAttr, GoalPointFloorA),
        PX_CLASS_ROW(PortalAttr, GoalPointFloorB),
        PX_CLASS_ROW(PortalAttr, GoalPointPositions),
        PX_CLASS_ROW(PortalAttr, NetworkBehavior),
        PX_CLASS_ROW(PortalAttr, SpawnAngleDegrees),
        PX_CLASS_ROW(LinkAttr, GeometryType),
        PX_CLASS_ROW(LinkAttr, Length),
        PX_CLASS_ROW(LinkAttr, Width),
        PX_CLASS_ROW(CurveAttr, PersonalSpaceType),
        PX_CLASS_ROW(CurveAttr, Spacing),
        PX_CLASS_ROW(CurveAttr, SpacingType),
        PX_CLASS_ROW(SurfaceAttr, MapResolution),
        PX_CLASS_ROW(CordonActorAttr, DirectionType),
        PX_CLASS_ROW(CordonActorAttr, InvertDirection),
        PX_CLASS_ROW(WaitSpaceActorAttr, Floor),
        PX_CLASS_ROW(WaitSpaceActorAttr, GoalPointFloors),
        PX_CLASS_ROW(WaitSpaceActorAttr, GoalPointOverWaitSpace),
        PX_CLASS_ROW(WaitSpaceActorAttr, WaitStyle),
        PX_CLASS_ROW(AvatarActorAttr, IdleCycleTime),
        PX_CLASS_ROW(AvatarActorAttr, IsCustom),
        PX_CLASS_ROW(AvatarActorAttr, NeckHeight),
        PX_CLASS_ROW(AvatarActorAttr, PresetID),
        PX_CLASS_ROW(AvatarActorAttr, PresetName),
        PX_CLASS_ROW(AvatarActorAttr, WalkingCycleDistance),
        PX_CLASS_ROW(AvatarActorAttr, WalkingCycleTime),
        PX_CLASS_ROW(BillboardActorAttr, ClockPlaybackShift),
        PX_CLASS_ROW(BillboardActorAttr, ClockSimStartTime),
        PX_CLASS_ROW(BillboardActorAttr, ClockTally),
        PX_CLASS_ROW(BillboardActorAttr, ClockType),
        PX_CLASS_ROW(BillboardActorAttr, Length),
        PX_CLASS_ROW(BillboardActorAttr, ShowTallyDecimal),
        PX_CLASS_ROW(BillboardActorAttr, Tallies),
        PX_CLASS_ROW(BillboardActorAttr, TallyUpdateInterval),
        PX_CLASS_ROW(BillboardActorAttr, TextBackgroundColor),
        PX_CLASS_ROW(BillboardActorAttr, TextBackgroundColorType),
        PX_CLASS_ROW(BillboardActorAttr, TextBackSideDisplayType),
        PX_CLASS_ROW(BillboardActorAttr, TextColor),
        PX_CLASS_ROW(BillboardActorAttr, TextHeight),
        PX_CLASS_ROW(BillboardActorAttr, TextHorizontalAlign),
        PX_CLASS_ROW(BillboardActorAttr, TextMargin),
        PX_CLASS_ROW(BillboardActorAttr, TextSizeMode),
        PX_CLASS_ROW(BillboardActorAttr, TextValue),
        PX_CLASS_ROW(BillboardActorAttr, TextVerticalAlign),
        PX_CLASS_ROW(BillboardActorAttr, Width),
        PX_CLASS_ROW(EscalatorActorAttr, TreadSpeed),
        PX_CLASS_ROW(ElevatorActorAttr, ActionEnter),
        PX_CLASS_ROW(ElevatorActorAttr, ActionExit),
        PX_CLASS_ROW(ElevatorActorAttr, BallGoalLineCount),
        PX_CLASS_ROW(ElevatorActorAttr, Bank),
        PX_CLASS_ROW(ElevatorActorAttr, CapacityAgentRadius),
        PX_CLASS_ROW(ElevatorActorAttr, CapacityArea),
        PX_CLASS_ROW(ElevatorActorAttr, CapacityCount),
        PX_CLASS_ROW(ElevatorActorAttr, CapacityType),
        PX_CLASS_ROW(ElevatorActorAttr, ConnectedFloorIDs),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowInEnabled),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowInRate),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowInRatePerMeter),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowInType),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowOutRate),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowOutRatePerMeter),
        PX_CLASS_ROW(ElevatorActorAttr, ControlFlowOutType),
        PX_CLASS_ROW(ElevatorActorAttr, CycleDurationAutoEnabled),
        PX_CLASS_ROW(ElevatorActorAttr, CycleDurationValue),
        PX_CLASS_ROW(ElevatorActorAttr, DestinationFloors),
        PX_CLASS_ROW(ElevatorActorAttr, DoorClosingDuration),
        PX_CLASS_ROW(ElevatorActorAttr, DoorOpenAfterUseDuration),
        PX_CLASS_ROW(ElevatorActorAttr, DoorOpeningDuration),
        PX_CLASS_ROW(ElevatorActorAttr, DoorOpenUnusedDuration),
        PX_CLASS_ROW(ElevatorActorAttr, DoorsOpenOnIdle),
        PX_CLASS_ROW(ElevatorActorAttr, DoorWidth),
        PX_CLASS_ROW(ElevatorActorAttr, DriverType),
        PX_CLASS_ROW(ElevatorActorAttr, FloorConnectionTypes),
        PX_CLASS_ROW(ElevatorActorAttr, FloorsInOutEnabled),
        PX_CLASS_ROW(ElevatorActorAttr, GateTest),
        PX_CLASS_ROW(ElevatorActorAttr, GateTestCost),
        PX_CLASS_ROW(ElevatorActorAttr, GateTestEnabled),
        PX_CLASS_ROW(ElevatorActorAttr, GoalLineTransposed),
        PX_CLASS_ROW(ElevatorActorAttr, GoalPointFloorIDs),
        PX_CLASS_ROW(ElevatorActorAttr, GoalPointPositions),
        PX_CLASS_ROW(ElevatorActorAttr, GoalVertexIndices),
        PX_CLASS_ROW(ElevatorActorAttr, GoalVertexPositions),
        PX_CLASS_ROW(ElevatorActorAttr, InitialDirectionUp),
        PX_CLASS_ROW(ElevatorActorAttr, InitialFloor),
        PX_CLASS_ROW(ElevatorActorAttr, InitialHeight),
        PX_CLASS_ROW(ElevatorActorAttr, MaxAcceleration),
        PX_CLASS_ROW(ElevatorActorAttr, MaxJerk),
        PX_CLASS_ROW(ElevatorActorAttr, MaxSpeed),
        PX_CLASS_ROW(ElevatorActorAttr, OrderedFloors),
        PX_CLASS_ROW(ElevatorActorAttr, PrimaryFloors),
        PX_CLASS_ROW(ElevatorActorAttr, PrimaryFloorsIn),
        PX_CLASS_ROW(ElevatorActorAttr, PrimaryFloorsOut),
        PX_CLASS_ROW(ElevatorActorAttr, RepeatBounce),
        PX_CLASS_ROW(ElevatorActorAttr, ReturnToRestOnIdle),
        PX_CLASS_ROW(ElevatorActorAttr, SecondaryFloors),
        PX_CLASS_ROW(ElevatorActorAttr, SecondaryFloorsIn),
        PX_CLASS_ROW(ElevatorActorAttr, SecondaryFloorsOut),
        PX_CLASS_ROW(ElevatorActorAttr, SortType),
        PX_CLASS_ROW(ElevatorActorAttr, StopFloorIDs),
        PX_CLASS_ROW(ElevatorActorAttr, WaitStyle),
        PX_CLASS_ROW(ServerAttr, AccessDefaultState),
        PX_CLASS_ROW(ServerAttr, AccessPreferredEnabled),
        PX_CLASS_ROW(ServerAttr, AccessPreferredTest),
        PX_CLASS_ROW(ServerAttr, AccessRequiredEnabled),
        PX_CLASS_ROW(ServerAttr, AccessRequiredTest),
        PX_CLASS_ROW(ServerAttr, ActionProcessed),
        PX_CLASS_ROW(ServerAttr, ApproachWaitStyle),
        PX_CLASS_ROW(ServerAttr, CapacityAgentRadius),
        PX_CLASS_ROW(ServerAttr, CapacityCount),
        PX_CLASS_ROW(ServerAttr, CapacityCountFromGeometry),
        PX_CLASS_ROW(ServerAttr, CapacityEnabled),
        PX_CLASS_ROW(ServerAttr, CapacityIsAuto),
        PX_CLASS_ROW(ServerAttr, ContactTimeEnabled),
        PX_CLASS_ROW(ServerAttr, ContactTimeScheme),
        PX_CLASS_ROW(ServerAttr, EntranceFloor),
        PX_CLASS_ROW(ServerAttr, ExitFloor),
        PX_CLASS_ROW(ServerAttr, Floor),
        PX_CLASS_ROW(ServerAttr, HoldDefaultState),
        PX_CLASS_ROW(ServerAttr, ProcessorCapacityCount),
        PX_CLASS_ROW(ServerAttr, ProcessorCapacityType),
        PX_CLASS_ROW(ServerAttr, SinkDispatch),
        PX_CLASS_ROW(ServerAttr, SourceDispatch),
        PX_CLASS_ROW(ServerAttr, TargetType),
        PX_CLASS_ROW(ServerAttr, TravelType),
    };
}

const std::vector<ClassRow>& Classes() {
    static const std::vector<ClassRow> rows = AllClasses();
    return rows;
}

// One row of the table.
struct TableRow {
    std::string holder, tag, key, kind, marks, context, title;
};

std::vector<TableRow> ReadTable() {
    std::ifstream in(PX_TEST_DATA_DIR "/model/attribute_classes.tsv");
    std::vector<TableRow> rows;
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        cells.push_back(line.substr(start));
        if (cells.size() != 7) throw std::runtime_error("malformed table line: " + line);
        rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
    }
    return rows;
}

// The data type code of a kind as the table names it.
int ExpectedDataType(const std::string& kind) {
    if (kind.rfind("enum ", 0) == 0) return AttributeData::DataTypeEnum;
    if (kind.rfind("pair of ", 0) == 0 || kind == "GenericPair") return AttributeData::DataTypePair;
    if (kind == "TextDocument") return TextDocumentAttributeData::S_GetDataType();
    static const std::map<std::string, std::string> keys = {
        {"Bool", "DataTypeBool"},
        {"Int", "DataTypeInt"},
        {"Double", "DataTypeDouble"},
        {"String", "DataTypeString"},
        {"GlobalID", "DataTypeGlobalID"},
        {"Color", "DataTypeColor"},
        {"Vec3", "DataTypeVec3"},
        {"TimeRange", "DataTypeTimeRange"},
        {"Distribution", "DataTypeDistribution"},
        {"IntVector", "DataTypeVectorInt"},
        {"DoubleVector", "DataTypeVectorDouble"},
        {"GlobalIDVector", "DataTypeVectorGlobalID"},
        {"WeightedGlobalIDVector", "DataTypeVectorWeightedGlobalID"},
        {"GlobalIDSet", "DataTypeSetGlobalID"},
    };
    const auto found = keys.find(kind);
    return found == keys.end() ? -1 : AttributeData::S_GetDataTypeTable().GetValue(found->second);
}

// The kinds that own an object; their classes become attribute classes with
// those kinds.
bool IsWaitingKind(const std::string& kind) {
    static const std::set<std::string> kinds = {"AgentAction",  "AgentTest",      "WaitStyle",
                                                "TestDistributionScheme", "KeyFrameList", "Viewpoint",
                                                "CuboidGeometry", "query::AgentFilter"};
    return kinds.count(kind) != 0;
}

TEST(AttributeClasses, EveryClassMatchesItsTableRow) {
    const std::vector<TableRow> table = ReadTable();
    ASSERT_EQ(table.size(), 318u);
    std::map<std::string, const TableRow*> tableByName;
    for (const TableRow& row : table) {
        EXPECT_TRUE(tableByName.emplace(row.holder + "::" + row.tag, &row).second) << row.holder << "::" << row.tag;
    }
    std::set<std::string> classNames;
    std::set<int> ids;
    int attributeClasses = 0;
    int descriptions = 0;
    for (const ClassRow& code : Classes()) {
        const std::string name = code.holder + "::" + code.tag;
        SCOPED_TRACE(name);
        classNames.insert(name);
        ids.insert(code.id);
        const auto found = tableByName.find(name);
        if (found == tableByName.end()) {
            ADD_FAILURE() << "a class the table does not list";
            continue;
        }
        const TableRow& row = *found->second;
        EXPECT_EQ(code.key, row.key);
        EXPECT_EQ(code.context, row.context);
        EXPECT_EQ(code.title, row.title);
        if (code.make != nullptr) {
            ++attributeClasses;
            EXPECT_EQ(code.dataType, ExpectedDataType(row.kind)) << row.kind;
            EXPECT_EQ(code.marks, row.marks);
            EXPECT_TRUE(code.constantsShared);
        } else {
            // Only the classes whose value kind owns an object, or whose
            // object filter comes with the filters, wait.
            ++descriptions;
            EXPECT_TRUE(IsWaitingKind(row.kind) || row.marks.find('F') != std::string::npos) << row.kind;
        }
    }
    for (const TableRow& row : table) {
        EXPECT_EQ(classNames.count(row.holder + "::" + row.tag), 1u) << "no class for " << row.holder << "::" << row.tag;
    }
    EXPECT_EQ(Classes().size(), 318u);
    EXPECT_EQ(ids.size(), Classes().size()) << "indices are not distinct";
    EXPECT_EQ(attributeClasses, 278);
    EXPECT_EQ(descriptions, 40);
}

TEST(AttributeClasses, DefaultConstantsBelongToTheClassesWithTheirOwnDefault) {
    int withConstant = 0;
    std::vector<std::string> givenByObjects;
    for (const ClassRow& row : Classes()) {
        if (row.hasDefaultConstant) {
            ++withConstant;
            EXPECT_EQ(row.marks.find('D'), 0u) << row.holder << "::" << row.tag;
        } else if (row.marks.find('D') != std::string::npos) {
            givenByObjects.push_back(row.holder + "::" + row.tag);
        }
    }
    EXPECT_EQ(withConstant, 221);
    // The object classes give these their values; the distributions get their
    // defaults with the distribution defaults.
    EXPECT_EQ(givenByObjects, (std::vector<std::string>{
                                  "ScriptObjectAttr::SourceCode",
                                  "SettingsAttr::DebugFolder",
                                  "SimulationRunAttr::AgentHeightDistribution",
                                  "CEActorAttr::DelayInDistribution",
                                  "CEActorAttr::DelayOutDistribution",
                                  "CEActorAttr::Direction",
                                  "CurveAttr::Spacing",
                                  "BillboardActorAttr::TextValue",
                              }));
}

TEST(AttributeClasses, KeysOffTheNamingRuleAreTheTabledExceptions) {
    std::set<std::string> exceptions;
    std::set<std::string> keys;
    for (const ClassRow& row : Classes()) {
        keys.insert(row.key);
        const std::string rule = "Attr" + row.holder.substr(0, row.holder.size() - 4) + row.tag;
        if (row.key != rule) exceptions.insert(row.key);
    }
    EXPECT_EQ(keys.size(), Classes().size()) << "keys are not unique";
    EXPECT_EQ(exceptions.size(), 50u);
    for (const char* key :
         {"AttrEnabled", "AttrMapSource", "AttrDrawFlagGate", "AttrVerticalCEActorRiseAngle",
          "AttrWalkableActorIsIgnoreBarrieres", "AttrBillboardActorTextBackgroundColourType",
          "AttrElevatorActorGateWaitStyle", "AttrCameraViewpointChangeCount", "AttrSimulationReadStateChangeCount"}) {
        EXPECT_EQ(exceptions.count(key), 1u) << key;
    }
    // Three floors, three keys.
    EXPECT_EQ(PortalAttr::Floor::kXmlName, "AttrPortalFloor");
    EXPECT_EQ(ServerAttr::Floor::kXmlName, "AttrServerFloor");
    EXPECT_EQ(WaitSpaceActorAttr::Floor::kXmlName, "AttrWaitSpaceActorFloor");
}

// A set of real classes as an object would hold them.
struct RealSet {
    RealSet() {
        set.AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
        set.AddAttribute(std::make_unique<SimObjectAttr::Visible>());
        auto floor = std::make_unique<ServerAttr::Floor>();
        floor->SetFlag(ServerAttr::Floor::kDeclaredFlags, true);
        set.AddAttribute(std::move(floor));
        set.AddAttribute(std::make_unique<SimulationRunAttr::BaseColor>());
    }
    Attribute& Get(int id) { return *set.GetAttribute(id); }
    AttributeSet set;
};

std::vector<std::string> ChildNames(const xml::Group& group) {
    std::vector<xml::Node*> nodes;
    group.GetNodes(nodes);
    std::vector<std::string> names;
    for (const xml::Node* node : nodes) names.push_back(node->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AttributeClasses, RealClassesThroughAnAttributeSet) {
    RealSet source;
    const px::GlobalID floorId = px::GlobalID::Generate();
    ASSERT_TRUE(source.Get(ServerAttr::Floor::kAttributeID).SetValue(floorId));
    using ColorType = EnumAttributeData<SimulationRunEnums::ColorType>;
    const Color blue(0.25f, 0.5f, 0.75f, 1.0f);
    ASSERT_TRUE(source.Get(SimulationRunAttr::BaseColor::kAttributeID)
                    .SetData(SimulationRunAttr::ColorChoiceData(ColorType(SimulationRunEnums::ColorDatabase),
                                                                ColorAttributeData(blue))));

    auto group = std::make_unique<xml::Group>("Attributes");
    ASSERT_TRUE(source.set.WriteXml(group.get()));
    // The floor (not saved) is not written.
    EXPECT_EQ(ChildNames(*group),
              (std::vector<std::string>{"AttrEnabled", "AttrSimulationRunBaseColor", "AttrVisible"}));
    const xml::Group* first =
        group->GetGroup("AttrSimulationRunBaseColor")->GetGroup("Data")->GetGroup("First")->GetGroup("Data");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetString("EnumString", ""), "ColorDatabase");

    // What a file may hold besides: a key in the wrong case, the floor's group
    // and a value that does not read.
    ASSERT_TRUE(SimObjectAttr::Visible(BoolAttributeData(false)).WriteXml(group->AddGroup("attrVisible")));
    ASSERT_TRUE(source.Get(ServerAttr::Floor::kAttributeID).WriteXml(group->AddGroup("AttrServerFloor")));
    xml::Group* enabled = group->AddGroup("AttrEnabled");
    enabled->AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeDouble")));
    enabled->AddElement(std::make_unique<xml::Element>("Data", 0.0));

    RealSet target;
    IssueSet issues;
    LogCapture log;
    EXPECT_TRUE(target.set.ReadXml(group.get(), issues));

    ASSERT_EQ(issues.GetIssues().size(), 2u);
    std::map<int, const Issue*> byCode;
    for (const auto& issue : issues.GetIssues()) byCode[issue->GetCode()] = issue.get();
    ASSERT_EQ(byCode.count(6007), 1u);
    EXPECT_EQ(byCode[6007]->GetData("AttributeXmlName").GetString(), "attrVisible");
    EXPECT_EQ(byCode[6007]->Compile(nullptr).summary, "Unable to read data for unknown property 'attrVisible'");
    ASSERT_EQ(byCode.count(6008), 1u);
    EXPECT_EQ(byCode[6008]->GetData("AttributeXmlName").GetString(), "AttrEnabled");
    EXPECT_EQ(byCode[6008]->GetData("AttributeDisplayName").GetString(), "Enabled");
    const std::string summary = byCode[6008]->Compile(nullptr).summary;
    EXPECT_EQ(summary.substr(summary.find(": ") + 2), "Unable to read data") << summary;

    // Nothing was read from the wrong-case group or the floor's.
    EXPECT_TRUE(target.Get(SimObjectAttr::Visible::kAttributeID).GetData().GetBool());
    EXPECT_EQ(target.Get(ServerAttr::Floor::kAttributeID).GetData().GetGlobalID(), px::GlobalID());
    bool skipped = false;
    for (const std::string& line : log.Lines()) {
        skipped = skipped || line == "[DEBUG] Skipping read of attribute AttrServerFloor as attribute is not "
                                     "configured to be saved";
    }
    EXPECT_TRUE(skipped) << log.Text();

    // The pair came back whole.
    const AttributePairData& pair = target.Get(SimulationRunAttr::BaseColor::kAttributeID).GetData().GetPairRef();
    EXPECT_EQ(pair.GetFirst().GetString(), "ColorDatabase");
    EXPECT_EQ(pair.GetSecond().GetColorRef().r, blue.r);
    EXPECT_EQ(pair.GetSecond().GetColorRef().g, blue.g);
    EXPECT_EQ(pair.GetSecond().GetColorRef().b, blue.b);
}

TEST(AttributeClasses, UntitledClassesShowNothingWithoutAskingTheTranslator) {
    EchoTranslator translator;
    int untitled = 0;
    for (const ClassRow& row : Classes()) {
        if (!row.title.empty()) continue;
        SCOPED_TRACE(row.holder + "::" + row.tag);
        ++untitled;
        EXPECT_EQ(row.context, "ctxDefault");
        ASSERT_NE(row.make, nullptr);
        const std::unique_ptr<Attribute> attribute = row.make();
        EXPECT_EQ(attribute->GetTranslatedTitle(), "");
        EXPECT_EQ(attribute->GetTitleLowerCase(), "");
    }
    EXPECT_EQ(untitled, 45);
    EXPECT_FALSE(translator.Asked("ctxDefault", ""));
}

TEST(AttributeClasses, EqualTitlePairsAreSeparateConstants) {
    struct Pair {
        const char* what;
        const std::string* contexts[2];
        const std::string* titles[2];
        const char* context;
        const char* title;
    };
    const Pair pairs[] = {
        {"camera viewpoints",
         {&CameraObjectAttr::ViewpointChangeCount::kTitleContext, &CameraObjectAttr::ViewpointPreset::kTitleContext},
         {&CameraObjectAttr::ViewpointChangeCount::kTitle, &CameraObjectAttr::ViewpointPreset::kTitle},
         "ctxDefault",
         "Viewpoint"},
        {"flow rates",
         {&CEActorAttr::ControlFlowRate::kTitleContext, &CEActorAttr::ControlFlowRatePerMeter::kTitleContext},
         {&CEActorAttr::ControlFlowRate::kTitle, &CEActorAttr::ControlFlowRatePerMeter::kTitle},
         "ctxCEObject",
         "Max Flow Rate"},
        {"notes",
         {&BookmarkAttr::Notes::kTitleContext, &ScriptObjectAttr::Notes::kTitleContext},
         {&BookmarkAttr::Notes::kTitle, &ScriptObjectAttr::Notes::kTitle},
         "ctxAttributeGeneral",
         "Notes"},
        {"server capacities",
         {&ServerAttr::CapacityCount::kTitleContext, &ServerAttr::CapacityCountFromGeometry::kTitleContext},
         {&ServerAttr::CapacityCount::kTitle, &ServerAttr::CapacityCountFromGeometry::kTitle},
         "ctxServer",
         "Capacity"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(*pair.contexts[i], pair.context);
            EXPECT_EQ(*pair.titles[i], pair.title);
        }
        EXPECT_NE(pair.contexts[0], pair.contexts[1]);
        EXPECT_NE(pair.titles[0], pair.titles[1]);
    }
}

TEST(AttributeClasses, TitlesTranslateInTheirOwnContexts) {
    const BookmarkAttr::DecorationGate decorationGate;
    const DrawFlagAttr::DrawGate drawGate;
    const CameraObjectAttr::Notes cameraNotes;
    const BookmarkAttr::Notes bookmarkNotes;
    const ScriptObjectAttr::Notes scriptNotes;
    const CurveAttr::Spacing spacing{DistributionAttributeData()};
    {
        EchoTranslator translator;
        EXPECT_EQ(decorationGate.GetTranslatedTitle(), "ctxBookmark|Draw Gate");
        EXPECT_EQ(drawGate.GetTranslatedTitle(), "ctxDrawFlag|Draw Gate");
        EXPECT_EQ(cameraNotes.GetTranslatedTitle(), "ctxDefault|Notes");
        EXPECT_EQ(bookmarkNotes.GetTranslatedTitle(), "ctxAttributeGeneral|Notes");
        EXPECT_EQ(scriptNotes.GetTranslatedTitle(), "ctxAttributeGeneral|Notes");
        EXPECT_EQ(spacing.GetTranslatedTitle(), "ctxServer|Spacing");
    }
    // The portal's entry action waits for its value kind; its context is set.
    EXPECT_EQ(PortalAttr::ActionEnter::kTitleContext, "ctxAttributeGeneral");
    EXPECT_EQ(PortalAttr::ActionEnter::kTitle, "Entry Action");
    EXPECT_EQ(CurveAttr::SpacingType::kTitleContext, "ctxCurveSpacing");
}

TEST(AttributeClasses, TitlesShowAsWrittenWithoutATranslator) {
    const struct {
        std::unique_ptr<Attribute> attribute;
        const char* title;
        const char* lowerCase;
    } cases[] = {
        {std::make_unique<AvatarActorAttr::IsCustom>(), "Is Static", "is static"},
        {std::make_unique<DrawFlagAttr::DrawCameraKeyFrameNumbers>(), "Draw Camera Keyframe Number",
         "draw camera keyframe number"},
        {std::make_unique<ServerAttr::CapacityIsAuto>(), "Capacity Is Auto", "capacity is auto"},
        {std::make_unique<BillboardActorAttr::TextHeight>(), "Text Height [m]", "text height [m]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.attribute->GetTranslatedTitle(), c.title);
        EXPECT_EQ(c.attribute->GetTitleLowerCase(), c.lowerCase);
    }

    // An issue about an attribute holds its key and its shown title.
    const BillboardActorAttr::TextHeight height;
    const std::shared_ptr<AttributeIssue> issue = AttributeIssue::MakeInvalidValue(&height);
    EXPECT_EQ(issue->GetData("AttributeName").GetString(), "AttrBillboardActorTextHeight");
    EXPECT_EQ(issue->GetData("AttributeDisplayName").GetString(), "Text Height [m]");
}

}  // namespace
