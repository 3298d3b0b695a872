// The attribute classes of the project objects against their table
// (tests/data/model/attribute_classes.tsv): key, value kind, marks, context
// and title of every class, and what the classes do inside an attribute set
// and when shown.

#include "AttributeHolders.h"
#include "attributes/AttributeIssue.h"
#include "attributes/AttributeSet.h"
#include "attributes/IssueSet.h"
#include "core/GlobalID.h"
#include "core/XmlTree.h"
#include "math/Color.h"
#include "math/ContinuousDistributions.h"
#include "math/Date.h"
#include "math/Vec3d.h"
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

// Answers from a catalogue keyed by (context, text), the text itself
// without an entry; uninstalled with itself.
class CatalogueTranslator {
public:
    using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;
    explicit CatalogueTranslator(Catalogue catalogue) {
        Translator::SetDriver(std::make_unique<Driver>(std::move(catalogue)));
    }
    ~CatalogueTranslator() { Translator::SetDriver(nullptr); }
    CatalogueTranslator(const CatalogueTranslator&) = delete;
    CatalogueTranslator& operator=(const CatalogueTranslator&) = delete;

private:
    class Driver : public Translator::TranslatorDriver {
    public:
        explicit Driver(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}
        std::string Translate(const std::string& context, const std::string& text, int) const override {
            const auto found = catalogue_.find({context, text});
            return found == catalogue_.end() ? text : found->second;
        }
        LocaleId GetLocaleId() const override { return LocaleId(); }
        void SetLocaleId(const LocaleId&) override {}

