#include "core/Version.h"

#include <cstddef>
#include <limits>

namespace {

constexpr std::string_view kOpeners = "[({";
constexpr std::string_view kClosers = "])}";

bool IsOpener(char c) { return kOpeners.find(c) != std::string_view::npos; }
bool IsCloser(char c) { return kClosers.find(c) != std::string_view::npos; }

// The list body: the text inside the first bracket pair when that pair's
// closer is the text's last closer, otherwise the whole text.
std::string_view ListBody(std::string_view text) {
    const std::size_t open = text.find_first_of(kOpeners);
    if (open == std::string_view::npos) return text;
    int depth = 1;
    std::size_t close = std::string_view::npos;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (IsOpener(text[i])) {
            ++depth;
        } else if (IsCloser(text[i]) && --depth == 0) {
            close = i;
            break;
        }
    }
    if (close == std::string_view::npos || text.find_last_of(kClosers) != close) return text;
    return text.substr(open + 1, close - open - 1);
}

std::uint32_t ReadPart(std::string_view part) {
    std::size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t')) ++i;
    std::uint64_t value = 0;
    bool any = false;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        any = true;
        value = value * 10 + static_cast<unsigned>(part[i] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    return any ? static_cast<std::uint32_t>(value) : 0;
}

}  // namespace

std::uint32_t ParseVersion(std::string_view text) {
    const std::string_view body = ListBody(text);
    if (body.empty()) return 0;

    std::uint32_t packed = 0;
    int index = 0;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= body.size() && index < 4; ++i) {
        if (i < body.size()) {
            if (IsOpener(body[i])) ++depth;
            else if (IsCloser(body[i])) --depth;
            if (body[i] != '.' || depth != 0) continue;
        }
        const std::uint32_t part = ReadPart(body.substr(start, i - start)) & 0xFFu;
        packed |= part << (8 * (3 - index));
        ++index;
        start = i + 1;
    }
    return packed;
}

std::string VersionToString(unsigned a, unsigned b, unsigned c, unsigned d) {
    return std::to_string(a & 0xFFu) + '.' + std::to_string(b & 0xFFu) + '.' +
           std::to_string(c & 0xFFu) + '.' + std::to_string(d & 0xFFu);
}
