#include "model/actions/AgentAction.h"

#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "engine/agents/Agent.h"
#include "engine/agents/AgentIssue.h"
#include "engine/events/ActionLog.h"

#include <ostream>

namespace {

std::string TrIssue(const char* text) { return Translator::Translate("ctxActionIssue", text); }

void LogError(const char* text) { GlobalLog << vq::Log::ERROR << TrIssue(text) << std::endl; }

}  // namespace

AgentAction::AgentAction(const AgentAction& other)
    : px::ActionEnums(other),
      CircularlyReferenceable(other),
      std::enable_shared_from_this<AgentAction>(),
      name_(other.name_),
      compiled_(other.compiled_) {}

AgentAction::~AgentAction() = default;

bool AgentAction::Validate(const std::shared_ptr<ObjectDB>&, IssueSet*) const { return true; }

bool AgentAction::IsEqual(const AgentAction& other) const { return GetActionType() == other.GetActionType(); }

int AgentAction::GetDependencyFlags(const std::shared_ptr<ObjectDB>&) const { return GetOwnDependencyFlags(); }

bool AgentAction::CompileForSimulation(const std::shared_ptr<ObjectDB>&, const Settings*) {
    compiled_ = true;
    return true;
}

bool AgentAction::UncompileForSimulation() {
    compiled_ = false;
    return true;
}

void AgentAction::SetName(const std::string& name) { name_ = name; }

std::shared_ptr<BasicAction> AgentAction::AsBasicAction() { return {}; }
std::shared_ptr<ReferenceAction> AgentAction::AsReferenceAction() { return {}; }
std::shared_ptr<GroupAction> AgentAction::AsGroupAction() { return {}; }
std::shared_ptr<DoUntilAction> AgentAction::AsDoUntilAction() { return {}; }
std::shared_ptr<RepeatAction> AgentAction::AsRepeatAction() { return {}; }
std::shared_ptr<IfThenAction> AgentAction::AsIfThenAction() { return {}; }
std::shared_ptr<IfThenElseAction> AgentAction::AsIfThenElseAction() { return {}; }

bool AgentAction::ReadXml(const xml::Group* group) {
    if (group == nullptr) {
        LogError("Internal error: Agent action definition is corrupt");
        return false;
    }
    return true;
}

bool AgentAction::WriteXml(xml::Group* group) const {
    if (group == nullptr) {
        LogError("Internal error: Unable to write agent action");
        return false;
    }
    group->AddElement(
        std::make_unique<xml::Element>("ActionType", S_GetTypeTable().GetKey(GetActionType()), xml::TextType));
    return true;
}

void AgentAction::GetReferencedIDs(std::vector<px::GlobalID>&) const {}

bool AgentAction::RemoveReferencedID(const px::GlobalID&) { return false; }

AgentAction::IssuePtr AgentAction::ApplyToAgent(Agent* agent, const std::shared_ptr<ActionLog>& log) const {
    if (agent != nullptr && !compiled_) {
        return AgentIssue::Create(
            agent, *this,
            FillPlaceholders(TrIssue("Internal error: Action %1 was not properly prepared for simulation"), {name_}));
    }
    std::shared_ptr<Task> task;
    IssuePtr issue = Apply(agent, task, log);
    // TODO(i43): hand the task to the agent's front once the task stack lands.
    (void)task;
    return issue;
}

AgentAction::IssuePtr AgentAction::CheckReadyToApply(Agent* agent, std::shared_ptr<Task>&,
                                                     const std::shared_ptr<ActionLog>& log) const {
    if (agent == nullptr) {
        if (log) log->AddFailure(nullptr, std::string());
        return AgentIssue::Create(nullptr, *this, TrIssue("Attempt to apply action to invalid/empty agent"));
    }
    if (compiled_) return {};
    if (log) log->AddFailure(agent, Translator::Translate("ctxActionLog", "Could not prepare action for simulation"));
    return AgentIssue::Create(agent, *this, TrIssue("Internal error: action not properly prepared for simulation"));
}

bool AgentAction::IsValid() const { return Validate(nullptr, nullptr); }

void AgentAction::ForEachActionRecursive(const AgentAction* action, const Visitor& visitor) {
    if (action == nullptr) return;
    visitor(action);
    action->ForEachChildAction(visitor);
}

int AgentAction::S_ReadActionType(const xml::Group* group) {
    if (group == nullptr) return -1;
    const xml::Element* element = group->GetElement("ActionType");
    const std::string key = element != nullptr ? TrimSpacesOr(element->GetValue(), "") : std::string();
    const EnumStringTable& table = S_GetTypeTable();
    return table.HasKey(key) ? table.GetValue(key) : -1;
}
