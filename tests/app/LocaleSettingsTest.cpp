#include "app/LocaleSettings.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(LocaleSettings, LoadsLanguageAndCountry) {
    struct Case {
        const char* text;
        LocaleId expected;
    };
    const Case cases[] = {
        {"[Settings]\nLanguageCode = ZH\nCountryCode = cn\n", {2, 4}},
        {"[settings]\r\nlanguagecode=zh\r\ncountrycode=CN\r\n", {2, 4}},
        {"\xEF\xBB\xBF[Settings]\r\nLanguageCode = en\r\nCountryCode = US\r\n", {1, 2}},
        {"[Settings]\nLanguageCode = zh\n", {2, 0}},
        {"[Settings]\nLanguageCode = fr\nCountryCode = CA\n", {1, 2}},
        {"[Settings]\nCountryCode = GB\n", {1, 2}},
        {"", {1, 2}},
        {"[Other]\nLanguageCode = zh\n[Settings]\nCountryCode = GB\nLanguageCode = vo\n", {3, 3}},
        {"just some text", {1, 2}},
    };
    for (const Case& c : cases) {
        apptest::TempFolder folder;
        const auto path = folder.Path() / "PXLocale.ini";
        apptest::WriteFile(path, c.text);
        LocaleSettings settings(path.string());
        EXPECT_TRUE(settings.Load()) << c.text;
        EXPECT_EQ(c.expected, settings.locale) << c.text;
    }
}

TEST(LocaleSettings, AMissingFileLeavesTheLocale) {
    apptest::TempFolder folder;
    LocaleSettings missing((folder.Path() / "PXLocale.ini").string());
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(LocaleId(0, 0), missing.locale);

    LocaleSettings folderPath(folder.Path().string());
    folderPath.locale = LocaleId(3, 3);
    EXPECT_FALSE(folderPath.Load());
    EXPECT_EQ(LocaleId(3, 3), folderPath.locale);
}

TEST(LocaleSettings, SavesTheExactBytes) {
    apptest::TempFolder folder;
    const auto path = folder.Path() / "PXLocale.ini";
    LocaleSettings settings(path.string());
    settings.locale = LocaleId(1, 2);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ("\xEF\xBB\xBF[Settings]\r\nLanguageCode = en\r\nCountryCode = US\r\n", apptest::ReadFile(path));

    // Saving again replaces the file; a locale without country keeps the key.
    settings.locale = LocaleId(2, 0);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ("\xEF\xBB\xBF[Settings]\r\nLanguageCode = zh\r\nCountryCode = \r\n", apptest::ReadFile(path));
    LocaleSettings reread(path.string());
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(LocaleId(2, 0), reread.locale);
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.Path()),
                               std::filesystem::directory_iterator()));
}

TEST(LocaleSettings, RefusesToSaveWithoutALanguageOrAPath) {
    apptest::TempFolder folder;
    const auto path = folder.Path() / "PXLocale.ini";
    LocaleSettings unknown(path.string());
    unknown.locale = LocaleId(0, 2);
    EXPECT_FALSE(unknown.Save());
    EXPECT_FALSE(std::filesystem::exists(path));

    LocaleSettings noPath("");
    noPath.locale = LocaleId(1, 2);
    EXPECT_FALSE(noPath.Save());

    LocaleSettings noFolder((folder.Path() / "missing" / "PXLocale.ini").string());
    noFolder.locale = LocaleId(1, 2);
    EXPECT_FALSE(noFolder.Save());
}

TEST(LocalAppDataFolder, ComesFromTheCacheHomeOrTheHomeFolder) {
    struct Case {
        std::optional<std::string> cache;
        std::optional<std::string> home;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me"},
        {"relative/cache", "/home/me", "/home/me/.cache"},
        {"", "/home/me/", "/home/me/.cache"},
        {std::nullopt, "/home/me", "/home/me/.cache"},
        {std::nullopt, std::nullopt, ""},
        {"/bad\xFF", "/home/me", "/home/me/.cache"},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        apptest::ScopedEnv cache("XDG_CACHE_HOME", c.cache);
        apptest::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(c.expected, GetLocalAppDataFolder());
    }
}

}  // namespace
