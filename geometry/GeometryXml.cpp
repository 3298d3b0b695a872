#include "geometry/GeometryXml.h"

#include "attributes/kinds/ValueText.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"

namespace geometry {

namespace {

constexpr int kPrecision = 6;

// The list's items as trimmed texts, split as every number list is.
std::vector<std::string> ListItems(std::string_view text, char separator) {
    std::vector<std::string> items;
    ParseStringList(text, separator, "", items);
    return items;
}

}  // namespace

void ParseIntList(std::string_view text, char separator, int fallback, std::vector<int>& out) {
    for (const std::string& item : ListItems(text, separator)) out.push_back(FromString<int>(item, fallback));
}

void ParseFloatList(std::string_view text, char separator, float fallback, std::vector<float>& out) {
    for (const std::string& item : ListItems(text, separator)) out.push_back(FromString<float>(item, fallback));
}

Vec3d ParseVec3dOr(std::string_view text, const Vec3d& fallback) { return FromStringOr<Vec3d>(text, fallback); }

Tri3d ParseTriangleOr(std::string_view text, const Tri3d& fallback) {
    std::vector<double> numbers;
    ParseNumberList(text, ',', 0.0, numbers);
    if (numbers.size() != 9) return fallback;
    return Tri3d({numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]},
                 {numbers[6], numbers[7], numbers[8]});
}

void ParseTriangleList(std::string_view text, char separator, const Tri3d& fallback, std::vector<Tri3d>& out) {
    for (const std::string& item : ListItems(text, separator)) {
        out.push_back(item.empty() ? fallback : ParseTriangleOr(item, fallback));
    }
}

Vec3d GetElementVec3d(const xml::Group& group, const std::string& name, const Vec3d& fallback, bool required) {
    const xml::Element* element = group.GetElement(name, required);
    return element ? ParseVec3dOr(element->GetValue(), fallback) : fallback;
}

void GetElementIntList(const xml::Group& group, const std::string& name, const int& fallback, std::vector<int>& out,
                       bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseIntList(element->GetValue(), ',', fallback, out);
    }
}

void GetElementFloatList(const xml::Group& group, const std::string& name, const float& fallback,
                         std::vector<float>& out, bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseFloatList(element->GetValue(), ',', fallback, out);
    }
}

void GetElementDoubleList(const xml::Group& group, const std::string& name, const double& fallback,
                          std::vector<double>& out, bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseNumberList(element->GetValue(), ',', fallback, out);
    }
}

void GetElementTriangleList(const xml::Group& group, const std::string& name, const Tri3d& fallback,
                            std::vector<Tri3d>& out, bool required) {
    if (const xml::Element* element = group.GetElement(name, required)) {
        ParseTriangleList(element->GetValue(), ',', fallback, out);
    }
}

std::string FormatVec3d(const Vec3d& value, int precision) {
    return xml::ToString(std::vector<double>{value.x, value.y, value.z}, ',', precision, xml::ZeroSign::Keep);
}

std::string FormatIntList(const std::vector<int>& values, char separator, int precision) {
    return xml::ToString(values, separator, precision);
}

std::string FormatDoubleList(const std::vector<double>& values, char separator, int precision) {
    return xml::ToString(values, separator, precision, xml::ZeroSign::Keep);
}

std::unique_ptr<xml::Element> MakeVec3dElement(const std::string& name, const Vec3d& value) {
    return std::make_unique<xml::Element>(name, FormatVec3d(value, kPrecision), xml::RealType);
}

std::unique_ptr<xml::Element> MakeIntListElement(const std::string& name, const std::vector<int>& values) {
    return std::make_unique<xml::Element>(name, FormatIntList(values, ',', kPrecision), xml::IntType);
}

std::unique_ptr<xml::Element> MakeDoubleListElement(const std::string& name, const std::vector<double>& values) {
    return std::make_unique<xml::Element>(name, FormatDoubleList(values, ',', kPrecision), xml::RealType);
}

}  // namespace geometry
