#include "attributes/VectorAttributeData.h"

#include "attributes/AttributeText.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// What differs between the four element types.
template <class T>
struct ListKind;

template <>
struct ListKind<int> {
    static constexpr int kDataType = AttributeDataEnums::DataTypeVectorInt;
    static constexpr int kXmlType = xml::IntType;
    static std::string Text(const std::vector<int>& v) { return IntListText(v); }
    static std::string XmlText(const std::vector<int>& v) { return IntListText(v); }
    static void Read(std::string_view text, std::vector<int>& out) { ReadIntListText(text, out); }
};

template <>
struct ListKind<double> {
    static constexpr int kDataType = AttributeDataEnums::DataTypeVectorDouble;
    static constexpr int kXmlType = xml::RealType;
    static std::string Text(const std::vector<double>& v) { return DoubleListShortText(v); }
    static std::string XmlText(const std::vector<double>& v) { return DoubleListXmlText(v); }
    static void Read(std::string_view text, std::vector<double>& out) { ReadDoubleListText(text, out); }
};

template <>
struct ListKind<std::string> {
    static constexpr int kDataType = AttributeDataEnums::DataTypeVectorString;
    static constexpr int kXmlType = xml::TextType;
    static std::string Text(const std::vector<std::string>& v) { return StringListText(v); }
    static std::string XmlText(const std::vector<std::string>& v) { return StringListText(v); }
    static void Read(std::string_view text, std::vector<std::string>& out) { ReadStringListText(text, out); }
};

template <>
struct ListKind<px::GlobalID> {
    static constexpr int kDataType = AttributeDataEnums::DataTypeVectorGlobalID;
    static constexpr int kXmlType = xml::TextType;
    static std::string Text(const std::vector<px::GlobalID>& v) { return GlobalIDListText(v); }
    static std::string XmlText(const std::vector<px::GlobalID>& v) { return GlobalIDListText(v); }
    static void Read(std::string_view text, std::vector<px::GlobalID>& out) { ReadGlobalIDListText(text, out); }
};

bool IsValidPosition(int position, std::size_t count) {
    return position >= 0 && static_cast<std::size_t>(position) < count;
}

void RemoveNullIds(std::vector<px::GlobalID>& ids) {
    ids.erase(std::remove(ids.begin(), ids.end(), px::GlobalID()), ids.end());
}

}  // namespace

// ---------------------------------------------------------------- VectorAttributeData<T>

template <class T>
VectorAttributeData<T>::VectorAttributeData() = default;

template <class T>
VectorAttributeData<T>::VectorAttributeData(const std::vector<T>& values) : values_(values) {}

template <class T>
VectorAttributeData<T>::~VectorAttributeData() = default;

template <class T>
int VectorAttributeData<T>::GetDataType() const {
    return ListKind<T>::kDataType;
}

template <class T>
bool VectorAttributeData<T>::Equals(const AttributeData& other) const {
    if (other.GetDataType() != GetDataType()) return false;
    const auto* same = dynamic_cast<const VectorAttributeData<T>*>(&other);
    if (same == nullptr || same->values_.size() != values_.size()) return false;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!ValueEquals(values_[i], same->values_[i])) return false;
    }
    return true;
}

template <class T>
bool VectorAttributeData<T>::IsValid() const {
    return true;
}

template <class T>
bool VectorAttributeData<T>::IsEmpty() const {
    return values_.empty();
}

template <class T>
int VectorAttributeData<T>::GetCount() const {
    return static_cast<int>(values_.size());
}

template <class T>
bool VectorAttributeData<T>::IsVector() const {
    return true;
}

template <class T>
bool VectorAttributeData<T>::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    if (node == nullptr) return false;
    values_.clear();
    if (const xml::Element* element = node->AsElement()) ListKind<T>::Read(element->GetValue(), values_);
    return true;
}

template <class T>
bool VectorAttributeData<T>::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    group->AddElement(std::make_unique<xml::Element>(name, ListKind<T>::XmlText(values_), ListKind<T>::kXmlType));
    return true;
}

template <class T>
std::string VectorAttributeData<T>::GetString() const {
    return ListKind<T>::Text(values_);
}

template <class T>
void VectorAttributeData<T>::SetString(const std::string& value) {
    values_.clear();
    ListKind<T>::Read(value, values_);
}

template <class T>
bool VectorAttributeData<T>::ValueEquals(const T& a, const T& b) const {
    return a == b;
}

template class VectorAttributeData<int>;
template class VectorAttributeData<double>;
template class VectorAttributeData<std::string>;
template class VectorAttributeData<px::GlobalID>;

// ---------------------------------------------------------------- IntVectorAttributeData

IntVectorAttributeData::~IntVectorAttributeData() = default;

