#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Progress and cancellation of long operations. The bar shows nothing
// itself: it forwards to one process-wide driver that a host with a user
// interface may install. Without a driver every call answers "go on" and
// nothing is shown.
class ProgressBar {
public:
    using Task = std::function<void()>;

    // The driver's operations in slot order. The first four and the last
    // three carry every report the system makes; the others exist for hosts
    // that show more, nothing in the system calls them, and their defaults
    // do nothing.
    class ProgressBarDriver {
    public:
        virtual ~ProgressBarDriver();
        // Runs the task (its own copy) while showing progress; returns when
        // the task has finished.
        virtual void Run(const std::string& title, Task task, bool cancellable) = 0;
        // steps: 0 when there is no count.
        virtual void Start(const std::string& title, std::size_t steps, bool cancellable) = 0;
        // False when the user cancelled.
        virtual bool Finish() = 0;
        // Forwarded unchanged by the bar.
        virtual void SetTitle(const std::string& title);
        virtual void SetMessage(const std::string& message);
        virtual void SetSteps(std::size_t steps);
        virtual void SetCancellable(bool cancellable);
        virtual void Show();
        virtual void Hide();
        virtual bool SetProgress(std::size_t count) = 0;
        // False when the operation should stop.
        virtual bool Step() = 0;
        // The driver's own state; the defaults answer 0.
        virtual std::size_t GetProgress() const;
        virtual std::size_t GetSteps() const;
        virtual bool IsCancelled() = 0;
    };

    ProgressBar();
    // Finishes a bar that is still active.
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Start(const std::string& title, std::size_t steps, bool cancellable);
    bool Step();
    bool SetProgress(std::size_t count);
    bool IsCancelled() const;
    bool Finish();
    void Run(const std::string& title, Task task, bool cancellable);
    // Forwarded to the driver unchanged; nothing happens without one.
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    void SetSteps(std::size_t steps);
    void SetCancellable(bool cancellable);
    void Show();
    void Hide();

    bool IsActive() const { return active_; }

    // Installs the process-wide driver (null for none) and deletes the
    // previous one. Install before any operation reports progress.
    static void SetDriver(std::unique_ptr<ProgressBarDriver> driver);
    static bool HasDriver();

private:
    bool active_ = false;
};
