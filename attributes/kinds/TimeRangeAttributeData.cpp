#include "attributes/kinds/TimeRangeAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "attributes/kinds/ValueText.h"
#include "core/XmlTree.h"

std::string AttributeValueTraits<TimeRange>::ToText(const TimeRange& value) { return ToString<TimeRange>(value); }
std::string AttributeValueTraits<TimeRange>::ToXmlText(const TimeRange& value) {
    return ToString<TimeRange>(value);
}
TimeRange AttributeValueTraits<TimeRange>::FromText(std::string_view text, const TimeRange& fallback) {
    return FromStringOr<TimeRange>(text, fallback);
}

template class SingleElementAttributeData<TimeRange>;
template class SingleConvertableElementAttributeData<TimeRange>;

TimeRangeAttributeData::~TimeRangeAttributeData() = default;

std::unique_ptr<AttributeData> TimeRangeAttributeData::Clone() const {
    return std::make_unique<TimeRangeAttributeData>(*this);
}

void TimeRangeAttributeData::Copy(const AttributeData& other) { value_ = other.GetTimeRange(); }

bool TimeRangeAttributeData::IsValid() const { return value_.GetType() != TimeRangeInvalid; }

bool TimeRangeAttributeData::IsEmpty() const { return value_.GetType() == TimeRangeInvalid; }

bool TimeRangeAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Group* child = group->GetGroup(name);
    if (child == nullptr) return false;
    return value_.ReadXml(child);
}

bool TimeRangeAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    xml::Group* child = group->AddGroup(name);
    if (child == nullptr) return false;
    value_.WriteXml(child);
    return true;
}

const TimeRange& TimeRangeAttributeData::GetTimeRangeRef() const { return value_; }
TimeRange TimeRangeAttributeData::GetTimeRange() const { return value_; }
void TimeRangeAttributeData::SetTimeRange(const TimeRange& value) { value_ = value; }
