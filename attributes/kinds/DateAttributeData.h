#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "math/Date.h"

#include <string>
#include <string_view>

// Dates compare exactly and are written as local time to the second,
// "%Y-%m-%d %H:%M:%S"; the date 0 (no date) is the empty text.
template <>
struct AttributeValueTraits<Date> {
    static constexpr int kDataType = 13;
    static constexpr int kXmlType = 3;
    static bool Equal(const Date& a, const Date& b) { return a == b; }
    static std::string ToText(const Date& value);
    static std::string ToXmlText(const Date& value) { return ToText(value); }
    // Empty or blank (' ') text gives fallback; otherwise the text without its
    // surrounding blanks is read as local time, and a text that does not read
    // as a date gives 0, not fallback.
    static Date FromText(std::string_view text, const Date& fallback);
};

extern template class SingleElementAttributeData<Date>;
extern template class SingleConvertableElementAttributeData<Date>;

// Code 13: a time stamp (the modification time of a file a timetable read),
// milliseconds since 1970 UTC. The date 0 means no date: such a value is
// empty and not valid.
class DateAttributeData : public SingleConvertableElementAttributeData<Date> {
public:
    static constexpr const char* kTextFormat = "%Y-%m-%d %H:%M:%S";

    DateAttributeData() = default;
    explicit DateAttributeData(const Date& value) : SingleConvertableElementAttributeData<Date>(value) {}
    ~DateAttributeData() override;

    bool IsValid() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // The other value's date when it is a date value, else 0.
    void Copy(const AttributeData& other) override;
    // False, the value unchanged, for a null group, an empty name or a group
    // without an element of that name; otherwise the element's text is read
    // (fallback 0).
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;

    Date GetDate() const override;
    void SetDate(const Date& value) override;
};
