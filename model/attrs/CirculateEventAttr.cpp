#include "model/attrs/CirculateEventAttr.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(CirculateEventAttr, CirculatePortals, "AttrCirculateEventCirculatePortals",
                                "ctxCirculate", "Circulation Portals",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsEither<IsPortalExit, IsGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>>("ExitPortals")))
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CirculateEventAttr, CirculateWaitDistributionScheme,
                                "AttrCirculateEventCirculateWaitDistributionScheme", "ctxCirculate", "Wait Duration")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CirculateEventAttr, CirculateWaitOnStart, "AttrCirculateEventCirculateWaitOnStart",
                                 "ctxCirculate", "Wait At Start", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CirculateEventAttr, CirculateWaitStyle, "AttrCirculateEventCirculateWaitStyle",
                                "ctxCirculate", "Wait Style")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CirculateEventAttr, LifetimeCountDistribution,
                                       "AttrCirculateEventLifetimeCountDistribution", "ctxCirculate",
                                       "Count Distribution")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CirculateEventAttr, LifetimeDurationDistribution,
                                       "AttrCirculateEventLifetimeDurationDistribution", "ctxCirculate",
                                       "Circulate Duration")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CirculateEventAttr, LifetimeEndTime, "AttrCirculateEventLifetimeEndTime",
                                "ctxCirculate", "Circulate End Time")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CirculateEventAttr, LifetimeType, "AttrCirculateEventLifetimeType", "ctxCirculate",
                                 "Circulate Type", CirculateEventEnums::LifetimeForever)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CirculateEventAttr, LifetimeWaitAfterCount, "AttrCirculateEventLifetimeWaitAfterCount",
                                 "ctxCirculate", "Wait After Count", false)
