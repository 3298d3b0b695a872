#include "engine/agents/AgentGeometry.h"

#include "engine/agents/Agent.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "model/actors/DefaultActorGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

using geometry::ComponentHit;
using geometry::ComponentID;

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
// The height the shared person mesh is modelled at.
constexpr double kMeshHeight = 1.75;

bool ListsWholeObject(const std::vector<ComponentID>& ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == geometry::GeometryEnums::ComponentObject; });
}

}  // namespace

AgentGeometry::AgentGeometry(Agent* agent, float radius) : agent_(agent), radius_(radius) {}

AgentGeometry::AgentGeometry(const AgentGeometry& other) = default;

AgentGeometry::~AgentGeometry() = default;

bool AgentGeometry::ListsOwnWholeObject(const std::vector<ComponentID>& ids) const {
    if (agent_ == nullptr) return false;
    const int agentId = agent_->GetID();
    return std::any_of(ids.begin(), ids.end(), [agentId](const ComponentID& id) {
        return id.kind == geometry::GeometryEnums::ComponentObject && id.objectId == agentId;
    });
}

Cylinder3d AgentGeometry::GetCylinder() const {
    if (agent_ == nullptr) return {};
    const Vec3d base(agent_->GetPosition());
    return {base, base + Vec3d(0.0, agent_->GetHeight(), 0.0), radius_};
}

Frame3d AgentGeometry::GetPickFrame() const {
    if (agent_ == nullptr) return Frame3d(Vec3d(), Vec3d(), Vec3d(), Vec3d());
    const double heading = agent_->GetHeading();
    const double c = std::cos(heading);
    const double s = std::sin(heading);
    return Frame3d(Vec3d(agent_->GetPosition()), Vec3d(c, 0.0, -s), Vec3d(0.0, 1.0, 0.0), Vec3d(s, 0.0, c));
}

Vec3d AgentGeometry::GetPickScale() const {
    const double width = 4.0 * agent_->GetRadius();
    return {width, agent_->GetHeight() / kMeshHeight, width};
}

geometry::Geometry* AgentGeometry::Clone() const { return new AgentGeometry(*this); }

std::string AgentGeometry::GetTypeName() const { return S_GetTypeName(); }

float AgentGeometry::GetBoundingRadius() const { return radius_; }

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    return ListsWholeObject(ids) ? GetBoundingBox() : BoundingBoxImpl<Vec3d>();
}

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBox() const {
    if (agent_ == nullptr || radius_ < 0.0f) return {};
    const Vec3d centre(agent_->GetPosition());
    const Vec3d extent(radius_, radius_, radius_);
    return {centre - extent, centre + extent};
}

BoundingSphereImpl<Vec3d> AgentGeometry::GetBoundingSphere() const {
    if (agent_ == nullptr) return {Vec3d(), -1.0};
    return {Vec3d(agent_->GetPosition()), radius_};
}

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>&, const Vec3d&,
                                                              const Vec3d&, const Vec3d&) const {
    return {};
}

double AgentGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    return ListsOwnWholeObject(ids) ? GetCylinder().GetFurthestDistanceFromPoint(point) : kMinusInfinity;
}

double AgentGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    return agent_ != nullptr ? GetCylinder().GetFurthestDistanceFromPoint(point) : kMinusInfinity;
}

double AgentGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                           const std::vector<ComponentID>& ids) const {
    return ListsOwnWholeObject(ids) ? GetCylinder().GetFurthestSignedDistanceInDirection(direction) : kMinusInfinity;
}

double AgentGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    return agent_ != nullptr ? GetCylinder().GetFurthestSignedDistanceInDirection(direction) : kMinusInfinity;
}

std::pair<Vec3d, double> AgentGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    return ListsWholeObject(ids) ? GetCentroid() : std::pair<Vec3d, double>(Vec3d(), 0.0);
}

std::pair<Vec3d, double> AgentGeometry::GetCentroid() const { return GetCylinder().GetCentroid(); }

bool AgentGeometry::PickMesh(const geometry::PickRay& ray, int kindMask, Vec3d* worldHit) const {
    if ((kindMask & geometry::GeometryEnums::ComponentObject) == 0 || agent_ == nullptr) return false;
    const boost::intrusive_ptr<geometry::MeshGeometry> mesh = GetDefaultAvatarGeometry();
    if (!mesh) return false;
    const Frame3d frame = GetPickFrame();
    Vec3d localHit;
    if (!mesh->PickSurfaceScaled(ray.ToLocal(frame), false, GetPickScale(), &localHit)) return false;
    *worldHit = frame.ToWorldPoint(localHit);
    return true;
}

ComponentID AgentGeometry::GetComponentID(const geometry::PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                          Vec3d* snapPoint) const {
    Vec3d hit;
    if (!PickMesh(ray, kindMask, &hit)) return {};
    if (hitPoint != nullptr) *hitPoint = hit;
    if (snapPoint != nullptr) *snapPoint = hit;
    return {agent_->GetID(), geometry::GeometryEnums::ComponentObject, -1, -1};
}

std::vector<ComponentHit> AgentGeometry::GetComponentHits(const geometry::PickRay& ray, int kindMask, bool) const {
    Vec3d hit;
    if (!PickMesh(ray, kindMask, &hit)) return {};
    return {geometry::MakeComponentHit(ray, {agent_->GetID(), geometry::GeometryEnums::ComponentObject, -1, -1}, hit)};
}

std::vector<ComponentID> AgentGeometry::GetComponentIDs(const geometry::PickBeam& beam, int kindMask, bool) const {
    if ((kindMask & geometry::GeometryEnums::ComponentObject) == 0 || agent_ == nullptr) return {};
    const boost::intrusive_ptr<geometry::MeshGeometry> mesh = GetDefaultAvatarGeometry();
    if (!mesh || !mesh->IsInBeamScaled(beam.ToLocal(GetPickFrame()), false, GetPickScale())) return {};
    return {{agent_->GetID(), geometry::GeometryEnums::ComponentObject, -1, -1}};
}

bool AgentGeometry::HasSameStructure(const Geometry* other) const {
    const auto* agentGeometry = dynamic_cast<const AgentGeometry*>(other);
    if (agentGeometry == nullptr) return false;
    return (agent_ == nullptr) == (agentGeometry->agent_ == nullptr);
}

bool AgentGeometry::IsEqual(const Geometry* other, double) const { return HasSameStructure(other); }
