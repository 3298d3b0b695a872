#include "model/attrs/NetworkActorAttr.h"

#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkActorAttr, DistanceCost, "AttrNetworkActorDistanceCost", "ctxSceneObject",
                                 "Distance Cost", 0.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkActorAttr, QueueCostFactor, "AttrNetworkActorQueueCostFactor", "ctxSceneObject",
                                 "Queue Cost", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(NetworkActorAttr, ZonesAsPrimaryMember, "AttrNetworkZonesAsPrimaryMember",
                                       "ctxSceneObject", "Zone Membership",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 0>>()))
PX_DEFINE_ATTRIBUTE(NetworkActorAttr, ZonesAsSecondaryMember, "AttrNetworkZonesAsSecondaryMember", "ctxSceneObject",
                    "Zone Membership")
