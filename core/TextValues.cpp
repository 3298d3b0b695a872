#include "core/TextValues.h"

#include "core/StringUtils.h"
#include "core/Utf8String.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

constexpr std::string_view kOpeners = "[({";
constexpr std::string_view kClosers = "])}";
constexpr std::string_view kForbiddenInNames = ".!@#$%^&*()`'|\\/{}[]";
constexpr std::string_view kForbiddenInNamesNoSpaces = ". !@#$%^&*()`'|\\/{}[]";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerChars = "1234567890-+";
constexpr std::string_view kRealChars = "1234567890-+.Ee";
constexpr std::string_view kDurationChars = "1234567890-+. ";
constexpr std::string_view kClockChars = "1234567890. ";

bool IsOpener(char c) { return kOpeners.find(c) != std::string_view::npos; }
bool IsCloser(char c) { return kClosers.find(c) != std::string_view::npos; }

bool AllOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// The list body: the text between the first opener and its balancing closer
// when that closer is the last closer of the text, else the whole text.
std::string_view ListBody(std::string_view text) {
    const std::size_t open = text.find_first_of(kOpeners);
    if (open == std::string_view::npos) return text;
    const std::size_t close = FindMatchingBracket(text, open);
    if (close == std::string_view::npos || close != text.find_last_of(kClosers)) return text;
    return text.substr(open + 1, close - open - 1);
}

// Splits a list body at separators outside brackets.
template <class Fn>
void ForEachElement(std::string_view text, char separator, Fn&& fn) {
    if (text.empty()) return;
    const std::string_view body = ListBody(text);
    if (body.empty()) return;
    std::size_t start = 0;
    for (;;) {
        int depth = 0;
        std::size_t i = start;
        for (; i < body.size(); ++i) {
            const char c = body[i];
            if (IsOpener(c)) {
                ++depth;
            } else if (IsCloser(c)) {
                --depth;
            } else if (c == separator && depth == 0) {
                break;
            }
        }
        fn(body.substr(start, i - start));
        if (i >= body.size()) return;
        start = i + 1;
    }
}

int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Leading "0" for single digits, then the magnitude.
std::string TwoDigits(int value) {
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    std::string out = magnitude <= 9 ? "0" : "";
    return out + std::to_string(magnitude);
}

}  // namespace

void ParseNumberList(std::string_view text, char separator, double fallback, std::vector<double>& out) {
    ForEachElement(text, separator,
                   [&](std::string_view element) { out.push_back(FromString<double>(element, fallback)); });
}

void ParseStringList(std::string_view text, char separator, std::string_view fallback,
                     std::vector<std::string>& out) {
    ForEachElement(text, separator, [&](std::string_view element) { out.push_back(TrimSpacesOr(element, fallback)); });
}

