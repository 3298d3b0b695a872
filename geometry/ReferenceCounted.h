#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace vq {

class ReferenceCounted;

template <class T>
    requires std::derived_from<T, ReferenceCounted>
void intrusive_ptr_add_ref(const T* object) noexcept;
template <class T>
    requires std::derived_from<T, ReferenceCounted>
void intrusive_ptr_release(const T* object) noexcept;

// Base of objects shared through counted handles (boost::intrusive_ptr). A
// new object has count 0; the first handle raises it and the last release
// deletes the object through its own static type, so a class held through a
// base pointer needs a virtual destructor there. A copy starts at 0 again:
// the count belongs to the object, never to its value.
class ReferenceCounted {
public:
    int GetReferenceCount() const noexcept { return count_.load(std::memory_order_relaxed); }

protected:
    ReferenceCounted() noexcept = default;
    ReferenceCounted(const ReferenceCounted&) noexcept {}
    ReferenceCounted& operator=(const ReferenceCounted&) noexcept { return *this; }
    ~ReferenceCounted() = default;

private:
    template <class T>
        requires std::derived_from<T, ReferenceCounted>
    friend void intrusive_ptr_add_ref(const T* object) noexcept;
    template <class T>
        requires std::derived_from<T, ReferenceCounted>
    friend void intrusive_ptr_release(const T* object) noexcept;

    mutable std::atomic<std::int32_t> count_{0};
};

template <class T>
    requires std::derived_from<T, ReferenceCounted>
void intrusive_ptr_add_ref(const T* object) noexcept {
    static_cast<const ReferenceCounted*>(object)->count_.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
    requires std::derived_from<T, ReferenceCounted>
void intrusive_ptr_release(const T* object) noexcept {
    static_assert(std::has_virtual_destructor_v<T> || std::is_final_v<T>,
                  "a counted object is deleted through the handle's type");
    if (static_cast<const ReferenceCounted*>(object)->count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete object;
    }
}

}  // namespace vq
