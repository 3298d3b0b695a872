#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

struct Quat;

// Text forms of a rotation: "[x,y,z,w]".

// Each component in fixed notation with `precision` decimals (the stream's
// default form when precision <= 0), in the classic locale.
std::string QuatToStringPrecise(const Quat& q, int precision);
// Writes the components with the stream's current number format.
void QuatToString(const Quat& q, std::ostream& out);
// Reads a list of numbers at ','; x, y, z default to 0 and w to 1 when the
// list is shorter, unreadable items count as 0 and further items are
// ignored. A blank text gives fallback.
Quat QuatFromString(std::string_view text, const Quat& fallback);
