#include "core/BaseThread.h"
#include "core/CoreUtf8StringDriver.h"
#include "core/StringUtils.h"
#include "core/Utf8String.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <regex>
#include <stdexcept>

namespace {

// Installs the locale-aware driver for English (United States) while alive.
class WithDriver {
public:
    WithDriver() { Utf8String::SetDriver(std::make_unique<CoreUtf8StringDriver>(LocaleId(1, 2))); }
    ~WithDriver() { Utf8String::SetDriver(nullptr); }
};

TEST(Utf8String, BuiltInRulesWithoutDriver) {
    ASSERT_EQ(nullptr, Utf8String::GetDriver());
    EXPECT_TRUE(Utf8String::IsEqual("Gate A", "gATE a"));
    EXPECT_FALSE(Utf8String::IsEqual("Gate", "Gates"));
    EXPECT_FALSE(Utf8String::IsEqual("\xC3\xA9", "\xC3\x89"));  // only ASCII folds
    EXPECT_TRUE(Utf8String::IsLess("B", "a"));
    EXPECT_FALSE(Utf8String::IsLess("a", "B"));
    EXPECT_TRUE(Utf8String::IsLess("ab", "abc"));
    EXPECT_TRUE(Utf8String::IsLess("z", "\xC3\xA9"));  // bytes compare unsigned
    EXPECT_EQ("STRA\xC3\x9F" "E 1", Utf8String::ToUpper("stra\xC3\x9F" "e 1"));
    EXPECT_EQ("gate \xC3\x89", Utf8String::ToLower("GATE \xC3\x89"));

    std::vector<std::string> texts = {"b", "a", "B", "A"};
    Utf8String::Sort(texts);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "a", "b"}), texts);
}

