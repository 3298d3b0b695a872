#include "model/actors/ServerActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "geometry/CurveGeometry.h"
#include "geometry/Geometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/PolylineGeometry.h"
#include "math/ContinuousDistributions.h"
#include "model/Dispatch.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/CurveAttr.h"
#include "model/attrs/DispatchAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/enums/ControllerEnums.h"
#include "model/issues/ProcessChainIssue.h"
#include "model/scene/Body.h"

#include <cmath>
#include <limits>

namespace {

namespace SA = ServerAttr;

constexpr std::uint32_t kEmptyAllowed = 0x40;
constexpr std::uint32_t kDrawSwitch = 0x30;

// Gate points lie this far either side of a line end; floors are searched
// this far below them.
constexpr float kGateHalfWidth = 0.2f;
constexpr double kFloorReach = 1.0;

// Truncation toward zero into an int: NaN gives 0, values beyond the range
// the nearest limit.
int CheckedFloorToInt(double value) {
    if (std::isnan(value)) return 0;
    const double floored = std::floor(value);
    if (floored <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (floored >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}

// The two points across a line end: the end plus and minus 0.2 m along the
// horizontal perpendicular of its direction.
void AppendGatePoints(const Vec3f& end, const Vec3f& direction, std::vector<Vec3f>& points) {
    Vec3f across(direction.z, direction.y, -direction.x);
    if (across.Length() > 0.0f) across.Normalize();
    points.push_back(end + across * kGateHalfWidth);
    points.push_back(end - across * kGateHalfWidth);
}

std::string ServerIssueText(const char* text) { return Translator::Translate("ctxServerIssue", text); }

}  // namespace

ServerActor::ServerActor(const px::GlobalID& globalId, int id, const std::string& name)
    : NetworkActor(globalId, id, name) {
    // Agent actions, the access tests, the contact-time scheme and the wait
    // style join with their value kinds, each at its place in this order.
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    const NormalDistribution spacing(0.0, 1.0, 0.25, 0.125);
    AddAttribute(std::make_unique<CurveAttr::Spacing>(DistributionAttributeData(&spacing)));
    AddAttribute(std::make_unique<CurveAttr::SpacingType>());
    AddAttribute(std::make_unique<CurveAttr::PersonalSpaceType>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandard>());
    AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    AddInternalAttribute(std::make_unique<SA::Floor>());
    AddInternalAttribute(std::make_unique<SA::EntranceFloor>());
    AddInternalAttribute(std::make_unique<SA::ExitFloor>());
    AddAttribute(std::make_unique<SA::TravelType>());
    AddAttribute(std::make_unique<SA::TargetType>());
    AddAttribute(std::make_unique<SA::CapacityEnabled>());
    AddAttribute(std::make_unique<SA::CapacityIsAuto>());
    AddAttribute(std::make_unique<SA::CapacityCount>());
    AddAttribute(std::make_unique<SA::CapacityAgentRadius>());
    AddInternalAttribute(std::make_unique<SA::CapacityCountFromGeometry>());
    AddAttribute(std::make_unique<SA::ProcessorCapacityType>());
    AddAttribute(std::make_unique<SA::ProcessorCapacityCount>());
    AddAttributeWithFlags(std::make_unique<SA::SourceDispatch>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<SA::SinkDispatch>(), kEmptyAllowed);
    AddAttribute(std::make_unique<SA::AccessDefaultState>());
    AddAttribute(std::make_unique<SA::AccessPreferredEnabled>());
    AddAttribute(std::make_unique<SA::AccessRequiredEnabled>());
    AddAttribute(std::make_unique<SA::ContactTimeEnabled>());
    AddAttribute(std::make_unique<SA::HoldDefaultState>());
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawServerBegin>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawServerEnd>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGate>(), kDrawSwitch);
    SetGeometry(GetDefaultLineGeometry().get(), false);
}

ServerActor::~ServerActor() {
    if (IsInitialised()) Fini();
}

std::unique_ptr<SimObject> ServerActor::Clone() const {
    return std::make_unique<ServerActor>(px::GlobalID(), -1, std::string());
}

const PipeGeometryHandle& ServerActor::GetDefaultLineGeometry() {
    static const PipeGeometryHandle line = [] {
        static const LineGeometryParameters defaults(2.0);
        const LineGeometryParameters copy(defaults);
        return copy.CreateCurveGeometry();
    }();
    return line;
}

// ------------------------------------------------------------ derived values

int ServerActor::GetCapacity() const {
    if (!GetAttributeData(SA::CapacityIsAuto::kAttributeID).GetBool()) {
        return GetAttributeData(SA::CapacityCount::kAttributeID).GetInt();
    }
    const double length = static_cast<double>(GetLineLength());
    const std::unique_ptr<Distribution>& spacing = GetAttributeData(CurveAttr::Spacing::kAttributeID).GetDistribution();
    const double mean = spacing ? spacing->GetMean() : 0.0;
    const double divisor = 2.0 * GetAttributeData(SA::CapacityAgentRadius::kAttributeID).GetDouble() + mean;
    if (divisor == 0.0) return -1;
    return CheckedFloorToInt(length / divisor);
}

int ServerActor::GetProcessorCapacity() const {
    const int travel = GetAttributeData(SA::TravelType::kAttributeID).GetInt();
    const int target = GetAttributeData(SA::TargetType::kAttributeID).GetInt();
    int base = 1;
    if (travel == ServerTravelVirtual || target == ServerTargetProcessor) {
        switch (GetAttributeData(SA::ProcessorCapacityType::kAttributeID).GetInt()) {
        case ServerProcessorCountSingle: base = 1; break;
        case ServerProcessorCountMultiple:
            base = GetAttributeData(SA::ProcessorCapacityCount::kAttributeID).GetInt();
            break;
        default: base = -1; break;
        }
    }
    if (!GetAttributeData(SA::CapacityEnabled::kAttributeID).GetBool()) return base;
    const int capacity = GetCapacity();
    return base < 0 || capacity < base ? capacity : base;
}

int ServerActor::GetAccessDefaultState() const {
    return GetAttributeData(SA::AccessDefaultState::kAttributeID).GetInt() == ControllerEnums::CommandClose ? 0 : 2;
}

int ServerActor::GetHoldDefaultState() const {
    return GetAttributeData(SA::HoldDefaultState::kAttributeID).GetInt() == ControllerEnums::CommandClose ? 0 : 2;
}

bool ServerActor::IsContactTimeEnabled() const {
    return GetAttributeData(SA::ContactTimeEnabled::kAttributeID).GetBool();
}

bool ServerActor::IsSpacingValid() const {
    const std::unique_ptr<Distribution>& spacing = GetAttributeData(CurveAttr::Spacing::kAttributeID).GetDistribution();
    return spacing && spacing->IsValid();
}

const geometry::CurveGeometry* ServerActor::GetCurve() const {
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry()) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometryAtIndex(0);
    return geometry != nullptr ? geometry->AsCurveGeometry() : nullptr;
}

