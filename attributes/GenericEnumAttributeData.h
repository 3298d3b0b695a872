#pragma once

#include "attributes/SingleElementAttributeData.h"

#include <string>
#include <utility>

extern template class SingleElementAttributeData<std::pair<std::string, int>>;
extern template class SingleConvertableElementAttributeData<std::pair<std::string, int>>;

// Code 5: an enumeration value that carries its key text and its number
// without a table (what the kind factory makes for "DataTypeEnum"). Written
// as a group with the key in "EnumString" and the number in "EnumValue".
class GenericEnumAttributeData : public SingleConvertableElementAttributeData<std::pair<std::string, int>> {
public:
    GenericEnumAttributeData() = default;
    GenericEnumAttributeData(const std::string& key, int number)
        : SingleConvertableElementAttributeData<std::pair<std::string, int>>({key, number}) {}
    ~GenericEnumAttributeData() override;

    int GetDataType() const override;
    // Any enumeration value (code 5) with the same GetString.
    bool Equals(const AttributeData& other) const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // The number first, then the key (an empty key arrives as "[,n]").
    void Copy(const AttributeData& other) override;
    // Missing "EnumString" gives the empty key, missing "EnumValue" -1.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    bool GetBool() const override;
    void SetBool(bool value) override;
    int GetInt() const override;
    // The key stays.
    void SetInt(int value) override;
    double GetDouble() const override;
    // Truncated toward zero; NaN or out of range gives -2147483648.
    void SetDouble(double value) override;
    // The key, or "[key,number]" when the key is empty.
    std::string GetString() const override;
    // Sets the key; the number stays.
    void SetString(const std::string& value) override;
    // Both keys empty: the numbers; otherwise the keys alone.
    bool ValueEquals(const std::pair<std::string, int>& a, const std::pair<std::string, int>& b) const override;
};
