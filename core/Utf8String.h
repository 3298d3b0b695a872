#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text functions. Whatever depends on the user's language (case, order,
// equality) goes through one process-wide driver; without a driver simple
// byte-wise rules apply.
namespace Utf8String {

class Utf8StringDriver {
public:
    virtual ~Utf8StringDriver() = default;
    virtual std::string ToUpper(const std::string& text) const = 0;
    virtual std::string ToLower(const std::string& text) const = 0;
    virtual std::string ToCamelCase(const std::string& text, const std::string& separators) const = 0;
    virtual bool IsEqual(const std::string& a, const std::string& b) const = 0;
    virtual bool IsLess(const std::string& a, const std::string& b) const = 0;
    virtual void Sort(std::vector<std::string>::iterator first, std::vector<std::string>::iterator last) const = 0;
    virtual std::string Replace(const std::string& text, const std::string& search,
                                const std::string& replacement) const = 0;
    virtual std::string RegexReplace(const std::string& text, const std::string& pattern,
                                     const std::string& format) const = 0;
};

// Replaces the installed driver (the old one is deleted); null uninstalls.
// Not safe against concurrent use of the facade.
void SetDriver(std::unique_ptr<Utf8StringDriver> driver);
const Utf8StringDriver* GetDriver();

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToCamelCase(std::string_view text, std::string_view separators);
bool IsEqual(std::string_view a, std::string_view b);
bool IsLess(std::string_view a, std::string_view b);
void Sort(std::vector<std::string>& texts);
// ECMAScript pattern and format ("$1"); an invalid pattern raises
// std::regex_error, and so does a match that would take too much memory or
// work (error_stack, error_complexity). Long text is safe on any stack.
std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view format);

// The rules used without a driver, for drivers that keep them.
std::string BuiltInReplace(std::string_view text, std::string_view search, std::string_view replacement);
std::string BuiltInRegexReplace(std::string_view text, std::string_view pattern, std::string_view format);

// Byte length announced by the UTF-8 lead byte at p (at least 1); 0 for null.
int GetCharSize(const char* p);
// Number of characters, stepping by lead bytes.
std::size_t GetLength(std::string_view text);
// The three bytes EF BB BF.
std::string GetByteOrderMark();
bool StartsWith(std::string_view text, char c);
// Whether the first character is a letter; invalid UTF-8 raises std::range_error.
bool StartsWithLetter(std::string_view text);
// ASCII letters, digits and '_' only.
std::string KeepIdentifierChars(std::string_view text);
// Trailing digits and blanks after the last other byte ("Gate 12" -> " 12").
std::string GetNumberSuffix(std::string_view text);
std::string StripNumberSuffix(std::string_view text);
std::string TextBeforeLast(std::string_view text, std::string_view marker);
// Lower-cases by the byte rule, then upper-cases the first non-blank byte.
std::string Capitalize(std::string_view text);

}  // namespace Utf8String
