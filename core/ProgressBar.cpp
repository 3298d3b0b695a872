#include "core/ProgressBar.h"

#include <atomic>

namespace {

constinit std::atomic<ProgressBar::ProgressBarDriver*> g_driver{nullptr};

ProgressBar::ProgressBarDriver* Driver() { return g_driver.load(std::memory_order_acquire); }

}  // namespace

ProgressBar::ProgressBarDriver::~ProgressBarDriver() = default;

ProgressBar::ProgressBar() = default;

ProgressBar::~ProgressBar() {
    if (active_) {
        if (ProgressBarDriver* driver = Driver()) driver->Finish();
    }
    active_ = false;
}

void ProgressBar::SetDriver(std::unique_ptr<ProgressBarDriver> driver) {
    delete g_driver.exchange(driver.release(), std::memory_order_acq_rel);
}

bool ProgressBar::HasDriver() { return Driver() != nullptr; }

void ProgressBar::Start(const std::string& title, std::size_t steps, bool cancellable) {
    active_ = true;
    if (ProgressBarDriver* driver = Driver()) driver->Start(title, steps, cancellable);
}

bool ProgressBar::Step() {
    ProgressBarDriver* driver = Driver();
    return driver == nullptr || driver->Step();
}

bool ProgressBar::SetProgress(std::size_t count) {
    ProgressBarDriver* driver = Driver();
    return driver != nullptr && driver->SetProgress(count);
}

bool ProgressBar::IsCancelled() const {
    ProgressBarDriver* driver = Driver();
    return driver != nullptr && driver->IsCancelled();
}

bool ProgressBar::Finish() {
    ProgressBarDriver* driver = Driver();
    const bool finished = driver == nullptr || driver->Finish();
    active_ = false;
    return finished;
}

void ProgressBar::Run(const std::string& title, Task task, bool cancellable) {
    struct Deactivate {
        bool& active;
        ~Deactivate() { active = false; }
    } deactivate{active_};
    active_ = true;
    if (ProgressBarDriver* driver = Driver()) {
        driver->Run(title, task, cancellable);
    } else if (task) {
        task();
    }
}
