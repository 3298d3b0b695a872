// Enumeration and date values read from an attribute's XML: every group of
// the document is offered, under each of its children's names, to the value
// kind of every enumeration that project objects store and to the date kind.
// What a value writes must read back equal, and a date's text must be stable
// once written.

#include "fuzz/FuzzTarget.h"

#include "attributes/EnumTables.h"
#include "attributes/kinds/DateAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/XmlDocument.h"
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

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Maker = std::unique_ptr<AttributeData> (*)(int number);

template <class E>
std::unique_ptr<AttributeData> Make(int number) {
    return std::make_unique<EnumAttributeData<E>>(number);
}

const std::vector<Maker>& Makers() {
    static const std::vector<Maker> makers = {
        &Make<px::DirectionBias::Type>, &Make<px::MovieResolution>, &Make<px::CEDirection>,
        &Make<px::FlowRateMetric>, &Make<px::SurfaceMapResolution>, &Make<px::MovementStandard>,
        &Make<px::DestinationAssignment>, &Make<CordonEnums::CordonDirectionType>,
        &Make<TextPropertyEnums::HorizontalAlign>, &Make<TextPropertyEnums::VerticalAlign>,
        &Make<TextPropertyEnums::SizeMode>, &Make<ElevatorActorEnums::CapacityType>,
        &Make<px::ServerEnums::ServerProcessorCountType>, &Make<px::ServerEnums::ServerTargetType>,
        &Make<px::ServerEnums::ServerTravelType>, &Make<px::WorkbenchFactoryEnums::AvatarAssignment>,
        &Make<DispatchEnums::AssignType>, &Make<ZoneEnums::PerimeterType>, &Make<ZoneEnums::ZoneMembershipType>,
        &Make<NetworkEnums::NetworkDefinitionType>, &Make<VehicleArrivalEventEnums::GateAccessType>,
        &Make<VehicleArrivalEventEnums::ScheduleType>, &Make<BookmarkEnums::ObjectRenderType>,
        &Make<BookmarkEnums::ObjectVisibilityMode>, &Make<TallyEventEnums::AddMode>,
        &Make<TallyEventEnums::ChangeMode>, &Make<TallyEventEnums::ValueMode>, &Make<TallyObjectEnums::Formula>,
        &Make<TallyObjectEnums::ResetType>, &Make<TallyObjectEnums::ValueType>,
        &Make<BillboardActorEnums::BackgroundColorType>, &Make<BillboardActorEnums::BackSideDisplayType>,
        &Make<BillboardActorEnums::ClockType>, &Make<BillboardActorEnums::TallyUpdateInterval>,
        &Make<SimulationRunEnums::AgentFilterModeType>, &Make<SimulationRunEnums::ColorType>,
        &Make<CameraObjectEnums::CameraMovementType>, &Make<ControllerEnums::CommandType>,
        &Make<PortalActorEnums::DistributionType>, &Make<PortalActorEnums::NetworkBehaviorType>,
        &Make<LinkActorEnums::GeometryType>, &Make<CirculateEventEnums::LifetimeType>,
        &Make<ProfileEnums::ProfileType>, &Make<ProfileEnums::RadiusType>, &Make<ProfileEnums::SpeedType>,
        &Make<px::EventEnums::EventColorType>, &Make<px::EventEnums::DemandType>,
        &Make<px::EventEnums::PopulationCountType>, &Make<ifc::IfcElementEnums::IfcType>,
        &Make<CurveEnums::SpacingType>, &Make<CurveEnums::PersonalSpaceType>, &Make<ElevatorDriverEnums::SortType>,
        &Make<ElevatorDriverEnums::ElevatorDriverType>, &Make<geometry::ViewpointEnums::ViewpointPreset>,
    };
    return makers;
}

// Writes value under "Data" and reads it into fresh; false when either fails.
bool RoundTrip(const AttributeData& value, AttributeData& fresh) {
    xml::Group group("Attr");
    return value.WriteToXml(&group, "Data") && fresh.ReadFromXml(&group, "Data");
}

void ReadValues(const xml::Group& group, const std::string& name) {
    for (const Maker make : Makers()) {
        const std::unique_ptr<AttributeData> value = make(-7);
        value->ReadFromXml(&group, name);
        value->GetDisplayString();
        const std::unique_ptr<AttributeData> again = make(-8);
        if (!RoundTrip(*value, *again) || !again->Equals(*value)) std::abort();
    }

    DateAttributeData date;
    date.ReadFromXml(&group, name);
    const std::string text = date.GetString();
    DateAttributeData again;
    if (!RoundTrip(date, again)) std::abort();
    // Years of four digits are what the text form reads back.
    if (text.size() == 19 && again.GetString() != text) std::abort();
}

void ReadGroups(const xml::Group& group, int depth) {
    std::vector<xml::Node*> nodes;
    group.GetNodes(nodes);
    for (const xml::Node* node : nodes) ReadValues(group, node->GetName());
    if (depth > 6) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, depth + 1);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  if (doc.LoadBuffer(std::string(px::fuzz::AsText(data, size)), false)) {
    if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, 0);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // An object's attributes as the value kinds write them.
  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("Attributes");
  int index = 0;
  for (const Maker make : Makers()) {
    const std::unique_ptr<AttributeData> value = make(index % 5);
    value->WriteToXml(root->AddGroup("AttrEnum" + std::to_string(index++)), "Data");
  }
  DateAttributeData(Date(1551791229000)).WriteToXml(root->AddGroup("AttrTimestamp"), "Data");
  DateAttributeData().WriteToXml(root->AddGroup("AttrNoTimestamp"), "Data");
  std::string text;
  if (doc.SaveBuffer(text, false)) out.push_back(text);
}
