#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Agent;
class ConditionalTask;
class GroupTask;
class RepeatTask;
class WayfindTask;

namespace vq {
class Log;
}

// The numbers of the task classes. 0 and 16 belong to no class; the group,
// sequential-group and wayfind bases have no number of their own.
struct TaskEnums {
    enum TaskType : std::int32_t {
        TaskWait = 1,  // WaitTask, TimedWaitTask, ForeverWaitTask
        TaskExit = 2,
        TaskSeekPortal = 3,
        TaskSeekArea = 4,
        TaskSeekLocalWaypoint = 5,
        TaskSeekWaypointSequence = 6,
        TaskSeekDispatch = 7,
        TaskSeekZone = 8,
        TaskEvacZone = 9,
        TaskRepeat = 10,
        TaskCirculate = 11,
        TaskConditional = 12,
        TaskApplyAction = 13,
        TaskStackGroup = 14,
        TaskQueueGroup = 15,
        TaskSdkControl = 17,
    };
};

// Something an agent does on its own initiative. Tasks are always owned
// through shared pointers: groups hold their children that way, the agent
// its root, and the casts hand out shared pointers to the task itself (they
// throw std::bad_weak_ptr on a task that no shared pointer owns).
//
// Each frame the active task gets Update (on a pool thread, writing only its
// own agent and that agent's tasks), then PostUpdate and UpdateStatus (on the
// main thread, in agent order). A task ends by setting done, usually in
// UpdateStatus; code outside ends it by setting cancelled; the group holding
// it removes it in its own status step.
class Task : public TaskEnums, public std::enable_shared_from_this<Task> {
public:
    Task() = default;
    // Same agent; both flags clear.
    Task(const Task& other);
    Task& operator=(const Task&) = delete;
    virtual ~Task();

    // --- per frame

    virtual void Update();
    virtual void PostUpdate();
    virtual void UpdateStatus();

    // A fresh copy of the task's own class (flags clear).
    virtual std::unique_ptr<Task> Clone() const = 0;
    virtual int GetTaskType() const = 0;
    virtual void SetAgent(Agent* agent);
    // Called on the active task when another is put in front of it: runs
    // UpdateStatus once more, so a task that finished meanwhile is marked.
    virtual void Suspend();
    // Called when the task becomes active again because the one in front of
    // it was removed.
    virtual void Reset();

    // Empty here; the class named returns itself.
    virtual std::shared_ptr<GroupTask> AsGroupTask();
    virtual std::shared_ptr<ConditionalTask> AsConditionalTask();
    virtual std::shared_ptr<RepeatTask> AsRepeatTask();
    virtual std::shared_ptr<WayfindTask> AsWayfindTask();

    // -1 for every task.
    virtual float QueryValue() const;
    // Clears done and cancelled.
    virtual void Restart();
    // Writes nothing here; groups list their children.
    virtual void PrintState(vq::Log& log, const std::string& indent) const;
    // "Unknown" (translated).
    virtual std::string GetDescription() const;
    // The active task's description, or the task's own without one.
    virtual std::string GetActiveDescription() const;
    virtual bool HasActiveTask() const;
    // The innermost task that runs now: the task itself here.
    virtual Task* GetActiveTask();
    virtual const Task* GetActiveTask() const;
    // Whether the chain of active tasks holds a scope: a task that collects
    // the tasks added as active while it runs.
    virtual bool IsScope() const;
    virtual GroupTask* GetInnermostScope();
    virtual const GroupTask* GetInnermostScope() const;

    // --- state

    Agent* GetAgent() const { return agent_; }
    bool IsDone() const { return (flags_ & FlagDone) != 0; }
    bool IsCancelled() const { return (flags_ & FlagCancelled) != 0; }
    // Done or cancelled: the holding group removes the task.
    bool IsFinished() const { return (flags_ & (FlagDone | FlagCancelled)) != 0; }
    void SetDone() { flags_ = static_cast<std::uint8_t>(flags_ | FlagDone); }
    void SetCancelled() { flags_ = static_cast<std::uint8_t>(flags_ | FlagCancelled); }

protected:
    enum Flags : std::uint8_t { FlagDone = 0x1, FlagCancelled = 0x2 };
    void ClearFlags() { flags_ = 0; }

private:
    Agent* agent_ = nullptr;
    std::uint8_t flags_ = 0;
};
