#pragma once

// Helpers shared by the row classes: assembling SQL texts from the name
// constants, preparing and reaching the one statement of a class, and the
// checked conversions that keep bad values away from undefined casts.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "resultdb/DatabaseRevision.h"

namespace resultdb::sql {

// "INSERT INTO " table " (" columns joined by ", " ") VALUES (" parameters
// joined by ", " ");"
std::string InsertText(std::string_view table, std::initializer_list<std::string_view> columns,
                       std::initializer_list<std::string_view> parameters);

// Leaves exactly one entry in statements, prepared from text (empty on failure).
void PrepareOne(db::Connection& connection, StatementList& statements, const std::string& text);

// Entry 0 when the list has one; null otherwise.
db::Statement* FirstStatement(const StatementList& statements);

// Binds by the parameter constants (statement, name, value).
void BindInt(db::Statement& statement, std::string_view name, std::int64_t value);
void BindReal(db::Statement& statement, std::string_view name, double value);
void BindText(db::Statement& statement, std::string_view name, const std::string& text);

// Letters, digits and '_', not empty and not starting with a digit: the only
// schema names written into SQL texts.
bool IsPlainIdentifier(std::string_view name);

// Truncated toward zero; NaN gives -1 (no frame), values beyond the range
// give its nearest end.
std::int64_t FrameNumberToInt64(double frameNumber);

// value truncated toward zero and held within [low, high]; NaN gives nanValue.
std::int64_t TruncateClamped(double value, std::int64_t low, std::int64_t high, std::int64_t nanValue);

}  // namespace resultdb::sql
