#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills "%1" ... "%n" of a message with args[0] ... args[n-1] in one pass.
// Unlike one FormatArg call per argument, an argument that itself holds "%2"
// (an object named "Gate %2") is never filled again, and a translation that
// leaves a placeholder out does not shift the others. A placeholder whose
// number has no argument stays as written.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);
