#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"

// The attribute classes of cordons.
namespace CordonActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(DirectionType, EnumAttributeData<CordonEnums::CordonDirectionType>, Saved);
PX_ATTRIBUTE(InvertDirection, BoolAttributeData, Saved);

}  // namespace CordonActorAttr
