#include "attributes/kinds/ColorFunction.h"

#include "attributes/AttributeText.h"
#include "attributes/EnumTables.h"
#include "attributes/constants/PredefinedColors.h"
#include "core/EnumStringTable.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool Near(float a, float b) { return std::fabs(a - b) <= 0.0001f; }

bool Near(const Color& a, const Color& b) {
    return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}

// "[[r,g,b,a],...]", fixed with six decimals.
std::string ColorListText(const std::vector<Color>& colors) {
    std::string text = "[";
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0) text += ',';
        text += ColorToListText(colors[i], 6);
    }
    return text + "]";
}

const std::string* ElementText(const xml::Group& group, const char* name) {
    const xml::Element* element = group.GetElement(name);
    return element != nullptr ? &element->GetValue() : nullptr;
}

Color ReadColor(const xml::Group& group, const char* name, const Color& fallback) {
    const std::string* text = ElementText(group, name);
    return text != nullptr ? ColorFromListText(*text, fallback) : fallback;
}

}  // namespace

ColorFunction::ColorFunction()
    : colors_{S_GetDefaultNoDataColor()},
      infiniteColor_(S_GetDefaultInfiniteColor()),
      noDataColor_(S_GetDefaultNoDataColor()) {
    BuildStops();
}

std::unique_ptr<ColorFunction> ColorFunction::Clone() const { return std::make_unique<ColorFunction>(*this); }

std::shared_ptr<ColorFunction> ColorFunction::S_Create(const std::vector<double>& cutoffs,
                                                       const std::vector<Color>& colors, int style) {
    auto function = std::make_shared<ColorFunction>();
    function->Set(cutoffs, colors, style, S_GetDefaultInfiniteColor(), S_GetDefaultNoDataColor());
    return function;
}

bool ColorFunction::Set(const std::vector<double>& cutoffs, const std::vector<Color>& colors, int style,
                        const Color& infiniteColor, const Color& noDataColor) {
    // NaN fails the order test too: no later cutoff is ordered against it.
    const bool ordered = std::adjacent_find(cutoffs.begin(), cutoffs.end(), [](double a, double b) {
                             return !(a <= b);
                         }) == cutoffs.end();
    if (colors.size() != cutoffs.size() + 1 || !ordered) {
        Reset();
        return false;
    }
    // Copies first: the arguments may be this function's own lists.
    std::vector<double> newCutoffs = cutoffs;
    std::vector<Color> newColors = colors;
    cutoffs_ = std::move(newCutoffs);
    colors_ = std::move(newColors);
    style_ = style;
    infiniteColor_ = infiniteColor;
    noDataColor_ = noDataColor;
    BuildStops();
    return true;
}

void ColorFunction::Reset() { *this = ColorFunction(); }

void ColorFunction::BuildStops() {
    stops_.clear();
    const std::size_t n = cutoffs_.size();
    if (n == 0) {
        stops_.push_back({0.0, colors_[0]});
        return;
    }
    stops_.push_back({cutoffs_[0], colors_[0]});
    stops_.push_back({cutoffs_[0], colors_[1]});
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double half = 0.5 * std::min(cutoffs_[i + 1] - cutoffs_[i], cutoffs_[i] - cutoffs_[i - 1]);
        stops_.push_back({cutoffs_[i] - half, colors_[i]});
        stops_.push_back({cutoffs_[i] + half, colors_[i + 1]});
    }
    if (n >= 2) {
        stops_.push_back({cutoffs_[n - 1], colors_[n - 1]});
        stops_.push_back({cutoffs_[n - 1], colors_[n]});
    }
}

