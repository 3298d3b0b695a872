#include "engine/network/PortalWaypoint.h"

#include "engine/servers/Processor.h"

#include <vector>

PortalWaypoint::PortalWaypoint() = default;

PortalWaypoint::~PortalWaypoint() { Channel::Fini(); }

std::unique_ptr<SimObject> PortalWaypoint::Clone() const { return std::make_unique<PortalWaypoint>(); }

bool PortalWaypoint::Init(const Settings* settings) {
    // Dropping the floor's approach map for a portal that no goal uses needs
    // the actors' goals, which the goal build adds later.
    return Channel::Init(settings);
}

void PortalWaypoint::ReleaseAgent(Agent* agent) {
    if (agent == nullptr) return;
    QueueExitAction(agent);
    Waypoint::ReleaseAgent(agent);
    NotifyEntered({agent});
    QueueEnterAction(agent);
}

void PortalWaypoint::ReleaseFinishedAgents() {
    if (GetProcessor() == nullptr) return;
    const std::vector<Agent*> agents = CopyFinishedAgents();
    for (Agent* agent : agents) QueueExitAction(agent);
    Waypoint::ReleaseFinishedAgents();
    NotifyEntered(agents);
    for (Agent* agent : agents) QueueEnterAction(agent);
}
