#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of workbench evacuation events.
namespace WorkbenchEvacuationEventAttr {

PX_ATTRIBUTE(Exits, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(PreMovementDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TargetToken, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE(TargetTokenEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TargetZone, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE(TargetZoneEnabled, BoolAttributeData, Saved);

}  // namespace WorkbenchEvacuationEventAttr
