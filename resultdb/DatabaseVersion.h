#pragma once

#include <cstdint>
#include <string>

// Versions as packed numbers a<<24 | b<<16 | c<<8 | d, compared unsigned
// (ParseVersion in core/Version.h reads the dotted text).

// a, then ".b" while any of b, c, d is set, ".c" while c or d is, ".d" when
// d is: 9.0.0.0 prints "9", 10.0.0.5 "10.0.0.5". Each number is cut to a byte.
std::string VersionToShortString(unsigned a, unsigned b, unsigned c, unsigned d);

// The short text of the packed version, with " (branch)" after it when the
// branch is not empty: "9 (beta)".
std::string DatabaseVersionToString(std::uint32_t version, const std::string& branch);

namespace resultdb {

// The database version the program writes: 9.0.
std::uint32_t GetCurrentDatabaseVersion();
const std::string& GetCurrentDatabaseBranch();
// The frame-data version the program writes and the lossy codec reads: 8.0.
std::uint32_t GetCurrentFrameDataVersion();
const std::string& GetCurrentFrameDataBranch();
// The oldest frame-data version still read as current: 7.0.
std::uint32_t GetMinimumFrameDataVersion();

}  // namespace resultdb
