#pragma once

#include "core/WorkUnit.h"
#include "engine/network/WaypointEnums.h"
#include "model/ObjectTables.h"
#include "model/SimObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Agent;
class Anchor;
class CapacitySource;
class Channel;
class Clock;
class Connector;
class Controller;
class Crowd;
class FineRandomGenerator;
class IssueSet;
class Marshal;
class NetworkActor;
class ObstacleMap;
class Processor;
class WaitSpaceActor;

// A node of the compiled route network: agents that choose it register
// here, wait as pending until the marshal takes them, are served by the
// processor and released again. The actors' compile step creates the kinds
// (channels, servers, wait spaces, portals), wires them and files them in
// the run's store (object type 12, never saved).
//
// The waypoint owns its marshal and its processor; it always keeps a
// processor (a FreeProcessor from construction). Update and Init run per
// waypoint in parallel and touch only this waypoint, its marshal, processor
// and pending agents; everything else runs on the simulation thread. No
// locks.
class Waypoint : public SimObject, public px::WaypointEnums {
    PX_OBJECT_TABLE(Waypoint, Waypoint)

public:
    static constexpr int kObjectType = 12;

    // Defaults: bank 0, cost factors 1, sample interval and window 5, frame
    // rate 5, release when done, a FreeProcessor.
    Waypoint();
    ~Waypoint() override;

    // --- SimObject

    int GetObjectType() const override;
    // The waypoint type.
    int GetObjectSubType() const override;
    // Once per run: own generator, sampling, start frame, then the marshal
    // (generator, Init) and the processor (Init, generator). False, and left
    // uninitialised, outside a store.
    bool Init(const Settings* settings) override;
    // Resets the marshal and processor, drops the generator and the pending
    // agents.
    void Fini() override;
    // Waypoints are never copied.
    bool CopyFrom(const SimObject* other) override;
    bool CompileForSimulation(const Settings* settings) override;

    // --- own virtual operations

    virtual int GetWaypointType() const = 0;
    // Null except for channels.
    virtual Channel* AsChannel();
    virtual const Channel* AsChannel() const;
    // Seconds a refusing gate or priority controller adds; 0 without marshal.
    virtual float GetAccessPenalty(Agent* agent);
    virtual float GetProcessingCost() const;
    // Hands over pending agents, refreshes the marshal's queue and restarts
    // the per-frame counters. Runs in a per-waypoint work unit.
    virtual void Update(const Clock& clock, const Crowd* crowd);
    // Access controller, the marshal's controllers, hold controller.
    virtual void UpdateControllers(const Clock& clock);
    // Hands over pending agents, tells the marshal whether the processor has
    // room and collects its movement units.
    virtual void MoveAgents(const Clock& clock, pxpl::WorkUnitVector& units);
    // Samples releases, admits ready agents to the processor, updates it and
    // releases finished agents unless held. Nothing without marshal.
    virtual void ProcessAgents(const Clock& clock);
    // The marshal's map for the agent; null without marshal.
    virtual ObstacleMap* GetObstacleMap(int agentId);
    virtual bool HasController() const;
    virtual bool HasGateController() const;
    // Replaces the processor (the old one is reset and deleted) and gives
    // the new one the generator. Null is refused: a waypoint always keeps a
    // processor.
    virtual void SetProcessor(std::unique_ptr<Processor> processor);
    // The processor's flow rate when it limits flow, else -1.
    virtual float GetFlowRate(int grade) const;
    // GetFlowRate per metre of anchor width (as is without a usable width).
    virtual float GetFlowRatePerMetre(int grade) const;
    virtual void DumpState(vq::Log& log, const std::string& indent) const;
    // The marshal's images; nothing without marshal.
    virtual void DumpImages(const std::string& folder, const std::string& name) const;
    // Releases one agent (a held agent sent on): out of the processor, the
    // agent records this waypoint and loses its registration, counted.
    virtual void ReleaseAgent(Agent* agent);
    // Releases every finished agent of the processor.
    virtual void ReleaseFinishedAgents();
    // Called for each agent admitted to the processor, before it is added.
    virtual void OnProcessingStart(Agent* agent);

