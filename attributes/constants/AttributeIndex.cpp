#include "attributes/constants/AttributeIndex.h"

#include <atomic>

// Function-local counters: an attribute class defined in any file may take
// its index during start-up without depending on the order of files. The
// counters are atomic so a class first used on another thread is safe too.

int NextAttributeIndex() {
    static std::atomic<int> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

int NextQueryAttributeIndex() {
    static std::atomic<int> counter{kQueryAttributeIndexBase};
    return counter.fetch_add(1, std::memory_order_relaxed);
}
