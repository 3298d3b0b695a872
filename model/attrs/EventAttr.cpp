#include "model/attrs/EventAttr.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(EventAttr, ActiveRange, "AttrEventTriggerRange", "ctxEvent", "Active Range")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(EventAttr, BirthAction, "AttrEventBirthAction", "ctxDefault", "Action")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(EventAttr, BirthProfile, "AttrEventBirthProfile", "ctxDefault", "Profile",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<5>>>>("Profiles")))
PX_DEFINE_ATTRIBUTE_DESCRIPTION(EventAttr, ColorScheme, "AttrEventColorScheme", "ctxEvent", "Colour Scheme")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, ColorType, "AttrEventColorType", "ctxEvent", "Colour Type",
                                 px::EventEnums::EventColorObjectEqual)
PX_DEFINE_ATTRIBUTE(EventAttr, CycleEnabled, "AttrEventCycleEnabled", "ctxEvent", "Cycle Enabled")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, CycleOffDuration, "AttrEventCycleOffDuration", "ctxEvent", "Cycle Off", 30)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, CycleOnDuration, "AttrEventCycleOnDuration", "ctxEvent", "Cycle On", 30)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, DemandType, "AttrEventDemandType", "ctxEvent", "Arrival Type",
                                 px::EventEnums::DemandDistribution)
PX_DEFINE_ATTRIBUTE(EventAttr, DemandWeightData, "AttrEventDemandWeightData", "ctxEvent", "Weighted Curve")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, DestinationAssignment, "AttrEventDestinationType", "ctxEvent",
                                 "Destination Type", px::DestinationAssigned)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(EventAttr, DurationDistribution, "AttrEventDurationDistribution", "ctxEvent",
                                       "Duration")
PX_DEFINE_ATTRIBUTE(EventAttr, PopulationByDestinationData, "AttrEventPopulationByDestination", "ctxEvent",
                    "Destination Table")
PX_DEFINE_ATTRIBUTE(EventAttr, PopulationByOriginData, "AttrEventPopulationByOrigin", "ctxEvent", "Origin Table")
PX_DEFINE_ATTRIBUTE(EventAttr, PopulationByOriginDestinationData, "AttrEventPopulationByOriginDestination", "ctxEvent",
                    "OD Matrix")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, PopulationCount, "AttrEventPopulationCount", "ctxEvent", "Agent Count", 100)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, PopulationCountByPortal, "AttrEventPopulationCountByPortal", "ctxEvent",
                                 "Agent Count by Portal", 1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, PopulationCountType, "AttrEventPopulationCountType", "ctxEvent",
                                 "Population Source", px::EventEnums::PopulationCountTotal)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(EventAttr, PopulationDistribution, "AttrEventPopulationDistribution", "ctxEvent",
                                       "Agent Distribution")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EventAttr, PopulationMultiplier, "AttrEventPopulationMultiplier", "ctxEvent",
                                 "Population Multiplier", 1.0)
PX_DEFINE_ATTRIBUTE(EventAttr, PopulationScheduleData, "AttrEventPopulationScheduleData", "ctxEvent", "Agent Schedule")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(EventAttr, StartTime, "AttrEventStartTime", "ctxEvent", "Start Time")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(EventAttr, StartTrigger, "AttrEventStartTrigger", "ctxEvent", "Start Trigger")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(EventAttr, WeightedDestinations, "AttrEventWeightedDestinations", "ctxEvent",
                                "Destinations",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsEither<IsPortalExit, IsGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>>("ExitPortals")))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(EventAttr, WeightedOrigins, "AttrEventWeightedOrigins", "ctxEvent", "Origins",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>("Portals")))
