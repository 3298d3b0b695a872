#include "model/Dispatch.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/CylinderGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"
#include "math/Color.h"
#include "model/ObjectColors.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/ReferenceCheck.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/DispatchAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/issues/ProcessChainIssue.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

namespace DA = DispatchAttr;

constexpr double kRadius = 0.1;
constexpr double kHeight = 0.075;
constexpr double kLinkRadius = 0.02;
constexpr double kArcStep = 0.0872665;  // 5 degrees
constexpr double kMaxArcRadius = 0.5;
constexpr double kParallelTolerance = 1e-6;
constexpr double kPi = 3.141592653589793;

const Color& GetMarkerGreen() {
    static const Color color(0.0F, 1.0F, 0.0F, 1.0F);
    return color;
}

const Color& GetMarkerSecondColor() {
    static const Color color(1.0F, 0.82F, 0.0F, 1.0F);
    return color;
}

// A link from the server point q, leaving along direction, to p: straight
// when the two are in line, else an arc tangent to direction at q that turns
// until it faces p, then straight on.
PipeGeometryHandle MakeLink(const Vec3d& q, const Vec3d& direction, const Vec3d& p) {
    std::vector<Vec3d> points{q};
    const Vec3d toP = p - q;
    const double chord = toP.Length();
    Vec3d d = direction;
    if (chord > 0.0 && d.Normalize() > 0.0) {
        const Vec3d u = toP * (1.0 / chord);
        const double angle = std::acos(std::clamp(d.Dot(u), -1.0, 1.0));
        if (angle > kParallelTolerance && angle < kPi - kParallelTolerance) {
            const double sine = std::sin(angle);
            double radius = std::min(kMaxArcRadius, chord / (2.0 * sine));
            if (d.Dot(u) < 0.0) radius = std::min(radius, chord * sine / 2.0);
            Vec3d n = u - d * d.Dot(u);
            n.Normalize();
            const Vec3d centre = q + n * radius;
            // Walk on while p still lies on the centre's side of the tangent.
            for (double phi = kArcStep; phi < 2.0 * kPi; phi += kArcStep) {
                const Vec3d radial = n * -std::cos(phi) + d * std::sin(phi);
                const Vec3d point = centre + radial * radius;
                if ((p - point).Dot(radial) >= 0.0) break;
                points.push_back(point);
            }
        }
    }
    points.push_back(p);
    return PipeGeometryHandle(new geometry::PipeGeometry(std::move(points), kLinkRadius, kLinkRadius));
}

}  // namespace

Color Dispatch::GetDefaultColor() const {
    const Attribute* attribute = GetAttribute(SimObjectAttr::ObjectColor::kAttributeID);
    return attribute != nullptr ? attribute->GetDefaultData().GetColor() : Color();
}

Dispatch::Dispatch(const px::GlobalID& globalId, int id, const std::string& name) : SceneObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)), 0);
    AddAttributeWithFlags(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)), 0);
    AddAttributeWithFlags(std::make_unique<DA::Sources>(), Attribute::EmptyAllowed);
    AddAttributeWithFlags(std::make_unique<DA::Sinks>(), Attribute::EmptyAllowed);
    AddAttribute(std::make_unique<DA::AssignTypePrimary>());
    AddAttribute(std::make_unique<DA::AssignTypeSecondary>());
    const geometry::GeometryHandle cylinder(new geometry::CylinderGeometry(Vec3d(0, 0.02, 0), kRadius, kHeight));
    SetGeometry(cylinder.get(), false);
}

Dispatch::~Dispatch() = default;

std::unique_ptr<SimObject> Dispatch::Clone() const { return std::make_unique<Dispatch>(px::GlobalID(), -1, ""); }

// ------------------------------------------------------------ lists

const std::vector<px::GlobalID>& Dispatch::GetSources() const {
    return GetAttributeData(DA::Sources::kAttributeID).GetVectorGlobalIDRef();
}

const std::vector<px::GlobalID>& Dispatch::GetSinks() const {
    return GetAttributeData(DA::Sinks::kAttributeID).GetVectorGlobalIDRef();
}

void Dispatch::SetSources(const std::vector<px::GlobalID>& ids) {
    GetAttribute(DA::Sources::kAttributeID)->SetData(GlobalIDVectorAttributeData(ids));
}

void Dispatch::SetSinks(const std::vector<px::GlobalID>& ids) {
    GetAttribute(DA::Sinks::kAttributeID)->SetData(GlobalIDVectorAttributeData(ids));
}

