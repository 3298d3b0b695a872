#include "engine/agents/Agent.h"

#include "core/Logger.h"
#include "core/Translator.h"
#include "engine/network/Waypoint.h"
#include "engine/simulation/Clock.h"
#include "model/actors/NetworkActor.h"

#include <cstdint>

// The agent's side of the route network: the waypoint it was last handed to
// and the one it is registered with and heading for.

namespace {

// Another waypoint object of the same id counts as the current one; waypoints
// without an id (-1) are told apart by object only.
bool IsSameWaypoint(const Waypoint* a, const Waypoint* b) {
    if (a == b) return true;
    return a != nullptr && b != nullptr && a->GetID() >= 0 && a->GetID() == b->GetID();
}

// The old target lets the agent go wherever it holds it, its processor
// included (an agent it serves no longer heads for it, and one leaving the
// run must not stay behind in it). A registration naming it ends even when it
// let the agent go on its own: a stale one would keep the agent from ever
// moving by itself again.
void Leave(Agent* agent, Waypoint* old, std::int32_t& registeredId) {
    if (old == nullptr) return;
    old->ForgetAgent(agent);
    if (old->GetID() == registeredId) registeredId = -1;
}

}  // namespace

void Agent::SetLastWaypoint(Waypoint* waypoint) {
    ++lastWaypointChanges_;
    lastWaypoint_ = waypoint;
    lastWaypointFrame_ = waypoint != nullptr ? GetClock().GetCurrentFrame() : 0;
}

void Agent::SetTargetWaypoint(Waypoint* waypoint, int value) {
    if (IsSameWaypoint(waypoint, targetWaypoint_)) return;
    Leave(this, targetWaypoint_, registeredWaypointId_);
    targetWaypoint_ = waypoint;
    targetWaypointValue_ = value;
    if (waypoint != nullptr) {
        waypoint->AddAgent(this);
        registeredWaypointId_ = waypoint->GetID();
    }
}

void Agent::ReleaseTargetWaypoint() {
    if (targetWaypoint_ == nullptr) return;
    Leave(this, targetWaypoint_, registeredWaypointId_);
    targetWaypoint_ = nullptr;
    targetWaypointValue_ = -1;
}

void Agent::WriteWaypoint(vq::Log& log, const Waypoint* waypoint) const {
    if (waypoint == nullptr) {
        log.WriteText(Translator::Translate("ctxDefault", "<null>"));
        return;
    }
    log << "[" << waypoint->GetID() << ":" << static_cast<const void*>(waypoint->GetFromActor()) << "->"
        << static_cast<const void*>(waypoint->GetToActor()) << "]";
}
