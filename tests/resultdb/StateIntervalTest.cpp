// State intervals: the shared spatial set and the lookup table that paints
// later intervals over earlier ones.

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "resultdb/StateInterval.h"
#include "resultdb/StateLookupTable.h"

namespace {

using namespace resultdb;

SortedIntVector Ids(std::vector<int> ids) { return SortedIntVector(std::move(ids)); }

TEST(StateIntervalSet, EmptySetsAnswerNothing) {
    const StateInterval empty;
    EXPECT_EQ(empty, StateInterval(-1, -1, -1, 0.0));
    StateInterval cleared(3, 4, 5, 6.0);
    cleared.Clear();
    EXPECT_EQ(cleared, empty);

    StateIntervalSet withoutData;
    StateIntervalSet reset({{1, 0, 10, 2.0}});
    reset.Reset();
    const StateIntervalSet emptyData(std::vector<StateInterval>{});
    const StateIntervalSet* const sets[] = {&withoutData, &reset, &emptyData};
    for (const StateIntervalSet* set : sets) {
        EXPECT_TRUE(set->GetAgentIDs().empty());
        EXPECT_TRUE(set->GetAgentsAtFrame(0).empty());
        EXPECT_TRUE(set->GetAgentsInFrameRange(0, 100).empty());
        EXPECT_EQ(set->FindInterval(0, 1), empty);
        EXPECT_EQ(set->GetValueAt(0, 1), 0.0);
    }
    EXPECT_EQ(withoutData.GetData(), nullptr);
    EXPECT_NE(emptyData.GetData(), nullptr);
}

TEST(StateIntervalSet, FrameQueriesTreatBothEndsAsInclusive) {
    const struct {
        const char* name;
        std::vector<StateInterval> intervals;
        int frame;
        StateInterval found;
    } cases[] = {
        {"end of the first", {{7, 0, 10, 1.0}, {7, 11, 20, 2.0}}, 10, {7, 0, 10, 1.0}},
        {"start of the second", {{7, 0, 10, 1.0}, {7, 11, 20, 2.0}}, 11, {7, 11, 20, 2.0}},
        {"after both", {{7, 0, 10, 1.0}, {7, 11, 20, 2.0}}, 21, {}},
        {"shared frame is ambiguous", {{7, 0, 10, 1.0}, {7, 10, 20, 2.0}}, 10, {}},
        {"last before first is never found", {{7, 10, 5, 1.0}}, 7, {}},
        {"other agent", {{8, 0, 10, 1.0}}, 5, {}},
    };
    for (const auto& c : cases) {
        const StateIntervalSet set(c.intervals);
        EXPECT_EQ(set.FindInterval(c.frame, 7), c.found) << c.name;
        EXPECT_EQ(set.GetValueAt(c.frame, 7), c.found.value) << c.name;
    }
    const StateIntervalSet touching({{7, 0, 10, 1.0}, {7, 10, 20, 2.0}});
    EXPECT_EQ(touching.GetAgentsAtFrame(10), Ids({7})) << "listed once";
    const StateIntervalSet inverted({{7, 10, 5, 1.0}});
    for (int frame = 0; frame <= 12; ++frame) EXPECT_TRUE(inverted.GetAgentsAtFrame(frame).empty()) << frame;
}

TEST(StateIntervalSet, FrameRangesNeedOneIntervalSpanningThemWhole) {
    const StateIntervalSet split({{1, 0, 10, 0.0}, {1, 11, 20, 0.0}, {2, 0, 20, 0.0}, {3, 6, 8, 0.0}});
    const struct {
        int first, last;
        SortedIntVector agents;
    } cases[] = {
        {5, 15, Ids({2})},     // agent 1 is covered only in two pieces
        {0, 10, Ids({1, 2})},  // both ends inclusive
        {6, 8, Ids({1, 2, 3})},
        {15, 5, Ids({1, 2, 3})},  // reversed: each end checked as asked
        {21, 30, Ids({})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split.GetAgentsInFrameRange(c.first, c.last), c.agents) << c.first << ".." << c.last;
    }
    EXPECT_EQ(split.GetAgentIDs(), Ids({1, 2, 3}));
}

TEST(StateIntervalSet, ChangesBuildNewDataAndLeaveSharersAlone) {
    StateIntervalSet set({{1, 0, 5, 1.0}, {2, 0, 5, 2.0}, {1, 6, 9, 3.0}, {3, 0, 9, 4.0}});
    StateIntervalSet sharer;
    sharer.ShareData(set);
    EXPECT_EQ(sharer.GetData(), set.GetData());

    set.RestrictToAgents(Ids({1, 3, 4}));
    EXPECT_EQ(set.GetAgentIDs(), Ids({1, 3}));
    EXPECT_EQ(sharer.GetAgentIDs(), Ids({1, 2, 3})) << "the old data is untouched";
    ASSERT_EQ(set.GetData()->GetIntervals().size(), 3u);
    EXPECT_EQ(set.GetData()->GetIntervals()[2], StateInterval(3, 0, 9, 4.0)) << "grouped in the order asked";

    set.RestrictToAgents(std::vector<std::int32_t>{3, 3});
    EXPECT_EQ(set.GetData()->GetIntervals().size(), 2u) << "an id given twice copies twice";
    EXPECT_EQ(set.FindInterval(5, 3), StateInterval()) << "two matches are no answer";

    set.RestrictToAgents(SortedIntVector());
    ASSERT_NE(set.GetData(), nullptr);
    EXPECT_TRUE(set.GetData()->GetIntervals().empty());
    StateIntervalSet noData;
    noData.RestrictToAgents(Ids({1}));
    EXPECT_NE(noData.GetData(), nullptr) << "restricting gives data, empty";

    set.SetIntervals({{9, 1, 2, 5.0}});
    EXPECT_EQ(set.GetValueAt(2, 9), 5.0);
    int visited = 0;
    set.GetData()->Search(0.0, 1.0, 9.0, 9.0, [&](const StateInterval&) { ++visited; });
    EXPECT_EQ(visited, 1) << "touching boxes meet";
}

TEST(StateIntervalSet, SharedDataIsReadFromManyThreads) {
    std::vector<StateInterval> intervals;
    for (int agent = 0; agent < 500; ++agent) intervals.emplace_back(agent, agent, agent + 100, agent * 0.5);
    StateIntervalSet set(intervals);
    std::vector<std::thread> readers;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            const StateIntervalSet copy = set;
            for (int agent = t; agent < 500; agent += 4) {
                if (copy.GetValueAt(agent + 50, agent) != agent * 0.5) ++wrong[t];
                if (copy.GetAgentsAtFrame(agent).size() != static_cast<std::size_t>(std::min(agent, 100) + 1)) {
                    ++wrong[t];
                }
            }
        });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Each row: intervals added in order, then (frame, expected value or -1 for none).
