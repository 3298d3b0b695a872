#include "attributes/kinds/ColorAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool WithinTolerance(float v, float w) {
    constexpr float kTolerance = 0.0001f;
    return w - kTolerance <= v && v <= w + kTolerance;
}

// The channel times 255, truncated toward zero, through an explicit range
// check: a float-to-int cast of NaN or of a value beyond the range is undefined.
std::int64_t ScaledChannel(float channel) {
    const double scaled = static_cast<double>(channel) * 255.0;
    if (std::isnan(scaled)) return 0;
    constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (scaled <= kLow) return std::numeric_limits<std::int32_t>::min();
    if (scaled >= kHigh) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(scaled);
}

}  // namespace

bool AttributeValueTraits<Color>::Equal(const Color& a, const Color& b) {
    return WithinTolerance(a.r, b.r) && WithinTolerance(a.g, b.g) && WithinTolerance(a.b, b.b) &&
           WithinTolerance(a.a, b.a);
}

std::string AttributeValueTraits<Color>::ToText(const Color& value) { return ColorToListText(value, 0); }

std::string AttributeValueTraits<Color>::ToXmlText(const Color& value) { return ColorToListText(value, 6); }

Color AttributeValueTraits<Color>::FromText(std::string_view text, const Color& fallback) {
    return ColorFromListText(text, fallback);
}

template class SingleElementAttributeData<Color>;
template class SingleConvertableElementAttributeData<Color>;

ColorAttributeData::~ColorAttributeData() = default;

std::unique_ptr<AttributeData> ColorAttributeData::Clone() const {
    return std::make_unique<ColorAttributeData>(*this);
}

void ColorAttributeData::Copy(const AttributeData& other) { value_ = other.GetColorRef(); }

bool ColorAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    const xml::Element* element = node != nullptr ? node->AsElement() : nullptr;
    value_ = element != nullptr ? ColorFromListText(element->GetValue(), Color()) : Color();
    return node != nullptr;
}

int ColorAttributeData::GetInt() const { return static_cast<int>(S_Pack(value_)); }

void ColorAttributeData::SetInt(int value) { value_ = S_Unpack(static_cast<std::uint32_t>(value)); }

const Color& ColorAttributeData::GetColorRef() const { return value_; }

Color ColorAttributeData::GetColor() const { return value_; }

void ColorAttributeData::SetColor(const Color& value) { value_ = value; }

void ColorAttributeData::GetVectorDouble(std::vector<double>& out) const {
    out.push_back(value_.r);
    out.push_back(value_.g);
    out.push_back(value_.b);
    out.push_back(value_.a);
}

std::vector<double> ColorAttributeData::GetVectorDouble() const {
    std::vector<double> values;
    GetVectorDouble(values);
    return values;
}

std::uint32_t ColorAttributeData::S_Pack(const Color& color) {
    const auto byteAt = [](float channel, int shift) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ScaledChannel(channel)) << shift);
    };
    return byteAt(color.r, 24) | byteAt(color.g, 16) | byteAt(color.b, 8) | byteAt(color.a, 0);
}

Color ColorAttributeData::S_Unpack(std::uint32_t packed) {
    return Color(static_cast<float>(packed >> 24) / 255.0f, static_cast<float>((packed >> 16) & 255u) / 255.0f,
                 static_cast<float>((packed >> 8) & 255u) / 255.0f, static_cast<float>(packed & 255u) / 255.0f);
}
