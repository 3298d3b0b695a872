#include "core/LocaleId.h"

namespace {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

std::string LocaleId::LanguageCodeText(std::int32_t code) {
    switch (code) {
        case 1: return "en";
        case 2: return "zh";
        case 3: return "vo";
        default: return {};
    }
}

std::string LocaleId::CountryCodeText(std::int32_t code) {
    switch (code) {
        case 1: return "CA";
        case 2: return "US";
        case 3: return "GB";
        case 4: return "CN";
        default: return {};
    }
}

std::int32_t LocaleId::LanguageFromCode(std::string_view text) {
    const std::string code = LowerAscii(text);
    if (code == "en") return 1;
    if (code == "zh") return 2;
    if (code == "vo") return 3;
    return 0;
}

std::int32_t LocaleId::CountryFromCode(std::string_view text) {
    const std::string code = LowerAscii(text);
    if (code == "ca") return 1;
    if (code == "us") return 2;
    if (code == "gb") return 3;
    if (code == "cn") return 4;
    return 0;
}

LocaleId LocaleId::FromCodes(std::string_view language, std::string_view country) {
    return LocaleId(LanguageFromCode(language), CountryFromCode(country));
}

LocaleId LocaleId::FromName(std::string_view name) {
    const std::size_t split = name.find('_');
    if (split == std::string_view::npos) return FromCodes(name, name);
    return FromCodes(name.substr(0, split), name.substr(split + 1));
}

std::string LocaleId::LanguageName() const {
    switch (language) {
        case 0: return "Unknown";
        case 1: return "English";
        case 2: return "\u4E2D\u6587";
        case 3: return "Test";
        default: return "Error";
    }
}

std::string LocaleId::CountryName() const {
    switch (country) {
        case 0: return "Unknown";
        case 1: return "Canada";
        case 2: return "United States";
        case 3: return "United Kingdom";
        case 4: return "\u4E2D\u534E\u4EBA\u6C11\u5171\u548C\u56FD";
        default: return "Error";
    }
}

std::string LocaleId::DisplayName() const {
    if (country == 0) return LanguageName();
    return LanguageName() + " (" + CountryName() + ")";
}

std::string LocaleId::ToText(std::string_view separator) const {
    std::string text = LanguageCodeText();
    if (country != 0) {
        text += separator;
        text += CountryCodeText();
    }
    return text;
}
