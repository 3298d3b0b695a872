#pragma once

#include <string>
#include <string_view>

// Path text helpers. Paths are POSIX; a path stored by another platform may
// hold '\', which these helpers take as a separator too.

// The path resolved against the current folder (not normalised); an absolute
// path comes back as it is, an empty one stays empty.
std::string MakeAbsolutePath(std::string_view path);

// The folder part: the text before the last separator, with every '\' turned
// into '/'; "/" for an entry of the root; empty when there is no separator.
std::string GetParentDirectory(std::string_view path);

// The last component: the text after the last separator.
std::string GetFileName(std::string_view path);

// Splits off the extension of the last component: withoutExtension is the
// path up to the last '.', extension the text after it (no dot). A name with
// no dot, or whose only dot leads it (".profile"), has no extension; "." and
// ".." have none either.
void SplitPathExtension(std::string_view path, std::string& withoutExtension, std::string& extension);

// A name from a project (object, texture, query name) made fit to be one file
// name in a folder: separators and zero bytes become '_', and an empty name,
// "." or ".." becomes "_", so the file cannot land outside its folder.
std::string MakeSafeFileName(std::string_view name);

// Whether the text, with spaces trimmed at both ends, names an existing
// directory (a symbolic link to one counts). Never throws.
bool IsDirectory(std::string_view text);
