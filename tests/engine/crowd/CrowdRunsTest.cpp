// Whole frames of the crowd: a seeded run repeats bit for bit on any number
// of threads, and a dense crowd pressed against a wall never ends up in it
// or beyond it.

#include "tests/engine/crowd/CrowdScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using crowdtest::CrowdScene;
using Rect = CrowdScene::Rect;

struct Motion {
    std::vector<Vec3f> positions;
    std::vector<float> headings;
    std::vector<Vec3f> velocities;

    bool operator==(const Motion& other) const {
        auto same = [](const auto& a, const auto& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
        };
        return same(positions, other.positions) && same(headings, other.headings) &&
               same(velocities, other.velocities);
    }
};

// 240 agents crossing a 16 m square with pillars in four streams that meet
// in the middle, so they push, overlap and get pushed apart.
Motion RunCrossing(int threads, unsigned seed, int frames) {
    CrowdScene scene(threads);
    scene.SetFloor(0, 0, 16, 16, {{5.0, 5.0, 5.6, 5.6}, {10.4, 10.4, 11.0, 11.0}, {7.7, 2.0, 8.3, 3.0}});
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    for (int i = 0; i < 60; ++i) {
        const float a = 1.0f + static_cast<float>(i % 6) * 0.55f + jitter(random);
        const float b = 3.0f + static_cast<float>(i / 6) * 1.0f + jitter(random);
        scene.AddAgent(Vec3f(a, 0, b), Vec3f(15.0f, 0, 16.0f - b));
        scene.AddAgent(Vec3f(16.0f - a, 0, b + 0.3f), Vec3f(1.0f, 0, 16.0f - b));
        scene.AddAgent(Vec3f(b + 0.2f, 0, a), Vec3f(16.0f - b, 0, 15.0f));
        scene.AddAgent(Vec3f(b - 0.2f, 0, 16.0f - a), Vec3f(16.0f - b, 0, 1.0f));
    }
    for (int f = 0; f < frames; ++f) scene.Step();
    Motion motion;
    for (const Agent* agent : scene.agents) {
        motion.positions.push_back(agent->GetPosition());
        motion.headings.push_back(agent->GetHeading());
        motion.velocities.push_back(agent->GetVelocity());
    }
    return motion;
}

}  // namespace

TEST(CrowdRuns, OneSeedGivesTheSameRunOnOneAndEightThreads) {
    const Motion one = RunCrossing(1, 11, 100);
    ASSERT_EQ(one.positions.size(), 240u);
    EXPECT_TRUE(RunCrossing(8, 11, 100) == one);
    // The runs did move the agents, and another seed moves them otherwise.
    EXPECT_FALSE(RunCrossing(1, 12, 100) == one);
}

TEST(CrowdRuns, ACrowdPressedAgainstAWallStaysOutOfItAndBeforeIt) {
    CrowdScene scene(4);
    // A wall from x = 12 to 12.4 across the whole floor; the agents' targets
    // lie beyond it.
    const Rect wall{12.0, 0.0, 12.4, 12.0};
    scene.SetFloor(0, 0, 16, 12, {wall});
    // 300 agents at 3 per square metre over x 1.5 to 11.5, z 1 to 11.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j < 20; ++j) {
            const float x = 1.5f + (static_cast<float>(i) + 0.5f) * 10.0f / 15.0f + jitter(random);
            const float z = 1.0f + (static_cast<float>(j) + 0.5f) * 0.5f + jitter(random);
            scene.AddAgent(Vec3f(x, 0, z), Vec3f(14.5f, 0, z));
        }
    }
    std::size_t atTheWall = 0;
    for (int frame = 0; frame < 200; ++frame) {
        scene.Step();
        ASSERT_EQ(scene.agents.size(), 300u);
        for (const Agent* agent : scene.agents) {
            const Vec3f& p = agent->GetPosition();
            // Never in the wall's cells or beyond them. (The driver may
            // squeeze an agent a few centimetres into the wall's buffer.)
            ASSERT_LT(p.x, static_cast<float>(wall.x0) - 0.1f)
                << "agent " << agent->GetID() << " frame " << frame << ": " << p.x << ", " << p.z;
            ASSERT_TRUE(p.z > 0.0f && p.z < 12.0f) << "agent " << agent->GetID() << " frame " << frame;
        }
    }
    for (const Agent* agent : scene.agents) atTheWall += agent->GetPosition().x > 11.0f ? 1 : 0;
    // They did press against it.
    EXPECT_GT(atTheWall, 10u);
}
