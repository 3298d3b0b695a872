#pragma once

#include "math/Vec3f.h"

class Agent;
class NetworkActor;

// One queued addition to the crowd. The request owns its agent until the
// crowd's request phase applies it: from then on the agent belongs to the
// object store (added) or is deleted (discarded). Kept by value in the
// crowd's request list; whoever drops an unapplied request deletes its agent.
struct AgentAddRequest {
    // Never null in a queued request; not yet in any object store.
    Agent* agent = nullptr;
    // Start position and heading (radians), read only with hasPosition.
    Vec3f position;
    float heading = 0.0f;
    // The actor to place the agent on; not owned, may be null.
    NetworkActor* actor = nullptr;
    bool hasPosition = false;
    // Placed on the actor or, without one, on the walkable actor found
    // below the position.
    bool place = false;
};
