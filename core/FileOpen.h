#pragma once

#include <ios>
#include <iosfwd>
#include <string>
#include <string_view>

// Opening files by their UTF-8 path. Paths are passed to the operating
// system as the UTF-8 bytes they are; a path that is not valid UTF-8 is
// refused like a file that cannot be opened.

// Opens stream for reading with std::ios::in added to mode. A folder, a
// missing file or an invalid path leaves the stream closed with its fail
// state set; nothing is thrown. Returns whether the stream is open.
bool OpenInputFile(std::ifstream& stream, const std::string& path, std::ios_base::openmode mode);

// Opens stream for writing with std::ios::out added to mode (the plain mode
// truncates an existing file). A stream that is already open is left as it is.
// On success the stream's state is cleared; on failure its fail state is set
// and it stays closed. Returns whether the stream is open.
bool OpenOutputFile(std::ofstream& stream, const std::string& path, std::ios_base::openmode mode);

// The path form handed to the operating system: text without leading and
// trailing ' ', or fallback when nothing is left. Invalid UTF-8 raises
// std::range_error("bad conversion").
std::string TrimBlanksToWide(std::string_view text, std::string_view fallback);
