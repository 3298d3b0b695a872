#pragma once

#include "math/Segment3d.h"
#include "math/Vec3f.h"
#include "model/actors/NetworkActor.h"
#include "model/enums/PortalActorEnums.h"

#include <memory>

namespace geometry {
class MeshGeometry;
}
class MeshVolume;

// A flat area over a floor where agents appear and where journeys end
// (actor type 3). It is not walkable itself: it joins the route network
// only through the one floor under both ends of its goal line, whose
// ConnectedOut list names it. The goal edges and the goal line live in the
// body's attributes, so they change together with the shape in one
// undoable edit; they are derived again after construction, after reading
// and after every geometry change. The floor under the line is derived by
// the network rebuild and never saved. New portals share a 5 m x 0.5 m
// plate, 2 cm above the ground, long side along x.
class PortalActor : public NetworkActor, public PortalActorEnums {
    PX_OBJECT_TABLE(PortalActor, PortalActor)

public:
    PortalActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~PortalActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    // The scene object's checks; a portal without its floor adds 3002 and
    // fails.
    bool Validate(IssueSet& issues) override;
    // The network actor's copy, then the compiled values of another portal
    // (the inside volume copied); false for any other class.
    bool CopyFrom(const SimObject* other) override;
    // On success the goal edges and the goal line are derived anew.
    bool ReadXml(const xml::Group* group) override;
    // A change of Floor marks the network; a geometry change re-derives the
    // goal edges and the goal line.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    int GetActorType() const override { return 3; }
    // The object's file; for an exit also each in-channel's images, named
    // "DBG_<number>_...".
    void Dump(const std::string& folder, int number) const override;

    // The floor, once, when there is one.
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction) const override {}
    bool CanBePrimaryZoneMember() const override { return false; }
    bool CanBeSecondaryZoneMember() const override { return true; }
    // Leaves the old floor's ConnectedOut, finds the floors under both goal
    // points (clearance 0.15 m, reach 0.25 m) and joins the floor when both
    // ends found the same one.
    void UpdateFloorConnections() override;

    // --- entrance and exit

    bool IsEntrance() const { return true; }
    // Compiled: the value frozen at compile; otherwise every behaviour but
    // "Entrance only" lets agents leave.
    bool IsExit() const;
    int GetDistribution() const;
    // Through the attribute's write path; nothing without it.
    void SetDistribution(int distribution);

    // --- goal line

    // A to B from the body's GoalPointPositions; the zero segment when it
    // holds fewer than six values.
    LineSeg3d GetGoalPointPositions() const;
    // Compiled: the value frozen at compile; otherwise the spawn angle
    // turned to the goal line.
    double GetSpawnHeading() const;
    // angle plus the turn about the vertical that takes +Z onto the goal
    // line's horizontal direction, plus a quarter turn (so agents face
    // across the line); angle unchanged for a line without horizontal length.
    double OrientSpawnAngle(double angle) const;
    // Goal edges from the two edges whose midpoints lie farthest apart, then
    // the goal line between their midpoints, 0.2 m in from each and 0.01 m
    // up. Points stay when fewer than two goal edges are known.
    void UpdateGoalPoints();
    // The edge of the first mesh whose midpoint is nearest to point (single
    // precision, lowest index on ties); -1 without a mesh or edges.
    int FindNearestEdge(const Vec3f& point) const;

    // The shared plate of new portals.
    static boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultMesh();

private:
    const geometry::MeshGeometry* GetMesh() const;

    // Compiled state; these are the values after construction.
    bool exit_ = true;
    int distribution_ = DistributionAlongLine;
    double spawnHeading_ = 0.0;
    std::shared_ptr<MeshVolume> insideVolume_;
};