    // --- wiring (the actors' compile step and the kinds' Connect)

    void SetAnchor(std::shared_ptr<Anchor> anchor);
    // Also the marshal's floor (the actor as a walkable actor, else null).
    void SetFromActor(NetworkActor* actor);
    void SetToActor(NetworkActor* actor);
    // The old marshal is released and deleted; the new one gets the anchor,
    // floor, to actor and generator, in that order. Null removes it.
    void SetMarshal(std::unique_ptr<Marshal> marshal);
    void SetCapacitySource(std::shared_ptr<CapacitySource> source);
    // Each of these is handed to the marshal; nothing without one.
    void SetGateController(std::shared_ptr<Controller> controller);
    void SetPriorityController(std::shared_ptr<Controller> controller);
    void SetMarshalPriorityFlag(bool on);
    void SetAllowAgentsToProcessEarly(bool allow);
    void SetMarshalEnabled(bool enabled);
    void SetMarshalMoveState(int moveState);
    // Links a and b both ways, unlinking each one's former partner; b null
    // unlinks a and its partner.
    static void SetPartner(Waypoint* a, Waypoint* b);

    int GetBankID() const { return bankId_; }
    void SetBankID(int bankId) { bankId_ = bankId; }
    bool IsGroupedOrBanked() const { return bankId_ >= 1; }
    float GetQueueCostFactor() const { return queueCostFactor_; }
    void SetQueueCostFactor(float factor) { queueCostFactor_ = factor; }
    float GetOpposingFlowCostFactor() const { return opposingFlowCostFactor_; }
    void SetOpposingFlowCostFactor(float factor) { opposingFlowCostFactor_ = factor; }
    bool GetReleaseWhenDone() const { return (options_ & kReleaseWhenDone) != 0; }
    void SetReleaseWhenDone(bool release);
    const std::shared_ptr<Controller>& GetAccessController() const { return accessController_; }
    void SetAccessController(std::shared_ptr<Controller> controller);
    const std::shared_ptr<Controller>& GetHoldController() const { return holdController_; }
    void SetHoldController(std::shared_ptr<Controller> controller);

    Marshal* GetMarshal() const { return marshal_.get(); }
    Processor* GetProcessor() const { return processor_.get(); }
    const std::shared_ptr<Anchor>& GetAnchor() const { return anchor_; }
    NetworkActor* GetFromActor() const { return fromActor_; }
    NetworkActor* GetToActor() const { return toActor_; }
    Waypoint* GetPartner() const { return partner_; }
    const std::shared_ptr<FineRandomGenerator>& GetRandomGenerator() const { return random_; }

    // --- agents (from the agent's waypoint link)

    // An agent the marshal holds leaves the processor and the marshal
    // first; then it waits as pending (activity 0), once per id.
    void AddAgent(Agent* agent);
    // Pending or held by the marshal: taken out, activity 0. Otherwise
    // (also held by the processor alone) nothing changes.
    void RemoveAgent(Agent* agent);
    bool HasAgent(const Agent* agent) const;
    // An agent that no longer heads here (another target, or leaving the
    // run): out of pending, marshal and processor, whichever holds it.
    // RemoveAgent leaves a processor that alone holds it, which would then
    // keep an agent that went elsewhere or was deleted.
    void ForgetAgent(Agent* agent);
    // Ascending agent id.
    const std::map<int, Agent*>& GetPendingAgents() const { return pendingAgents_; }

    // --- queries (fixed answers without the part they read)

