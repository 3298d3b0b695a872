#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace px {
class GlobalID;
}

// Text conversions shared by the value kinds. Blank means the space
// character only. Nothing here throws.

// Truncates toward zero; NaN and values outside the int range give
// -2147483648 (decided here, never left to an undefined cast).
int TruncateToInt(double value);

// List texts: "[", the items separated by ",", "]"; "[]" when empty. Items
// are neither quoted nor escaped.
std::string IntListText(const std::vector<int>& values);
// Fixed notation with six decimals; a negative zero keeps its sign.
std::string DoubleListXmlText(const std::vector<double>& values);
// Six significant digits: [1.5,2].
std::string DoubleListShortText(const std::vector<double>& values);
std::string StringListText(const std::vector<std::string>& values);
std::string GlobalIDListText(const std::vector<px::GlobalID>& values);

// List reading: the body between the first opening bracket and the bracket
// that closes it (when that is the last closing bracket), else the whole
// text; split at "," outside nested brackets; every piece, empty ones too,
// is one item. Unreadable items give 0, 0.0, the empty text or the null id.
// Items are appended to out.
void ReadIntListText(std::string_view text, std::vector<int>& out);
void ReadDoubleListText(std::string_view text, std::vector<double>& out);
void ReadStringListText(std::string_view text, std::vector<std::string>& out);
void ReadGlobalIDListText(std::string_view text, std::vector<px::GlobalID>& out);
