#pragma once

#include "engine/network/Waypoint.h"

#include <memory>

class AgentAction;

// The waypoint of a server. Besides the common protocol it runs the
// server's two actions (one when an agent's service ends, one when the
// agent leaves the server) and counts, per frame, the agents that reach
// service without having queued, so that every agent entering the server
// in a frame can be counted.
class ServerWaypoint : public Waypoint {
    PX_OBJECT_TABLE(ServerWaypoint, ServerWaypoint)

public:
    // The default processor already reports finished agents here.
    ServerWaypoint();
    ~ServerWaypoint() override;

    std::unique_ptr<SimObject> Clone() const override;
    // Only while initialised: the waypoint's Fini, then the exit action is
    // dropped (the finish action stays).
    void Fini() override;

    int GetWaypointType() const override;
    // The waypoint's update, then the count of unqueued admissions restarts.
    void Update(const Clock& clock, const Crowd* crowd) override;
    // Every processor installed reports finished agents here.
    void SetProcessor(std::unique_ptr<Processor> processor) override;
    // The release, then the exit action (source 16).
    void ReleaseAgent(Agent* agent) override;
    // The release, then the exit action for each released agent, in order.
    void ReleaseFinishedAgents() override;
    // Counts an agent that did not queue (activity outside 2 to 5).
    void OnProcessingStart(Agent* agent) override;

    // From, then the server, then the anchor; the server makes the marshal
    // and the waypoint is named "<from>-><server>". The actors' channel
    // lists are left alone.
    void Connect(NetworkActor* from, NetworkActor* server, std::shared_ptr<Anchor> anchor);
    // The finish action (source 15) for the agent; nothing for null.
    void OnServiceFinished(Agent* agent);
    // The marshal's entries this frame plus the unqueued admissions.
    int GetEnteredCount() const;

    const std::shared_ptr<AgentAction>& GetExitAction() const { return exitAction_; }
    void SetExitAction(std::shared_ptr<AgentAction> action);
    const std::shared_ptr<AgentAction>& GetFinishAction() const { return finishAction_; }
    void SetFinishAction(std::shared_ptr<AgentAction> action);
    int GetAdmittedWithoutWaiting() const { return admittedWithoutWaiting_; }

private:
    void BindProcessor();

    std::shared_ptr<AgentAction> exitAction_;
    std::shared_ptr<AgentAction> finishAction_;
    std::int32_t admittedWithoutWaiting_ = 0;
};
