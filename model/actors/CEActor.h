#pragma once

#include "math/Segment3d.h"
#include "math/Vec3d.h"
#include "model/actors/WalkableActor.h"
#include "model/enums/OpenableEnums.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Controller;

// A circulation element: the walkable base of links, paths, stairs, ramps
// and escalators, which lead agents from one floor to another. It has two
// ends, the ball end (alpha, first) and the box end (omega, second); each
// has a goal line across the element, held as two of four vertex indices
// of the element's mesh (the body's GoalVertexIndices, transposed by
// GoalLineTransposed on links), with the derived goal points in the body's
// GoalPointPositions. The floors found under the ends are FloorAlpha and
// FloorOmega, and the element lists itself in those floors' connection
// lists. Direction says which way agents may pass.
//
// The goal attributes change only through undoable body edits, so they
// follow the geometry through undo and redo. Indices that are not four
// vertices of the current mesh, and stored points that are not twelve
// numbers, give no goal line and are never written over.
class CEActor : public WalkableActor, public OpenableEnums {
    PX_OBJECT_TABLE(CEActor, CEActor)

public:
    // The walkable actor, then the element's attributes in their fixed
    // order; no entries and no gates.
    CEActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~CEActor() override;

    CEActor* AsCEActor() override { return this; }
    const CEActor* AsCEActor() const override { return this; }

    // --- network membership

    // Both floors (ball, then box) unless they are equal.
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override;
    // The floors agents step on from: ball unless Direction is 1, then box
    // unless Direction is 0; nothing for equal floors.
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override;
    // The floors agents step off onto: box unless Direction is 1, then ball
    // unless Direction is 0; nothing for equal floors.
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const override;
    bool CanBePrimaryZoneMember() const override { return true; }
    bool CanBeSecondaryZoneMember() const override { return true; }

    // --- own virtual operations

    // The goal line of one end with the given transposition; the zero
    // segment without four vertices of the current mesh.
    virtual LineSeg3d GetAlphaGoalLineByIndex(bool transposed) const;
    virtual LineSeg3d GetOmegaGoalLineByIndex(bool transposed) const;
    // Midpoint of the box goal points minus that of the ball goal points;
    // zero without stored goal points.
    virtual Vec3d GetAlphaToOmegaVector() const;
    // Exchanges the two ends ([a, b, c, d] becomes [c, d, a, b]).
    virtual void SwapEnds();

    // --- overrides of the scene object and the network actor

    // The scene object's read, then the goal points.
    bool ReadXml(const xml::Group* group) override;
    // Clears the three goal attributes (one undoable edit), then the base.
    void ResetGeometry(const geometry::Geometry* geometry) override;
    // After a change of the structure of the mesh: the goal points of a
    // rectangle, the automatic search of the goal vertices otherwise.
    void UpdateAfterTopologyChange() override;
    // The floors under the ends, and this element in their connection lists.
    void UpdateFloorConnections() override;

    // --- validation and diagnostics

    // The walkable actor's checks; 3002 for each end without a floor, 3004
    // when both ends lie on one floor.
    bool Validate(IssueSet& issues) override;
    void DumpToLog(vq::Log& log) const override;
    // The walkable actor's files, then each in- and then out-channel's
    // images, named "DBG_<number>_...".
    void Dump(const std::string& folder, int number) const override;
    // Once: the network actor's start, then the element joins the groups
    // that Bank and Perimeters name, where they accept it and lack it.
    bool Init(const Settings* settings) override;
    using WalkableActor::IsAttributeEnabled;
    // Gate, flow and priority settings follow their switches.
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    // Direction marks the network around, the floors the element; gate and
    // priority switches bring their draw flags back; a geometry change
    // refreshes the goal points; a Bank or Perimeters edit moves the element
    // out of the old groups and into the new. Nothing under the member-edit
    // guard.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;

    // --- direction, flow and delays

    // Direction is not 1 (not 0); an element without Direction counts as 0.
    bool AllowsAlphaToOmega() const;
    bool AllowsOmegaToAlpha() const;
    bool HasPriority() const;
    // The delay distribution exists and is not always zero.
    bool HasDelayIn() const;
    bool HasDelayOut() const;
    // Agents per second at one end (0 ball, otherwise box); -1 without a limit.
    float GetMaxFlowRate(int end) const;

    // --- goal lines

