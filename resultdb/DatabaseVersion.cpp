#include "resultdb/DatabaseVersion.h"

#include "core/Version.h"

std::string VersionToShortString(unsigned a, unsigned b, unsigned c, unsigned d) {
    a &= 0xFFu;
    b &= 0xFFu;
    c &= 0xFFu;
    d &= 0xFFu;
    std::string text = std::to_string(a);
    if (b != 0 || c != 0 || d != 0) text += "." + std::to_string(b);
    if (c != 0 || d != 0) text += "." + std::to_string(c);
    if (d != 0) text += "." + std::to_string(d);
    return text;
}

std::string DatabaseVersionToString(std::uint32_t version, const std::string& branch) {
    std::string text = VersionToShortString(version >> 24, version >> 16, version >> 8, version);
    if (!branch.empty()) text += " (" + branch + ")";
    return text;
}

namespace resultdb {

std::uint32_t GetCurrentDatabaseVersion() {
    static const std::uint32_t version = ParseVersion("9.0");
    return version;
}

const std::string& GetCurrentDatabaseBranch() {
    static const std::string branch;
    return branch;
}

std::uint32_t GetCurrentFrameDataVersion() {
    static const std::uint32_t version = ParseVersion("8.0");
    return version;
}

const std::string& GetCurrentFrameDataBranch() {
    static const std::string branch;
    return branch;
}

std::uint32_t GetMinimumFrameDataVersion() {
    static const std::uint32_t version = ParseVersion("7.0");
    return version;
}

}  // namespace resultdb
