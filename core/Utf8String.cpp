#include "core/Utf8String.h"

#include "core/StringUtils.h"

#include <algorithm>
// GCC 12 reports a false maybe-uninitialized inside <regex> at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include <boost/regex.hpp>
#pragma GCC diagnostic pop

#include <locale.h>
#include <wctype.h>

namespace Utf8String {

namespace {

std::unique_ptr<Utf8StringDriver>& Driver() {
    static std::unique_ptr<Utf8StringDriver> driver;
    return driver;
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string BuiltInCamelCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const char c : text) {
        if (c == ' ') {
            wordStart = true;
        } else if (IsAsciiDigit(c)) {
            out += c;
            wordStart = true;
        } else if (IsAsciiLetter(c)) {
            out += wordStart ? AsciiUpper(c) : AsciiLower(c);
            wordStart = false;
        } else {
            out += c;
            wordStart = false;
        }
    }
    return out;
}

// Unicode letter classification; the locales made for translation classify
// ASCII only.
bool IsAlphabetic(char16_t unit) {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (unit >= 0xD800 && unit <= 0xDFFF) return false;  // half of a pair is no letter
    if (loc == static_cast<locale_t>(nullptr)) return unit < 0x80 && IsAsciiLetter(static_cast<char>(unit));
    return iswalpha_l(static_cast<wint_t>(unit), loc) != 0;
}

}  // namespace

void SetDriver(std::unique_ptr<Utf8StringDriver> driver) { Driver() = std::move(driver); }

const Utf8StringDriver* GetDriver() { return Driver().get(); }

std::string ToUpper(std::string_view text) {
    if (const auto* d = GetDriver()) return d->ToUpper(std::string(text));
    std::string out(text);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

std::string ToLower(std::string_view text) {
    if (const auto* d = GetDriver()) return d->ToLower(std::string(text));
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::string ToCamelCase(std::string_view text, std::string_view separators) {
    if (const auto* d = GetDriver()) return d->ToCamelCase(std::string(text), std::string(separators));
    return BuiltInCamelCase(text);
}

bool IsEqual(std::string_view a, std::string_view b) {
    if (const auto* d = GetDriver()) return d->IsEqual(std::string(a), std::string(b));
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool IsLess(std::string_view a, std::string_view b) {
    if (const auto* d = GetDriver()) return d->IsLess(std::string(a), std::string(b));
    // Byte order, unsigned, so multi-byte characters sort after ASCII.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

void Sort(std::vector<std::string>& texts) {
    if (const auto* d = GetDriver()) {
        d->Sort(texts.begin(), texts.end());
        return;
    }
    std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return IsLess(a, b); });
}

std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view format) {
    if (const auto* d = GetDriver()) return d->RegexReplace(std::string(text), std::string(pattern), std::string(format));
    return BuiltInRegexReplace(text, pattern, format);
}

std::string BuiltInReplace(std::string_view text, std::string_view search, std::string_view replacement) {
    if (text.empty() || search.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(search, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start));
        out.append(replacement);
        start = found + search.size();
    }
    out.append(text.substr(start));
    return out;
}

namespace {

// The standard code nearest to a Boost.Regex error.
std::regex_constants::error_type StandardRegexCode(boost::regex_constants::error_type code) {
    namespace b = boost::regex_constants;
    namespace s = std::regex_constants;
    switch (code) {
        case b::error_collate: return s::error_collate;
        case b::error_ctype: return s::error_ctype;
        case b::error_escape: return s::error_escape;
        case b::error_backref: return s::error_backref;
        case b::error_brack: return s::error_brack;
        case b::error_paren:
        case b::error_right_paren: return s::error_paren;
        case b::error_brace: return s::error_brace;
        case b::error_badbrace: return s::error_badbrace;
        case b::error_range: return s::error_range;
        case b::error_space:
        case b::error_size: return s::error_space;
        case b::error_badrepeat: return s::error_badrepeat;
        case b::error_complexity: return s::error_complexity;
        case b::error_stack: return s::error_stack;
        default: return s::error_escape;
    }
}

}  // namespace

std::string BuiltInRegexReplace(std::string_view text, std::string_view pattern, std::string_view format) {
    if (text.empty() || pattern.empty()) return std::string(text);
    // Boost.Regex matches without recursion and gives up with an error on a
    // match that would need too much memory or work, where std::regex
    // recursed once per character and overflowed the stack on long text.
    try {
        boost::regex re;
        re.imbue(std::locale::classic());
        re.assign(pattern.begin(), pattern.end(), boost::regex::ECMAScript);
        return boost::regex_replace(std::string(text), re, std::string(format), boost::format_default);
    } catch (const boost::regex_error& error) {
        throw std::regex_error(StandardRegexCode(error.code()));
    } catch (const std::runtime_error&) {
        // Boost's own limit on the memory one match may take.
        throw std::regex_error(std::regex_constants::error_stack);
    }
}

int GetCharSize(const char* p) {
    if (p == nullptr) return 0;
    const auto byte = static_cast<unsigned char>(*p);
    int ones = 0;
    for (int bit = 7; bit >= 0 && (byte & (1u << bit)); --bit) ++ones;
    return ones < 1 ? 1 : ones;
}

std::size_t GetLength(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        i += static_cast<std::size_t>(GetCharSize(text.data() + i));
        ++count;
    }
    return count;
}

std::string GetByteOrderMark() { return "\xEF\xBB\xBF"; }

bool StartsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

bool StartsWithLetter(std::string_view text) {
    if (text.empty()) return false;
    const std::u16string wide = Utf8ToUtf16(text);
    return !wide.empty() && IsAlphabetic(wide.front());
}

std::string KeepIdentifierChars(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_') out += c;
    }
    return out;
}

std::string GetNumberSuffix(std::string_view text) {
    const std::size_t last = text.find_last_not_of("0123456789 ");
    if (last == std::string_view::npos) return {};
    return std::string(text.substr(last + 1));
}

std::string StripNumberSuffix(std::string_view text) {
    const std::size_t last = text.find_last_not_of("0123456789 ");
    if (last == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, last + 1));
}

std::string TextBeforeLast(std::string_view text, std::string_view marker) {
    if (text.empty() || marker.empty()) return std::string(text);
    const std::size_t pos = text.rfind(marker);
    if (pos == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, pos));
}

std::string Capitalize(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    const std::size_t first = out.find_first_not_of(' ');
    if (first != std::string::npos) out[first] = AsciiUpper(out[first]);
    return out;
}

}  // namespace Utf8String
