#pragma once

#include "engine/tasks/Task.h"

#include <deque>
#include <memory>
#include <vector>

// A task that holds child tasks and runs one of them at a time; to the
// outside it behaves like its active child.
class GroupTask : public Task {
public:
    GroupTask() = default;
    GroupTask(const GroupTask& other) = default;
    ~GroupTask() override;

    // Done once empty.
    void UpdateStatus() override;
    void Suspend() override;
    void Reset() override;
    std::shared_ptr<GroupTask> AsGroupTask() override;
    // Drops the children; the flags stay.
    void Restart() override;
    // "Child Count", one line per child, then the active task and its state.
    void PrintState(vq::Log& log, const std::string& indent) const override;
    std::string GetDescription() const override;
    bool HasActiveTask() const override;
    // The active child's active task; null without an active child.
    Task* GetActiveTask() override;
    const Task* GetActiveTask() const override;
    bool IsScope() const override;
    GroupTask* GetInnermostScope() override;
    const GroupTask* GetInnermostScope() const override;

    virtual bool IsEmpty() const;
    // Clear, then AddChildren.
    virtual void SetChildren(const std::vector<std::shared_ptr<Task>>& tasks);
    // AddChild for each task, in list order.
    virtual void AddChildren(const std::vector<std::shared_ptr<Task>>& tasks);
    virtual int GetChildCount() const = 0;
    // Appends every child, in running order.
    virtual void GetChildren(std::vector<std::shared_ptr<Task>>& out) const = 0;
    virtual void AddChild(const std::shared_ptr<Task>& task) = 0;
    virtual void Clear() = 0;
    virtual bool HasActiveChild() const = 0;
    virtual Task* GetActiveChild() = 0;
    virtual const Task* GetActiveChild() const = 0;
};

// Runs its children front to back; the front child is the active one.
class SequentialGroupTask : public GroupTask {
public:
    SequentialGroupTask() = default;
    // The base copy, then a clone of every child in the same order.
    SequentialGroupTask(const SequentialGroupTask& other);
    ~SequentialGroupTask() override;

    void Update() override;
    void PostUpdate() override;
    // The active child's status step; a finished child is popped (at most
    // one per frame), then the group is done when empty.
    void UpdateStatus() override;
    // Binds the group and every child.
    void SetAgent(Agent* agent) override;
    std::string GetDescription() const override;

    int GetChildCount() const override;
    void GetChildren(std::vector<std::shared_ptr<Task>>& out) const override;
    void Clear() override;
    bool HasActiveChild() const override;
    Task* GetActiveChild() override;
    const Task* GetActiveChild() const override;

    // Ignores an empty pointer; binds the task to the group's agent, suspends
    // the current front child, then puts the task in front.
    virtual void PushFront(const std::shared_ptr<Task>& task);
    // Removes the front child; the new front child, if any, is reset.
    virtual void PopFront();
    // Ignores an empty pointer; binds the task to the group's agent and
    // appends it.
    virtual void PushBack(const std::shared_ptr<Task>& task);
    // Removes the last child.
    virtual void PopBack();

private:
    std::deque<std::shared_ptr<Task>> children_;
};

// New children go to the back: they run after the ones already there.
class QueueGroupTask : public SequentialGroupTask {
public:
    QueueGroupTask() = default;
    QueueGroupTask(const QueueGroupTask& other) = default;
    ~QueueGroupTask() override;

    std::unique_ptr<Task> Clone() const override;
    int GetTaskType() const override;
    std::string GetDescription() const override;
    void AddChild(const std::shared_ptr<Task>& task) override;
};

// New children go in front and run first. Every agent's root task is one.
class StackGroupTask : public SequentialGroupTask {
public:
    StackGroupTask() = default;
    StackGroupTask(const StackGroupTask& other) = default;
    ~StackGroupTask() override;

    std::unique_ptr<Task> Clone() const override;
    int GetTaskType() const override;
    std::string GetDescription() const override;
    void AddChild(const std::shared_ptr<Task>& task) override;
};
