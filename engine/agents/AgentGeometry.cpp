#include "engine/agents/AgentGeometry.h"

#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

#include <limits>

using geometry::ComponentHit;
using geometry::ComponentID;

AgentGeometry::AgentGeometry(Agent* agent, float radius) : agent_(agent), radius_(radius) {}

AgentGeometry::AgentGeometry(const AgentGeometry& other) = default;

AgentGeometry::~AgentGeometry() = default;

Cylinder3d AgentGeometry::GetCylinder() const { return {}; }  // TODO(i42)

Frame3d AgentGeometry::GetPickFrame() const { return {}; }  // TODO(i42)

Vec3d AgentGeometry::GetPickScale() const { return {}; }  // TODO(i42)

geometry::Geometry* AgentGeometry::Clone() const { return new AgentGeometry(*this); }

std::string AgentGeometry::GetTypeName() const { return S_GetTypeName(); }

float AgentGeometry::GetBoundingRadius() const { return radius_; }

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBox(const std::vector<ComponentID>&) const {
    return {};  // TODO(i42)
}

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBox() const { return {}; }  // TODO(i42)

BoundingSphereImpl<Vec3d> AgentGeometry::GetBoundingSphere() const { return {}; }  // TODO(i42)

BoundingBoxImpl<Vec3d> AgentGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>&, const Vec3d&,
                                                              const Vec3d&, const Vec3d&) const {
    return {};
}

double AgentGeometry::GetFurthestDistanceFromPoint(const Vec3d&, const std::vector<ComponentID>&) const {
    return -std::numeric_limits<double>::infinity();  // TODO(i42)
}

double AgentGeometry::GetFurthestDistanceFromPoint(const Vec3d&) const {
    return -std::numeric_limits<double>::infinity();  // TODO(i42)
}

double AgentGeometry::GetFurthestSignedDistanceInDirection(const Vec3d&, const std::vector<ComponentID>&) const {
    return -std::numeric_limits<double>::infinity();  // TODO(i42)
}

double AgentGeometry::GetFurthestSignedDistanceInDirection(const Vec3d&) const {
    return -std::numeric_limits<double>::infinity();  // TODO(i42)
}

std::pair<Vec3d, double> AgentGeometry::GetCentroid(const std::vector<ComponentID>&) const {
    return {Vec3d(), 0.0};  // TODO(i42)
}

std::pair<Vec3d, double> AgentGeometry::GetCentroid() const { return {Vec3d(), 0.0}; }  // TODO(i42)

ComponentID AgentGeometry::GetComponentID(const geometry::PickRay&, int, bool, Vec3d*, Vec3d*) const {
    return {};  // TODO(i42)
}

std::vector<ComponentHit> AgentGeometry::GetComponentHits(const geometry::PickRay&, int, bool) const {
    return {};  // TODO(i42)
}

std::vector<ComponentID> AgentGeometry::GetComponentIDs(const geometry::PickBeam&, int, bool) const {
    return {};  // TODO(i42)
}

bool AgentGeometry::HasSameStructure(const Geometry* other) const {
    const auto* agentGeometry = dynamic_cast<const AgentGeometry*>(other);
    if (agentGeometry == nullptr) return false;
    return (agent_ == nullptr) == (agentGeometry->agent_ == nullptr);
}

bool AgentGeometry::IsEqual(const Geometry* other, double) const { return HasSameStructure(other); }