float ServerActor::GetLineLength() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr ? static_cast<float>(curve->GetLength()) : 0.0f;
}

void ServerActor::UpdateCapacityFromGeometry() {
    if (Attribute* attribute = GetAttribute(SA::CapacityCountFromGeometry::kAttributeID)) {
        attribute->SetData(IntAttributeData(GetCapacity()));
    }
}

// ------------------------------------------------------------ dispatches

void ServerActor::SetDispatchGuarded(int attributeId, const px::GlobalID& id) {
    Attribute* attribute = GetAttribute(attributeId);
    if (attribute == nullptr) return;
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    attribute->SetData(GlobalIDAttributeData(id));
    SetStateFlag(FlagUpdateGuard, guarded);
}

void ServerActor::SetSourceDispatch(const px::GlobalID& id) {
    SetDispatchGuarded(SA::SourceDispatch::kAttributeID, id);
}

void ServerActor::SetSinkDispatch(const px::GlobalID& id) { SetDispatchGuarded(SA::SinkDispatch::kAttributeID, id); }

bool ServerActor::HasUsableDispatch(const px::GlobalID& id) const {
    if (!id.IsValid()) return false;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const SimObject* object = db ? db->GetObject(id) : nullptr;
    if (object == nullptr || !object->IsEnabled()) return false;
    const SceneObject* scene = object->AsSceneObject();
    if (scene == nullptr || scene->AsDispatch() == nullptr) return false;
    return object->GetAttributeData(DispatchAttr::Sinks::kAttributeID).GetCount() > 0;
}

