#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of evacuation events.
namespace EvacuationEventAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(EvacuationZones, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(NewJourney, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(PreMovementDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(WaitStyle);

}  // namespace EvacuationEventAttr
