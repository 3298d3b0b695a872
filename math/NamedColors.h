#pragma once

#include "math/Color.h"

#include <cstdint>
#include <map>
#include <unordered_map>

// The named colours by index ("custom", 0, is black), and the index of each
// packed 8-bit value (red << 24 | green << 16 | blue << 8 | alpha, components
// * 255 truncated; alpha 255 for every name but "clear"). Where two names
// share a value the later index is kept ("black" over "custom", "navy" over
// "darkblue"). Built on first use and never changed.
const std::map<int, Color>& GetNamedColorsByIndex();
const std::unordered_map<std::uint32_t, int>& GetNamedColorIndicesByValue();
