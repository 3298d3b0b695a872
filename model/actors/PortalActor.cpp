#include "model/actors/PortalActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/issues/NetworkIssue.h"
#include "engine/network/Channel.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"
#include "math/Quat.h"
#include "math/Tri3d.h"
#include "math/UpVector.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/PortalAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::uint32_t kEmptyAllowed = 0x40;
// Draw flags: not validated, and bit 0x10.
constexpr std::uint32_t kDrawFlag = 0x30;
// Beside the internal set: rewritten when a project is copied.
constexpr std::uint32_t kRewrittenOnCopy = 0x200;

// The goal line's lift over the mesh and its inset from each goal edge.
const double kGoalLift = static_cast<double>(0.01f);
constexpr double kGoalInset = 0.2;
// Floors under goal points: clearance around each point, reach downwards.
constexpr double kFloorClearance = 0.15;
constexpr double kFloorReach = 0.25;
// The quarter turn that makes agents face across the goal line, as the
// heading has always been computed.
constexpr double kQuarterTurn = 1.5707950592041016;

const int kGoalEdgeIndices = PortalAttr::GoalEdgeIndices::kAttributeID;
const int kGoalPointPositions = PortalAttr::GoalPointPositions::kAttributeID;
const int kFloor = PortalAttr::Floor::kAttributeID;

boost::intrusive_ptr<geometry::MeshGeometry> MakePlate() {
    const Vec3d a(2.5, 0.02, -0.25), b(-2.5, 0.02, -0.25), c(-2.5, 0.02, 0.25), d(2.5, 0.02, 0.25);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, b, c), Tri3d(a, c, d)}, 1e-6);
}

Vec3d EdgeMidpoint(const geometry::MeshGeometry& mesh, int edge) {
    const LineSeg3d segment = mesh.GetSegmentForEdge(edge);
    return Vec3d::S_Midpoint(segment.start, segment.end);
}

void WriteInt(SimObject& object, int attributeId, int value) {
    if (Attribute* attribute = object.GetAttribute(attributeId)) attribute->SetData(IntAttributeData(value));
}

}  // namespace

PortalActor::PortalActor(const px::GlobalID& globalId, int id, const std::string& name)
    : NetworkActor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    AddInternalAttribute(std::make_unique<PortalAttr::ForceCostTree>());
    AddInternalAttribute(std::make_unique<PortalAttr::Floor>());
    AddInternalAttribute(std::make_unique<PortalAttr::GoalPointFloorA>());
    AddInternalAttribute(std::make_unique<PortalAttr::GoalPointFloorB>());
    GetBody()->AddAttribute(std::make_unique<PortalAttr::GoalEdgeIndices>());
    GetBody()->AddAttribute(std::make_unique<PortalAttr::GoalPointPositions>());
    AddAttribute(std::make_unique<PortalAttr::SpawnAngleDegrees>());
    AddAttribute(std::make_unique<PortalAttr::Distribution>());
    AddAttribute(std::make_unique<PortalAttr::NetworkBehavior>());
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGoalLine>(), kDrawFlag);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawStartAngle>(), kDrawFlag);
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawApproachMap>(), kRewrittenOnCopy);
    SetGeometry(GetDefaultMesh().get(), false);

    const int first = FindNearestEdge(Vec3f(2.3f, 0.04f, 0.0f));
    const int second = FindNearestEdge(Vec3f(-2.3f, 0.04f, 0.0f));
    Body* body = GetBody();
    if (body->GetAttributeSet() != nullptr) {
        body->SetAttributeDataValue(kGoalEdgeIndices, std::vector<int>{first, second});
    }
    UpdateGoalPoints();
}

PortalActor::~PortalActor() = default;

boost::intrusive_ptr<geometry::MeshGeometry> PortalActor::GetDefaultMesh() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakePlate();
    return mesh;
}

std::unique_ptr<SimObject> PortalActor::Clone() const {
    return std::make_unique<PortalActor>(px::GlobalID(), -1, std::string());
}

const geometry::MeshGeometry* PortalActor::GetMesh() const {
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry()) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometry();
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

// ------------------------------------------------------------ object

bool PortalActor::Validate(IssueSet& issues) {
    const bool result = NetworkActor::Validate(issues);
    if (GetAttributeData(kFloor).GetGlobalID().IsValid()) return result;
    issues.PushSubject(this);
    issues.AddIssue(NetworkIssue::Create(Translator::Translate("ctxPortalIssue", "Portal goal line")));
    issues.PopContext();
    return false;
}

bool PortalActor::CopyFrom(const SimObject* other) {
    if (!NetworkActor::CopyFrom(other)) return false;
    const auto* portal = dynamic_cast<const PortalActor*>(other);
    if (portal == nullptr) return false;
    exit_ = portal->exit_;
    distribution_ = portal->distribution_;
    spawnHeading_ = portal->spawnHeading_;
    insideVolume_ = portal->insideVolume_ ? std::make_shared<MeshVolume>(*portal->insideVolume_) : nullptr;
    return true;
}

bool PortalActor::ReadXml(const xml::Group* group) {
    const bool result = NetworkActor::ReadXml(group);
    if (result) UpdateGoalPoints();
    return result;
}

void PortalActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    NetworkActor::HandleAttributeChange(attribute, oldValue);
    const int id = attribute.GetID();
    if (id == kFloor) {
        NetworkActor::IncrementDirtyCount();
    } else if (id == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        UpdateGoalPoints();
    }
}

// ------------------------------------------------------------ network

void PortalActor::ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const {
    const px::GlobalID floor = GetAttributeData(kFloor).GetGlobalID();
    if (floor.IsValid()) function(floor);
}

void PortalActor::ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const {
    ForEachNetworkConnectedGlobalID(std::move(function));
}

