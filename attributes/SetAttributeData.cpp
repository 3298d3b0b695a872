#include "attributes/SetAttributeData.h"

#include "attributes/AttributeText.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/XmlTree.h"

namespace {

// The constant value that every set element is paired with.
const AttributeData& ElementValue() {
    static const EmptyAttributeData empty;
    return empty;
}

}  // namespace

// ---------------------------------------------------------------- SetAttributeData

SetAttributeData::SetAttributeData() = default;
SetAttributeData::SetAttributeData(const SetAttributeData& other) = default;

SetAttributeData& SetAttributeData::operator=(const SetAttributeData& other) {
    if (this != &other) elements_ = other.elements_;
    return *this;
}

SetAttributeData::~SetAttributeData() = default;

bool SetAttributeData::Equals(const AttributeData& other) const {
    if (other.GetDataType() != GetDataType() || other.GetSetSize() != GetSetSize()) return false;
    for (const AttributeDataKey& key : elements_) {
        if (!other.SetContains(key)) return false;
    }
    return true;
}

bool SetAttributeData::IsValid() const { return true; }
bool SetAttributeData::IsEmpty() const { return elements_.empty(); }
int SetAttributeData::GetCount() const { return GetSetSize(); }

void SetAttributeData::Copy(const AttributeData& other) {
    if (&other == this) return;  // clearing first would lose the elements
    ClearSet();
    other.ForEachSetElement([this](const AttributeDataKey& key) { AddConverted(key.GetValue()); });
}

void SetAttributeData::AddConverted(const AttributeData& value) {
    std::unique_ptr<AttributeData> element = MakeElement();
    element->Copy(value);
    elements_.insert(AttributeDataKey(std::move(element)));
}

bool SetAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    if (node == nullptr) return false;
    const xml::Element* element = node->AsElement();
    ReadListText(element != nullptr ? std::string_view(element->GetValue()) : std::string_view());
    return true;
}

bool SetAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    group->AddElement(std::make_unique<xml::Element>(name, ListText(), ListXmlType()));
    return true;
}

int SetAttributeData::GetSetSize() const { return static_cast<int>(elements_.size()); }

void SetAttributeData::GetSetElements(std::vector<AttributeDataKey>& out) const {
    if (elements_.empty()) return;
    out.reserve(out.size() + elements_.size());
    out.insert(out.end(), elements_.begin(), elements_.end());
}

bool SetAttributeData::SetContains(const AttributeDataKey& key) const { return elements_.count(key) != 0; }
void SetAttributeData::ClearSet() { elements_.clear(); }
void SetAttributeData::RemoveFromSet(const AttributeDataKey& key) { elements_.erase(key); }
void SetAttributeData::AddToSet(const AttributeDataKey& key) { elements_.insert(key); }

void SetAttributeData::AddToSetWithValue(const AttributeDataKey& key, const AttributeData& value) {
    if (value.IsValid()) AddToSet(key);
}

const AttributeData& SetAttributeData::GetSetValue(const AttributeDataKey&) const { return ElementValue(); }

void SetAttributeData::ForEachSetElement(std::function<void(const AttributeDataKey&)> fn) const {
    for (const AttributeDataKey& key : elements_) fn(key);
}

void SetAttributeData::ForEachSetElementWithValue(
    std::function<void(const AttributeDataKey&, const AttributeData&)> fn) const {
    for (const AttributeDataKey& key : elements_) fn(key, ElementValue());
}

// ---------------------------------------------------------------- GlobalIDSetAttributeData

GlobalIDSetAttributeData::~GlobalIDSetAttributeData() = default;

int GlobalIDSetAttributeData::GetDataType() const { return DataTypeSetGlobalID; }

bool GlobalIDSetAttributeData::IsValid() const {
    for (const AttributeDataKey& key : elements_) {
        if (!key.GetValue().IsValid()) return false;
    }
    return true;
}

std::unique_ptr<AttributeData> GlobalIDSetAttributeData::Clone() const {
    return std::make_unique<GlobalIDSetAttributeData>(*this);
}

bool GlobalIDSetAttributeData::HasObjectReferences() const { return true; }

void GlobalIDSetAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& out) const {
    for (const AttributeDataKey& key : elements_) {
        const px::GlobalID& id = key.GetValue().GetGlobalIDRef();
        if (id.IsValid()) out.push_back({id, -1});
    }
}

void GlobalIDSetAttributeData::RemoveObjectReference(const px::GlobalID& id, const std::vector<int>&) {
    elements_.erase(AttributeDataKey(GlobalIDAttributeData(id)));
}

void GlobalIDSetAttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                                      const std::vector<std::vector<int>>&) {
    for (const px::GlobalID& id : ids) elements_.erase(AttributeDataKey(GlobalIDAttributeData(id)));
}

void GlobalIDSetAttributeData::GetVectorGlobalID(std::vector<px::GlobalID>& out) const {
    out.reserve(out.size() + elements_.size());
    for (const AttributeDataKey& key : elements_) out.push_back(key.GetValue().GetGlobalIDRef());
}

std::vector<px::GlobalID> GlobalIDSetAttributeData::GetVectorGlobalID() const {
    std::vector<px::GlobalID> out;
    GetVectorGlobalID(out);
    return out;
}

void GlobalIDSetAttributeData::SetVectorGlobalID(const std::vector<px::GlobalID>& values) {
    ClearSet();
    for (const px::GlobalID& id : values) elements_.insert(AttributeDataKey(std::make_unique<GlobalIDAttributeData>(id)));
}

void GlobalIDSetAttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) {
    SetVectorGlobalID(value.GetGlobalIDs());
}

std::unique_ptr<AttributeData> GlobalIDSetAttributeData::MakeElement() const {
    return std::make_unique<GlobalIDAttributeData>();
}

std::string GlobalIDSetAttributeData::ListText() const { return GlobalIDListText(GetVectorGlobalID()); }
int GlobalIDSetAttributeData::ListXmlType() const { return xml::TextType; }

void GlobalIDSetAttributeData::ReadListText(std::string_view text) {
    std::vector<px::GlobalID> ids;
    ReadGlobalIDListText(text, ids);
    SetVectorGlobalID(ids);
}

// ---------------------------------------------------------------- IntSetAttributeData

IntSetAttributeData::~IntSetAttributeData() = default;

int IntSetAttributeData::GetDataType() const { return DataTypeSetInt; }

std::unique_ptr<AttributeData> IntSetAttributeData::Clone() const {
    return std::make_unique<IntSetAttributeData>(*this);
}

void IntSetAttributeData::GetVectorInt(std::vector<int>& out) const {
    out.reserve(out.size() + elements_.size());
    for (const AttributeDataKey& key : elements_) out.push_back(key.GetValue().GetInt());
}

std::vector<int> IntSetAttributeData::GetVectorInt() const {
    std::vector<int> out;
    GetVectorInt(out);
    return out;
}

void IntSetAttributeData::SetVectorInt(const std::vector<int>& values) {
    ClearSet();
    for (const int v : values) elements_.insert(AttributeDataKey(std::make_unique<IntAttributeData>(v)));
}

std::unique_ptr<AttributeData> IntSetAttributeData::MakeElement() const { return std::make_unique<IntAttributeData>(); }
std::string IntSetAttributeData::ListText() const { return IntListText(GetVectorInt()); }
int IntSetAttributeData::ListXmlType() const { return xml::IntType; }

void IntSetAttributeData::ReadListText(std::string_view text) {
    std::vector<int> values;
    ReadIntListText(text, values);
    SetVectorInt(values);
}

// ---------------------------------------------------------------- StringSetAttributeData

StringSetAttributeData::~StringSetAttributeData() = default;

int StringSetAttributeData::GetDataType() const { return DataTypeSetString; }

std::unique_ptr<AttributeData> StringSetAttributeData::Clone() const {
    return std::make_unique<StringSetAttributeData>(*this);
}

void StringSetAttributeData::GetVectorString(std::vector<std::string>& out) const {
    out.reserve(out.size() + elements_.size());
    for (const AttributeDataKey& key : elements_) out.push_back(key.GetValue().GetString());
}

std::vector<std::string> StringSetAttributeData::GetVectorString() const {
    std::vector<std::string> out;
    GetVectorString(out);
    return out;
}

void StringSetAttributeData::SetVectorString(const std::vector<std::string>& values) {
    ClearSet();
    for (const std::string& v : values) {
        elements_.insert(AttributeDataKey(std::make_unique<StringAttributeData>(v)));
    }
}

std::unique_ptr<AttributeData> StringSetAttributeData::MakeElement() const {
    return std::make_unique<StringAttributeData>();
}
std::string StringSetAttributeData::ListText() const { return StringListText(GetVectorString()); }
int StringSetAttributeData::ListXmlType() const { return xml::TextType; }

void StringSetAttributeData::ReadListText(std::string_view text) {
    std::vector<std::string> values;
    ReadStringListText(text, values);
    SetVectorString(values);
}
