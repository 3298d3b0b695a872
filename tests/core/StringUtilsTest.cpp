#include "core/ArgumentParser.h"
#include "core/LocaleId.h"
#include "core/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct FormatCase {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
};

TEST(FormatArg, FillsPlaceholdersInArgumentOrder) {
    const FormatCase cases[] = {
        {"Handling application request: %1", {"Quit"}, "Handling application request: Quit"},
        {"%2 before %1", {"A", "B"}, "B before A"},
        {"%2%1", {"A", "B"}, "BA"},
        {"%1 and again %1", {"A"}, "A and again A"},
        {"100%", {"A"}, "100%"},
        {"50% of %1%", {"A"}, "50% of A%"},
        {"%x then %1", {"A"}, "%x then A"},
        {"no placeholders", {"A"}, "no placeholders"},
        {"%99 stays, %1 goes", {"A", "B"}, "%99 stays, A goes"},
        {"%100 %1", {"A"}, "%100 A"},
        {"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
         "a b c d e f g h i j"},
        {"%1 then %0", {"A", "B"}, "B then A"},
        {"%01 and %2", {"A", "B"}, "A and B"},
        {"%1", {"%2", "X"}, "X"},  // an argument's placeholder is filled by the next call
        {"", {"A"}, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        for (const auto& arg : c.args) FormatArg(text, arg, '%');
        EXPECT_EQ(c.expected, text) << "text: " << c.text;
    }
}

TEST(FormatArg, ReturnsTheTextForChaining) {
    std::string text = "%1-%2";
    EXPECT_EQ("a-b", FormatArg(FormatArg(text, "a"), "b"));
    EXPECT_EQ("a-b", text);
    EXPECT_EQ("x: 3", FormatArg(std::string("x: %1"), "3"));
}

TEST(ReplaceText, ReplacesNonOverlappingOccurrences) {
    EXPECT_EQ("Xa", ReplaceText("aaa", "aa", "X"));
    EXPECT_EQ("abab", ReplaceText("ab", "ab", "abab"));  // the replacement is not searched again
    EXPECT_EQ("abc", ReplaceText("abc", "", "X"));
    EXPECT_EQ("", ReplaceText("", "a", "X"));
    EXPECT_EQ("1 of 1", ReplaceText("%n of %n", "%n", "1"));
}

TEST(ToString, FormatsWithStreamDefaults) {
    EXPECT_EQ("-42", ToString<int>(-42));
    EXPECT_EQ("1234567", ToString<int>(1234567));  // no digit grouping
    EXPECT_EQ("4000000000", ToString<unsigned int>(4000000000u));
    EXPECT_EQ("0.1", ToString<float>(0.1f));
    EXPECT_EQ("12.25", ToString<double>(12.25));
    EXPECT_EQ("1e+07", ToString<double>(1e7));
    EXPECT_EQ("1.23457e+08", ToString<double>(123456789.0));
    EXPECT_EQ("1", ToString<bool>(true));
    EXPECT_EQ("0", ToString<bool>(false));
    EXPECT_EQ("Gr\xC3\xBC\xC3\x9F" "e", ToString<std::u8string>(u8"Grüße"));
}

TEST(ToString, WideTextToUtf8) {
    EXPECT_EQ("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", ToString<std::wstring>(L"a\u00e9\u20ac\U0001F600"));
    try {
        ToString<std::wstring>(std::wstring(1, static_cast<wchar_t>(0xD800)));
        FAIL() << "an unpaired surrogate must not convert";
    } catch (const std::range_error& e) {
        EXPECT_STREQ("bad conversion", e.what());
    }
}

TEST(Utf8ToUtf16, ConvertsAndRejectsInvalidText) {
    EXPECT_EQ(u"a\u00e9\u20ac\U0001F600", Utf8ToUtf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_EQ(u"", Utf8ToUtf16(""));
    const char* invalid[] = {"\xC3", "a\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"};
    for (const char* text : invalid) {
        try {
            Utf8ToUtf16(text);
            ADD_FAILURE() << "accepted invalid UTF-8";
        } catch (const std::range_error& e) {
            EXPECT_STREQ("bad conversion", e.what());
        }
    }
}

TEST(TrimSpaces, RemovesOnlyBlanks) {
    EXPECT_EQ("fb", TrimSpacesOr("    ", "fb"));
    EXPECT_EQ("fb", TrimSpacesOr("", "fb"));
    EXPECT_EQ("a  b", TrimSpacesOr("  a  b ", "fb"));
    EXPECT_EQ("\ta\t", TrimSpacesOr(" \ta\t ", "fb"));
    // (the test library cannot print UTF-8 strings, so compare their bytes)
    EXPECT_EQ("dir", ToString<std::u8string>(TrimSpaces(" dir ", "")));
    EXPECT_EQ("", ToString<std::u8string>(TrimSpaces("  ", "")));
}

TEST(ToSentenceCase, LowersAllAndRaisesTheFirstLetter) {
    struct Case {
        std::string text, sentence;
    };
    const Case cases[] = {
        {"FLOOR ACTOR", "Floor actor"},
        {"elevator bank", "Elevator bank"},
        {"   wait Space", "   Wait space"},
        {"", ""},
        {"   ", "   "},
        {"3D Mesh", "3d mesh"},
        // Only ASCII letters change case; other bytes are kept.
        {"\xc3\x89TAGE", "\xc3\x89tage"},
        {"\tTab", "\ttab"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToSentenceCase(c.text), c.sentence) << c.text;
}

TEST(ParseNumbers, FallBackOnUnreadableText) {
    struct IntCase {
        const char* text;
        int expected;
    };
    const IntCase ints[] = {
        {" 12 abc", 12}, {"12abc", 12}, {"abc", -1}, {"", -1}, {"   ", -1}, {"+7", 7}, {"-2147483648", INT_MIN},
        {"2147483648", -1}, {"99999999999999999999", -1}, {"0x10", 0}, {"\t5", 5}, {"- 5", -1},
    };
    for (const auto& c : ints) EXPECT_EQ(c.expected, ParseIntOr(c.text, -1)) << c.text;

    EXPECT_DOUBLE_EQ(2.5, ParseDoubleOr(" 2.5 ", -1));
    EXPECT_DOUBLE_EQ(1.0, ParseDoubleOr("1,5", -1));  // "." is the only decimal point
    EXPECT_DOUBLE_EQ(1500.0, ParseDoubleOr("1.5e3", -1));
    EXPECT_DOUBLE_EQ(-1.0, ParseDoubleOr("1e999", -1));
    EXPECT_DOUBLE_EQ(-1.0, ParseDoubleOr(".", -1));
    EXPECT_TRUE(std::isinf(ParseDoubleOr("inf", -1)));
    EXPECT_TRUE(std::isnan(ParseDoubleOr("nan", -1)));
    EXPECT_EQ(3, StoiOr("  3 apples", 0));
    EXPECT_DOUBLE_EQ(0.25, StodOr("0.25x", 0));
}

TEST(ArgumentParser, ReadsFirstValueOrFallback) {
    ArgumentParser args;
    args.SetValues("project", {"  site.px ", "ignored"});
    args.SetValues("blank", {"   "});
    args.SetValues("flag", {});
    args.SetValues("threads", {"abc"});
    args.SetValues("seed", {" 42 "});

    EXPECT_EQ("site.px", args.GetValueOr("project", "none"));
    EXPECT_EQ("", args.GetValueOr("blank", "none"));
    EXPECT_EQ("none", args.GetValueOr("flag", "none"));
    EXPECT_EQ("none", args.GetValueOr("absent", "none"));
    EXPECT_EQ("none", args.GetValueOr("Project", "none"));  // names are exact

    EXPECT_EQ(0, args.GetIntOr("threads", 8));  // unreadable: 0, not the fallback
    EXPECT_EQ(42, args.GetIntOr("seed", 8));
    EXPECT_EQ(8, args.GetIntOr("flag", 8));
    EXPECT_EQ(8, args.GetIntOr("absent", 8));
    EXPECT_TRUE(args.Has("flag"));
}

TEST(JoinPath, JoinsWithExactlyOneSeparator) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/project", "site.px", "/data/project/site.px"},
        {"/data/project/", "site.px", "/data/project/site.px"},
        {"/data/project", "/other/site.px", "/other/site.px"},
        {"C:\\Users\\me", "runs\\a.pxdb", "C:/Users/me/runs/a.pxdb"},
        {"/data", "", "/data/"},
        {"", "site.px", "site.px"},
        {"  /data  ", "  site.px ", "/data/site.px"},
        {"relative", "sub/file", "relative/sub/file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, JoinPathsNative(c.first, c.second)) << c.first << " + " << c.second;
        EXPECT_EQ(c.expected, JoinPathName(c.first, c.second));
        EXPECT_EQ(c.expected, JoinPathNameNative(c.first, c.second));
    }
    EXPECT_THROW(JoinPathsNative("/data", "bad\xFF"), std::range_error);
}

TEST(PlatformValues, ExecutableFolderAndIds) {
    const std::string folder = GetExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder, GetExecutableFolder());
    EXPECT_NE('/', folder.back());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::path(folder),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());

    EXPECT_EQ(',', GetListSeparator());
    EXPECT_EQ(';', GetPathListSeparator());

    const auto mine = GetCurrentThreadIdentifier();
    std::int64_t other = mine;
    std::thread([&] { other = GetCurrentThreadIdentifier(); }).join();
    EXPECT_GT(mine, 0);
    EXPECT_NE(mine, other);
}

