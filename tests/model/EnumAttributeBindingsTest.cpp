// Every enumeration that an attribute value holds: its value kind writes and
// reads the owner's keys and shows the owner's texts in the owner's context.

#include "attributes/EnumTables.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/XmlTree.h"
#include "engine/servers/CurveEnums.h"
#include "engine/servers/ElevatorDriverEnums.h"
#include "geometry/ViewpointEnums.h"
#include "model/enums/BillboardActorEnums.h"
#include "model/enums/BookmarkEnums.h"
#include "model/enums/CameraObjectEnums.h"
#include "model/enums/CirculateEventEnums.h"
#include "model/enums/ControllerEnums.h"
#include "model/enums/DispatchEnums.h"
#include "model/enums/ElevatorActorEnums.h"
#include "model/enums/IfcElementEnums.h"
#include "model/enums/LinkActorEnums.h"
#include "model/enums/NetworkEnums.h"
#include "model/enums/PortalActorEnums.h"
#include "model/enums/ProfileEnums.h"
#include "model/enums/ServerEnums.h"
#include "model/enums/SimulationRunEnums.h"
#include "model/enums/TallyEventEnums.h"
#include "model/enums/TallyObjectEnums.h"
#include "model/enums/VehicleArrivalEventEnums.h"
#include "model/enums/WorkbenchFactoryEnums.h"
#include "model/enums/ZoneEnums.h"
#include "model/events/EventEnums.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the test needs of one instantiation, behind plain function pointers,
// so that each enumeration costs the compiler one small template and the
// checks themselves are compiled once.
struct Binding {
    const char* name;
    // The table function the owner names, written out here rather than taken
    // from EnumTableOf, so a binding to the wrong table shows.
    const EnumStringTable& (*owner)();
    const EnumStringTable& (*classTable)();
    std::unique_ptr<AttributeData> (*make)(int number);
};

void PrintTo(const Binding& binding, std::ostream* out) { *out << binding.name; }

template <class E>
const EnumStringTable& ClassTable() {
    return EnumAttributeData<E>::S_GetEnumTable();
}

template <class E>
std::unique_ptr<AttributeData> Make(int number) {
    return std::make_unique<EnumAttributeData<E>>(number);
}

