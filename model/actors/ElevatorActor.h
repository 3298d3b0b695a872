#pragma once

#include "geometry/GeometryParameters.h"
#include "math/Segment3d.h"
#include "math/Vec3f.h"
#include "model/actors/WalkableActor.h"
#include "model/enums/ElevatorActorEnums.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FloorActor;

namespace geometry {
class MeshGeometry;
}

struct ElevatorStopEnums {
    // How agents use a stop: the entries of FloorConnectionTypes.
    enum ConnectionType : int {
        ConnectionNone = 0,
        ConnectionBoard = 1,
        ConnectionAlight = 2,
        ConnectionBoth = 3,
    };
};

// One stop of an elevator, read from its internal lists. An entry a list
// lacks (a project written by another tool) reads as that of a new stop:
// ids -1, connection type 3, a goal line at the origin.
struct ElevatorStopRecord {
    int stopFloorId = -1;
    // The floor the stop serves; negative when it serves none.
    int connectedFloorId = -1;
    std::array<int, 2> goalPointFloorIds{-1, -1};
    int connectionType = ElevatorStopEnums::ConnectionBoth;
    // 1 for a box-side stop.
    int isBox = 0;
    LineSeg3d goalLine;
};

// An elevator (actor type 24): a walkable car whose doors open on up to two
// opposite sides, the ball side (primary floors) and the box side
// (secondary floors). From the car mesh and the floor lists it derives, per
// served floor and side, a stop with a goal line in front of the door, and
// on every network rebuild which floor each stop connects to and whether
// agents board, alight or both there. The goal geometry lives in internal
// attributes (stops) and in three attributes of the body (corner indices,
// corner positions, goal points), so edits of the car can be undone with it.
// New elevators share one 2 x 10 x 2 m box.
class ElevatorActor : public WalkableActor, public ElevatorActorEnums, public ElevatorStopEnums {
    PX_OBJECT_TABLE(ElevatorActor, ElevatorActor)

public:
    ElevatorActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~ElevatorActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 24; }

    // The walkable checks, then the floors on both sides, the stops, their
    // directions, the active floors, the rest floor and the value ranges.
    bool Validate(IssueSet& issues) override;
    bool Init(const Settings* settings) override;
    // The scene object's read, then the goal points again; false (and the
    // goal points as they were) when the read fails.
    bool ReadXml(const xml::Group* group) override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                            const AttributeData& oldValue) override;
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    // Drops the corner indices, corner positions and goal points with the
    // shape.
    void ResetGeometry(const geometry::Geometry* geometry) override;
    // The corner indices follow a new car mesh.
    void UpdateAfterTopologyChange() override;

    // The floor of every stop that agents use (In: boarding stops, Out:
    // alighting stops), in stop order.
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const override;
    bool CanBePrimaryZoneMember() const override { return false; }
    bool CanBeSecondaryZoneMember() const override { return true; }
    // The goal points again, then each stop's floor connection: the old
    // ones withdrawn from the floors, the new ones entered.
    void UpdateFloorConnections() override;

    // --- stops

    std::vector<ElevatorStopRecord> GetStops() const;
    // GoalPointPositions six values at a time; a shorter tail is ignored.
    std::vector<LineSeg3d> GetStopGoalLines() const;

    // --- floors

    // The ball or box floors of the store, each once in order of first
    // appearance (groups give their floors); with directed floors the In
    // list, then the floors of the Out list not yet listed.
    std::vector<FloorActor*> GetPrimaryFloors() const;
    std::vector<FloorActor*> GetSecondaryFloors() const;
    // Ids of the floors where agents board into in and of those where they
    // alight into out; undirected lists feed both.
    void GetPrimaryFloorIDs(std::set<int>& in, std::set<int>& out) const;
    void GetSecondaryFloorIDs(std::set<int>& in, std::set<int>& out) const;

    // --- bank and control

    bool HasBank() const;
    // The object Bank names; null for none.
    SimObject* GetBank() const;
    // Written with the member-edit guard set; the guard is restored after.
    void SetBank(const px::GlobalID& bankId);
    // Resets Bank, guarded, when it names bankId.
    void ClearBank(const px::GlobalID& bankId);
    // The elevator's own control type and idle behaviour; a bank's take over
    // with the elevator banks.
    int GetEffectiveDriverType() const;
    bool GetEffectiveDoorsOpenOnIdle() const;
    bool GetEffectiveReturnToRestOnIdle() const;
    // False for Shabbat (2) and Ordered List (5) control.
    bool UsesCalls() const;

    // Agents per second (single precision); -1 for no limit.
    float GetFlowInRate() const;
    float GetFlowOutRate() const;

    // --- the car before compilation

    double GetCurrentHeight() const;
    // The id of the initial floor; -1 for none.
    int GetCurrentFloorID() const;
    float GetDoorOpenFraction(int floorId) const;
    // 1: closed.
    int GetDoorState(int floorId) const;
    // 3: no car.
    int GetStopState(int floorId) const;
    double GetCycleDuration() const;
    double GetExpectedWaitTime() const;
    // Horizontal distance between the middles of the first ball-side and the
    // first box-side door line; 0 without either.
    double GetBallToBoxDistance() const;

    // --- goal geometry

    // The door lines, DoorWidth wide, centred on the corner pairs: positions
    // 0 to 3 of GoalVertexIndices give ball lines, the others box lines.
    // Nothing with fewer than 8 corners.
    void GetGoalLines(std::vector<LineSeg3d>& ball, std::vector<LineSeg3d>& box) const;
    std::vector<LineSeg3d> GetBallGoalLines() const;
    std::vector<LineSeg3d> GetBoxGoalLines() const;
    // Corner positions, goal points, stop floors, ball stop count and initial
    // height from the car and the floor lists (in a store only).
    void UpdateGoalPoints();
    // GoalVertexIndices from the car mesh: the bottom and top corners of the
    // two door sides, found near the recorded corner positions when there
    // are eight of them, else along the floor plan's principal axes.
    void RebuildGoalVertexIndices();
    // Four vertices of mesh: the outermost along the diagonals of the door
    // axes. The axes come from the ball and box door lines (lines[0],
    // lines[1]) when given, else from the mesh's principal axes. Empty for a
    // null mesh.
    static std::vector<int> FindGoalCornerVertices(const geometry::MeshGeometry* mesh,
                                                   const std::vector<LineSeg3d>& lines);
    // The car mesh's vertex nearest to point; -1 without a mesh or vertex.
    int GetNearestVertexIndex(const Vec3f& point) const;

    // The box from (-1, 0, -1) to (1, 10, 1), made once.
    static const MeshGeometryHandle& GetDefaultCarMesh();

private:
    const geometry::MeshGeometry* GetCarMesh() const;
    std::vector<FloorActor*> ResolveFloors(int attributeId) const;
    std::vector<FloorActor*> GetSideFloors(int plain, int in, int out) const;
    void GetSideFloorIDs(int plain, int in, int out, std::set<int>& inIds, std::set<int>& outIds) const;
    void ForEachConnectedFloor(bool in, bool out, const GlobalIDFunction& function) const;
};
