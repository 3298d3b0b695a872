#include "model/attrs/VehicleArrivalEventAttr.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, AlightingAccessTest,
                                "AttrVehicleArrivalEventAlightingAccessTest", "ctxVehicle", "Alighting Access Test")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingAccessType,
                                 "AttrVehicleArrivalEventAlightingAccessType", "ctxVehicle", "Alighting Access Type",
                                 VehicleArrivalEventEnums::GateAccessAll)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, AlightingAgentCount,
                                       "AttrVehicleArrivalEventAlightingAgentCount", "ctxVehicle",
                                       "Alighting Agent Count")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, AlightingBirthAction,
                                "AttrVehicleArrivalEventAlightingBirthAction", "ctxVehicle", "Alighting Action")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, AlightingBirthProfile,
                                "AttrVehicleArrivalEventAlightingBirthProfile", "ctxVehicle", "Alighting Profile",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<5>>>>("Profiles")))
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, AlightingColorScheme,
                                "AttrVehicleArrivalEventAlightingColorScheme", "ctxVehicle", "Alighting Colour Scheme")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingColorType,
                                 "AttrVehicleArrivalEventAlightingColorType", "ctxVehicle", "Alighting Colour Type",
                                 px::EventEnums::EventColorObjectDarker)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingDestinationAssignment,
                                 "AttrVehicleArrivalEventAlightingDestinationType", "ctxVehicle",
                                 "Alighting Destination Type", px::DestinationAssigned)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, AlightingDestinations,
                                "AttrVehicleArrivalEventAlightingDestinations", "ctxVehicle", "Alighting Destinations",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsEither<IsPortalExit, IsGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>>("ExitPortals")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingEnabled, "AttrVehicleArrivalEventAlightingEnabled",
                                 "ctxVehicle", "Alighting Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, AlightingOrigins, "AttrVehicleArrivalEventAlightingOrigins",
                                "ctxVehicle", "Alighting Origins",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>("Portals")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingScheduleType,
                                 "AttrVehicleArrivalEventAlightingScheduleType", "ctxVehicle",
                                 "Alighting Schedule Type", VehicleArrivalEventEnums::ScheduleRandom)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, AlightingTime, "AttrVehicleArrivalEventAlightingTime",
                                 "ctxVehicle", "Alighting Pre-Arrival Time", 10)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ArrivalCount, "AttrVehicleArrivalArrivalCount", "ctxVehicle",
                                 "Arrival Count", BoolAttributeData(false), IntAttributeData(5))
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, ArrivalLookupData, "AttrVehicleArrivalArrivalLookupData", "ctxVehicle",
                    "Arrival Lookup")
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, ArrivalScheduleData, "AttrVehicleArrivalArrivalScheduleData", "ctxVehicle",
                    "Arrival Schedule")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ArrivalScheduleType, "AttrVehicleArrivalArrivalScheduleType",
                                 "ctxVehicle", "Arrival Type", VehicleArrivalEventEnums::ScheduleRandom)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, BoardingAccessTest,
                                "AttrVehicleArrivalEventBoardingAccessTest", "ctxVehicle", "Boarding Access Test")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingAccessType,
                                 "AttrVehicleArrivalEventBoardingAccessType", "ctxVehicle", "Boarding Access Type",
                                 VehicleArrivalEventEnums::GateAccessAll)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingAgentCount,
                                 "AttrVehicleArrivalEventBoardingAgentCount", "ctxVehicle", "Boarding Agent Count", 100)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingAgentCountByPortal,
                                 "AttrVehicleArrivalEventBoardingAgentCountByPortal", "ctxVehicle",
                                 "Boarding Agent Count by Portal", 1)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, BoardingBirthAction,
                                "AttrVehicleArrivalEventBoardingBirthAction", "ctxVehicle", "Boarding Action")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, BoardingBirthProfile,
                                "AttrVehicleArrivalEventBoardingBirthProfile", "ctxVehicle", "Boarding Profile",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<5>>>>("Profiles")))
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, BoardingColorScheme,
                                "AttrVehicleArrivalEventBoardingColorScheme", "ctxVehicle", "Boarding Colour Scheme")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingColorType, "AttrVehicleArrivalEventBoardingColorType",
                                 "ctxVehicle", "Boarding Colour Type", px::EventEnums::EventColorObjectLighter)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingDemandType,
                                 "AttrVehicleArrivalEventBoardingDemandType", "ctxVehicle", "Boarding Arrival Type",
                                 px::EventEnums::DemandDistribution)
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, BoardingDemandWeightData,
                    "AttrVehicleArrivalEventBoardingDemandWeightData", "ctxVehicle", "Boarding Weighted Curve")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingDestinationAssignment,
                                 "AttrVehicleArrivalEventBoardingDestinationType", "ctxVehicle",
                                 "Boarding Destination Type", px::DestinationLowestCost)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, BoardingDuration,
                                       "AttrVehicleArrivalEventBoardingDuration", "ctxVehicle", "Boarding Duration")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingEnabled, "AttrVehicleArrivalEventBoardingEnabled",
                                 "ctxVehicle", "Boarding Enabled", false)
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, BoardingPopulationByDestinationData,
                    "AttrVehicleArrivalEventBoardingPopulationByDestination", "ctxVehicle",
                    "Boarding Destination Table")
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, BoardingPopulationByOriginData,
                    "AttrVehicleArrivalEventBoardingPopulationByOrigin", "ctxVehicle", "Boarding Origin Table")
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, BoardingPopulationByOriginDestinationData,
                    "AttrVehicleArrivalEventBoardingPopulationByOriginDestination", "ctxVehicle", "Boarding OD Matrix")
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, BoardingPopulationScheduleData,
                    "AttrVehicleArrivalEventBoardingPopulationScheduleData", "ctxVehicle", "Boarding Agent Schedule")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingPopulationSource,
                                 "AttrVehicleArrivalEventBoardingPopulationSource", "ctxVehicle", "Population Source",
                                 px::EventEnums::PopulationCountTotal)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, BoardingTime, "AttrVehicleArrivalEventBoardingTime",
                                 "ctxVehicle", "Boarding Pre-Arrival Time", 300)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, BoardingWeightedDestinations,
                                "AttrVehicleArrivalEventBoardingWeightedDestinations", "ctxVehicle",
                                "Boarding Destinations",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsEither<IsPortalExit, IsGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>>("ExitPortals")))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, BoardingWeightedOrigins,
                                "AttrVehicleArrivalEventBoardingWeightedOrigins", "ctxVehicle", "Boarding Origins",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>("Portals")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, CarCapacity, "AttrVehicleArrivalEventCarCapacity",
                                 "ctxVehicle", "Capacity", 50)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, CarCapacityEnabled,
                                 "AttrVehicleArrivalEventCarCapacityEnabled", "ctxVehicle", "Has Capacity", false)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, CarDoors, "AttrVehicleArrivalEventCarDoors", "ctxVehicle",
                                "Vehicle Doors",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsGate>>>("Gates")))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, CarFloors, "AttrVehicleArrivalEventCarFloors", "ctxVehicle",
                                "Vehicle Floors",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 2>>>>("Floors")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, DwellTime, "AttrVehicleArrivalEventDwellTime",
                                       "ctxVehicle", "Dwell Time")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, Headway, "AttrVehicleArrivalEventHeadway", "ctxVehicle",
                                       "Headway")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, ThroughPaxBirthAction,
                                "AttrVehicleArrivalEventThroughPaxBirthAction", "ctxVehicle", "Through Pax Action")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, ThroughPaxBirthProfile,
                                "AttrVehicleArrivalEventThroughPaxBirthProfile", "ctxVehicle", "Through Pax Profile",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<5>>>>("Profiles")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, ThroughPaxCapacityDistribution,
                                       "AttrVehicleArrivalEventThroughPaxCapacityDistribution", "ctxVehicle",
                                       "Through Pax Capacity Distribution")
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, ThroughPaxCapacityDistributionEnabled,
                    "AttrVehicleArrivalEventThroughPaxCapacityDistributionEnabled", "ctxVehicle",
                    "Through Pax Capacity")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ThroughPaxCapacityEnabled,
                                 "AttrVehicleArrivalEventThroughPaxCapacityEnabled", "ctxVehicle",
                                 "Through Pax Demand Type", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(VehicleArrivalEventAttr, ThroughPaxColorScheme,
                                "AttrVehicleArrivalEventThroughPaxColorScheme", "ctxVehicle",
                                "Through Pax Colour Scheme")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ThroughPaxColorType,
                                 "AttrVehicleArrivalEventThroughPaxColorType", "ctxVehicle", "Through Pax Colour Type",
                                 px::EventEnums::EventColorObjectEqual)
PX_DEFINE_ATTRIBUTE(VehicleArrivalEventAttr, ThroughPaxEnabled, "AttrVehicleArrivalEventThroughPaxEnabled",
                    "ctxVehicle", "Through Pax Enabled")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ThroughPaxInScene, "AttrVehicleArrivalEventThroughPaxInScene",
                                 "ctxVehicle", "Through Pax Shown", false)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(VehicleArrivalEventAttr, ThroughPaxOrigins, "AttrVehicleArrivalEventThroughPaxOrigins",
                                "ctxVehicle", "Through Pax Origins",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>>("Portals")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ThroughPaxScheduleType,
                                 "AttrVehicleArrivalEventThroughPaxScheduleType", "ctxVehicle",
                                 "Through Pax Schedule Type", VehicleArrivalEventEnums::ScheduleRandom)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VehicleArrivalEventAttr, ThroughPaxTime, "AttrVehicleArrivalEventThroughPaxTime",
                                 "ctxVehicle", "Through Pax Pre-Arrival Time", 0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(VehicleArrivalEventAttr, ThroughPaxVehicleDistribution,
                                       "AttrVehicleArrivalEventThroughPaxVehicleDistribution", "ctxVehicle",
                                       "Through Pax Distribution")
