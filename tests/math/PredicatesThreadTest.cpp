#include "math/Predicates.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace pp = px::predicates;

namespace {

using P3 = std::array<double, 3>;

// Five points whose in-sphere sign only the exact stage can settle: the last
// one lies 2^-53 from a point of the sphere through the first four, along a
// direction tangent to it.
std::vector<P3> hardInsphereCase(int x, int y, int z)
{
    const double u = 0x1p-53;
    return {{12.5, 6.5, 10.5}, {6.5, 12.5, 10.5}, {10.5, 6.5, 12.5}, {-1.5, 4.5, 10.5},
            {0.5 + x * u, 0.5 + y * u, 0.5 + z * u}};
}

// Every exact, slow and robust result for one configuration, the 2D tests on
// the x and y coordinates of its points.
std::vector<double> evaluateAll(const std::vector<P3>& p)
{
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data(), *d = p[3].data(), *e = p[4].data();
    return {pp::insphere(a, b, c, d, e), pp::insphereexact(a, b, c, d, e), pp::insphereslow(a, b, c, d, e),
            pp::orient3d(a, b, c, e),    pp::orient3dexact(a, b, c, e),    pp::orient3dslow(a, b, c, e),
            pp::incircle(a, b, c, e),    pp::incircleexact(a, b, c, e),    pp::incircleslow(a, b, c, e),
            pp::orient2d(a, b, e),       pp::orient2dexact(a, b, e),       pp::orient2dslow(a, b, e)};
}

std::vector<std::vector<P3>> hardCases()
{
    std::vector<std::vector<P3>> cases;
    for (int x = -2; x <= 2; x++)
        for (int y = -2; y <= 2; y++)
            cases.push_back(hardInsphereCase(x, y, -x - y));
    return cases;
}

// Runs fn on a thread with the given stack size.
void runOnThreadWithStack(std::size_t stackBytes, std::function<void()> fn)
{
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, stackBytes), 0);
    pthread_t thread;
    auto entry = [](void* arg) -> void* {
        (*static_cast<std::function<void()>*>(arg))();
        return nullptr;
    };
    const int rc = pthread_create(&thread, &attr, entry, &fn);
    pthread_attr_destroy(&attr);
    ASSERT_EQ(rc, 0) << std::strerror(rc);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
}

}  // namespace

TEST(PredicatesThreads, FirstUseFromManyThreadsAtOnce)
{
    // Nothing in this process has touched the predicates yet: every thread
    // races to the one-time set-up of the constants.
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<double> orient(kThreads), sphere(kThreads), eps(kThreads), split(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
            }
            const double a[2] = {0.5 + 3 * 0x1p-53, 0.5 + 5 * 0x1p-53}, b[2] = {12, 12}, c[2] = {24, 24};
            orient[t] = pp::orient2d(a, b, c);
            const auto p = hardInsphereCase(1, -1, 0);
            sphere[t] = pp::insphere(p[0].data(), p[1].data(), p[2].data(), p[3].data(), p[4].data());
            eps[t] = pp::epsilon;
            split[t] = pp::splitter;
        });
    }
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < kThreads; t++) {
        EXPECT_GT(orient[t], 0.0);
        EXPECT_LT(sphere[t], 0.0);
        EXPECT_EQ(eps[t], 0x1p-53);
        EXPECT_EQ(split[t], 134217729.0);
    }
}

TEST(PredicatesThreads, EveryRoutineRunsOnASmallThreadStack)
{
    // The in-sphere exact and slow scratch (about 180 KB and 800 KB) would
    // overflow this stack if it lived there.
    const auto cases = hardCases();
    std::vector<std::vector<double>> want;
    for (const auto& c : cases)
        want.push_back(evaluateAll(c));

    std::vector<std::vector<double>> got;
    runOnThreadWithStack(128 * 1024, [&] {
        for (const auto& c : cases)
            got.push_back(evaluateAll(c));
    });
    EXPECT_EQ(got, want);
}

TEST(PredicatesThreads, ConcurrentCallsKeepTheirOwnScratch)
{
    const auto cases = hardCases();
    std::vector<std::vector<double>> want;
    for (const auto& c : cases)
        want.push_back(evaluateAll(c));

    constexpr int kThreads = 6;
    std::vector<std::vector<std::vector<double>>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&, t] {
            // Each thread walks the cases from a different start, so the
            // threads are mostly inside different computations at once.
            std::vector<std::vector<double>> mine(cases.size());
            for (std::size_t k = 0; k < cases.size(); k++) {
                const std::size_t i = (k + static_cast<std::size_t>(t) * 4) % cases.size();
                mine[i] = evaluateAll(cases[i]);
            }
            got[static_cast<std::size_t>(t)] = std::move(mine);
        });
    }
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < kThreads; t++)
        EXPECT_EQ(got[static_cast<std::size_t>(t)], want) << "thread " << t;
}
