#pragma once

#include "engine/servers/Marshal.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace geometry {
class PipeGeometry;
}

// A marshal without a physical queue: agents wait where they are (placed
// once at a random point of the anchor line unless placing is off), every
// registered agent counts as queuing and as being at the head, and they go
// to the processor in admission order as soon as the controllers let them.
// It steers nobody and adds no work unit.
class VirtualMarshal : public Marshal {
public:
    // Move state 0, no agents, an empty line, agents placed.
    VirtualMarshal();
    ~VirtualMarshal() override;

    // Placed agents that approach, queue or are held: queuing (2) while the
    // controllers let them pass, else held (3).
    void RefreshAgents() override;
    int GetAgentCount() const override;
    // In admission order.
    void ForEachAgent(std::function<void(Agent*)> function) override;
    // Also lays the line through the anchor's points.
    void SetAnchor(std::shared_ptr<Anchor> anchor) override;
    // Every registered agent counts as queuing.
    void UpdateQueue(const Clock& clock, bool force) override;
    // Adds nothing: places the agents not placed yet and sets every agent's
    // current move state, at once.
    void CollectWorkUnits(pxpl::WorkUnitVector& units) override;
    // Horizontal distance to the anchor's centroid; -1 without an anchor.
    float GetDistanceToHeadFromPoint(const Vec3f& point) override;
    // 0: every agent is at the head.
    float GetDistanceToHead(Agent* agent) override;
    // Between the two anchors' centroids; -1 when either has none.
    float GetDistanceFromWaypoint(const Waypoint& waypoint) override;
    // Any registered agent, whatever the distance.
    bool IsOccupiedBefore(float distance) override;
    // None: agents wait where they stand.
    std::unique_ptr<Target> CreateTarget(Agent* agent) override;
    // The ready agents in admission order.
    void CollectReadyAgents(std::vector<Agent*>& agents) override;
    // Approaching, queuing or held, and let through by the controllers.
    bool IsAgentReady(Agent* agent) override;
    // Always false: the waypoint counts every agent as blocked.
    bool CheckControllers(Agent* agent) override;
    Agent* GetFirstAgent() override;
    void PrintState(vq::Log& log, const std::string& prefix) const override;
    // By id.
    bool HasAgent(const Agent* agent) const override;
    // Once per id, at the end of the admission order.
    void AddAgent(Agent* agent) override;
    void RemoveAgent(Agent* agent) override;
    void AppendAgents(std::vector<Agent*>& agents) override;

    bool GetPlaceAgents() const { return placeAgents_; }
    void SetPlaceAgents(bool place) { placeAgents_ = place; }
    // Whether the agent with this id has been placed (false when unknown).
    bool IsPlaced(int agentId) const;
    const geometry::PipeGeometry& GetLine() const { return *line_; }

private:
    struct Entry {
        Agent* agent = nullptr;
        bool placed = false;
    };

    std::vector<Agent*> agents_;
    std::unordered_map<int, Entry> entries_;
    std::unique_ptr<geometry::PipeGeometry> line_;
    bool placeAgents_ = true;
};
