// Whole frames of the crowd's passes over the social-forces driver: agents
// pass each other, crowds pressed against walls never get through them, and
// a run repeats bit for bit whatever the thread count.

#include "CrowdHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using crowdtest::CrowdHarness;

namespace {

using Rect = CrowdHarness::Plate3;

// Whether the segment a-b meets the rectangle (x and z), ends included.
bool SegmentMeetsRect(const Vec3f& a, const Vec3f& b, const Rect& r) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {static_cast<double>(b.x) - a.x, static_cast<double>(b.z) - a.z};
    const double p[2] = {a.x, a.z};
    const double lo[2] = {r.x0, r.z0};
    const double hi[2] = {r.x1, r.z1};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0.0) {
            if (p[i] < lo[i] || p[i] > hi[i]) return false;
            continue;
        }
        double enter = (lo[i] - p[i]) / d[i];
        double leave = (hi[i] - p[i]) / d[i];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    return true;
}

// A 24 m x 12 m floor split at x = 12 by a 0.1 m wall whose only opening is
// a corridor 1.2 m wide and 2 m long around z = 6.
const std::vector<Rect>& Walls() {
    static const std::vector<Rect> walls = {
        {11.95, 0.0, 12.05, 5.4},   // the thin wall, below the corridor
        {11.95, 6.6, 12.05, 12.0},  // and above it
        {12.05, 5.3, 14.0, 5.4},    // the corridor's sides
        {12.05, 6.6, 14.0, 6.7},
    };
    return walls;
}

// 3 agents per square metre over x 4 to 10, z 3 to 9, each sent to a point
// beyond the wall; placement jittered from seed.
void FillWallScene(CrowdHarness& harness, unsigned seed) {
    ASSERT_TRUE(harness.SetFloor(0, 0, 24, 12, Walls()));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-0.04f, 0.04f);
    const int perSide = 18;  // 18 x 18 on 6 m x 6 m is 9 per square metre
    for (int i = 0; i < perSide; ++i) {
        for (int j = 0; j < perSide; ++j) {
            if ((i + j) % 3 != 0) continue;  // keep a third: 3 per square metre
            const float x = 4.0f + (i + 0.5f) * 6.0f / perSide + jitter(random);
            const float z = 3.0f + (j + 0.5f) * 6.0f / perSide + jitter(random);
            const float targetZ = 2.0f + 8.0f * static_cast<float>(j) / (perSide - 1);
            harness.AddAgent(Vec3f(x, 0, z), Vec3f(21.0f, 0, targetZ));
        }
    }
    harness.Start();
}

struct State {
    std::vector<Vec3f> positions;
    std::vector<Vec3f> velocities;
    bool operator==(const State& other) const {
        auto same = [](const std::vector<Vec3f>& a, const std::vector<Vec3f>& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3f)) == 0;
        };
        return same(positions, other.positions) && same(velocities, other.velocities);
    }
};

State RunScene(int threads, unsigned seed, int frames) {
    CrowdHarness harness(threads);
    FillWallScene(harness, seed);
    for (int f = 0; f < frames; ++f) harness.Step();
    State state;
    for (const Agent* agent : harness.GetAgents()) {
        state.positions.push_back(agent->GetPosition());
        state.velocities.push_back(agent->GetVelocity());
    }
    return state;
}

}  // namespace

TEST(CrowdRun, TwoAgentsHeadOnInACorridorPassAndArrive) {
    CrowdHarness harness(1);
    ASSERT_TRUE(harness.SetFloor(0, 0, 20, 3));
    Agent* east = harness.AddAgent(Vec3f(2, 0, 1.5f), Vec3f(18, 0, 1.5f));
    Agent* west = harness.AddAgent(Vec3f(18, 0, 1.5f), Vec3f(2, 0, 1.5f));
    harness.Start();
    float closest = 100.0f;
    for (int frame = 0; frame < 200; ++frame) {
        harness.Step();
        const Vec3f gap = east->GetPosition() - west->GetPosition();
        closest = std::min(closest, std::hypot(gap.x, gap.z));
    }
    // They kept apart while passing (two radii are 0.5 m) and both arrived.
    EXPECT_GT(closest, 0.4f);
    const Vec3f eastLeft = east->GetPosition() - Vec3f(18, 0, 1.5f);
    const Vec3f westLeft = west->GetPosition() - Vec3f(2, 0, 1.5f);
    EXPECT_LT(std::hypot(eastLeft.x, eastLeft.z), 0.3f);
    EXPECT_LT(std::hypot(westLeft.x, westLeft.z), 0.3f);
}

TEST(CrowdRun, ADenseCrowdPressedAgainstAWallNeverGetsThroughIt) {
    CrowdHarness harness(4);
    FillWallScene(harness, 7);
    const std::vector<Agent*>& agents = harness.GetAgents();
    ASSERT_GE(agents.size(), 100u);
    std::vector<Vec3f> before;
    for (const Agent* agent : agents) before.push_back(agent->GetPosition());
    std::size_t through = 0;
    for (int frame = 0; frame < 300; ++frame) {
        harness.Step();
        for (std::size_t i = 0; i < agents.size(); ++i) {
            const Vec3f& now = agents[i]->GetPosition();
            ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.z)) << "agent " << i << " frame " << frame;
            ASSERT_TRUE(now.x >= 0.0f && now.x <= 24.0f && now.z >= 0.0f && now.z <= 12.0f)
                << "agent " << i << " off the floor at frame " << frame << ": " << now.x << ", " << now.z;
            for (const Rect& wall : Walls()) {
                ASSERT_FALSE(SegmentMeetsRect(before[i], now, wall))
                    << "agent " << i << " stepped into a wall at frame " << frame << " from " << before[i].x
                    << ", " << before[i].z << " to " << now.x << ", " << now.z;
            }
            before[i] = now;
        }
    }
    for (const Agent* agent : agents) through += agent->GetPosition().x > 14.0f ? 1 : 0;
    // The corridor is the way, and it was used.
    EXPECT_GT(through, 0u);
}

TEST(CrowdRun, ASeededRunRepeatsBitForBitOnAnyThreadCount) {
    const State first = RunScene(1, 3, 80);
    EXPECT_EQ(RunScene(1, 3, 80), first);
    EXPECT_EQ(RunScene(4, 3, 80), first);
    // A different seed is a different run.
    EXPECT_FALSE(RunScene(1, 4, 80) == first);
}
