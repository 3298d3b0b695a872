#include "attributes/kinds/DateAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"

std::string AttributeValueTraits<Date>::ToText(const Date& value) {
    // Date drops the milliseconds and answers "" for 0.
    return value.ToString(DateAttributeData::kTextFormat);
}

Date AttributeValueTraits<Date>::FromText(std::string_view text, const Date& fallback) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return fallback;  // empty or blanks only
    const std::size_t last = text.find_last_not_of(' ');
    Date date;
    date.SetFromString(DateAttributeData::kTextFormat, text.substr(first, last - first + 1));
    return date;
}

template class SingleElementAttributeData<Date>;
template class SingleConvertableElementAttributeData<Date>;

DateAttributeData::~DateAttributeData() = default;

bool DateAttributeData::IsValid() const { return value_.GetMilliseconds() != 0; }

bool DateAttributeData::IsEmpty() const { return value_.GetMilliseconds() == 0; }

std::unique_ptr<AttributeData> DateAttributeData::Clone() const { return std::make_unique<DateAttributeData>(*this); }

void DateAttributeData::Copy(const AttributeData& other) {
    value_ = other.GetDataType() == DataTypeDate ? other.GetDate() : Date();
}

bool DateAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    const xml::Element* element = node != nullptr ? node->AsElement() : nullptr;
    if (element == nullptr) return false;
    value_ = Traits::FromText(element->GetValue(), Date());
    return true;
}

Date DateAttributeData::GetDate() const { return value_; }

void DateAttributeData::SetDate(const Date& value) { value_ = value; }