    private:
        Catalogue catalogue_;
    };
};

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
        PX_CLASS_ROW(GroupObjectAttr, BaseMembersDirtyCount),
        PX_CLASS_ROW(ZoneAttr, BaseMembers),
        PX_CLASS_ROW(ZoneAttr, MembershipType),
        PX_CLASS_ROW(ZoneAttr, PerimeterType),
        PX_CLASS_ROW(ZoneAttr, SecondaryMembers),
        PX_CLASS_ROW(PerimeterAttr, BaseMembers),
        PX_CLASS_ROW(RouteBankAttr, BaseMembers),
        PX_CLASS_ROW(ElevatorBankAttr, AlternateRouteMembers),
        PX_CLASS_ROW(ElevatorBankAttr, BaseMembers),
        PX_CLASS_ROW(ElevatorBankAttr, DestinationFloors),
        PX_CLASS_ROW(ElevatorBankAttr, DoorsOpenOnIdle),
        PX_CLASS_ROW(ElevatorBankAttr, DriverType),
        PX_CLASS_ROW(ElevatorBankAttr, GateTest),
        PX_CLASS_ROW(ElevatorBankAttr, GateTestCost),
        PX_CLASS_ROW(ElevatorBankAttr, GateTestEnabled),
        PX_CLASS_ROW(ElevatorBankAttr, OrderedFloors),
        PX_CLASS_ROW(ElevatorBankAttr, ReturnToRestOnIdle),
        PX_CLASS_ROW(ElevatorBankAttr, SortType),
        PX_CLASS_ROW(CollectionAttr, BaseMembers),
        PX_CLASS_ROW(TransformGroupAttr, BoundingBoxCentroid),
        PX_CLASS_ROW(TransformGroupAttr, BoundingBoxSize),
        PX_CLASS_ROW(TransformGroupAttr, Rotation),
        PX_CLASS_ROW(TransformGroupAttr, Scale),
        PX_CLASS_ROW(TransformGroupAttr, TransformMembers),
        PX_CLASS_ROW(TransformGroupAttr, Translation),
        PX_CLASS_ROW(NetworkAttr, ByTypeElevators),
        PX_CLASS_ROW(NetworkAttr, ByTypeEscalators),
        PX_CLASS_ROW(NetworkAttr, ByTypeObjects),
        PX_CLASS_ROW(NetworkAttr, ByTypePaths),
        PX_CLASS_ROW(NetworkAttr, ByTypeRamps),
        PX_CLASS_ROW(NetworkAttr, ByTypeStairs),
        PX_CLASS_ROW(NetworkAttr, DefinitionType),
        PX_CLASS_ROW(NetworkAttr, ExcludeObjects),
        PX_CLASS_ROW(NetworkAttr, IncludeObjects),
        PX_CLASS_ROW(NetworkMemberAttr, ActionEnter),
        PX_CLASS_ROW(NetworkMemberAttr, ActionExit),
        PX_CLASS_ROW(NetworkMemberAttr, ChangeCount),
        PX_CLASS_ROW(NetworkMemberAttr, DirtyCount),
        PX_CLASS_ROW(AgentActionObjectAttr, LocalAction),
        PX_CLASS_ROW(AgentTestObjectAttr, LocalTest),
        PX_CLASS_ROW(TriggerObjectAttr, LocalTrigger),
        PX_CLASS_ROW(DispatchAttr, ApproachWaitStyle),
        PX_CLASS_ROW(DispatchAttr, AssignTypePrimary),
        PX_CLASS_ROW(DispatchAttr, AssignTypeSecondary),
        PX_CLASS_ROW(DispatchAttr, Sinks),
        PX_CLASS_ROW(DispatchAttr, Sources),
        PX_CLASS_ROW(ProfileAttr, Action),
        PX_CLASS_ROW(ProfileAttr, Avatar),
        PX_CLASS_ROW(ProfileAttr, DirectionBias),
        PX_CLASS_ROW(ProfileAttr, HeightDistribution),
        PX_CLASS_ROW(ProfileAttr, HorizontalCostDistribution),
        PX_CLASS_ROW(ProfileAttr, MaxAcceleration),
        PX_CLASS_ROW(ProfileAttr, MaxTurnRateInDegrees),
        PX_CLASS_ROW(ProfileAttr, MovementStandard),
        PX_CLASS_ROW(ProfileAttr, Network),
        PX_CLASS_ROW(ProfileAttr, PersonalSpaceDistribution),
        PX_CLASS_ROW(ProfileAttr, PersonalSpaceEnabled),
        PX_CLASS_ROW(ProfileAttr, ProcessingCostDistribution),
        PX_CLASS_ROW(ProfileAttr, ProfileType),
        PX_CLASS_ROW(ProfileAttr, QueueCostDistribution),
        PX_CLASS_ROW(ProfileAttr, RadiusDistribution),
        PX_CLASS_ROW(ProfileAttr, RadiusType),
        PX_CLASS_ROW(ProfileAttr, ShuffleSpeedFactor),
        PX_CLASS_ROW(ProfileAttr, SpeedDistribution),
        PX_CLASS_ROW(ProfileAttr, SpeedType),
        PX_CLASS_ROW(ProfileAttr, UseDefaultNetwork),
        PX_CLASS_ROW(ProfileAttr, VerticalCostDistribution),
        PX_CLASS_ROW(TallyObjectAttr, ClockDefaultDistribution),
        PX_CLASS_ROW(TallyObjectAttr, ClockDirectionDown),
        PX_CLASS_ROW(TallyObjectAttr, ClockMax),
        PX_CLASS_ROW(TallyObjectAttr, ClockMin),
        PX_CLASS_ROW(TallyObjectAttr, ClockStartValue),
        PX_CLASS_ROW(TallyObjectAttr, Formula),
        PX_CLASS_ROW(TallyObjectAttr, FormulaAverageBySecond),
        PX_CLASS_ROW(TallyObjectAttr, FormulaBinSize),
        PX_CLASS_ROW(TallyObjectAttr, LocalCounter),
        PX_CLASS_ROW(TallyObjectAttr, ResetClockValue),
        PX_CLASS_ROW(TallyObjectAttr, ResetCounter),
        PX_CLASS_ROW(TallyObjectAttr, ResetInterval),
        PX_CLASS_ROW(TallyObjectAttr, ResetType),
        PX_CLASS_ROW(TallyObjectAttr, ResetWhenGreaterThan),
        PX_CLASS_ROW(TallyObjectAttr, UseCustomStartValue),
        PX_CLASS_ROW(TallyObjectAttr, ValueMax),
        PX_CLASS_ROW(TallyObjectAttr, ValueMaxEnabled),
        PX_CLASS_ROW(TallyObjectAttr, ValueMin),
        PX_CLASS_ROW(TallyObjectAttr, ValueMinEnabled),
        PX_CLASS_ROW(TallyObjectAttr, ValueType),
        PX_CLASS_ROW(TallyObjectAttr, VariableDefaultDistribution),
        PX_CLASS_ROW(TallyObjectAttr, VariableStartValue),
        PX_CLASS_ROW(TallyObjectAttr, VariableUseIntegers),
        PX_CLASS_ROW(EventAttr, ActiveRange),
        PX_CLASS_ROW(EventAttr, BirthAction),
        PX_CLASS_ROW(EventAttr, BirthProfile),
        PX_CLASS_ROW(EventAttr, ColorScheme),
        PX_CLASS_ROW(EventAttr, ColorType),
        PX_CLASS_ROW(EventAttr, CycleEnabled),
        PX_CLASS_ROW(EventAttr, CycleOffDuration),
        PX_CLASS_ROW(EventAttr, CycleOnDuration),
        PX_CLASS_ROW(EventAttr, DemandType),
        PX_CLASS_ROW(EventAttr, DemandWeightData),
        PX_CLASS_ROW(EventAttr, DestinationAssignment),
        PX_CLASS_ROW(EventAttr, DurationDistribution),
        PX_CLASS_ROW(EventAttr, PopulationByDestinationData),
        PX_CLASS_ROW(EventAttr, PopulationByOriginData),
        PX_CLASS_ROW(EventAttr, PopulationByOriginDestinationData),
        PX_CLASS_ROW(EventAttr, PopulationCount),
        PX_CLASS_ROW(EventAttr, PopulationCountByPortal),
        PX_CLASS_ROW(EventAttr, PopulationCountType),
        PX_CLASS_ROW(EventAttr, PopulationDistribution),
        PX_CLASS_ROW(EventAttr, PopulationMultiplier),
        PX_CLASS_ROW(EventAttr, PopulationScheduleData),
        PX_CLASS_ROW(EventAttr, StartTime),
        PX_CLASS_ROW(EventAttr, StartTrigger),
        PX_CLASS_ROW(EventAttr, WeightedDestinations),
        PX_CLASS_ROW(EventAttr, WeightedOrigins),
        PX_CLASS_ROW(ActionEventAttr, Action),
        PX_CLASS_ROW(ActionEventAttr, TargetTest),
        PX_CLASS_ROW(ActionEventAttr, TargetTestEnabled),
        PX_CLASS_ROW(ActionEventAttr, TargetZone),
        PX_CLASS_ROW(ActionEventAttr, TargetZoneEnabled),
        PX_CLASS_ROW(CirculateEventAttr, CirculatePortals),
        PX_CLASS_ROW(CirculateEventAttr, CirculateWaitDistributionScheme),
        PX_CLASS_ROW(CirculateEventAttr, CirculateWaitOnStart),
        PX_CLASS_ROW(CirculateEventAttr, CirculateWaitStyle),
        PX_CLASS_ROW(CirculateEventAttr, LifetimeCountDistribution),
        PX_CLASS_ROW(CirculateEventAttr, LifetimeDurationDistribution),
        PX_CLASS_ROW(CirculateEventAttr, LifetimeEndTime),
        PX_CLASS_ROW(CirculateEventAttr, LifetimeType),
        PX_CLASS_ROW(CirculateEventAttr, LifetimeWaitAfterCount),
        PX_CLASS_ROW(EvacuationEventAttr, EvacuationZones),
        PX_CLASS_ROW(EvacuationEventAttr, NewJourney),
        PX_CLASS_ROW(EvacuationEventAttr, PreMovementDistribution),
        PX_CLASS_ROW(EvacuationEventAttr, WaitStyle),
        PX_CLASS_ROW(GateEventAttr, Direction),
        PX_CLASS_ROW(GateEventAttr, GateCommand),
        PX_CLASS_ROW(GateEventAttr, Gates),
        PX_CLASS_ROW(GateEventAttr, GateTest),
        PX_CLASS_ROW(GateEventAttr, GateTestEnabled),
        PX_CLASS_ROW(ServerEventAttr, Direction),
        PX_CLASS_ROW(ServerEventAttr, ServerCommand),
        PX_CLASS_ROW(ServerEventAttr, Servers),
        PX_CLASS_ROW(TallyEventAttr, AddMode),
        PX_CLASS_ROW(TallyEventAttr, ChangeMode),
        PX_CLASS_ROW(TallyEventAttr, LoopEnabled),
        PX_CLASS_ROW(TallyEventAttr, LoopPeriod),
        PX_CLASS_ROW(TallyEventAttr, RepeatPeriod),
        PX_CLASS_ROW(TallyEventAttr, RepeatSkipFirstAdd),
        PX_CLASS_ROW(TallyEventAttr, TallyObjects),
        PX_CLASS_ROW(TallyEventAttr, ValueConstant),
        PX_CLASS_ROW(TallyEventAttr, ValueCounter),
        PX_CLASS_ROW(TallyEventAttr, ValueMode),
        PX_CLASS_ROW(TallyEventAttr, ValueRandomDistribution),
        PX_CLASS_ROW(TallyEventAttr, ValueRandomUseIntegers),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingAccessTest),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingAccessType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingAgentCount),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingBirthAction),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingBirthProfile),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingColorScheme),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingColorType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingDestinationAssignment),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingDestinations),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingOrigins),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingScheduleType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, AlightingTime),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ArrivalCount),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ArrivalLookupData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ArrivalScheduleData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ArrivalScheduleType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingAccessTest),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingAccessType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingAgentCount),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingAgentCountByPortal),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingBirthAction),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingBirthProfile),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingColorScheme),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingColorType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingDemandType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingDemandWeightData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingDestinationAssignment),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingDuration),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingPopulationByDestinationData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingPopulationByOriginData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingPopulationByOriginDestinationData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingPopulationScheduleData),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingPopulationSource),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingTime),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingWeightedDestinations),
        PX_CLASS_ROW(VehicleArrivalEventAttr, BoardingWeightedOrigins),
        PX_CLASS_ROW(VehicleArrivalEventAttr, CarCapacity),
        PX_CLASS_ROW(VehicleArrivalEventAttr, CarCapacityEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, CarDoors),
        PX_CLASS_ROW(VehicleArrivalEventAttr, CarFloors),
        PX_CLASS_ROW(VehicleArrivalEventAttr, DwellTime),
        PX_CLASS_ROW(VehicleArrivalEventAttr, Headway),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxBirthAction),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxBirthProfile),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxCapacityDistribution),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxCapacityDistributionEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxCapacityEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxColorScheme),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxColorType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxEnabled),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxInScene),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxOrigins),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxScheduleType),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxTime),
        PX_CLASS_ROW(VehicleArrivalEventAttr, ThroughPaxVehicleDistribution),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, Exits),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, PreMovementDistribution),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, TargetToken),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, TargetTokenEnabled),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, TargetZone),
        PX_CLASS_ROW(WorkbenchEvacuationEventAttr, TargetZoneEnabled),
        PX_CLASS_ROW(WorkbenchFactoryAttr, AssignAvatar),
        PX_CLASS_ROW(WorkbenchFactoryAttr, AssignGoalsAsGroup),
        PX_CLASS_ROW(WorkbenchFactoryAttr, EntranceAvatars),
        PX_CLASS_ROW(WorkbenchFactoryAttr, Entrances),
        PX_CLASS_ROW(WorkbenchFactoryAttr, ExitAvatars),
        PX_CLASS_ROW(WorkbenchFactoryAttr, Exits),
        PX_CLASS_ROW(WorkbenchFactoryAttr, KeyData),
        PX_CLASS_ROW(WorkbenchFactoryAttr, RandomInStep),
        PX_CLASS_ROW(WorkbenchFactoryAttr, StepDuration),
        PX_CLASS_ROW(TimetableAttr, ActionEventData),
        PX_CLASS_ROW(TimetableAttr, ActionEventFile),
        PX_CLASS_ROW(TimetableAttr, ActionEventStatus),
        PX_CLASS_ROW(TimetableAttr, ActionEventTimestamp),
        PX_CLASS_ROW(TimetableAttr, BasePath),
        PX_CLASS_ROW(TimetableAttr, CurveData),
        PX_CLASS_ROW(TimetableAttr, CurveFile),
        PX_CLASS_ROW(TimetableAttr, CurveStatus),
        PX_CLASS_ROW(TimetableAttr, CurveTimestamp),
        PX_CLASS_ROW(TimetableAttr, DefaultProfile),
        PX_CLASS_ROW(TimetableAttr, EvacuationEventData),
        PX_CLASS_ROW(TimetableAttr, EvacuationEventFile),
        PX_CLASS_ROW(TimetableAttr, EvacuationEventStatus),
        PX_CLASS_ROW(TimetableAttr, EvacuationEventTimestamp),
        PX_CLASS_ROW(TimetableAttr, GateData),
        PX_CLASS_ROW(TimetableAttr, GateEventData),
        PX_CLASS_ROW(TimetableAttr, GateEventFile),
        PX_CLASS_ROW(TimetableAttr, GateEventStatus),
        PX_CLASS_ROW(TimetableAttr, GateEventTimestamp),
        PX_CLASS_ROW(TimetableAttr, GateFile),
        PX_CLASS_ROW(TimetableAttr, GateStatus),
        PX_CLASS_ROW(TimetableAttr, GateTimestamp),
        PX_CLASS_ROW(TimetableAttr, LocationData),
        PX_CLASS_ROW(TimetableAttr, LocationFile),
        PX_CLASS_ROW(TimetableAttr, LocationStatus),
        PX_CLASS_ROW(TimetableAttr, LocationTimestamp),
        PX_CLASS_ROW(TimetableAttr, ReferenceEventData),
        PX_CLASS_ROW(TimetableAttr, ReferenceEventFile),
        PX_CLASS_ROW(TimetableAttr, ReferenceEventNames),
        PX_CLASS_ROW(TimetableAttr, ReferenceEventStatus),
        PX_CLASS_ROW(TimetableAttr, ReferenceEventTimestamp),
        PX_CLASS_ROW(TimetableAttr, ScheduleData),
        PX_CLASS_ROW(TimetableAttr, ScheduleFile),
        PX_CLASS_ROW(TimetableAttr, ScheduleStatus),
        PX_CLASS_ROW(TimetableAttr, ScheduleTimestamp),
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
        {"StringVector", "DataTypeVectorString"},
        {"Buffer", "DataTypeBuffer"},
        {"Date", "DataTypeDate"},
    };
    const auto found = keys.find(kind);
    return found == keys.end() ? -1 : AttributeData::S_GetDataTypeTable().GetValue(found->second);
}

