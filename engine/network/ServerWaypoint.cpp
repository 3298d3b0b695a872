#include "engine/network/ServerWaypoint.h"

#include "engine/agents/Agent.h"
#include "engine/events/ActionSource.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Marshal.h"
#include "engine/servers/Processor.h"
#include "model/actions/AgentAction.h"
#include "model/actors/NetworkActor.h"

#include <string>
#include <utility>
#include <vector>

ServerWaypoint::ServerWaypoint() { BindProcessor(); }

ServerWaypoint::~ServerWaypoint() {
    SetAnchor(nullptr);
    SetFromActor(nullptr);
    SetToActor(nullptr);
    ServerWaypoint::Fini();
    finishAction_.reset();
    exitAction_.reset();
}

std::unique_ptr<SimObject> ServerWaypoint::Clone() const { return std::make_unique<ServerWaypoint>(); }

void ServerWaypoint::Fini() {
    if (!IsInitialised()) return;
    Waypoint::Fini();
    exitAction_.reset();
}

int ServerWaypoint::GetWaypointType() const { return TypeServer; }

void ServerWaypoint::Update(const Clock& clock, const Crowd* crowd) {
    Waypoint::Update(clock, crowd);
    admittedWithoutWaiting_ = 0;
}

void ServerWaypoint::SetProcessor(std::unique_ptr<Processor> processor) {
    Waypoint::SetProcessor(std::move(processor));
    BindProcessor();
}

void ServerWaypoint::BindProcessor() {
    GetProcessor()->SetProcessedCallback([this](Agent* agent) { OnServiceFinished(agent); });
}

void ServerWaypoint::ReleaseAgent(Agent* agent) {
    Waypoint::ReleaseAgent(agent);
    if (agent != nullptr && exitAction_) agent->QueueAction(exitAction_, GetToActorID(), ActionSourceServerExit, "");
}

void ServerWaypoint::ReleaseFinishedAgents() {
    std::vector<Agent*> released;
    if (exitAction_) GetProcessor()->GetAllProcessedAgents(released);
    Waypoint::ReleaseFinishedAgents();
    if (!exitAction_) return;
    for (Agent* agent : released) agent->QueueAction(exitAction_, GetToActorID(), ActionSourceServerExit, "");
}

void ServerWaypoint::OnProcessingStart(Agent* agent) {
    if (agent == nullptr) return;
    const int state = agent->GetActivityState();
    if (state < Agent::ActivityQueueAdvancing || state > Agent::ActivityProcessed) ++admittedWithoutWaiting_;
}

void ServerWaypoint::Connect(NetworkActor* from, NetworkActor* server, std::shared_ptr<Anchor> anchor) {
    SetFromActor(from);
    SetToActor(server);
    SetAnchor(std::move(anchor));
    if (server == nullptr) return;
    SetMarshal(std::unique_ptr<Marshal>(server->CreateMarshal(this)));
    SetName((from != nullptr ? from->GetName() : std::string()) + "->" + server->GetName());
}

void ServerWaypoint::OnServiceFinished(Agent* agent) {
    if (agent != nullptr && finishAction_) {
        agent->QueueAction(finishAction_, GetToActorID(), ActionSourceServerProcessed, "");
    }
}

int ServerWaypoint::GetEnteredCount() const {
    return (GetMarshal() != nullptr ? GetMarshal()->GetJoinedCount() : 0) + admittedWithoutWaiting_;
}

void ServerWaypoint::SetExitAction(std::shared_ptr<AgentAction> action) { exitAction_ = std::move(action); }

void ServerWaypoint::SetFinishAction(std::shared_ptr<AgentAction> action) { finishAction_ = std::move(action); }
