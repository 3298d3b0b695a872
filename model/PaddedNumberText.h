#pragma once

#include <string>

// A number as text with a minimum width, filled on the left (before a sign
// too): what a text stream writes with that field width and fill, always
// in the classic locale. A width of 0 or below writes the number unpadded;
// wider numbers are never cut. Doubles take the stream's default form: six
// significant digits, fixed or scientific, no trailing zeros.
std::string FormatPaddedInt(int value, int width, char fill);
std::string FormatPaddedDouble(double value, int width, char fill);
