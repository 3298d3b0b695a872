#include "math/FileNames.h"

#include "core/PathUtils.h"
#include "core/StringUtils.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace {

// Whether something (a file, a folder, a link, even a dangling one) exists
// under the name. A name whose status cannot be read counts as free.
bool IsTaken(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    const std::filesystem::file_type type = status.type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace

std::string MakeNativePath(std::string_view path) {
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

bool FindFreeFileName(const std::string& path, std::string& result, int limit) {
    const std::string folder = TrimSpacesOr(GetParentDirectory(path), "");
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;

    std::string withoutExtension;
    std::string extension;
    SplitPathExtension(path, withoutExtension, extension);
    // No trailing dot for a name without extension: on this platform that
    // would be another name, not the same one.
    const std::string suffix = extension.empty() ? std::string() : "." + extension;

    for (std::int64_t n = 0; n < limit; ++n) {
        const std::string candidate =
            n == 0 ? path : MakeNativePath(withoutExtension + "_" + std::to_string(n) + suffix);
        if (!IsTaken(TrimSpacesOr(candidate, ""))) {
            result = candidate;
            return true;
        }
    }
    return false;
}

std::string MakeFreeFileNameWithExtension(const std::string& basePath, const std::string& extension) {
    std::string stem;
    std::string ignored;
    SplitPathExtension(GetFileName(basePath), stem, ignored);
    try {
        const std::string candidate =
            JoinPathsNative(GetParentDirectory(basePath), MakeSafeFileName(stem) + "." + extension);
        std::string result;
        return FindFreeFileName(candidate, result, 2147483647) ? result : std::string();
    } catch (const std::range_error&) {
        return {};  // not UTF-8
    }
}
