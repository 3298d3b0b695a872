#include "model/attrs/ActionEventAttr.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ActionEventAttr, Action, "AttrActionEventAction", "ctxDefault", "Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ActionEventAttr, TargetTest, "AttrActionEventTargetTest", "ctxBroadcast", "Agent Test")
PX_DEFINE_ATTRIBUTE(ActionEventAttr, TargetTestEnabled, "AttrActionEventTargetTestEnabled", "ctxBroadcast",
                    "Agent Test Enabled")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ActionEventAttr, TargetZone, "AttrActionEventTargetZone", "ctxBroadcast", "Zone",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 0>>()))
PX_DEFINE_ATTRIBUTE(ActionEventAttr, TargetZoneEnabled, "AttrActionEventTargetZoneEnabled", "ctxBroadcast",
                    "Zone Enabled")