    int GetQueueCount() const;
    int GetQueueAndApproachCount() const;
    int GetApproachCount() const;
    // The marshal's queue position, rounded down.
    int GetAgentsAhead(Agent* agent) const;
    // -1 unless both the processor and the marshal's queue are limited.
    int GetRemainingCapacity() const;
    bool HasLimitedCapacity() const;
    int GetProcessedCount() const;
    float GetMeanProcessTime() const;
    // Agents released per second over the kept samples; 0 without samples
    // or frame rate.
    float GetReleaseRate() const;
    // -1 when unknown.
    float GetDistanceTo(Agent* agent) const;
    float GetDistanceTo(const Waypoint& other) const;
    float GetAnchorWidth() const;
    float GetAnchorElevation() const;
    // (The gate controller's wait style comes with the wait styles.)
    bool IsGateOpenFor(Agent* agent) const;
    bool IsBlockedForAgent(Agent* agent) const;
    bool CanAcceptAgent(Agent* agent) const;
    bool IsOccupied() const;
    // True without hold controller.
    bool IsHoldOpen() const;
    // While agents are held (release when done off, hold open): appends the
    // finished agents and answers how many.
    int CollectHeldAgents(std::vector<Agent*>& out) const;
    Connector* GetConnector() const;
    // The marshal's network issues; answers how many it added.
    int ReportIssues(IssueSet& issues) const;
    // Sums the queue counts of the listed wait spaces' waypoints.
    void CountWaitSpaceQueues();

    const std::vector<WaitSpaceActor*>& GetWaitSpaces() const { return waitSpaces_; }
    const std::vector<double>& GetWaitSpaceWeights() const { return waitSpaceWeights_; }
    unsigned GetWaitSpaceQueueCount() const { return waitSpaceQueueCount_; }

    // --- per-run counters

    int GetReleasedThisFrame() const { return releasedThisFrame_; }
    int GetReleasedInSample() const { return releasedInSample_; }
    const std::vector<int>& GetReleaseSamples() const { return releaseSamples_; }
    int GetSampleInterval() const { return sampleInterval_; }
    int GetSampleWindow() const { return sampleWindow_; }
    std::uint32_t GetStartFrame() const { return startFrame_; }
    std::uint32_t GetFrameRate() const { return frameRate_; }

    // The marshal's start frame (Marshal::S_ComputeStartFrame), 0 where that
    // is negative.
    static std::uint32_t S_ComputeStartFrame(int frameRate, int startSeconds);

protected:
    // Hands every pending agent, by ascending id, to the marshal. Without
    // marshal they stay pending.
    void TransferPendingAgents();
    // The to actor's object id, -1 without one.
    int GetToActorID() const;

private:
    static constexpr std::uint8_t kReleaseWhenDone = 0x1;

    // The marshal drops the agent (out of the processor first).
    void UnregisterFromMarshal(Agent* agent);
    // The agent records this waypoint and loses its registration.
    void MoveOn(Agent* agent);
    void CountRelease(int count);

    std::int32_t bankId_ = 0;
    std::unique_ptr<Marshal> marshal_;
    std::unique_ptr<Processor> processor_;
    std::shared_ptr<Anchor> anchor_;
    NetworkActor* fromActor_ = nullptr;
    NetworkActor* toActor_ = nullptr;
    float queueCostFactor_ = 1.0f;
    float opposingFlowCostFactor_ = 1.0f;
    std::shared_ptr<FineRandomGenerator> random_;
    std::map<int, Agent*> pendingAgents_;
    std::shared_ptr<Controller> accessController_;
    std::shared_ptr<Controller> holdController_;
    std::int32_t releasedThisFrame_ = 0;
    std::uint32_t waitSpaceQueueCount_ = 0;
    std::vector<WaitSpaceActor*> waitSpaces_;
    std::vector<double> waitSpaceWeights_;
    Waypoint* partner_ = nullptr;
    std::vector<std::int32_t> releaseSamples_;
    std::int32_t sampleInterval_ = 5;
    std::int32_t sampleWindow_ = 5;
    std::int32_t releasedInSample_ = 0;
    std::uint8_t options_ = kReleaseWhenDone;
    std::uint32_t startFrame_ = 0;
    std::uint32_t frameRate_ = 5;
};
