#pragma once

#include <string>
#include <string_view>

// Whole seconds of simulation time as "hh:mm:ss" text and back. Negative
// times carry one leading "-" ("-00:00:01"); hours grow past two digits.
std::string TimeTextFromSeconds(int seconds);
// The text of (hours * 60 + minutes) * 60 + seconds; a total outside the int
// range is held at the nearest end of it.
std::string TimeTextFromHMS(int hours, int minutes, int seconds);
// A clock time ("1:30", "01:30:15"), a duration ("90m", "1.5h", "45s") or a
// plain number of seconds, truncated to whole seconds. Text that is not a
// time, or a time outside the int range, gives defaultSeconds (truncated).
int SecondsFromTimeText(std::string_view text, double defaultSeconds);
