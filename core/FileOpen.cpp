#include "core/FileOpen.h"

#include "core/StringUtils.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

bool IsUsablePath(const std::string& path) {
    if (path.empty()) return false;
    try {
        CheckUtf8(path);
    } catch (const std::range_error&) {
        return false;
    }
    // A folder opens for reading on this platform but yields no bytes; it is
    // not a file.
    std::error_code ec;
    return !std::filesystem::is_directory(path, ec);
}

}  // namespace

bool OpenInputFile(std::ifstream& stream, const std::string& path, std::ios_base::openmode mode) {
    if (stream.is_open()) stream.close();
    if (!IsUsablePath(path)) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    stream.open(path, mode | std::ios::in);
    if (!stream.is_open()) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    stream.clear();
    return true;
}

bool OpenOutputFile(std::ofstream& stream, const std::string& path, std::ios_base::openmode mode) {
    if (stream.is_open()) return true;
    if (!IsUsablePath(path)) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    stream.open(path, mode | std::ios::out);
    if (!stream.is_open()) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    stream.clear();
    return true;
}

std::string TrimBlanksToWide(std::string_view text, std::string_view fallback) {
    std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return std::string(fallback);
    CheckUtf8(trimmed);
    return trimmed;
}
