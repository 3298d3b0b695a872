#include "core/EnumStringTable.h"
#include "model/enums/TestEnums.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using px::TestEnums;

TEST(TestEnums, KeysNumbersAndDisplayTextsInTheTablesOrder) {
    // A display text asked for first builds the table, all of it, once.
    {
        const EchoTranslator translator;
        EXPECT_EQ(GetTestTypeDisplayName(TestEnums::TestTally), "ctxTestType|Tally value");
        EXPECT_EQ(GetTestTypeDisplayName(21), "ctxTestType|Undefined");
        EXPECT_TRUE(translator.Asked("ctxTestType", "Undefined"));
    }
    const EnumStringTable& table = TestEnums::S_GetTypeTable();
    EXPECT_EQ(&table, &TestEnums::S_GetTypeTable());
    EXPECT_EQ(table.GetValues(),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 20, 11, 13, 12, 7, 10, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(table.GetKeys().size(), 21u);
    EXPECT_EQ(table.GetValues()[9], TestEnums::TestTally);

    const struct {
        int number;
        const char* key;
        const char* displayText;
    } rows[] = {
        {0, "TestNone", "Never true"},          {1, "TestNegated", "Not"},
        {2, "TestCompound", "Compound test"},   {3, "TestAllOf", "All of"},
        {4, "TestAnyOf", "Any of"},             {5, "TestNoneOf", "None of"},
        {6, "TestAlways", "Always true"},       {7, "TestReference", "Named test"},
        {8, "TestChance", "Random chance"},     {9, "TestToken", "Has tokens"},
        {10, "TestProfile", "Uses profile"},    {11, "TestInArea", "In area"},
        {12, "TestTime", "Clock in time range"}, {13, "TestAge", "Has age"},
        {14, "TestCreatedBy", "Created by"},    {15, "TestEnteredAt", "Entered at"},
        {16, "TestInitialGoal", "Initial exit"}, {17, "TestEventLive", "Events active"},
        {18, "TestEventGateState", "Gate state"}, {19, "TestEventServerState", "Server state"},
        {20, "TestTally", "Tally value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(table.GetKey(row.number), row.key);
        EXPECT_EQ(table.GetValue(row.key), row.number);
        EXPECT_EQ(table.GetDisplayText(row.number), row.displayText);
        EXPECT_EQ(GetTestTypeDisplayName(row.number), row.displayText);
    }

    // No default: anything unlisted answers -1, "<unknown>", "Undefined".
    for (const char* key : {"testnone", "TESTTALLY", "TestNever", "", "<unknown>"}) EXPECT_EQ(table.GetValue(key), -1);
    for (const int number : {21, -1, 100}) {
        EXPECT_EQ(table.GetKey(number), "<unknown>");
        EXPECT_EQ(table.GetDisplayText(number), "Undefined");
    }
}

TEST(TestEnums, ConcurrentFirstUsesSeeTheWholeTable) {
    std::vector<std::size_t> sizes(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        threads.emplace_back([&sizes, i] {
            if (i % 2 == 0) (void)GetTestTypeDisplayName(5);
            sizes[i] = TestEnums::S_GetTypeTable().GetValues().size();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::size_t size : sizes) EXPECT_EQ(size, 21u);
}

}  // namespace
