#pragma once

#include "math/Vec3d.h"
#include "model/actors/WalkableActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

class FloorActor;

namespace geometry {
class MeshGeometry;
class WaitSpaceGoalGeometry;
}  // namespace geometry

// A flat walkable area over a floor where agents wait (actor type 25). Its
// body holds the waiting area (geometry 0, a mesh) and the goal line
// (geometry 1, a three-point ribbon just above it). It joins no zone and
// reports no connections: it only knows the one floor under all of its goal
// points, derived by the network rebuild and never saved. The goal line is
// derived from the mesh at construction and after a reset of the shape;
// flattening moves it with the mesh; other edits leave it where it is. New
// wait spaces share a 5 m x 2 m plate, 2 cm above the ground, long side
// along x.
class WaitSpaceActor : public WalkableActor {
    PX_OBJECT_TABLE(WaitSpaceActor, WaitSpaceActor)

public:
    WaitSpaceActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~WaitSpaceActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    // The walkable actor's checks, then an area under 0.5 m2 (5010), no
    // floor (3003) and goal points over another object (3005).
    bool Validate(IssueSet& issues) override;
    // A change of Floor marks the network.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    // The scene object's reset of the shape, then a new goal line from it.
    void ResetGeometry(const geometry::Geometry* geometry) override;
    // Flattens the mesh only; every other shape moves by the change of the
    // mesh's centroid (not at all for a change of 1e-6 or less).
    bool FlattenPosition(const Vec3d& direction, double value) override;
    int GetActorType() const override { return 25; }

    void ForEachNetworkConnectedGlobalID(GlobalIDFunction) const override {}
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction) const override {}
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction) const override {}
    bool CanBePrimaryZoneMember() const override { return false; }
    bool CanBeSecondaryZoneMember() const override { return false; }
    // For each goal point, the floor and the wait space within 1.0 m below;
    // Floor is the floor under every point, or none.
    void UpdateFloorConnections() override;

    // --- the floor

    // Compiled: the floor frozen at compile. Otherwise the store's floor
    // named by Floor; null outside a store or without one.
    FloorActor* GetFloor();
    const FloorActor* GetFloor() const;
    bool HasFloor() const;

    // --- the goal line

    // The goal line's points in order; empty without a polyline at index 1.
    std::vector<Vec3d> GetGoalPointPositions() const;
    int GetGoalPointCount() const;
    // The origin for an index outside the line.
    Vec3d GetGoalPointPosition(int index) const;
    std::vector<int> GetGoalPointFloors() const;
    std::vector<int> GetGoalPointOverWaitSpace() const;
    int GetGoalGeometryIndex() const { return 1; }
    // From the two mesh edges whose midpoints lie farthest apart: their
    // midpoints 0.2 m in from each end and the point halfway, 0.02 m up.
    // Without such a pair (fewer than two edges), the default line around
    // the centre of the body's box. Nothing without a mesh.
    void ResetGoalGeometry();
    // Three points 1 m apart along x through centre, 0.02 m above it; the
    // caller owns the new line.
    static geometry::WaitSpaceGoalGeometry* CreateDefaultGoalGeometry(const Vec3d& centre);

    // The shared plate of new wait spaces.
    static boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultMesh();

private:
    // Compiled state; none after construction.
    FloorActor* compiledFloor_ = nullptr;
};
