#include "core/Mutex.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Mutex, PlainMutexIsNotReentrant) {
    pxpl::Mutex m;
    ASSERT_TRUE(m.Lock());
    bool taken = true;
    std::thread other([&] { taken = m.TryLock(); });
    other.join();
    EXPECT_FALSE(taken);
    EXPECT_TRUE(m.Unlock());
    EXPECT_TRUE(m.TryLock());
    EXPECT_TRUE(m.Unlock());
}

TEST(Mutex, RecursiveMutexLocksAgainOnOwningThread) {
    pxpl::Mutex m(true);
    ASSERT_TRUE(m.Lock());
    EXPECT_TRUE(m.TryLock());
    EXPECT_TRUE(m.Unlock());
    bool takenWhileHeld = true;
    std::thread other([&] { takenWhileHeld = m.TryLock(); });
    other.join();
    EXPECT_FALSE(takenWhileHeld);
    EXPECT_TRUE(m.Unlock());
}

}  // namespace
