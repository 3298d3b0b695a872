#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of broadcast events: the action and the agents it
// reaches.
namespace ActionEventAttr {

PX_ATTRIBUTE_DESCRIPTION(Action);
PX_ATTRIBUTE_DESCRIPTION(TargetTest);
PX_ATTRIBUTE(TargetTestEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TargetZone, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE(TargetZoneEnabled, BoolAttributeData, Saved);

}  // namespace ActionEventAttr
