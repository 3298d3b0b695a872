#include "core/Condition.h"

#include "core/BaseThread.h"
#include "core/Mutex.h"

namespace pxpl {

Condition::Condition() = default;

Condition::~Condition() = default;

void Condition::Signal() {
    std::lock_guard<std::mutex> lock(lock_);
    signalled_ = true;
    cv_.notify_one();
}

void Condition::Wait(Mutex& mutex) {
    BaseThread* self = BaseThread::Current();
    if (self != nullptr) self->EnterWait(this);
    {
        // Taking our lock before releasing the caller's mutex closes the gap
        // in which a producer could signal between the caller's check and
        // the wait.
        std::unique_lock<std::mutex> lock(lock_);
        signalled_ = false;
        mutex.Unlock();
        cv_.wait(lock, [&] { return signalled_ || (self != nullptr && self->StopRequestedForWait()); });
    }
    if (self != nullptr) self->LeaveWait();
}

void Condition::Interrupt() {
    std::lock_guard<std::mutex> lock(lock_);
    cv_.notify_all();
}

}  // namespace pxpl