Color ColorFunction::GetColor(double value, int side) const {
    const double offset = side == 0 ? -0.0001 : side == 1 ? 0.0001 : 0.0;
    const double v = value + offset;
    if (style_ != ColorStyleContour && style_ != ColorStyleGradient) return Color(0, 0, 0, 0);
    if (cutoffs_.empty() || std::isnan(v)) return colors_.front();

    if (style_ == ColorStyleContour) {
        if (v <= cutoffs_.front()) return colors_.front();
        if (v > cutoffs_.back()) return colors_.back();
        const auto first = std::lower_bound(cutoffs_.begin(), cutoffs_.end(), v);
        return colors_[static_cast<std::size_t>(first - cutoffs_.begin())];
    }

    if (v <= stops_.front().value) return colors_.front();
    if (v > stops_.back().value) return colors_.back();
    // The first stop is below v and the last one not, so s >= 1 exists and
    // its predecessor lies strictly below v: the span is never zero.
    std::size_t s = 1;
    while (stops_[s].value < v) ++s;
    const Stop& before = stops_[s - 1];
    const Stop& after = stops_[s];
    const double t = (v - before.value) / (after.value - before.value);
    const float tf = static_cast<float>(t);
    const float uf = static_cast<float>(1.0 - t);
    return Color(uf * before.color.r + tf * after.color.r, uf * before.color.g + tf * after.color.g,
                 uf * before.color.b + tf * after.color.b, uf * before.color.a + tf * after.color.a);
}

std::pair<double, double> ColorFunction::GetValueRange(int mode) const {
    double low = 0.0;
    double high = 0.0;
    if (style_ == ColorStyleContour && !cutoffs_.empty()) {
        low = cutoffs_.front();
        high = cutoffs_.back();
    } else if (style_ == ColorStyleGradient && !stops_.empty()) {
        low = stops_.front().value;
        high = stops_.back().value;
    }
    if (mode == 0) {
        const double pad = low != high ? (high - low) * 0.05 : low != 0.0 ? std::fabs(low) * 0.05 : 1.0;
        return {low - pad, high + pad};
    }
    if (mode == 1) return {std::floor(low - 0.5), std::ceil(high + 0.5)};
    return {0.0, 0.0};
}

bool ColorFunction::IsEqual(const ColorFunction& other) const {
    if (style_ != other.style_ || !Near(infiniteColor_, other.infiniteColor_) ||
        !Near(noDataColor_, other.noDataColor_) || cutoffs_.size() != other.cutoffs_.size() ||
        colors_.size() != other.colors_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < cutoffs_.size(); ++i) {
        if (!(std::fabs(cutoffs_[i] - other.cutoffs_[i]) <= 0.000001)) return false;
    }
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        if (!Near(colors_[i], other.colors_[i])) return false;
    }
    return true;
}

std::shared_ptr<ColorFunction> ColorFunction::S_CreateFromXml(const xml::Group* group) {
    if (group == nullptr) return nullptr;

    std::vector<double> cutoffs;
    if (const std::string* text = ElementText(*group, "Cutoffs")) ParseNumberList(*text, ',', 0.0, cutoffs);

    std::vector<Color> colors;
    if (const std::string* text = ElementText(*group, "Colors")) {
        std::vector<std::string> parts;
        ParseStringList(*text, ',', "", parts);
        for (const std::string& part : parts) colors.push_back(ColorFromListText(part, GetBlackColor()));
    }

    const std::string* styleText = ElementText(*group, "Style");
    const std::string styleKey = TrimSpacesOr(styleText != nullptr ? *styleText : std::string(), "ColorStyleContour");
    const int style = GetColorStyleEnumTable().GetValue(styleKey);

    const Color infinite = ReadColor(*group, "InfiniteColor", S_GetDefaultInfiniteColor());
    const Color noData = ReadColor(*group, "NoDataColor", S_GetDefaultNoDataColor());

    auto function = std::make_shared<ColorFunction>();
    if (!function->Set(cutoffs, colors, style, infinite, noData)) return nullptr;
    return function;
}

bool ColorFunction::WriteXml(xml::Group* group) const {
    if (group == nullptr || colors_.size() != cutoffs_.size() + 1) return false;
    const auto add = [group](const char* name, const std::string& text, int type) {
        group->AddElement(std::make_unique<xml::Element>(name, text, type));
    };
    add("Cutoffs", DoubleListXmlText(cutoffs_), xml::RealType);
    add("Colors", ColorListText(colors_), xml::RealType);
    add("Style", GetColorStyleEnumTable().GetKey(style_), xml::TextType);
    add("InfiniteColor", ColorToListText(infiniteColor_, 6), xml::RealType);
    add("NoDataColor", ColorToListText(noDataColor_, 6), xml::RealType);
    return true;
}

const Color& ColorFunction::S_GetDefaultInfiniteColor() {
    static const Color color = GetWhiteColor();
    return color;
}

const Color& ColorFunction::S_GetDefaultNoDataColor() {
    static const Color color = GetBlackColor();
    return color;
}
