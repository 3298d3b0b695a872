#include "model/attrs/WorkbenchEvacuationEventAttr.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/VectorAttributeData.h"

PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, Exits, "AttrWorkbenchEvacuationEventExits", "ctxEvent", "Exits")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(WorkbenchEvacuationEventAttr, PreMovementDistribution,
                                       "AttrWorkbenchEvacuationEventPreMovementDistribution", "ctxEventWorkbench",
                                       "Pre-movement Wait")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(WorkbenchEvacuationEventAttr, TargetToken, "AttrWorkbenchEvacuationEventTargetToken",
                                "ctxEventWorkbench", "Token",
                                       (std::make_shared<IsObjectOfType<3>>()))
PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, TargetTokenEnabled, "AttrWorkbenchEvacuationEventTargetTokenEnabled",
                    "ctxEventWorkbench", "Token Enabled")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(WorkbenchEvacuationEventAttr, TargetZone, "AttrWorkbenchEvacuationEventTargetZone",
                                "ctxEvent", "Zone",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 0>>()))
PX_DEFINE_ATTRIBUTE(WorkbenchEvacuationEventAttr, TargetZoneEnabled, "AttrWorkbenchEvacuationEventTargetZoneEnabled",
                    "ctxEvent", "Zone Enabled")
