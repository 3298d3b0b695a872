#pragma once

#include "math/TimeRange.h"

#include <ostream>

// Readable failure output for ranges and lists of them.
inline void PrintTo(const TimeRange& r, std::ostream* os) {
    *os << r.ToString() << " (type " << r.GetType() << ", " << r.GetStart() << ", " << r.GetEnd() << ")";
}
