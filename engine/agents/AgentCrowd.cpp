#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/simulation/Clock.h"

#include <utility>

// The agent's side of its crowd: the clock it reads, the requests that let
// it leave, its place in the crowd's bins and its neighbour pass.

void Agent::SetCrowd(std::shared_ptr<Crowd> crowd) { crowd_ = std::move(crowd); }

const Clock& Agent::GetClock() const {
    if (crowd_) return crowd_->GetClock();
    static const Clock defaultClock;
    return defaultClock;
}

void Agent::ExitSimulation() {
    if (crowd_) crowd_->RequestExit(this);
    exitState_ = ExitExited;
}

void Agent::RemoveWithIssue(const std::shared_ptr<Issue>& issue) {
    if (crowd_) crowd_->RemoveAgentWithIssue(this, issue);
    exitState_ = ExitRemovedWithIssue;
}

void Agent::SetBinned(const Vec3f& position) {
    binnedPosition_ = position;
    binned_ = true;
}

void Agent::FindEchoNeighbours() { echo_->FindNeighbours(crowd_.get()); }
