#include "attributes/QuatAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "math/QuatText.h"

#include <locale>
#include <sstream>

bool AttributeValueTraits<Quat>::Equal(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

std::string AttributeValueTraits<Quat>::ToText(const Quat& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    QuatToString(value, out);
    return out.str();
}

std::string AttributeValueTraits<Quat>::ToXmlText(const Quat& value) { return QuatToStringPrecise(value, 6); }

Quat AttributeValueTraits<Quat>::FromText(std::string_view text, const Quat& fallback) {
    return QuatFromString(text, fallback);
}

template class SingleElementAttributeData<Quat>;
template class SingleConvertableElementAttributeData<Quat>;

QuatAttributeData::~QuatAttributeData() = default;

std::unique_ptr<AttributeData> QuatAttributeData::Clone() const { return std::make_unique<QuatAttributeData>(*this); }
void QuatAttributeData::Copy(const AttributeData& other) { SetQuat(other.GetQuatRef()); }
const Quat& QuatAttributeData::GetQuatRef() const { return value_; }
Quat QuatAttributeData::GetQuat() const { return value_; }
void QuatAttributeData::SetQuat(const Quat& value) { value_ = value; }
