#pragma once

// A plain waypoint kind, a marshal that records what its waypoint asks of
// it, and a capacity source with set answers, for the waypoint tests.

#include "engine/agents/Agent.h"
#include "engine/network/Waypoint.h"
#include "engine/servers/CapacitySource.h"
#include "engine/servers/Marshal.h"
#include "engine/servers/Target.h"
#include "math/RandomGenerator.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace waypointtest {

// The base behaviour under the smallest concrete kind.
class PlainWaypoint : public Waypoint {
public:
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<PlainWaypoint>(); }
    int GetWaypointType() const override { return TypeChannel; }
};

// Keeps agents in admission order; an agent is ready while approaching or
// queuing (activity 1 to 3). Every call the waypoint makes that matters to
// its protocol is noted in calls, which a test may keep beyond the marshal.
class RecordingMarshal : public Marshal {
public:
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& calls = *journal;
    std::vector<Agent*> agents;
    ~RecordingMarshal() override { calls.push_back("deleted"); }
    float queuePosition = 0.0f;
    float distance = 7.5f;
    int issues = 0;

    void Init(const Settings& settings) override {
        calls.push_back(std::string("Init:") + (GetRandomGenerator() ? "random" : "none"));
        Marshal::Init(settings);
    }
    void Release() override { calls.push_back("Release"); }
    void RefreshQueue(const Clock& clock) override {
        calls.push_back("RefreshQueue");
        Marshal::RefreshQueue(clock);
    }
    void UpdateControllers(const Clock& clock) override {
        calls.push_back("UpdateControllers");
        Marshal::UpdateControllers(clock);
    }
    void RefreshAgents() override { calls.push_back("RefreshAgents"); }
    void SetRandomGenerator(std::shared_ptr<RandomGenerator> random) override {
        calls.push_back("SetRandomGenerator");
        Marshal::SetRandomGenerator(std::move(random));
    }
    void SetFloor(WalkableActor* floor) override {
        calls.push_back("SetFloor");
        Marshal::SetFloor(floor);
    }
    void SetToActor(Actor* actor) override {
        calls.push_back("SetToActor");
        Marshal::SetToActor(actor);
    }
    void SetAnchor(std::shared_ptr<Anchor> anchor) override {
        calls.push_back("SetAnchor");
        Marshal::SetAnchor(std::move(anchor));
    }
    void UpdateQueue(const Clock&, bool) override { queueCount_ = static_cast<int>(agents.size()); }
    int GetAgentCount() const override { return static_cast<int>(agents.size()); }
    void ForEachAgent(std::function<void(Agent*)> function) override {
        for (Agent* agent : agents) function(agent);
    }
    void CollectWorkUnits(pxpl::WorkUnitVector&) override { calls.push_back("CollectWorkUnits"); }
    float GetDistanceToHeadFromPoint(const Vec3f&) override { return distance; }
    float GetDistanceToHead(Agent*) override { return distance; }
    float GetDistanceFromWaypoint(const Waypoint&) override { return distance; }
    bool IsOccupiedBefore(float) override { return !agents.empty(); }
    std::unique_ptr<Target> CreateTarget(Agent*) override { return std::make_unique<Target>(); }
    float GetQueuePosition(Agent*) override { return queuePosition; }
    void CollectReadyAgents(std::vector<Agent*>& out) override {
        for (Agent* agent : agents) {
            if (IsAgentReady(agent)) out.push_back(agent);
        }
    }
    bool IsAgentReady(Agent* agent) override {
        return agent != nullptr && agent->GetActivityState() >= 1 && agent->GetActivityState() <= 3;
    }
    Agent* GetFirstAgent() override { return agents.empty() ? nullptr : agents.front(); }
    int CollectIssues(IssueSet&) override { return issues; }
    bool HasAgent(const Agent* agent) const override {
        return std::find(agents.begin(), agents.end(), agent) != agents.end();
    }
    void AddAgent(Agent* agent) override {
        calls.push_back("AddAgent:" + std::to_string(agent->GetID()));
        if (!HasAgent(agent)) agents.push_back(agent);
    }
    void RemoveAgent(Agent* agent) override {
        calls.push_back("RemoveAgent:" + std::to_string(agent->GetID()));
        agents.erase(std::remove(agents.begin(), agents.end(), agent), agents.end());
    }
    void AppendAgents(std::vector<Agent*>& out) override { out.insert(out.end(), agents.begin(), agents.end()); }
};

// Installs a recording marshal and answers it.
inline RecordingMarshal& InstallMarshal(Waypoint& waypoint) {
    auto marshal = std::make_unique<RecordingMarshal>();
    RecordingMarshal& installed = *marshal;
    waypoint.SetMarshal(std::move(marshal));
    installed.calls.clear();
    return installed;
}

class FixedCapacitySource : public CapacitySource {
public:
    FixedCapacitySource(bool limited, int total, int available)
        : limited_(limited), total_(total), available_(available) {}
    bool IsLimited() const override { return limited_; }
    std::int32_t GetTotalCapacity() const override { return total_; }
    std::int32_t GetAvailableCapacity() const override { return available_; }
    void SetAvailable(int available) { available_ = available; }

private:
    bool limited_;
    int total_;
    int available_;
};

}  // namespace waypointtest
