#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Packs a dotted version text "a.b.c.d" (optionally in brackets) into
// a<<24 | b<<16 | c<<8 | d. Each part is read from its leading decimal digits
// (0 when it has none, a sign counting as none, or does not fit
// unsigned 32 bits) and cut to its low byte;
// missing parts are 0, parts after the fourth are ignored. Never fails.
std::uint32_t ParseVersion(std::string_view text);

// The four numbers, each cut to its low byte, in decimal joined by ".".
std::string VersionToString(unsigned a, unsigned b, unsigned c, unsigned d);
