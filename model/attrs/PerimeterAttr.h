#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of perimeters: their members.
namespace PerimeterAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(BaseMembers, GlobalIDVectorAttributeData, Saved);

}  // namespace PerimeterAttr
