#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of avatar definitions.
namespace AvatarActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(IdleCycleTime, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IsCustom, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(NeckHeight, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PresetID, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PresetName, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(WalkingCycleDistance, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(WalkingCycleTime, DoubleAttributeData, Saved);

}  // namespace AvatarActorAttr
