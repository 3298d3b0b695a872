#include "core/Mutex.h"

namespace pxpl {

Mutex::Mutex(bool recursive) : recursive_(recursive) {
    pthread_mutexattr_init(&attr_);
    if (recursive) pthread_mutexattr_settype(&attr_, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex_, &attr_);
}

Mutex::~Mutex() {
    pthread_mutex_destroy(&mutex_);
    pthread_mutexattr_destroy(&attr_);
}

bool Mutex::Lock() { return pthread_mutex_lock(&mutex_) == 0; }

bool Mutex::TryLock() { return pthread_mutex_trylock(&mutex_) == 0; }

bool Mutex::Unlock() { return pthread_mutex_unlock(&mutex_) == 0; }

}  // namespace pxpl
