#include "core/BaseThread.h"
#include "core/Condition.h"
#include "core/Mutex.h"
#include "core/ReadWriteLock.h"
#include "core/ThreadHandle.h"
#include "tests/core/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

using pxtest::WaitUntil;

// A thread object whose body and finish hook are given functions.
class FunctionThread : public pxpl::BaseThread {
public:
    explicit FunctionThread(std::function<void(FunctionThread&)> body,
                            std::function<void(FunctionThread&)> onFinished = {})
        : body_(std::move(body)), onFinished_(std::move(onFinished)) {}
    ~FunctionThread() override { Stop(); }

    int RunCount() const { return runs_.load(); }
    int FinishCount() const { return finishes_.load(); }

protected:
    void Run() override {
        ++runs_;
        if (body_) body_(*this);
    }
    void OnFinished() override {
        if (onFinished_) onFinished_(*this);
        ++finishes_;
    }

private:
    std::function<void(FunctionThread&)> body_;
    std::function<void(FunctionThread&)> onFinished_;
    std::atomic<int> runs_{0};
    std::atomic<int> finishes_{0};
};

std::size_t OwnStackSize() {
    pthread_attr_t attr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_destroy(&attr);
    }
    return size;
}

std::size_t DefaultStackSize() {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    return size;
}

TEST(ThreadHandle, EqualityCopyAndMove) {
    const pxpl::ThreadHandle empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsCurrentThread());
    EXPECT_EQ(empty, pxpl::ThreadHandle());

    pxpl::ThreadHandle self = pxpl::ThreadHandle::Current();
    EXPECT_TRUE(self.IsCurrentThread());
    EXPECT_FALSE(self == empty);

    pxpl::ThreadHandle copy = self;
    EXPECT_EQ(copy, self);
    pxpl::ThreadHandle moved = std::move(copy);
    EXPECT_EQ(moved, self);
    EXPECT_TRUE(copy.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved-from handle is empty by design

    pxpl::ThreadHandle other;
    bool otherIsCurrentThere = false;
    bool selfIsCurrentThere = true;
    std::thread t([&] {
        other = pxpl::ThreadHandle::Current();
        otherIsCurrentThere = other.IsCurrentThread();
        selfIsCurrentThere = self.IsCurrentThread();
    });
    t.join();
    EXPECT_TRUE(otherIsCurrentThere);
    EXPECT_FALSE(selfIsCurrentThere);
    EXPECT_FALSE(other == self);
    EXPECT_FALSE(other.IsCurrentThread());
}

// glibc may hand a new thread a cached stack of up to four times the size
// asked for, so a thread's stack is "of size n" when it lies within that.
void ExpectStackOfSize(std::size_t seen, std::size_t asked) {
    EXPECT_GE(seen, asked);
    EXPECT_LE(seen, 4 * asked);
}

TEST(BaseThread, StackSizeFollowsTheMiBRule) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    struct Case {
        std::size_t stackMiB;
        int priority;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, 0, DefaultStackSize()},
        {1, 0, 1 * kMiB},
        {64, 0, 64 * kMiB},
        {65, 0, 64 * kMiB},
        {SIZE_MAX, 0, 64 * kMiB},
        {2, 1000, 2 * kMiB},  // a priority out of range keeps the default and still starts
        {2, -1000, 2 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stackMiB " << c.stackMiB << ", priority " << c.priority);
        std::atomic<std::size_t> seen{0};
        FunctionThread thread([&](FunctionThread&) { seen = OwnStackSize(); });
        ASSERT_TRUE(thread.Start(c.priority, c.stackMiB));
        ASSERT_TRUE(thread.Join());
        ExpectStackOfSize(seen.load(), c.expected);
        if (c.stackMiB > 64) {
            EXPECT_LT(seen.load(), 65 * kMiB) << "the size is capped at 64 MiB";
        }
    }
}

// The worker pattern: sleep on the condition until work arrives or a stop is
// requested.
class QueueWorker : public pxpl::BaseThread {
public:
    ~QueueWorker() override { Stop(); }

    void Push(int value) {
        mutex_.Lock();
        queue_.push_back(value);
        condition_.Signal();
        mutex_.Unlock();
    }

