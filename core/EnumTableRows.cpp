#include "core/EnumTableRows.h"

EnumStringTable MakeEnumTable(std::initializer_list<EnumTableRow> rows, const char* context,
                              std::optional<int> defaultValue) {
    EnumStringTable table;
    for (const EnumTableRow& row : rows) table.AddWithDisplayName(row.value, row.key, row.displayText);
    if (defaultValue) table.SetDefaultValue(*defaultValue);
    if (context != nullptr) table.SetContext(context);
    return table;
}
