#include "core/WindowsThreadPool.h"

#include "core/BaseThread.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define PX_POOL_OWN_THREADS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PX_POOL_OWN_THREADS 1
#endif
#endif

#if !defined(PX_POOL_OWN_THREADS)
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>
#endif

namespace pxpl {

namespace {

// The pool whose items the calling thread is processing; a run started from
// inside one of its own items must not wait for a slot it already holds.
thread_local const WindowsThreadPool* tl_workingFor = nullptr;

class WorkingFor {
public:
    explicit WorkingFor(const WindowsThreadPool* pool) : previous_(tl_workingFor) { tl_workingFor = pool; }
    ~WorkingFor() { tl_workingFor = previous_; }
    WorkingFor(const WorkingFor&) = delete;
    WorkingFor& operator=(const WorkingFor&) = delete;

private:
    const WindowsThreadPool* previous_;
};

int ToProgressCount(std::size_t done) { return static_cast<int>(std::min<std::size_t>(done, INT_MAX)); }

}  // namespace

// One parallel pass over items 0..n-1. Every item is counted, processed or
// not, so the caller's poll always ends; the first exception is kept and
// stops the items not yet begun.
struct WindowsThreadPool::ParallelRun {
    // Own cache line per counter, so threads never contend on one.
    struct alignas(64) Counter {
        std::atomic<std::size_t> value{0};
    };

    ParallelRun(std::size_t count, ItemFunction fn, std::size_t slots)
        : n(count), function(fn), counters(std::max<std::size_t>(slots, 1)) {}

    void Process(std::size_t index, std::size_t slot) {
        if (!stop.load(std::memory_order_relaxed)) {
            try {
                function(index);
            } catch (...) {
                RecordError(std::current_exception());
            }
        }
        // Release: whoever sees the count also sees the item's effects.
        counters[slot % counters.size()].value.fetch_add(1, std::memory_order_release);
    }

    std::size_t Done() const {
        std::size_t sum = 0;
        for (const Counter& c : counters) sum += c.value.load(std::memory_order_acquire);
        return sum;
    }

    void RequestStop() { stop.store(true, std::memory_order_relaxed); }

    void RecordError(std::exception_ptr e) {
        {
            std::lock_guard<std::mutex> lock(errorLock);
            if (!error) error = std::move(e);
        }
        RequestStop();
    }

    std::exception_ptr TakeError() {
        std::lock_guard<std::mutex> lock(errorLock);
        return std::move(error);
    }

    const std::size_t n;
    const ItemFunction function;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> next{0};  // claimed items, for schedulers that hand out one at a time
    std::vector<Counter> counters;
    std::mutex errorLock;
    std::exception_ptr error;
};

#if !defined(PX_POOL_OWN_THREADS)

namespace {

// Lets the runtime keep at least `workers` threads besides the callers, so a
// pool whose caller only polls still gets its full count (the runtime's own
// default is one thread fewer than the processors). Only ever raised; the
// first pool raises it to every processor before the runtime starts, which
// keeps the runtime from warning about a limit raised later.
void AllowWorkers(int workers) {
    static std::mutex lock;
    static tbb::global_control* control = nullptr;  // kept for the process
    static int allowed = 0;
    const int wanted = std::max(workers, GetProcessorCount()) + 1;  // the limit counts one caller
    std::lock_guard<std::mutex> guard(lock);
    if (wanted <= allowed) return;
    auto* raised = new tbb::global_control(tbb::global_control::max_allowed_parallelism,
                                           static_cast<std::size_t>(wanted));
    delete control;
    control = raised;
    allowed = wanted;
}

}  // namespace

// Two arenas capped at the pool's count: one keeps a slot for the calling
// thread, which works in it; the other gives every slot to the runtime's
// threads, for runs where the caller only polls.
class WindowsThreadPool::Scheduler {
public:
    explicit Scheduler(int concurrency)
        : concurrency_(concurrency), joined_(concurrency, 1), detached_(concurrency, 0) {
        AllowWorkers(concurrency);
    }

    ~Scheduler() {
        joined_.terminate();
        detached_.terminate();
    }

    int Concurrency() const { return concurrency_; }

    void RunJoined(ParallelRun& run, const WindowsThreadPool* pool) {
        joined_.execute([&] { ParallelFor(run, pool); });
    }

    // The calling thread already holds a slot of this pool.
    void RunNested(ParallelRun& run, const WindowsThreadPool* pool) { ParallelFor(run, pool); }

    void StartDetached(ParallelRun& run, const WindowsThreadPool* pool) {
        detached_.enqueue(group_.defer([&run, pool] { ParallelFor(run, pool); }));
    }

    void WaitDetached() {
        detached_.execute([&] { group_.wait(); });
    }

private:
    static void ParallelFor(ParallelRun& run, const WindowsThreadPool* pool) {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, run.n),
            [&run, pool](const tbb::blocked_range<std::size_t>& range) {
                WorkingFor mark(pool);
                const int index = tbb::this_task_arena::current_thread_index();
                const std::size_t slot = index < 0 ? 0 : static_cast<std::size_t>(index);
                for (std::size_t i = range.begin(); i != range.end(); ++i) run.Process(i, slot);
            },
            tbb::auto_partitioner());
    }

    int concurrency_;
    tbb::task_arena joined_;
    tbb::task_arena detached_;
    tbb::task_group group_;
};