void Dispatch::AddToList(int attributeId, const px::GlobalID& id) {
    std::vector<px::GlobalID> list = GetAttributeData(attributeId).GetVectorGlobalID();
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    GetAttribute(attributeId)->SetData(GlobalIDVectorAttributeData(list));
    SetStateFlag(FlagUpdateGuard, guarded);
}

void Dispatch::RemoveFromList(int attributeId, const px::GlobalID& id) {
    std::vector<px::GlobalID> list = GetAttributeData(attributeId).GetVectorGlobalID();
    const auto end = std::remove(list.begin(), list.end(), id);
    if (end == list.end()) return;
    list.erase(end, list.end());
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    GetAttribute(attributeId)->SetData(GlobalIDVectorAttributeData(list));
    SetStateFlag(FlagUpdateGuard, guarded);
}

void Dispatch::AddSource(const px::GlobalID& id) { AddToList(DA::Sources::kAttributeID, id); }
void Dispatch::AddSink(const px::GlobalID& id) { AddToList(DA::Sinks::kAttributeID, id); }
void Dispatch::RemoveSource(const px::GlobalID& id) { RemoveFromList(DA::Sources::kAttributeID, id); }
void Dispatch::RemoveSink(const px::GlobalID& id) { RemoveFromList(DA::Sinks::kAttributeID, id); }

bool Dispatch::HasSource(const px::GlobalID& id) const {
    const auto& list = GetSources();
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Dispatch::HasSink(const px::GlobalID& id) const {
    const auto& list = GetSinks();
    return std::find(list.begin(), list.end(), id) != list.end();
}

int Dispatch::GetServerCount() const { return static_cast<int>(GetSources().size() + GetSinks().size()); }

ServerActor* Dispatch::FindServer(const px::GlobalID& id) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    SimObject* object = db ? db->GetObject(id) : nullptr;
    if (!IsObjectOfTypeAndSubtype<0, 20>::S_IncludeObject(object)) return nullptr;
    return dynamic_cast<ServerActor*>(object);
}

// ------------------------------------------------------------ validation

bool Dispatch::Validate(IssueSet& issues) {
    bool result = SceneObject::Validate(issues);
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    std::set<px::GlobalID> floors;
    std::vector<px::GlobalID> floorless;
    const auto walk = [&](const std::vector<px::GlobalID>& list, int floorAttribute) {
        for (const px::GlobalID& id : list) {
            const SimObject* server = db ? db->GetObject(id) : nullptr;
            if (!IsNonNullAndEnabled(server)) continue;
            const px::GlobalID& floor = server->GetAttributeData(floorAttribute).GetGlobalIDRef();
            if (floor.IsValid()) {
                floors.insert(floor);
            } else {
                floorless.push_back(id);
            }
        }
    };
    walk(GetSources(), ServerAttr::ExitFloor::kAttributeID);
    walk(GetSinks(), ServerAttr::EntranceFloor::kAttributeID);
    const auto add = [this, &issues, &result](const std::shared_ptr<ProcessChainIssue>& issue) {
        issues.PushSubject(this);
        issues.AddIssue(issue);
        issues.PopContext();
        result = false;
    };
    if (floors.size() > 1) add(ProcessChainIssue::MakeServersOverDifferentFloors());
    if (!floorless.empty()) add(ProcessChainIssue::MakeFloorlessServers(floorless));
    if (GetSinks().empty()) {
        add(GetSources().empty() ? ProcessChainIssue::MakeDispatchWithoutServers()
                                 : ProcessChainIssue::MakeDispatchWithOnlySources());
    } else if (const Attribute* sinks = GetAttribute(DA::Sinks::kAttributeID)) {
        // Sinks may be empty, and that flag keeps the attribute check quiet
        // when every chosen sink is disabled; a dispatch that could hand
        // agents to nobody says so itself.
        std::shared_ptr<ObjectFilter> filter;
        if (const std::shared_ptr<ObjectFilter>* own = sinks->GetTraits().GetObjectFilter(1)) filter = *own;
        ReferenceCheck check(filter ? filter : IsAlwaysTrue::S_GetShared(),
                             sinks->GetFlags() & ~static_cast<std::uint32_t>(ReferenceCheck::FlagEmptyAllowed));
        if (check.Check(db, GetSinks()) == ReferenceCheck::StatusDisabled) {
            const std::shared_ptr<ReferenceAttributeIssue> issue = check.CreateIssue();
            issue->SetAttribute(sinks);
            issue->SetAttributeTexts(sinks);
            issues.PushSubject(this);
            issues.AddIssue(issue);
            issues.PopContext();
            result = false;
        }
    }
    return result;
}

