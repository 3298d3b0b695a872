#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "math/TimeRange.h"

// Ranges compare by their type and the ends the type uses; the text form is
// the range's own ("[00:00:00,00:15:00]").
template <>
struct AttributeValueTraits<TimeRange> {
    static constexpr int kDataType = 12;
    static constexpr int kXmlType = 3;
    static bool Equal(const TimeRange& a, const TimeRange& b) { return a == b; }
    static std::string ToText(const TimeRange& value);
    static std::string ToXmlText(const TimeRange& value);
    // Blank or malformed text gives fallback.
    static TimeRange FromText(std::string_view text, const TimeRange& fallback);
};

extern template class SingleElementAttributeData<TimeRange>;
extern template class SingleConvertableElementAttributeData<TimeRange>;

// Code 12: an interval of time (the project's simulated time, a query's
// window). Held in XML as a child group that the range writes itself
// ("TimeRangeType", "BoundedStartTime", "BoundedEndTime"); the value element
// form is never used. The default range is unbounded with both ends -1.
class TimeRangeAttributeData : public SingleConvertableElementAttributeData<TimeRange> {
public:
    TimeRangeAttributeData() = default;
    explicit TimeRangeAttributeData(const TimeRange& value)
        : SingleConvertableElementAttributeData<TimeRange>(value) {}
    ~TimeRangeAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    // The other value's range; a kind without one gives the default range.
    void Copy(const AttributeData& other) override;
    // Not valid, and empty, for an Invalid range.
    bool IsValid() const override;
    bool IsEmpty() const override;

    // False, keeping the value, for a null group, an empty name and a child
    // that is missing or no group; otherwise the range's own reading.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    // A new child group of that name (replacing one); false only for a null
    // group or an empty name.
    bool WriteToXml(xml::Group* group, const std::string& name) const override;

    const TimeRange& GetTimeRangeRef() const override;
    TimeRange GetTimeRange() const override;
    void SetTimeRange(const TimeRange& value) override;
};