std::size_t FindMatchingBracket(std::string_view text, std::size_t position) {
    if (position >= text.size() || !IsOpener(text[position])) return std::string_view::npos;
    int depth = 1;
    for (std::size_t i = position + 1; i < text.size(); ++i) {
        if (IsOpener(text[i])) {
            ++depth;
        } else if (IsCloser(text[i]) && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string FormatTime(int hours, int minutes, double seconds) {
    std::string out;
    if (hours < 0 || minutes < 0 || seconds < 0) out += '-';
    out += TwoDigits(hours);
    out += ':';
    out += TwoDigits(minutes);
    out += ':';
    if (seconds > -10 && seconds < 10) out += '0';
    out += ToString<double>(std::fabs(seconds));
    return out;
}

bool ParseTime(std::string_view text, double defaultSeconds, int& hours, int& minutes, double& seconds) {
    hours = ClampToInt(std::trunc(defaultSeconds / 3600));
    minutes = ClampToInt(std::trunc(defaultSeconds / 60 - static_cast<double>(hours) * 60));
    if (text.empty()) return false;

    const bool clock = text.find(':') != std::string_view::npos;
    if (clock ? !IsClockTimeText(text) : !IsDurationText(text)) return false;

    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = text.find_last_not_of(' ');
    const char sign = text[first];

    double total = 0;
    if (clock) {
        std::vector<double> parts;
        ParseNumberList(text, ':', 0, parts);
        if (parts.size() == 3) {
            total = (std::fabs(parts[0]) * 60 + std::fabs(parts[1])) * 60 + std::fabs(parts[2]);
        } else if (parts.size() == 2) {
            total = (std::fabs(parts[0]) * 60 + std::fabs(parts[1])) * 60;
        } else {
            return false;
        }
    } else {
        const char unit = text[last];
        double scale = 0;
        switch (unit) {
            case 'h': case 'H': scale = 3600; break;
            case 'm': case 'M': scale = 60; break;
            case 's': case 'S': scale = 1; break;
            default: break;
        }
        if (scale > 0) {
            total = std::fabs(FromString<double>(text.substr(first, last - first), 0)) * scale;
        } else {
            total = std::fabs(FromString<double>(text.substr(first, last - first + 1), 0));
        }
    }

    // Hours beyond the integer range are not a time this program can hold.
    const double wholeHours = std::trunc(total / 3600);
    if (!(wholeHours <= static_cast<double>(INT_MAX))) return false;
    const int h = static_cast<int>(wholeHours);
    const int m = static_cast<int>(std::trunc(total / 60 - static_cast<double>(h) * 60));
    double s = total - (static_cast<double>(h) * 60 + m) * 60;
    hours = h;
    minutes = m;
    if (sign == '-') {
        hours = -hours;
        minutes = -minutes;
        s = -s;
    }
    seconds = s;
    return true;
}

int TextToTime(std::string_view text, int defaultSeconds) {
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    if (!ParseTime(text, defaultSeconds, hours, minutes, seconds)) return defaultSeconds;
    const double total = std::trunc(static_cast<double>(hours) * 3600 + static_cast<double>(minutes) * 60 + seconds);
    if (total > static_cast<double>(INT_MAX) || total < static_cast<double>(INT_MIN)) return defaultSeconds;
    return static_cast<int>(total);
}

bool IsTimeText(std::string_view text) {
    if (text.empty()) return false;
    return text.find(':') != std::string_view::npos ? IsClockTimeText(text) : IsDurationText(text);
}

bool IsClockTimeText(std::string_view text) {
    std::vector<std::string> parts;
    ParseStringList(text, ':', "", parts);
    if (parts.size() != 2 && parts.size() != 3) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (i == 0 && !part.empty() && (part.front() == '-' || part.front() == '+')) part.remove_prefix(1);
        if (!AllOf(part, kClockChars)) return false;
    }
    return true;
}

bool IsDurationText(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return false;
    std::size_t end = last + 1;
    switch (text[last]) {
        case 'h': case 'H': case 'm': case 'M': case 's': case 'S':
            if (last == 0) return false;
            end = last;
            break;
        default: break;
    }
    return AllOf(text.substr(0, end), kDurationChars);
}

bool TextToBool(std::string_view text, bool fallback) {
    if (IsTrueText(text)) return true;
    if (IsFalseText(text)) return false;
    return fallback;
}

bool IsNameText(std::string_view text) {
    return !text.empty() && text.find_first_of(kForbiddenInNamesNoSpaces) == std::string_view::npos &&
           text.find_first_not_of(kDigits) != std::string_view::npos;
}

bool IsSpacedNameText(std::string_view text) {
    return !text.empty() && text.find_first_of(kForbiddenInNames) == std::string_view::npos &&
           text.find_first_not_of(kDigits) != std::string_view::npos;
}

bool IsIntegerText(std::string_view text) { return !text.empty() && AllOf(text, kIntegerChars); }

bool IsRealText(std::string_view text) { return !text.empty() && AllOf(text, kRealChars); }

bool IsTrueWord(std::string_view text) {
    if (text.empty()) return false;
    const std::string lower = Utf8String::ToLower(text);
    return lower == "y" || lower == "yes" || lower == "t" || lower == "true";
}

bool IsFalseWord(std::string_view text) {
    if (text.empty()) return false;
    const std::string lower = Utf8String::ToLower(text);
    return lower == "n" || lower == "no" || lower == "f" || lower == "false";
}

bool IsTrueText(std::string_view text) { return text == "1" || IsTrueWord(text); }

bool IsFalseText(std::string_view text) { return text == "0" || IsFalseWord(text); }

bool IsBoolWord(std::string_view text) { return IsTrueWord(text) || IsFalseWord(text); }

bool IsBoolText(std::string_view text) { return IsTrueText(text) || IsFalseText(text); }

const char* BoolText(bool value) { return value ? "true" : "false"; }
