#include "core/PathUtils.h"

#include "core/StringUtils.h"

#include <filesystem>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

}  // namespace

std::string MakeAbsolutePath(std::string_view path) {
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? std::string(path) : absolute.string();
}

std::string GetParentDirectory(std::string_view path) {
    const std::size_t last = LastSeparator(path);
    if (last == std::string_view::npos) return {};
    std::string folder(path.substr(0, last == 0 ? 1 : last));
    for (char& c : folder) {
        if (c == '\\') c = '/';
    }
    return folder;
}

std::string GetFileName(std::string_view path) {
    const std::size_t last = LastSeparator(path);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

void SplitPathExtension(std::string_view path, std::string& withoutExtension, std::string& extension) {
    const std::size_t nameStart = LastSeparator(path) == std::string_view::npos ? 0 : LastSeparator(path) + 1;
    const std::string_view name = path.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") {
        withoutExtension.assign(path);
        extension.clear();
        return;
    }
    withoutExtension.assign(path.substr(0, nameStart + dot));
    extension.assign(name.substr(dot + 1));
}

std::string MakeSafeFileName(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        if (IsSeparator(c) || c == '\0') c = '_';
    }
    if (safe.empty() || safe == "." || safe == "..") safe = "_";
    return safe;
}

bool IsDirectory(std::string_view text) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(trimmed), ec);
}
