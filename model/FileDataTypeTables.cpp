#include "model/FileDataTypeTables.h"

#include "core/EnumStringTable.h"

namespace {

// One row per key, in the order the tables list them, with the key's number
// in each numbering (-1: not in that numbering).
struct Row {
    const char* key;
    const char* displayText;
    int code[3];
};

constexpr Row kRows[] = {
    {"DataTypeUnknown", "Unknown", {0, 0, 0}},
    {"DataTypeBool", "Bool", {1, 1, 1}},
    {"DataTypeInt", "Integer", {2, 2, 2}},
    {"DataTypeDouble", "Double", {3, 3, 3}},
    {"DataTypeString", "String", {4, 4, 4}},
    {"DataTypeEnum", "Enumerated Type", {5, 5, 5}},
    {"DataTypeGlobalID", "Global ID", {6, 6, 6}},
    {"DataTypeColor", "Colour", {7, 7, 7}},
    {"DataTypeVec3", "Vec3", {8, 8, 8}},
    {"DataTypeVec2", "Vec2", {9, 9, 9}},
    {"DataTypeQuat", "Quaternion", {10, 10, 10}},
    {"DataTypeBuffer", "Data Buffer", {-1, 11, 11}},
    {"DataTypeTimeRange", "Time Range", {11, 12, 12}},
    {"DataTypeTimeReference", "Time Reference", {12, 13, 13}},
    {"DataTypeTimeReferenceRange", "Time Reference Range", {13, 14, 14}},
    {"DataTypeDate", "Date", {-1, 15, 15}},
    {"DataTypeVectorInt", "Integer Vector", {14, 16, 16}},
    {"DataTypeVectorDouble", "Double Vector", {15, 17, 17}},
    {"DataTypeVectorString", "String Vector", {16, 18, 18}},
    {"DataTypeVectorGlobalID", "Global ID Vector", {17, 19, 19}},
    {"DataTypeVectorWeightedGlobalID", "Weighted Global ID Vector", {18, 20, 20}},
    {"DataTypeDistribution", "Distribution", {19, 21, 21}},
    {"DataTypeDistributionScheme", "Distribution Scheme", {-1, -1, 22}},
    {"DataTypeAction", "Agent Action", {20, 22, 23}},
    {"DataTypeTest", "Agent Test", {-1, 23, 24}},
    {"DataTypeColorScheme", "Agent Colour Scheme", {-1, -1, 25}},
    {"DataTypeAgentFilter", "Agent Filter", {21, 24, 26}},
    {"DataTypeGraphItem", "Graph Item", {23, 26, 28}},
    {"DataTypeTrip", "Trip", {22, 25, 27}},
    {"DataTypeColorFunction", "Colour Function", {24, 27, 29}},
    {"DataTypeMap", "General Map", {26, 29, 31}},
    {"DataTypePair", "Pair", {25, 28, 30}},
    {"DataTypeSetString", "String Set", {27, 30, 32}},
    {"DataTypeSetInt", "Integer Set", {28, 31, 33}},
    {"DataTypeSetGlobalID", "GlobalID Set", {29, 32, 34}},
};

EnumStringTable MakeDataTypeTable(int numbering) {
    EnumStringTable table;
    // Set while the table is empty: 0 for unlisted keys, nothing for
    // unlisted numbers.
    table.SetDefaultValue(0);
    table.SetDefaultKey("");
    table.SetDefaultDisplayText("");
    for (const Row& row : kRows) {
        const int code = row.code[numbering];
        if (code >= 0) table.AddWithDisplayName(code, row.key, row.displayText);
    }
    return table;
}

EnumStringTable MakeWeightedTypeTable() {
    EnumStringTable table;
    table.AddWithDisplayName(0, "WeightedNone", "None");
    table.AddWithDisplayName(1, "WeightedChoiceFlat", "Flat Choice");
    table.AddWithDisplayName(2, "WeightedChoiceAuto", "Auto Choice");
    table.AddWithDisplayName(3, "WeightedChoiceManual", "Manual Choice");
    table.AddWithDisplayName(4, "WeightedChanceAuto", "Even Chance");
    table.AddWithDisplayName(5, "WeightedChanceManual", "Manual Chance");
    table.SetDefaultValue(0);
    table.SetDefaultKey("WeightedNone");
    return table;
}

}  // namespace

const EnumStringTable& GetDataTypeTable1() {
    static const EnumStringTable table = MakeDataTypeTable(0);
    return table;
}

const EnumStringTable& GetDataTypeTable2() {
    static const EnumStringTable table = MakeDataTypeTable(1);
    return table;
}

const EnumStringTable& GetDataTypeTable3() {
    static const EnumStringTable table = MakeDataTypeTable(2);
    return table;
}

std::string GetDataTypeKey1(int code) { return GetDataTypeTable1().GetKey(code); }

std::string GetDataTypeKey2(int code) { return GetDataTypeTable2().GetKey(code); }

std::string GetDataTypeKey3(int code) { return GetDataTypeTable3().GetKey(code); }

const EnumStringTable& GetWeightedTypeDisplayTable() {
    static const EnumStringTable table = MakeWeightedTypeTable();
    return table;
}