    LineSeg3d GetAlphaGoalLine() const;
    LineSeg3d GetOmegaGoalLine() const;
    bool IsGoalLineTransposed() const;
    // The length of the end's goal line plus 0.4 m (the inset at both sides).
    float GetGoalLineWidth(int end) const;
    // The four stored goal points (ball first, second, box first, second);
    // empty unless exactly twelve numbers are stored.
    std::vector<Vec3d> GetGoalPointPositions() const;
    // The vertex of the first geometry's mesh nearest to point (first of
    // equals); -1 without a mesh.
    int FindNearestVertexIndex(const Vec3d& point) const;
    // Orients the goal lines so the walkable faces lie on their left seen
    // from above, then writes the goal points; turns stored points into
    // indices when there are none yet.
    void UpdateGoalPoints();
    // The twelve numbers of both goal lines, as an undoable body edit.
    void WriteGoalPointPositions();
    // Finds the goal vertices of the mesh anew (after a geometry edit).
    void FindGoalVertices();

    // --- gates (compiled state)

    // A new handle to the gate of the box end for 1, of the ball end
    // otherwise; empty before compiling.
    std::shared_ptr<Controller> GetGate(int end) const;
    const std::shared_ptr<Controller>& GetGateRef(int end) const;
    const std::shared_ptr<Controller>& GetBallGate() const { return GetGateRef(0); }
    const std::shared_ptr<Controller>& GetBoxGate() const { return GetGateRef(1); }
    // Compiled: a gate exists; otherwise GateEnabled.
    bool IsGated() const;
    // 2 without a gate; 3 when not compiled or without a gate at that end.
    int GetGateState(int end) const;
    // 2 for a gate that opens by default, else 0.
    int GetDefaultGateState() const;
    // Index of the entry channel of each end; -1 before compiling.
    int GetBallEntryIndex() const;
    int GetBoxEntryIndex() const;

    // --- banks and perimeters

    // Object id of the enabled group named by Bank; -1 otherwise.
    int GetBankID() const;
    // Appends the ids of the enabled groups named by Perimeters, in
    // ascending GlobalID order.
    void GetCompiledPerimeterIDs(std::vector<int>& out) const;
    void SetPerimeters(const std::vector<px::GlobalID>& ids);
    // Switches priority on and writes its direction; true when the direction
    // changed.
    bool SetPriorityDirection(int direction);
    // Written by the groups themselves, under the member-edit guard.
    void SetBank(const px::GlobalID& id);
    void AddPerimeter(const px::GlobalID& id);
    void ClearBankIf(const px::GlobalID& id);
    void RemovePerimeter(const px::GlobalID& id);

private:
    // The groups of from let the element go, then those of to take it.
    void MoveBetweenGroups(const std::vector<px::GlobalID>& from, const std::vector<px::GlobalID>& to);

protected:
    // While one is alive, the goal points are not refreshed: an edit in
    // several steps (a new geometry, then its indices) refreshes once at its
    // end and never reads indices against a geometry they do not belong to.
    class GoalRefreshPause {
    public:
        explicit GoalRefreshPause(CEActor& actor) : actor_(actor) { ++actor_.goalRefreshPauses_; }
        ~GoalRefreshPause() { --actor_.goalRefreshPauses_; }
        GoalRefreshPause(const GoalRefreshPause&) = delete;
        GoalRefreshPause& operator=(const GoalRefreshPause&) = delete;

    private:
        CEActor& actor_;
    };

    // The eight priority settings and OpposingFlowCostFactor, in the order
    // the kinds that support priority add them.
    void AddPriorityAttributes();
    // Direction with the kind's own starting value.
    void AddDirectionAttribute(int direction);
    // Gives the body empty GoalVertexIndices and GoalPointPositions, stores
    // the vertices nearest to the four corners (ball first, second, box
    // first, second) and derives the goal points.
    void SeedGoalVertices(const std::array<Vec3d, 4>& corners);

    // The first geometry as a mesh, or null.
    const geometry::MeshGeometry* GetGoalMesh() const;
    // GoalVertexIndices when it holds four vertices of the first mesh;
    // empty otherwise.
    std::vector<int> GetValidGoalVertexIndices() const;

private:
    LineSeg3d GoalLineFromIndices(bool alpha, bool transposed) const;
    // The four floors under the goal points with a transposition.
    std::vector<FloorActor*> FindGoalPointFloors(bool transposed) const;

    int ballEntryIndex_ = -1;
    int boxEntryIndex_ = -1;
    std::shared_ptr<Controller> ballGate_;
    std::shared_ptr<Controller> boxGate_;
    int goalRefreshPauses_ = 0;
};
