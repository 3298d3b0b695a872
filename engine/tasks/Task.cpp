#include "engine/tasks/Task.h"

#include "core/Translator.h"

Task::Task(const Task& other) : TaskEnums(), std::enable_shared_from_this<Task>(), agent_(other.agent_) {}

Task::~Task() = default;

void Task::Update() {}

void Task::PostUpdate() {}

void Task::UpdateStatus() {}

void Task::SetAgent(Agent* agent) { agent_ = agent; }

void Task::Suspend() { UpdateStatus(); }

void Task::Reset() {}

std::shared_ptr<GroupTask> Task::AsGroupTask() { return {}; }

std::shared_ptr<ConditionalTask> Task::AsConditionalTask() { return {}; }

std::shared_ptr<RepeatTask> Task::AsRepeatTask() { return {}; }

std::shared_ptr<WayfindTask> Task::AsWayfindTask() { return {}; }

float Task::QueryValue() const { return -1.0f; }

void Task::Restart() { ClearFlags(); }

void Task::PrintState(vq::Log&, const std::string&) const {}

std::string Task::GetDescription() const { return Translator::Translate("ctxDefault", "Unknown"); }

std::string Task::GetActiveDescription() const {
    if (HasActiveTask()) {
        if (const Task* active = GetActiveTask(); active != nullptr) return active->GetDescription();
    }
    return GetDescription();
}

bool Task::HasActiveTask() const { return true; }

Task* Task::GetActiveTask() { return this; }

const Task* Task::GetActiveTask() const { return this; }

bool Task::IsScope() const { return false; }

GroupTask* Task::GetInnermostScope() { return nullptr; }

const GroupTask* Task::GetInnermostScope() const { return nullptr; }