#else

// Under ThreadSanitizer the runtime's own synchronisation is invisible (it is
// not instrumented) and every hand-over would be reported. This scheduler
// gives the same guarantees with plain threads that hand out one item at a
// time: at most `concurrency` threads, the caller working when it joins.
class WindowsThreadPool::Scheduler {
public:
    explicit Scheduler(int concurrency) : concurrency_(concurrency) {}
    ~Scheduler() { JoinAll(); }

    int Concurrency() const { return concurrency_; }

    void RunJoined(ParallelRun& run, const WindowsThreadPool* pool) {
        Spawn(run, pool, std::min<std::size_t>(run.n, static_cast<std::size_t>(concurrency_)) - 1);
        WorkLoop(run, pool, threads_.size());
        JoinAll();
    }

    void RunNested(ParallelRun& run, const WindowsThreadPool* pool) { WorkLoop(run, pool, 0); }

    void StartDetached(ParallelRun& run, const WindowsThreadPool* pool) {
        Spawn(run, pool, std::min<std::size_t>(run.n, static_cast<std::size_t>(concurrency_)));
        // Without any thread the caller has to do the work itself.
        if (threads_.empty()) WorkLoop(run, pool, 0);
    }

    void WaitDetached() { JoinAll(); }

private:
    void Spawn(ParallelRun& run, const WindowsThreadPool* pool, std::size_t count) {
        try {
            for (std::size_t slot = 0; slot < count; ++slot) {
                threads_.emplace_back([&run, pool, slot] { WorkLoop(run, pool, slot); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked: the others share the work.
        }
    }

    static void WorkLoop(ParallelRun& run, const WindowsThreadPool* pool, std::size_t slot) {
        WorkingFor mark(pool);
        for (;;) {
            const std::size_t i = run.next.fetch_add(1, std::memory_order_relaxed);
            if (i >= run.n) break;
            run.Process(i, slot);
        }
    }

    void JoinAll() {
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    int concurrency_;
    std::vector<std::thread> threads_;
};

#endif

WindowsThreadPool::WindowsThreadPool() = default;

WindowsThreadPool::~WindowsThreadPool() { scheduler_.reset(); }

void WindowsThreadPool::Init(int threadCount) {
    ThreadPoolBase::Init(threadCount);
    if (threadCount != 1) {
        scheduler_ = std::make_unique<Scheduler>(threadCount <= 0 ? GetProcessorCount() : threadCount);
    }
}

void WindowsThreadPool::Fini() {
    scheduler_.reset();
    ThreadPoolBase::Fini();
}

int WindowsThreadPool::GetMaxConcurrency() const { return scheduler_ ? scheduler_->Concurrency() : 1; }

void WindowsThreadPool::ProcessWUs(WorkUnitVector& units, WorkLoadType /*type*/) {
    if (units.empty()) return;
    if (!scheduler_ || GetThreadCount() == 1) {
        ProcessWUsSerially(units);
        return;
    }
    BusyScope busy(*this);
    auto work = [&units](std::size_t i) {
        if (WorkUnit* unit = units[i]) unit->DoWork();
    };
    std::exception_ptr error = RunParallel(units.size(), ItemFunction(work));
    FinishAndDelete(units, error);
}

void WindowsThreadPool::ForEachIndex(std::size_t n, ItemFunction function) {
    if (n == 0) return;
    if (!scheduler_ || GetThreadCount() == 1) {
        ForEachSerially(n, function);
        return;
    }
    BusyScope busy(*this);
    if (std::exception_ptr error = RunParallel(n, function)) std::rethrow_exception(error);
}

std::exception_ptr WindowsThreadPool::RunParallel(std::size_t n, ItemFunction function) {
    ParallelRun run(n, function, static_cast<std::size_t>(scheduler_->Concurrency()));
    try {
        if (tl_workingFor == this) {
            // A run from inside one of our own items: no polling here, the
            // thread works on it with the slot it already holds.
            scheduler_->RunNested(run, this);
        } else if (!HasProgressFunction()) {
            scheduler_->RunJoined(run, this);
        } else {
            scheduler_->StartDetached(run, this);
            // From here on nothing may leave before the wait below: the
            // items refer to this frame.
            std::size_t done = run.Done();
            std::size_t last = 0;
            bool stopped = false;
            while (done < n) {
                if (done != last && !stopped) stopped = ReportProgress(run, done);
                std::this_thread::yield();
                last = done;
                done = run.Done();
            }
            scheduler_->WaitDetached();
            if (done != last && !stopped) ReportProgress(run, done);
        }
    } catch (...) {
        run.RecordError(std::current_exception());
    }
    return run.TakeError();
}

bool WindowsThreadPool::ReportProgress(ParallelRun& run, std::size_t done) {
    if (!HasProgressFunction()) return false;
    try {
        if (!GetProgressFunction()(ToProgressCount(done)) && IsCancellable()) {
            run.RequestStop();
            SetCancelled(true);
            return true;
        }
    } catch (...) {
        run.RecordError(std::current_exception());
        return true;
    }
    return false;
}

}  // namespace pxpl
