#pragma once

#include "engine/agents/Token.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ActionCommand;
class ActionLog;
class AgentAction;
class AgentEcho;
class AgentGeometry;
class AgentRecorder;
class AppliedActionRecord;
class AvatarActor;
class Clock;
class Color;
class Crowd;
class DispatchDriver;
class History;
class Issue;
class LocoDriver;
class Network;
class ObstacleMap;
class Personality;
class PortalActor;
class Profile;
class RoughRandomGenerator;
class Settings;
class StackGroupTask;
class SurfaceTracker;
class Target;
class Task;
class WalkableActor;
class Waypoint;
struct LevelOfService;
struct Quat;

namespace pxpl {
class WorkUnit;
}

// a / max(|b|, 0.2) + 1.5: the time horizon (seconds) that the locomotion
// and the echo give a clearance a at speed b.
float CollisionTimeFactor(float a, float b);

// One simulated person. Agents live only in a run: drawn from a profile
// with their own generator, filed in the run's store (a table of their
// own), never cloned, read or written as project objects. The agent owns
// its start-of-frame echo, surface tracker, target, personality, visit
// history and recording state; floors, waypoints, avatars, networks and the
// profile are the compiled run's and only pointed at.
class Agent : public SceneObject {
    PX_OBJECT_TABLE(Agent, Agent)

public:
    // Activity states; the groups below are what the rest of the engine tests.
    enum Activity : std::int32_t {
        ActivityFree = 0,
        ActivityApproaching = 1,
        ActivityQueueAdvancing = 2,
        ActivityQueueHeld = 3,
        ActivityProcessing = 4,
        ActivityProcessed = 5,
        ActivityWaiting = 6,
    };
    enum ExitState : std::int32_t {
        ExitNone = 0,
        ExitExited = 1,
        ExitRemovedWithIssue = 2,
    };
    enum Flags : std::uint8_t {
        FlagLocked = 0x1,
        FlagActionLogging = 0x2,
    };
    // No override of the movement standard: the floor's or the profile's holds.
    static constexpr int kNoMovementStandardOverride = 3;
    // Reach of the clear-point search around the agent, metres.
    static constexpr float kClearPointReach = 5.0f;
    static constexpr int kClearPointRays = 17;

    // Draws the agent from profile under the object id id (-1 until the
    // crowd gives one). Without a profile nothing is drawn.
    Agent(Profile* profile, int id);
    ~Agent() override;

    // --- SimObject

    // Agents are never cloned, copied, read or written.
    std::unique_ptr<SimObject> Clone() const override;
    int GetObjectType() const override;
    bool Init(const Settings* settings) override;
    bool CopyFrom(const SimObject* other) override;
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // Stores a copy as the override colour.
    bool SetObjectColor(const Color& color) override;
    // Override, else assigned, else the avatar's colour, else the default
    // agent colour (0.5, 0.5, 0.5, 0.6).
    const Color& GetObjectColor() const override;
    void DumpToLog(vq::Log& log) const override;

    Agent* AsAgent() override { return this; }
    const Agent* AsAgent() const override { return this; }

    // --- picking: only on a visible current floor

    geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int mask, const PickFilter& filter,
                                         Vec3d* hitPoint, Vec3d* secondPoint) const override;
    std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int mask,
                                                         const PickFilter& filter) const override;
    ComponentList GetComponentIDs(const geometry::PickBeam& beam, int mask, const PickFilter& filter) const override;

    // --- own virtual operations

    // Installs geometry as geometry 0 of the body (the body holds a
    // reference) and takes the body's geometry radius as the radius.
    virtual void SetAgentGeometry(AgentGeometry* geometry);
    // Stores profile and, when not null, applies it.
    virtual void SetProfile(Profile* profile);

    // Radius, personality, speed, height, personal space, avatar and network
    // drawn from the profile with the agent's generator.
    void ApplyProfile();

    // --- kinematic state

    const Vec3f& GetPosition() const { return position_; }
    void SetPosition(const Vec3f& position) { position_ = position; }
    Vec3d GetPositionVec3d() const;
    // Radians about +Y; 0 faces +Z, positive turns toward +X.
    float GetHeading() const { return heading_; }
    void SetHeading(float heading) { heading_ = heading; }
    Quat GetHeadingQuat() const;
    // (sin h, 0, cos h).
    Vec3d GetHeadingVector() const;
    const Vec3f& GetVelocity() const { return velocity_; }
    void SetVelocity(const Vec3f& velocity) { velocity_ = velocity; }
    // The target's point minus the position; zero without a target.
    Vec3f GetOffsetToTarget() const;
    float GetAnimationPhase() const { return animationPhase_; }
    float GetDistanceWalked() const { return distanceWalked_; }

    // --- body and speeds

    float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    double GetHeight() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    float GetPersonalSpace() const { return personalSpace_; }
    // Negative values are stored as 0.
    void SetPersonalSpace(float personalSpace);
    float GetDesiredSpeed() const { return desiredSpeed_; }
    // Sets the desired speed and the max speed on floor.
    void SetDesiredSpeed(float speed);
    float GetMaxSpeedOnFloor() const { return maxSpeedOnFloor_; }
    float GetLookAheadDistance() const { return lookAheadDistance_; }

    // Recomputes the max speed on floor from the floor, the move state, the
    // movement standard and the echo's densities (single precision).
    void UpdateMaxSpeedOnFloor();
    // The speed the commuter standard allows for desired speed a.
    float GetFruinSpeed(float a) const;
    // The override when 0 to 2, else the floor's local standard, else the
    // profile's.
    int GetMovementStandard() const;
    int GetMovementStandardOverride() const { return movementStandardOverride_; }
    void SetMovementStandardOverride(int standard) { movementStandardOverride_ = standard; }

    // --- activity, move state, flags

    int GetActivityState() const { return activity_; }
    // The queue time restarts when exactly one of the old and new states
    // lies in 2 to 5.
    void SetActivityState(int state);
    bool IsUsingWaypoint() const { return activity_ >= 1 && activity_ <= 5; }
    bool IsQueuing() const { return activity_ >= 2 && activity_ <= 5; }
    bool IsBeingProcessed() const { return activity_ == ActivityProcessing; }
    bool IsWaiting() const;
    int GetQueueTime() const { return queueTime_; }
    // The raw byte: low nibble the marshal's move state, high nibble the current.
    std::uint8_t GetMoveStates() const { return moveStates_; }
    // The current move state (high nibble, signed).
    int GetMoveState() const;
    // The move state a waypoint's marshal imposes (low nibble, signed).
    int GetImposedMoveState() const;
    void SetImposedMoveState(int state);
    // Stores the low 4 bits of state as the current move state and
    // recomputes the max speed on floor; nothing when unchanged.
    void SetMoveState(int state);
    std::uint8_t GetFlags() const { return flags_; }
    bool IsLocked() const { return (flags_ & FlagLocked) != 0; }
    void SetLocked(bool locked);
    bool IsActionLoggingOn() const { return (flags_ & FlagActionLogging) != 0; }
    int GetExitState() const { return exitState_; }

    // --- creation data

    int GetStartFrame() const { return startFrame_; }
    void SetStartFrame(int frame) { startFrame_ = frame; }
    Actor* GetStartActor() const { return startActor_; }
    void SetStartActor(Actor* actor) { startActor_ = actor; }
    PortalActor* GetInitialGoal() const { return initialGoal_; }
    void SetInitialGoal(PortalActor* goal) { initialGoal_ = goal; }
    int GetCreatorID() const { return creatorId_; }
    void SetCreatorID(int id) { creatorId_ = id; }
    const std::string& GetCreationLabel() const { return creationLabel_; }
    void SetCreationLabel(const std::string& label) { creationLabel_ = label; }

    // --- profile, generator, personality, history

    Profile* GetProfile() const { return profile_; }
    const std::shared_ptr<RoughRandomGenerator>& GetRandomGenerator() const { return random_; }
    Personality* GetPersonality() const { return personality_.get(); }
    // Replaces (and deletes) the personality.
    void SetPersonality(std::unique_ptr<Personality> personality);
    History* GetHistory() const { return history_.get(); }
    // Empties the history, then records the current floor again.
    void ClearHistory();

    // --- tokens, by ascending id

    const std::set<Token>& GetTokens() const { return tokens_; }
    bool HasToken(int tokenId) const;
    // False when a token of that id is already held.
    bool AddToken(const Token& token);
    // False when no token of that id is held.
    bool RemoveToken(int tokenId);

    // --- avatars and colours

    AvatarActor* GetAvatar() const { return avatar_; }
    void SetAvatar(AvatarActor* avatar) { avatar_ = avatar; }
    AvatarActor* GetProfileAvatar() const { return profileAvatar_; }
    void SetProfileAvatar(AvatarActor* avatar) { profileAvatar_ = avatar; }
    // The avatar becomes the profile avatar.
    void ResetAvatar() { avatar_ = profileAvatar_; }
    const std::shared_ptr<Color>& GetAssignedColor() const { return assignedColor_; }
    void SetAssignedColor(std::shared_ptr<Color> color) { assignedColor_ = std::move(color); }
    const std::shared_ptr<Color>& GetOverrideColor() const { return overrideColor_; }
    // The override colour shares the assigned colour again.
    void ResetOverrideColor() { overrideColor_ = assignedColor_; }
    // (0.5, 0.5, 0.5, 0.6), made once.
    static const Color& S_GetDefaultColor();

    // --- networks

    Network* GetAssignedNetwork() const { return assignedNetwork_; }
    Network* GetCurrentNetwork() const { return currentNetwork_; }
    void SetCurrentNetwork(Network* network) { currentNetwork_ = network; }
    // Object id of the current network; -1 without one.
    int GetNetworkID() const;

    // --- floor and map

    // The stored floor (the waypoint hand-over frame joins with the waypoints).
    WalkableActor* GetCurrentFloor() const;
    // Stores the floor, recomputes the max speed and takes the floor's local
    // agent radius, else the body's radius; nothing when unchanged.
    void SetCurrentFloor(WalkableActor* floor);
    bool IsOnVirtualFloor() const;
    bool IsOnVirtualFloorOrElevator() const;
    bool IgnoresNeighbors() const;
    // The target waypoint's map joins with the waypoints; else the floor's
    // surface map; null without either.
    ObstacleMap* GetObstacleMap() const;
    bool HasObstacleMap() const { return GetObstacleMap() != nullptr; }
    // Metres to the nearest obstacle at point: grid value x cell size; 0
    // without a map, outside its grid and off its open cells.
    float GetObstacleDistance(const Vec3f& point) const;
    // The nearest open place of the map within 5 m of the position.
    bool FindClearPoint(Vec3f& out) const;

    // --- profile values passed through

    float GetMaxAcceleration() const;
    float GetShuffleSpeedFactor() const;
    float GetMaxTurnRate() const;
    // The floor's local bias when it has one, else the profile's.
    float GetDirectionBias() const;

    // --- waypoints and dispatch

    Waypoint* GetLastWaypoint() const { return lastWaypoint_; }
    int GetLastWaypointChanges() const { return lastWaypointChanges_; }
    int GetLastWaypointFrame() const { return lastWaypointFrame_; }
    // Counts the change and notes the clock's frame (0 for null).
    void SetLastWaypoint(Waypoint* waypoint);
    Waypoint* GetTargetWaypoint() const { return targetWaypoint_; }
    int GetTargetWaypointValue() const { return targetWaypointValue_; }
    int GetRegisteredWaypointID() const { return registeredWaypointId_; }
    // Nothing for the current waypoint; otherwise leaves it and takes waypoint.
    void SetTargetWaypoint(Waypoint* waypoint, int value);
    void ReleaseTargetWaypoint();
    DispatchDriver* GetActiveDispatch() const { return activeDispatch_; }

    // --- owned parts

    Target* GetTarget() const { return target_.get(); }
    // Replaces (and deletes) the target; null clears it.
    void SetTarget(std::unique_ptr<Target> target);
    AgentEcho& GetEcho() const { return *echo_; }
    SurfaceTracker* GetSurfaceTracker() const { return tracker_.get(); }
    AgentRecorder& GetRecorder() const { return *recorder_; }
    const std::vector<std::shared_ptr<AppliedActionRecord>>& GetAppliedActionRecords() const {
        return appliedActionRecords_;
    }
    void AddAppliedActionRecord(std::shared_ptr<AppliedActionRecord> record);
    // The recorder empties the list once it has written the records.
    void ClearAppliedActionRecords() { appliedActionRecords_.clear(); }

    // --- tasks: a stack whose front task runs (the idle task joins with the
    // wait tasks; until then an agent without tasks runs none)

    // Ignores an empty pointer. Releases the target waypoint, binds the task
    // and puts it in front: inside the innermost active scope when the stack
    // runs one, else in front of every other task.
    void AddTaskAsActive(const std::shared_ptr<Task>& task);
    // Ignores an empty pointer; binds the task and appends it to the stack.
    void AddTaskAsLast(const std::shared_ptr<Task>& task);
    // Drops every task, then releases the target waypoint.
    void ClearTasks();
    bool HasTasks() const;
    // The stack's innermost active task; null without tasks.
    Task* GetCurrentTask();
    const Task* GetCurrentTask() const;
    // Sets cancelled on the current task; nothing without tasks.
    void CancelActiveTask();
    // The unit of the task phase: the stack's Update on a pool thread, its
    // PostUpdate on the calling thread. Null without tasks.
    std::unique_ptr<pxpl::WorkUnit> CreateTaskWorkUnit();
    // The stack's status step: finished tasks are removed.
    void EvaluateTaskProgress();

    // --- level of service (the echo's records)

    const LevelOfService& GetLevelOfService() const;
    const LevelOfService& GetForwardLevelOfService() const;

    // --- actions

    // Queues a command of action from the source object sourceId of kind
    // sourceKind (an ActionSource), record flag set, with the description
    // when it is not empty; nothing for an empty action.
    void QueueAction(const std::shared_ptr<AgentAction>& action, int sourceId, int sourceKind,
                     const std::string& description);
    // Queues an existing command; nothing without one or without its action.
    void QueueActionCommand(const std::shared_ptr<ActionCommand>& command);
    // Applies the commands pending now, in queue order, keeping a record (and
    // the log, when logging is on) of each command whose record flag is set.
    // A failed application's issue gets the command's source stamped on it.
    // Commands queued while these apply wait for the next call.
    void ApplyPendingActions();
    const std::vector<std::shared_ptr<ActionCommand>>& GetPendingActionCommands() const {
        return pendingActionCommands_;
    }
    const std::vector<std::shared_ptr<ActionLog>>& GetActionLogs() const { return actionLogs_; }

    // The frame's start: the start frame in a crowd's first frame, the max
    // speed on floor, then the pending actions.
    void BeginFrame();
    // The frame's end: queue time, animation phase, distance walked, the
    // actions queued during the frame, then the sanity check that removes an
    // agent whose motion state holds a NaN (issue 7005).
    void EndFrame();

    // --- run

    const std::shared_ptr<Crowd>& GetCrowd() const { return crowd_; }
    // Set by the crowd when the agent joins; cleared when it leaves.
    void SetCrowd(std::shared_ptr<Crowd> crowd);
    // The crowd's clock; outside a crowd one process-wide default clock
    // (0.2 s, every frame 0) that nothing changes.
    const Clock& GetClock() const;
    // Asks the crowd (when in one) to let the agent leave at its next
    // request phase; exit state 1.
    void ExitSimulation();
    // Asks the crowd (when in one) to remove the agent and keep the issue;
    // exit state 2.
    void RemoveWithIssue(const std::shared_ptr<Issue>& issue);
    // The crowd's bins: whether the agent is in them, and where.
    bool IsBinned() const { return binned_; }
    const Vec3f& GetBinnedPosition() const { return binnedPosition_; }
    void SetBinned(const Vec3f& position);
    void ClearBinned() { binned_ = false; }
    // The neighbour pass of the echo through the crowd's bins; without a
    // crowd the echo finds no candidates.
    void FindEchoNeighbours();

    // --- locomotion

    // Requests to the locomotion driver, set by tasks and wait movers for
    // the next move phase.
    enum LocomotionRequest : std::int32_t {
        RequestNone = 0,
        RequestSeek = 1,
        RequestArrive = 2,
        RequestWait = 3,
        RequestSpreadOut = 4,
        RequestStandStill = 5,
    };
    int GetLocomotionRequest() const { return locomotionRequest_; }
    void SetLocomotionRequest(int request) { locomotionRequest_ = request; }
    // The request handed to the driver in the last move phase.
    int GetLastLocomotionRequest() const { return lastLocomotionRequest_; }
    LocoDriver* GetLocoDriver() const { return locoDriver_.get(); }
    // Replaces (and deletes) the driver.
    void SetLocoDriver(std::unique_ptr<LocoDriver> driver);
    // The move phase's unit for an agent that moves by itself this frame (a
    // request, no holding waypoint); null otherwise. Its work is
    // ComputeMove, its finish CommitMove.
    std::unique_ptr<pxpl::WorkUnit> CreateMoveWorkUnit();
    // The driver's operation for the request (parallel step).
    void ComputeMove();
    // Notes the request as the last one, applies the driver's state and
    // clears the request (serial step).
    void CommitMove();

    // --- per-frame forwards

    void CaptureEcho();
    void ComputeEchoSpace();
    // The surface tracker's floor placement.
    void AdjustHeightToFloor();