    long long Sum() const { return sum_.load(); }
    int Processed() const { return processed_.load(); }
    int Waits() const { return waits_.load(); }

protected:
    void Run() override {
        mutex_.Lock();
        for (;;) {
            if (queue_.empty()) {
                ++waits_;
                condition_.Wait(mutex_);  // returns unlocked
                if (IsStopRequested()) return;
                mutex_.Lock();
                continue;
            }
            const int value = queue_.front();
            queue_.pop_front();
            mutex_.Unlock();
            sum_ += value;
            ++processed_;
            mutex_.Lock();
        }
    }

private:
    pxpl::Mutex mutex_;
    pxpl::Condition condition_;
    std::deque<int> queue_;
    std::atomic<long long> sum_{0};
    std::atomic<int> processed_{0};
    std::atomic<int> waits_{0};
};

TEST(BaseThread, WorkerProcessesQueueAndStopsWhileWaiting) {
    QueueWorker worker;
    EXPECT_TRUE(worker.Start(0, 0));
    EXPECT_TRUE(worker.IsRunning());  // already running when Start returns
    EXPECT_FALSE(worker.Start(0, 0));  // no second thread

    long long expected = 0;
    for (int i = 1; i <= 500; ++i) {
        worker.Push(i);
        expected += i;
    }
    ASSERT_TRUE(WaitUntil([&] { return worker.Processed() == 500; }));
    EXPECT_EQ(worker.Sum(), expected);

    // Let it fall asleep on the condition, then stop it there.
    const int waits = worker.Waits();
    worker.Push(1);
    ASSERT_TRUE(WaitUntil([&] { return worker.Waits() > waits; }));
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(worker.IsStopRequested());
    EXPECT_TRUE(worker.HasFinished());
    EXPECT_TRUE(worker.Stop());  // again: nothing left to stop
}

TEST(BaseThread, StopOrDestructionRightAfterStartWaitsForTheBody) {
    for (int i = 0; i < 100; ++i) {
        FunctionThread thread([](FunctionThread& self) {
            while (!self.IsStopRequested()) std::this_thread::yield();
        });
        ASSERT_TRUE(thread.Start(0, 0));
        ASSERT_TRUE(thread.Stop());
        EXPECT_EQ(thread.RunCount(), 1);
        EXPECT_EQ(thread.FinishCount(), 1);
    }
    for (int i = 0; i < 100; ++i) {
        auto worker = std::make_unique<QueueWorker>();
        ASSERT_TRUE(worker->Start(0, 0));
        worker.reset();  // must join a thread that may not have begun its body yet
    }
}

TEST(BaseThread, NaturalEndRunsOnFinishedOnTheThreadAndAllowsRestart) {
    std::atomic<bool> finishedOnBodyThread{false};
    std::atomic<bool> flagsSetBeforeHook{false};
    pxpl::ThreadHandle bodyThread;
    FunctionThread thread([&](FunctionThread&) { bodyThread = pxpl::ThreadHandle::Current(); },
                          [&](FunctionThread& self) {
                              finishedOnBodyThread = bodyThread.IsCurrentThread();
                              flagsSetBeforeHook = !self.IsRunning() && self.IsStopRequested();
                          });
    EXPECT_TRUE(thread.Stop());  // never started
    EXPECT_TRUE(thread.Join());

    ASSERT_TRUE(thread.Start(0, 0));
    ASSERT_TRUE(thread.Join());
    EXPECT_EQ(thread.FinishCount(), 1);
    EXPECT_TRUE(finishedOnBodyThread);
    EXPECT_TRUE(flagsSetBeforeHook);
    EXPECT_FALSE(bodyThread.IsCurrentThread());
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.IsStopRequested());
    EXPECT_TRUE(thread.HasFinished());
    EXPECT_TRUE(thread.Stop());

    // Ended by itself and never joined by the caller: a restart reaps it.
    ASSERT_TRUE(WaitUntil([&] { return thread.HasFinished(); }));
    ASSERT_TRUE(thread.Start(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return thread.FinishCount() == 2; }));
    EXPECT_EQ(thread.RunCount(), 2);
}

TEST(BaseThread, StopFromTheBodyDoesNotWaitForItself) {
    std::promise<bool> answer;
    FunctionThread thread([&](FunctionThread& self) { answer.set_value(self.Stop()); });
    ASSERT_TRUE(thread.Start(0, 0));
    const pxtest::Watchdog watchdog("Stop called from the thread's own body");
    EXPECT_FALSE(answer.get_future().get());
    EXPECT_TRUE(thread.Join());
    EXPECT_TRUE(thread.HasFinished());
}