// The kinds that own an object, time references and trigger ranges; their
// classes become attribute classes with those kinds.
bool IsWaitingKind(const std::string& kind) {
    static const std::set<std::string> kinds = {
        "AgentAction",    "AgentTest",       "Trigger",
        "Counter",        "WaitStyle",       "TestColorScheme",
        "TestDistributionScheme",            "GlobalIDDistributionScheme",
        "TimeReference",  "TriggerRange",    "KeyFrameList",
        "Viewpoint",      "CuboidGeometry",  "query::AgentFilter"};
    return kinds.count(kind) != 0;
}

TEST(AttributeClasses, EveryClassMatchesItsTableRow) {
    const std::vector<TableRow> table = ReadTable();
    ASSERT_EQ(table.size(), 578u);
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
    EXPECT_EQ(Classes().size(), 578u);
    EXPECT_EQ(ids.size(), Classes().size()) << "indices are not distinct";
    EXPECT_EQ(attributeClasses, 526);
    EXPECT_EQ(descriptions, 52);
}

TEST(AttributeClasses, DefaultConstantsBelongToTheClassesWithTheirOwnDefault) {
    int withConstant = 0;
    int distributions = 0;
    std::vector<std::string> givenByObjects;
    for (const ClassRow& row : Classes()) {
        if (row.hasDefaultConstant) {
            ++withConstant;
            EXPECT_EQ(row.marks.find('D'), 0u) << row.holder << "::" << row.tag;
        } else if (row.marks.find('D') != std::string::npos && row.make != nullptr) {
            // The distributions get their defaults with the distribution
            // defaults.
            if (row.dataType == AttributeData::DataTypeDistribution) {
                ++distributions;
            } else {
                givenByObjects.push_back(row.holder + "::" + row.tag);
            }
        }
    }
    EXPECT_EQ(withConstant, 328);
    EXPECT_EQ(distributions, 27);
    // The object classes give these their values.
    EXPECT_EQ(givenByObjects, (std::vector<std::string>{
                                  "ScriptObjectAttr::SourceCode",
                                  "SettingsAttr::DebugFolder",
                                  "CEActorAttr::Direction",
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
    EXPECT_EQ(exceptions.size(), 78u);
    for (const char* key :
         {"AttrEnabled", "AttrMapSource", "AttrDrawFlagGate", "AttrVerticalCEActorRiseAngle",
          "AttrWalkableActorIsIgnoreBarrieres", "AttrBillboardActorTextBackgroundColourType",
          "AttrElevatorActorGateWaitStyle", "AttrCameraViewpointChangeCount", "AttrSimulationReadStateChangeCount",
          "ElevatorBankAttrDoorsOpenOnIdle", "ElevatorBankGateTest", "ElevatorBankGateTestCost",
          "ElevatorBankGateTestEnabled", "AttrTallyObjectMaxValue", "AttrTallyObjectMinEnabled",
          "AttrTallyObjectClockMaxValue", "AttrTallyObjectFormulaType", "AttrEventTriggerRange",
          "AttrEventDestinationType", "AttrEventPopulationByOriginDestination", "AttrVehicleArrivalArrivalCount",
          "AttrVehicleArrivalArrivalLookupData", "AttrVehicleArrivalArrivalScheduleData",
          "AttrVehicleArrivalArrivalScheduleType", "AttrTransformGroupMembers", "AttrEvacuationEvacuationZones",
          "AttrGateEventCommand"}) {
        EXPECT_EQ(exceptions.count(key), 1u) << key;
    }
    // Three floors, three keys.
    EXPECT_EQ(PortalAttr::Floor::kXmlName, "AttrPortalFloor");
    EXPECT_EQ(ServerAttr::Floor::kXmlName, "AttrServerFloor");
    EXPECT_EQ(WaitSpaceActorAttr::Floor::kXmlName, "AttrWaitSpaceActorFloor");
}

TEST(AttributeClasses, KeysAreLettersOnlyOfElevenToSixtyCharacters) {
    std::set<std::string> shortest;
    std::set<std::string> longest;
    for (const ClassRow& row : Classes()) {
        EXPECT_TRUE(std::all_of(row.key.begin(), row.key.end(),
                                [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            << row.key;
        EXPECT_GE(row.key.size(), 11u) << row.key;
        EXPECT_LE(row.key.size(), 60u) << row.key;
        if (row.key.size() == 11) shortest.insert(row.key);
        if (row.key.size() == 60) longest.insert(row.key);
    }
    EXPECT_EQ(shortest.count("AttrEnabled"), 1u);
    EXPECT_EQ(longest, (std::set<std::string>{"AttrVehicleArrivalEventBoardingPopulationByOriginDestination",
                                              "AttrVehicleArrivalEventThroughPaxCapacityDistributionEnabled"}));
}

TEST(AttributeClasses, EveryContextOfTheTitlesWithItsClassCount) {
    std::map<std::string, int> counts;
    for (const ClassRow& row : Classes()) ++counts[row.context];
    const std::map<std::string, int> expected = {
        {"ctxAttributeGeneral", 11}, {"ctxAvatar", 7},       {"ctxBillboard", 19},
        {"ctxBookmark", 41},         {"ctxBroadcast", 4},    {"ctxCEObject", 36},
        {"ctxCirculate", 9},         {"ctxCollection", 7},   {"ctxCollectionTransform", 5},
        {"ctxCordon", 2},            {"ctxCurveSpacing", 2}, {"ctxDefault", 76},
        {"ctxDispatch", 5},          {"ctxDrawFlag", 21},    {"ctxElevator", 57},
        {"ctxEscalator", 1},         {"ctxEvacuate", 4},     {"ctxEvent", 27},
        {"ctxEventGate", 5},         {"ctxEventServer", 3},  {"ctxEventTally", 12},
        {"ctxEventWorkbench", 11},   {"ctxIfc", 4},          {"ctxNetwork", 6},
        {"ctxPortal", 5},            {"ctxProfile", 20},     {"ctxProjectSettings", 11},
        {"ctxReferenceGeometry", 1}, {"ctxSceneObject", 17}, {"ctxScriptObject", 1},
        {"ctxServer", 22},           {"ctxSimulationRun", 10}, {"ctxTally", 22},
        {"ctxTimetable", 35},        {"ctxVehicle", 57},     {"ctxZone", 2},
    };
    EXPECT_EQ(expected.size(), 36u);
    EXPECT_EQ(counts, expected);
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

// Gives value a state of its kind other than the one it has; seed makes the
// states of one holder's classes differ.
void ChangeValue(AttributeData& value, int seed) {
    switch (value.GetDataType()) {
    case AttributeData::DataTypeBool: value.SetBool(!value.GetBool()); break;
    case AttributeData::DataTypeInt: value.SetInt(value.GetInt() + seed); break;
    case AttributeData::DataTypeDouble: value.SetDouble(value.GetDouble() + 0.25 * seed); break;
    case AttributeData::DataTypeString:
    case AttributeData::DataTypeBuffer:
        value.SetString("Time,Event\n08:00:0" + std::to_string(seed % 10) + ",\"Arrive, late\"\n");
        break;
    case AttributeData::DataTypeEnum: {
        const std::unique_ptr<AttributeData> old = value.Clone();
        for (int number = 0; number < 16 && value.Equals(*old); ++number) value.SetInt(number);
        break;
    }
    case AttributeData::DataTypeGlobalID: value.SetGlobalID(px::GlobalID::Generate()); break;
    case AttributeData::DataTypeVec3: value.SetVec3(Vec3d(seed, -2.5, 0.001)); break;
    case AttributeData::DataTypeDate: value.SetDate(Date(2023, 11, 7, 14, 5, seed % 60)); break;
    case AttributeData::DataTypeVectorDouble: value.SetVectorDouble({1.5, -2.0, 0.125 * seed}); break;
    case AttributeData::DataTypeVectorString: value.SetVectorString({"Open", "Close " + std::to_string(seed)}); break;
    case AttributeData::DataTypeVectorGlobalID:
        value.SetVectorGlobalID({px::GlobalID::Generate(), px::GlobalID::Generate()});
        break;
    case AttributeData::DataTypeVectorWeightedGlobalID:
        value.SetWeightedGlobalIDVector(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual,
                                                               {px::GlobalID::Generate(), px::GlobalID::Generate()},
                                                               {1.0, 3.0}));
        break;
    case AttributeData::DataTypeDistribution:
        value.SetDistribution(std::unique_ptr<Distribution>(std::make_unique<UniformDistribution>(1.0, 2.0 + seed)));
        break;
    case AttributeData::DataTypePair: {
        const AttributePairData& pair = value.GetPairRef();
        const std::unique_ptr<AttributeData> first = pair.GetFirst().Clone();
        const std::unique_ptr<AttributeData> second = pair.GetSecond().Clone();
        ChangeValue(*first, seed);
        ChangeValue(*second, seed);
        value.SetPair(*first, *second);
        break;
    }
    default: ADD_FAILURE() << "no other state for kind " << value.GetDataType();
    }
}

bool IsNotSaved(const ClassRow& row) { return row.marks.find('N') != std::string::npos; }

// Every complete class of the holders of groups, profiles, logic objects,
// events and timetables, in one set per holder, each with a value other than
// its starting one: the saved classes are written under their keys and read
// back whole; the others are neither written nor read.
TEST(AttributeClasses, GroupEventAndTimetableSetsWriteAndReadTheirSavedClasses) {
    const std::set<std::string> holders = {
        "GroupObjectAttr",     "ZoneAttr",          "PerimeterAttr",          "RouteBankAttr",
        "ElevatorBankAttr",    "CollectionAttr",    "TransformGroupAttr",     "NetworkAttr",
        "NetworkMemberAttr",   "AgentActionObjectAttr", "AgentTestObjectAttr", "TriggerObjectAttr",
        "DispatchAttr",        "ProfileAttr",       "TallyObjectAttr",        "EventAttr",
        "ActionEventAttr",     "CirculateEventAttr", "EvacuationEventAttr",   "GateEventAttr",
        "ServerEventAttr",     "TallyEventAttr",    "VehicleArrivalEventAttr", "WorkbenchEvacuationEventAttr",
        "WorkbenchFactoryAttr", "TimetableAttr"};
    std::map<std::string, std::vector<const ClassRow*>> byHolder;
    int classes = 0;
    for (const ClassRow& row : Classes()) {
        if (holders.count(row.holder) == 0) continue;
        ++classes;
        if (row.make != nullptr) byHolder[row.holder].push_back(&row);
    }
    EXPECT_EQ(classes, 260);

    int complete = 0;
    int written = 0;
    for (const auto& [holder, rows] : byHolder) {
        SCOPED_TRACE(holder);
        AttributeSet source;
        AttributeSet target;
        std::vector<std::string> savedKeys;
        int seed = 0;
        for (const ClassRow* row : rows) {
            ++complete;
            for (AttributeSet* set : {&source, &target}) {
                std::unique_ptr<Attribute> attribute = row->make();
                if (IsNotSaved(*row)) attribute->SetFlag(Attribute::NotSaved, true);
                set->AddAttribute(std::move(attribute));
            }
            Attribute& attribute = *source.GetAttribute(row->id);
            const std::unique_ptr<AttributeData> changed = attribute.GetData().Clone();
            ChangeValue(*changed, ++seed);
            EXPECT_FALSE(changed->Equals(attribute.GetData())) << row->tag;
            EXPECT_TRUE(attribute.SetData(*changed)) << row->tag;
            if (!IsNotSaved(*row)) savedKeys.push_back(row->key);
        }
        std::sort(savedKeys.begin(), savedKeys.end());
        written += static_cast<int>(savedKeys.size());

        auto group = std::make_unique<xml::Group>("Attributes");
        ASSERT_TRUE(source.WriteXml(group.get()));
        EXPECT_EQ(ChildNames(*group), savedKeys);
        IssueSet issues;
        EXPECT_TRUE(target.ReadXml(group.get(), issues));
        EXPECT_TRUE(issues.GetIssues().empty());
        for (const ClassRow* row : rows) {
            const AttributeData& sent = source.GetAttribute(row->id)->GetData();
            const AttributeData& read = target.GetAttribute(row->id)->GetData();
            EXPECT_EQ(read.Equals(sent), !IsNotSaved(*row)) << row->tag;
        }
    }
    EXPECT_EQ(complete, 229);
    // Not written: the dirty count, the secondary zone members, the transform
    // group's box, the network members' two counters and the eight statuses.
    EXPECT_EQ(written, 229 - 14);
}

TEST(AttributeClasses, ElevatorBankKeysWithoutThePrefixAreWrittenAndReadSo) {
    EXPECT_EQ(ElevatorBankAttr::GateTest::kXmlName, "ElevatorBankGateTest");
    const auto makeSet = [](AttributeSet& set) {
        set.AddAttribute(std::make_unique<ElevatorBankAttr::DoorsOpenOnIdle>());
        set.AddAttribute(std::make_unique<ElevatorBankAttr::GateTestCost>());
        set.AddAttribute(std::make_unique<ElevatorBankAttr::GateTestEnabled>());
        set.AddAttribute(std::make_unique<ElevatorBankAttr::SortType>());
    };
    AttributeSet source;
    makeSet(source);
    ASSERT_TRUE(source.GetAttribute(ElevatorBankAttr::DoorsOpenOnIdle::kAttributeID)->SetValue(true));
    ASSERT_TRUE(source.GetAttribute(ElevatorBankAttr::GateTestCost::kAttributeID)->SetValue(12.5));
    ASSERT_TRUE(source.GetAttribute(ElevatorBankAttr::GateTestEnabled::kAttributeID)->SetValue(true));

    auto group = std::make_unique<xml::Group>("Attributes");
    ASSERT_TRUE(source.WriteXml(group.get()));
    EXPECT_EQ(ChildNames(*group),
              (std::vector<std::string>{"AttrElevatorBankSortType", "ElevatorBankAttrDoorsOpenOnIdle",
                                        "ElevatorBankGateTestCost", "ElevatorBankGateTestEnabled"}));
    // The cost under the key the rule would make is no key of the bank.
    ASSERT_TRUE(ElevatorBankAttr::GateTestCost(DoubleAttributeData(99.0))
                    .WriteXml(group->AddGroup("AttrElevatorBankGateTestCost")));

    AttributeSet target;
    makeSet(target);
    IssueSet issues;
    LogCapture log;
    EXPECT_TRUE(target.ReadXml(group.get(), issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    const Issue& issue = *issues.GetIssues().front();
    EXPECT_EQ(issue.GetCode(), 6007);
    EXPECT_EQ(issue.GetData("AttributeXmlName").GetString(), "AttrElevatorBankGateTestCost");
    EXPECT_EQ(target.GetAttribute(ElevatorBankAttr::GateTestCost::kAttributeID)->GetData().GetDouble(), 12.5);
    EXPECT_TRUE(target.GetAttribute(ElevatorBankAttr::DoorsOpenOnIdle::kAttributeID)->GetData().GetBool());
    EXPECT_TRUE(target.GetAttribute(ElevatorBankAttr::GateTestEnabled::kAttributeID)->GetData().GetBool());
}

TEST(AttributeClasses, TimetableWritesItsFilesTextsAndTimestampsButNotTheirStatuses) {
    const std::string csv = "Time,Event\n08:00:00,\"Arrive, late\"\n";
    const Date read(2023, 11, 7, 14, 5, 9);
    AttributeSet source;
    source.AddAttribute(std::make_unique<TimetableAttr::ScheduleFile>());
    source.AddAttribute(std::make_unique<TimetableAttr::ScheduleData>());
    source.AddAttribute(std::make_unique<TimetableAttr::ScheduleTimestamp>());
    auto status = std::make_unique<TimetableAttr::ScheduleStatus>();
    status->SetFlag(TimetableAttr::ScheduleStatus::kDeclaredFlags, true);
    source.AddAttribute(std::move(status));
    ASSERT_TRUE(source.GetAttribute(TimetableAttr::ScheduleFile::kAttributeID)->SetValue(std::string("day.csv")));
    ASSERT_TRUE(source.GetAttribute(TimetableAttr::ScheduleData::kAttributeID)->SetValue(csv));
    ASSERT_TRUE(source.GetAttribute(TimetableAttr::ScheduleTimestamp::kAttributeID)->SetData(DateAttributeData(read)));
    ASSERT_TRUE(source.GetAttribute(TimetableAttr::ScheduleStatus::kAttributeID)->SetValue(3));

    auto group = std::make_unique<xml::Group>("Attributes");
    ASSERT_TRUE(source.WriteXml(group.get()));
    EXPECT_EQ(ChildNames(*group), (std::vector<std::string>{"AttrTimetableScheduleData", "AttrTimetableScheduleFile",
                                                            "AttrTimetableScheduleTimestamp"}));
    EXPECT_EQ(group->GetGroup("AttrTimetableScheduleData")->GetString("Type", ""), "DataTypeBuffer");
    EXPECT_EQ(group->GetGroup("AttrTimetableScheduleTimestamp")->GetString("Type", ""), "DataTypeDate");

    AttributeSet target;
    target.AddAttribute(std::make_unique<TimetableAttr::ScheduleData>());
    target.AddAttribute(std::make_unique<TimetableAttr::ScheduleTimestamp>());
    ASSERT_TRUE(target.ReadXml(group.get()));
    EXPECT_EQ(target.GetAttribute(TimetableAttr::ScheduleData::kAttributeID)->GetData().GetString(), csv);
    EXPECT_EQ(target.GetAttribute(TimetableAttr::ScheduleTimestamp::kAttributeID)->GetData().GetDate(), read);
}

// Gate and server events name their direction with the circulation
// elements' enumeration, so files carry one vocabulary for all three.
TEST(AttributeClasses, DirectionsOfEventsAndCirculationElementsWriteTheSameKeys) {
    for (const px::CEDirection direction :
         {px::DirectionAlphaToOmega, px::DirectionOmegaToAlpha, px::DirectionBidirectional}) {
        SCOPED_TRACE(direction);
        const EnumAttributeData<px::CEDirection> value(direction);
        const CEActorAttr::Direction element(value);
        const GateEventAttr::Direction gate(value);
        const ServerEventAttr::Direction server(value);
        std::vector<std::string> keys;
        for (const Attribute* attribute : std::initializer_list<const Attribute*>{&element, &gate, &server}) {
            xml::Group group("Direction");
            ASSERT_TRUE(attribute->WriteXml(&group));
            const xml::Group* data = group.GetGroup("Data");
            ASSERT_NE(data, nullptr);
            keys.push_back(data->GetString("EnumString", ""));
            EXPECT_EQ(data->GetString("EnumValue", ""), std::to_string(direction));
        }
        EXPECT_FALSE(keys[0].empty());
        EXPECT_EQ(keys[1], keys[0]);
        EXPECT_EQ(keys[2], keys[0]);
    }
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
    EXPECT_EQ(untitled, 48);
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
        {"actions of profiles and events",
         {&ProfileAttr::Action::kTitleContext, &EventAttr::BirthAction::kTitleContext},
         {&ProfileAttr::Action::kTitle, &EventAttr::BirthAction::kTitle},
         "ctxDefault",
         "Action"},
        {"workbench exits",
         {&WorkbenchFactoryAttr::Exits::kTitleContext, &WorkbenchEvacuationEventAttr::Exits::kTitleContext},
         {&WorkbenchFactoryAttr::Exits::kTitle, &WorkbenchEvacuationEventAttr::Exits::kTitle},
         "ctxEvent",
         "Exits"},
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

    // Every member list of a group is "Members" in "ctxCollection"; the three
    // object lists of a network are "Objects" in "ctxDefault".
    const struct {
        const char* context;
        const char* title;
        std::vector<std::pair<const std::string*, const std::string*>> classes;
    } families[] = {
        {"ctxCollection",
         "Members",
         {
             {&ZoneAttr::BaseMembers::kTitleContext, &ZoneAttr::BaseMembers::kTitle},
             {&ZoneAttr::SecondaryMembers::kTitleContext, &ZoneAttr::SecondaryMembers::kTitle},
             {&PerimeterAttr::BaseMembers::kTitleContext, &PerimeterAttr::BaseMembers::kTitle},
             {&RouteBankAttr::BaseMembers::kTitleContext, &RouteBankAttr::BaseMembers::kTitle},
             {&ElevatorBankAttr::BaseMembers::kTitleContext, &ElevatorBankAttr::BaseMembers::kTitle},
             {&CollectionAttr::BaseMembers::kTitleContext, &CollectionAttr::BaseMembers::kTitle},
             {&TransformGroupAttr::TransformMembers::kTitleContext, &TransformGroupAttr::TransformMembers::kTitle},
         }},
        {"ctxDefault",
         "Objects",
         {
             {&NetworkAttr::ByTypeObjects::kTitleContext, &NetworkAttr::ByTypeObjects::kTitle},
             {&NetworkAttr::IncludeObjects::kTitleContext, &NetworkAttr::IncludeObjects::kTitle},
             {&NetworkAttr::ExcludeObjects::kTitleContext, &NetworkAttr::ExcludeObjects::kTitle},
         }},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.title);
        std::set<const std::string*> constants;
        for (const auto& [context, title] : family.classes) {
            EXPECT_EQ(*context, family.context);
            EXPECT_EQ(*title, family.title);
            constants.insert(context);
            constants.insert(title);
        }
        EXPECT_EQ(constants.size(), 2 * family.classes.size());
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
    // Equal English titles in different contexts translate apart.
    {
        const ProfileAttr::UseDefaultNetwork profileNetwork;
        const NetworkAttr::DefinitionType networkType;
        const GateEventAttr::GateTestEnabled gateTestEnabled;
        const ElevatorBankAttr::GateTestEnabled bankTestEnabled;
        const EvacuationEventAttr::PreMovementDistribution evacuationWait{DistributionAttributeData()};
        const WorkbenchEvacuationEventAttr::PreMovementDistribution workbenchWait{DistributionAttributeData()};
        const GateEventAttr::Direction gateDirection;
        const ServerEventAttr::Direction serverDirection;
        const struct {
            const Attribute* attribute;
            const char* context;
            const char* title;
        } cases[] = {
            {&profileNetwork, "ctxProfile", "Network Type"},
            {&networkType, "ctxNetwork", "Network Type"},
            {&gateTestEnabled, "ctxEventGate", "Agent Test Enabled"},
            {&bankTestEnabled, "ctxElevator", "Agent Test Enabled"},
            {&evacuationWait, "ctxEvacuate", "Pre-movement Wait"},
            {&workbenchWait, "ctxEventWorkbench", "Pre-movement Wait"},
            {&gateDirection, "ctxEventGate", "Direction"},
            {&serverDirection, "ctxEventServer", "Direction"},
        };
        // A catalogue that holds one entry per (context, title).
        std::map<std::pair<std::string, std::string>, std::string> catalogue;
        for (const auto& c : cases) {
            catalogue.emplace(std::make_pair(c.context, c.title), std::to_string(catalogue.size()) + c.title);
        }
        ASSERT_EQ(catalogue.size(), std::size(cases));
        CatalogueTranslator translator(catalogue);
        std::set<std::string> shown;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.context) + " " + c.title);
            EXPECT_EQ(c.attribute->GetContext(), c.context);
            EXPECT_EQ(c.attribute->GetTitle(), c.title);
            const std::string translated = c.attribute->GetTranslatedTitle();
            EXPECT_EQ(translated, catalogue.at({c.context, c.title}));
            shown.insert(translated);
        }
        EXPECT_EQ(shown.size(), std::size(cases));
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
        {std::make_unique<TallyObjectAttr::FormulaAverageBySecond>(), "Tally Ave by Second", "tally ave by second"},
        {std::make_unique<WorkbenchFactoryAttr::RandomInStep>(), "Random in Step", "random in step"},
        {std::make_unique<EventAttr::PopulationByOriginDestinationData>(), "OD Matrix", "od matrix"},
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

    const ProfileAttr::UseDefaultNetwork useDefaultNetwork;
    const std::shared_ptr<AttributeIssue> networkIssue = AttributeIssue::MakeInvalidValue(&useDefaultNetwork);
    EXPECT_EQ(networkIssue->GetData("AttributeName").GetString(), "AttrProfileUseDefaultNetwork");
    EXPECT_EQ(networkIssue->GetData("AttributeDisplayName").GetString(), "Network Type");
    // The timetable's fallback profile waits for its filter; its title is set.
    EXPECT_EQ(TimetableAttr::DefaultProfile::kTitle, "Fallback Profile");
}

}  // namespace
