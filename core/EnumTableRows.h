#pragma once

#include "core/EnumStringTable.h"

#include <initializer_list>
#include <optional>

// One entry of an enumeration table as its owner lists it.
struct EnumTableRow {
    int value;
    const char* key;
    const char* displayText;
};

// A table filled the way every enumeration table is filled: the rows in the
// order given (that order is the table's entry order, often not numeric),
// then the default value (which takes over its row's key and display text),
// then the context. Without a default the table keeps -1, "<unknown>" and
// "Undefined"; without a context it translates in "ctxDefault". Display
// texts are stored untranslated.
//
// Getters keep the result in a function-local static, so a table is built
// completely before any caller sees it.
EnumStringTable MakeEnumTable(std::initializer_list<EnumTableRow> rows, const char* context = nullptr,
                              std::optional<int> defaultValue = std::nullopt);
