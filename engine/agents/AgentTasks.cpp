#include "engine/agents/Agent.h"

#include "core/WorkUnit.h"
#include "engine/tasks/GroupTask.h"

// The agent's task side. The stack is made by the constructor and never
// replaced, so every operation here may rely on it.

void Agent::AddTaskAsActive(const std::shared_ptr<Task>& task) {
    if (!task) return;
    ReleaseTargetWaypoint();
    // Leaving the active dispatch joins with the dispatch drivers.
    task->SetAgent(this);
    if (tasks_->IsScope()) {
        if (GroupTask* scope = tasks_->GetInnermostScope(); scope != nullptr) {
            scope->AddChild(task);
            return;
        }
    }
    tasks_->PushFront(task);
}

void Agent::AddTaskAsLast(const std::shared_ptr<Task>& task) {
    if (!task) return;
    task->SetAgent(this);
    tasks_->PushBack(task);
}

void Agent::ClearTasks() {
    tasks_->Clear();
    tasks_->Restart();
    ReleaseTargetWaypoint();
    // Leaving the active dispatch joins with the dispatch drivers.
}

bool Agent::HasTasks() const { return tasks_->GetChildCount() > 0; }

Task* Agent::GetCurrentTask() {
    // The idle task for an empty stack joins with the wait tasks.
    return HasTasks() ? tasks_->GetActiveTask() : nullptr;
}

const Task* Agent::GetCurrentTask() const {
    const StackGroupTask& root = *tasks_;
    return HasTasks() ? root.GetActiveTask() : nullptr;
}

void Agent::CancelActiveTask() {
    if (!HasTasks()) return;
    if (Task* active = tasks_->GetActiveTask(); active != nullptr) active->SetCancelled();
}

std::unique_ptr<pxpl::WorkUnit> Agent::CreateTaskWorkUnit() {
    // The idle task's unit for an empty stack joins with the wait tasks.
    if (!HasTasks()) return nullptr;
    StackGroupTask* root = tasks_.get();
    return std::make_unique<pxpl::WorkUnit0>([root] { root->Update(); }, [root] { root->PostUpdate(); });
}

void Agent::EvaluateTaskProgress() { tasks_->UpdateStatus(); }
