#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "core/GlobalID.h"

#include <string>

// The values holding one integer, number, text or object identity. Every
// typed getter answers a converted value:
//   integer reading of a text: blanks stripped, a leading decimal integer,
//     else 0 ("12abc" 12, "4.7" 4, "x" 0);
//   number reading: the same with a floating-point number, else 0.0;
//   double to int: truncated toward zero, NaN and out of range -2147483648.
// XML: one value element; numbers with six decimals.

extern template class SingleElementAttributeData<int>;
extern template class SingleElementAttributeData<double>;
extern template class SingleElementAttributeData<std::string>;
extern template class SingleElementAttributeData<px::GlobalID>;
extern template class SingleConvertableElementAttributeData<int>;
extern template class SingleConvertableElementAttributeData<double>;
extern template class SingleConvertableElementAttributeData<px::GlobalID>;

// Code 2. Also the base of the enumeration values.
class IntAttributeData : public SingleConvertableElementAttributeData<int> {
public:
    IntAttributeData() = default;
    explicit IntAttributeData(int value) : SingleConvertableElementAttributeData<int>(value) {}
    ~IntAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool GetBool() const override;
    void SetBool(bool value) override;
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    void SetDouble(double value) override;
};

// Code 3. Values within 0.0001 are equal.
class DoubleAttributeData : public SingleConvertableElementAttributeData<double> {
public:
    DoubleAttributeData() = default;
    explicit DoubleAttributeData(double value) : SingleConvertableElementAttributeData<double>(value) {}
    ~DoubleAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    // At least 0.0001 from zero (NaN counts as true).
    bool GetBool() const override;
    void SetBool(bool value) override;
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    void SetDouble(double value) override;
    bool ValueEquals(const double& a, const double& b) const override;
};

// Code 4. Written as it is; read back without leading and trailing blanks.
class StringAttributeData : public SingleElementAttributeData<std::string> {
public:
    StringAttributeData() = default;
    explicit StringAttributeData(const std::string& value) : SingleElementAttributeData<std::string>(value) {}
    ~StringAttributeData() override;

    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    // The flag reading: true when the text holds a character outside
    // " 0oOfFaAlLsSeE".
    bool GetBool() const override;
    void SetBool(bool value) override;
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    // Six significant digits.
    void SetDouble(double value) override;
    const std::string& GetStringRef() const override;
    std::string GetString() const override;
    void SetString(const std::string& value) override;
};

// Code 11: a text carrying whole tables (timetable CSV files).
class BufferAttributeData : public StringAttributeData {
public:
    BufferAttributeData() = default;
    explicit BufferAttributeData(const std::string& value) : StringAttributeData(value) {}
    ~BufferAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
};

// Code 6: a reference to one project object; the null id means none. It
// always counts as an object-reference kind, also while null.
class GlobalIDAttributeData : public SingleConvertableElementAttributeData<px::GlobalID> {
public:
    GlobalIDAttributeData() = default;
    explicit GlobalIDAttributeData(const px::GlobalID& value)
        : SingleConvertableElementAttributeData<px::GlobalID>(value) {}
    ~GlobalIDAttributeData() override;

    bool IsValid() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool HasObjectReferences() const override;
    // {id, -1} unless null.
    void GetObjectReferences(std::vector<AttributeObjectReference>& out) const override;
    // Positions are not consulted.
    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;
    bool GetBool() const override;
    int GetInt() const override;
    double GetDouble() const override;
    const px::GlobalID& GetGlobalIDRef() const override;
    px::GlobalID GetGlobalID() const override;
    void SetGlobalID(const px::GlobalID& value) override;
    // Nothing while null.
    void GetVectorGlobalID(std::vector<px::GlobalID>& out) const override;
    std::vector<px::GlobalID> GetVectorGlobalID() const override;
};
