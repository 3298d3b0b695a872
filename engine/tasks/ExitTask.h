#pragma once

#include "engine/tasks/Task.h"

// Makes its agent leave the simulation: every frame in which it is active
// it asks the agent to exit. It never sets done; the agent leaves at the
// crowd's next request phase.
class ExitTask : public Task {
public:
    ExitTask() = default;
    ExitTask(const ExitTask& other) = default;
    ~ExitTask() override;

    // Runs on a pool thread: the exit request is the agent's own state and
    // the crowd's locked queue.
    void Update() override;
    void PostUpdate() override;
    void UpdateStatus() override;
    std::unique_ptr<Task> Clone() const override;
    int GetTaskType() const override;
    // "Exit".
    std::string GetDescription() const override;
};
