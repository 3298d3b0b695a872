#include "math/TextFormat.h"

#include "core/XmlTree.h"

// The XML value texts follow the same rules (classic locale, no "-0.000").
std::string ToStringFixed(double value, int decimals) { return xml::ToString(value, decimals); }
