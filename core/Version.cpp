#include "core/Version.h"

#include "core/TextValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The unsigned decimal number spelled by the leading digits of an already
// trimmed part; 0 without digits (so "-1" and "+1" are 0) or beyond 32 bits.
std::uint32_t LeadingUnsigned(const std::string& part) {
    std::uint64_t value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > UINT32_MAX) return 0;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::uint32_t ParseVersion(std::string_view text) {
    std::vector<std::string> parts;
    ParseStringList(text, '.', "", parts);
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) {
        const std::uint32_t part = LeadingUnsigned(parts[i]) & 0xFFu;
        packed |= part << (8 * (3 - i));
    }
    return packed;
}

std::string VersionToString(unsigned a, unsigned b, unsigned c, unsigned d) {
    return std::to_string(a & 0xFFu) + '.' + std::to_string(b & 0xFFu) + '.' +
           std::to_string(c & 0xFFu) + '.' + std::to_string(d & 0xFFu);
}
