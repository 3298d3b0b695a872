#include "core/EnumStringTable.h"
#include "geometry/ViewpointEnums.h"
#include "tests/attributes/EnumTableExpectations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enumtest::ExpectedTable;

const std::vector<ExpectedTable>& ViewpointTables() {
    static const std::vector<ExpectedTable> tables = {
        {"ViewpointPreset",
         &GetViewpointPresetTable,
         "ctxCameraPreset",
         {{0, "PresetPerspective", "Perspective"},
          {1, "PresetOrthographic", "Orthographic"},
          {2, "PresetTop", "Top"},
          {3, "PresetSide", "Side"},
          {4, "PresetLeft", "Left"},
          {5, "PresetRight", "Right"},
          {6, "PresetFront", "Front"},
          {7, "PresetBack", "Back"}},
         0, "PresetPerspective", "Perspective"},
    };
    return tables;
}

class ViewpointEnumTable : public ::testing::TestWithParam<ExpectedTable> {};

TEST_P(ViewpointEnumTable, HoldsExactlyItsRowsDefaultsAndContext) { enumtest::ExpectTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(All, ViewpointEnumTable, ::testing::ValuesIn(ViewpointTables()), enumtest::TableName);

TEST(ViewpointEnumTables, FirstCallsFromSeveralThreadsGiveOneCompleteTable) {
    enumtest::ExpectFirstCallsAgree(ViewpointTables());
}

TEST(ViewpointEnumTables, PresetsAreNamedAfterTheirKeys) {
    const EnumStringTable& table = GetViewpointPresetTable();
    EXPECT_EQ("PresetSide", table.GetKey(geometry::ViewpointEnums::PresetSide));
    EXPECT_EQ("PresetFront", table.GetKey(geometry::ViewpointEnums::PresetFront));
    EXPECT_EQ("PresetBack", table.GetKey(geometry::ViewpointEnums::PresetBack));
}

}  // namespace
