#include "attributes/AttributeText.h"

#include "attributes/AttributeValueTraits.h"
#include "core/GlobalID.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"

#include <climits>
#include <locale>
#include <sstream>

namespace {

constexpr int kXmlPrecision = 6;

template <class T, class Fn>
std::string JoinList(const std::vector<T>& values, Fn&& text) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += text(values[i]);
    }
    out += ']';
    return out;
}

}  // namespace

int TruncateToInt(double value) {
    // The open interval (INT_MIN - 1, INT_MAX + 1) truncates into the int
    // range; NaN fails both comparisons.
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    return INT_MIN;
}

std::string IntListText(const std::vector<int>& values) { return xml::ToString(values, ',', kXmlPrecision); }

std::string DoubleListXmlText(const std::vector<double>& values) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(kXmlPrecision);
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out << ',';
        out << values[i];
    }
    out << ']';
    return out.str();
}

std::string DoubleListShortText(const std::vector<double>& values) {
    return JoinList(values, [](double v) { return ToString<double>(v); });
}

std::string StringListText(const std::vector<std::string>& values) {
    return xml::ToString(values, ',', kXmlPrecision);
}

std::string GlobalIDListText(const std::vector<px::GlobalID>& values) {
    return xml::ToString(values, ',', kXmlPrecision);
}

void ReadIntListText(std::string_view text, std::vector<int>& out) {
    std::vector<std::string> pieces;
    ParseStringList(text, ',', "", pieces);
    out.reserve(out.size() + pieces.size());
    for (const std::string& piece : pieces) out.push_back(AttributeValueTraits<int>::FromText(piece, 0));
}

void ReadDoubleListText(std::string_view text, std::vector<double>& out) { ParseNumberList(text, ',', 0.0, out); }

void ReadStringListText(std::string_view text, std::vector<std::string>& out) {
    ParseStringList(text, ',', "", out);
}

void ReadGlobalIDListText(std::string_view text, std::vector<px::GlobalID>& out) {
    std::vector<std::string> pieces;
    ParseStringList(text, ',', "", pieces);
    out.reserve(out.size() + pieces.size());
    for (const std::string& piece : pieces) out.push_back(px::GlobalID::S_FromString(piece));
}
