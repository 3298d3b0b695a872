#pragma once

#include "engine/network/Channel.h"

// The channel from a floor into a portal. Crossing agents are announced to
// the portal only; the floor gets no exit notice from it.
class PortalWaypoint : public Channel {
    PX_OBJECT_TABLE(PortalWaypoint, PortalWaypoint)

public:
    PortalWaypoint();
    ~PortalWaypoint() override;

    std::unique_ptr<SimObject> Clone() const override;
    bool Init(const Settings* settings) override;
    int GetWaypointType() const override { return TypePortal; }
    // Exit action, the waypoint's release, entry notice to the portal,
    // entry action; no exit notice to the floor.
    void ReleaseAgent(Agent* agent) override;
    void ReleaseFinishedAgents() override;
};
