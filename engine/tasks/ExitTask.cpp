#include "engine/tasks/ExitTask.h"

#include "core/Translator.h"
#include "engine/agents/Agent.h"

ExitTask::~ExitTask() = default;

void ExitTask::Update() {
    if (Agent* agent = GetAgent(); agent != nullptr) agent->ExitSimulation();
}

void ExitTask::PostUpdate() {}

void ExitTask::UpdateStatus() {}

std::unique_ptr<Task> ExitTask::Clone() const { return std::make_unique<ExitTask>(*this); }

int ExitTask::GetTaskType() const { return TaskExit; }

std::string ExitTask::GetDescription() const { return Translator::Translate("ctxAgentTask", "Exit"); }
