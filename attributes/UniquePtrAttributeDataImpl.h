#pragma once

// Member definitions of UniquePtrAttributeData<T>. Include only in the .cpp
// that instantiates T (template class UniquePtrAttributeData<T>;).

#include "attributes/UniquePtrAttributeData.h"

template <class T>
UniquePtrAttributeData<T>::UniquePtrAttributeData() = default;

template <class T>
UniquePtrAttributeData<T>::UniquePtrAttributeData(const T* value) : held_(value ? value->Clone() : nullptr) {}

template <class T>
UniquePtrAttributeData<T>::UniquePtrAttributeData(const UniquePtrAttributeData& other)
    : AttributeData(other), held_(other.held_ ? other.held_->Clone() : nullptr) {}

template <class T>
UniquePtrAttributeData<T>& UniquePtrAttributeData<T>::operator=(const UniquePtrAttributeData& other) {
    if (this != &other) SetHeld(other.held_.get());
    return *this;
}

template <class T>
UniquePtrAttributeData<T>::~UniquePtrAttributeData() = default;

template <class T>
bool UniquePtrAttributeData<T>::Equals(const AttributeData& other) const {
    if (other.GetDataType() != GetDataType()) return false;
    const auto* same = dynamic_cast<const UniquePtrAttributeData<T>*>(&other);
    if (same == nullptr) return false;
    if (!same->held_) return !held_;
    if (!held_) return false;
    return held_->Equals(*same->held_);
}

template <class T>
bool UniquePtrAttributeData<T>::IsValid() const {
    return held_ != nullptr;
}

template <class T>
bool UniquePtrAttributeData<T>::IsEmpty() const {
    return held_ == nullptr;
}

template <class T>
int UniquePtrAttributeData<T>::GetCount() const {
    return held_ ? 1 : 0;
}

template <class T>
void UniquePtrAttributeData<T>::Copy(const AttributeData& other) {
    if (other.GetDataType() != GetDataType()) return;
    const auto* same = dynamic_cast<const UniquePtrAttributeData<T>*>(&other);
    if (same != nullptr && same != this) SetHeld(same->held_.get());
}

template <class T>
bool UniquePtrAttributeData<T>::IsSingleElement() const {
    return true;
}

template <class T>
void UniquePtrAttributeData<T>::SetHeld(const T* value) {
    // Cloned before the old object goes, so value may be the held object.
    std::unique_ptr<T> copy = value ? value->Clone() : nullptr;
    held_ = std::move(copy);
}
