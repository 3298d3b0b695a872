#pragma once

#include <condition_variable>
#include <mutex>

namespace pxpl {

class Mutex;

// A signalled condition for worker threads that sleep until work arrives.
// Used with a pxpl::Mutex that the caller owns.
class Condition {
public:
    Condition();
    ~Condition();
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    // Sets the signal and wakes one waiting thread. Callers hold the mutex
    // that the waiter uses.
    void Signal();

    // The caller holds `mutex`. Clears the signal and waits until it is set
    // again; returns with `mutex` unlocked. A signal given before the wait
    // began is not remembered, so callers check their work under the mutex
    // first. On a pxpl::BaseThread the wait also ends when a stop has been
    // requested for that thread.
    void Wait(Mutex& mutex);

private:
    friend class BaseThread;
    void Interrupt();

    std::mutex lock_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

}  // namespace pxpl
