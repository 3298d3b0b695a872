#pragma once

#include <vector>

class Agent;

// Puts an agent back onto the surface of its current floor after it moved in
// the horizontal plane: flat floors by their height, ramps, stairs and
// escalators by a vertical ray through the floor's mesh, elevator cars by
// the car's floor height. Only the agent's y changes. Stateless; every agent
// owns one.
//
// Track reads the floor's body and box but never refreshes the floor's edit
// handles (that writes the floor): the floor-height pass calls PrepareFloors
// once, before tracking its agents in parallel.
class SurfaceTracker {
public:
    SurfaceTracker() = default;
    virtual ~SurfaceTracker() = default;

    // Nothing without an agent or a current floor.
    virtual void Track(Agent* agent) const;

    // Refreshes the edit handles of each distinct current floor of the
    // agents once, in ascending floor id order.
    static void PrepareFloors(const std::vector<Agent*>& agents);
};
