#include "core/BaseThread.h"
#include "core/WindowsThreadPool.h"
#include "core/WorkUnit.h"
#include "tests/core/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using pxtest::WaitUntil;

// What the units of one run did.
struct RunLog {
    std::mutex lock;
    std::vector<int> worked;
    std::vector<int> finished;
    std::atomic<int> deleted{0};
    std::atomic<bool> workOffCaller{false};   // some work ran off the calling thread
    std::atomic<bool> finishOffCaller{false};  // some finish ran off the calling thread
    pxpl::ThreadHandle caller = pxpl::ThreadHandle::Current();

    std::vector<int> Worked() {
        std::lock_guard<std::mutex> g(lock);
        return worked;
    }
    std::vector<int> Finished() {
        std::lock_guard<std::mutex> g(lock);
        return finished;
    }
};

class LoggingUnit : public pxpl::WorkUnit {
public:
    using Hook = std::function<void(int)>;

    LoggingUnit(int id, RunLog& log, bool hasFinish = true, Hook work = {}, Hook finish = {})
        : id_(id), log_(log), hasFinish_(hasFinish), work_(std::move(work)), finish_(std::move(finish)) {}
    ~LoggingUnit() override { ++log_.deleted; }

    WorkUnit* Clone() const override { return new LoggingUnit(id_, log_, hasFinish_, work_, finish_); }
    bool HasWork() const override { return true; }
    void DoWork() override {
        if (!log_.caller.IsCurrentThread()) log_.workOffCaller = true;
        if (work_) work_(id_);
        std::lock_guard<std::mutex> g(log_.lock);
        log_.worked.push_back(id_);
    }
    bool HasFinish() const override { return hasFinish_; }
    void DoFinish() override {
        if (!log_.caller.IsCurrentThread()) log_.finishOffCaller = true;
        if (finish_) finish_(id_);
        std::lock_guard<std::mutex> g(log_.lock);
        log_.finished.push_back(id_);
    }

private:
    int id_;
    RunLog& log_;
    bool hasFinish_;
    Hook work_;
    Hook finish_;
};

pxpl::WorkUnitVector MakeUnits(int count, RunLog& log, LoggingUnit::Hook work = {}, LoggingUnit::Hook finish = {}) {
    pxpl::WorkUnitVector units;
    for (int i = 0; i < count; ++i) units.push_back(new LoggingUnit(i, log, true, work, finish));
    return units;
}

