#include "engine/WorldBin.h"

#include "math/BoundingVolumes.h"
#include "math/RTree.h"
#include "math/Vec3f.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Stand-ins for agents: the bin only stores and compares the pointers.
Agent* A(int i) {
    alignas(16) static char pool[4096 * 16];
    return reinterpret_cast<Agent*>(pool + 16 * i);
}

using Box = BoundingBoxImpl<Vec3f>;

std::vector<Agent*> Find(const WorldBin& bin, const Box& box) {
    std::vector<Agent*> out;
    bin.GetAgents(box, out);
    return out;
}

std::vector<Agent*> Sorted(std::vector<Agent*> v) {
    std::sort(v.begin(), v.end());
    return v;
}

const Box kEverywhere(Vec3f(-1e6f, -1e6f, -1e6f), Vec3f(1e6f, 1e6f, 1e6f));

}  // namespace

TEST(WorldBin, EmptyBinAppendsNothingAndKeepsWhatOutHeld) {
    WorldBin bin;
    EXPECT_EQ(bin.GetTree().GetRoot().level, 0);
    EXPECT_EQ(bin.GetTree().GetRoot().count, 0);
    std::vector<Agent*> out{A(7)};
    bin.GetAgents(kEverywhere, out);
    EXPECT_EQ(out, std::vector<Agent*>{A(7)});
    EXPECT_EQ(bin.GetCount(), 0);
}

TEST(WorldBin, ClosedBoxFindsFacesAndCornersButNotInvertedOrNaNBoxes) {
    WorldBin bin;
    bin.AddAgent(Vec3f(0, 0, 0), A(0));     // a corner of the box
    bin.AddAgent(Vec3f(2, 1, 1), A(1));     // on the face x = 2
    bin.AddAgent(Vec3f(1, 0.5f, 1), A(2));  // inside
    bin.AddAgent(Vec3f(2.001f, 1, 1), A(3));
    bin.AddAgent(Vec3f(1, -0.001f, 1), A(4));
    const Box box(Vec3f(0, 0, 0), Vec3f(2, 1, 2));
    EXPECT_EQ(Sorted(Find(bin, box)), Sorted({A(0), A(1), A(2)}));

    // Out is appended to, never cleared.
    std::vector<Agent*> out{A(9)};
    bin.GetAgents(box, out);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(out.front(), A(9));

    const struct {
        const char* what;
        Box box;
    } empty[] = {
        {"x inverted", Box(Vec3f(2, 0, 0), Vec3f(0, 1, 2))},
        {"y inverted", Box(Vec3f(0, 1, 0), Vec3f(2, 0, 2))},
        {"z inverted", Box(Vec3f(0, 0, 2), Vec3f(2, 1, 0))},
        {"new empty box", Box()},
        {"NaN corner", Box(Vec3f(0, std::numeric_limits<float>::quiet_NaN(), 0), Vec3f(2, 1, 2))},
    };
    for (const auto& c : empty) EXPECT_TRUE(Find(bin, c.box).empty()) << c.what;
}

TEST(WorldBin, NinthPointSplitsTheRootLeafUnderALevelOneRoot) {
    WorldBin bin;
    for (int i = 0; i < 8; ++i) bin.AddAgent(Vec3f(static_cast<float>(i), 0, 0), A(i));
    EXPECT_EQ(bin.GetTree().GetRoot().level, 0);
    EXPECT_EQ(bin.GetTree().GetRoot().count, 8);
    bin.AddAgent(Vec3f(8, 0, 0), A(8));
    const auto& root = bin.GetTree().GetRoot();
    ASSERT_EQ(root.level, 1);
    ASSERT_EQ(root.count, 2);
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        const auto* child = root.branch[i].child;
        EXPECT_EQ(child->level, 0);
        EXPECT_GE(child->count, 4);
        EXPECT_LE(child->count, 5);
        total += child->count;
    }
    EXPECT_EQ(total, 9);
    EXPECT_EQ(bin.GetCount(), 9);
    EXPECT_EQ(Find(bin, kEverywhere).size(), 9u);
}