TEST(Utf8String, BuiltInWordJoining) {
    const std::pair<const char*, const char*> cases[] = {
        {"main entrance hall", "MainEntranceHall"},
        {"LEVEL one", "LevelOne"},
        {"floor2level", "Floor2Level"},
        {"  two  blanks ", "TwoBlanks"},
        {"x-ray room", "X-rayRoom"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expected, Utf8String::ToCamelCase(text, " ")) << text;
}

TEST(Utf8String, DriverComparesWithoutCaseButWithAccents) {
    WithDriver driver;
    EXPECT_TRUE(Utf8String::IsEqual("Gate A", "gate a"));
    EXPECT_TRUE(Utf8String::IsEqual("\xC3\x89" "clair", "\xC3\xA9" "CLAIR"));
    EXPECT_FALSE(Utf8String::IsEqual("eclair", "\xC3\xA9" "clair"));
    EXPECT_FALSE(Utf8String::IsLess("Gate", "gate"));
    EXPECT_FALSE(Utf8String::IsLess("gate", "Gate"));
    EXPECT_TRUE(Utf8String::IsLess("a", "B"));

    std::vector<std::string> texts = {"b", "C", "a", "\xC3\xA1"};
    Utf8String::Sort(texts);
    EXPECT_EQ((std::vector<std::string>{"a", "\xC3\xA1", "b", "C"}), texts);
}

TEST(Utf8String, DriverMapsCaseOfAllLetters) {
    WithDriver driver;
    EXPECT_EQ("STRASSE \xC3\x89T\xC3\x89", Utf8String::ToUpper("stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ("\xC3\xA9t\xC3\xA9", Utf8String::ToLower("\xC3\x89T\xC3\x89"));

    const std::pair<const char*, const char*> cases[] = {
        {"main entrance hall", "MainEntranceHall"},
        {"  double  blank", "DoubleBlank"},
        {"trailing ", "Trailing"},
        {"\xC3\xA9lan VITAL", "\xC3\x89lanVital"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expected, Utf8String::ToCamelCase(text, " ")) << text;
    // Only the first separator character counts; none means NUL.
    EXPECT_EQ("AbCd", Utf8String::ToCamelCase("ab_cd", "_ "));
    EXPECT_EQ("Ab cd", Utf8String::ToCamelCase("ab cd", ""));
}

TEST(Utf8String, ReplaceIsTheSameWithAndWithoutDriver) {
    const auto check = [] {
        EXPECT_EQ("Xa", ReplaceText("aaa", "aa", "X"));
        EXPECT_EQ("x-1-y", Utf8String::RegexReplace("x1y", "([0-9])", "-$1-"));
        EXPECT_EQ("abc", Utf8String::RegexReplace("abc", "", "X"));
        EXPECT_THROW(Utf8String::RegexReplace("abc", "(", "X"), std::regex_error);
    };
    check();
    WithDriver driver;
    check();
}

TEST(Utf8String, RegexReplaceIsBoundedOnLongText) {
    // Matches across a million characters, on a thread with a 1 MiB stack:
    // a matcher recursing per character would overflow it. A match that
    // would need too much memory ends with the standard error instead.
    std::string text(1'000'000, 'a');
    for (std::size_t i = 1; i < text.size(); i += 2) text[i] = 'b';
    const auto replace = [&](const char* pattern) {
        std::promise<std::string> result;
        const bool started = pxpl::StartFunctionThread(
            [&] {
                try {
                    result.set_value(Utf8String::RegexReplace("<" + text + ">", pattern, "x"));
                } catch (const std::regex_error&) {
                    result.set_value("regex_error");
                }
            },
            nullptr, 0, 1);
        return started ? result.get_future().get() : std::string("not started");
    };
    EXPECT_EQ(replace("[ab]+"), "<x>");
    EXPECT_EQ(replace("(a|b)+"), "regex_error");

    // Matching that would need too much work ends with the standard error.
    EXPECT_THROW(Utf8String::RegexReplace(std::string(64, 'a') + "c", "(a*)*(b|aa*)*b", "x"), std::regex_error);
    // Bytes are characters of the classic locale; "$&" is the whole match.
    EXPECT_EQ(Utf8String::RegexReplace("\xC3\xA9" "a", ".a", "[$&]"), "\xC3[\xA9" "a]");
}

TEST(Utf8String, CharacterSizesAndLength) {
    const std::pair<const char*, int> sizes[] = {
        {"a", 1}, {"\x80", 1}, {"\xC3\xA9", 2}, {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x98\x80", 4}, {"\xFF", 8},
    };
    for (const auto& [text, size] : sizes) EXPECT_EQ(size, Utf8String::GetCharSize(text)) << size;
    EXPECT_EQ(0, Utf8String::GetCharSize(nullptr));

    EXPECT_EQ(3u, Utf8String::GetLength("ab\xC3\xA9"));
    EXPECT_EQ(2u, Utf8String::GetLength("a\xE2\x82"));  // lead byte announces more than remains
    EXPECT_EQ(0u, Utf8String::GetLength(""));
    EXPECT_EQ("\xEF\xBB\xBF", Utf8String::GetByteOrderMark());
}

TEST(Utf8String, LanguageIndependentHelpers) {
    EXPECT_TRUE(Utf8String::StartsWith("#x", '#'));
    EXPECT_FALSE(Utf8String::StartsWith("", '#'));

    EXPECT_TRUE(Utf8String::StartsWithLetter("Gate"));
    EXPECT_TRUE(Utf8String::StartsWithLetter("\xC3\xA9t\xC3\xA9"));
    EXPECT_TRUE(Utf8String::StartsWithLetter("\xE4\xB8\xAD"));
    EXPECT_FALSE(Utf8String::StartsWithLetter("1st"));
    EXPECT_FALSE(Utf8String::StartsWithLetter(" a"));
    EXPECT_FALSE(Utf8String::StartsWithLetter(""));
    EXPECT_THROW(Utf8String::StartsWithLetter("a\xFF"), std::range_error);

    EXPECT_EQ("abc_d1", Utf8String::KeepIdentifierChars("a b-c_d 1\xC3\xA9!"));

    EXPECT_EQ(" 12", Utf8String::GetNumberSuffix("Gate 12"));
    EXPECT_EQ("Gate", Utf8String::StripNumberSuffix("Gate 12"));
    EXPECT_EQ("12", Utf8String::GetNumberSuffix("Gate12"));
    EXPECT_EQ("", Utf8String::GetNumberSuffix("123"));
    EXPECT_EQ("123", Utf8String::StripNumberSuffix("123"));
    EXPECT_EQ("", Utf8String::GetNumberSuffix("Gate"));
    EXPECT_EQ("Gate", Utf8String::StripNumberSuffix("Gate"));

    EXPECT_EQ("a.b", Utf8String::TextBeforeLast("a.b.c", "."));
    EXPECT_EQ("", Utf8String::TextBeforeLast(".c", "."));
    EXPECT_EQ("abc", Utf8String::TextBeforeLast("abc", "."));
    EXPECT_EQ("abc", Utf8String::TextBeforeLast("abc", ""));

    EXPECT_EQ("  Hello world", Utf8String::Capitalize("  hELLO WORLD"));
    EXPECT_EQ("", Utf8String::Capitalize(""));
}

}  // namespace
