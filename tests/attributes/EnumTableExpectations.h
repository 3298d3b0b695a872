#pragma once

// What a test expects of an enumeration table, and the checks every table
// gets: its rows in entry order, its lookups both ways, the context its
// display texts are translated in, its defaults for unlisted values and keys,
// and one table per getter however many threads ask first.

#include "core/EnumStringTable.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace enumtest {

struct Row {
    int value;
    std::string key;
    std::string displayText;
};

struct ExpectedTable {
    const char* name;
    const EnumStringTable& (*getter)();
    std::string context;  // as the translator is asked: "ctxDefault" without one
    std::vector<Row> rows;
    int defaultValue;
    std::string defaultKey;
    std::string defaultDisplayText;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const ExpectedTable& expected, std::ostream* out) { *out << expected.name; }
inline std::string TableName(const ::testing::TestParamInfo<ExpectedTable>& info) { return info.param.name; }

inline bool Lists(const ExpectedTable& expected, int value) {
    return std::any_of(expected.rows.begin(), expected.rows.end(), [value](const Row& r) { return r.value == value; });
}

// Values the table does not list: one past its largest, 7 (a favourite of
// hand-edited files), and far-off numbers.
inline std::vector<int> UnlistedValues(const ExpectedTable& expected) {
    int largest = INT_MIN;
    for (const Row& row : expected.rows) largest = std::max(largest, row.value);
    std::vector<int> values;
    for (const int value : {largest + 1, 7, 42, -2, INT_MIN}) {
        if (!Lists(expected, value)) values.push_back(value);
    }
    return values;
}

// The whole check of one table. Calls the getter before any translator is
// installed, as the program's start-up does.
inline void ExpectTable(const ExpectedTable& expected) {
    const EnumStringTable& table = expected.getter();
    const std::size_t size = table.GetValues().size();
    EXPECT_EQ(&table, &expected.getter()) << "one table per getter";
    EXPECT_EQ(size, table.GetValues().size()) << "a second call adds no rows";

    std::vector<int> values;
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    for (const Row& row : expected.rows) {
        values.push_back(row.value);
        keys.push_back(row.key);
        texts.push_back(row.displayText);
    }
    EXPECT_EQ(values, table.GetValues());
    EXPECT_EQ(keys, table.GetKeys());
    EXPECT_EQ(texts, table.GetDisplayTexts());

    const attrtest::EchoTranslator translator;
    for (const Row& row : expected.rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.key, table.GetKey(row.value));
        EXPECT_EQ(row.displayText, table.GetDisplayText(row.value));
        EXPECT_EQ(expected.context + "|" + row.displayText, table.GetDisplayName(row.value));
        EXPECT_EQ(row.value, table.GetValue(row.key));

        // Keys match byte for byte: another letter case is no key.
        std::string lower = row.key;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_FALSE(table.HasKey(lower));
        EXPECT_EQ(expected.defaultValue, table.GetValue(lower));
    }
    for (const int unlisted : UnlistedValues(expected)) {
        SCOPED_TRACE(unlisted);
        EXPECT_EQ(expected.defaultKey, table.GetKey(unlisted));
        EXPECT_EQ(expected.defaultDisplayText, table.GetDisplayText(unlisted));
        EXPECT_EQ(expected.context + "|" + expected.defaultDisplayText, table.GetDisplayName(unlisted));
    }
    for (const char* unlisted : {"", "NotAKey", " "}) {
        EXPECT_FALSE(table.HasKey(unlisted));
        EXPECT_EQ(expected.defaultValue, table.GetValue(unlisted));
    }
}

// First calls from several threads at once: every thread gets the same,
// complete table of every getter. Meaningful only as the first calls of the
// process (ctest runs each case in a process of its own).
inline void ExpectFirstCallsAgree(const std::vector<ExpectedTable>& tables) {
    constexpr int threadCount = 8;
    std::vector<std::vector<const EnumStringTable*>> seen(threadCount);
    std::atomic<int> incomplete{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&seen, &incomplete, &tables, t] {
            for (const ExpectedTable& expected : tables) {
                const EnumStringTable& table = expected.getter();
                seen[t].push_back(&table);
                if (table.GetValues().size() != expected.rows.size() || !table.HasKey(expected.rows.back().key) ||
                    table.GetValue("NotAKey") != expected.defaultValue) {
                    ++incomplete;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(0, incomplete.load());
    for (int t = 1; t < threadCount; ++t) EXPECT_EQ(seen[0], seen[t]);
}

}  // namespace enumtest