Dispatch* ServerActor::FindDispatch(const px::GlobalID& id) const {
    if (!id.IsValid()) return nullptr;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    SimObject* object = db ? db->GetObject(id) : nullptr;
    SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    return scene != nullptr ? scene->AsDispatch() : nullptr;
}

bool ServerActor::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!NetworkActor::Init(settings)) return false;
    const px::GlobalID& own = GetGlobalID();
    if (Dispatch* feeding = FindDispatch(GetAttributeData(SA::SourceDispatch::kAttributeID).GetGlobalIDRef())) {
        if (!feeding->HasSink(own)) feeding->AddSink(own);
    }
    if (Dispatch* fed = FindDispatch(GetAttributeData(SA::SinkDispatch::kAttributeID).GetGlobalIDRef())) {
        if (!fed->HasSource(own)) fed->AddSource(own);
    }
    return true;
}

void ServerActor::OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                                     const AttributeData& oldValue) {
    NetworkActor::OnAttributeChanged(attributeId, changed, attribute, oldValue);
    if (attributeId != SA::SourceDispatch::kAttributeID && attributeId != SA::SinkDispatch::kAttributeID) return;
    const int changedId = attribute.GetID();
    if (changedId == SimObjectAttr::Enabled::kAttributeID || changedId == DispatchAttr::Sinks::kAttributeID ||
        changedId == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        IncrementHandleChangeCount();
    }
}

// ------------------------------------------------------------ attribute rules

bool ServerActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!NetworkActor::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    const auto flag = [this](int switchId) { return GetAttributeData(switchId).GetBool(); };
    const auto value = [this](int attributeId) { return GetAttributeData(attributeId).GetInt(); };
    const bool sentToExit = value(SA::TravelType::kAttributeID) == ServerTravelVirtual ||
                            value(SA::TargetType::kAttributeID) == ServerTargetProcessor;
    if (id == SA::TargetType::kAttributeID) return value(SA::TravelType::kAttributeID) != ServerTravelVirtual;
    if (id == SA::CapacityIsAuto::kAttributeID) return flag(SA::CapacityEnabled::kAttributeID);
    if (id == SA::CapacityCount::kAttributeID) {
        return flag(SA::CapacityEnabled::kAttributeID) && !flag(SA::CapacityIsAuto::kAttributeID);
    }
    if (id == SA::CapacityAgentRadius::kAttributeID) {
        return flag(SA::CapacityEnabled::kAttributeID) && flag(SA::CapacityIsAuto::kAttributeID) && !sentToExit;
    }
    if (id == SA::ProcessorCapacityType::kAttributeID) return sentToExit;
    if (id == SA::ProcessorCapacityCount::kAttributeID) {
        return sentToExit && value(SA::ProcessorCapacityType::kAttributeID) == ServerProcessorCountMultiple;
    }
    if (id == WalkableActorAttr::LocalMovementStandard::kAttributeID) {
        return flag(WalkableActorAttr::LocalMovementStandardEnabled::kAttributeID);
    }
    if (id == CurveAttr::Spacing::kAttributeID) {
        const int type = value(CurveAttr::SpacingType::kAttributeID);
        return type != CurveEnums::SpacingNone && type != CurveEnums::SpacingPersonalSpace;
    }
    if (id == CurveAttr::PersonalSpaceType::kAttributeID) {
        return value(CurveAttr::SpacingType::kAttributeID) > CurveEnums::SpacingCurveSpace;
    }
    return true;
}

