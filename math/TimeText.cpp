#include "math/TimeText.h"

#include "core/TextValues.h"

#include <climits>
#include <cmath>
#include <cstdint>

std::string TimeTextFromSeconds(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    const int rest = seconds - (seconds / 60) * 60;
    return FormatTime(hours, minutes, rest);
}

std::string TimeTextFromHMS(int hours, int minutes, int seconds) {
    std::int64_t total = (static_cast<std::int64_t>(hours) * 60 + minutes) * 60 + seconds;
    if (total > INT_MAX) total = INT_MAX;
    if (total < INT_MIN) total = INT_MIN;
    return TimeTextFromSeconds(static_cast<int>(total));
}

int SecondsFromTimeText(std::string_view text, double defaultSeconds) {
    int fallback = 0;
    if (std::isnan(defaultSeconds)) {
        fallback = 0;
    } else if (defaultSeconds >= static_cast<double>(INT_MAX)) {
        fallback = INT_MAX;
    } else if (defaultSeconds <= static_cast<double>(INT_MIN)) {
        fallback = INT_MIN;
    } else {
        fallback = static_cast<int>(defaultSeconds);
    }
    return TextToTime(text, fallback);
}
