#include "model/attrs/ActionEventAttr.h"

#include "attributes/BoolAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ActionEventAttr, Action, "AttrActionEventAction", "ctxDefault", "Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ActionEventAttr, TargetTest, "AttrActionEventTargetTest", "ctxBroadcast", "Agent Test")
PX_DEFINE_ATTRIBUTE(ActionEventAttr, TargetTestEnabled, "AttrActionEventTargetTestEnabled", "ctxBroadcast",
                    "Agent Test Enabled")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ActionEventAttr, TargetZone, "AttrActionEventTargetZone", "ctxBroadcast", "Zone")
PX_DEFINE_ATTRIBUTE(ActionEventAttr, TargetZoneEnabled, "AttrActionEventTargetZoneEnabled", "ctxBroadcast",
                    "Zone Enabled")
