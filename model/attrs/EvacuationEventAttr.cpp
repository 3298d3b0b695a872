#include "model/attrs/EvacuationEventAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(EvacuationEventAttr, EvacuationZones, "AttrEvacuationEvacuationZones", "ctxEvacuate",
                                "Zones",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 0>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EvacuationEventAttr, NewJourney, "AttrEvacuationEventNewJourney", "ctxEvacuate",
                                 "New Journey", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(EvacuationEventAttr, PreMovementDistribution,
                                       "AttrEvacuationEventPreMovementDistribution", "ctxEvacuate", "Pre-movement Wait")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(EvacuationEventAttr, WaitStyle, "AttrEvacuationEventWaitStyle", "ctxEvacuate",
                                "Wait Style")
