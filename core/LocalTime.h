#pragma once

#include <locale>
#include <string>
#include <string_view>

// Writes the current local time with the strftime conversions of format
// ("%H:%M:%S, %A, %B %d, %Y") into *out, replacing what it held. Day and
// month names follow the locale: ICU's for a locale made by
// CreateTranslationLocale, the C library's otherwise. A null out does
// nothing; on an error out is left empty.
void FormatLocalTime(std::string_view format, std::string* out, const std::locale& locale);
