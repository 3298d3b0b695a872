#pragma once

#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumTableOf.h"
#include "core/EnumStringTable.h"

#include <memory>
#include <string>

// The work of EnumAttributeData<E>, given its table; shared by every
// instantiation so that the template stays thin.
namespace enumvalue {
// Child group `name` with "EnumString" (the key, text) and "EnumValue" (the
// number, integer). False, writing nothing, for a null group or an empty name.
bool Write(const EnumStringTable& table, int number, xml::Group* group, const std::string& name);
// The trimmed "EnumString" when the table lists it (case-sensitive), else
// "EnumValue" read as a decimal int, else -1. False, leaving number alone,
// for a null group or a missing or non-group child.
bool Read(const EnumStringTable& table, int& number, const xml::Group* group, const std::string& name);
// The translated display text; the key when it is empty.
std::string DisplayText(const EnumStringTable& table, int number);
}  // namespace enumvalue

// Code 5, like every enumeration value: one enumerator of E, held as its
// number (any int, listed or not). Files and comparisons use the key; an
// unlisted number has the table's default key. Copy carries the number over
// through the key; Clone keeps it as it is.
//
// The table is a copy of E's table, made once on first use and only read
// afterwards, so it is the same for every value and every thread.
template <class E>
class EnumAttributeData : public IntAttributeData {
public:
    EnumAttributeData() = default;
    explicit EnumAttributeData(int number) : IntAttributeData(number) {}
    ~EnumAttributeData() override = default;

    static const EnumStringTable& S_GetEnumTable() {
        static const EnumStringTable table(EnumTableOf<E>::Get());
        return table;
    }

    int GetDataType() const override { return DataTypeEnum; }
    // Same code and the same key text.
    bool Equals(const AttributeData& other) const override {
        return other.GetDataType() == DataTypeEnum && other.GetString() == GetString();
    }
    std::unique_ptr<AttributeData> Clone() const override { return std::make_unique<EnumAttributeData>(*this); }
    void Copy(const AttributeData& other) override { SetString(other.GetString()); }
    bool ReadFromXml(const xml::Group* group, const std::string& name) override {
        return enumvalue::Read(S_GetEnumTable(), value_, group, name);
    }
    bool WriteToXml(xml::Group* group, const std::string& name) const override {
        return enumvalue::Write(S_GetEnumTable(), value_, group, name);
    }
    std::string GetString() const override { return S_GetEnumTable().GetKey(value_); }
    std::string GetDisplayString() const override { return enumvalue::DisplayText(S_GetEnumTable(), value_); }
    // An unlisted key, the empty one too, gives the table's default value.
    void SetString(const std::string& key) override { value_ = S_GetEnumTable().GetValue(key); }
};
