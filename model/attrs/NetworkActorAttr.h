#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of the network actors: costs and zone membership.
namespace NetworkActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(DistanceCost, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(QueueCostFactor, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ZonesAsPrimaryMember, GlobalIDSetAttributeData, Saved);
PX_ATTRIBUTE(ZonesAsSecondaryMember, GlobalIDSetAttributeData, NotSaved);

}  // namespace NetworkActorAttr
