#include "math/SortedIntVector.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<int>;

TEST(SortedIntVector, BuildingSortsAndDropsRepeats) {
    EXPECT_EQ((V{1, 3, 5}), SortedIntVector({5, 1, 5, 3}).Ids());
    EXPECT_TRUE(SortedIntVector().empty());
}

TEST(SortedIntVector, AgentsOfStateIntervals) {
    struct Interval { int agentId; int firstFrame; };
    const std::vector<Interval> intervals = {{7, 0}, {3, 4}, {7, 9}};
    EXPECT_EQ((V{3, 7}), SortedIntVector::FromIntervals(intervals).Ids());
}

TEST(SortedIntVector, Contains) {
    EXPECT_FALSE(SortedIntVectorContains(SortedIntVector(), 0));
    const SortedIntVector v({1, 3, 5});
    EXPECT_TRUE(SortedIntVectorContains(v, 3));
    EXPECT_TRUE(SortedIntVectorContains(v, 1));
    EXPECT_FALSE(SortedIntVectorContains(v, 4));
    EXPECT_FALSE(SortedIntVectorContains(v, 6));
    EXPECT_FALSE(SortedIntVectorContains(v, 0));
}

TEST(SortedIntVector, SetOperations) {
    struct Case { V a, b, inter, uni, diff, sym; };
    const Case cases[] = {
        {{1, 2, 3}, {2, 3, 4}, {2, 3}, {1, 2, 3, 4}, {1}, {1, 4}},
        {{}, {1, 2}, {}, {1, 2}, {}, {1, 2}},
        {{1, 2}, {}, {}, {1, 2}, {1, 2}, {1, 2}},
        {{-5, 0, 9}, {-5, 0, 9}, {-5, 0, 9}, {-5, 0, 9}, {}, {}},
        {{1, 3}, {2, 4}, {}, {1, 2, 3, 4}, {1, 3}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        const SortedIntVector a(c.a), b(c.b);
        EXPECT_EQ(c.inter, SortedIntVectorIntersection(a, b).Ids());
        EXPECT_EQ(c.uni, SortedIntVectorUnion(a, b).Ids());
        EXPECT_EQ(c.diff, SortedIntVectorDifference(a, b).Ids());
        EXPECT_EQ(c.sym, SortedIntVectorSymmetricDifference(a, b).Ids());
        EXPECT_EQ(c.a, a.Ids()) << "operands are left unchanged";
    }
}

}  // namespace
