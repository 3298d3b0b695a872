#include "core/StringUtils.h"

#include "core/Utf8String.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <locale.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Number parsing must not follow the user's LC_NUMERIC: "." is always the
// decimal point.
locale_t ClassicCLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

template <class T>
std::string StreamText(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    if (out.fail()) return {};
    return out.str();
}

[[noreturn]] void BadConversion() { throw std::range_error("bad conversion"); }

// Decodes one code point at text[i]; advances i. Rejects overlong forms,
// surrogates and values beyond U+10FFFF.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t count;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        count = 1; cp = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2; cp = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3; cp = lead & 0x07; minimum = 0x10000;
    } else {
        BadConversion();
    }
    if (i + count >= text.size()) BadConversion();  // truncated sequence
    for (std::size_t k = 1; k <= count; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) BadConversion();
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) BadConversion();
    i += count + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string_view TrimSpaceView(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Appends one path part to result by POSIX rules.
void AppendPathPart(std::string& result, const std::string& part) {
    if (!part.empty() && IsSeparator(part.front())) {
        result = part;  // absolute: replaces what came before
        return;
    }
    if (!result.empty() && !IsSeparator(result.back())) result += '/';
    result += part;
}

}  // namespace

std::string& FormatArg(std::string& text, std::string_view arg, char marker) {
    const std::size_t n = text.size();
    int best = 99;
    std::size_t bestPos = std::string::npos;
    std::size_t bestLen = 0;
    std::size_t i = 0;
    while (i < n) {
        if (text[i] != marker || i + 1 >= n || text[i + 1] < '0' || text[i + 1] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        long long value = 0;
        bool overflow = false;
        while (j < n && text[j] >= '0' && text[j] <= '9') {
            if (!overflow) {
                value = value * 10 + (text[j] - '0');
                if (value > INT_MAX) overflow = true;
            }
            ++j;
        }
        const int number = overflow ? 0 : static_cast<int>(value);
        if (number < best) {
            best = number;
            bestPos = i;
            bestLen = j - i;
        }
        i = j;
    }
    if (bestPos == std::string::npos) return text;

    // Every occurrence of the placeholder as written, but not the front of a
    // longer number: filling "%1" leaves "%10" alone.
    const std::string placeholder = text.substr(bestPos, bestLen);
    std::string out;
    out.reserve(text.size() + arg.size());
    std::size_t start = 0;
    for (;;) {
        std::size_t found = text.find(placeholder, start);
        while (found != std::string::npos && found + bestLen < n && text[found + bestLen] >= '0' &&
               text[found + bestLen] <= '9') {
            found = text.find(placeholder, found + 1);
        }
        if (found == std::string::npos) break;
        out.append(text, start, found - start);
        out.append(arg);
        start = found + bestLen;
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
    return text;
}

std::string FormatArg(std::string&& text, std::string_view arg, char marker) {
    FormatArg(text, arg, marker);
    return std::move(text);
}

std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement) {
    if (const auto* driver = Utf8String::GetDriver()) {
        return driver->Replace(std::string(text), std::string(search), std::string(replacement));
    }
    return Utf8String::BuiltInReplace(text, search, replacement);
}

template <> std::string ToString<int>(const int& value) { return StreamText(value); }
template <> std::string ToString<unsigned int>(const unsigned int& value) { return StreamText(value); }
template <> std::string ToString<float>(const float& value) { return StreamText(value); }
template <> std::string ToString<double>(const double& value) { return StreamText(value); }
template <> std::string ToString<bool>(const bool& value) { return value ? "1" : "0"; }

template <> std::string ToString<std::u8string>(const std::u8string& value) {
    return std::string(reinterpret_cast<const char*>(value.data()), value.size());
}

template <> std::string ToString<std::wstring>(const std::wstring& value) {
    std::string out;
    out.reserve(value.size());
    for (const wchar_t wc : value) {
        const auto cp = static_cast<char32_t>(wc);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) BadConversion();
        AppendUtf8(out, cp);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

void CheckUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) DecodeUtf8(text, i);
}

