#pragma once

#include "core/WorkUnit.h"
#include "math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vq {
class Log;
}

class Actor;
class Agent;
class Anchor;
class Clock;
class Controller;
class IssueSet;
class ObstacleMap;
class RandomGenerator;
class Settings;
class Target;
class WalkableActor;
class Waypoint;

// Manages the agents that have one waypoint as their target: registers them,
// gives each a target and a move state, counts the queue, tells the waypoint
// which agents may go on to its processor and answers the distance, queue
// and cost questions of route choice. A gate controller and a priority
// controller may each refuse an agent. Exactly one waypoint owns a marshal;
// the marshal owns none of its agents.
//
// RefreshQueue and UpdateQueue run in per-waypoint work units in parallel
// with other waypoints; the work parts of CollectWorkUnits run in parallel
// with each other. Everything else runs on the simulation thread.
class Marshal {
public:
    // Flag bits.
    enum Flag : std::uint8_t {
        FlagAllowEarlyProcessing = 1u << 0,
        FlagHasDirection = 1u << 1,
        FlagSteeringEnabled = 1u << 2,
        FlagClearAreaForPriority = 1u << 3,
        FlagProcessorHasRoom = 1u << 4,
    };
    // Flags of a new marshal: early processing, area clearing for the
    // priority direction and processor room.
    static constexpr std::uint8_t kDefaultFlags =
        FlagAllowEarlyProcessing | FlagClearAreaForPriority | FlagProcessorHasRoom;

    // Activity states a marshal writes or reads on its agents.
    enum Activity : std::int32_t {
        ActivityNone = 0,
        ActivityApproaching = 1,
        ActivityQueuing = 2,
        ActivityHeld = 3,
        ActivityProcessing = 4,
        ActivityProcessed = 5,
    };

    // No pointers, counts and start frame 0, zero direction, no maximum
    // queue capacity (-1), kDefaultFlags.
    explicit Marshal(std::int32_t moveState = 0);
    Marshal(const Marshal&) = delete;
    Marshal& operator=(const Marshal&) = delete;
    virtual ~Marshal();

    // Stores the start frame of the run.
    virtual void Init(const Settings& settings);
    // Called before the waypoint clears, replaces or deletes the marshal.
    virtual void Release();
    // The joined count restarts, then UpdateQueue(clock, false).
    virtual void RefreshQueue(const Clock& clock);
    // Updates the gate, then the priority controller.
    virtual void UpdateControllers(const Clock& clock);
    virtual void RefreshAgents();
    // Seconds added to a route for the agent: the "Cost when closed" of each
    // controller that refuses it.
    virtual float GetControllerCost(Agent* agent);
    virtual int GetAgentCount() const = 0;
    // AppendAgents.
    virtual void GetAgents(std::vector<Agent*>& agents);
    virtual void ForEachAgent(std::function<void(Agent*)> function) = 0;
    virtual void SetRandomGenerator(std::shared_ptr<RandomGenerator> random);
    virtual void SetFloor(WalkableActor* floor);
    virtual void SetToActor(Actor* actor);
    virtual void SetAnchor(std::shared_ptr<Anchor> anchor);
    virtual void SetGateController(std::shared_ptr<Controller> controller);
    virtual void SetPriorityController(std::shared_ptr<Controller> controller);
    // IsGateOpenFor.
    virtual bool CanEnter(Agent* agent, int value);
    // False only when a gate controller refuses the agent.
    virtual bool IsGateOpenFor(Agent* agent);
    // AcceptsAgent.
    virtual bool IsUsableFor(Agent* agent, int value);
    virtual bool AcceptsAgent(Agent* agent);
    virtual void SetMoveState(int moveState);
    virtual void ClearDirection();
    // No direction when a component is NaN or all three are exactly 0.
    virtual void SetDirection(float x, float y, float z);
    // The floor's surface data, whoever asks; null without floor or surface.
    virtual ObstacleMap* GetFloorSurfaceData(int agentId);
    virtual void SetSteeringEnabled(bool enabled);
    // Agents ahead of this one; 0 here.
    virtual float GetQueuePosition(Agent* agent);
    // The queue count restarts at 0 here.
    virtual void UpdateQueue(const Clock& clock, bool force);
    virtual bool IsFull();
    // Agents that began queuing in the latest queue update.
    virtual int GetJoinedCount() const;
    // -1: no maximum.
    virtual void SetMaxQueueCapacity(int capacity);
    // Appends this marshal's per-agent work units.
    virtual void CollectWorkUnits(pxpl::WorkUnitVector& units) = 0;
    // Distance to the head; -1 when unknown.
    virtual float GetDistanceToHeadFromPoint(const Vec3f& point) = 0;
    virtual float GetDistanceToHead(Agent* agent) = 0;
    // From the other waypoint's anchor to the head.
    virtual float GetDistanceFromWaypoint(const Waypoint& waypoint) = 0;
    // Whether a registered agent the gate admits is nearer the head than
    // distance.
    virtual bool IsOccupiedBefore(float distance) = 0;
    // The target an admitted agent walks to (it owns it); may be none.
    virtual std::unique_ptr<Target> CreateTarget(Agent* agent) = 0;
    // Appends the agents that may go to the processor now.
    virtual void CollectReadyAgents(std::vector<Agent*>& agents) = 0;
    virtual bool IsAgentReady(Agent* agent) = 0;
    // False when the first refusing controller (gate before priority) keeps
    // refused agents committed: the waypoint then counts as blocked.
    virtual bool CheckControllers(Agent* agent);
    virtual Agent* GetFirstAgent() = 0;
    virtual void PrintState(vq::Log& log, const std::string& prefix) const;
    virtual void DumpImages(const std::string& directory, const std::string& prefix) const;
    // The number of issues added; none here.
    virtual int CollectIssues(IssueSet& issues);
    virtual bool HasAgent(const Agent* agent) const = 0;
    virtual void AddAgent(Agent* agent) = 0;
    virtual void RemoveAgent(Agent* agent) = 0;
    virtual void AppendAgents(std::vector<Agent*>& agents) = 0;