bool ServerActor::IsAttributeValueAllowed(const Attribute& attribute, const AttributeData& candidate) const {
    const int id = attribute.GetID();
    if ((id == SA::CapacityCount::kAttributeID || id == SA::ProcessorCapacityCount::kAttributeID) &&
        candidate.GetInt() <= 0) {
        return false;
    }
    return NetworkActor::IsAttributeValueAllowed(attribute, candidate);
}

void ServerActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    NetworkActor::HandleAttributeChange(attribute, oldValue);
    const int id = attribute.GetID();
    const auto value = [this](int attributeId) { return GetAttributeData(attributeId).GetInt(); };
    const auto resetProcessorType = [this, &value] {
        if (value(SA::ProcessorCapacityType::kAttributeID) == ServerProcessorCountSingle) return;
        if (Attribute* type = GetAttribute(SA::ProcessorCapacityType::kAttributeID)) {
            type->SetData(EnumAttributeData<ServerProcessorCountType>(ServerProcessorCountSingle));
        }
    };
    if (id == SA::Floor::kAttributeID) {
        IncrementDirtyCount();
    } else if (id == SA::TravelType::kAttributeID) {
        if (attribute.GetData().GetInt() != ServerTravelVirtual &&
            value(SA::TargetType::kAttributeID) != ServerTargetProcessor) {
            resetProcessorType();
        }
    } else if (id == SA::TargetType::kAttributeID) {
        if (attribute.GetData().GetInt() != ServerTargetProcessor &&
            value(SA::TravelType::kAttributeID) != ServerTravelVirtual) {
            resetProcessorType();
        }
    } else if (id == SA::ProcessorCapacityType::kAttributeID) {
        if (attribute.GetData().GetInt() == ServerProcessorCountSingle &&
            value(SA::ProcessorCapacityCount::kAttributeID) != 1) {
            if (Attribute* count = GetAttribute(SA::ProcessorCapacityCount::kAttributeID)) {
                count->SetData(IntAttributeData(1));
            }
        }
    } else if (id == SA::SourceDispatch::kAttributeID || id == SA::SinkDispatch::kAttributeID) {
        if (!GetObjectDB()) return;
        const bool source = id == SA::SourceDispatch::kAttributeID;
        if (Dispatch* now = FindDispatch(attribute.GetData().GetGlobalIDRef())) {
            source ? now->AddSink(GetGlobalID()) : now->AddSource(GetGlobalID());
        }
        if (Dispatch* before = FindDispatch(oldValue.GetGlobalIDRef())) {
            source ? before->RemoveSink(GetGlobalID()) : before->RemoveSource(GetGlobalID());
        }
        IncrementGeometryChangeCount();
    } else if (id == SA::CapacityIsAuto::kAttributeID) {
        if (attribute.GetData().GetBool()) UpdateCapacityFromGeometry();
    } else if (id == SA::CapacityAgentRadius::kAttributeID || id == CurveAttr::Spacing::kAttributeID ||
               id == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        if (GetAttributeData(SA::CapacityIsAuto::kAttributeID).GetBool()) UpdateCapacityFromGeometry();
    } else if (id == DrawFlagAttr::DrawServerBegin::kAttributeID || id == DrawFlagAttr::DrawServerEnd::kAttributeID ||
               id == SimObjectAttr::ObjectColor::kAttributeID || id == SA::EntranceFloor::kAttributeID ||
               id == SA::ExitFloor::kAttributeID) {
        // The handles show these; Enabled is counted by the network actor.
        IncrementGeometryChangeCount();
    }
}

// ------------------------------------------------------------ network

void ServerActor::ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const {
    const px::GlobalID& floor = GetAttributeData(SA::Floor::kAttributeID).GetGlobalIDRef();
    if (floor.IsValid()) function(floor);
}

void ServerActor::ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const {
    ForEachNetworkConnectedGlobalID(std::move(function));
}