void PortalActor::UpdateFloorConnections() {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const px::GlobalID previous = GetAttributeData(kFloor).GetGlobalID();
    if (db && previous.IsValid()) {
        if (FloorActor* floor = db->GetObject<FloorActor>(previous)) floor->RemoveConnectedOut(GetGlobalID());
    }
    const std::vector<FloorActor*> floors =
        NetworkActor::FindFloorsBelowGoalPoints(GetGoalPointPositions(), kFloorClearance, kFloorReach);
    FloorActor* a = floors[0];
    FloorActor* b = floors[1];
    WriteInt(*this, PortalAttr::GoalPointFloorA::kAttributeID, a != nullptr ? a->GetID() : -1);
    WriteInt(*this, PortalAttr::GoalPointFloorB::kAttributeID, b != nullptr ? b->GetID() : -1);
    if (a != nullptr && b != nullptr && a->GetID() == b->GetID()) {
        a->AddConnectedOut(GetGlobalID());
        if (Attribute* floor = GetAttribute(kFloor)) floor->SetData(GlobalIDAttributeData(a->GetGlobalID()));
    } else {
        ResetAttribute(kFloor);
    }
}

// ------------------------------------------------------------ entrance and exit

bool PortalActor::IsExit() const {
    if (IsCompiled()) return exit_;
    return GetAttributeData(PortalAttr::NetworkBehavior::kAttributeID).GetInt() != NetworkBehaviorEntranceOnly;
}

int PortalActor::GetDistribution() const {
    if (IsCompiled()) return distribution_;
    return GetAttributeData(PortalAttr::Distribution::kAttributeID).GetInt();
}

void PortalActor::SetDistribution(int distribution) {
    if (Attribute* attribute = GetAttribute(PortalAttr::Distribution::kAttributeID)) {
        attribute->SetData(EnumAttributeData<DistributionType>(distribution));
    }
}

// ------------------------------------------------------------ goal line

LineSeg3d PortalActor::GetGoalPointPositions() const {
    const Body* body = GetBody();
    if (body == nullptr) return {};
    const std::vector<double>& p = body->GetAttributeData(kGoalPointPositions).GetVectorDoubleRef();
    if (p.size() < 6) return {};
    return LineSeg3d(Vec3d(p[0], p[1], p[2]), Vec3d(p[3], p[4], p[5]));
}

double PortalActor::GetSpawnHeading() const {
    if (IsCompiled()) return spawnHeading_;
    const double degrees = GetAttributeData(PortalAttr::SpawnAngleDegrees::kAttributeID).GetDouble();
    return OrientSpawnAngle(degrees * std::numbers::pi / 180.0);
}

double PortalActor::OrientSpawnAngle(double angle) const {
    const LineSeg3d line = GetGoalPointPositions();
    const Vec3d d(line.end.x - line.start.x, 0.0, line.end.z - line.start.z);
    if (!(d.x * d.x + d.z * d.z > 0.0)) return angle;
    Quat turn;
    turn.SetFromTo(Vec3d(0.0, 0.0, 1.0), d);
    double theta = 0.0;
    Vec3d axis;
    turn.GetAngleAxis(theta, axis);
    if (axis.y < 0.0) theta = -theta;
    return angle + theta + kQuarterTurn;
}

int PortalActor::FindNearestEdge(const Vec3f& point) const {
    const geometry::MeshGeometry* mesh = GetMesh();
    if (mesh == nullptr) return -1;
    int nearest = -1;
    float best = 0.0f;
    for (int edge = 0; edge < mesh->GetEdgeCount(); ++edge) {
        const float distance = (Vec3f(EdgeMidpoint(*mesh, edge)) - point).LengthSquared();
        if (nearest < 0 || distance < best) {
            nearest = edge;
            best = distance;
        }
    }
    return nearest;
}

void PortalActor::UpdateGoalPoints() {
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttribute(kGoalEdgeIndices)) return;
    const geometry::MeshGeometry* mesh = GetMesh();
    if (mesh == nullptr) return;
    int first = -1;
    int second = -1;
    if (mesh->FindFarthestEdgePair(&first, &second, nullptr, nullptr)) {
        body->SetAttributeDataValue(kGoalEdgeIndices, std::vector<int>{first, second});
    }
    const std::vector<int> edges = body->GetAttributeData(kGoalEdgeIndices).GetVectorInt();
    // A stored list shorter than two (a mesh of fewer than two edges) names
    // no line: the points stay as they are.
    if (edges.size() < 2) return;
    const Vec3d ma = EdgeMidpoint(*mesh, edges[0]);
    const Vec3d mb = EdgeMidpoint(*mesh, edges[1]);
    Vec3d u = mb - ma;
    const double length = u.Length();
    if (length > 0.0) u = u / length;
    const Vec3d lift = GetUpVector() * kGoalLift;
    const Vec3d a = ma + u * kGoalInset + lift;
    const Vec3d b = mb - u * kGoalInset + lift;
    if (body->GetAttributeSet() != nullptr) {
        body->SetAttributeDataValue(kGoalPointPositions, std::vector<double>{a.x, a.y, a.z, b.x, b.y, b.z});
    }
}

// ------------------------------------------------------------ filters

bool IsPortalExit::S_IncludeObject(const SimObject* object) {
    const auto* portal = dynamic_cast<const PortalActor*>(object);
    return portal != nullptr && portal->IsExit();
}

void PortalActor::Dump(const std::string& folder, int number) const {
    NetworkActor::Dump(folder, number);
    if (!IsExit()) return;
    const std::string prefix = "DBG_" + ToString<int>(number) + "_";
    for (const Channel* channel : GetInChannels()) channel->DumpImages(folder, prefix);
    // The goals' cost-tree files join here once the goal build gives the
    // portal its goals.
}