std::unique_ptr<AttributeData> IntVectorAttributeData::Clone() const {
    return std::make_unique<IntVectorAttributeData>(*this);
}
void IntVectorAttributeData::Copy(const AttributeData& other) { SetVectorInt(other.GetVectorInt()); }
const std::vector<int>& IntVectorAttributeData::GetVectorIntRef() const { return values_; }
void IntVectorAttributeData::GetVectorInt(std::vector<int>& out) const {
    out.insert(out.end(), values_.begin(), values_.end());
}
std::vector<int> IntVectorAttributeData::GetVectorInt() const { return values_; }
void IntVectorAttributeData::SetVectorInt(const std::vector<int>& values) { values_ = values; }

// ---------------------------------------------------------------- DoubleVectorAttributeData

DoubleVectorAttributeData::~DoubleVectorAttributeData() = default;

std::unique_ptr<AttributeData> DoubleVectorAttributeData::Clone() const {
    return std::make_unique<DoubleVectorAttributeData>(*this);
}
void DoubleVectorAttributeData::Copy(const AttributeData& other) { SetVectorDouble(other.GetVectorDouble()); }
const std::vector<double>& DoubleVectorAttributeData::GetVectorDoubleRef() const { return values_; }
void DoubleVectorAttributeData::GetVectorDouble(std::vector<double>& out) const {
    out.insert(out.end(), values_.begin(), values_.end());
}
std::vector<double> DoubleVectorAttributeData::GetVectorDouble() const { return values_; }
void DoubleVectorAttributeData::SetVectorDouble(const std::vector<double>& values) { values_ = values; }
bool DoubleVectorAttributeData::ValueEquals(const double& a, const double& b) const {
    return std::fabs(a - b) < 0.0001;
}

// ---------------------------------------------------------------- StringVectorAttributeData

StringVectorAttributeData::~StringVectorAttributeData() = default;

std::unique_ptr<AttributeData> StringVectorAttributeData::Clone() const {
    return std::make_unique<StringVectorAttributeData>(*this);
}
void StringVectorAttributeData::Copy(const AttributeData& other) { SetVectorString(other.GetVectorString()); }
const std::vector<std::string>& StringVectorAttributeData::GetVectorStringRef() const { return values_; }
void StringVectorAttributeData::GetVectorString(std::vector<std::string>& out) const {
    out.insert(out.end(), values_.begin(), values_.end());
}
std::vector<std::string> StringVectorAttributeData::GetVectorString() const { return values_; }
void StringVectorAttributeData::SetVectorString(const std::vector<std::string>& values) { values_ = values; }

// ---------------------------------------------------------------- GlobalIDVectorAttributeData

GlobalIDVectorAttributeData::~GlobalIDVectorAttributeData() = default;

std::unique_ptr<AttributeData> GlobalIDVectorAttributeData::Clone() const {
    return std::make_unique<GlobalIDVectorAttributeData>(*this);
}
void GlobalIDVectorAttributeData::Copy(const AttributeData& other) { SetVectorGlobalID(other.GetVectorGlobalID()); }
bool GlobalIDVectorAttributeData::HasObjectReferences() const { return true; }

void GlobalIDVectorAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& out) const {
    out.reserve(out.size() + values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) out.push_back({values_[i], static_cast<int>(i)});
}

void GlobalIDVectorAttributeData::RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) {
    if (positions.empty()) return;
    if (positions.size() == 1) {
        const int p = positions.front();
        if (IsValidPosition(p, values_.size()) && values_[p] == id) values_.erase(values_.begin() + p);
        return;
    }
    for (const int p : positions) {
        if (IsValidPosition(p, values_.size()) && values_[p] == id) values_[p] = px::GlobalID();
    }
    RemoveNullIds(values_);
}

void GlobalIDVectorAttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                                         const std::vector<std::vector<int>>& positions) {
    const std::size_t count = std::min(ids.size(), positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        for (const int p : positions[i]) {
            if (IsValidPosition(p, values_.size()) && values_[p] == ids[i]) values_[p] = px::GlobalID();
        }
    }
    RemoveNullIds(values_);
}

const std::vector<px::GlobalID>& GlobalIDVectorAttributeData::GetVectorGlobalIDRef() const { return values_; }
void GlobalIDVectorAttributeData::GetVectorGlobalID(std::vector<px::GlobalID>& out) const {
    out.insert(out.end(), values_.begin(), values_.end());
}
std::vector<px::GlobalID> GlobalIDVectorAttributeData::GetVectorGlobalID() const { return values_; }
void GlobalIDVectorAttributeData::SetVectorGlobalID(const std::vector<px::GlobalID>& values) { values_ = values; }

WeightedGlobalIDVector GlobalIDVectorAttributeData::GetWeightedGlobalIDVector() const {
    if (values_.empty()) return WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone);
    const std::vector<double> weights(values_.size(), 1.0 / static_cast<double>(values_.size()));
    return WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, values_, weights);
}

void GlobalIDVectorAttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) {
    SetVectorGlobalID(value.GetGlobalIDs());
}