void ServerActor::ForEachNetworkConnectedOutGlobalID(GlobalIDFunction) const {}

void ServerActor::UpdateFloorConnections() {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const px::GlobalID oldFloor = GetAttributeData(SA::Floor::kAttributeID).GetGlobalID();
    if (db && oldFloor.IsValid()) {
        if (FloorActor* floor = db->GetObject<FloorActor>(oldFloor)) floor->RemoveConnectedOut(GetGlobalID());
    }
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) {
        GlobalLog << vq::Log::ERROR << FillPlaceholders(ServerIssueText("Server %1 has no line geometry."), {GetName()})
                  << std::endl;
        ResetAttribute(SA::Floor::kAttributeID);
        return;
    }
    std::vector<Vec3f> gate;
    GetExitGatePoints(gate);
    if (FloorActor* floor = FindFloorBelow(gate, kFloorReach)) {
        floor->AddConnectedOut(GetGlobalID());
        GetAttribute(SA::Floor::kAttributeID)->SetData(GlobalIDAttributeData(floor->GetGlobalID()));
    } else {
        ResetAttribute(SA::Floor::kAttributeID);
    }
    const auto floorBelow = [this](const Vec3f& point) {
        const FloorActor* floor = FindFloorBelow(point, kFloorReach);
        return floor != nullptr ? floor->GetGlobalID() : px::GlobalID();
    };
    GetAttribute(SA::EntranceFloor::kAttributeID)->SetData(GlobalIDAttributeData(floorBelow(curve->GetStartPoint())));
    GetAttribute(SA::ExitFloor::kAttributeID)->SetData(GlobalIDAttributeData(floorBelow(curve->GetEndPoint())));
}

// ------------------------------------------------------------ validation

bool ServerActor::Validate(IssueSet& issues) {
    bool result = SceneObject::Validate(issues);
    const px::GlobalID& entrance = GetAttributeData(SA::EntranceFloor::kAttributeID).GetGlobalIDRef();
    const px::GlobalID& exit = GetAttributeData(SA::ExitFloor::kAttributeID).GetGlobalIDRef();
    const auto add = [this, &issues, &result](const std::shared_ptr<ProcessChainIssue>& issue) {
        issues.PushSubject(this);
        issues.AddIssue(issue);
        issues.PopContext();
        result = false;
    };
    if (!entrance.IsValid()) add(ProcessChainIssue::MakeEntranceNotOverFloor());
    if (!exit.IsValid()) add(ProcessChainIssue::MakeExitNotOverFloor());
    if (entrance.IsValid() && exit.IsValid() && entrance != exit) add(ProcessChainIssue::MakeEndsOverDifferentFloors());
    return result;
}

// ------------------------------------------------------------ the line

Vec3d ServerActor::GetEntrancePoint() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr && curve->AsPolylineGeometry() != nullptr ? Vec3d(curve->GetStartPoint()) : Vec3d();
}

Vec3d ServerActor::GetExitPoint() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr && curve->AsPolylineGeometry() != nullptr ? Vec3d(curve->GetEndPoint()) : Vec3d();
}

Vec3d ServerActor::GetEntranceDirection() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr && curve->AsPolylineGeometry() != nullptr ? Vec3d(curve->GetDirectionAtParameter(0.0))
                                                                      : Vec3d();
}

Vec3d ServerActor::GetExitDirection() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr && curve->AsPolylineGeometry() != nullptr ? Vec3d(curve->GetDirectionAtParameter(1.0))
                                                                      : Vec3d();
}

void ServerActor::GetEntranceGatePoints(std::vector<Vec3f>& points) const {
    // Callers are meant to ask only with a curve; without one there is no
    // gate to place.
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return;
    AppendGatePoints(curve->GetStartPoint(), curve->GetDirectionAtParameter(0.0), points);
}

void ServerActor::GetExitGatePoints(std::vector<Vec3f>& points) const {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return;
    AppendGatePoints(curve->GetEndPoint(), curve->GetDirectionAtParameter(1.0), points);
}
