#include "app/LocaleSettings.h"

#include "core/FileReplacement.h"
#include "core/StringUtils.h"

#include <SimpleIni.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kLanguageKey = "LanguageCode";
constexpr const char* kCountryKey = "CountryCode";

}  // namespace

bool LocaleSettings::S_Parse(std::string_view bytes, LocaleId& locale) {
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    if (!bytes.empty() && ini.LoadData(bytes.data(), bytes.size()) < 0) return false;
    const LocaleId read = LocaleId::FromCodes(ini.GetValue(kSection, kLanguageKey, ""),
                                              ini.GetValue(kSection, kCountryKey, ""));
    // Without a known language the country read is dropped as well.
    locale = read.language == 0 ? LocaleId::FromCodes("en", "US") : read;
    return true;
}

bool LocaleSettings::Load() {
    // Only a plain file has a length; a folder or a device cannot be read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) return false;
    std::ifstream file(path_, std::ios::binary);
    if (!file.is_open()) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (!file || length < 0) return false;
    std::string bytes;
    if (length > 0) {
        try {
            bytes.resize(static_cast<std::size_t>(length));
        } catch (const std::exception&) {
            return false;
        }
        file.seekg(0, std::ios::beg);
        file.read(bytes.data(), length);
        if (file.gcount() != length) return false;
    }
    return S_Parse(bytes, locale);
}

std::string LocaleSettings::S_Format(const LocaleId& locale) {
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    if (ini.SetValue(kSection, kLanguageKey, locale.LanguageCodeText().c_str()) < 0) return {};
    if (ini.SetValue(kSection, kCountryKey, locale.CountryCodeText().c_str()) < 0) return {};
    std::string text;
    if (ini.Save(text, /*addSignature=*/true) < 0) return {};
    // The library ends lines with "\n" here; the file keeps CR LF everywhere.
    return ReplaceText(text, "\n", "\r\n");
}

bool LocaleSettings::Save() const {
    if (locale.language == 0 || path_.empty()) return false;
    const std::string bytes = S_Format(locale);
    if (bytes.empty()) return false;
    px::FileReplacement replacement;
    if (!replacement.Begin(path_)) return false;
    {
        std::ofstream out(replacement.TemporaryPath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) return false;
    }
    return replacement.Commit();
}

namespace {

// An environment value usable as a folder: absolute and UTF-8.
bool IsUsableFolder(const char* value) {
    if (value == nullptr || value[0] != '/') return false;
    try {
        CheckUtf8(value);
    } catch (const std::range_error&) {
        return false;
    }
    return true;
}

}  // namespace

std::string GetLocalAppDataFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (IsUsableFolder(cache)) return cache;
    const char* home = std::getenv("HOME");
    if (IsUsableFolder(home)) return JoinPathName(home, ".cache");
    return {};
}
