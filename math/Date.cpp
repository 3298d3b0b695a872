#include "math/Date.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Local fields of a millisecond value; milliseconds are dropped toward zero.
bool ToLocalFields(std::int64_t milliseconds, std::tm& fields) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    fields = std::tm{};
    return localtime_r(&seconds, &fields) != nullptr;
}

// Milliseconds of normalised local fields; none when mktime fails or the
// result does not fit in milliseconds.
std::optional<std::int64_t> FromLocalFields(std::tm& fields) {
    // mktime answers -1 both for failure and for one valid second; it fills
    // in the weekday only on success.
    fields.tm_wday = -1;
    const std::time_t seconds = mktime(&fields);
    if (seconds == static_cast<std::time_t>(-1) && fields.tm_wday == -1) return std::nullopt;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    if (seconds > kLimit || seconds < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

void Date::SetDate(int year, int month, int day) {
    ModifyLocalTime([&](std::tm& fields) {
        fields.tm_year = year;
        fields.tm_mon = month;
        fields.tm_mday = day;
        fields.tm_isdst = -1;
    });
}

void Date::SetTime(int hour, int minute, int second) {
    ModifyLocalTime([&](std::tm& fields) {
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        fields.tm_isdst = -1;
    });
}

void Date::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    ModifyLocalTime([&](std::tm& fields) {
        fields.tm_year = year;
        fields.tm_mon = month;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        fields.tm_isdst = -1;
    });
}

std::string Date::ToString(const char* pattern) const {
    if (value_ == 0 || pattern == nullptr || *pattern == '\0') return {};
    std::tm fields;
    if (!ToLocalFields(value_, fields)) return {};
    // strftime gives 0 both for a short buffer and for empty output: grow a
    // few times, then take the output as empty.
    std::vector<char> buffer(64);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern, &fields);
        if (length > 0) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 4);
    }
    return {};
}

void Date::SetFromString(const char* pattern, std::string_view text) {
    value_ = 0;
    if (text.empty() || pattern == nullptr) return;
    const std::string terminated(text);
    std::tm fields{};
    fields.tm_isdst = -1;  // the zone's rules decide for the date read
    if (strptime(terminated.c_str(), pattern, &fields) == nullptr) return;
    if (const auto milliseconds = FromLocalFields(fields)) value_ = *milliseconds;
}

bool Date::ModifyLocalTime(const std::function<void(std::tm&)>& edit) {
    std::tm fields;
    if (!ToLocalFields(value_, fields)) return false;
    if (edit) edit(fields);
    const auto milliseconds = FromLocalFields(fields);
    if (!milliseconds) return false;
    value_ = *milliseconds;
    return true;
}

int Date::QueryLocalTime(const std::function<int(const std::tm&)>& query, int fallback) const {
    std::tm fields;
    if (!query || !ToLocalFields(value_, fields)) return fallback;
    return query(fields);
}
