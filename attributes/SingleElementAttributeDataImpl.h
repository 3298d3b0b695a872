#pragma once

// Member definitions of the single-value templates. Include only in the .cpp
// that instantiates a value type (template class ...<T>;).

#include "attributes/SingleElementAttributeData.h"
#include "core/XmlTree.h"

#include <memory>

template <class T>
SingleElementAttributeData<T>::SingleElementAttributeData() : value_() {}

template <class T>
SingleElementAttributeData<T>::SingleElementAttributeData(const T& value) : value_(value) {}

template <class T>
SingleElementAttributeData<T>::~SingleElementAttributeData() = default;

template <class T>
int SingleElementAttributeData<T>::GetDataType() const {
    return Traits::kDataType;
}

template <class T>
bool SingleElementAttributeData<T>::Equals(const AttributeData& other) const {
    if (other.GetDataType() != GetDataType()) return false;
    const auto* same = dynamic_cast<const SingleElementAttributeData<T>*>(&other);
    return same != nullptr && ValueEquals(value_, same->value_);
}

template <class T>
bool SingleElementAttributeData<T>::IsValid() const {
    return true;
}

template <class T>
bool SingleElementAttributeData<T>::IsEmpty() const {
    return false;
}

template <class T>
int SingleElementAttributeData<T>::GetCount() const {
    return IsEmpty() ? 0 : 1;
}

template <class T>
bool SingleElementAttributeData<T>::IsSingleElement() const {
    return true;
}

template <class T>
void SingleElementAttributeData<T>::GetVectorInt(std::vector<int>& out) const {
    out.push_back(this->GetInt());
}

template <class T>
std::vector<int> SingleElementAttributeData<T>::GetVectorInt() const {
    return {this->GetInt()};
}

template <class T>
void SingleElementAttributeData<T>::GetVectorDouble(std::vector<double>& out) const {
    out.push_back(this->GetDouble());
}

template <class T>
std::vector<double> SingleElementAttributeData<T>::GetVectorDouble() const {
    return {this->GetDouble()};
}

template <class T>
void SingleElementAttributeData<T>::GetVectorString(std::vector<std::string>& out) const {
    out.push_back(this->GetString());
}

template <class T>
std::vector<std::string> SingleElementAttributeData<T>::GetVectorString() const {
    return {this->GetString()};
}

template <class T>
void SingleElementAttributeData<T>::GetVectorGlobalID(std::vector<px::GlobalID>& out) const {
    out.push_back(this->GetGlobalID());
}

template <class T>
std::vector<px::GlobalID> SingleElementAttributeData<T>::GetVectorGlobalID() const {
    return {this->GetGlobalID()};
}

template <class T>
bool SingleElementAttributeData<T>::ValueEquals(const T& a, const T& b) const {
    return Traits::Equal(a, b);
}

template <class T>
SingleConvertableElementAttributeData<T>::SingleConvertableElementAttributeData() = default;

template <class T>
SingleConvertableElementAttributeData<T>::SingleConvertableElementAttributeData(const T& value)
    : SingleElementAttributeData<T>(value) {}

template <class T>
SingleConvertableElementAttributeData<T>::~SingleConvertableElementAttributeData() = default;

template <class T>
bool SingleConvertableElementAttributeData<T>::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    if (node == nullptr) return false;
    const xml::Element* element = node->AsElement();
    this->value_ = element != nullptr ? Traits::FromText(element->GetValue(), T()) : T();
    return true;
}

template <class T>
bool SingleConvertableElementAttributeData<T>::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    group->AddElement(std::make_unique<xml::Element>(name, Traits::ToXmlText(this->value_), Traits::kXmlType));
    return true;
}

template <class T>
std::string SingleConvertableElementAttributeData<T>::GetString() const {
    return Traits::ToText(this->value_);
}

template <class T>
void SingleConvertableElementAttributeData<T>::SetString(const std::string& value) {
    this->value_ = Traits::FromText(value, T());
}
