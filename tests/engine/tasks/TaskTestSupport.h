#pragma once

#include "core/Logger.h"
#include "engine/tasks/GroupTask.h"

#include <memory>
#include <string>
#include <vector>

namespace tasktest {

// A task that writes what happens to it into a shared journal and finishes
// on cue: done at its n-th status step, or in its first Update.
class ProbeTask : public Task {
public:
    ProbeTask(std::string name, std::vector<std::string>* journal, int doneAtStatus = -1)
        : name_(std::move(name)), journal_(journal), doneAtStatus_(doneAtStatus) {}
    ProbeTask(const ProbeTask& other) = default;

    void FinishInUpdate() { finishInUpdate_ = true; }
    int updates() const { return updates_; }

    void Update() override {
        ++updates_;
        Note("Update");
        if (finishInUpdate_) SetDone();
    }
    void PostUpdate() override { Note("PostUpdate"); }
    void UpdateStatus() override {
        ++statuses_;
        Note("UpdateStatus");
        if (doneAtStatus_ > 0 && statuses_ >= doneAtStatus_) SetDone();
    }
    void Suspend() override {
        Note("Suspend");
        Task::Suspend();
    }
    void Reset() override { Note("Reset"); }
    std::unique_ptr<Task> Clone() const override { return std::make_unique<ProbeTask>(*this); }
    int GetTaskType() const override { return TaskWait; }
    std::string GetDescription() const override { return name_; }
    // One line, so a dump shows the indent it was given.
    void PrintState(vq::Log& log, const std::string& indent) const override {
        log.WriteText(indent + "state of " + name_);
        log.EndLine();
    }

private:
    void Note(const char* what) {
        if (journal_ != nullptr) journal_->push_back(name_ + "." + what);
    }

    std::string name_;
    std::vector<std::string>* journal_;
    int doneAtStatus_;
    int statuses_ = 0;
    int updates_ = 0;
    bool finishInUpdate_ = false;
};

// A stack group that collects the tasks added as active while it runs,
// handing them on to a scope nested in it.
class ScopeTask : public StackGroupTask {
public:
    explicit ScopeTask(std::string name) : name_(std::move(name)) {}
    ScopeTask(const ScopeTask& other) = default;

    std::unique_ptr<Task> Clone() const override { return std::make_unique<ScopeTask>(*this); }
    std::string GetDescription() const override { return name_; }
    bool IsScope() const override { return true; }
    GroupTask* GetInnermostScope() override {
        Task* child = GetActiveChild();
        return child != nullptr && child->IsScope() ? child->GetInnermostScope() : this;
    }
    const GroupTask* GetInnermostScope() const override {
        const Task* child = GetActiveChild();
        return child != nullptr && child->IsScope() ? child->GetInnermostScope() : this;
    }

private:
    std::string name_;
};

inline std::shared_ptr<ProbeTask> Probe(const std::string& name, std::vector<std::string>* journal = nullptr,
                                        int doneAtStatus = -1) {
    return std::make_shared<ProbeTask>(name, journal, doneAtStatus);
}

// The descriptions of a group's children, in running order.
inline std::vector<std::string> ChildNames(const GroupTask& group) {
    std::vector<std::shared_ptr<Task>> children;
    group.GetChildren(children);
    std::vector<std::string> names;
    for (const auto& child : children) names.push_back(child->GetDescription());
    return names;
}

// One frame of a task as the agent drives its root.
inline void RunFrame(Task& task) {
    task.Update();
    task.PostUpdate();
    task.UpdateStatus();
}

}  // namespace tasktest
