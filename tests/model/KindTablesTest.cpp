#include "core/EnumStringTable.h"
#include "model/ActionKinds.h"
#include "model/ActorTypeTable.h"
#include "model/FileDataTypeTables.h"
#include "model/ReferenceGeometryTypeTable.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using modeltest::EchoTranslator;

TEST(ActorTypeTable, ListsEveryActorKindInItsOwnOrder) {
    const EnumStringTable& table = GetActorTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 3, 8, 4, 5, 6, 7, 10, 11, 9, 24, 12, 13, 15, 16, 14, 17,
                                                   18, 19, 20, 25, 21, 22, 23, 26}));
    const struct {
        int id;
        const char* key;
        const char* displayText;
    } cases[] = {
        {23, "RegionActor", "Volume"},
        {9, "VisOnlyActor", "Visual"},
        {12, "AgentAvatar", "Agent Avatar"},
        {17, "ICETime", "Utilisation Map"},
        {26, "BillboardActor", "Billboard"},
        {27, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.GetKey(c.id), c.key);
        EXPECT_EQ(table.GetDisplayText(c.id), c.displayText);
        EXPECT_EQ(GetActorTypeDisplayName(c.id), c.displayText);
    }
    EXPECT_FALSE(table.HasKey("VolumeActor"));
    EXPECT_EQ(table.GetValue("VolumeActor"), -1);
    EXPECT_EQ(table.GetValue("RegionActor"), 23);

    const EchoTranslator translator;
    EXPECT_EQ(GetActorTypeDisplayName(25), "ctxDefault|Wait Space");
}

TEST(FileDataTypeTables, ThreeNumberingsOfTheSameKeys) {
    const struct {
        int code;
        const char* keys[3];
    } cases[] = {
        {0, {"DataTypeUnknown", "DataTypeUnknown", "DataTypeUnknown"}},
        {10, {"DataTypeQuat", "DataTypeQuat", "DataTypeQuat"}},
        {11, {"DataTypeTimeRange", "DataTypeBuffer", "DataTypeBuffer"}},
        {15, {"DataTypeVectorDouble", "DataTypeDate", "DataTypeDate"}},
        {21, {"DataTypeAgentFilter", "DataTypeDistribution", "DataTypeDistribution"}},
        {22, {"DataTypeTrip", "DataTypeAction", "DataTypeDistributionScheme"}},
        {23, {"DataTypeGraphItem", "DataTypeTest", "DataTypeAction"}},
        {25, {"DataTypePair", "DataTypeTrip", "DataTypeColorScheme"}},
        {26, {"DataTypeMap", "DataTypeGraphItem", "DataTypeAgentFilter"}},
        {29, {"DataTypeSetGlobalID", "DataTypeMap", "DataTypeColorFunction"}},
        {30, {"", "DataTypeSetString", "DataTypePair"}},
        {33, {"", "", "DataTypeSetInt"}},
        {34, {"", "", "DataTypeSetGlobalID"}},
        {35, {"", "", ""}},
        {-1, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetDataTypeKey1(c.code), c.keys[0]);
        EXPECT_EQ(GetDataTypeKey2(c.code), c.keys[1]);
        EXPECT_EQ(GetDataTypeKey3(c.code), c.keys[2]);
    }

    const EnumStringTable* tables[] = {&GetDataTypeTable1(), &GetDataTypeTable2(), &GetDataTypeTable3()};
    const std::size_t sizes[] = {30, 33, 35};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const EnumStringTable& table = *tables[i];
        EXPECT_EQ(table.GetValues().size(), sizes[i]);
        // Graph items and maps come before the key one number below them.
        const std::vector<std::string>& keys = table.GetKeys();
        const auto at = [&keys](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
        EXPECT_EQ(at("DataTypeGraphItem") + 1, at("DataTypeTrip"));
        EXPECT_EQ(at("DataTypeMap") + 1, at("DataTypePair"));
        EXPECT_EQ(table.GetDisplayText(99), "");
        EXPECT_EQ(table.GetValue("DataTypeNothing"), 0);
        EXPECT_EQ(table.GetDisplayText(7), "Colour");
        EXPECT_EQ(table.GetValue("DataTypeSetGlobalID"), static_cast<int>(sizes[i]) - 1);
    }
    EXPECT_EQ(GetDataTypeTable3().GetDisplayText(25), "Agent Colour Scheme");
}

TEST(FileDataTypeTables, WeightingTypesFallBackToNone) {
    const EnumStringTable& table = GetWeightedTypeDisplayTable();
    EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"WeightedNone", "WeightedChoiceFlat", "WeightedChoiceAuto",
                                                         "WeightedChoiceManual", "WeightedChanceAuto",
                                                         "WeightedChanceManual"}));
    EXPECT_EQ(table.GetKey(4), "WeightedChanceAuto");
    EXPECT_EQ(table.GetDisplayText(4), "Even Chance");
    EXPECT_EQ(table.GetKey(9), "WeightedNone");
    EXPECT_EQ(table.GetDisplayText(9), "None");
    EXPECT_EQ(table.GetKey(-1), "WeightedNone");
    EXPECT_EQ(table.GetValue("WeightedSomething"), 0);
    EXPECT_EQ(table.GetValue("WeightedChanceManual"), 5);
}

TEST(ReferenceGeometryTypeTable, KeysAndTranslatedNames) {
    const EnumStringTable& table = GetReferenceTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"GenericReferenceGeometry", "DrawingReferenceGeometry",
                                                         "IfcReferenceGeometry", "PdfReferenceGeometry"}));
    EXPECT_EQ(table.GetValue("IfcReferenceGeometry"), 2);
    EXPECT_EQ(table.GetValue("ifcReferenceGeometry"), -1);
    EXPECT_FALSE(table.HasKey("IFCREFERENCEGEOMETRY"));

    const struct {
        int id;
        const char* key;
        const char* displayName;
    } cases[] = {
        {0, "GenericReferenceGeometry", "Generic Geometry"},
        {3, "PdfReferenceGeometry", "PDF Image Layer"},
        {4, "<unknown>", "Undefined"},
        {-1, "<unknown>", "Undefined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string key = "old";
        std::string displayName = "old";
        GetReferenceTypeKeyAndDisplayName(c.id, key, displayName);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(displayName, c.displayName);
    }

    // Texts are stored as translated when the table is filled, and
    // translated again in "ctxDefault" when they are looked up.
    const EchoTranslator translator;
    const EnumStringTable filled = MakeReferenceTypeTable();
    EXPECT_EQ(filled.GetDisplayText(1), "ctxDefault|Drawing Layer");
    EXPECT_EQ(filled.GetDisplayName(1), "ctxDefault|ctxDefault|Drawing Layer");
    EXPECT_EQ(filled.GetDisplayName(7), "ctxDefault|Undefined");
}

TEST(ActionKinds, TaskModifyAndDo) {
    std::string kinds;
    for (int type = -1; type <= 41; ++type) {
        EXPECT_FALSE(IsTaskActionType(type) && IsModifyActionType(type)) << type;
        kinds += IsTaskActionType(type) ? 'T' : IsModifyActionType(type) ? 'M' : 'D';
    }
    // -1, 0..6 do, 7..16 modify, 17 do, 18..21 task, 22..29 do, 30..40 task, 41 do.
    EXPECT_EQ(kinds, "D" "DDDDDDD" "MMMMMMMMMM" "D" "TTTT" "DDDDDDDD" "TTTTTTTTTTT" "D");
    static_assert(IsTaskActionType(40) && IsModifyActionType(7) && !IsTaskActionType(17));
}

}  // namespace
