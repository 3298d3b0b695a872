#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of route banks: their members.
namespace RouteBankAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(BaseMembers, GlobalIDVectorAttributeData, Saved);

}  // namespace RouteBankAttr
