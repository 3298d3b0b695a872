#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of collections: their members, each with a weight.
namespace CollectionAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(BaseMembers, WeightedGlobalIDVectorAttributeData, Saved);

}  // namespace CollectionAttr