TEST(Condition, WaitReturnsUnlockedAndForgetsEarlierSignals) {
    // On a plain thread: a producer that takes the mutex after the waiter
    // locked it signals into the wait (never lost), and the wait returns
    // with the mutex free.
    pxpl::Mutex mutex;
    pxpl::Condition condition;
    std::atomic<bool> waiterLocked{false};
    std::atomic<bool> producerDone{false};
    std::atomic<bool> unlockedAfterWait{false};
    const pxtest::Watchdog watchdog("a signal given while the waiter waits, or a stop during a wait");
    std::thread waiter([&] {
        mutex.Lock();
        waiterLocked = true;
        condition.Wait(mutex);
        WaitUntil([&] { return producerDone.load(); });
        unlockedAfterWait = mutex.TryLock();  // plain mutex: fails if Wait left it locked
        if (unlockedAfterWait) mutex.Unlock();
    });
    ASSERT_TRUE(WaitUntil([&] { return waiterLocked.load(); }));
    mutex.Lock();  // only possible once the waiter is inside Wait
    condition.Signal();
    mutex.Unlock();
    producerDone = true;
    waiter.join();
    EXPECT_TRUE(unlockedAfterWait);

    // A signal given before the wait does not end it: only the stop does.
    std::atomic<int> endedByStop{-1};
    pxpl::Condition early;
    pxpl::Mutex earlyMutex;
    FunctionThread sleeper([&](FunctionThread& self) {
        earlyMutex.Lock();
        early.Wait(earlyMutex);
        endedByStop = self.IsStopRequested() ? 1 : 0;
    });
    earlyMutex.Lock();
    early.Signal();
    earlyMutex.Unlock();
    ASSERT_TRUE(sleeper.Start(0, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(endedByStop.load(), -1);
    EXPECT_TRUE(sleeper.Stop());
    EXPECT_EQ(endedByStop.load(), 1);
}

TEST(ReadWriteLock, ReadersShareWritersExclude) {
    pxpl::ReadWriteLock lock;
    const pxtest::Watchdog watchdog("a second reader, or a reader after the writer's Unlock");
    ASSERT_TRUE(lock.Lock(0));
    bool secondReader = false;
    std::thread reader([&] {
        secondReader = lock.Lock(0);  // blocks if Lock(0) were exclusive
        if (secondReader) lock.Unlock();
    });
    reader.join();
    EXPECT_TRUE(secondReader);
    EXPECT_TRUE(lock.Unlock());

    ASSERT_TRUE(lock.Lock(1));
    std::atomic<bool> readWhileWriting{false};
    std::thread blocked([&] {
        lock.ReadLock();
        readWhileWriting = true;
        lock.Unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(readWhileWriting.load());
    EXPECT_TRUE(lock.Unlock());
    blocked.join();
    EXPECT_TRUE(readWhileWriting.load());

    ASSERT_TRUE(lock.WriteLock());
    EXPECT_TRUE(lock.Unlock());
}

TEST(StartFunctionThread, RunsBothFunctionsInOrderThenReleasesThem) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    std::promise<std::string> order;
    std::atomic<bool> onOtherThread{false};
    std::atomic<std::size_t> stack{0};
    const pxpl::ThreadHandle caller = pxpl::ThreadHandle::Current();
    ASSERT_TRUE(pxpl::StartFunctionThread(
        [token, &onOtherThread, &stack, caller] {
            *token = 1;
            onOtherThread = !caller.IsCurrentThread();
            stack = OwnStackSize();
        },
        [token, &order] { order.set_value(*token == 1 ? "first then second" : "second first"); }, 0, 3));
    token.reset();
    EXPECT_EQ(order.get_future().get(), "first then second");
    EXPECT_TRUE(onOtherThread);
    ExpectStackOfSize(stack.load(), std::size_t{3} << 20);
    EXPECT_TRUE(WaitUntil([&] { return watch.expired(); }));

    std::promise<void> ran;
    ASSERT_TRUE(pxpl::StartFunctionThread([&ran] { ran.set_value(); }));  // no second function
    ran.get_future().get();
}

}  // namespace
