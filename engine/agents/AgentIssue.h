#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>
#include <vector>

class Agent;
class AgentAction;

// Problems one agent meets during a run. Codes 7001 to 7005 remove the agent
// (category 5, "deleted agent"); 7006, an action that cannot be applied, is
// an error and the agent stays. An issue captures what it needs of the agent
// when it is made and never reads the agent again; names are looked up when
// it is rendered. Named values:
//   "CurrentTime"     whole seconds of the agent's clock when made
//   "AgentID"         the agent's object id
//   "CurrentFloor"    the walkable actor the agent stands on, if any
//   "TaskName", "GoalGlobalIDs", "Network"           (7001)
//   "Elevator"                                       (7002)
//   "Servers"                                        (7003)
//   "LastFloor", "NextFloor"                         (7004)
//   "ActionType", "ActionDescription", "ActionSourceGlobalID",
//   "ActionSourceType"                               (7006)
// The first three are captured for every real agent; an issue made without
// an agent has none of them. Texts translate in "ctxAgentIssue".
class AgentIssue : public Issue {
public:
    enum Code : int {
        NoRouteToGoal = 7001,
        NoElevatorDestination = 7002,
        MissingServerToken = 7003,
        NoRouteAcrossFloor = 7004,
        CorruptState = 7005,
        ActionError = 7006,
    };

    using Ptr = std::shared_ptr<AgentIssue>;

    // Category 5 (deleted agent), then the agent's data.
    AgentIssue(int code, const Agent* agent);
    AgentIssue(int code, const Agent* agent, int category);
    ~AgentIssue() override;

    // Title and auxiliary time, summary and description of the codes above;
    // any other code writes nothing. Changes nothing and may be repeated.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    // Drops every named value, then stores "CurrentTime", "AgentID" and
    // (when the agent stands on one) "CurrentFloor"; nothing more for null.
    void SetAgentData(const Agent* agent);

    // 7001: "TaskName" when not empty, "GoalGlobalIDs" when not empty,
    // "Network" when the agent has a network object.
    static Ptr MakeNoRouteToGoal(const Agent* agent, const std::string& taskName,
                                 const std::vector<px::GlobalID>& goalIDs);
    // 7002: "Elevator" when the agent has a next waypoint.
    static Ptr MakeNoElevatorDestination(const Agent* agent);
    // 7003: "Servers" when the agent has an active dispatch.
    static Ptr MakeMissingServerToken(const Agent* agent);
    // 7004: "LastFloor" and "NextFloor" when the agent's waypoints give them.
    static Ptr MakeNoRouteAcrossFloor(const Agent* agent);
    // 7005: the agent's data only.
    static Ptr MakeCorruptState(const Agent* agent);

    // 7006, category 3: "ActionType" (the display name of the action's
    // type) and "ActionDescription" = reason, after the agent's data (none
    // for a null agent). The reason is used as given, translated or not.
    static Ptr Create(const Agent* agent, const AgentAction& action, const std::string& reason);
    static Ptr Create(const Agent* agent, const AgentAction& action, const char* reason);

    // Stamped by the agent on the issue a failed action returns, whatever
    // its family: "ActionSourceGlobalID", and "ActionSourceType" as the
    // display name of the action-source kind.
    static void SetActionSourceGlobalID(Issue& issue, const px::GlobalID& id);
    static void SetActionSourceType(Issue& issue, int sourceType);

    // "hh:mm:ss" of whole seconds, "-" in front of a negative time.
    static std::string SecondsToTimeTextInt(int seconds);
};