// ------------------------------------------------------------ keeping servers in step

void Dispatch::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SceneObject::HandleAttributeChange(attribute, oldValue);
    if (!GetObjectDB()) return;
    const int id = attribute.GetID();
    if (id == DA::Sources::kAttributeID || id == DA::Sinks::kAttributeID) {
        const std::vector<px::GlobalID>& now = attribute.GetData().GetVectorGlobalIDRef();
        const std::vector<px::GlobalID>& before = oldValue.GetVectorGlobalIDRef();
        const bool sources = id == DA::Sources::kAttributeID;
        const auto link = [sources](ServerActor* server, const px::GlobalID& dispatch) {
            if (sources) {
                server->SetSinkDispatch(dispatch);
            } else {
                server->SetSourceDispatch(dispatch);
            }
        };
        for (const px::GlobalID& added : now) {
            if (std::find(before.begin(), before.end(), added) != before.end()) continue;
            if (ServerActor* server = FindServer(added)) link(server, GetGlobalID());
        }
        for (const px::GlobalID& removed : before) {
            if (std::find(now.begin(), now.end(), removed) != now.end()) continue;
            // A server that already names another dispatch has moved on;
            // clearing its link would take it from that dispatch too.
            ServerActor* server = FindServer(removed);
            const int back = sources ? ServerAttr::SinkDispatch::kAttributeID : ServerAttr::SourceDispatch::kAttributeID;
            if (server != nullptr && server->GetAttributeData(back).GetGlobalIDRef() == GetGlobalID()) {
                link(server, px::GlobalID());
            }
        }
        IncrementGeometryChangeCount();
    } else if (id == SimObjectAttr::ObjectColor::kAttributeID || id == SimObjectAttr::Enabled::kAttributeID) {
        IncrementGeometryChangeCount();
    }
}

void Dispatch::OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                                  const AttributeData& oldValue) {
    SceneObject::OnAttributeChanged(attributeId, changed, attribute, oldValue);
    if ((attributeId == DA::Sources::kAttributeID || attributeId == DA::Sinks::kAttributeID) &&
        attribute.GetID() == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        IncrementHandleChangeCount();
    }
}

// ------------------------------------------------------------ position and geometry

Vec3d Dispatch::ComputeDefaultPosition() const {
    Vec3d sourceSum, sinkSum;
    bool foundSource = false, foundSink = false;
    const std::vector<px::GlobalID>& sources = GetSources();
    const std::vector<px::GlobalID>& sinks = GetSinks();
    for (const px::GlobalID& id : sources) {
        if (const ServerActor* server = FindServer(id)) {
            sourceSum += server->GetExitPoint() + server->GetExitDirection();
            foundSource = true;
        }
    }
    for (const px::GlobalID& id : sinks) {
        if (const ServerActor* server = FindServer(id)) {
            sinkSum += server->GetEntrancePoint() - server->GetEntranceDirection();
            foundSink = true;
        }
    }
    // A side divides by its whole list; an empty list found nothing to divide.
    if (foundSource) sourceSum = sourceSum * (1.0 / static_cast<double>(sources.size()));
    if (foundSink) sinkSum = sinkSum * (1.0 / static_cast<double>(sinks.size()));
    const double n = foundSource && foundSink ? 2.0 : 1.0;
    return (sourceSum + sinkSum) * (1.0 / n);
}

void Dispatch::ResetToDefaultGeometry() {
    const geometry::GeometryHandle cylinder(new geometry::CylinderGeometry(ComputeDefaultPosition(), kRadius, kHeight));
    SetGeometry(cylinder.get(), false);
}

Vec3d Dispatch::GetCentre() const {
    const Body* body = GetBody();
    const geometry::Geometry* geometry = body != nullptr ? body->GetGeometryAtIndex(0) : nullptr;
    const geometry::CylinderGeometry* cylinder = geometry != nullptr ? geometry->AsCylinderGeometry() : nullptr;
    return cylinder != nullptr ? cylinder->GetPosition() : Vec3d();
}

// ------------------------------------------------------------ handles

int Dispatch::GetHandleCount(int kind) const {
    if ((kind & kLinkHandleKind) == 0) return 0;
    return GetServerCount() + 1;
}

