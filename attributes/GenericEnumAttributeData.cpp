#include "attributes/GenericEnumAttributeData.h"

#include "attributes/AttributeText.h"
#include "attributes/SingleElementAttributeDataImpl.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"

#include <vector>

using EnumPair = std::pair<std::string, int>;

std::string AttributeValueTraits<EnumPair>::ToText(const EnumPair& value) {
    return "[" + value.first + "," + ToString<int>(value.second) + "]";
}

std::string AttributeValueTraits<EnumPair>::ToXmlText(const EnumPair& value) { return ToText(value); }

EnumPair AttributeValueTraits<EnumPair>::FromText(std::string_view text, const EnumPair& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    std::vector<std::string> parts;
    ParseStringList(trimmed, ',', "", parts);
    if (parts.size() != 2) return fallback;
    return {parts[0], TruncateToInt(FromString<double>(parts[1], 0.0))};
}

template class SingleElementAttributeData<EnumPair>;
template class SingleConvertableElementAttributeData<EnumPair>;

GenericEnumAttributeData::~GenericEnumAttributeData() = default;

int GenericEnumAttributeData::GetDataType() const { return DataTypeEnum; }

bool GenericEnumAttributeData::Equals(const AttributeData& other) const {
    return other.GetDataType() == DataTypeEnum && GetString() == other.GetString();
}

std::unique_ptr<AttributeData> GenericEnumAttributeData::Clone() const {
    return std::make_unique<GenericEnumAttributeData>(*this);
}

void GenericEnumAttributeData::Copy(const AttributeData& other) {
    SetInt(other.GetInt());
    SetString(other.GetString());
}

bool GenericEnumAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr) return false;
    const xml::Group* child = group->GetGroup(name);
    if (child == nullptr) return false;
    const xml::Element* key = child->GetElement("EnumString");
    const xml::Element* number = child->GetElement("EnumValue");
    value_.first = key != nullptr ? TrimSpacesOr(key->GetValue(), "") : std::string();
    value_.second = number != nullptr ? AttributeValueTraits<int>::FromText(number->GetValue(), -1) : -1;
    return true;
}

bool GenericEnumAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    xml::Group* child = group->AddGroup(name);
    child->AddElement(std::make_unique<xml::Element>("EnumString", GetString()));
    child->AddElement(std::make_unique<xml::Element>("EnumValue", value_.second));
    return true;
}

bool GenericEnumAttributeData::GetBool() const { return GetInt() != 0; }
void GenericEnumAttributeData::SetBool(bool value) { SetInt(value ? 1 : 0); }
int GenericEnumAttributeData::GetInt() const { return value_.second; }
void GenericEnumAttributeData::SetInt(int value) { value_.second = value; }
double GenericEnumAttributeData::GetDouble() const { return static_cast<double>(value_.second); }
void GenericEnumAttributeData::SetDouble(double value) { SetInt(TruncateToInt(value)); }

std::string GenericEnumAttributeData::GetString() const {
    return value_.first.empty() ? Traits::ToText(value_) : value_.first;
}

void GenericEnumAttributeData::SetString(const std::string& value) { value_.first = value; }

bool GenericEnumAttributeData::ValueEquals(const EnumPair& a, const EnumPair& b) const {
    if (a.first.empty() && b.first.empty()) return a.second == b.second;
    return a.first == b.first;
}
