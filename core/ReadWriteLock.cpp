#include "core/ReadWriteLock.h"

namespace pxpl {

ReadWriteLock::ReadWriteLock() { pthread_rwlock_init(&lock_, nullptr); }

ReadWriteLock::~ReadWriteLock() { pthread_rwlock_destroy(&lock_); }

bool ReadWriteLock::ReadLock() { return pthread_rwlock_rdlock(&lock_) == 0; }

bool ReadWriteLock::WriteLock() { return pthread_rwlock_wrlock(&lock_) == 0; }

bool ReadWriteLock::Unlock() { return pthread_rwlock_unlock(&lock_) == 0; }

bool ReadWriteLock::Lock(int mode) { return mode == 1 ? WriteLock() : ReadLock(); }

}  // namespace pxpl
