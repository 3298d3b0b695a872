#pragma once

#include "engine/network/Waypoint.h"
#include "model/ObjectTables.h"

#include <functional>
#include <map>
#include <memory>

class AgentAction;
class NetworkActor;
struct Vec3f;

// The waypoint through which agents pass from one network actor into
// another. It lists itself with both actors, takes its marshal from one of
// them, tells both about every crossing (zone populations and actions), runs
// its own exit and entry actions on crossing agents, and records which
// perimeter zones a crossing leaves or enters for the route tracer.
//
// A channel is listed by both actors it joins and held by the object store;
// Detach (and the destructor) takes it out of both actor lists, so it is
// freed exactly once by whichever actor uncompiles first.
class Channel : public Waypoint {
    PX_OBJECT_TABLE(Channel, Channel)

public:
    // A perimeter zone whose boundary the channel crosses. type is 1, 2 or
    // 3 (0 for any other non-zero zone type); leaving is 1 when the zone
    // belongs to the from actor, 0 when it belongs to the to actor.
    struct PerimeterCrossing {
        int zoneId = -1;
        int type = 0;
        int leaving = 0;
    };

    Channel();
    // Detaches from both actors (with Fini) before the waypoint goes.
    ~Channel() override;

    std::unique_ptr<SimObject> Clone() const override;

    // The waypoint's Init, then the perimeter crossings of the two actors'
    // zones.
    bool Init(const Settings* settings) override;
    // Only when initialised: the waypoint's Fini, then both actions go.
    void Fini() override;

    int GetWaypointType() const override { return TypeChannel; }
    Channel* AsChannel() override { return this; }
    const Channel* AsChannel() const override { return this; }
    // Without a flow limit of its own: the from actor's rate per metre times
    // the anchor width.
    float GetFlowRate(int grade) const override;
    float GetFlowRatePerMetre(int grade) const override;
    // Exit action, exit notice to the from actor, the waypoint's release,
    // entry notice to the to actor, entry action.
    void ReleaseAgent(Agent* agent) override;
    void ReleaseFinishedAgents() override;
    // The actor that makes the channel's marshal: the from actor.
    virtual NetworkActor* GetMarshalSource() const;

    // --- wiring

    // Anchor, out-list of from, from actor, in-list of to, to actor; then,
    // with a marshal source, its marshal and the name "from->to".
    void Connect(NetworkActor* from, NetworkActor* to, std::shared_ptr<Anchor> anchor);
    // Connect, then the marshal (when any) takes the direction.
    void ConnectWithDirection(NetworkActor* from, NetworkActor* to, std::shared_ptr<Anchor> anchor,
                              const Vec3f& direction);
    // Both actors drop the channel (by id), both ends are cleared (in the
    // marshal too) and Fini runs. Safe to call again.
    void Detach();

    // --- perimeters

    // Enters or overwrites the zone's entry: type 1, entering.
    void AddPerimeter(int zoneId);
    // The zone's entry, or the default {-1, 0, 0}.
    const PerimeterCrossing& GetPerimeterCrossing(int zoneId) const;
    // Ascending zone id.
    void ForEachPerimeterCrossing(const std::function<void(const PerimeterCrossing&)>& function) const;

    // --- actions and flags

    void SetExitAction(std::shared_ptr<AgentAction> action, unsigned source);
    void SetEnterAction(std::shared_ptr<AgentAction> action, unsigned source);
    const std::shared_ptr<AgentAction>& GetExitAction() const { return exitAction_; }
    const std::shared_ptr<AgentAction>& GetEnterAction() const { return enterAction_; }
    unsigned GetExitActionSource() const { return exitActionSource_; }
    unsigned GetEnterActionSource() const { return enterActionSource_; }
    // Set by the elevator compile; read by the route tracer.
    void SetElevatorFlag(bool on) { elevatorFlag_ = on; }
    bool GetElevatorFlag() const { return elevatorFlag_; }

protected:
    // The exit action on one agent (from actor's id), the entry action
    // (to actor's id); nothing without the action.
    void QueueExitAction(Agent* agent) const;
    void QueueEnterAction(Agent* agent) const;
    // The to actor is told the agents enter it from the from actor.
    void NotifyEntered(const std::vector<Agent*>& agents) const;
    // The finished agents the processor holds, in its order.
    std::vector<Agent*> CopyFinishedAgents() const;

private:
    void ReleaseActions();
    void SetCrossing(int zoneId, int type, int leaving);

    std::map<int, PerimeterCrossing> perimeterCrossings_;
    std::shared_ptr<AgentAction> exitAction_;
    unsigned exitActionSource_ = 0;
    std::shared_ptr<AgentAction> enterAction_;
    unsigned enterActionSource_ = 0;
    bool elevatorFlag_ = false;
};
