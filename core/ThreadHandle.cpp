#include "core/ThreadHandle.h"

#include <utility>

namespace pxpl {

ThreadHandle::ThreadHandle(ThreadHandle&& other) noexcept
    : id_(std::exchange(other.id_, pthread_t{})), set_(std::exchange(other.set_, false)) {}

ThreadHandle& ThreadHandle::operator=(ThreadHandle&& other) noexcept {
    if (this != &other) {
        id_ = std::exchange(other.id_, pthread_t{});
        set_ = std::exchange(other.set_, false);
    }
    return *this;
}

ThreadHandle ThreadHandle::Current() { return ThreadHandle(pthread_self()); }

bool ThreadHandle::IsCurrentThread() const { return set_ && pthread_equal(id_, pthread_self()) != 0; }

bool operator==(const ThreadHandle& a, const ThreadHandle& b) {
    if (a.set_ != b.set_) return false;
    return !a.set_ || pthread_equal(a.id_, b.id_) != 0;
}

}  // namespace pxpl
