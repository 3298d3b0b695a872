#include "math/RTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using Tree = vq::RTree<int, double, 3, double, 8, 4>;

struct Box {
    double min[3];
    double max[3];
};

Box UnitBoxAt(double x, double y = 0.0, double z = 0.0) { return {{x, y, z}, {x + 1, y + 1, z + 1}}; }

std::vector<int> Find(const Tree& tree, const Box& q) {
    std::vector<int> found;
    tree.Search(q.min, q.max, [&](int v) {
        found.push_back(v);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

bool Contains(const Tree::Rect& outer, const Tree::Rect& inner) {
    for (int i = 0; i < 3; ++i) {
        if (inner.min[i] < outer.min[i] || inner.max[i] > outer.max[i]) return false;
    }
    return true;
}

// Checks the structure below node and collects its data values.
void CheckNode(const Tree::Node& node, bool isRoot, std::multiset<int>& data) {
    if (!isRoot) {
        EXPECT_GE(node.count, 4);
    }
    EXPECT_LE(node.count, 8);
    for (int i = 0; i < node.count; ++i) {
        const Tree::Branch& b = node.branch[i];
        if (node.IsLeaf()) {
            data.insert(b.data);
            continue;
        }
        ASSERT_NE(b.child, nullptr);
        EXPECT_EQ(b.child->level, node.level - 1);
        for (int j = 0; j < b.child->count; ++j) EXPECT_TRUE(Contains(b.rect, b.child->branch[j].rect));
        CheckNode(*b.child, false, data);
    }
}

std::multiset<int> CheckTree(const Tree& tree) {
    std::multiset<int> data;
    EXPECT_GE(tree.GetRoot().level, 0);
    CheckNode(tree.GetRoot(), true, data);
    return data;
}

TEST(RTree, VolumesAreBoundingSphereVolumes) {
    Tree tree;
    EXPECT_EQ(tree.GetUnitSphereVolume(), 4.1887898445129395);
    // Box 2 x 2 x 2: bounding sphere radius sqrt(3).
    const Tree::Rect r{{0, 0, 0}, {2, 2, 2}};
    EXPECT_NEAR(tree.SphericalVolume(r), 4.1887898445129395 * 3.0 * std::sqrt(3.0), 1e-9);
    // A flat box has a non-zero volume.
    const Tree::Rect flat{{0, 0, 0}, {2, 0, 0}};
    EXPECT_NEAR(tree.SphericalVolume(flat), 4.1887898445129395, 1e-9);
}

TEST(RTree, EmptyTreeIsARootLeaf) {
    Tree tree;
    EXPECT_EQ(tree.GetRoot().level, 0);
    EXPECT_EQ(tree.GetRoot().count, 0);
    const Box q = UnitBoxAt(0);
    EXPECT_EQ(tree.Search(q.min, q.max, [](int) { return true; }), 0);
    EXPECT_TRUE(tree.Remove(q.min, q.max, 1));
}

TEST(RTree, NinthInsertSplitsTheRootLeaf) {
    Tree tree;
    for (int i = 0; i < 8; ++i) {
        const Box b = UnitBoxAt(2.0 * i);
        tree.Insert(b.min, b.max, i);
    }
    EXPECT_EQ(tree.GetRoot().level, 0);
    EXPECT_EQ(tree.GetRoot().count, 8);

    const Box ninth = UnitBoxAt(16.0);
    tree.Insert(ninth.min, ninth.max, 8);
    const Tree::Node& root = tree.GetRoot();
    EXPECT_EQ(root.level, 1);
    ASSERT_EQ(root.count, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(root.branch[i].child->level, 0);
        EXPECT_GE(root.branch[i].child->count, 4);
    }
    EXPECT_EQ(CheckTree(tree), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The outermost boxes waste the most together: they seed different leaves.
    const Tree::Node* leftLeaf = root.branch[0].child;
    std::set<int> left;
    for (int i = 0; i < leftLeaf->count; ++i) left.insert(leftLeaf->branch[i].data);
    EXPECT_NE(left.count(0), left.count(8));
}

TEST(RTree, SearchCountsOverlapsAndStopsWhenAsked) {
    Tree tree;
    for (int i = 0; i < 20; ++i) {
        const Box b = UnitBoxAt(i, i % 3, 0);
        tree.Insert(b.min, b.max, i);
    }
    // Touching boxes overlap: [3, 4] meets [4, 5] on x.
    const Box touch{{4, -10, -10}, {4, 10, 10}};
    EXPECT_EQ(Find(tree, touch), (std::vector<int>{3, 4}));
    const Box miss{{4.2, 10, 0}, {4.8, 11, 1}};
    EXPECT_TRUE(Find(tree, miss).empty());

    int calls = 0;
    const Box all{{-100, -100, -100}, {100, 100, 100}};
    const int counted = tree.Search(all.min, all.max, [&](int) { return ++calls < 3; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(tree.Search(all.min, all.max, [](int) { return true; }), 20);
    // An empty callback only counts, also in a split tree.
    EXPECT_EQ(tree.Search(all.min, all.max, std::function<bool(const int&)>()), 20);
    EXPECT_EQ(tree.Search(touch.min, touch.max, std::function<bool(const int&)>()), 2);
}

TEST(RTree, RemoveAnswersTrueWhenNotFound) {
    Tree tree;
    const Box a = UnitBoxAt(0);
    const Box b = UnitBoxAt(5);
    tree.Insert(a.min, a.max, 1);
    tree.Insert(b.min, b.max, 2);
    // In a leaf only the data is compared.
    EXPECT_TRUE(tree.Remove(a.min, a.max, 3));
    EXPECT_FALSE(tree.Remove(b.min, b.max, 1));
    EXPECT_EQ(Find(tree, {{-10, -10, -10}, {10, 10, 10}}), (std::vector<int>{2}));
    EXPECT_TRUE(tree.Remove(b.min, b.max, 1));
}

TEST(RTree, UnderfullLeafIsReinsertedAndTheTreeShrinks) {
    Tree tree;
    for (int i = 0; i < 9; ++i) {
        const Box b = UnitBoxAt(2.0 * i);
        tree.Insert(b.min, b.max, i);
    }
    ASSERT_EQ(tree.GetRoot().level, 1);
    // Take an entry out of the smaller leaf so that it falls below 4.
    const Tree::Node& root = tree.GetRoot();
    const Tree::Node* small = root.branch[0].child->count <= root.branch[1].child->count ? root.branch[0].child
                                                                                         : root.branch[1].child;
    ASSERT_EQ(small->count, 4);
    const int victim = small->branch[0].data;
    const Box vb = UnitBoxAt(2.0 * victim);
    EXPECT_FALSE(tree.Remove(vb.min, vb.max, victim));

    // The three orphans went back into the other leaf, which became the root.
    EXPECT_EQ(tree.GetRoot().level, 0);
    EXPECT_EQ(tree.GetRoot().count, 8);
    std::multiset<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8};
    expected.erase(victim);
    EXPECT_EQ(CheckTree(tree), expected);
    EXPECT_TRUE(Find(tree, vb).empty());
}

TEST(RTree, RandomInsertsAndRemovesMatchABruteForceIndex) {
    Tree tree;
    std::map<int, Box> live;
    std::uint64_t state = 12345;
    auto next = [&state](double range) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 33) / static_cast<double>(1ull << 31) * range;
    };
    auto randomBox = [&] {
        Box b;
        for (int i = 0; i < 3; ++i) {
            b.min[i] = next(100.0);
            b.max[i] = b.min[i] + next(5.0);
        }
        return b;
    };
    auto checkQueries = [&] {
        EXPECT_EQ(CheckTree(tree).size(), live.size());
        for (int q = 0; q < 25; ++q) {
            Box query = randomBox();
            for (int i = 0; i < 3; ++i) query.max[i] += 10.0;
            std::vector<int> expected;
            for (const auto& [id, b] : live) {
                bool overlap = true;
                for (int i = 0; i < 3; ++i) overlap = overlap && !(b.min[i] > query.max[i] || query.min[i] > b.max[i]);
                if (overlap) expected.push_back(id);
            }
            ASSERT_EQ(Find(tree, query), expected);
        }
    };

    for (int id = 0; id < 400; ++id) {
        live[id] = randomBox();
        tree.Insert(live[id].min, live[id].max, id);
    }
    EXPECT_GE(tree.GetRoot().level, 2);
    checkQueries();
    for (int id = 0; id < 400; id += 3) {
        // Any box overlapping the stored one finds the entry.
        Box probe = live[id];
        probe.max[0] = probe.min[0];
        ASSERT_FALSE(tree.Remove(probe.min, probe.max, id)) << id;
        live.erase(id);
    }
    checkQueries();
    for (int id = 1; id < 400; id += 3) {
        ASSERT_FALSE(tree.Remove(live[id].min, live[id].max, id));
        live.erase(id);
    }
    checkQueries();

    tree.RemoveAll();
    EXPECT_EQ(tree.GetRoot().level, 0);
    EXPECT_EQ(tree.GetRoot().count, 0);
    const Box everything{{-1e9, -1e9, -1e9}, {1e9, 1e9, 1e9}};
    EXPECT_TRUE(Find(tree, everything).empty());
}

}  // namespace

namespace {

// The tree's shape as text: levels, counts, rectangles and data, depth first.
void Describe(const Tree::Node& node, std::vector<double>& out) {
    out.push_back(node.level);
    out.push_back(node.count);
    for (int i = 0; i < node.count; ++i) {
        const Tree::Branch& b = node.branch[i];
        out.insert(out.end(), b.rect.min, b.rect.min + 3);
        out.insert(out.end(), b.rect.max, b.rect.max + 3);
        if (node.IsLeaf()) {
            out.push_back(b.data);
        } else {
            Describe(*b.child, out);
        }
    }
}

std::vector<double> Shape(const Tree& tree) {
    std::vector<double> out;
    Describe(tree.GetRoot(), out);
    return out;
}

void FillGrid(Tree& tree, int n) {
    for (int i = 0; i < n; ++i) {
        const Box b = UnitBoxAt((i * 37) % 101, (i * 11) % 7, (i * 5) % 13);
        tree.Insert(b.min, b.max, i);
    }
}

}  // namespace

TEST(RTree, NodesAreReusedAfterRemoveAllAndTheTreeComesOutTheSame) {
    Tree tree;
    FillGrid(tree, 500);
    const std::vector<double> first = Shape(tree);
    const long long allocated = tree.GetAllocatedNodeCount();
    EXPECT_GT(allocated, 60);
    EXPECT_EQ(tree.GetSpareNodeCount(), 0);

    for (int round = 0; round < 3; ++round) {
        tree.RemoveAll();
        EXPECT_EQ(tree.GetSpareNodeCount(), allocated - 1);  // all but the new root
        EXPECT_EQ(tree.GetRoot().count, 0);
        EXPECT_EQ(tree.GetRoot().level, 0);
        FillGrid(tree, 500);
        EXPECT_EQ(tree.GetAllocatedNodeCount(), allocated);
        EXPECT_EQ(Shape(tree), first);
        CheckTree(tree);
    }

    // A smaller fill leaves spares; a larger one allocates only the rest.
    tree.RemoveAll();
    FillGrid(tree, 100);
    EXPECT_EQ(tree.GetAllocatedNodeCount(), allocated);
    EXPECT_GT(tree.GetSpareNodeCount(), 0);
    tree.RemoveAll();
    FillGrid(tree, 1000);
    EXPECT_GT(tree.GetAllocatedNodeCount(), allocated);
    EXPECT_EQ(CheckTree(tree).size(), 1000u);
}

TEST(RTree, NodesFreedByRemovalAreReused) {
    Tree tree;
    FillGrid(tree, 200);
    // Removing everything shrinks the tree node by node; the freed nodes
    // wait on the spare list and serve the next fill.
    for (int i = 0; i < 200; ++i) {
        const Box b = UnitBoxAt((i * 37) % 101, (i * 11) % 7, (i * 5) % 13);
        ASSERT_FALSE(tree.Remove(b.min, b.max, i));
    }
    EXPECT_EQ(tree.GetRoot().count, 0);
    EXPECT_EQ(tree.GetRoot().level, 0);
    const long long allocated = tree.GetAllocatedNodeCount();
    EXPECT_EQ(tree.GetSpareNodeCount(), allocated - 1);
    FillGrid(tree, 200);
    EXPECT_EQ(tree.GetAllocatedNodeCount(), allocated);

    // A moved tree takes its spares along.
    Tree moved(std::move(tree));
    EXPECT_EQ(CheckTree(moved).size(), 200u);
    moved.RemoveAll();
    FillGrid(moved, 200);
    EXPECT_EQ(moved.GetAllocatedNodeCount(), allocated);
}
