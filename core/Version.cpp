#include "core/Version.h"

#include "core/StringUtils.h"
#include "core/TextValues.h"

#include <string>
#include <vector>

std::uint32_t ParseVersion(std::string_view text) {
    std::vector<std::string> parts;
    ParseStringList(text, '.', "", parts);
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) {
        const auto part = static_cast<std::uint32_t>(StoiOr(parts[i], 0)) & 0xFFu;
        packed |= part << (8 * (3 - i));
    }
    return packed;
}

std::string VersionToString(unsigned a, unsigned b, unsigned c, unsigned d) {
    return std::to_string(a & 0xFFu) + '.' + std::to_string(b & 0xFFu) + '.' +
           std::to_string(c & 0xFFu) + '.' + std::to_string(d & 0xFFu);
}
