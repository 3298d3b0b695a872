#include "attributes/WeightedGlobalIDVectorText.h"

#include "core/GlobalID.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"

#include <locale>
#include <sstream>
#include <vector>

namespace {

// Every blank taken out, as the reader sees an item.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

WeightedGlobalIDVector::Entry ReadEntry(std::string_view item) {
    const std::string text = WithoutBlanks(item);
    if (text.empty()) return {px::GlobalID(), 0.0};
    std::vector<std::string> fields;
    ParseStringList(text, ',', "", fields);
    if (fields.size() != 2) return {px::GlobalID(), 0.0};
    return {px::GlobalID::S_FromString(fields[0]), FromString<double>(fields[1], 0.0)};
}

}  // namespace

template <> std::string ToString<WeightedGlobalIDVector>(const WeightedGlobalIDVector& value) {
    return ToString<WeightedGlobalIDVector>(value, 0);
}

template <> std::string ToString<WeightedGlobalIDVector>(const WeightedGlobalIDVector& value, int precision) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) {
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(precision);
    }
    out << '[';
    bool first = true;
    for (const WeightedGlobalIDVector::Entry& entry : value.GetEntries()) {
        if (!first) out << ',';
        first = false;
        out << '[' << entry.first.ToString() << ',' << entry.second << ']';
    }
    out << ']';
    return out ? out.str() : std::string();
}

template <>
WeightedGlobalIDVector FromStringOr<WeightedGlobalIDVector>(std::string_view text,
                                                            const WeightedGlobalIDVector& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    std::vector<std::string> items;
    ParseStringList(trimmed, ',', "", items);
    std::vector<WeightedGlobalIDVector::Entry> entries;
    entries.reserve(items.size());
    for (const std::string& item : items) entries.push_back(ReadEntry(item));
    return WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, entries);
}

WeightedGlobalIDVector ReadWeightedGlobalIDVectorElement(const xml::Group& group, const std::string& name,
                                                         const WeightedGlobalIDVector& fallback, bool required) {
    const xml::Element* element = group.GetElement(name, required);
    if (element == nullptr) return fallback;
    return FromStringOr<WeightedGlobalIDVector>(element->GetValue(), fallback);
}
