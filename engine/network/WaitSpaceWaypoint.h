#pragma once

#include "engine/network/Waypoint.h"

#include <functional>
#include <memory>
#include <vector>

// The waypoint of a wait space: agents wait there under the wait space's
// marshal. It measures how crowded the wait space is (the mean level of
// service of the agents in it) and visits the agents that really stand
// inside its walkable area.
class WaitSpaceWaypoint : public Waypoint {
    PX_OBJECT_TABLE(WaitSpaceWaypoint, WaitSpaceWaypoint)

public:
    WaitSpaceWaypoint();
    ~WaitSpaceWaypoint() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetWaypointType() const override;
    void Update(const Clock& clock, const Crowd* crowd) override;

    // Stores the wait space, then from (the floor), the wait space and the
    // anchor; the wait space makes the marshal and the waypoint is named
    // "<floor>-><wait space>". The actors' channel lists are left alone.
    void Connect(NetworkActor* floor, WaitSpaceActor* waitSpace, std::shared_ptr<Anchor> anchor);

    // True when the wait space has no surface data, else whether its map
    // holds the agent's position in its walkable area.
    bool IsAgentOnWaitSpace(const Agent* agent) const;
    // The marshal's agents (in its order) that stand on the wait space;
    // nothing without marshal.
    void ForEachAgentOnWaitSpace(std::function<void(const Agent*)> function) const;

    WaitSpaceActor* GetWaitSpace() const { return waitSpace_; }
    // Mean level-of-service value of the agents in the wait space.
    double GetMeanDensity() const { return meanDensity_; }

    // The store's waypoint of the wait space; null when it has none.
    static WaitSpaceWaypoint* S_FindFor(const WaitSpaceActor* waitSpace);

private:
    // Mean density of the agents in the box around the wait space that
    // stand on the floor (and on the wait space's map when it has one):
    // their mean when more than one counts, else the sum.
    double MeasureMeanDensity(const Crowd* crowd);

    WaitSpaceActor* waitSpace_ = nullptr;
    double meanDensity_ = 0.0;
    // Kept between frames so the count allocates nothing once warm.
    std::vector<Agent*> candidates_;
};
