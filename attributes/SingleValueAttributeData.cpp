#include "attributes/SingleValueAttributeData.h"

#include "attributes/AttributeText.h"
#include "attributes/SingleElementAttributeDataImpl.h"
#include "core/StringUtils.h"

#include <cmath>

// ---------------------------------------------------------------- traits

std::string AttributeValueTraits<int>::ToText(const int& value) { return ToString<int>(value); }
std::string AttributeValueTraits<int>::ToXmlText(const int& value) { return ToString<int>(value); }
int AttributeValueTraits<int>::FromText(std::string_view text, const int& fallback) {
    return FromString<int>(text, fallback);
}

std::string AttributeValueTraits<double>::ToText(const double& value) { return ToString<double>(value); }
std::string AttributeValueTraits<double>::ToXmlText(const double& value) { return xml::ToString(value, 6); }
double AttributeValueTraits<double>::FromText(std::string_view text, const double& fallback) {
    return FromString<double>(text, fallback);
}

bool AttributeValueTraits<px::GlobalID>::Equal(const px::GlobalID& a, const px::GlobalID& b) { return a == b; }
std::string AttributeValueTraits<px::GlobalID>::ToText(const px::GlobalID& value) { return value.ToString(); }
std::string AttributeValueTraits<px::GlobalID>::ToXmlText(const px::GlobalID& value) { return value.ToString(); }
px::GlobalID AttributeValueTraits<px::GlobalID>::FromText(std::string_view text, const px::GlobalID& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    // Any text that is not an identity reads as the null identity.
    return trimmed.empty() ? fallback : px::GlobalID::S_FromString(trimmed);
}

template class SingleElementAttributeData<int>;
template class SingleElementAttributeData<double>;
template class SingleElementAttributeData<std::string>;
template class SingleElementAttributeData<px::GlobalID>;
template class SingleConvertableElementAttributeData<int>;
template class SingleConvertableElementAttributeData<double>;
template class SingleConvertableElementAttributeData<px::GlobalID>;

// ---------------------------------------------------------------- IntAttributeData

IntAttributeData::~IntAttributeData() = default;

std::unique_ptr<AttributeData> IntAttributeData::Clone() const { return std::make_unique<IntAttributeData>(*this); }
void IntAttributeData::Copy(const AttributeData& other) { SetInt(other.GetInt()); }
bool IntAttributeData::GetBool() const { return value_ != 0; }
void IntAttributeData::SetBool(bool value) { value_ = value ? 1 : 0; }
int IntAttributeData::GetInt() const { return value_; }
void IntAttributeData::SetInt(int value) { value_ = value; }
double IntAttributeData::GetDouble() const { return static_cast<double>(value_); }
void IntAttributeData::SetDouble(double value) { value_ = TruncateToInt(value); }

// ---------------------------------------------------------------- DoubleAttributeData

DoubleAttributeData::~DoubleAttributeData() = default;

std::unique_ptr<AttributeData> DoubleAttributeData::Clone() const {
    return std::make_unique<DoubleAttributeData>(*this);
}
void DoubleAttributeData::Copy(const AttributeData& other) { SetDouble(other.GetDouble()); }
bool DoubleAttributeData::GetBool() const { return !ValueEquals(value_, 0.0); }
void DoubleAttributeData::SetBool(bool value) { value_ = value ? 1.0 : 0.0; }
int DoubleAttributeData::GetInt() const { return TruncateToInt(value_); }
void DoubleAttributeData::SetInt(int value) { value_ = static_cast<double>(value); }
double DoubleAttributeData::GetDouble() const { return value_; }
void DoubleAttributeData::SetDouble(double value) { value_ = value; }
bool DoubleAttributeData::ValueEquals(const double& a, const double& b) const { return std::fabs(a - b) < 0.0001; }

// ---------------------------------------------------------------- StringAttributeData

StringAttributeData::~StringAttributeData() = default;

bool StringAttributeData::IsEmpty() const { return value_.empty(); }
std::unique_ptr<AttributeData> StringAttributeData::Clone() const {
    return std::make_unique<StringAttributeData>(*this);
}
void StringAttributeData::Copy(const AttributeData& other) { SetString(other.GetString()); }

bool StringAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    if (node == nullptr) return false;
    const xml::Element* element = node->AsElement();
    value_ = element != nullptr ? TrimSpacesOr(element->GetValue(), "") : std::string();
    return true;
}

bool StringAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    group->AddElement(std::make_unique<xml::Element>(name, value_));
    return true;
}

bool StringAttributeData::GetBool() const { return AttributeValueTraits<bool>::FromText(value_, false); }
void StringAttributeData::SetBool(bool value) { value_.assign(1, value ? '1' : '0'); }
int StringAttributeData::GetInt() const { return AttributeValueTraits<int>::FromText(value_, 0); }
void StringAttributeData::SetInt(int value) { value_ = ToString<int>(value); }
double StringAttributeData::GetDouble() const { return AttributeValueTraits<double>::FromText(value_, 0.0); }
void StringAttributeData::SetDouble(double value) { value_ = ToString<double>(value); }
const std::string& StringAttributeData::GetStringRef() const { return value_; }
std::string StringAttributeData::GetString() const { return value_; }
void StringAttributeData::SetString(const std::string& value) { value_ = value; }

// ---------------------------------------------------------------- BufferAttributeData

BufferAttributeData::~BufferAttributeData() = default;

int BufferAttributeData::GetDataType() const { return DataTypeBuffer; }
std::unique_ptr<AttributeData> BufferAttributeData::Clone() const {
    return std::make_unique<BufferAttributeData>(*this);
}

// ---------------------------------------------------------------- GlobalIDAttributeData

GlobalIDAttributeData::~GlobalIDAttributeData() = default;

bool GlobalIDAttributeData::IsValid() const { return true; }
bool GlobalIDAttributeData::IsEmpty() const { return !value_.IsValid(); }
std::unique_ptr<AttributeData> GlobalIDAttributeData::Clone() const {
    return std::make_unique<GlobalIDAttributeData>(*this);
}
void GlobalIDAttributeData::Copy(const AttributeData& other) { SetGlobalID(other.GetGlobalID()); }
bool GlobalIDAttributeData::HasObjectReferences() const { return true; }

void GlobalIDAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& out) const {
    if (value_.IsValid()) out.push_back({value_, -1});
}

void GlobalIDAttributeData::RemoveObjectReference(const px::GlobalID& id, const std::vector<int>&) {
    if (value_ == id) value_ = px::GlobalID();
}

void GlobalIDAttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                                   const std::vector<std::vector<int>>&) {
    for (const px::GlobalID& id : ids) {
        if (value_ == id) {
            value_ = px::GlobalID();
            return;
        }
    }
}

bool GlobalIDAttributeData::GetBool() const { return value_.IsValid(); }
int GlobalIDAttributeData::GetInt() const { return value_.IsValid() ? 1 : 0; }
double GlobalIDAttributeData::GetDouble() const { return value_.IsValid() ? 1.0 : 0.0; }
const px::GlobalID& GlobalIDAttributeData::GetGlobalIDRef() const { return value_; }
px::GlobalID GlobalIDAttributeData::GetGlobalID() const { return value_; }
void GlobalIDAttributeData::SetGlobalID(const px::GlobalID& value) { value_ = value; }

void GlobalIDAttributeData::GetVectorGlobalID(std::vector<px::GlobalID>& out) const {
    if (value_.IsValid()) out.push_back(value_);
}

std::vector<px::GlobalID> GlobalIDAttributeData::GetVectorGlobalID() const {
    if (!value_.IsValid()) return {};
    return {value_};
}
