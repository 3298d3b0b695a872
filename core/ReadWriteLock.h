#pragma once

#include <pthread.h>

namespace pxpl {

// Any number of readers or one writer. Every operation answers true on
// success.
class ReadWriteLock {
public:
    ReadWriteLock();
    ~ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    bool ReadLock();
    bool WriteLock();
    bool Unlock();
    // Mode 1 takes the write lock, any other mode the read lock.
    bool Lock(int mode);

private:
    pthread_rwlock_t lock_;
};

}  // namespace pxpl
