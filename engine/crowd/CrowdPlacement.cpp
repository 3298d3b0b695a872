#include "engine/crowd/Crowd.h"

#include "engine/agents/Agent.h"
#include "engine/crowd/AgentAddRequest.h"
#include "engine/crowd/AgentMsgs.h"
#include "engine/locomotion/AgentEcho.h"
#include "model/ObjectDB.h"

#include <memory>
#include <utility>

void Crowd::QueueAddAgent(Agent* agent, NetworkActor* actor) {
    if (agent == nullptr) return;
    QueueRequest(AgentAddRequest(std::unique_ptr<Agent>(agent), Vec3f(0.0f, 0.0f, 0.0f), 0.0f, actor,
                                 actor == nullptr, true));
}

void Crowd::QueueAddAgentOnActorAt(Agent* agent, NetworkActor* actor, const Vec3f& position, float heading) {
    if (agent == nullptr) return;
    QueueRequest(AgentAddRequest(std::unique_ptr<Agent>(agent), position, heading, actor, true, true));
}

void Crowd::QueueAddAgentInScene(Agent* agent, const Vec3f& position, float heading) {
    if (agent == nullptr) return;
    QueueRequest(AgentAddRequest(std::unique_ptr<Agent>(agent), position, heading, nullptr, true, true));
}

void Crowd::QueueAddAgentAt(Agent* agent, const Vec3f& position, float heading) {
    if (agent == nullptr) return;
    QueueRequest(AgentAddRequest(std::unique_ptr<Agent>(agent), position, heading, nullptr, true, false));
}

void Crowd::QueueAddAgentAsIs(Agent* agent) {
    if (agent == nullptr) return;
    QueueRequest(AgentAddRequest(std::unique_ptr<Agent>(agent), Vec3f(), 0.0f, nullptr, false, false));
}

void Crowd::ApplyAddRequest(AgentAddRequest& request) {
    // TODO(i45): the full placement (actors, scene search, floor snap, names).
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    Agent* agent = request.agent.get();
    if (!db || agent == nullptr) return;
    if (request.hasPosition) {
        agent->SetPosition(request.position);
        agent->SetHeading(request.heading);
    }
    db->AddObject(std::move(request.agent));
    agent->SetCrowd(shared_from_this());
    if (!agent->Init(&GetSettings())) {
        DiscardAgent(agent);
        return;
    }
    agent->GetEcho().Capture(agent);
    BinAgent(agent);
    AgentAddMsg message(agent);
    db->SendMsg(message);
}

void Crowd::DiscardAgent(Agent* agent) {
    std::unique_ptr<SimObject> owned;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (db && db->GetObject(agent->GetID()) == agent) owned = db->DetachObject(agent);
    ++removedWithErrorsCount_;
    if (!owned) delete agent;
}

void Crowd::SnapToFloor(Agent*) {
    // TODO(i45): project onto a floor that is not flat.
}
