#include "math/ValueRange.h"

#include "core/EnumStringTable.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

const char* KeyOfType(int type) { return ValueRange::S_GetTypeTable().GetKey(type).c_str(); }

int TypeOfKey(const std::string& key) { return ValueRange::S_GetTypeTable().GetValue(key); }

float ReadEnd(const xml::Group& group, const char* name) {
    const xml::Element* element = group.GetElement(name);
    return element ? FromString<float>(element->GetValue(), -1.0f) : -1.0f;
}

}  // namespace

ValueRange::ValueRange(float minimum, float maximum) { SetBounded(minimum, maximum); }

const ValueRange& ValueRange::S_GetInvalid() {
    static const ValueRange invalid = [] {
        ValueRange r;
        r.type_ = ValueRangeInvalid;
        return r;
    }();
    return invalid;
}

const ValueRange& ValueRange::S_GetUnbounded() {
    static const ValueRange unbounded;
    return unbounded;
}

void ValueRange::SetBounded(float minimum, float maximum) {
    type_ = ValueRangeBounded;
    minimum_ = minimum > maximum ? 0.0f : minimum;
    if (minimum_ < 0) minimum_ = 0;
    maximum_ = minimum_ > maximum ? minimum_ : maximum;
}

void ValueRange::SetMinimum(float value) {
    if (type_ == ValueRangeBoundedMax || type_ == ValueRangeBounded) {
        SetBounded(value, maximum_);
    } else {
        minimum_ = value;
        type_ = ValueRangeBoundedMin;
    }
}

void ValueRange::SetMaximum(float value) {
    if (type_ == ValueRangeBoundedMin || type_ == ValueRangeBounded) {
        SetBounded(minimum_, value);
    } else {
        maximum_ = value;
        type_ = ValueRangeBoundedMax;
    }
}

void ValueRange::ResetBounds() {
    minimum_ = -1;
    maximum_ = -1;
}

bool ValueRange::Contains(float value) const {
    const bool aboveMinimum = !(minimum_ > value);
    const bool belowMaximum = value < maximum_ || std::isnan(value);
    switch (type_) {
        case ValueRangeBoundedMin:
            return aboveMinimum;
        case ValueRangeBoundedMax:
            return belowMaximum;
        case ValueRangeBounded:
            return aboveMinimum && belowMaximum;
        default:
            return true;
    }
}

bool ValueRange::operator==(const ValueRange& other) const {
    return type_ == other.type_ && minimum_ == other.minimum_ && maximum_ == other.maximum_;
}

bool ValueRange::ReadXml(const xml::Group* group) {
    ResetBounds();
    if (group == nullptr) return false;
    type_ = TypeOfKey(group->GetString("ValueRangeType", "ValueRangeBoundedMin"));
    minimum_ = ReadEnd(*group, "BoundedMin");
    maximum_ = ReadEnd(*group, "BoundedMax");
    return true;
}

bool ValueRange::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string(KeyOfType(type_))));
    group->AddElement(std::make_unique<xml::Element>("BoundedMin", static_cast<double>(minimum_)));
    group->AddElement(std::make_unique<xml::Element>("BoundedMax", static_cast<double>(maximum_)));
    return true;
}

const EnumStringTable& ValueRange::S_GetTypeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.AddWithDisplayName(ValueRangeInvalid, "ValueRangeInvalid", "Invalid");
        t.AddWithDisplayName(ValueRangeUnbounded, "ValueRangeUnbounded", "Unbounded");
        t.AddWithDisplayName(ValueRangeBounded, "ValueRangeBounded", "Bounded");
        t.AddWithDisplayName(ValueRangeBoundedMin, "ValueRangeBoundedMin", "Bounded Min");
        t.AddWithDisplayName(ValueRangeBoundedMax, "ValueRangeBoundedMax", "Bounded Max");
        t.SetDefaultValue(ValueRangeInvalid);
        t.SetDefaultKey("ValueRangeInvalid");
        return t;
    }();
    return table;
}
