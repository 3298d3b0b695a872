#include "engine/agents/Agent.h"
#include "engine/agents/History.h"
#include "model/Zone.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WalkableActor.h"

bool NetworkActor::SkipsZones(const NetworkActor* other) const {
    return compiledZones_.empty() || (other != nullptr && other->GetID() == GetID());
}

void NetworkActor::AddAgents(const AgentList& agents, const NetworkActor* from) {
    if (!SkipsZones(from)) {
        for (const auto& entry : compiledZones_) entry.second->AddAgents(agents, from);
    }
    for (Agent* agent : agents) agent->SetCurrentFloor(nullptr);
}

void NetworkActor::RemoveAgents(const AgentList& agents, const NetworkActor* to) {
    if (!SkipsZones(to)) {
        for (const auto& entry : compiledZones_) entry.second->RemoveAgents(agents, to);
    }
    for (Agent* agent : agents) agent->SetCurrentFloor(nullptr);
}

// The zones' entry and exit actions join with the agent actions.

void NetworkActor::OnAgentsEntered(const AgentList& agents, const NetworkActor* from) { AddAgents(agents, from); }

void NetworkActor::OnAgentsExited(const AgentList& agents, const NetworkActor* to) { RemoveAgents(agents, to); }

void NetworkActor::OnAgentAppeared(Agent* agent) {
    if (agent == nullptr) return;
    AddAgents(AgentList{agent}, nullptr);
}

void NetworkActor::OnAgentRemoved(Agent* agent) {
    if (agent == nullptr) return;
    RemoveAgents(AgentList{agent}, nullptr);
}

// ------------------------------------------------------------ walkable actors

namespace {

bool IsElsewhere(const NetworkActor* other, const NetworkActor& self) {
    return other == nullptr || other->GetID() != self.GetID();
}

}  // namespace

void WalkableActor::AddAgents(const AgentList& agents, const NetworkActor* from) {
    NetworkActor::AddAgents(agents, from);
    const bool elsewhere = IsElsewhere(from, *this);
    for (Agent* agent : agents) {
        agent->SetCurrentFloor(this);
        if (elsewhere && agent->GetHistory() != nullptr) agent->GetHistory()->Add(GetID());
    }
    if (elsewhere) AddToPopulation(static_cast<int>(agents.size()));
}

void WalkableActor::RemoveAgents(const AgentList& agents, const NetworkActor* to) {
    if (IsElsewhere(to, *this)) AddToPopulation(-static_cast<int>(agents.size()));
    NetworkActor::RemoveAgents(agents, to);
}

bool WalkableActor::PlaceAgent(Agent* agent) {
    if (agent == nullptr) return false;
    Vec3f position;
    float heading = 0.0f;
    if (!FindAgentPlacement(position, heading)) return false;
    agent->SetPosition(position);
    agent->SetHeading(heading);
    return true;
}
