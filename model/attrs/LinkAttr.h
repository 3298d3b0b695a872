#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/LinkActorEnums.h"

// The attribute classes of links.
namespace LinkAttr {

PX_ATTRIBUTE_WITH_DEFAULT(GeometryType, EnumAttributeData<LinkActorEnums::GeometryType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Length, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Width, DoubleAttributeData, Saved);

}  // namespace LinkAttr
