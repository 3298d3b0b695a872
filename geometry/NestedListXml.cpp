#include "geometry/NestedListXml.h"

#include "geometry/GeometryXml.h"
#include "core/TextValues.h"

#include <algorithm>

namespace geometry {

namespace {

constexpr std::string_view kOpeners = "[({";
constexpr int kPrecision = 6;

template <class T, class FormatInner>
std::string FormatNested(const std::vector<std::vector<T>>& lists, char separator, FormatInner&& formatInner) {
    if (lists.empty()) return "[]";
    std::string text = "[";
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0) text += separator;
        const std::string inner = formatInner(lists[i]);
        if (inner.empty()) return {};  // the number stream failed
        text += inner;
    }
    text += ']';
    return text;
}

// Calls parseInner with each inner list's text, brackets included.
template <class ParseInner>
void ForEachInnerList(std::string_view text, ParseInner&& parseInner) {
    if (text.empty()) return;
    const std::size_t outer = text.find_first_of(kOpeners);
    if (outer == std::string_view::npos || FindMatchingBracket(text, outer) == std::string_view::npos) return;
    std::size_t begin = text.find_first_of(kOpeners, outer + 1);
    while (begin != std::string_view::npos) {
        const std::size_t end = FindMatchingBracket(text, begin);
        if (end == std::string_view::npos || end + 1 >= text.size()) return;
        parseInner(text.substr(begin, end - begin + 1));
        begin = text.find_first_of(kOpeners, end + 1);
    }
}

}  // namespace

std::string FormatNestedIntLists(const std::vector<std::vector<int>>& lists, char separator, int precision) {
    return FormatNested(lists, separator,
                        [precision](const std::vector<int>& inner) { return FormatIntList(inner, ',', precision); });
}

std::string FormatNestedRealLists(const std::vector<std::vector<double>>& lists, char separator, int precision) {
    return FormatNested(lists, separator, [precision](const std::vector<double>& inner) {
        return FormatDoubleList(inner, ',', precision);
    });
}

void ParseNestedIntLists(std::string_view text, char separator, const std::vector<int>& defaults,
                         std::vector<std::vector<int>>& out) {
    const int fallback = defaults.empty() ? 0 : defaults.front();
    ForEachInnerList(text, [&](std::string_view inner) {
        std::vector<int> values;
        ParseIntList(inner, separator, fallback, values);
        out.push_back(std::move(values));
    });
}

void ParseNestedRealLists(std::string_view text, char separator, const std::vector<double>& defaults,
                          std::vector<std::vector<double>>& out) {
    const double fallback = defaults.empty() ? 0.0 : defaults.front();
    ForEachInnerList(text, [&](std::string_view inner) {
        std::vector<double> values;
        ParseNumberList(inner, separator, fallback, values);
        out.push_back(std::move(values));
    });
}

void ReadNestedIntLists(const xml::Group& group, const std::string& name, const std::vector<int>& defaults,
                        std::vector<std::vector<int>>& out, bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseNestedIntLists(element->GetValue(), ',', defaults, out);
    }
}

void ReadNestedRealLists(const xml::Group& group, const std::string& name, const std::vector<double>& defaults,
                         std::vector<std::vector<double>>& out, bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseNestedRealLists(element->GetValue(), ',', defaults, out);
    }
}

std::unique_ptr<xml::Element> MakeNestedIntListElement(const std::string& name,
                                                       const std::vector<std::vector<int>>& lists) {
    return std::make_unique<xml::Element>(name, FormatNestedIntLists(lists, ',', kPrecision), xml::IntType);
}

std::unique_ptr<xml::Element> MakeNestedRealListElement(const std::string& name,
                                                        const std::vector<std::vector<double>>& lists) {
    return std::make_unique<xml::Element>(name, FormatNestedRealLists(lists, ',', kPrecision), xml::RealType);
}

}  // namespace geometry
