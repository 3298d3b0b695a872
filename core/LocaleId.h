#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// The user's language and country as small codes; 0 means unset. They pick
// the translation catalogue and the locale of the text functions. (1, 2),
// English / United States, is the program's default locale.
struct LocaleId {
    std::int32_t language = 0;
    std::int32_t country = 0;

    constexpr LocaleId() = default;
    constexpr LocaleId(std::int32_t languageCode, std::int32_t countryCode)
        : language(languageCode), country(countryCode) {}

    bool operator==(const LocaleId&) const = default;
    // By language, then by country: the order of maps keyed by locale.
    std::strong_ordering operator<=>(const LocaleId&) const = default;

    // Two-letter texts of the codes; an unknown code gives an empty text.
    static std::string LanguageCodeText(std::int32_t code);
    static std::string CountryCodeText(std::int32_t code);

    // Codes from two-letter texts, any letter case; unknown texts give 0.
    static std::int32_t LanguageFromCode(std::string_view text);
    static std::int32_t CountryFromCode(std::string_view text);
    static LocaleId FromCodes(std::string_view language, std::string_view country);
    // "en_US" splits at its first '_'; a name without one is tried whole as
    // both the language and the country.
    static LocaleId FromName(std::string_view name);

    // This id's code texts: lower-case language, upper-case country.
    std::string LanguageCodeText() const { return LanguageCodeText(language); }
    std::string CountryCodeText() const { return CountryCodeText(country); }
    // Display names ("English", "United States"; "Unknown" for 0, "Error"
    // for a code outside the tables).
    std::string LanguageName() const;
    std::string CountryName() const;
    // "English (United States)", or the language name alone without a country.
    std::string DisplayName() const;
    // The language code, then the separator and the country code when there
    // is a country: "en_US", "en", "_US".
    std::string ToText(std::string_view separator) const;
};

// English of the United States, the locale of the program's own texts.
inline constexpr LocaleId kEnglishUnitedStates{1, 2};
