#pragma once

#include "core/ThreadPoolBase.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace pxpl {

// The parallel pool. After Init(N) with N != 1 it runs work on up to N
// threads (N <= 0: every hardware thread). Without a progress function the
// calling thread works too; with one it only polls the count of finished
// items, reports it and may stop the run, while N pool threads work.
// Runs are synchronous: when a run returns, none of its work is left on any
// thread. Before Init, after Fini and with a count of 1 everything runs on
// the calling thread, in order.
class WindowsThreadPool : public ThreadPoolBase {
public:
    WindowsThreadPool();
    ~WindowsThreadPool() override;

    void Init(int threadCount) override;
    void Fini() override;
    void ProcessWUs(WorkUnitVector& units, WorkLoadType type = WorkLoadType::Balanced) override;

    // Calls `function` once for every item of [first, last); the items are
    // not owned. Follows the pool's progress, stop and error rules.
    template <class It, class Fn>
    void ProcessForEachInternal(It first, It last, Fn&& function);

    bool HasScheduler() const { return scheduler_ != nullptr; }
    // Most threads that work at once: 1 without a scheduler.
    int GetMaxConcurrency() const;

private:
    class Scheduler;
    struct ParallelRun;

    void ForEachIndex(std::size_t n, ItemFunction function);
    // Runs items 0..n-1 on the scheduler; never throws, answers the first
    // error instead.
    std::exception_ptr RunParallel(std::size_t n, ItemFunction function);
    // Calls the progress function; true when the run must stop.
    bool ReportProgress(ParallelRun& run, std::size_t done);

    std::unique_ptr<Scheduler> scheduler_;
};

template <class It, class Fn>
void WindowsThreadPool::ProcessForEachInternal(It first, It last, Fn&& function) {
    ClearCancellationMark();
    if constexpr (std::random_access_iterator<It>) {
        const auto count = std::distance(first, last);
        if (count <= 0) return;
        auto call = [&](std::size_t i) { function(first[static_cast<std::iter_difference_t<It>>(i)]); };
        ForEachIndex(static_cast<std::size_t>(count), ItemFunction(call));
    } else {
        std::vector<It> items;
        for (It it = first; it != last; ++it) items.push_back(it);
        if (items.empty()) return;
        auto call = [&](std::size_t i) { function(*items[i]); };
        ForEachIndex(items.size(), ItemFunction(call));
    }
}

}  // namespace pxpl
