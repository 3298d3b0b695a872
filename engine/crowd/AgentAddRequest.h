#pragma once

#include "math/Vec3f.h"

#include <memory>

class Agent;
class NetworkActor;

// One queued addition: the new agent (owned until the request is applied)
// and where it is to go.
struct AgentAddRequest {
    std::unique_ptr<Agent> agent;
    Vec3f position;
    float heading = 0.0f;
    // Not owned; null places on the walkable actor below the position.
    NetworkActor* actor = nullptr;
    // The request carries position and heading.
    bool hasPosition = false;
    // Placed on the actor, or on the floor found below the position.
    bool place = false;

    AgentAddRequest();
    AgentAddRequest(std::unique_ptr<Agent> newAgent, const Vec3f& at, float headingAt, NetworkActor* onActor,
                    bool withPosition, bool placed);
    AgentAddRequest(AgentAddRequest&&) noexcept;
    AgentAddRequest& operator=(AgentAddRequest&&) noexcept;
    ~AgentAddRequest();
};
