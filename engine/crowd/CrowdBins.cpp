#include "engine/crowd/Crowd.h"

#include "engine/agents/Agent.h"
#include "engine/crowd/AgentAddRequest.h"

// The crowd's spatial index over the agents' binned positions.

Crowd::~Crowd() {
    addRequests_.clear();
    pendingExits_.clear();
    pendingErrorRemovals_.clear();
    bins_.reset();
}

void Crowd::BinsDeleter::operator()(WorldBin*) const {
    // TODO(i45): delete the bins once the bin class lands.
}

void Crowd::Reset() {
    // TODO(i45): new empty bins once the bin class lands.
    issues_.clear();
    completedCount_ = 0;
    removedWithErrorsCount_ = 0;
}

void Crowd::EndUpdate(const std::vector<Agent*>&) {
    // TODO(i45): monitor figures, bins and phase 7.
    ProcessRequests();
}

void Crowd::BinAgent(Agent* agent) {
    // TODO(i45): insert into the bins.
    if (agent->IsOnVirtualFloor()) {
        agent->ClearBinned();
        return;
    }
    agent->SetBinned(agent->GetPosition());
}

void Crowd::UnbinAgent(Agent* agent) {
    // TODO(i45): remove from the bins.
    agent->ClearBinned();
}

void Crowd::GetAgentsInBox(const BoundingBoxImpl<Vec3f>&, std::vector<Agent*>&) const {
    // TODO(i45): the bins' answer.
}

void Crowd::GetAgentsInCylinder(const Vec3f&, float, float, std::vector<Agent*>&) const {
    // TODO(i45): the bins' answer, filtered.
}

void Crowd::GetAgentsInSphere(const Vec3f&, float, std::vector<Agent*>&) const {
    // TODO(i45): the bins' answer, filtered.
}

void Crowd::GetEchoesInBox(const BoundingBoxImpl<Vec3f>&, std::vector<AgentEcho*>&) const {
    // TODO(i45): the bins' answer.
}

void Crowd::GetEchoesInCylinder(const Vec3f&, float, float, std::vector<AgentEcho*>&) const {
    // TODO(i45): the bins' answer, filtered.
}

void Crowd::GetEchoesInSphere(const Vec3f&, float, std::vector<AgentEcho*>&) const {
    // TODO(i45): the bins' answer, filtered.
}
