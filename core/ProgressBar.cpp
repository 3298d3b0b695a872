#include "core/ProgressBar.h"

#include <atomic>

namespace {

constinit std::atomic<ProgressBar::ProgressBarDriver*> g_driver{nullptr};

ProgressBar::ProgressBarDriver* Driver() { return g_driver.load(std::memory_order_acquire); }

}  // namespace

ProgressBar::ProgressBarDriver::~ProgressBarDriver() = default;
void ProgressBar::ProgressBarDriver::SetTitle(const std::string&) {}
void ProgressBar::ProgressBarDriver::SetMessage(const std::string&) {}
void ProgressBar::ProgressBarDriver::SetSteps(std::size_t) {}
void ProgressBar::ProgressBarDriver::SetCancellable(bool) {}
void ProgressBar::ProgressBarDriver::Show() {}
void ProgressBar::ProgressBarDriver::Hide() {}
std::size_t ProgressBar::ProgressBarDriver::GetProgress() const { return 0; }
std::size_t ProgressBar::ProgressBarDriver::GetSteps() const { return 0; }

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

void ProgressBar::SetTitle(const std::string& title) {
    if (ProgressBarDriver* driver = Driver()) driver->SetTitle(title);
}

void ProgressBar::SetMessage(const std::string& message) {
    if (ProgressBarDriver* driver = Driver()) driver->SetMessage(message);
}

void ProgressBar::SetSteps(std::size_t steps) {
    if (ProgressBarDriver* driver = Driver()) driver->SetSteps(steps);
}

void ProgressBar::SetCancellable(bool cancellable) {
    if (ProgressBarDriver* driver = Driver()) driver->SetCancellable(cancellable);
}

void ProgressBar::Show() {
    if (ProgressBarDriver* driver = Driver()) driver->Show();
}

void ProgressBar::Hide() {
    if (ProgressBarDriver* driver = Driver()) driver->Hide();
}
