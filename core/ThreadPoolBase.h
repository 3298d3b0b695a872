#pragma once

#include "core/ThreadHandle.h"
#include "core/WorkUnit.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace pxpl {

// State of a thread pool and its serial way of running. A run processes a
// vector of work units (or a range of items) and owns the units: it does
// their work, then their finishes in vector order on the calling thread, and
// deletes them.
//
// A progress function, when set, is called on the calling thread with the
// number of finished items; a false answer stops the run when the pool is
// cancellable (units not yet begun are skipped, no unit is finished) and
// sets the cancelled flag.
//
// When a unit (or the progress function) throws, the run stops as if
// cancelled, deletes every unit and then rethrows the first exception on the
// calling thread; the cancelled flag is left alone.
class ThreadPoolBase {
public:
    // Passed through by every run; no pool runs the kinds differently.
    enum class WorkLoadType : int { Balanced = 0, Unbalanced = 1 };

    using ProgressFunction = std::function<bool(int)>;

    ThreadPoolBase();
    virtual ~ThreadPoolBase();
    ThreadPoolBase(const ThreadPoolBase&) = delete;
    ThreadPoolBase& operator=(const ThreadPoolBase&) = delete;

    // Finishes the previous configuration (Fini), stores the thread count
    // (<= 0: every hardware thread, 1: no parallelism, N: at most N) and
    // makes the calling thread the owner.
    virtual void Init(int threadCount);
    // Deletes the queued units; the thread count becomes 0.
    virtual void Fini();
    // Runs the pool's own queue.
    virtual void ProcessQueued(WorkLoadType type = WorkLoadType::Balanced);
    // Processes, finishes and deletes every unit and empties the vector.
    // Null entries are skipped.
    virtual void ProcessWUs(WorkUnitVector& units, WorkLoadType type = WorkLoadType::Balanced) = 0;
    virtual ThreadHandle GetOwnerThread() const;

    // The queue owns its units; appending is safe from several threads.
    void QueueWorkUnit(WorkUnit* unit);
    WorkUnitVector& GetQueue() { return queue_; }
    std::size_t GetQueuedCount() const { return queue_.size(); }

    void SetProgressFunction(ProgressFunction progress);
    const ProgressFunction& GetProgressFunction() const { return progress_; }
    bool HasProgressFunction() const { return static_cast<bool>(progress_); }
    void ClearProgressFunction();

    void SetCancellable(bool cancellable) { cancellable_ = cancellable; }
    bool IsCancellable() const { return cancellable_; }
    // Set when a run was stopped through the progress function; cleared when
    // the next outermost run begins.
    bool IsCancelled() const { return cancelled_.load(); }
    void SetCancelled(bool cancelled) { cancelled_.store(cancelled); }
    bool IsBusy() const { return busy_.load(); }
    // Every for-each over a range clears the mark first (an empty range
    // too); pools without one ignore it.
    virtual void ClearCancellationMark() {}
    int GetThreadCount() const { return threadCount_; }

    // Thread count of new pools; 0 unless changed.
    static void SetDefaultThreadCount(int threadCount);
    static int GetDefaultThreadCount();

protected:
    // A borrowed callable taking an item index.
    class ItemFunction {
    public:
        template <class F>
            requires(!std::is_same_v<std::remove_cv_t<F>, ItemFunction>)
        explicit ItemFunction(F& f)
            : context_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))), call_(&Call<F>) {}
        void operator()(std::size_t index) const { call_(context_, index); }

    private:
        template <class F>
        static void Call(void* context, std::size_t index) {
            (*static_cast<F*>(context))(index);
        }
        void* context_;
        void (*call_)(void*, std::size_t);
    };

    // Marks the pool busy for the outermost run, which also clears the
    // cancelled flag; only that run clears busy again.
    class BusyScope {
    public:
        explicit BusyScope(ThreadPoolBase& pool);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        ThreadPoolBase& pool_;
        bool outermost_;
    };

    // Units in vector order on the calling thread.
    void ProcessWUsSerially(WorkUnitVector& units);
    // Items 0..n-1 in order on the calling thread.
    void ForEachSerially(std::size_t n, ItemFunction function);
    // Finishes (unless cancelled or failed) and deletes every unit, empties
    // the vector, then rethrows `error` or the first error of a finish.
    void FinishAndDelete(WorkUnitVector& units, std::exception_ptr error);

private:
    WorkUnitVector queue_;
    ProgressFunction progress_;
    bool cancellable_ = false;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> busy_{false};
    int threadCount_;
    ThreadHandle owner_;
};

}  // namespace pxpl
