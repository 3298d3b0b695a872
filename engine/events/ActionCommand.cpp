#include "engine/events/ActionCommand.h"

#include "model/actions/AgentAction.h"

#include <utility>

ActionCommand::ActionCommand() = default;

ActionCommand::ActionCommand(std::shared_ptr<AgentAction> action, std::int32_t sourceObjectId,
                             std::int32_t actionSource)
    : action_(std::move(action)), sourceObjectId_(sourceObjectId), actionSource_(actionSource) {}

ActionCommand::ActionCommand(const ActionCommand& other)
    : sourceObjectId_(other.sourceObjectId_),
      actionSource_(other.actionSource_),
      description_(other.description_),
      record_(other.record_) {
    // Placing the clone in a shared pointer binds its self-reference.
    if (other.action_) action_ = std::shared_ptr<AgentAction>(other.action_->Clone());
}

ActionCommand::~ActionCommand() = default;

bool ActionCommand::CompileForSimulation(const std::shared_ptr<ObjectDB>& db, const Settings* settings) {
    // The command's test compiles after its action once agent tests land.
    return action_ && action_->CompileForSimulation(db, settings);
}

bool ActionCommand::UncompileForSimulation() { return action_ && action_->UncompileForSimulation(); }