TEST(WorldBin, UnderfullLeafIsReinsertedAndAOneChildRootCollapses) {
    WorldBin bin;
    // Two clusters far apart: the split keeps them in separate leaves.
    for (int i = 0; i < 5; ++i) bin.AddAgent(Vec3f(static_cast<float>(i) * 0.1f, 0, 0), A(i));
    for (int i = 5; i < 9; ++i) bin.AddAgent(Vec3f(100 + static_cast<float>(i) * 0.1f, 0, 0), A(i));
    ASSERT_EQ(bin.GetTree().GetRoot().level, 1);
    ASSERT_EQ(bin.GetTree().GetRoot().count, 2);

    // The far leaf drops to 3: it leaves the tree, its points go back in,
    // and the root, down to one child, is replaced by that child.
    bin.RemoveAgent(Vec3f(100 + 0.5f, 0, 0), A(5));
    const auto& root = bin.GetTree().GetRoot();
    EXPECT_EQ(root.level, 0);
    EXPECT_EQ(root.count, 8);
    EXPECT_EQ(bin.GetCount(), 8);
    std::vector<Agent*> expected;
    for (int i = 0; i < 9; ++i) {
        if (i != 5) expected.push_back(A(i));
    }
    EXPECT_EQ(Sorted(Find(bin, kEverywhere)), Sorted(expected));

    // A root leaf simply loses the branch.
    bin.RemoveAgent(Vec3f(0, 0, 0), A(0));
    EXPECT_EQ(bin.GetTree().GetRoot().level, 0);
    EXPECT_EQ(bin.GetTree().GetRoot().count, 7);
}

TEST(WorldBin, RemovalLooksOnlyUnderBoxesHoldingThePosition) {
    WorldBin bin;
    // Two clusters, so the root is internal and each leaf has a box.
    for (int i = 0; i < 5; ++i) bin.AddAgent(Vec3f(static_cast<float>(i), 0, 0), A(i));
    for (int i = 5; i < 10; ++i) bin.AddAgent(Vec3f(100 + static_cast<float>(i), 0, 0), A(i));
    ASSERT_EQ(bin.GetTree().GetRoot().level, 1);
    // Elsewhere: the entry stays until the next Clear.
    bin.RemoveAgent(Vec3f(50, 0, 0), A(1));
    bin.RemoveAgent(Vec3f(1, 0, 1), A(1));
    // Never added: nothing changes.
    bin.RemoveAgent(Vec3f(3, 0, 0), A(42));
    EXPECT_EQ(bin.GetCount(), 10);
    EXPECT_EQ(Find(bin, kEverywhere).size(), 10u);
    // At its own position it goes.
    bin.RemoveAgent(Vec3f(1, 0, 0), A(1));
    EXPECT_EQ(bin.GetCount(), 9);
    const std::vector<Agent*> left = Find(bin, kEverywhere);
    EXPECT_EQ(std::count(left.begin(), left.end(), A(1)), 0);
    bin.Clear();
    EXPECT_EQ(bin.GetCount(), 0);
    EXPECT_TRUE(Find(bin, kEverywhere).empty());
}

TEST(WorldBin, AnAgentAddedTwiceIsFoundTwiceAndRemovedOnceAtATime) {
    WorldBin bin;
    bin.AddAgent(Vec3f(1, 0, 1), A(1));
    bin.AddAgent(Vec3f(1, 0, 1), A(1));
    EXPECT_EQ(Find(bin, kEverywhere), (std::vector<Agent*>{A(1), A(1)}));
    bin.RemoveAgent(Vec3f(1, 0, 1), A(1));
    EXPECT_EQ(Find(bin, kEverywhere), std::vector<Agent*>{A(1)});
    EXPECT_EQ(bin.GetCount(), 1);
}

TEST(WorldBin, ClearKeepsTheNodesAndRebuildsTheSameTree) {
    WorldBin bin;
    const auto fill = [&bin] {
        for (int i = 0; i < 2000; ++i) {
            bin.AddAgent(Vec3f(static_cast<float>(i % 50), 0, static_cast<float>(i / 50)), A(i));
        }
    };
    const Box probe(Vec3f(10, -1, 10), Vec3f(14, 1, 12));
    fill();
    const std::vector<Agent*> first = Find(bin, probe);
    EXPECT_EQ(first.size(), 15u);
    const long long allocated = bin.GetTree().GetAllocatedNodeCount();
    for (int frame = 0; frame < 3; ++frame) {
        bin.Clear();
        fill();
        EXPECT_EQ(bin.GetTree().GetAllocatedNodeCount(), allocated);
        // Same tree: same answers in the same order.
        EXPECT_EQ(Find(bin, probe), first);
    }
}
