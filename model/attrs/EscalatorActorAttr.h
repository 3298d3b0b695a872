#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of escalators.
namespace EscalatorActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(TreadSpeed, DoubleAttributeData, Saved);

}  // namespace EscalatorActorAttr
