#pragma once

#include <chrono>
#include <thread>

namespace pxtest {

// Polls `done` until it answers true or `limit` has passed; answers the last
// result. Keeps a faulty test from hanging.
template <class Predicate>
bool WaitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return done();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace pxtest