int Dispatch::GetHandleType(const geometry::ComponentID& id) const {
    if (id.kind != kLinkHandleKind || id.index < 0) return 0;
    const int sources = static_cast<int>(GetSources().size());
    const int sinks = static_cast<int>(GetSinks().size());
    if (id.index < sources) return kSourceRole;
    if (id.index < sources + sinks) return kSinkRole;
    if (id.index == sources + sinks) return kCentreRole;
    return 0;
}

SceneObject::ComponentList Dispatch::GetOwnHandleComponents(const ComponentList& ids) const {
    ComponentList result = SceneObject::GetOwnHandleComponents(ids);
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry()) return result;
    const int centre = GetServerCount();
    for (const geometry::ComponentID& id : ids) {
        if (id.objectId == GetID() && id.kind == kLinkHandleKind && id.index == centre) {
            result.emplace_back(GetID(), 2, 0, 0);
        }
    }
    return result;
}

HandlePtr Dispatch::CreateOverlayItems(const geometry::ComponentID& id) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db || id.kind != kLinkHandleKind || id.index < 0) return {};
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry() || id.index > GetServerCount()) return {};
    const Vec3d centre = GetCentre();
    const std::vector<px::GlobalID>& sources = GetSources();
    const std::vector<px::GlobalID>& sinks = GetSinks();
    const int sourceCount = static_cast<int>(sources.size());
    if (id.index == GetServerCount()) return CreateCentreOverlay(centre);

    // The floors as validation sees them: enabled servers only.
    std::set<px::GlobalID> floors;
    std::set<px::GlobalID> floorless;
    const auto gather = [&](const std::vector<px::GlobalID>& list, int floorAttribute) {
        for (const px::GlobalID& entry : list) {
            const ServerActor* server = FindServer(entry);
            if (!IsNonNullAndEnabled(server)) continue;
            const px::GlobalID& floor = server->GetAttributeData(floorAttribute).GetGlobalIDRef();
            if (floor.IsValid()) {
                floors.insert(floor);
            } else {
                floorless.insert(entry);
            }
        }
    };
    gather(sources, ServerAttr::ExitFloor::kAttributeID);
    gather(sinks, ServerAttr::EntranceFloor::kAttributeID);

    const bool source = id.index < sourceCount;
    const px::GlobalID& entry = source ? sources[static_cast<std::size_t>(id.index)]
                                       : sinks[static_cast<std::size_t>(id.index - sourceCount)];
    const ServerActor* server = FindServer(entry);
    if (server == nullptr || server->GetBody() == nullptr || !server->GetBody()->HasGeometry()) return {};
    // Links leave sources along their exit and reach sinks from behind their
    // entrance.
    const Vec3d point = source ? server->GetExitPoint() : server->GetEntrancePoint();
    const Vec3d direction = source ? server->GetExitDirection() : server->GetEntranceDirection() * -1.0;
    const Color color = !IsEnabled() || !server->IsEnabled()               ? GetLightGreyColor()
                        : floors.size() > 1 || floorless.count(entry) != 0 ? GetGreyColor()
                                                                           : GetDefaultColor();
    auto handle = std::make_shared<Handle>();
    handle->items.emplace_back(geometry::GeometryHandle(MakeLink(point, direction, centre)), color);
    return handle;
}

HandlePtr Dispatch::CreateCentreOverlay(const Vec3d& centre) const {
    bool sourceEnabled = false, sinkEnabled = false;
    for (const px::GlobalID& id : GetSources()) sourceEnabled = sourceEnabled || IsNonNullAndEnabled(FindServer(id));
    for (const px::GlobalID& id : GetSinks()) sinkEnabled = sinkEnabled || IsNonNullAndEnabled(FindServer(id));
    const bool enabled = IsEnabled();
    const Color& markerColor = !enabled ? GetLightGreyColor() : sinkEnabled ? GetMarkerGreen() : GetGreyColor();
    const Color own = GetDefaultColor();

    auto handle = std::make_shared<Handle>();
    handle->movable = true;
    handle->items.emplace_back(geometry::GeometryHandle(ServerActor::CreatePointRing(centre)),
                               !(sourceEnabled && sinkEnabled), markerColor, true, GetMarkerSecondColor());
    handle->items.emplace_back(
        geometry::GeometryHandle(new geometry::CylinderGeometry(centre, kRadius * 1.01, kHeight * 1.01)), false, own,
        true, enabled ? own : GetLightGreyColor());
    return handle;
}
