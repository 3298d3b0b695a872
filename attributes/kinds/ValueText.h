#pragma once

#include "core/StringUtils.h"

#include <string>
#include <string_view>

class TimeRange;
struct Vec3d;

// Text forms of the time and vector values that the attribute kinds read and
// write. Blank means the space character only; tabs and line ends are text.
// Nothing here throws.

// The value a text describes, or a copy of fallback for an empty or blank
// text. Instances: Vec3d, TimeRange.
template <class T>
T FromStringOr(std::string_view text, const T& fallback);

// "[x,y,z]" with the stream's default number form: [1.5,0,-2.25].
template <> std::string ToString<Vec3d>(const Vec3d& value);
// The range's own text form.
template <> std::string ToString<TimeRange>(const TimeRange& value);

// The text with numbers in fixed notation with `precision` decimals when
// precision > 0, then DropNegativeZeroSign of the whole text. Instances:
// Vec3d, TimeRange.
template <class T>
std::string ToString(const T& value, int precision);

// Spaces trimmed, then a number list at ','; brackets optional; a missing or
// unreadable component is 0.
template <> Vec3d FromStringOr<Vec3d>(std::string_view text, const Vec3d& fallback);
// Spaces trimmed, then the range's parser with fallback.
template <> TimeRange FromStringOr<TimeRange>(std::string_view text, const TimeRange& fallback);
template <> std::string ToString<Vec3d>(const Vec3d& value, int precision);
template <> std::string ToString<TimeRange>(const TimeRange& value, int precision);

// A text that is "-" followed only by '0' and '.' loses the sign ("-0.000"
// gives "0.000", "-" gives ""); any other text is returned unchanged.
std::string DropNegativeZeroSign(std::string text);
