#pragma once

#include <cmath>

// Ascending order of doubles with every NaN after all numbers. Sorting and
// bisecting with it stay well defined when malformed input carries NaN
// coordinates; -0 and +0 still compare equal.
inline bool LessNanLast(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }
