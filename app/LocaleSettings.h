#pragma once

#include "core/LocaleId.h"

#include <string>
#include <string_view>

// The locale settings file "PXLocale.ini" beside the executable: an INI text
// in UTF-8 (optionally with a byte-order mark) whose section "Settings" holds
// "LanguageCode" and "CountryCode". Names and codes match in any letter case.
class LocaleSettings {
public:
    explicit LocaleSettings(std::string path) : path_(std::move(path)) {}

    // Reads the file. True when it was read, even without usable values; an
    // unknown or missing language then gives English / United States. False
    // (locale unchanged) when the file is missing, unreadable or malformed.
    bool Load();
    // Writes the file over any old one; false, writing nothing, when the
    // language is 0 or the path is empty.
    bool Save() const;

    // The settings read from an INI text; false when the text cannot be parsed.
    static bool S_Parse(std::string_view bytes, LocaleId& locale);
    // The file's bytes for a locale: byte-order mark, "[Settings]" and the two
    // keys, each line ended by CR LF. Empty when the INI library fails.
    static std::string S_Format(const LocaleId& locale);

    LocaleId locale;

    const std::string& GetPath() const { return path_; }

private:
    std::string path_;
};

// The user's local application data folder: $XDG_CACHE_HOME when it is an
// absolute path, else $HOME/.cache, else empty. Values that are not UTF-8
// are passed over.
std::string GetLocalAppDataFolder();