    // Registers the agent, gives it a new target and this marshal's move
    // state (the imposed nibble) and makes it approach (activity 1).
    void AdmitAgent(Agent* agent);
    // Clears the agent's target and activity, puts its driver's marshal
    // inputs back, then unregisters it.
    void ReleaseAgent(Agent* agent);
    // The latest of the start frame and the controllers' last changes.
    int GetEarliestFrame() const;
    // False only when a priority controller refuses the agent.
    bool IsPriorityOpenFor(Agent* agent);
    // Both the gate and the priority controller let the agent through.
    bool PassesControllers(Agent* agent);
    // IsGateWaitStyleYield comes with the wait styles.

    std::uint8_t GetFlags() const { return flags_; }
    void SetFlag(Flag flag, bool on);
    bool HasFlag(Flag flag) const { return (flags_ & flag) != 0; }
    bool GetAllowEarlyProcessing() const { return HasFlag(FlagAllowEarlyProcessing); }
    void SetAllowEarlyProcessing(bool allow) { SetFlag(FlagAllowEarlyProcessing, allow); }
    bool HasDirection() const { return HasFlag(FlagHasDirection); }
    bool IsSteeringEnabled() const { return HasFlag(FlagSteeringEnabled); }
    bool GetClearAreaForPriority() const { return HasFlag(FlagClearAreaForPriority); }
    void SetClearAreaForPriority(bool clear) { SetFlag(FlagClearAreaForPriority, clear); }
    bool GetProcessorHasRoom() const { return HasFlag(FlagProcessorHasRoom); }
    void SetProcessorHasRoom(bool room) { SetFlag(FlagProcessorHasRoom, room); }

    WalkableActor* GetFloor() const { return floor_; }
    Actor* GetToActor() const { return toActor_; }
    const std::shared_ptr<Anchor>& GetAnchor() const { return anchor_; }
    const std::shared_ptr<Controller>& GetGateController() const { return gateController_; }
    const std::shared_ptr<Controller>& GetPriorityController() const { return priorityController_; }
    bool HasGateController() const { return gateController_ != nullptr; }
    bool HasPriorityController() const { return priorityController_ != nullptr; }
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return random_; }
    int GetMoveState() const { return moveState_; }
    int GetQueueCount() const { return queueCount_; }
    int GetMaxQueueCapacity() const { return maxQueueCapacity_; }
    // Zero while no direction is set.
    Vec3f GetDirection() const;
    int GetStartFrame() const { return startFrame_; }

    // floor(start / dt + dt x 0.49999999) with dt = 1 / frameRate; 0 for a
    // frame rate below 1 and for a result that is no finite int.
    static int S_ComputeStartFrame(int frameRate, int startSeconds);

protected:
    WalkableActor* floor_ = nullptr;
    Actor* toActor_ = nullptr;
    std::shared_ptr<Anchor> anchor_;
    std::shared_ptr<Controller> gateController_;
    std::shared_ptr<Controller> priorityController_;
    std::int32_t moveState_ = 0;
    std::int32_t queueCount_ = 0;
    std::int32_t joinedCount_ = 0;
    std::uint8_t flags_ = kDefaultFlags;
    Vec3f direction_;
    std::int32_t maxQueueCapacity_ = -1;
    std::shared_ptr<RandomGenerator> random_;
    std::int32_t startFrame_ = 0;
};
