#include "math/IndexGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lists = IndexLists;
using Refs = std::vector<GraphEdgeRef>;

struct Walk {
    Lists walks;
    std::vector<bool> branched;
    std::vector<int> cycleCounts;
    std::vector<Refs> treeEdges;
    Refs cycleEdges;
};

Walk RunWalk(const IndexGraph& graph) {
    Walk w;
    WalkGraph(graph, &w.walks, &w.branched, &w.cycleCounts, &w.treeEdges, &w.cycleEdges);
    return w;
}

TEST(IndexGraph, Builders) {
    EXPECT_EQ(InvertIndexLists({{2, 0}, {2, 2}, {}, {0}}), (Lists{{0, 3}, {}, {0, 1, 1}}));
    EXPECT_EQ(BuildGraphFromGroups({{0, 2, 1}, {}, {4}}), (Lists{{2, 1}, {0, 2}, {0, 1}, {}, {}}));
    // Faces sharing two vertices are joined by two parallel edges.
    EXPECT_EQ(GetSharedIndexGraph({{0, 1, 2}, {2, 3, 1}}), (Lists{{1, 1}, {0, 0}}));
    EXPECT_TRUE(BuildGraphFromGroups({}).empty());
}

TEST(IndexGraph, BuildersIgnoreNegativeIndices) {
    EXPECT_EQ(InvertIndexLists({{-1, 1}, {-5}}), (Lists{{}, {0}}));
    EXPECT_EQ(BuildGraphFromGroups({{-3, 0, 1}, {-1}}), (Lists{{1}, {0}}));
}

TEST(IndexGraph, ConnectedComponents) {
    EXPECT_EQ(GetConnectedComponents({{}, {}, {}}), (Lists{{2}, {1}, {0}}));
    EXPECT_EQ(GetConnectedComponents({{1}, {0, 2}, {1}}), (Lists{{2, 1, 0}}));
    // Breadth first from vertex 4: neighbours in list order, level by level.
    EXPECT_EQ(GetConnectedComponents({{1, 2}, {0, 4}, {0, 3}, {2}, {1}}), (Lists{{4, 1, 0, 2, 3}}));
    EXPECT_TRUE(GetConnectedComponents({}).empty());

    // Only the given vertices take part; 7 is outside the graph and forms a
    // component of its own without being explored.
    EXPECT_EQ(GetConnectedComponents({{1}, {0, 2}, {1}}, {0, 7, 1}), (Lists{{1, 0}, {7}}));
    // A neighbour number outside the graph joins the component it is met in.
    EXPECT_EQ(GetConnectedComponents({{7, -2}}, {7, -2, 0}), (Lists{{0, 7, -2}}));
}

TEST(IndexGraph, SubComponents) {
    // a: 0-1-2 and 3 alone; b: 0-1 and 2-3. The b-edge 2-3 leaves its
    // a-component and is ignored.
    const IndexGraph a = {{1}, {0, 2}, {1}, {}};
    const IndexGraph b = {{1}, {0}, {3}, {2}};
    EXPECT_EQ(GetSubComponents(a, b), (Lists{{3}, {0, 1}, {2}}));
}

TEST(IndexGraph, WalkTriangle) {
    const Walk w = RunWalk({{1, 2}, {0, 2}, {0, 1}});
    EXPECT_EQ(w.walks, (Lists{{2, 0, 1}}));
    EXPECT_EQ(w.cycleCounts, (std::vector<int>{1}));
    EXPECT_EQ(w.branched, (std::vector<bool>{false}));
    EXPECT_EQ(w.treeEdges, (std::vector<Refs>{{{2, 0}, {0, 0}}}));
    EXPECT_EQ(w.cycleEdges, (Refs{{2, 0}, {0, 0}, {1, 1}}));
}

TEST(IndexGraph, WalkStarAndTwoLoops) {
    const Walk star = RunWalk({{1, 2, 3}, {0}, {0}, {0}});
    EXPECT_EQ(star.walks, (Lists{{3, 0, 1, 2}}));
    EXPECT_EQ(star.branched, (std::vector<bool>{true}));
    EXPECT_EQ(star.cycleCounts, (std::vector<int>{0}));
    EXPECT_TRUE(star.cycleEdges.empty());

    const Walk loops = RunWalk({{1, 2}, {0, 2}, {0, 1}, {4, 5}, {3, 5}, {3, 4}});
    EXPECT_EQ(loops.walks, (Lists{{5, 3, 4}, {2, 0, 1}}));
    EXPECT_EQ(loops.cycleCounts, (std::vector<int>{1, 1}));
    EXPECT_EQ(loops.branched, (std::vector<bool>{false, false}));
    EXPECT_EQ(loops.cycleEdges.size(), 6u);

    // A self-loop is a loop of one vertex.
    const Walk self = RunWalk({{0}});
    EXPECT_EQ(self.walks, (Lists{{0}}));
    EXPECT_EQ(self.cycleCounts, (std::vector<int>{1}));
    EXPECT_EQ(self.cycleEdges, (Refs{{0, 0}}));
}

TEST(IndexGraph, WalkVisitsEachVertexOnceOverParallelEdges) {
    // A chain doubly linked at every step: re-entering a finished vertex over
    // the second edge would repeat it, and the repeats would double per link.
    const int n = 60;
    IndexGraph chain(n);
    for (int i = 0; i + 1 < n; ++i) {
        chain[i].insert(chain[i].end(), {i + 1, i + 1});
        chain[i + 1].insert(chain[i + 1].end(), {i, i});
    }
    const Walk w = RunWalk(chain);
    ASSERT_EQ(w.walks.size(), 1u);
    ASSERT_EQ(w.walks[0].size(), std::size_t(n));
    for (int i = 0; i < n; ++i) EXPECT_EQ(w.walks[0][i], n - 1 - i);
    EXPECT_EQ(w.treeEdges[0].size(), std::size_t(n - 1));
}

TEST(IndexGraph, WalkSkipsNeighboursOutsideTheGraphAndAcceptsNullOutputs) {
    const IndexGraph graph = {{1, 9, -4}, {0}};
    const Walk w = RunWalk(graph);
    EXPECT_EQ(w.walks, (Lists{{1, 0}}));
    EXPECT_EQ(w.branched, (std::vector<bool>{true}));
    WalkGraph(graph, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<int> counts;
    WalkGraph({{}, {}}, nullptr, nullptr, &counts, nullptr, nullptr);
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));
}

TEST(IndexGraph, ResolveAndRemap) {
    const IndexGraph graph = {{1, 2}, {0}, {0}};
    const std::vector<Refs> refs = {{{0, 1}, {1, 0}}, {}, {{0, 2}, {-1, 0}, {5, 0}, {2, -1}, {2, 0}}};
    EXPECT_EQ(ResolveGraphEdges(graph, refs), (Lists{{2, 0}, {}, {0}}));

    EXPECT_EQ(RemapIndexLists({{0, 3, 1, -1}, {2}, {}}, {10, 11, 12}), (Lists{{10, 11}, {12}, {}}));
    EXPECT_EQ(RemapIndexLists({{0, 1}, {2}}, {}), (Lists{{}, {}}));
}

}  // namespace
