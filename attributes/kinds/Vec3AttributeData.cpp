#include "attributes/kinds/Vec3AttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "attributes/kinds/ValueText.h"

bool AttributeValueTraits<Vec3d>::Equal(const Vec3d& a, const Vec3d& b) { return a == b; }
std::string AttributeValueTraits<Vec3d>::ToText(const Vec3d& value) { return ToString<Vec3d>(value); }
std::string AttributeValueTraits<Vec3d>::ToXmlText(const Vec3d& value) { return ToString<Vec3d>(value, 6); }
Vec3d AttributeValueTraits<Vec3d>::FromText(std::string_view text, const Vec3d& fallback) {
    return FromStringOr<Vec3d>(text, fallback);
}

template class SingleElementAttributeData<Vec3d>;
template class SingleConvertableElementAttributeData<Vec3d>;

Vec3AttributeData::~Vec3AttributeData() = default;

std::unique_ptr<AttributeData> Vec3AttributeData::Clone() const { return std::make_unique<Vec3AttributeData>(*this); }
void Vec3AttributeData::Copy(const AttributeData& other) { value_ = other.GetVec3Ref(); }
const Vec3d& Vec3AttributeData::GetVec3Ref() const { return value_; }
Vec3d Vec3AttributeData::GetVec3() const { return value_; }
void Vec3AttributeData::SetVec3(const Vec3d& value) { value_ = value; }

bool Vec3AttributeData::ValueEquals(const Vec3d& a, const Vec3d& b) const {
    return (a - b).LengthSquared() < 1e-8;
}
