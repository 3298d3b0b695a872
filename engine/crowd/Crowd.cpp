#include "engine/crowd/Crowd.h"

#include "attributes/AttributeData.h"
#include "attributes/Issue.h"
#include "attributes/IssueSet.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/AgentAddRequest.h"
#include "engine/crowd/AgentMsgs.h"
#include "engine/simulation/Clock.h"
#include "engine/simulation/SimulationPerformanceMonitor.h"
#include "model/ObjectDB.h"
#include "model/actors/WalkableActor.h"

#include <algorithm>
#include <utility>

namespace {

// The agent an issue was raised for, by the id agents' issues carry; -1
// for issues of no agent.
int RaiserOf(const Issue& issue) {
    if (!issue.HasData("AgentID")) return -1;
    return issue.GetData("AgentID").GetInt();
}

}  // namespace

Crowd::Crowd(Project* project, std::shared_ptr<Clock> clock) : ProjectUser(project), clock_(std::move(clock)) {}

void Crowd::Clear() {
    addRequests_.clear();
    pendingExits_.clear();
    pendingErrorRemovals_.clear();
}

// ------------------------------------------------------------ frame

void Crowd::StartUpdateAndGetAgents(std::vector<Agent*>& agents) {
    ProcessRequests();

    // Captures stay within what a std::function holds without allocating.
    struct Frame {
        std::vector<Agent*>* agents;
        std::ptrdiff_t first;
        std::int64_t Count() const { return static_cast<std::int64_t>(agents->size()) - first; }
        std::vector<Agent*>::iterator Begin() const { return agents->begin() + first; }
    } frame{&agents, static_cast<std::ptrdiff_t>(agents.size())};

    RunPhase(PhaseCaptureEchoes, [this, &frame] {
        AppendStoreAgents(*frame.agents);
        ForEachAgent(frame.Begin(), frame.agents->end(), [](Agent* agent) { agent->CaptureEcho(); });
        return frame.Count();
    });
    RunPhase(PhaseEchoSpace, [this, &frame] {
        ForEachAgent(frame.Begin(), frame.agents->end(), [](Agent* agent) { agent->ComputeEchoSpace(); });
        return frame.Count();
    });
    RunPhase(PhaseEchoNeighbours, [this, &frame] {
        ForEachAgent(frame.Begin(), frame.agents->end(), [](Agent* agent) { agent->FindEchoNeighbours(); });
        return frame.Count();
    });

    // Summed serially in list order, so the figure repeats whatever the
    // thread count.
    double sum = 0.0;
    for (const Agent* agent : agents) sum += static_cast<double>(agent->GetLevelOfService().density);
    meanDensity_ = agents.empty() ? 0.0 : sum / static_cast<double>(agents.size());
}

void Crowd::ProcessRequests() {
    std::int64_t n = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        n = static_cast<std::int64_t>(addRequests_.size() + pendingExits_.size() + pendingErrorRemovals_.size());
    }
    RunPhase(PhaseRequests, [this, n] {
        {
            std::lock_guard<std::mutex> guard(lock_);
            applying_.swap(addRequests_);
        }
        // Requests queued while these apply wait for the next phase 6.
        for (AgentAddRequest& request : applying_) ApplyAddRequest(request);
        applying_.clear();
        ProcessRemovals();
        return n;
    });
}

void Crowd::ProcessRemovals() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (const auto& entry : pendingExits_) exiting_.push_back(entry.second);
        pendingExits_.clear();
        for (const auto& entry : pendingErrorRemovals_) failing_.push_back(entry.second);
        pendingErrorRemovals_.clear();
    }
    for (Agent* agent : exiting_) {
        RemoveAgent(agent);
        ++completedCount_;
    }
    exiting_.clear();
    for (Agent* agent : failing_) {
        RemoveAgent(agent);
        ++removedWithErrorsCount_;
    }
    failing_.clear();
}

void Crowd::RemoveAgent(Agent* agent) {
    WalkableActor* floor = agent->GetCurrentFloor();
    if (floor != nullptr) floor->OnAgentsExited(NetworkActor::AgentList{agent}, nullptr);
    agent->ApplyPendingActions();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (db) {
        AgentRemoveMsg message(agent, floor);
        db->SendMsg(message);
    }
    // No waypoint may keep the agent past this phase.
    agent->ReleaseTargetWaypoint();
    UnbinAgent(agent);
    agent->SetCrowd(nullptr);
    {
        // A request made for the agent while it was leaving (its last
        // actions, its floor's exit actions) would name a deleted agent at
        // the next phase 6.
        std::lock_guard<std::mutex> guard(lock_);
        pendingExits_.erase(agent->GetID());
        pendingErrorRemovals_.erase(agent->GetID());
    }
    std::unique_ptr<SimObject> owned;
    if (db) owned = db->DetachObject(agent);
    if (!owned) delete agent;
}

// ------------------------------------------------------------ requests

void Crowd::RequestExit(Agent* agent) {
    if (agent == nullptr) return;
    std::lock_guard<std::mutex> guard(lock_);
    pendingExits_[agent->GetID()] = agent;
    pendingErrorRemovals_.erase(agent->GetID());
}

void Crowd::RemoveAgentWithIssue(Agent* agent, const std::shared_ptr<Issue>& issue) {
    if (agent == nullptr) return;
    std::lock_guard<std::mutex> guard(lock_);
    pendingErrorRemovals_[agent->GetID()] = agent;
    if (issue) issues_.push_back(RaisedIssue{agent->GetID(), issue});
    pendingExits_.erase(agent->GetID());
}

void Crowd::AddIssue(const std::shared_ptr<Issue>& issue) {
    if (!issue) return;
    const int raiser = RaiserOf(*issue);
    std::lock_guard<std::mutex> guard(lock_);
    issues_.push_back(RaisedIssue{raiser, issue});
}

bool Crowd::HasIssues() const {
    std::lock_guard<std::mutex> guard(lock_);
    return !issues_.empty();
}

void Crowd::TakeIssues(IssueSet& issues) {
    std::lock_guard<std::mutex> guard(lock_);
    // Stable: one agent's issues come from one thread at a time, in the
    // order it raised them.
    std::stable_sort(issues_.begin(), issues_.end(),
                     [](const RaisedIssue& a, const RaisedIssue& b) { return a.agentId < b.agentId; });
    for (const RaisedIssue& raised : issues_) issues.AddIssue(raised.issue);
    issues_.clear();
}

std::size_t Crowd::GetPendingAddCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return addRequests_.size();
}

std::size_t Crowd::GetPendingExitCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return pendingExits_.size();
}

std::size_t Crowd::GetPendingErrorRemovalCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return pendingErrorRemovals_.size();
}

void Crowd::QueueRequest(AgentAddRequest&& request) {
    std::lock_guard<std::mutex> guard(lock_);
    addRequests_.push_back(std::move(request));
}

// ------------------------------------------------------------ phases

void Crowd::RunPhase(int phase, const std::function<std::int64_t()>& items) {
    if (monitor_ != nullptr) {
        monitor_->TimeComponent(phase, items);
    } else {
        items();
    }
}

std::int64_t Crowd::AppendStoreAgents(std::vector<Agent*>& agents) const {
    const ObjectDB* db = GetObjectDB().get();
    return db != nullptr ? db->AppendAgents(agents) : 0;
}
