#pragma once

#include <string>

// The value written through a string stream, in fixed notation with that many
// decimals when decimals > 0 (the stream's defaults otherwise). A negative
// value that rounds to zero loses its sign ("0.000", never "-0.000"). Empty on
// a stream failure.
std::string ToStringFixed(double value, int decimals);
