#pragma once

#include <pthread.h>

namespace pxpl {

// Mutex of the thread layer, plain or recursive. Every operation answers true
// on success.
class Mutex {
public:
    explicit Mutex(bool recursive = false);
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    bool Lock();
    bool TryLock();
    bool Unlock();

    bool IsRecursive() const { return recursive_; }

    // std::BasicLockable, so std::lock_guard and std::unique_lock work.
    void lock() { Lock(); }
    bool try_lock() { return TryLock(); }
    void unlock() { Unlock(); }

private:
    pthread_mutexattr_t attr_;
    pthread_mutex_t mutex_;
    bool recursive_;
};

}  // namespace pxpl
