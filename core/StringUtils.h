#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Shared text helpers: the "%1" placeholder formatter, value/text conversions
// with fallbacks, path joining and a few platform values. All text is UTF-8.

// Fills the lowest-numbered placeholder (marker followed by digits, numbers
// below 99) of text with arg, at every place it occurs; returns text.
std::string& FormatArg(std::string& text, std::string_view arg, char marker = '%');
// The same for a temporary text, so translated messages can be filled inline.
std::string FormatArg(std::string&& text, std::string_view arg, char marker = '%');

// Copy of text with every non-overlapping occurrence of search replaced.
std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement);

// Value to text; a failed conversion gives an empty text. Other layers add
// instances for their own value types.
template <class T>
std::string ToString(const T& value);
template <> std::string ToString<int>(const int& value);
template <> std::string ToString<unsigned int>(const unsigned int& value);
template <> std::string ToString<float>(const float& value);
template <> std::string ToString<double>(const double& value);
template <> std::string ToString<bool>(const bool& value);
template <> std::string ToString<std::u8string>(const std::u8string& value);
// Wide text (UTF-32 on this platform) to UTF-8; an invalid code point raises
// std::range_error("bad conversion").
template <> std::string ToString<std::wstring>(const std::wstring& value);

// UTF-16 form of UTF-8 text; invalid UTF-8 raises std::range_error("bad conversion").
std::u16string Utf8ToUtf16(std::string_view text);
// Raises std::range_error("bad conversion") unless text is valid UTF-8.
void CheckUtf8(std::string_view text);

// Fills "%1" ... "%n" of a message with args[0] ... args[n-1] in one pass.
// Unlike one FormatArg call per argument, an argument that itself holds "%2"
// (an object named "Gate %2") is never filled again, and a translation that
// leaves a placeholder out does not shift the others. A placeholder whose
// number has no argument stays as written.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

// 64-bit FNV-1a of the bytes: the hash of names and texts in keyed tables.
std::uint64_t Fnv1a64(std::string_view bytes) noexcept;

// Trimming removes the space character only; tabs and line ends stay.
std::string TrimSpacesOr(std::string_view text, std::string_view fallback);
std::u8string TrimSpaces(std::string_view text, std::string_view fallback);

// A copy in lower case (ASCII letters only, as the classic locale does) whose
// first character other than a space is upper case; "FLOOR actor" gives
// "Floor actor".
std::string ToSentenceCase(std::string_view text);

// Reads a value after trimming spaces; empty, unreadable or out-of-range text
// gives fallback. Never throws.
template <class T>
T FromString(std::string_view text, T fallback);
template <> int FromString<int>(std::string_view text, int fallback);
template <> float FromString<float>(std::string_view text, float fallback);
template <> double FromString<double>(std::string_view text, double fallback);

inline int ParseIntOr(std::string_view text, int fallback) { return FromString<int>(text, fallback); }
inline double ParseDoubleOr(std::string_view text, double fallback) { return FromString<double>(text, fallback); }

// Leading white space, optional sign, decimal number; trailing text ignored.
int StoiOr(std::string_view text, int fallback);
double StodOr(std::string_view text, double fallback);
float StofOr(std::string_view text, float fallback);

// Joins two path parts with exactly one '/' between them; an absolute second
// part replaces the first. '\' counts as a separator (paths stored by other
// platforms) and comes out as '/'. Invalid UTF-8 raises std::range_error.
std::string JoinPathName(std::string_view folder, const char* name);
std::string JoinPathNameNative(std::string_view folder, const char* name);
std::string JoinPathsNative(std::string_view first, std::string_view second);

// Folder of the running executable without a trailing separator; empty when
// it cannot be found.
std::string GetExecutableFolder();

// The user's list separator (CSV exports) and the separator of search-path lists.
// On this platform the list separator is always ',': there is no per-user
// locale setting to read it from.
char GetListSeparator();
char GetPathListSeparator();

// The operating system's id of the calling thread.
std::int64_t GetCurrentThreadIdentifier();
