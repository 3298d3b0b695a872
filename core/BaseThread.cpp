#include "core/BaseThread.h"

#include "core/Condition.h"

#include <sched.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace pxpl {

namespace {

thread_local BaseThread* tl_currentThread = nullptr;

constexpr std::size_t kMaxStackMiB = 64;

void ApplyAttributes(pthread_attr_t& attr, int priority, std::size_t stackMiB) {
    int policy = SCHED_OTHER;
    pthread_attr_getschedpolicy(&attr, &policy);
    const int lowest = sched_get_priority_min(policy);
    const int highest = sched_get_priority_max(policy);
    if (lowest != -1 && highest != -1 && priority >= lowest && priority <= highest) {
        sched_param param{};
        param.sched_priority = priority;
        pthread_attr_setschedparam(&attr, &param);
    }
    if (stackMiB != 0) {
        const std::size_t mib = std::min(stackMiB, kMaxStackMiB);
        pthread_attr_setstacksize(&attr, mib << 20);
    }
}

struct FunctionThreadArgs {
    std::function<void()> run;
    std::function<void()> then;
};

void* FunctionThreadEntry(void* p) {
    std::unique_ptr<FunctionThreadArgs> args(static_cast<FunctionThreadArgs*>(p));
    if (args->run) args->run();
    if (args->then) args->then();
    return nullptr;
}

}  // namespace

Thread::~Thread() = default;

BaseThread::BaseThread() = default;

BaseThread::~BaseThread() {
    Stop();
    // Only a thread that destroys its own object gets here with a thread
    // still held; nobody else can join it any more.
    if (!handle_.IsEmpty()) pthread_detach(handle_.Native());
}

BaseThread* BaseThread::Current() { return tl_currentThread; }

bool BaseThread::Start(int priority, std::size_t stackMiB) {
    if (IsRunning()) return false;
    // A finished body cannot restart itself: its own thread is not reaped yet.
    if (Current() == this) return false;
    Join();

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    ApplyAttributes(attr, priority, stackMiB);
    {
        // Running from here on, so a Stop() or destruction right after
        // Start() waits for the new thread instead of missing it.
        std::lock_guard<Mutex> lock(mutex_);
        flags_ = kRunning;
        stopForWait_.store(false, std::memory_order_release);
    }
    pthread_t id;
    const int rc = pthread_create(&id, &attr, &BaseThread::Entry, this);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        SetRunning(false);
        return false;
    }
    handle_ = ThreadHandle(id);
    return true;
}

void* BaseThread::Entry(void* p) {
    auto* self = static_cast<BaseThread*>(p);
    tl_currentThread = self;
    try {
        self->Run();
    } catch (...) {
        self->Finish();
        throw;
    }
    self->Finish();
    tl_currentThread = nullptr;
    return nullptr;
}

void BaseThread::Finish() {
    {
        std::lock_guard<Mutex> lock(mutex_);
        flags_ = static_cast<unsigned char>((flags_ & ~kRunning) | kStopRequested);
        stopForWait_.store(true, std::memory_order_release);
    }
    OnFinished();
}

void BaseThread::OnFinished() {}

bool BaseThread::Stop() {
    if (!IsRunning()) {
        if (Current() != this) Join();
        return true;
    }
    SetStopRequested(true);
    return Join();
}

bool BaseThread::Join() {
    // The handle belongs to the owner; the thread itself never reads it.
    if (Current() == this) return false;
    if (handle_.IsEmpty()) return true;
    const bool joined = pthread_join(handle_.Native(), nullptr) == 0;
    handle_ = ThreadHandle();
    return joined;
}

bool BaseThread::IsRunning() const {
    std::lock_guard<Mutex> lock(mutex_);
    return (flags_ & kRunning) != 0;
}

bool BaseThread::IsStopRequested() const {
    std::lock_guard<Mutex> lock(mutex_);
    return (flags_ & kStopRequested) != 0;
}

bool BaseThread::HasFinished() const {
    std::lock_guard<Mutex> lock(mutex_);
    return (flags_ & kRunning) == 0 && (flags_ & kStopRequested) != 0;
}

void BaseThread::SetStopRequested(bool stop) {
    std::lock_guard<Mutex> lock(mutex_);
    if (stop) {
        flags_ |= kStopRequested;
    } else {
        flags_ &= static_cast<unsigned char>(~kStopRequested);
    }
    stopForWait_.store(stop, std::memory_order_release);
    // Waking under our mutex keeps the condition alive: the waiter cannot
    // leave its wait registration while we hold it.
    if (stop && waitingOn_ != nullptr) waitingOn_->Interrupt();
}

void BaseThread::SetRunning(bool running) {
    std::lock_guard<Mutex> lock(mutex_);
    if (running) {
        flags_ |= kRunning;
    } else {
        flags_ &= static_cast<unsigned char>(~kRunning);
    }
}

void BaseThread::EnterWait(Condition* condition) {
    std::lock_guard<Mutex> lock(mutex_);
    waitingOn_ = condition;
}

void BaseThread::LeaveWait() {
    std::lock_guard<Mutex> lock(mutex_);
    waitingOn_ = nullptr;
}

bool StartFunctionThread(std::function<void()> run, std::function<void()> then, int priority,
                         std::size_t stackMiB) {
    auto args = std::make_unique<FunctionThreadArgs>();
    args->run = std::move(run);
    args->then = std::move(then);

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    ApplyAttributes(attr, priority, stackMiB);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t id;
    const int rc = pthread_create(&id, &attr, &FunctionThreadEntry, args.get());
    pthread_attr_destroy(&attr);
    if (rc != 0) return false;
    args.release();  // the thread owns them now
    return true;
}

int GetProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

}  // namespace pxpl
