#include "core/ThreadPoolBase.h"

#include <algorithm>
#include <climits>

namespace pxpl {

namespace {

constinit std::atomic<int> g_defaultThreadCount{0};

}  // namespace

ThreadPoolBase::ThreadPoolBase() : threadCount_(g_defaultThreadCount.load()) {}

ThreadPoolBase::~ThreadPoolBase() {
    for (WorkUnit* unit : queue_) delete unit;
}

void ThreadPoolBase::SetDefaultThreadCount(int threadCount) { g_defaultThreadCount.store(threadCount); }

int ThreadPoolBase::GetDefaultThreadCount() { return g_defaultThreadCount.load(); }

void ThreadPoolBase::Init(int threadCount) {
    Fini();
    threadCount_ = threadCount;
    owner_ = ThreadHandle::Current();
}

void ThreadPoolBase::Fini() {
    for (WorkUnit* unit : queue_) delete unit;
    queue_.clear();
    threadCount_ = 0;
    busy_.store(false);
}

void ThreadPoolBase::ProcessQueued(WorkLoadType type) { ProcessWUs(queue_, type); }

ThreadHandle ThreadPoolBase::GetOwnerThread() const { return owner_; }

void ThreadPoolBase::QueueWorkUnit(WorkUnit* unit) { queue_.push_back(unit); }

void ThreadPoolBase::SetProgressFunction(ProgressFunction progress) { progress_ = std::move(progress); }

void ThreadPoolBase::ClearProgressFunction() { progress_ = nullptr; }

ThreadPoolBase::BusyScope::BusyScope(ThreadPoolBase& pool)
    : pool_(pool), outermost_(!pool.busy_.exchange(true)) {
    if (outermost_) pool_.cancelled_.store(false);
}

ThreadPoolBase::BusyScope::~BusyScope() {
    if (outermost_) pool_.busy_.store(false);
}

void ThreadPoolBase::ProcessWUsSerially(WorkUnitVector& units) {
    BusyScope busy(*this);
    const bool hadProgress = static_cast<bool>(progress_);
    const std::size_t count = units.size();
    std::exception_ptr error;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            if (WorkUnit* unit = units[i]) unit->DoWork();
            if (hadProgress && progress_) {
                const int done = static_cast<int>(std::min<std::size_t>(i + 1, INT_MAX));
                if (!progress_(done) && cancellable_) {
                    cancelled_.store(true);
                    break;
                }
            }
        } catch (...) {
            error = std::current_exception();
            break;
        }
    }
    FinishAndDelete(units, error);
}

void ThreadPoolBase::ForEachSerially(std::size_t n, ItemFunction function) {
    if (n == 0) return;
    BusyScope busy(*this);
    if (!progress_) {
        for (std::size_t i = 0; i < n; ++i) function(i);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        function(i);
        if (!progress_) continue;
        const int done = static_cast<int>(std::min<std::size_t>(i + 1, INT_MAX));
        if (!progress_(done) && cancellable_) {
            cancelled_.store(true);
            break;
        }
    }
}

void ThreadPoolBase::FinishAndDelete(WorkUnitVector& units, std::exception_ptr error) {
    const bool cancelled = cancelled_.load();
    bool finish = !cancelled && !error;
    for (WorkUnit*& unit : units) {
        if (unit == nullptr) continue;
        if (finish && unit->HasFinish()) {
            try {
                unit->DoFinish();
            } catch (...) {
                error = std::current_exception();
                finish = false;
            }
        }
        delete unit;
        unit = nullptr;
    }
    units.clear();
    if (error) std::rethrow_exception(error);
}

}  // namespace pxpl