TEST(LocaleId, CodeTexts) {
    EXPECT_EQ("en", LocaleId::LanguageCodeText(1));
    EXPECT_EQ("zh", LocaleId::LanguageCodeText(2));
    EXPECT_EQ("vo", LocaleId::LanguageCodeText(3));
    EXPECT_EQ("", LocaleId::LanguageCodeText(0));
    EXPECT_EQ("", LocaleId::LanguageCodeText(4));
    EXPECT_EQ("CA", LocaleId::CountryCodeText(1));
    EXPECT_EQ("US", LocaleId::CountryCodeText(2));
    EXPECT_EQ("GB", LocaleId::CountryCodeText(3));
    EXPECT_EQ("CN", LocaleId::CountryCodeText(4));
    EXPECT_EQ("", LocaleId::CountryCodeText(-1));
    EXPECT_EQ(LocaleId(0, 0), LocaleId());
}

}  // namespace

namespace {

TEST(StringUtils, FillPlaceholdersFillsEveryNumberInOnePass) {
    struct Case { const char* text; std::vector<std::string_view> args; const char* filled; };
    const Case cases[] = {
        {"%1 property %2: %3", {"Gate %2", "Speed", "Invalid value"}, "Gate %2 property Speed: Invalid value"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"%10 and %1", {"one"}, "%10 and one"},
        {"%3 missing", {"a"}, "%3 missing"},
        {"100% and %", {"a"}, "100% and %"},
        {"%0", {"a"}, "%0"},
    };
    for (const auto& c : cases) {
        std::string filled;
        switch (c.args.size()) {
        case 1: filled = FillPlaceholders(c.text, {c.args[0]}); break;
        case 2: filled = FillPlaceholders(c.text, {c.args[0], c.args[1]}); break;
        default: filled = FillPlaceholders(c.text, {c.args[0], c.args[1], c.args[2]}); break;
        }
        EXPECT_EQ(filled, c.filled) << c.text;
    }
}

}  // namespace