TEST(StateLookupTable, LaterIntervalsPaintOverEarlierOnes) {
    const struct {
        const char* name;
        std::vector<StateInterval> intervals;
        std::vector<std::pair<int, double>> frames;
    } cases[] = {
        {"neighbours",
         {{1, 0, 10, 1.0}, {1, 11, 20, 2.0}},
         {{-1, -1}, {0, 1}, {10, 1}, {11, 2}, {15, 2}, {20, 2}, {21, -1}}},
        {"overwriting the shared frame", {{1, 0, 10, 1.0}, {1, 10, 20, 2.0}}, {{9, 1}, {10, 2}, {20, 2}, {21, -1}}},
        {"cut into the middle",
         {{1, 0, 20, 1.0}, {1, 5, 10, 2.0}},
         {{0, 1}, {4, 1}, {5, 2}, {10, 2}, {11, 1}, {20, 1}, {21, -1}}},
        {"covering an earlier one", {{1, 5, 10, 1.0}, {1, 0, 20, 2.0}}, {{0, 2}, {5, 2}, {7, 2}, {10, 2}, {20, 2}}},
        {"one frame", {{1, 7, 7, 3.0}}, {{6, -1}, {7, 3}, {8, -1}}},
        {"gap between", {{1, 0, 3, 1.0}, {1, 6, 9, 2.0}}, {{3, 1}, {4, -1}, {5, -1}, {6, 2}}},
        {"overlapping the start", {{1, 5, 10, 1.0}, {1, 0, 7, 2.0}}, {{0, 2}, {7, 2}, {8, 1}, {10, 1}, {11, -1}}},
        {"one frame inside", {{1, 0, 10, 1.0}, {1, 4, 4, 5.0}}, {{3, 1}, {4, 5}, {5, 1}, {10, 1}}},
        {"ignored: negative agent, negative frame, reversed",
         {{-1, 0, 5, 1.0}, {1, -3, 5, 1.0}, {1, 6, 2, 1.0}},
         {{0, -1}, {4, -1}}},
    };
    for (const auto& c : cases) {
        StateLookupTable table;
        table.SetIntervals(c.intervals);
        for (const auto& [frame, expected] : c.frames) {
            double value = 99.0;
            const bool found = table.Lookup(1, frame, value);
            EXPECT_EQ(found, expected != -1) << c.name << " frame " << frame;
            EXPECT_EQ(value, expected) << c.name << " frame " << frame;
            EXPECT_EQ(table.Contains(1, frame), found) << c.name << " frame " << frame;
        }
    }
}

// Painting frame by frame, later intervals winning, must give the same answers.
TEST(StateLookupTable, AgreesWithPaintingEveryFrame) {
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        std::vector<StateInterval> intervals;
        std::vector<double> painted(40, -1.0);
        const int count = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            const int first = static_cast<int>(random() % 36);
            const int last = first + static_cast<int>(random() % 10);
            const double value = static_cast<double>(i + 1);
            intervals.emplace_back(1, first, last, value);
            for (int f = first; f <= last && f < 40; ++f) painted[static_cast<std::size_t>(f)] = value;
        }
        StateLookupTable table;
        table.SetIntervals(intervals);
        for (int f = 0; f < 40; ++f) {
            double value = 0.0;
            table.Lookup(1, f, value);
            ASSERT_EQ(value, painted[static_cast<std::size_t>(f)]) << "round " << round << " frame " << f;
        }
    }
}

TEST(StateLookupTable, AgentsAreIndependentAndClearForgetsThem) {
    StateLookupTable table;
    table.AddInterval({1, 0, 10, 1.0});
    table.AddInterval({2, 5, 6, 2.0});
    table.AddInterval({-1, 0, 10, 3.0});
    double value = 0.0;
    EXPECT_TRUE(table.Lookup(1, 5, value));
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(table.Lookup(2, 5, value));
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(table.Lookup(3, 5, value)) << "never added";
    EXPECT_EQ(value, -1.0);
    EXPECT_FALSE(table.Contains(-1, 5));
    table.SetIntervals({{2, 0, 1, 4.0}});
    EXPECT_FALSE(table.Contains(1, 5)) << "SetIntervals starts empty";
    EXPECT_TRUE(table.Contains(2, 1));
    table.Clear();
    EXPECT_FALSE(table.Contains(2, 1));
}

}  // namespace
