#pragma once

#include <string>

class EnumStringTable;

// The data-type numbers that older project files and their upgrade steps
// use, in the three numberings that have been in use, each a little longer
// than the one before: number -> key ("DataTypeBool") and display text. They
// are not the codes the running system registers for its values. An
// unlisted number answers an empty key and display text, an unlisted key 0.
// No translation context. Each is built once on first use.
const EnumStringTable& GetDataTypeTable1();
const EnumStringTable& GetDataTypeTable2();
const EnumStringTable& GetDataTypeTable3();
std::string GetDataTypeKey1(int code);
std::string GetDataTypeKey2(int code);
std::string GetDataTypeKey3(int code);

// The weighting types of weighted object lists (0 "WeightedNone" to 5
// "WeightedChanceManual") with display texts; an unlisted number answers
// "WeightedNone" and "None", an unlisted key 0.
const EnumStringTable& GetWeightedTypeDisplayTable();