std::vector<int> Iota(int count) {
    std::vector<int> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Records the progress calls of a run and where they came from.
struct ProgressLog {
    std::vector<int> counts;
    bool offCaller = false;
    pxpl::ThreadHandle caller = pxpl::ThreadHandle::Current();

    pxpl::ThreadPoolBase::ProgressFunction Recorder(bool answer = true) {
        return [this, answer](int done) {
            if (!caller.IsCurrentThread()) offCaller = true;
            counts.push_back(done);
            return answer;
        };
    }
};

TEST(ThreadPool, SerialRunKeepsOrderReportsEachUnitAndDeletesAll) {
    for (const bool initialised : {true, false}) {
        SCOPED_TRACE(initialised ? "Init(1)" : "never initialised");
        pxpl::WindowsThreadPool pool;
        if (initialised) pool.Init(1);
        EXPECT_FALSE(pool.HasScheduler());
        EXPECT_EQ(pool.GetMaxConcurrency(), 1);

        RunLog log;
        pxpl::WorkUnitVector units;
        units.push_back(new LoggingUnit(0, log));
        units.push_back(nullptr);
        units.push_back(new LoggingUnit(2, log, /*hasFinish=*/false));
        units.push_back(new LoggingUnit(3, log));
        units.push_back(new LoggingUnit(4, log));
        ProgressLog progress;
        pool.SetProgressFunction(progress.Recorder());

        pool.ProcessWUs(units);

        EXPECT_TRUE(units.empty());
        EXPECT_EQ(log.Worked(), (std::vector<int>{0, 2, 3, 4}));
        EXPECT_EQ(log.Finished(), (std::vector<int>{0, 3, 4}));
        EXPECT_EQ(log.deleted.load(), 4);
        EXPECT_FALSE(log.workOffCaller);
        EXPECT_EQ(progress.counts, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_FALSE(pool.IsCancelled());
        EXPECT_FALSE(pool.IsBusy());
    }
}

TEST(ThreadPool, EmptyRunsTouchNothing) {
    for (const int count : {1, 4}) {
        SCOPED_TRACE(count);
        pxpl::WindowsThreadPool pool;
        pool.Init(count);
        ProgressLog progress;
        pool.SetProgressFunction(progress.Recorder());
        pool.SetCancelled(true);
        pxpl::WorkUnitVector none;
        pool.ProcessWUs(none);
        pool.ProcessQueued();
        std::vector<int> noItems;
        pool.ProcessForEachInternal(noItems.begin(), noItems.end(), [](int) { ADD_FAILURE(); });
        EXPECT_TRUE(progress.counts.empty());
        EXPECT_TRUE(pool.IsCancelled());  // an empty run is no run: the flag stays
        EXPECT_FALSE(pool.IsBusy());
    }
}

TEST(ThreadPool, ParallelRunWorksOffTheCallerAndFinishesInOrderOnIt) {
    for (const bool withProgress : {false, true}) {
        SCOPED_TRACE(withProgress ? "with progress" : "without progress");
        pxpl::WindowsThreadPool pool;
        pool.Init(4);
        ASSERT_TRUE(pool.HasScheduler());
        ProgressLog progress;
        if (withProgress) pool.SetProgressFunction(progress.Recorder());

        RunLog log;
        constexpr int kUnits = 200;
        pxpl::WorkUnitVector units = MakeUnits(kUnits, log, [](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
        units.push_back(nullptr);
        pool.ProcessWUs(units);

        EXPECT_TRUE(units.empty());
        EXPECT_EQ(Sorted(log.Worked()), Iota(kUnits));
        EXPECT_EQ(log.Finished(), Iota(kUnits));  // vector order
        EXPECT_EQ(log.deleted.load(), kUnits);
        EXPECT_TRUE(log.workOffCaller);
        EXPECT_FALSE(log.finishOffCaller);
        EXPECT_FALSE(pool.IsBusy());
        if (withProgress) {
            ASSERT_FALSE(progress.counts.empty());
            EXPECT_FALSE(progress.offCaller);
            EXPECT_TRUE(std::is_sorted(progress.counts.begin(), progress.counts.end()));
            EXPECT_EQ(progress.counts.back(), kUnits + 1);  // the null entry counts as an item
        }
    }
}

TEST(ThreadPool, ProgressStopsCancellableRunsOnly) {
    struct Case {
        int threads;
        bool cancellable;
    };
    for (const Case c : {Case{1, true}, Case{1, false}, Case{4, true}, Case{4, false}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, cancellable " << c.cancellable);
        pxpl::WindowsThreadPool pool;
        pool.Init(c.threads);
        pool.SetCancellable(c.cancellable);

        // Unit 0 ends at once; the others hold until the pool has stopped
        // the run (or, when it cannot, until progress was reported), so a
        // parallel stop has a known outcome.
        std::atomic<bool> progressCalled{false};
        int calls = 0;
        pool.SetProgressFunction([&](int) {
            ++calls;
            progressCalled = true;
            return false;
        });
        RunLog log;
        constexpr int kUnits = 20;
        pxpl::WorkUnitVector units = MakeUnits(kUnits, log, [&](int id) {
            if (id == 0) return;
            WaitUntil([&] { return c.cancellable ? pool.IsCancelled() : progressCalled.load(); });
        });
        pool.ProcessWUs(units);

        EXPECT_TRUE(units.empty());
        EXPECT_EQ(log.deleted.load(), kUnits);
        EXPECT_EQ(pool.IsCancelled(), c.cancellable);
        if (c.cancellable) {
            EXPECT_TRUE(log.Finished().empty());
            EXPECT_EQ(calls, 1);
            const std::size_t worked = log.Worked().size();
            if (c.threads == 1) {
                EXPECT_EQ(log.Worked(), std::vector<int>{0});
            } else {
                // The units already running finish; the thread that ended
                // unit 0 may have begun one more before the first report.
                EXPECT_GE(worked, 1u);
                EXPECT_LE(worked, static_cast<std::size_t>(c.threads) + 1);
            }
        } else {
            EXPECT_EQ(Sorted(log.Worked()), Iota(kUnits));
            EXPECT_EQ(log.Finished(), Iota(kUnits));
        }

        // The next run starts with the flag cleared.
        pool.SetProgressFunction([](int) { return true; });
        RunLog again;
        pxpl::WorkUnitVector more = MakeUnits(3, again);
        pool.ProcessWUs(more);
        EXPECT_FALSE(pool.IsCancelled());
        EXPECT_EQ(again.Finished(), Iota(3));
    }
}

TEST(ThreadPool, ConcurrencyReachesButNeverExceedsTheCount) {
    struct Case {
        int threads;
        bool withProgress;  // the caller then only polls; all N must still work
    };
    const Case cases[] = {{4, false}, {4, true}, {2, true}, {0, false}, {-1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, progress " << c.withProgress);
        pxpl::WindowsThreadPool pool;
        pool.Init(c.threads);
        const int cap = c.threads > 0 ? c.threads : pxpl::GetProcessorCount();
        EXPECT_EQ(pool.GetMaxConcurrency(), cap);
        if (c.withProgress) pool.SetProgressFunction([](int) { return true; });

        std::atomic<int> running{0};
        std::atomic<int> peak{0};
        RunLog log;
        pxpl::WorkUnitVector units = MakeUnits(3 * cap, log, [&](int) {
            const int now = ++running;
            int seen = peak.load();
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            // Hold until the cap was reached once, so the peak shows it.
            WaitUntil([&] { return peak.load() >= cap; }, std::chrono::seconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --running;
        });
        pool.ProcessWUs(units);
        EXPECT_EQ(peak.load(), cap);
        EXPECT_EQ(log.deleted.load(), 3 * cap);
    }
}

TEST(ThreadPool, ThrowingRunEndsDeletesEveryUnitAndRethrowsOnTheCaller) {
    enum class Site { Work, Finish, Progress };
    struct Case {
        int threads;
        bool withProgress;
        Site site;
    };
    const Case cases[] = {
        {1, false, Site::Work},    {1, true, Site::Finish},   {1, true, Site::Progress},
        {4, false, Site::Work},    {4, false, Site::Finish},  {4, true, Site::Work},
        {4, true, Site::Finish},   {4, true, Site::Progress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, progress " << c.withProgress << ", site "
                                        << static_cast<int>(c.site));
        pxpl::WindowsThreadPool pool;
        pool.Init(c.threads);
        pool.SetCancellable(true);
        if (c.withProgress) {
            pool.SetProgressFunction([&](int) {
                if (c.site == Site::Progress) throw std::runtime_error("progress failed");
                return true;
            });
        }
        RunLog log;
        constexpr int kUnits = 50;
        auto throwAt3 = [](int id) {
            if (id == 3) throw std::runtime_error("unit failed");
        };
        pxpl::WorkUnitVector units = MakeUnits(kUnits, log, c.site == Site::Work ? throwAt3 : LoggingUnit::Hook{},
                                               c.site == Site::Finish ? throwAt3 : LoggingUnit::Hook{});
        try {
            pool.ProcessWUs(units);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.site == Site::Progress ? "progress failed" : "unit failed");
        }
        EXPECT_TRUE(units.empty());
        EXPECT_EQ(log.deleted.load(), kUnits);
        EXPECT_FALSE(pool.IsBusy());
        EXPECT_FALSE(pool.IsCancelled());
        if (c.site == Site::Finish) {
            EXPECT_EQ(log.Finished(), (std::vector<int>{0, 1, 2}));  // later finishes are skipped
        } else {
            EXPECT_TRUE(log.Finished().empty());
        }

        // The pool stays usable.
        pool.SetProgressFunction([](int) { return true; });
        RunLog again;
        pxpl::WorkUnitVector more = MakeUnits(5, again);
        pool.ProcessWUs(more);
        EXPECT_EQ(again.Finished(), Iota(5));
    }
}

TEST(ThreadPool, ForEachVisitsEveryItemOnce) {
    struct Case {
        int threads;
        bool withProgress;
    };
    for (const Case c : {Case{1, false}, Case{1, true}, Case{4, false}, Case{4, true}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, progress " << c.withProgress);
        pxpl::WindowsThreadPool pool;
        pool.Init(c.threads);
        ProgressLog progress;
        if (c.withProgress) pool.SetProgressFunction(progress.Recorder());

        constexpr int kItems = 1000;
        std::vector<int> items = Iota(kItems);
        std::vector<std::atomic<int>> visits(kItems);
        pool.ProcessForEachInternal(items.cbegin(), items.cend(), [&](const int& item) { ++visits[item]; });
        EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const std::atomic<int>& v) { return v == 1; }));
        if (c.withProgress) {
            ASSERT_FALSE(progress.counts.empty());
            EXPECT_FALSE(progress.offCaller);
            EXPECT_TRUE(std::is_sorted(progress.counts.begin(), progress.counts.end()));
            EXPECT_EQ(progress.counts.back(), kItems);
            if (c.threads == 1) {
                std::vector<int> eachItem = Iota(kItems);
                for (int& n : eachItem) ++n;
                EXPECT_EQ(progress.counts, eachItem);
            }
        }

        // Iterators without random access, items changed through them.
        std::list<int> list(10, 1);
        pool.ProcessForEachInternal(list.begin(), list.end(), [](int& item) { item *= 3; });
        EXPECT_EQ(list, std::list<int>(10, 3));
        EXPECT_FALSE(pool.IsBusy());
    }
}

TEST(ThreadPool, ForEachStopsOnCancelAndOnError) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        pxpl::WindowsThreadPool pool;
        pool.Init(threads);
        pool.SetCancellable(true);
        pool.SetProgressFunction([&](int done) { return done < 3; });
        std::vector<int> items = Iota(100);
        std::atomic<int> visited{0};
        pool.ProcessForEachInternal(items.begin(), items.end(), [&](int item) {
            if (item >= 3) WaitUntil([&] { return pool.IsCancelled(); });
            ++visited;
        });
        EXPECT_TRUE(pool.IsCancelled());
        if (threads == 1) {
            EXPECT_EQ(visited.load(), 3);
        } else {
            EXPECT_LT(visited.load(), 100);
        }

        pool.ClearProgressFunction();
        visited = 0;
        EXPECT_THROW(pool.ProcessForEachInternal(items.begin(), items.end(),
                                                 [&](int item) {
                                                     if (item == 7) throw std::out_of_range("item 7");
                                                     ++visited;
                                                 }),
                     std::out_of_range);
        EXPECT_LT(visited.load(), 100);
        EXPECT_FALSE(pool.IsCancelled());  // cleared by the run; an error is no cancel
        EXPECT_FALSE(pool.IsBusy());
    }
}

TEST(ThreadPool, RunFromInsideAUnitOfTheSamePoolCompletes) {
    pxpl::WindowsThreadPool pool;
    pool.Init(2);
    ProgressLog progress;
    pool.SetProgressFunction(progress.Recorder());

    RunLog inner;
    std::atomic<int> busyInside{0};
    RunLog outer;
    pxpl::WorkUnitVector units = MakeUnits(4, outer, [&](int) {
        pxpl::WorkUnitVector nested = MakeUnits(3, inner);
        pool.ProcessWUs(nested);
        if (pool.IsBusy()) ++busyInside;  // the outer run still owns the flag
    });
    pool.ProcessWUs(units);

    EXPECT_EQ(outer.Finished(), Iota(4));
    EXPECT_EQ(inner.Worked().size(), 12u);
    EXPECT_EQ(inner.Finished().size(), 12u);
    EXPECT_EQ(inner.deleted.load(), 12);
    EXPECT_EQ(busyInside.load(), 4);
    EXPECT_FALSE(pool.IsBusy());
    EXPECT_FALSE(progress.offCaller);
    EXPECT_EQ(progress.counts.back(), 4);
}

TEST(ThreadPool, InitFiniAndTheQueue) {
    pxpl::ThreadPoolBase::SetDefaultThreadCount(5);
    {
        pxpl::WindowsThreadPool pool;
        EXPECT_EQ(pool.GetThreadCount(), 5);
        EXPECT_FALSE(pool.HasScheduler());  // serial until initialised
    }
    pxpl::ThreadPoolBase::SetDefaultThreadCount(0);

    RunLog log;
    {
        pxpl::WindowsThreadPool pool;
        pool.Init(3);
        EXPECT_EQ(pool.GetThreadCount(), 3);
        EXPECT_TRUE(pool.GetOwnerThread().IsCurrentThread());
        bool ownerElsewhere = true;
        std::thread([&] { ownerElsewhere = pool.GetOwnerThread().IsCurrentThread(); }).join();
        EXPECT_FALSE(ownerElsewhere);

        std::vector<std::thread> producers;
        for (int t = 0; t < 3; ++t) {
            producers.emplace_back([&, t] {
                for (int i = 0; i < 10; ++i) pool.QueueWorkUnit(new LoggingUnit(t * 10 + i, log));
            });
        }
        for (std::thread& t : producers) t.join();
        EXPECT_EQ(pool.GetQueuedCount(), 30u);
        pool.ProcessQueued();
        EXPECT_EQ(pool.GetQueuedCount(), 0u);
        EXPECT_EQ(Sorted(log.Worked()), Iota(30));
        EXPECT_EQ(log.deleted.load(), 30);

        pool.QueueWorkUnit(new LoggingUnit(100, log));
        pool.QueueWorkUnit(nullptr);
        pool.Fini();
        EXPECT_EQ(log.deleted.load(), 31);
        EXPECT_EQ(pool.GetThreadCount(), 0);
        EXPECT_FALSE(pool.HasScheduler());

        pool.Init(2);  // again after Fini
        EXPECT_TRUE(pool.HasScheduler());
        pool.QueueWorkUnit(new LoggingUnit(200, log));
        pool.Init(1);  // a new configuration drops the queue
        EXPECT_EQ(log.deleted.load(), 32);
        EXPECT_FALSE(pool.HasScheduler());
        pool.QueueWorkUnit(new LoggingUnit(300, log));
    }
    EXPECT_EQ(log.deleted.load(), 33);  // the destructor deletes what is left
    EXPECT_EQ(log.Worked().size(), 30u);
}

TEST(WorkUnit, KindsCallTheirFunctionsAndClone) {
    std::vector<std::string> calls;

    pxpl::WorkUnit0 none({});  // neither function: nothing to do, nothing fails
    EXPECT_FALSE(none.HasWork());
    EXPECT_FALSE(none.HasFinish());
    none.DoWork();
    none.DoFinish();

    pxpl::WorkUnit0 zero([&] { calls.push_back("work0"); }, [&] { calls.push_back("finish0"); });
    std::unique_ptr<pxpl::WorkUnit> zeroCopy(zero.Clone());
    zeroCopy->DoWork();
    zeroCopy->DoFinish();

    // One argument, passed by value: the work's changes stay in its copy.
    pxpl::WorkUnit1<int> one(
        7,
        [&](int v) {
            v += 100;
            calls.push_back("work1 " + std::to_string(v));
        },
        [&](int v) { calls.push_back("finish1 " + std::to_string(v)); });
    std::unique_ptr<pxpl::WorkUnit> oneCopy(one.Clone());
    oneCopy->DoWork();
    oneCopy->DoFinish();

    // Two arguments, the first by reference.
    int total = 1;
    pxpl::WorkUnit2<int&, std::string> two(total, "x", [&](int& t, const std::string& s) {
        t += 10;
        calls.push_back("work2 " + s);
    });
    EXPECT_FALSE(two.HasFinish());
    std::unique_ptr<pxpl::WorkUnit> twoCopy(two.Clone());
    twoCopy->DoWork();
    twoCopy->DoFinish();
    EXPECT_EQ(total, 11);

    pxpl::WorkUnitLambda lambda([&] { calls.push_back("lambda"); });
    std::unique_ptr<pxpl::WorkUnit> lambdaCopy(lambda.Clone());
    EXPECT_TRUE(lambdaCopy->HasWork());
    EXPECT_FALSE(lambdaCopy->HasFinish());
    lambdaCopy->DoWork();
    EXPECT_THROW(lambdaCopy->DoFinish(), std::bad_function_call);

    EXPECT_EQ(calls, (std::vector<std::string>{"work0", "finish0", "work1 107", "finish1 7", "work2 x", "lambda"}));
}

}  // namespace

TEST(ThreadPool, ForEachIgnoresAFalseAnswerUnlessCancellableAndKeepsTheFlagForNestedRuns) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        pxpl::WindowsThreadPool pool;
        pool.Init(threads);
        std::vector<int> items = Iota(50);
        std::atomic<int> visited{0};

        // Not cancellable: every item is visited.
        pool.SetProgressFunction([](int) { return false; });
        pool.ProcessForEachInternal(items.begin(), items.end(), [&](int) { ++visited; });
        EXPECT_EQ(visited.load(), 50);
        EXPECT_FALSE(pool.IsCancelled());

        // A run nested in an item leaves the flag as the outer run has it.
        pool.ClearProgressFunction();
        std::vector<int> one{0};
        bool keptInside = false;
        pool.ProcessForEachInternal(one.begin(), one.end(), [&](int) {
            pool.SetCancelled(true);
            std::vector<int> inner = Iota(3);
            pool.ProcessForEachInternal(inner.begin(), inner.end(), [](int) {});
            keptInside = pool.IsCancelled();
        });
        EXPECT_TRUE(keptInside);
        EXPECT_TRUE(pool.IsCancelled());
        // The next outermost run clears it.
        pool.ProcessForEachInternal(items.begin(), items.begin() + 1, [](int) {});
        EXPECT_FALSE(pool.IsCancelled());
    }
}
