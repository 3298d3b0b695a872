#pragma once

#include "model/actions/BasicAction.h"

// "Do nothing": the value of every action attribute that holds no other
// action. Applying it never fails, never needs an agent and logs nothing;
// its file form is the "ActionType" element alone.
class EmptyAction : public BasicAction {
public:
    EmptyAction() = default;
    EmptyAction(const EmptyAction& other) = default;
    ~EmptyAction() override;

    std::unique_ptr<AgentAction> Clone() const override;
    int GetOwnDependencyFlags() const override;
    bool DoesNothing() const override;
    int GetActionType() const override;
    // No issue and no task, whatever the agent and the log.
    IssuePtr Apply(Agent* agent, std::shared_ptr<Task>& task, const std::shared_ptr<ActionLog>& log) const override;
};
