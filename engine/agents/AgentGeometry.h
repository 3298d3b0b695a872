#pragma once

#include "geometry/Geometry.h"
#include "math/Cylinder.h"
#include "math/Frame.h"

#include <string>
#include <utility>
#include <vector>

class Agent;

// The shape of an agent: an upright cylinder of the agent's height standing
// at its position, and for picking the shared person mesh placed at the
// agent and sized to it. It stores no points: every answer reads the agent
// anew, so it follows the agent without updates. Only the whole object
// (component kind 1) is ever answered; without an agent every query gives
// the empty answer.
class AgentGeometry : public geometry::Geometry {
public:
    // The agent is not owned and may be null; the radius is the agent's
    // radius when the shape is made.
    AgentGeometry(Agent* agent, float radius);
    AgentGeometry(const AgentGeometry& other);
    ~AgentGeometry() override;

    static std::string S_GetTypeName() { return "AgentGeometry"; }

    Agent* GetAgent() const { return agent_; }
    // The stored radius.
    float GetRadius() const { return radius_; }

    // From the agent's position p up to p + height along +y with the stored
    // radius; a zero cylinder without an agent.
    Cylinder3d GetCylinder() const;
    // Origin p, x (cos h, 0, -sin h), y up, z (sin h, 0, cos h) for heading
    // h; a zero frame without an agent.
    Frame3d GetPickFrame() const;

    // Geometry
    // Same agent, same radius.
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // The stored radius.
    float GetBoundingRadius() const override;
    // The whole box when the list holds a whole-object entry, else empty.
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<geometry::ComponentID>& ids) const override;
    // The cube p +- r (not the height); empty without an agent or for a
    // negative radius.
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    // Centre p, radius r; (0, 0, 0) and -1 without an agent.
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    // Always empty.
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<geometry::ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    // The cylinder's; the listed forms only for a whole-object entry of the
    // agent's own id, -infinity otherwise (and without an agent).
    double GetFurthestDistanceFromPoint(const Vec3d& point,
                                        const std::vector<geometry::ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<geometry::ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    // The cylinder's middle and full surface (caps included); the listed
    // form all zero without a whole-object entry.
    std::pair<Vec3d, double> GetCentroid(const std::vector<geometry::ComponentID>& ids) const override;
    std::pair<Vec3d, double> GetCentroid() const override;
    // The person mesh against the ray (or beam) in the pick frame; a hit is
    // (agent id, kind 1, index -1). Nothing unless the mask holds kind 1 and
    // there is an agent.
    geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                                         Vec3d* snapPoint) const override;
    std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int kindMask,
                                                         bool edgesOnly) const override;
    std::vector<geometry::ComponentID> GetComponentIDs(const geometry::PickBeam& beam, int kindMask,
                                                       bool edgesOnly) const override;
    // Any two agent geometries with agents compare equal, and any two
    // without; the radius is not compared.
    bool HasSameStructure(const Geometry* other) const override;
    using Geometry::IsEqual;
    bool IsEqual(const Geometry* other, double tolerance) const override;

private:
    // The mesh's per-axis scale: (4 r, height / 1.75, 4 r) with the agent's
    // current radius and height.
    Vec3d GetPickScale() const;
    // Whether ids hold a whole-object entry of this agent.
    bool ListsOwnWholeObject(const std::vector<geometry::ComponentID>& ids) const;
    // The ray against the person mesh; the world hit point on success.
    bool PickMesh(const geometry::PickRay& ray, int kindMask, Vec3d* worldHit) const;

    Agent* agent_ = nullptr;
    float radius_ = 0.0f;
};
