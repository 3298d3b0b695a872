#pragma once

#include "core/Mutex.h"
#include "core/ThreadHandle.h"

#include <atomic>
#include <cstddef>
#include <functional>

namespace pxpl {

class Condition;

// Interface of every thread object.
class Thread {
public:
    virtual ~Thread();
};

// Base of the long-lived worker threads. A subclass supplies Run(); the body
// polls IsStopRequested() and ends when it is set. A pxpl::Condition wait on
// the thread also ends when a stop is requested, so Stop() never cancels the
// thread: it asks, wakes it and joins it.
//
// The object owns its thread and reaps it itself: Stop(), Join(), the next
// Start() and the destructor join a thread that has ended, so a thread is
// always joined exactly once and never detached by its owner.
//
// Subclasses whose Run() uses their own members call Stop() in their own
// destructor: the base destructor runs after those members are gone.
class BaseThread : public Thread {
public:
    BaseThread();
    ~BaseThread() override;
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;

    // Starts the body on a new thread. stackMiB: 0 keeps the platform's
    // default stack, 1 to 64 give that many MiB, larger values 64 MiB. A
    // priority outside the platform's range keeps the default. False when
    // the body is already running or the thread cannot be created. The
    // thread counts as running as soon as this returns true.
    virtual bool Start(int priority = 0, std::size_t stackMiB = 0);

    // Requests a stop, wakes a condition wait of the body and waits for the
    // thread to end. True when the thread has ended (or never ran); false
    // when it cannot be joined (a thread cannot stop itself and wait).
    virtual bool Stop();

    bool IsRunning() const;
    bool IsStopRequested() const;
    // Not running and a stop was requested: the body has ended.
    bool HasFinished() const;

    // Waits for a started thread to end. True when there is none or the
    // join succeeded; false when called from the thread itself.
    bool Join();

    // Setting the stop request also wakes a condition wait of the body.
    void SetStopRequested(bool stop);
    void SetRunning(bool running);

    // The thread object whose body runs on the calling thread, or null.
    static BaseThread* Current();

protected:
    virtual void Run() = 0;
    // Called on the thread after the body has ended.
    virtual void OnFinished();
    // Marks the thread as ended (not running, stop requested), then calls
    // OnFinished().
    virtual void Finish();

private:
    friend class Condition;
    static void* Entry(void* self);
    void EnterWait(Condition* condition);
    void LeaveWait();
    bool StopRequestedForWait() const { return stopForWait_.load(std::memory_order_acquire); }

    enum : unsigned char { kRunning = 1, kStopRequested = 2 };

    ThreadHandle handle_;  // set while a started thread is not yet joined
    mutable Mutex mutex_;  // guards flags_ and waitingOn_
    unsigned char flags_ = 0;
    std::atomic<bool> stopForWait_{false};  // mirror of the stop bit, read by waits
    Condition* waitingOn_ = nullptr;
};

// Starts a detached thread that runs `run`, then `then` when set, and then
// releases both. Stack and priority follow BaseThread::Start. False when the
// thread cannot be created.
bool StartFunctionThread(std::function<void()> run, std::function<void()> then = {},
                         int priority = 0, std::size_t stackMiB = 0);

// Number of logical processors (at least 1).
int GetProcessorCount();

}  // namespace pxpl