private:
    void WriteWaypoint(vq::Log& log, const Waypoint* waypoint) const;

    Vec3f position_;
    float heading_ = 0.0f;
    Vec3f velocity_;
    std::int32_t locomotionRequest_ = RequestNone;
    std::int32_t lastLocomotionRequest_ = RequestNone;
    std::unique_ptr<LocoDriver> locoDriver_;
    std::unique_ptr<SurfaceTracker> tracker_;
    std::shared_ptr<StackGroupTask> tasks_;
    float maxSpeedOnFloor_ = 1.34f;
    float desiredSpeed_ = 1.34f;
    float lookAheadDistance_ = 5.0f;
    AvatarActor* avatar_ = nullptr;
    AvatarActor* profileAvatar_ = nullptr;
    float radius_ = 0.25f;
    double height_ = 1.75;
    float personalSpace_ = 0.0f;
    std::int32_t activity_ = 0;
    float animationPhase_ = 0.0f;
    float distanceWalked_ = 0.0f;
    std::int32_t movementStandardOverride_ = kNoMovementStandardOverride;
    WalkableActor* currentFloor_ = nullptr;
    std::unique_ptr<Target> target_;
    DispatchDriver* activeDispatch_ = nullptr;
    std::unique_ptr<AgentEcho> echo_;
    Profile* profile_ = nullptr;
    std::shared_ptr<RoughRandomGenerator> random_;
    Waypoint* lastWaypoint_ = nullptr;
    std::int32_t lastWaypointChanges_ = 0;
    std::int32_t lastWaypointFrame_ = 0;
    Waypoint* targetWaypoint_ = nullptr;
    std::int32_t targetWaypointValue_ = -1;
    std::int32_t registeredWaypointId_ = -1;
    // Ordered by id, so every walk over them repeats from run to run.
    std::set<Token> tokens_;
    std::unique_ptr<Personality> personality_;
    std::shared_ptr<Color> assignedColor_;
    std::shared_ptr<Color> overrideColor_;
    std::unique_ptr<History> history_;
    std::vector<std::shared_ptr<AppliedActionRecord>> appliedActionRecords_;
    std::vector<std::shared_ptr<ActionCommand>> pendingActionCommands_;
    std::vector<std::shared_ptr<ActionLog>> actionLogs_;
    std::int32_t startFrame_ = -1;
    Actor* startActor_ = nullptr;
    PortalActor* initialGoal_ = nullptr;
    std::int32_t creatorId_ = -1;
    std::string creationLabel_;
    std::int32_t queueTime_ = 0;
    std::shared_ptr<Crowd> crowd_;
    Vec3f binnedPosition_;
    bool binned_ = false;
    Network* assignedNetwork_ = nullptr;
    Network* currentNetwork_ = nullptr;
    std::unique_ptr<AgentRecorder> recorder_;
    std::int32_t exitState_ = ExitNone;
    std::uint8_t moveStates_ = 0;
    std::uint8_t flags_ = 0;
};
