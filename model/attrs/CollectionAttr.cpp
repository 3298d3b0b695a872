#include "model/attrs/CollectionAttr.h"

#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ObjectFilter.h"
#include "model/ObjectTypeFlags.h"

// Persistent objects (trait 7) that are not groups: a collection never
// holds another group.
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(CollectionAttr, BaseMembers, "AttrCollectionBaseMembers", "ctxCollection",
                                       "Members",
                                       (std::make_shared<IsBoth<HasTrait<7>, IsValidAndNot<IsObjectOfType<14>>>>()))
