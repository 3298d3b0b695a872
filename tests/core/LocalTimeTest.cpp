#include "core/LocalTime.h"

#include "core/CoreTranslatorDriver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <locale>
#include <string>

namespace {

std::string DigitsOnly(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

TEST(LocalTime, FormatsIntoTheOutputOnly) {
    FormatLocalTime("%Y", nullptr, std::locale::classic());  // a null output is left alone

    std::string out = "old";
    FormatLocalTime("", &out, std::locale::classic());
    EXPECT_EQ("", out);

    out = "old";
    FormatLocalTime("%Y-%m-%d %H:%M:%S", &out, std::locale::classic());
    ASSERT_EQ(19u, out.size()) << out;
    EXPECT_EQ('-', out[4]);
    EXPECT_EQ(':', out[13]);
}

TEST(LocalTime, NamesFollowTheLocale) {
    // Day and month names change with the locale; the digits do not (the
    // clock may tick between the two calls, so retry once on a mismatch).
    const std::locale english = CreateTranslationLocale(LocaleId(1, 2));
    const std::locale chinese = CreateTranslationLocale(LocaleId(2, 4));
    const std::string format = "%H:%M:%S, %A, %B %d, %Y";
    std::string en;
    std::string zh;
    for (int attempt = 0; attempt < 2; ++attempt) {
        FormatLocalTime(format, &en, english);
        FormatLocalTime(format, &zh, chinese);
        if (DigitsOnly(en) == DigitsOnly(zh)) break;
    }
    EXPECT_EQ(DigitsOnly(en), DigitsOnly(zh));
    EXPECT_NE(en, zh);

    const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string day;
    FormatLocalTime("%A", &day, english);
    EXPECT_EQ(days[local.tm_wday], day);
    FormatLocalTime("%A", &day, chinese);
    EXPECT_EQ(0u, day.rfind("\xE6\x98\x9F\xE6\x9C\x9F", 0)) << day;  // "星期…"
}

}  // namespace