std::string TrimSpacesOr(std::string_view text, std::string_view fallback) {
    const std::string_view trimmed = TrimSpaceView(text);
    return std::string(trimmed.empty() ? fallback : trimmed);
}

std::u8string TrimSpaces(std::string_view text, std::string_view fallback) {
    const std::string_view trimmed = TrimSpaceView(text);
    const std::string_view result = trimmed.empty() ? fallback : trimmed;
    return std::u8string(reinterpret_cast<const char8_t*>(result.data()), result.size());
}

std::string ToSentenceCase(std::string_view text) {
    std::string result(text);
    const std::locale& classic = std::locale::classic();
    for (char& c : result) c = std::tolower(c, classic);
    const std::size_t first = result.find_first_not_of(' ');
    if (first != std::string::npos) result[first] = std::toupper(result[first], classic);
    return result;
}

template <> int FromString<int>(std::string_view text, int fallback) {
    const std::string_view trimmed = TrimSpaceView(text);
    return trimmed.empty() ? fallback : StoiOr(trimmed, fallback);
}

template <> float FromString<float>(std::string_view text, float fallback) {
    const std::string_view trimmed = TrimSpaceView(text);
    return trimmed.empty() ? fallback : StofOr(trimmed, fallback);
}

template <> double FromString<double>(std::string_view text, double fallback) {
    const std::string_view trimmed = TrimSpaceView(text);
    return trimmed.empty() ? fallback : StodOr(trimmed, fallback);
}

int StoiOr(std::string_view text, int fallback) {
    const std::string s(text);  // the C conversions need a terminated text
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = strtol_l(begin, &end, 10, ClassicCLocale());
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<int>(value);
}

double StodOr(std::string_view text, double fallback) {
    const std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(begin, &end, ClassicCLocale());
    if (end == begin || errno == ERANGE) return fallback;
    return value;
}

float StofOr(std::string_view text, float fallback) {
    const std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = strtof_l(begin, &end, ClassicCLocale());
    if (end == begin || errno == ERANGE) return fallback;
    return value;
}

std::string JoinPathsNative(std::string_view first, std::string_view second) {
    std::string result;
    for (const std::string_view raw : {first, second}) {
        std::string part = TrimSpacesOr(raw, "");
        CheckUtf8(part);
        for (char& c : part) {
            if (c == '\\') c = '/';
        }
        AppendPathPart(result, part);
    }
    return result;
}

std::string JoinPathName(std::string_view folder, const char* name) {
    return JoinPathsNative(folder, name ? std::string_view(name) : std::string_view());
}

std::string JoinPathNameNative(std::string_view folder, const char* name) { return JoinPathName(folder, name); }

std::string GetExecutableFolder() {
    static std::mutex guard;
    static std::string cached;
    std::lock_guard<std::mutex> lock(guard);
    if (!cached.empty()) return cached;

    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t len = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (len < 0) return {};
        if (static_cast<std::size_t>(len) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(len));
            break;
        }
        buffer.resize(buffer.size() * 2);  // the name may have been cut: ask again
    }
    const auto slash = buffer.rfind('/');
    if (slash == std::string::npos) return {};
    cached = slash == 0 ? std::string("/") : buffer.substr(0, slash);
    return cached;
}

char GetListSeparator() { return ','; }

char GetPathListSeparator() { return ';'; }

std::int64_t GetCurrentThreadIdentifier() { return static_cast<std::int64_t>(syscall(SYS_gettid)); }

std::uint64_t Fnv1a64(std::string_view bytes) noexcept {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (text[i] != '%' || i + 1 >= n || text[i + 1] < '0' || text[i + 1] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t j = i + 1;
        std::size_t number = 0;
        while (j < n && text[j] >= '0' && text[j] <= '9') {
            if (number <= args.size()) number = number * 10 + static_cast<std::size_t>(text[j] - '0');
            ++j;
        }
        if (number >= 1 && number <= args.size()) {
            out += *(args.begin() + (number - 1));
        } else {
            out.append(text.substr(i, j - i));
        }
        i = j;
    }
    return out;
}
