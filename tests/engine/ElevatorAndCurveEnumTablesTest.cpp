#include "core/EnumStringTable.h"
#include "engine/servers/CurveEnums.h"
#include "engine/servers/ElevatorDriverEnums.h"
#include "tests/attributes/EnumTableExpectations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using enumtest::ExpectedTable;

// The curve queue's spacing and the elevator's ordering and behaviour.
const std::vector<ExpectedTable>& EngineTables() {
    static const std::vector<ExpectedTable> tables = {
        {"CurveSpacing",
         &GetCurveSpacingEnumTable,
         "ctxCurveSpacing",
         {{0, "SpacingNone", "None"},
          {1, "SpacingCurveSpace", "Specify separation"},
          {2, "SpacingPersonalSpace", "Use agent personal space"},
          {3, "SpacingAddCurveAndPersonalSpace", "Add distance to personal space"},
          {4, "SpacingMaxOfCurveAndPersonalSpace", "Max of distance and personal space"}},
         -1, "<unknown>", "Undefined"},
        {"PersonalSpace",
         &GetPersonalSpaceEnumTable,
         "ctxPersonalSpace",
         {{0, "PersonalSpaceFromFollower", "Of follower"},
          {1, "PersonalSpaceFromLeader", "Of leader"},
          {2, "PersonalSpaceMax", "Max of leader and follower"}},
         -1, "<unknown>", "Undefined"},
        {"SortOrder",
         &GetSortOrderEnumTable,
         "ctxSortOrder",
         {{0, "SortNone", "Manual"},
          {1, "SortAscending", "Ascending"},
          {2, "SortDescending", "Descending"}},
         -1, "<unknown>", "Undefined"},
        {"ElevatorBehaviour",
         &GetElevatorBehaviourEnumTable,
         "ctxElevatorBehaviour",
         {{0, "ElevatorDriverNone", "Do nothing"},
          {1, "ElevatorDriverBanked", "Banked"},
          {2, "ElevatorDriverShabbat", "Shabbat"},
          {3, "ElevatorDriverCallAnswer", "Call & Answer"},
          {4, "ElevatorDriverShuttle", "Shuttle"},
          {5, "ElevatorDriverList", "Ordered List"},
          {7, "ElevatorDriverRemoteCallAnswer", "Remote Call & Answer"},
          {6, "ElevatorDriverRemoteAutomatic", "Remote Automatic"},
          {8, "ElevatorDriverRemoteDestination", "Remote Destination"},
          {9, "ElevatorDriverRemoteCaller", "Remote Caller"}},
         -1, "<unknown>", "Undefined"},
    };
    return tables;
}

class EngineEnumTable : public ::testing::TestWithParam<ExpectedTable> {};

TEST_P(EngineEnumTable, HoldsExactlyItsRowsDefaultsAndContext) { enumtest::ExpectTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(All, EngineEnumTable, ::testing::ValuesIn(EngineTables()), enumtest::TableName);

TEST(EngineEnumTables, FirstCallsFromSeveralThreadsGiveOneCompleteTable) {
    enumtest::ExpectFirstCallsAgree(EngineTables());
}

TEST(EngineEnumTables, EnumeratorsAreNamedAfterTheirKeys) {
    const struct {
        const EnumStringTable& (*getter)();
        int value;
        const char* key;
    } cases[] = {
        {&GetCurveSpacingEnumTable, CurveEnums::SpacingMaxOfCurveAndPersonalSpace, "SpacingMaxOfCurveAndPersonalSpace"},
        {&GetPersonalSpaceEnumTable, CurveEnums::PersonalSpaceMax, "PersonalSpaceMax"},
        {&GetSortOrderEnumTable, ElevatorDriverEnums::SortDescending, "SortDescending"},
        {&GetElevatorBehaviourEnumTable, ElevatorDriverEnums::ElevatorDriverRemoteCaller, "ElevatorDriverRemoteCaller"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.getter().GetKey(c.value));
}

TEST(ElevatorDriverEnums, OnlyShabbatAndOrderedListAreExcluded) {
    for (int behaviour = -2; behaviour <= 12; ++behaviour) {
        const bool excluded = behaviour == ElevatorDriverEnums::ElevatorDriverShabbat ||
                              behaviour == ElevatorDriverEnums::ElevatorDriverList;
        EXPECT_EQ(!excluded, ElevatorDriverEnums::IsNeitherShabbatNorList(behaviour)) << behaviour;
    }
    EXPECT_FALSE(ElevatorDriverEnums::IsNeitherShabbatNorList(2));
    EXPECT_FALSE(ElevatorDriverEnums::IsNeitherShabbatNorList(5));
    EXPECT_TRUE(ElevatorDriverEnums::IsNeitherShabbatNorList(std::numeric_limits<std::int32_t>::min()));
}

}  // namespace
