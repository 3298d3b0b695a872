#pragma once

#include "attributes/AttributeData.h"
#include "attributes/AttributeValueTraits.h"

#include <string>
#include <vector>

// One value of T (AttributeValueTraits<T> describes T). Valid, never empty
// unless a kind says so, count 0 or 1, equal to a value of the same code
// whose held value ValueEquals this one, and seen as a one-element list
// through GetInt, GetDouble, GetString and GetGlobalID.
//
// Member definitions are in SingleElementAttributeDataImpl.h; each value
// type is instantiated once, in the .cpp of its kind.
template <class T>
class SingleElementAttributeData : public AttributeData {
public:
    using ValueType = T;
    using Traits = AttributeValueTraits<T>;

    SingleElementAttributeData();
    explicit SingleElementAttributeData(const T& value);
    ~SingleElementAttributeData() override;

    int GetDataType() const override;
    bool Equals(const AttributeData& other) const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    bool IsSingleElement() const override;

    void GetVectorInt(std::vector<int>& out) const override;
    std::vector<int> GetVectorInt() const override;
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDouble() const override;
    void GetVectorString(std::vector<std::string>& out) const override;
    std::vector<std::string> GetVectorString() const override;
    void GetVectorGlobalID(std::vector<px::GlobalID>& out) const override;
    std::vector<px::GlobalID> GetVectorGlobalID() const override;

    virtual bool ValueEquals(const T& a, const T& b) const;

    const T& GetHeldValue() const { return value_; }

protected:
    T value_;
};

// Adds the text form of T: GetString and SetString, and the XML value
// element (value text in "v", Traits::kXmlType in "t"; "t" is never read).
template <class T>
class SingleConvertableElementAttributeData : public SingleElementAttributeData<T> {
public:
    using Traits = AttributeValueTraits<T>;

    SingleConvertableElementAttributeData();
    explicit SingleConvertableElementAttributeData(const T& value);
    ~SingleConvertableElementAttributeData() override;

    // A child that is not a value element resets the value to T's default.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    std::string GetString() const override;
    // Unreadable text gives T's default.
    void SetString(const std::string& value) override;
};
