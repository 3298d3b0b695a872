#include "engine/simulation/Clock.h"

#include "core/StringUtils.h"
#include "core/TextValues.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Truncation toward zero; NaN gives 0, values beyond the range its ends.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return INT_MAX;
    if (value <= -2147483649.0) return INT_MIN;
    return static_cast<int>(value);
}

struct HMS {
    int hours;
    int minutes;
    int seconds;
};

HMS Split(double x) {
    const int hours = TruncateToInt(x / 3600.0);
    const int minutes = TruncateToInt(x / 60.0 - static_cast<double>(hours) * 60.0);
    const int seconds =
        TruncateToInt(x - (static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0));
    return {hours, minutes, seconds};
}

// The parts of a time text; none for a blank text.
std::vector<int> TimeParts(std::string_view text) {
    std::vector<int> parts;
    if (TrimSpacesOr(text, "").empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        const std::string_view part = text.substr(start, colon == std::string_view::npos ? colon : colon - start);
        parts.push_back(ParseIntOr(part, 0));
        if (colon == std::string_view::npos || parts.size() > 3) break;
        start = colon + 1;
    }
    return parts;
}

}  // namespace

Clock::Clock() : frameLength_(0.2), firstFrame_(0), lastFrame_(0), currentFrame_(0) {}

Clock::Clock(double framesPerSecond, int firstFrame, int lastFrame)
    : frameLength_(1.0 / framesPerSecond), firstFrame_(firstFrame), lastFrame_(lastFrame), currentFrame_(firstFrame) {}

Clock::~Clock() = default;

double Clock::GetCurrentTime() const { return static_cast<double>(currentFrame_) * frameLength_; }

long long Clock::GetElapsedFrames() const {
    return static_cast<long long>(currentFrame_) - static_cast<long long>(firstFrame_);
}

std::string Clock::GetElapsedFrameString() const { return std::to_string(GetElapsedFrames()); }

void Clock::GetCurrentTimeHMS(int& hours, int& minutes, int& seconds) const {
    const HMS split = Split(static_cast<double>(TruncateToInt(GetCurrentTime())));
    hours = split.hours;
    minutes = split.minutes;
    seconds = split.seconds;
}

std::string Clock::GetCurrentTimeString() const { return SecondsToTimeText(GetCurrentTime()); }

std::string Clock::GetCurrentTimeStringWithTenths() const {
    const double x = GetCurrentTime();
    double tenths = (x - std::trunc(x)) * 10.0;
    if (!std::isfinite(tenths)) tenths = 0.0;
    return GetCurrentTimeString() + "." + ToString<double>(tenths);
}

std::string Clock::GetTimeOfDayString() const { return SecondsToTimeOfDayText(GetCurrentTime()); }

void SecondsToHMS(double seconds, int& hours, int& minutes, int& wholeSeconds) {
    const HMS split = Split(seconds);
    hours = split.hours;
    minutes = split.minutes;
    wholeSeconds = split.seconds;
}

std::string SecondsToTimeText(double seconds) {
    const HMS split = Split(seconds);
    return FormatHMS(split.hours, split.minutes, split.seconds);
}

std::string SecondsToTimeOfDayText(double seconds) {
    const HMS split = Split(seconds);
    return FormatTimeOfDay(split.hours, split.minutes, split.seconds);
}

double HMSToSeconds(unsigned int hours, unsigned int minutes, unsigned int seconds) {
    const std::uint32_t total = static_cast<std::uint32_t>(hours) * 3600u + static_cast<std::uint32_t>(minutes) * 60u +
                                static_cast<std::uint32_t>(seconds);
    return static_cast<double>(static_cast<std::int32_t>(total));
}

std::string FormatHMS(int hours, int minutes, int seconds) {
    std::int64_t total = (static_cast<std::int64_t>(hours) * 60 + minutes) * 60 + seconds;
    if (total > INT_MAX) total = INT_MAX;
    if (total < INT_MIN) total = INT_MIN;
    const double x = static_cast<double>(total);
    const int h = TruncateToInt(x / 3600.0);
    const int m = TruncateToInt(x / 60.0 - static_cast<double>(h) * 60.0);
    const std::int64_t rest = total - (static_cast<std::int64_t>(m) + static_cast<std::int64_t>(h) * 60) * 60;
    return FormatTime(h, m, static_cast<double>(rest));
}

std::string FormatTimeOfDay(int hours, int minutes, int seconds) { return FormatHMS(hours % 24, minutes, seconds); }

double ParseTimeText(std::string_view text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!ParseTimeTextHMS(text, hours, minutes, seconds)) return 0.0;
    return static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0 + static_cast<double>(seconds);
}

bool ParseTimeTextHMS(std::string_view text, int& hours, int& minutes, int& seconds) {
    hours = 0;
    minutes = 0;
    seconds = 0;
    const std::vector<int> parts = TimeParts(text);
    if (parts.empty() || parts.size() > 3) return false;
    const std::size_t n = parts.size();
    seconds = parts[n - 1];
    if (n >= 2) minutes = parts[n - 2];
    if (n >= 3) hours = parts[n - 3];
    return true;
}