#define PX_BINDING(Name, E, getter) \
    Binding { #Name, &getter, &ClassTable<E>, &Make<E> }

const std::vector<Binding>& AllBindings() {
    static const std::vector<Binding> bindings = {
        PX_BINDING(DirectionBias, px::DirectionBias::Type, GetDirectionBiasEnumTable),
        PX_BINDING(MovieResolution, px::MovieResolution, GetMovieResolutionEnumTable),
        PX_BINDING(CEDirection, px::CEDirection, GetCEDirectionEnumTable),
        PX_BINDING(FlowRateMetric, px::FlowRateMetric, GetFlowRateMetricEnumTable),
        PX_BINDING(SurfaceMapResolution, px::SurfaceMapResolution, GetSurfaceMapResolutionEnumTable),
        PX_BINDING(MovementStandard, px::MovementStandard, GetMovementStandardEnumTable),
        PX_BINDING(DestinationAssignment, px::DestinationAssignment, GetDestinationAssignmentEnumTable),
        PX_BINDING(CordonDirection, CordonEnums::CordonDirectionType, GetCordonDirectionTypeEnumTable),
        PX_BINDING(HorizontalAlign, TextPropertyEnums::HorizontalAlign, GetHorizontalAlignEnumTable),
        PX_BINDING(VerticalAlign, TextPropertyEnums::VerticalAlign, GetVerticalAlignEnumTable),
        PX_BINDING(SizeMode, TextPropertyEnums::SizeMode, GetSizeModeEnumTable),
        PX_BINDING(ElevatorActorCapacityType, ElevatorActorEnums::CapacityType, GetElevatorCapacityTypeTable),
        PX_BINDING(ServerServerProcessorCountType, px::ServerEnums::ServerProcessorCountType,
                   GetServerProcessorCountTypeTable),
        PX_BINDING(ServerServerTargetType, px::ServerEnums::ServerTargetType, GetServerTargetTypeTable),
        PX_BINDING(ServerServerTravelType, px::ServerEnums::ServerTravelType, GetServerTravelTypeTable),
        PX_BINDING(WorkbenchFactoryAvatarAssignment, px::WorkbenchFactoryEnums::AvatarAssignment,
                   GetAvatarAssignmentTable),
        PX_BINDING(DispatchAssignType, DispatchEnums::AssignType, GetDispatchAssignTypeTable),
        PX_BINDING(ZonePerimeterType, ZoneEnums::PerimeterType, GetPerimeterTypeTable),
        PX_BINDING(ZoneZoneMembershipType, ZoneEnums::ZoneMembershipType, GetZoneMembershipTypeTable),
        PX_BINDING(NetworkNetworkDefinitionType, NetworkEnums::NetworkDefinitionType, GetNetworkDefinitionTypeTable),
        PX_BINDING(VehicleArrivalEventGateAccessType, VehicleArrivalEventEnums::GateAccessType, GetGateAccessTypeTable),
        PX_BINDING(VehicleArrivalEventScheduleType, VehicleArrivalEventEnums::ScheduleType, GetScheduleTypeTable),
        PX_BINDING(BookmarkObjectRenderType, BookmarkEnums::ObjectRenderType, GetObjectRenderTypeTable),
        PX_BINDING(BookmarkObjectVisibilityMode, BookmarkEnums::ObjectVisibilityMode, GetObjectVisibilityModeTable),
        PX_BINDING(TallyEventAddMode, TallyEventEnums::AddMode, GetTallyEventAddModeTable),
        PX_BINDING(TallyEventChangeMode, TallyEventEnums::ChangeMode, GetTallyEventChangeModeTable),
        PX_BINDING(TallyEventValueMode, TallyEventEnums::ValueMode, GetTallyEventValueModeTable),
        PX_BINDING(TallyObjectFormula, TallyObjectEnums::Formula, GetTallyFormulaTable),
        PX_BINDING(TallyObjectResetType, TallyObjectEnums::ResetType, GetTallyResetTypeTable),
        PX_BINDING(TallyObjectValueType, TallyObjectEnums::ValueType, GetTallyValueTypeTable),
        PX_BINDING(BillboardActorBackgroundColorType, BillboardActorEnums::BackgroundColorType,
                   GetBackgroundColorTypeTable),
        PX_BINDING(BillboardActorBackSideDisplayType, BillboardActorEnums::BackSideDisplayType,
                   GetBackSideDisplayTypeTable),
        PX_BINDING(BillboardActorClockType, BillboardActorEnums::ClockType, GetBillboardClockTypeTable),
        PX_BINDING(BillboardActorTallyUpdateInterval, BillboardActorEnums::TallyUpdateInterval,
                   GetTallyUpdateIntervalTable),
        PX_BINDING(SimulationRunAgentFilterModeType, SimulationRunEnums::AgentFilterModeType,
                   GetAgentFilterModeTypeTable),
        PX_BINDING(SimulationRunColorType, SimulationRunEnums::ColorType, GetSimulationRunColorTypeTable),
        PX_BINDING(CameraObjectCameraMovementType, CameraObjectEnums::CameraMovementType, GetCameraMovementTypeTable),
        PX_BINDING(ControllerCommandType, ControllerEnums::CommandType, GetControllerCommandTypeTable),
        PX_BINDING(PortalActorDistributionType, PortalActorEnums::DistributionType, GetPortalDistributionTypeTable),
        PX_BINDING(PortalActorNetworkBehaviorType, PortalActorEnums::NetworkBehaviorType,
                   GetPortalNetworkBehaviorTypeTable),
        PX_BINDING(LinkActorGeometryType, LinkActorEnums::GeometryType, GetLinkGeometryTypeTable),
        PX_BINDING(CirculateEventLifetimeType, CirculateEventEnums::LifetimeType, GetCirculateLifetimeTypeTable),
        PX_BINDING(ProfileProfileType, ProfileEnums::ProfileType, GetProfileTypeTable),
        PX_BINDING(ProfileRadiusType, ProfileEnums::RadiusType, GetProfileRadiusTypeTable),
        PX_BINDING(ProfileSpeedType, ProfileEnums::SpeedType, GetProfileSpeedTypeTable),
        PX_BINDING(EventEventColorType, px::EventEnums::EventColorType, px::EventEnums::S_GetColorTypeTable),
        PX_BINDING(EventDemandType, px::EventEnums::DemandType, px::EventEnums::S_GetDemandTypeTable),
        PX_BINDING(EventPopulationCountType, px::EventEnums::PopulationCountType,
                   px::EventEnums::S_GetPopulationCountTypeTable),
        PX_BINDING(IfcElementIfcType, ifc::IfcElementEnums::IfcType, GetIfcTypeEnumTable),
        PX_BINDING(CurveSpacingType, CurveEnums::SpacingType, GetCurveSpacingEnumTable),
        PX_BINDING(CurvePersonalSpaceType, CurveEnums::PersonalSpaceType, GetPersonalSpaceEnumTable),
        PX_BINDING(ElevatorDriverSortType, ElevatorDriverEnums::SortType, GetSortOrderEnumTable),
        PX_BINDING(ElevatorDriverElevatorDriverType, ElevatorDriverEnums::ElevatorDriverType,
                   GetElevatorBehaviourEnumTable),
        PX_BINDING(ViewpointViewpointPreset, geometry::ViewpointEnums::ViewpointPreset, GetViewpointPresetTable),
    };
    return bindings;
}

#undef PX_BINDING

class EnumBinding : public ::testing::TestWithParam<Binding> {};

TEST_P(EnumBinding, ClassWideTableIsACopyOfTheOwners) {
    const EnumStringTable& owner = GetParam().owner();
    const EnumStringTable& copy = GetParam().classTable();
    EXPECT_NE(&owner, &copy);
    EXPECT_EQ(owner.GetValues(), copy.GetValues());
    EXPECT_EQ(owner.GetKeys(), copy.GetKeys());
    EXPECT_EQ(owner.GetDisplayTexts(), copy.GetDisplayTexts());
    for (const char* key : {"", "NotAKey"}) EXPECT_EQ(owner.GetValue(key), copy.GetValue(key));
    for (const int unlisted : {12345, -12345}) {
        EXPECT_EQ(owner.GetKey(unlisted), copy.GetKey(unlisted));
        EXPECT_EQ(owner.GetDisplayText(unlisted), copy.GetDisplayText(unlisted));
    }
    const attrtest::EchoTranslator translator;
    for (const int value : owner.GetValues()) EXPECT_EQ(owner.GetDisplayName(value), copy.GetDisplayName(value));
    EXPECT_EQ(owner.GetDisplayName(12345), copy.GetDisplayName(12345));
}

TEST_P(EnumBinding, ValuesCarryTheOwnersKeysAndTexts) {
    const Binding& binding = GetParam();
    const EnumStringTable& owner = binding.owner();
    ASSERT_FALSE(owner.GetValues().empty());
    for (const int value : owner.GetValues()) {
        SCOPED_TRACE(value);
        const std::unique_ptr<AttributeData> data = binding.make(value);
        EXPECT_EQ(data->GetDataType(), AttributeData::DataTypeEnum);
        EXPECT_EQ(data->GetString(), owner.GetKey(value));

        xml::Group group("Attr");
        ASSERT_TRUE(data->WriteToXml(&group, "Data"));
        const xml::Group* written = group.GetGroup("Data");
        ASSERT_NE(written, nullptr);
        ASSERT_NE(written->GetElement("EnumString"), nullptr);
        ASSERT_NE(written->GetElement("EnumValue"), nullptr);
        EXPECT_EQ(written->GetElement("EnumString")->GetValue(), owner.GetKey(value));
        EXPECT_EQ(written->GetElement("EnumValue")->GetValue(), std::to_string(value));

        const std::unique_ptr<AttributeData> read = binding.make(-99);
        ASSERT_TRUE(read->ReadFromXml(&group, "Data"));
        EXPECT_EQ(read->GetInt(), value);
        EXPECT_TRUE(read->Equals(*data));

        const std::unique_ptr<AttributeData> fromKey = binding.make(-99);
        fromKey->SetString(owner.GetKey(value));
        EXPECT_EQ(fromKey->GetInt(), value);
    }

    // Shown in the owner's context, through the translator of the moment.
    const attrtest::EchoTranslator translator;
    for (const int value : owner.GetValues()) {
        const std::string expected = owner.GetDisplayText(value).empty() ? owner.GetKey(value)
                                                                          : owner.GetDisplayName(value);
        EXPECT_EQ(binding.make(value)->GetDisplayString(), expected) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EnumBinding, ::testing::ValuesIn(AllBindings()),
                         [](const ::testing::TestParamInfo<Binding>& info) { return std::string(info.param.name); });

}  // namespace
