#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/CirculateEventEnums.h"

// The attribute classes of circulate events: how long agents circulate, and
// where and how they wait.
namespace CirculateEventAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(CirculatePortals, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(CirculateWaitDistributionScheme);
PX_ATTRIBUTE_WITH_DEFAULT(CirculateWaitOnStart, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(CirculateWaitStyle);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(LifetimeCountDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(LifetimeDurationDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(LifetimeEndTime);
PX_ATTRIBUTE_WITH_DEFAULT(LifetimeType, EnumAttributeData<CirculateEventEnums::LifetimeType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LifetimeWaitAfterCount, BoolAttributeData, Saved);

}  // namespace CirculateEventAttr
