#include "core/WorkManager.h"

#include "core/BaseThread.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

#include <ostream>

WorkManager::WorkManager() = default;

// The bar, a member, finishes itself when still active.
WorkManager::~WorkManager() { Fini(); }

void WorkManager::Init(int threadCount, bool quiet) {
    pxpl::WindowsThreadPool::Init(threadCount);
    if (quiet) return;
    std::string line;
    if (threadCount <= 0) {
        line = FormatArg(Translator::Translate("ctxSimulation", "Threading initialized using unlimited threads (likely %1)."),
                         std::to_string(pxpl::GetProcessorCount()));
    } else if (threadCount == 1) {
        line = Translator::Translate("ctxSimulation", "Threading disabled.");
    } else {
        line = Translator::Translate("ctxSimulation", "Threading initialized with a maximum of %n thread.", threadCount);
    }
    GlobalLog << vq::Log::VERBOSE << line << std::endl;
}

void WorkManager::StartBar(const std::string& title, bool canCancel, int count) {
    if (!ProgressBar::HasDriver()) return;
    bar_.Start(title, count > 0 ? static_cast<std::size_t>(count) : 0, canCancel);
    SetProgressFunction([this](int finished) {
        if (IsCancellationMarked() || bar_.IsCancelled()) return false;
        bar_.SetProgress(finished > 0 ? static_cast<std::size_t>(finished) : 0);
        return true;
    });
    SetCancellable(canCancel);
}

void WorkManager::EndBar() {
    if (!ProgressBar::HasDriver()) return;
    bar_.Finish();
    ClearProgressFunction();
}

namespace {

// Ends the bar even when a unit's exception leaves the run.
class BarScope {
public:
    explicit BarScope(WorkManager& manager) : manager_(manager) {}
    ~BarScope() { manager_.EndBar(); }
    BarScope(const BarScope&) = delete;
    BarScope& operator=(const BarScope&) = delete;

private:
    WorkManager& manager_;
};

}  // namespace

void WorkManager::ProcessWithProgress(const std::string& title, bool canCancel, WorkLoadType type) {
    const auto n = static_cast<int>(GetQueuedCount());
    if (n <= 0) return;
    StartBar(title, canCancel, n);
    BarScope end(*this);
    ProcessQueued(type);
}

void WorkManager::ProcessListWithProgress(const std::string& title, bool canCancel, pxpl::WorkUnitVector& units,
                                          WorkLoadType type) {
    if (units.empty()) return;
    StartBar(title, canCancel, static_cast<int>(units.size()));
    BarScope end(*this);
    ProcessWUs(units, type);
}
