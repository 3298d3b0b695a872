#pragma once

#include "engine/ProjectUser.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class Agent;
class AgentEcho;
class Clock;
class Issue;
class IssueSet;
class NetworkActor;
class SimulationPerformanceMonitor;
class WorldBin;
struct AgentAddRequest;

// The agents of one running simulation. Agents join and leave only at the
// two request phases of a frame (start and end), on the simulation thread;
// any thread may ask for an addition or a removal, which is queued under the
// crowd's lock. Between the request phases the crowd runs the per-agent
// passes that fill every echo, pushes overlapping agents apart, sets them on
// their floors and answers spatial queries over the positions binned at the
// end of the previous frame.
class Crowd : public ProjectUser, public std::enable_shared_from_this<Crowd> {
public:
    // Phase ids under which the crowd's work is timed.
    enum Phase : int {
        PhaseRequests = 6,
        PhaseBins = 7,
        PhaseCaptureEchoes = 8,
        PhaseEchoSpace = 9,
        PhaseEchoNeighbours = 10,
        PhaseConflicts = 19,
        PhaseFloorHeight = 20,
    };

    // Stores the project and the simulation's clock; no bins until Reset.
    Crowd(Project* project, std::shared_ptr<Clock> clock);
    ~Crowd() override;
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // New empty bins, no issues, both counts 0; requests and removal maps stay.
    void Reset();
    // Deletes the agents of pending additions and forgets pending removals
    // (their agents stay in the store). Takes no lock.
    void Clear();

    // --- per-frame entry points (simulation thread)

    // Phases 6, 8, 9, 10, then the mean density: applies the queued
    // requests and appends the store's agents (ascending id) to agents.
    void StartUpdateAndGetAgents(std::vector<Agent*>& agents);
    // Phases 19 (push overlapping agents apart) and 20 (floor height).
    void ResolveConflicts(const std::vector<Agent*>& agents);
    // The monitor's figures, then phases 6 and 7 (bins rebuilt).
    void EndUpdate(const std::vector<Agent*>& agents);
    // Phase 6: additions in queue order, then exits and error removals.
    void ProcessRequests();

    // --- requests (any thread); a null agent is ignored

    // On the actor, placed by it (a null actor: on the floor below the origin).
    void QueueAddAgent(Agent* agent, NetworkActor* actor);
    // On the actor at the position.
    void QueueAddAgentOnActorAt(Agent* agent, NetworkActor* actor, const Vec3f& position, float heading);
    // On the walkable actor found below the position.
    void QueueAddAgentInScene(Agent* agent, const Vec3f& position, float heading);
    // At the position, on no actor.
    void QueueAddAgentAt(Agent* agent, const Vec3f& position, float heading);
    // Where it stands.
    void QueueAddAgentAsIs(Agent* agent);

    // Queues a normal exit; cancels a pending error removal of the agent.
    void RequestExit(Agent* agent);
    // Queues a removal with the issue; cancels a pending exit of the agent.
    void RemoveAgentWithIssue(Agent* agent, const std::shared_ptr<Issue>& issue);
    // Keeps an issue for the simulation; a null issue is ignored.
    void AddIssue(const std::shared_ptr<Issue>& issue);

    // --- issues (simulation thread)

    bool HasIssues() const;
    // Hands the issues over, ordered by the id of the agent that raised them
    // (issues of no agent first), each agent's in the order it raised them,
    // so the order does not depend on which worker thread got the lock first.
    void TakeIssues(IssueSet& issues);

    // --- spatial queries over the binned positions (safe in parallel passes)

    // The agents binned inside box, appended to out in the bins' order.
    void GetAgentsInBox(const BoundingBoxImpl<Vec3f>& box, std::vector<Agent*>& out) const;
    // Of the binned agents in the cylinder's box, those whose current
    // position lies within halfHeight of centre in y and strictly inside
    // radius in x-z.
    void GetAgentsInCylinder(const Vec3f& centre, float radius, float halfHeight, std::vector<Agent*>& out) const;
    // Of the binned agents in the sphere's box, those strictly closer than radius.
    void GetAgentsInSphere(const Vec3f& centre, float radius, std::vector<Agent*>& out) const;
    void GetEchoesInBox(const BoundingBoxImpl<Vec3f>& box, std::vector<AgentEcho*>& out) const;
    // As the agent queries, testing the echoes' positions.
    void GetEchoesInCylinder(const Vec3f& centre, float radius, float halfHeight,
                             std::vector<AgentEcho*>& out) const;
    void GetEchoesInSphere(const Vec3f& centre, float radius, std::vector<AgentEcho*>& out) const;

