#include "core/GlobalID.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <map>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

// Stands in for the C library's getrandom(2) in this test program, so the
// tests can see that ids are drawn from it and can make it fail.
namespace {
std::atomic<int> g_getrandomCalls{0};
std::atomic<int> g_getrandomFailure{0};  // errno to fail with; 0 passes through
}  // namespace

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int flags) noexcept {
    g_getrandomCalls.fetch_add(1);
    if (const int error = g_getrandomFailure.load()) {
        errno = error;
        return -1;
    }
    return syscall(SYS_getrandom, buffer, length, flags);
}

namespace {

px::GlobalID Sequential() {
    px::GlobalID::Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return px::GlobalID(bytes);
}

px::GlobalID WithFirstByte(std::uint8_t first, std::uint8_t rest) {
    px::GlobalID::Bytes bytes;
    bytes.fill(rest);
    bytes[0] = first;
    return px::GlobalID(bytes);
}

TEST(GlobalID, TextFormSpellsBytesInOrder) {
    EXPECT_EQ(Sequential().ToString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0xAB;
    bytes[15] = 0xF0;
    EXPECT_EQ(px::GlobalID(bytes).ToString(), "ab000000-0000-0000-0000-0000000000f0");
}

TEST(GlobalID, NullIdIsInvalidAndPrintsZeros) {
    const px::GlobalID null;
    EXPECT_FALSE(null.IsValid());
    EXPECT_EQ(null.ToString(), "00000000-0000-0000-0000-000000000000");
    px::GlobalID::Bytes oneBit{};
    oneBit[15] = 1;
    EXPECT_TRUE(px::GlobalID(oneBit).IsValid());
}

TEST(GlobalID, FromStringAcceptsWrittenForms) {
    const px::GlobalID expected = Sequential();
    for (const char* text : {
             "00010203-0405-0607-0809-0a0b0c0d0e0f",
             "00010203-0405-0607-0809-0A0B0C0D0E0F",
             "000102030405060708090a0b0c0d0e0f",
             "{00010203-0405-0607-0809-0a0b0c0d0e0f}",
             "{000102030405060708090A0B0C0D0E0F}",
         }) {
        EXPECT_EQ(px::GlobalID::S_FromString(text), expected) << text;
    }
}

TEST(GlobalID, FromStringGivesNullForAnythingElse) {
    for (const char* text : {
             "",
             "{}",
             " 00010203-0405-0607-0809-0a0b0c0d0e0f",
             "00010203-0405-0607-0809-0a0b0c0d0e0f ",
             "{00010203-0405-0607-0809-0a0b0c0d0e0f",
             "00010203-0405-0607-0809-0a0b0c0d0e0f}",
             "00010203-0405-0607-08090a0b0c0d0e0f",     // three dashes
             "0001020-30405-0607-0809-0a0b0c0d0e0f",     // dash misplaced
             "00010203x0405-0607-0809-0a0b0c0d0e0f",     // wrong separator
             "00010203-0405-0607-0809-0a0b0c0d0e0g",     // not hex
             "000102030405060708090a0b0c0d0e0",          // 31 digits
             "000102030405060708090a0b0c0d0e0f0",        // 33 digits
             "{{000102030405060708090a0b0c0d0e0f}}",
         }) {
        EXPECT_FALSE(px::GlobalID::S_FromString(text).IsValid()) << '"' << text << '"';
    }
}

TEST(GlobalID, OrderingTreatsBytesAsUnsigned) {
    const px::GlobalID low = WithFirstByte(0x7F, 0xFF);
    const px::GlobalID high = WithFirstByte(0x80, 0x00);
    EXPECT_LT(low, high);
    EXPECT_GT(high, low);
    EXPECT_NE(low, high);

    std::map<px::GlobalID, int> ordered{{high, 2}, {low, 1}, {px::GlobalID(), 0}};
    std::vector<int> order;
    for (const auto& [id, v] : ordered) order.push_back(v);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(GlobalID, HashCombinesBytesInOrder) {
    // seed ^= b + 0x9e3779b9 + (seed << 6) + (seed >> 2) over bytes 0..15.
    EXPECT_EQ(Sequential().Hash(), 0xd22761ca754981b7ULL);
    EXPECT_EQ(std::hash<px::GlobalID>()(Sequential()), static_cast<std::size_t>(0xd22761ca754981b7ULL));

    std::unordered_set<px::GlobalID> set{Sequential(), px::GlobalID()};
    EXPECT_EQ(set.count(px::GlobalID::S_FromString("000102030405060708090a0b0c0d0e0f")), 1u);
}

TEST(GlobalID, GeneratedIdsCarryVersionAndVariantAndComeFromGetrandom) {
    const int before = g_getrandomCalls.load();
    for (int i = 0; i < 200; ++i) {
        const px::GlobalID id = px::GlobalID::Generate();
        const std::string text = id.ToString();
        ASSERT_EQ(text[14], '4') << text;
        ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        ASSERT_EQ(px::GlobalID::S_FromString(text), id);
    }
    EXPECT_GE(g_getrandomCalls.load() - before, 200);
}

TEST(GlobalID, SourceFailureReachesCallerAndLaterGenerationSucceeds) {
    g_getrandomFailure.store(EIO);
    try {
        px::GlobalID::Generate();
        ADD_FAILURE() << "no error raised";
    } catch (const px::GlobalIDSourceError& error) {
        EXPECT_STREQ(error.what(), "getrandom");
        EXPECT_EQ(error.Status(), EIO);
    }
    g_getrandomFailure.store(0);
    EXPECT_TRUE(px::GlobalID::Generate().IsValid());
}

TEST(GlobalID, ConcurrentGenerationGivesDistinctIds) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<px::GlobalID>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&made, t] {
            for (int i = 0; i < kPerThread; ++i) made[t].push_back(px::GlobalID::Generate());
        });
    }
    for (auto& thread : threads) thread.join();
    std::set<px::GlobalID> all;
    for (const auto& ids : made) all.insert(ids.begin(), ids.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

}  // namespace
