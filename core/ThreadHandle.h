#pragma once

#include <pthread.h>

namespace pxpl {

// Identifies one platform thread. An empty handle names no thread; copies
// name the same thread, and a moved-from handle is empty.
class ThreadHandle {
public:
    ThreadHandle() = default;
    explicit ThreadHandle(pthread_t id) : id_(id), set_(true) {}
    ThreadHandle(const ThreadHandle& other) = default;
    ThreadHandle(ThreadHandle&& other) noexcept;
    ThreadHandle& operator=(const ThreadHandle& other) = default;
    ThreadHandle& operator=(ThreadHandle&& other) noexcept;
    ~ThreadHandle() = default;

    // A handle of the calling thread.
    static ThreadHandle Current();

    bool IsEmpty() const { return !set_; }
    bool IsCurrentThread() const;
    pthread_t Native() const { return id_; }

    friend bool operator==(const ThreadHandle& a, const ThreadHandle& b);

private:
    pthread_t id_{};
    bool set_ = false;
};

}  // namespace pxpl
