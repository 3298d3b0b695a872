#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing numbers, lists, booleans and times as text, and the
// character checks used to validate cells. Nothing here throws: failed
// conversions give the caller's default, failed checks give false.

// Lists: "[1, 2.5, 3]" or "1,2.5,3"; brackets "[({" / "])}" nest and need not
// match in kind. Elements are appended to out.
void ParseNumberList(std::string_view text, char separator, double fallback, std::vector<double>& out);
void ParseStringList(std::string_view text, char separator, std::string_view fallback,
                     std::vector<std::string>& out);
// Index of the closer that balances the opener at position, or npos.
std::size_t FindMatchingBracket(std::string_view text, std::size_t position);

// "hh:mm:ss" with a leading "-" for negative parts, e.g. "12:30:05.5".
std::string FormatTime(int hours, int minutes, double seconds);
// Reads a clock time ("1:30", "1:30:15.5") or a duration ("90m", "1.5h",
// "45s", "45"). hours and minutes start as the split of defaultSeconds;
// seconds is written only on success.
bool ParseTime(std::string_view text, double defaultSeconds, int& hours, int& minutes, double& seconds);
// Whole seconds of ParseTime, or defaultSeconds when text is not a time.
int TextToTime(std::string_view text, int defaultSeconds);
bool IsTimeText(std::string_view text);
bool IsClockTimeText(std::string_view text);
bool IsDurationText(std::string_view text);

bool TextToBool(std::string_view text, bool fallback);

// Value checks; all false for the empty text.
bool IsNameText(std::string_view text);
bool IsSpacedNameText(std::string_view text);
bool IsIntegerText(std::string_view text);
bool IsRealText(std::string_view text);
bool IsTrueWord(std::string_view text);
bool IsFalseWord(std::string_view text);
bool IsTrueText(std::string_view text);
bool IsFalseText(std::string_view text);
bool IsBoolWord(std::string_view text);
bool IsBoolText(std::string_view text);
// "true" or "false", as the state dumps write flags.
const char* BoolText(bool value);
