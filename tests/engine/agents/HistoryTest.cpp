#include "engine/agents/History.h"

#include <gtest/gtest.h>

#include <limits>

TEST(History, CountsVisitsPerObjectAndIgnoresNegativeIds) {
    History history;
    EXPECT_EQ(history.GetCount(7), 0);
    history.Add(-1);
    history.Add(std::numeric_limits<int>::min());
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.GetCount(-1), 0);

    for (int i = 0; i < 3; ++i) history.Add(7);
    history.Add(0);
    EXPECT_EQ(history.GetCount(7), 3);
    EXPECT_EQ(history.GetCount(0), 1);
    EXPECT_EQ(history.GetCount(8), 0);

    // A copy counts on by itself (wayfinders keep histories of their own).
    History copy = history;
    copy.Add(7);
    EXPECT_EQ(copy.GetCount(7), 4);
    EXPECT_EQ(history.GetCount(7), 3);

    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.GetCount(7), 0);
    history.Add(7);
    EXPECT_EQ(history.GetCount(7), 1);
}
