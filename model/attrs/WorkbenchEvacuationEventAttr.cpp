#include "model/attrs/WorkbenchEvacuationEventAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/VectorAttributeData.h"

PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, Exits, "AttrWorkbenchEvacuationEventExits", "ctxEvent", "Exits")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(WorkbenchEvacuationEventAttr, PreMovementDistribution,
                                       "AttrWorkbenchEvacuationEventPreMovementDistribution", "ctxEventWorkbench",
                                       "Pre-movement Wait")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(WorkbenchEvacuationEventAttr, TargetToken, "AttrWorkbenchEvacuationEventTargetToken",
                                "ctxEventWorkbench", "Token")
PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, TargetTokenEnabled, "AttrWorkbenchEvacuationEventTargetTokenEnabled",
                    "ctxEventWorkbench", "Token Enabled")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(WorkbenchEvacuationEventAttr, TargetZone, "AttrWorkbenchEvacuationEventTargetZone",
                                "ctxEvent", "Zone")
PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, TargetZoneEnabled, "AttrWorkbenchEvacuationEventTargetZoneEnabled",
                    "ctxEvent", "Zone Enabled")
