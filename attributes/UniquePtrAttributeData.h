#pragma once

#include "attributes/AttributeData.h"

#include <memory>

// A value that owns at most one T (a polymorphic object with Clone and
// Equals) exclusively: copies clone it, so no two values share one. The
// derived kind gives the data type, Clone and the XML form.
//
// Member definitions are in UniquePtrAttributeDataImpl.h; each T is
// instantiated once, in the .cpp of its kind.
template <class T>
class UniquePtrAttributeData : public AttributeData {
public:
    UniquePtrAttributeData();
    // Holds a clone of value; none for null.
    explicit UniquePtrAttributeData(const T* value);
    UniquePtrAttributeData(const UniquePtrAttributeData& other);
    UniquePtrAttributeData& operator=(const UniquePtrAttributeData& other);
    ~UniquePtrAttributeData() override;

    // Same data type, and both hold nothing or both hold equal objects.
    bool Equals(const AttributeData& other) const override;
    // An object is held.
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    // From a value of the same data type: a clone of its object, or none.
    // Any other value changes nothing.
    void Copy(const AttributeData& other) override;
    bool IsSingleElement() const override;

    const T* GetHeld() const { return held_.get(); }
    // Replaces the held object by a clone of value (none for null).
    void SetHeld(const T* value);

protected:
    std::unique_ptr<T> held_;
};
