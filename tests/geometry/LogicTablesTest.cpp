#include "geometry/LogicTables.h"

#include "core/EnumStringTable.h"
#include "tests/attributes/EnumTableExpectations.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using enumtest::ExpectedTable;
using px::Logic;

const std::vector<ExpectedTable>& LogicTables() {
    static const std::vector<ExpectedTable> tables = {
        {"LogicOperator",
         &GetLogicOperatorEnumTable,
         "ctxLogic",
         {{0, "AND", "AND"}, {1, "OR", "OR"}, {2, "XOR", "XOR"}, {3, "NAND", "NAND"}, {4, "NOR", "NOR"},
          {5, "XNOR", "XNOR"}},
         -1, "<unknown>", "Undefined"},
        {"CompareType",
         &GetComparisonEnumTable,
         "ctxDefault",
         {{0, "CompareEqual", "At"},
          {1, "CompareEqualOrGreater", "At or above"},
          {2, "CompareGreater", "above"},
          {3, "CompareEqualOrLess", "At or under"},
          {4, "CompareLess", "under"}},
         -1, "<unknown>", "Undefined"},
        {"EndState",
         &GetEndStateEnumTable,
         "ctxDefault",
         {{0, "EndStateInSimulation", "In simulation"},
          {1, "EndStateExitedWithSuccess", "Exited with success"},
          {2, "EndStateExitedWithError", "Exited with error"}},
         -1, "<unknown>", "Undefined"},
    };
    return tables;
}

class LogicEnumTable : public ::testing::TestWithParam<ExpectedTable> {};

TEST_P(LogicEnumTable, HoldsExactlyItsRowsDefaultsAndContext) { enumtest::ExpectTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(All, LogicEnumTable, ::testing::ValuesIn(LogicTables()), enumtest::TableName);

TEST(LogicEnumTables, FirstCallsFromSeveralThreadsGiveOneCompleteTable) {
    enumtest::ExpectFirstCallsAgree(LogicTables());
}

TEST(LogicEnumTables, EnumeratorsMatchTheirKeys) {
    EXPECT_EQ("CompareEqualOrGreater", GetComparisonEnumTable().GetKey(px::CompareEqualOrGreater));
    EXPECT_EQ(px::CompareLess, GetComparisonEnumTable().GetValue("CompareLess"));
    EXPECT_EQ(Logic::XNOR, GetLogicOperatorEnumTable().GetValue("XNOR"));
    EXPECT_EQ("EndStateExitedWithError", GetEndStateEnumTable().GetKey(px::EndStateExitedWithError));

    const attrtest::EchoTranslator translator;
    EXPECT_EQ("ctxLogic|NAND", Logic::GetDisplayName(Logic::NAND));
    EXPECT_EQ("ctxLogic|Undefined", Logic::GetDisplayName(static_cast<Logic::LogicOperator>(6)));
    EXPECT_EQ("ctxDefault|Exited with error", GetEndStateEnumTable().GetDisplayName(px::EndStateExitedWithError));
}

TEST(Logic, EvaluatesEachOperatorsTruthTable) {
    struct Row {
        int op;
        bool tt, tf, ft, ff;  // results for (a, b)
    };
    const std::vector<Row> rows = {
        {Logic::AND, true, false, false, false},  {Logic::OR, true, true, true, false},
        {Logic::XOR, false, true, true, false},   {Logic::NAND, false, true, true, true},
        {Logic::NOR, false, false, false, true},  {Logic::XNOR, true, false, false, true},
        {6, false, false, false, false},          {-1, false, false, false, false},
        {INT_MAX, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.op);
        const auto op = static_cast<Logic::LogicOperator>(row.op);
        EXPECT_EQ(row.tt, Logic::Evaluate(op, true, true));
        EXPECT_EQ(row.tf, Logic::Evaluate(op, true, false));
        EXPECT_EQ(row.ft, Logic::Evaluate(op, false, true));
        EXPECT_EQ(row.ff, Logic::Evaluate(op, false, false));
    }
}

}  // namespace
