#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of stairs, escalators and ramps.
namespace VerticalCEActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(RiseAngleDegree, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(RiseAngleUseCustom, BoolAttributeData, Saved);

}  // namespace VerticalCEActorAttr
