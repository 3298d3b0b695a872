#pragma once

#include <string>
#include <string_view>

// Choosing names for files written beside others (texture images, exports)
// without taking a name that is already in use.

// The path in this platform's form: every '\' (from a path stored on
// another platform) becomes '/'.
std::string MakeNativePath(std::string_view path);

// Tests path, then "<path without extension>_1.<extension>", "_2", ... and
// stores the first name under which nothing exists (a dangling link counts
// as something) in result. At most limit names are tried. False when the
// path's folder is not an existing folder or every name tried is taken.
bool FindFreeFileName(const std::string& path, std::string& result, int limit);

// A free name in basePath's folder, made from basePath's file name with its
// extension replaced by extension (no dot). The file name is first made safe
// (MakeSafeFileName), so the result always lies in that folder. Empty when
// no name is found or the folder does not exist.
std::string MakeFreeFileNameWithExtension(const std::string& basePath, const std::string& extension);
