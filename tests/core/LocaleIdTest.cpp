#include "core/LocaleId.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LocaleId, ConvertsCodeTextsInAnyCase) {
    struct Case {
        const char* language;
        const char* country;
        LocaleId expected;
    };
    const Case cases[] = {
        {"en", "US", {1, 2}}, {"ZH", "cn", {2, 4}}, {"Vo", "gB", {3, 3}}, {"en", "ca", {1, 1}},
        {"fr", "CA", {0, 1}}, {"", "", {0, 0}},     {"eng", "USA", {0, 0}}, {" en", "US ", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, LocaleId::FromCodes(c.language, c.country)) << c.language << "/" << c.country;
    }
}

TEST(LocaleId, SplitsLocaleNamesAtTheFirstUnderscore) {
    EXPECT_EQ(LocaleId(2, 4), LocaleId::FromName("zh_CN"));
    EXPECT_EQ(LocaleId(1, 0), LocaleId::FromName("en"));
    EXPECT_EQ(LocaleId(0, 2), LocaleId::FromName("US"));
    EXPECT_EQ(LocaleId(1, 0), LocaleId::FromName("en_US_x"));
    EXPECT_EQ(LocaleId(0, 2), LocaleId::FromName("_us"));
    EXPECT_EQ(LocaleId(0, 0), LocaleId::FromName(""));
}

TEST(LocaleId, OrdersByLanguageThenCountry) {
    const std::vector<LocaleId> sorted = {{0, 5}, {1, 0}, {1, 2}, {1, 3}, {2, 1}};
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_LT(sorted[i], sorted[i + 1]);
        EXPECT_GT(sorted[i + 1], sorted[i]);
    }
    EXPECT_FALSE(LocaleId(1, 2) < LocaleId(1, 2));
    EXPECT_EQ(LocaleId(1, 2), kEnglishUnitedStates);
    EXPECT_EQ("en_US", kEnglishUnitedStates.ToText("_"));
}

TEST(LocaleId, NamesAndTexts) {
    struct Case {
        LocaleId id;
        const char* language;
        const char* country;
        const char* display;
        const char* text;
    };
    const Case cases[] = {
        {{1, 2}, "English", "United States", "English (United States)", "en_US"},
        {{2, 0}, "\xE4\xB8\xAD\xE6\x96\x87", "Unknown", "\xE4\xB8\xAD\xE6\x96\x87", "zh"},
        {{2, 4}, "\xE4\xB8\xAD\xE6\x96\x87",
         "\xE4\xB8\xAD\xE5\x8D\x8E\xE4\xBA\xBA\xE6\xB0\x91\xE5\x85\xB1\xE5\x92\x8C\xE5\x9B\xBD",
         "\xE4\xB8\xAD\xE6\x96\x87 (\xE4\xB8\xAD\xE5\x8D\x8E\xE4\xBA\xBA\xE6\xB0\x91\xE5\x85\xB1\xE5\x92\x8C\xE5\x9B\xBD)",
         "zh_CN"},
        {{3, 3}, "Test", "United Kingdom", "Test (United Kingdom)", "vo_GB"},
        {{3, 0}, "Test", "Unknown", "Test", "vo"},
        {{1, 1}, "English", "Canada", "English (Canada)", "en_CA"},
        {{0, 0}, "Unknown", "Unknown", "Unknown", ""},
        {{0, 2}, "Unknown", "United States", "Unknown (United States)", "_US"},
        {{7, 9}, "Error", "Error", "Error (Error)", "_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.language, c.id.LanguageName());
        EXPECT_EQ(c.country, c.id.CountryName());
        EXPECT_EQ(c.display, c.id.DisplayName());
        EXPECT_EQ(c.text, c.id.ToText("_"));
    }
    EXPECT_EQ(6u, LocaleId(2, 0).LanguageName().size());
    EXPECT_EQ(21u, LocaleId(0, 4).CountryName().size());
    EXPECT_EQ("en-US", LocaleId(1, 2).ToText("-"));
    EXPECT_EQ("zh", LocaleId(2, 4).LanguageCodeText());
    EXPECT_EQ("CN", LocaleId(2, 4).CountryCodeText());
}

}  // namespace
