#include "engine/locomotion/SurfaceTracker.h"

void SurfaceTracker::Track(Agent* agent) const {
    (void)agent;  // TODO(i42) the agent's members arrive with the agent class
}

void SurfaceTracker::PrepareFloors(const std::vector<Agent*>& agents) {
    (void)agents;  // TODO(i42) the agent's members arrive with the agent class
}
