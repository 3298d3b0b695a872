#include "model/actions/EmptyAction.h"

EmptyAction::~EmptyAction() = default;

std::unique_ptr<AgentAction> EmptyAction::Clone() const { return std::make_unique<EmptyAction>(*this); }

int EmptyAction::GetOwnDependencyFlags() const { return 0; }

bool EmptyAction::DoesNothing() const { return true; }

int EmptyAction::GetActionType() const { return ActionNone; }

AgentAction::IssuePtr EmptyAction::Apply(Agent*, std::shared_ptr<Task>&, const std::shared_ptr<ActionLog>&) const {
    return {};
}
