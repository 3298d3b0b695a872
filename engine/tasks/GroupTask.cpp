#include "engine/tasks/GroupTask.h"

#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

// ------------------------------------------------------------ GroupTask

GroupTask::~GroupTask() = default;

void GroupTask::UpdateStatus() {
    if (IsEmpty()) SetDone();
}

void GroupTask::Suspend() {
    if (Task* child = GetActiveChild(); child != nullptr) child->Suspend();
}

void GroupTask::Reset() {
    if (Task* child = GetActiveChild(); child != nullptr) child->Reset();
}

std::shared_ptr<GroupTask> GroupTask::AsGroupTask() {
    return std::static_pointer_cast<GroupTask>(shared_from_this());
}

void GroupTask::Restart() { Clear(); }

void GroupTask::PrintState(vq::Log& log, const std::string& indent) const {
    log.WriteText(indent + "Child Count       : " + ToString<int>(GetChildCount()));
    log.EndLine();
    std::vector<std::shared_ptr<Task>> children;
    GetChildren(children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        log.WriteText(indent + "   SubTask " + ToString<int>(static_cast<int>(i)) + "      : " +
                      children[i]->GetDescription());
        log.EndLine();
    }
    const Task* active = HasActiveTask() ? GetActiveTask() : nullptr;
    if (active != nullptr) {
        log.WriteText(indent + "Active SubTask    : " + active->GetDescription());
        log.EndLine();
        active->PrintState(log, indent + "  ");
    } else {
        log.WriteText(indent + "Active SubTask    : <none>");
        log.EndLine();
    }
}

std::string GroupTask::GetDescription() const { return Translator::Translate("ctxAgentTask", "Group"); }

bool GroupTask::HasActiveTask() const {
    const Task* child = GetActiveChild();
    return child != nullptr && child->HasActiveTask();
}

Task* GroupTask::GetActiveTask() {
    Task* child = GetActiveChild();
    return child != nullptr ? child->GetActiveTask() : nullptr;
}

const Task* GroupTask::GetActiveTask() const {
    const Task* child = GetActiveChild();
    return child != nullptr ? child->GetActiveTask() : nullptr;
}

bool GroupTask::IsScope() const {
    const Task* child = GetActiveChild();
    return child != nullptr && child->IsScope();
}

GroupTask* GroupTask::GetInnermostScope() {
    Task* child = GetActiveChild();
    return child != nullptr && child->IsScope() ? child->GetInnermostScope() : nullptr;
}

const GroupTask* GroupTask::GetInnermostScope() const {
    const Task* child = GetActiveChild();
    return child != nullptr && child->IsScope() ? child->GetInnermostScope() : nullptr;
}

bool GroupTask::IsEmpty() const { return GetChildCount() < 1; }

void GroupTask::SetChildren(const std::vector<std::shared_ptr<Task>>& tasks) {
    Clear();
    AddChildren(tasks);
}

void GroupTask::AddChildren(const std::vector<std::shared_ptr<Task>>& tasks) {
    for (const std::shared_ptr<Task>& task : tasks) AddChild(task);
}

// ------------------------------------------------------------ SequentialGroupTask

SequentialGroupTask::SequentialGroupTask(const SequentialGroupTask& other) : GroupTask(other) {
    for (const std::shared_ptr<Task>& child : other.children_) children_.push_back(child->Clone());
}

SequentialGroupTask::~SequentialGroupTask() = default;

void SequentialGroupTask::Update() {
    if (!children_.empty()) children_.front()->Update();
}

void SequentialGroupTask::PostUpdate() {
    if (!children_.empty()) children_.front()->PostUpdate();
}

void SequentialGroupTask::UpdateStatus() {
    if (!children_.empty()) {
        Task& child = *children_.front();
        child.UpdateStatus();
        if (child.IsFinished()) PopFront();
    }
    if (IsEmpty()) SetDone();
}

void SequentialGroupTask::SetAgent(Agent* agent) {
    Task::SetAgent(agent);
    for (const std::shared_ptr<Task>& child : children_) child->SetAgent(agent);
}

std::string SequentialGroupTask::GetDescription() const {
    return Translator::Translate("ctxAgentTask", "SequentialGroup");
}

int SequentialGroupTask::GetChildCount() const { return static_cast<int>(children_.size()); }

void SequentialGroupTask::GetChildren(std::vector<std::shared_ptr<Task>>& out) const {
    out.insert(out.end(), children_.begin(), children_.end());
}

void SequentialGroupTask::Clear() { children_.clear(); }

bool SequentialGroupTask::HasActiveChild() const { return !children_.empty(); }

Task* SequentialGroupTask::GetActiveChild() { return children_.empty() ? nullptr : children_.front().get(); }

const Task* SequentialGroupTask::GetActiveChild() const {
    return children_.empty() ? nullptr : children_.front().get();
}

void SequentialGroupTask::PushFront(const std::shared_ptr<Task>& task) {
    if (!task) return;
    if (GetAgent() != nullptr) task->SetAgent(GetAgent());
    if (!children_.empty()) children_.front()->Suspend();
    children_.push_front(task);
}

void SequentialGroupTask::PopFront() {
    if (children_.empty()) return;
    // The child dies only once the queue is consistent again: its
    // destructor may reach back into the agent's tasks.
    const std::shared_ptr<Task> removed = std::move(children_.front());
    children_.pop_front();
    if (!children_.empty()) children_.front()->Reset();
}

void SequentialGroupTask::PushBack(const std::shared_ptr<Task>& task) {
    if (!task) return;
    if (GetAgent() != nullptr) task->SetAgent(GetAgent());
    children_.push_back(task);
}

void SequentialGroupTask::PopBack() {
    if (children_.empty()) return;
    const std::shared_ptr<Task> removed = std::move(children_.back());
    children_.pop_back();
}

// ------------------------------------------------------------ QueueGroupTask

QueueGroupTask::~QueueGroupTask() = default;

std::unique_ptr<Task> QueueGroupTask::Clone() const { return std::make_unique<QueueGroupTask>(*this); }

int QueueGroupTask::GetTaskType() const { return TaskQueueGroup; }

std::string QueueGroupTask::GetDescription() const { return Translator::Translate("ctxAgentTask", "QueueGroup"); }

void QueueGroupTask::AddChild(const std::shared_ptr<Task>& task) { PushBack(task); }

// ------------------------------------------------------------ StackGroupTask

StackGroupTask::~StackGroupTask() = default;

std::unique_ptr<Task> StackGroupTask::Clone() const { return std::make_unique<StackGroupTask>(*this); }

int StackGroupTask::GetTaskType() const { return TaskStackGroup; }

std::string StackGroupTask::GetDescription() const { return Translator::Translate("ctxAgentTask", "StackGroup"); }

void StackGroupTask::AddChild(const std::shared_ptr<Task>& task) { PushFront(task); }
