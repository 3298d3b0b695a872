#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

// A calendar time stamp: milliseconds since 1970-01-01 00:00:00 UTC, 0
// meaning no date. Calendar fields are those of the local time zone in the
// C library's conventions (year from 1900, month 0 to 11, day 1 to 31).
//
// A time the C library cannot convert is never used: formatting gives empty
// text, the setters leave the value as it was and parsing gives 0.
class Date {
public:
    Date() = default;
    explicit Date(std::int64_t milliseconds) : value_(milliseconds) {}
    // Starts from 0 and sets all six fields as SetDateTime does.
    Date(int year, int month, int day, int hour, int minute, int second);

    std::int64_t GetMilliseconds() const { return value_; }
    void SetMilliseconds(std::int64_t milliseconds) { value_ = milliseconds; }
    bool operator==(const Date& other) const = default;

    // Replace local fields, keeping the others. Fields out of their range
    // carry over (hour 25 is 01:00 the next day, month 12 is January of the
    // next year). Daylight saving follows the rules of the resulting date.
    // The result is always whole seconds.
    void SetDate(int year, int month, int day);
    void SetTime(int hour, int minute, int second);
    void SetDateTime(int year, int month, int day, int hour, int minute, int second);

    // strftime pattern, e.g. "%Y-%m-%d %H:%M:%S"; empty text for 0.
    std::string ToString(const char* pattern) const;
    // strptime pattern; text after the pattern is ignored. Empty or
    // unreadable text stores 0.
    void SetFromString(const char* pattern, std::string_view text);

    // The shared step of the setters: edit the local fields of the value and
    // convert them back. False (value unchanged) when either conversion fails.
    bool ModifyLocalTime(const std::function<void(std::tm&)>& edit);
    // The query's answer on the local fields of the value, or fallback when
    // the value has no local fields.
    int QueryLocalTime(const std::function<int(const std::tm&)>& query, int fallback = 0) const;

private:
    std::int64_t value_ = 0;
};
