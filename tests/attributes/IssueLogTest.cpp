#include "attributes/IssueLog.h"
#include "attributes/IssueSet.h"
#include "AttributeTestSupport.h"
#include "IssueTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using attrtest::LogCapture;
using attrtest::PlainIssue;

std::shared_ptr<Issue> Plain(int category, const std::string& title) {
    return std::make_shared<PlainIssue>(category, title);
}

TEST(IssueLog, KeepsAndLogsAtMost100IssuesPerTitle) {
    IssueLog log;
    LogCapture captured;
    for (int i = 0; i < 101; ++i) log.AddIssue(nullptr, Plain(3, "Gate"));
    log.AddIssue(nullptr, Plain(2, "Floor"));
    log.AddIssue(nullptr, nullptr);

    EXPECT_EQ(log.GetIssueCount("Gate"), 100);
    EXPECT_EQ(log.GetCategoryCount("Gate", 3), 101);
    EXPECT_EQ(log.GetCategoryCounts("Gate"), (IssueLog::Counts{0, 0, 0, 101, 0, 0}));
    EXPECT_EQ(log.GetCategoryCounts(), (IssueLog::Counts{0, 0, 1, 101, 0, 0}));
    EXPECT_EQ(log.GetTotal(), 102);
    EXPECT_EQ(log.GetIssue("Gate", 99), log.GetIssues("Gate").back());
    EXPECT_EQ(log.GetIssue("Gate", 100), nullptr);

    const std::vector<std::string> lines = captured.Lines();
    EXPECT_EQ(lines.size(), 101u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[ERROR] Gate: Summary. Description"), 100);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[WARNING] Floor: Summary. Description"), 1);
}

TEST(IssueLog, LogLevelFollowsTheCategory) {
    const std::pair<int, std::string> cases[] = {
        {0, "[ERROR] T: S. D"},   {1, "[INFO] T: S. D"},  {2, "[WARNING] T: S. D"},
        {3, "[ERROR] T: S. D"},   {4, "[ERROR] T: S. D"}, {5, "[ERROR] T: S. D"},
    };
    for (const auto& [category, line] : cases) {
        SCOPED_TRACE(category);
        IssueLog log;
        LogCapture captured;
        log.AddIssue(nullptr, std::make_shared<PlainIssue>(category, "T", "S", "D"));
        EXPECT_EQ(captured.Lines(), std::vector<std::string>{line});
        EXPECT_EQ(log.GetCategoryCount("T", category), 1);
    }
}

TEST(IssueLog, QueriesAndClear) {
    IssueLog log;
    log.SetLogging(false);
    EXPECT_FALSE(log.IsLogging());
    LogCapture captured;
    IssueSet set;
    set.AddIssue(Plain(3, "A"));
    set.AddIssue(Plain(1, "B"));
    set.AddIssue(Plain(3, "A"));
    log.AddIssues(nullptr, set);
    EXPECT_EQ(captured.Text(), "");

    std::vector<std::string> titles = log.GetTitles();
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.GetIssueCount("A"), 2);
    EXPECT_EQ(log.GetIssues("A")[1], set.GetIssues()[2]);

    IssueSet all;
    log.AppendIssues(all);
    EXPECT_EQ(all.GetIssues().size(), 3u);
    EXPECT_EQ(all.GetCategoryCount(1), 1);
    IssueSet onlyB;
    log.AppendIssues("B", onlyB);
    EXPECT_EQ(onlyB.GetIssues().size(), 1u);
    EXPECT_FALSE(onlyB.HasErrors());

    int visited = 0;
    log.ForEachIssue([&](const IssueLog::IssuePtr&) { ++visited; });
    log.ForEachIssue("A", [&](const IssueLog::IssuePtr&) { ++visited; });
    log.ForEachTitle([&](const std::string&) { ++visited; });
    EXPECT_EQ(visited, 3 + 2 + 2);

    // Unknown titles answer zeros and nothing.
    EXPECT_EQ(log.GetIssueCount("C"), 0);
    EXPECT_EQ(log.GetIssue("C", 0), nullptr);
    EXPECT_EQ(log.GetIssue("A", -1), nullptr);
    EXPECT_TRUE(log.GetIssues("C").empty());
    EXPECT_EQ(log.GetCategoryCounts("C"), IssueLog::Counts{});
    EXPECT_EQ(log.GetCategoryCount("A", 7), 0);

    log.Clear();
    EXPECT_EQ(log.GetTotal(), 0);
    EXPECT_EQ(log.GetCategoryCounts(), IssueLog::Counts{});
    EXPECT_TRUE(log.GetTitles().empty());
}

TEST(IssueLog, VisitorsMayAddToTheLog) {
    IssueLog log;
    log.SetLogging(false);
    log.AddIssue(nullptr, Plain(2, "A"));
    log.AddIssue(nullptr, Plain(2, "B"));
    // The lock is recursive and the visit runs over a copy.
    log.ForEachIssue([&](const IssueLog::IssuePtr&) { log.AddIssue(nullptr, Plain(2, "C")); });
    log.ForEachTitle([&](const std::string& title) { log.AddIssue(nullptr, Plain(2, title + "x")); });
    EXPECT_EQ(log.GetIssueCount("C"), 2);
    EXPECT_EQ(log.GetTotal(), 7);
}

TEST(IssueLog, IssuesMayArriveFromManyThreads) {
    IssueLog log;
    LogCapture captured;
    constexpr int kThreads = 4;
    constexpr int kEach = 60;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, t] {
            IssueSet set;
            for (int i = 0; i < kEach / 2; ++i) set.AddIssue(Plain(3, t % 2 ? "Odd" : "Even"));
            log.AddIssues(nullptr, set);
            for (int i = 0; i < kEach / 2; ++i) {
                log.AddIssue(nullptr, Plain(2, "Shared"));
                log.GetTitles();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(log.GetTotal(), kThreads * kEach);
    EXPECT_EQ(log.GetCategoryCount("Shared", 2), kThreads * kEach / 2);
    EXPECT_EQ(log.GetIssueCount("Shared"), 100);
    EXPECT_EQ(log.GetIssueCount("Even"), 60);
    EXPECT_EQ(log.GetIssueCount("Odd"), 60);
    EXPECT_EQ(captured.Lines().size(), 220u);
}

}  // namespace
