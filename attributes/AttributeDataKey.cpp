#include "attributes/AttributeDataKey.h"

#include "attributes/AttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "core/StringUtils.h"

#include <string_view>

AttributeDataKey::AttributeDataKey(const AttributeData& value) : value_(value.Clone()) {}

AttributeDataKey::AttributeDataKey(std::unique_ptr<AttributeData> value)
    : value_(value ? std::move(value) : std::make_unique<EmptyAttributeData>()) {}

AttributeDataKey::AttributeDataKey(const AttributeDataKey& other) : value_(other.value_->Clone()) {}

AttributeDataKey::AttributeDataKey(AttributeDataKey&& other) noexcept = default;

AttributeDataKey& AttributeDataKey::operator=(const AttributeDataKey& other) {
    if (this != &other) value_ = other.value_->Clone();
    return *this;
}

AttributeDataKey& AttributeDataKey::operator=(AttributeDataKey&& other) noexcept = default;

AttributeDataKey::~AttributeDataKey() = default;

bool AttributeDataKey::operator==(const AttributeDataKey& other) const { return value_->Equals(*other.value_); }

std::uint64_t HashAttributeData(const AttributeData& value) {
    switch (value.GetDataType()) {
    case AttributeDataEnums::DataTypeUnknown: return 0;
    case AttributeDataEnums::DataTypeInt:
    case AttributeDataEnums::DataTypeEnum:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value.GetInt()));
    case AttributeDataEnums::DataTypeString: return Fnv1a64(value.GetStringRef());
    case AttributeDataEnums::DataTypeGlobalID: return value.GetGlobalIDRef().Hash();
    default: return Fnv1a64(value.GetString());
    }
}

std::size_t AttributeDataKeyHash::operator()(const AttributeDataKey& key) const {
    return static_cast<std::size_t>(HashAttributeData(key.GetValue()));
}
