#pragma once

#include "core/ProgressBar.h"
#include "core/WindowsThreadPool.h"

#include <atomic>
#include <string>

// The thread pool the rest of the system holds: a parallel pool that logs how
// threading was set up and, when a progress-bar driver is installed, shows a
// bar for a run and lets the user stop it from there.
class WorkManager : public pxpl::WindowsThreadPool {
public:
    WorkManager();
    ~WorkManager() override;

    // Initialises the pool; unless quiet, logs the threading set-up at VERBOSE.
    virtual void Init(int threadCount, bool quiet);
    using pxpl::WindowsThreadPool::Init;

    // Runs the queued units with a bar titled `title`.
    virtual void ProcessWithProgress(const std::string& title, bool canCancel,
                                     WorkLoadType type = WorkLoadType::Balanced);
    // Runs (and deletes) the given units with a bar titled `title`.
    virtual void ProcessListWithProgress(const std::string& title, bool canCancel, pxpl::WorkUnitVector& units,
                                         WorkLoadType type = WorkLoadType::Balanced);

    // Finishes the bar and removes the pool's progress function.
    void EndBar();

    // While set, the bar's step answers false (a cancellable run stops).
    // Cleared by every for-each over a range.
    void SetCancellationMark() { cancellationMark_.store(true); }
    bool IsCancellationMarked() const { return cancellationMark_.load(); }
    void ClearCancellationMark() override { cancellationMark_.store(false); }

protected:
    // With a driver installed: starts the bar and makes it the pool's
    // progress function, cancellable as asked. Without one: nothing.
    void StartBar(const std::string& title, bool canCancel, int count);

private:
    ProgressBar bar_;
    std::atomic<bool> cancellationMark_{false};
};