    // --- state

    const std::shared_ptr<Clock>& GetClockHandle() const { return clock_; }
    const Clock& GetClock() const { return *clock_; }
    SimulationPerformanceMonitor* GetMonitor() const { return monitor_; }
    void SetMonitor(SimulationPerformanceMonitor* monitor) { monitor_ = monitor; }
    // Null before the first Reset.
    const WorldBin* GetBins() const { return bins_.get(); }
    int GetCompletedCount() const { return completedCount_; }
    int GetRemovedWithErrorsCount() const { return removedWithErrorsCount_; }
    double GetMeanDensity() const { return meanDensity_; }
    // Read under the lock.
    std::size_t GetPendingAddCount() const;
    std::size_t GetPendingExitCount() const;
    std::size_t GetPendingErrorRemovalCount() const;

protected:
    // Times the call under the phase id when there is a monitor, else just
    // calls it; items answers the number of items handled.
    void RunPhase(int phase, const std::function<std::int64_t()>& items);
    // Leaves an agent on a virtual floor out of the bins (binned flag clear);
    // else bins it at its position and remembers that position.
    void BinAgent(Agent* agent);
    // Takes a binned agent out at its binned position.
    void UnbinAgent(Agent* agent);
    // The exits, then the error removals, each by ascending id.
    void ProcessRemovals();
    // Lets the floor go of the agent, applies its last actions, tells the
    // listeners, unbins it, detaches it from the store and deletes it.
    void RemoveAgent(Agent* agent);

    // --- placement (bodies in CrowdPlacement.cpp)

    // Gives the agent its identity in the store, places it, binds it to the
    // crowd, names and initialises it; a failure discards it.
    void ApplyAddRequest(AgentAddRequest& request);
    // Takes a failed agent out of the store (when it got in), counts it as
    // removed with errors and deletes it.
    void DiscardAgent(Agent* agent);
    // Projects the agent onto its floor's surface unless the floor is flat.
    void SnapToFloor(Agent* agent);

    // --- conflicts and floor height (bodies in CrowdConflicts.cpp)

public:
    // The serial push of overlapping pairs (phase 19's work).
    void SeparateAgents(const std::vector<Agent*>& agents);
    // How far the agent may be pushed along direction this frame, at most wanted.
    float GetFreeMoveDistance(const Agent* agent, Vec3f direction, float wanted) const;

protected:
    // Phase 20's work: every agent's tracker sets it on its floor (parallel).
    void AdjustHeightToFloor(const std::vector<Agent*>& agents) const;

private:
    // One kept issue with the id of the agent that raised it (-1: none).
    struct RaisedIssue {
        int agentId;
        std::shared_ptr<Issue> issue;
    };

    void QueueRequest(AgentAddRequest&& request);
    // The store's agents (ascending id) appended to agents; the count.
    std::int64_t AppendStoreAgents(std::vector<Agent*>& agents) const;
    // The per-agent passes of phases 8 to 10 and 20.
    void ForEachAgent(std::vector<Agent*>::const_iterator first, std::vector<Agent*>::const_iterator last,
                      void (*pass)(Agent*)) const;

    // Deletes the bins where their class is known, so users of this header
    // need not know it.
    struct BinsDeleter {
        void operator()(WorldBin* bins) const;
    };

    std::unique_ptr<WorldBin, BinsDeleter> bins_;
    std::shared_ptr<Clock> clock_;
    mutable std::mutex lock_;
    std::vector<AgentAddRequest> addRequests_;
    std::map<int, Agent*> pendingExits_;
    std::map<int, Agent*> pendingErrorRemovals_;
    std::vector<RaisedIssue> issues_;
    std::int32_t completedCount_ = 0;
    std::int32_t removedWithErrorsCount_ = 0;
    double meanDensity_ = 0.0;
    SimulationPerformanceMonitor* monitor_ = nullptr;
    // Phase 6's copies, kept so their capacity outlives the frame.
    std::vector<AgentAddRequest> applying_;
    std::vector<Agent*> exiting_;
    std::vector<Agent*> failing_;

    // --- placement and conflicts (CrowdPlacement.cpp, CrowdConflicts.cpp)
    // The walkable actor nearest below the position within a metre (ties:
    // the lower id), or null.
    NetworkActor* FindWalkableBelow(const Vec3f& position) const;
    // The conflict pass's handled set (an open-addressed table of agent
    // ids, -1 free) and candidates, kept so the pass does not allocate.
    std::vector<std::int32_t> handledSlots_;
    std::vector<Agent*> conflictCandidates_;
};
