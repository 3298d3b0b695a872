#include "attributes/constants/ResultDbNames.h"

namespace resultdb {

namespace {

std::string Join(std::string_view a, std::string_view b) {
    std::string text;
    text.reserve(a.size() + b.size());
    text.append(a);
    text.append(b);
    return text;
}

}  // namespace

std::string RTreeTableName(std::string_view view) { return Join(view, kRTreeSuffix); }
std::string DummyColumnName(std::string_view column) { return Join(kDummyPrefix, column); }
std::string ParameterKey(std::string_view column) { return Join(":", column); }
std::string MinKey(std::string_view column) { return Join(":Min", column); }
std::string MaxKey(std::string_view column) { return Join(":Max", column); }

}  // namespace resultdb
