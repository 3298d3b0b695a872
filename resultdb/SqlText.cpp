#include "resultdb/SqlText.h"

#include <cmath>

#include "core/DbConnection.h"
#include "core/DbStatement.h"

namespace resultdb::sql {

namespace {

void AppendJoined(std::string& text, std::initializer_list<std::string_view> items) {
    bool first = true;
    for (const std::string_view item : items) {
        if (!first) text += ", ";
        text += item;
        first = false;
    }
}

}  // namespace

std::string InsertText(std::string_view table, std::initializer_list<std::string_view> columns,
                       std::initializer_list<std::string_view> parameters) {
    std::string text = "INSERT INTO ";
    text += table;
    text += " (";
    AppendJoined(text, columns);
    text += ") VALUES (";
    AppendJoined(text, parameters);
    text += ");";
    return text;
}

void PrepareOne(db::Connection& connection, StatementList& statements, const std::string& text) {
    statements.resize(1);
    statements[0] = connection.Prepare(text);
}

db::Statement* FirstStatement(const StatementList& statements) {
    return statements.empty() ? nullptr : statements.front().get();
}

void BindInt(db::Statement& statement, std::string_view name, std::int64_t value) {
    statement.BindInt64(std::string(name), value);
}

void BindReal(db::Statement& statement, std::string_view name, double value) {
    statement.BindDouble(std::string(name), value);
}

void BindText(db::Statement& statement, std::string_view name, const std::string& text) {
    statement.BindText(std::string(name), text);
}

bool IsPlainIdentifier(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

std::int64_t TruncateClamped(double value, std::int64_t low, std::int64_t high, std::int64_t nanValue) {
    if (std::isnan(value)) return nanValue;
    const double t = std::trunc(value);
    // The ends compared as doubles: 2^63 is exact, INT64_MAX is not.
    if (t <= static_cast<double>(low)) return low;
    if (t >= static_cast<double>(high)) return high;
    return static_cast<std::int64_t>(t);
}

std::int64_t FrameNumberToInt64(double frameNumber) {
    return TruncateClamped(frameNumber, INT64_MIN, INT64_MAX, -1);
}

}  // namespace resultdb::sql
