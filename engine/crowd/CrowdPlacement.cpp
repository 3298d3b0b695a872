// The crowd's add requests: queueing them from any thread and applying them
// in the request phase (identity in the store, place, floor, crowd, name,
// initialisation, binning).

#include "engine/crowd/Crowd.h"

#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/AgentAddRequest.h"
#include "engine/crowd/AgentMsgs.h"
#include "engine/locomotion/AgentEcho.h"
#include "model/ObjectDB.h"
#include "model/PaddedNumberText.h"
#include "model/Settings.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WalkableActor.h"
#include "model/scene/Body.h"

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

namespace {

// How far below a point the scene search looks for a walkable surface.
constexpr float kSceneSearchReach = 1.0f;
// A floor whose box is lower than this counts as flat: agents keep their height.
constexpr float kFlatFloorHeight = 0.15f;

void Warn(const std::string& text) { GlobalLog << vq::Log::WARNING << text << std::endl; }

std::string Tr(const char* text) { return Translator::Translate("ctxAgentIssue", text); }

// A coordinate as a default-formatted stream writes a double.
std::string Coordinate(float value) {
    std::ostringstream out;
    out << static_cast<double>(value);
    return out.str();
}

// Whether the store's id index holds this very agent (not merely an object
// under its id, nor the agent as one whose id clashed).
bool IsIndexed(const ObjectDB& db, const Agent* agent) { return db.GetObject(agent->GetID()) == agent; }

}  // namespace

// ------------------------------------------------------------ queueing

void Crowd::QueueAddAgent(Agent* agent, NetworkActor* actor) {
    if (agent == nullptr) return;
    // Without an actor: on the walkable actor below the origin.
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

// ------------------------------------------------------------ applying

void Crowd::ApplyAddRequest(AgentAddRequest& request) {
    Agent* agent = request.agent.get();
    if (agent == nullptr) return;
    const std::shared_ptr<ObjectDB> db = GetObjectDB();

    // Identity: a negative id takes the store's next free id, a null GlobalID
    // a new one; the store's counter passes a kept id; ObjectAddMsg goes out.
    // From here the store owns the agent.
    db->AddObject(std::move(request.agent));
    if (!IsIndexed(*db, agent)) {
        // Its kept id belongs to another object (the store warned): it is in
        // no table, so it could never take part in a frame.
        Warn(FillPlaceholders(Tr("Internal error: Unable to add agent %1"), {std::to_string(agent->GetID())}));
        DiscardAgent(agent);
        return;
    }

    NetworkActor* actor = request.actor;
    if (request.place) {
        if (actor != nullptr) {
            if (request.hasPosition) {
                agent->SetPosition(request.position);
                agent->SetHeading(request.heading);
            } else if (!actor->PlaceAgent(agent)) {
                Warn(FillPlaceholders(Tr("Unable to find clear space for agent on actor %1"), {actor->GetName()}));
                DiscardAgent(agent);
                return;
            }
        } else {
            agent->SetPosition(request.position);
            agent->SetHeading(request.heading);
            actor = FindWalkableBelow(request.position);
            if (actor == nullptr) {
                const Vec3f& p = request.position;
                Warn(FillPlaceholders(Tr("Unable to place agent in scene: could not find object near (%1,%2,%3)"),
                                      {Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)}));
                DiscardAgent(agent);
                return;
            }
        }
        agent->SetStartActor(actor);
        // The actor takes the agent in (its zones' enter actions) and sets
        // its floor: a walkable actor itself, a portal its own floor.
        actor->OnAgentAppeared(agent);
        SnapToFloor(agent);
    } else if (request.hasPosition) {
        agent->SetPosition(request.position);
        agent->SetHeading(request.heading);
    }

    agent->SetCrowd(shared_from_this());
    agent->SetObjectName(Translator::Translate("ctxDefault", "Agent") + FormatPaddedInt(agent->GetID(), 6, '0'));

    if (!agent->Init(&GetSettings())) {
        Warn(FillPlaceholders(Tr("Internal error: Unable to add agent %1"), {std::to_string(agent->GetID())}));
        // It entered an actor above: it leaves again, so the floor's
        // population and zones do not count an agent that never ran.
        if (request.place) {
            if (WalkableActor* floor = agent->GetCurrentFloor()) floor->OnAgentRemoved(agent);
        }
        DiscardAgent(agent);
        return;
    }
    // Others see it in the very next neighbour pass.
    agent->GetEcho().Capture(agent);
    BinAgent(agent);
    AgentAddMsg message(agent);
    db->SendMsg(message);
}

NetworkActor* Crowd::FindWalkableBelow(const Vec3f& position) const {
    // Ascending id, and a later actor wins only when strictly nearer, so
    // ties go to the lower id.
    WalkableActor* best = nullptr;
    float bestDistance = 0.0f;
    for (WalkableActor* walkable : GetObjectDB()->GetTable<WalkableActor>()) {
        float distance = 0.0f;
        if (!walkable->HasSurfaceBelow(position, kSceneSearchReach, distance) || !(distance >= 0.0f)) continue;
        if (best == nullptr || distance < bestDistance) {
            best = walkable;
            bestDistance = distance;
        }
    }
    return best;
}

void Crowd::DiscardAgent(Agent* agent) {
    if (agent == nullptr) return;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    std::unique_ptr<SimObject> owned;
    if (IsIndexed(*db, agent)) {
        owned = db->DetachObject(agent);
    } else if (!db->Holds(agent)) {
        owned.reset(agent);
    }
    // Otherwise the store keeps it among the objects whose id clashed and
    // deletes it itself; another object under its id is left alone.
    ++removedWithErrorsCount_;
    owned.reset();
}

void Crowd::SnapToFloor(Agent* agent) {
    const WalkableActor* floor = agent->GetCurrentFloor();
    if (floor == nullptr) return;
    const Body* body = floor->GetBody();
    if (body == nullptr || body->GetGeometryCount() == 0) return;
    floor->UpdateHandles();
    const Body::Boxf box = body->GetBoundingBoxf();
    // A flat floor (or an empty box) leaves the height as given.
    if (!(box.max.y - box.min.y >= kFlatFloorHeight)) return;
    Vec3f hit;
    if (floor->ProjectOntoSurface(agent->GetPosition(), hit)) agent->SetPosition(hit);
}
