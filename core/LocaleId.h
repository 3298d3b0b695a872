#pragma once

#include <cstdint>
#include <string>

// The user's language and country as small codes; 0 means unset. They pick
// the translation catalogue and the locale of the text functions.
struct LocaleId {
    std::int32_t language = 0;
    std::int32_t country = 0;

    LocaleId() = default;
    LocaleId(std::int32_t languageCode, std::int32_t countryCode)
        : language(languageCode), country(countryCode) {}

    bool operator==(const LocaleId&) const = default;

    // Two-letter texts of the codes; an unknown code gives an empty text.
    static std::string LanguageCodeText(std::int32_t code);
    static std::string CountryCodeText(std::int32_t code);
};
