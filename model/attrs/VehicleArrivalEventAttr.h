#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/VehicleArrivalEventEnums.h"
#include "model/events/EventEnums.h"

// The attribute classes of vehicle arrivals: arrivals, through passengers,
// boarding and alighting. Four keys begin "AttrVehicleArrivalArrival"; files
// carry them so.
namespace VehicleArrivalEventAttr {

// Whether a count is given, and the count.
using ArrivalCountData = PairAttributeData<BoolAttributeData, IntAttributeData>;

PX_ATTRIBUTE_DESCRIPTION(AlightingAccessTest);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingAccessType, EnumAttributeData<VehicleArrivalEventEnums::GateAccessType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(AlightingAgentCount, DistributionAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(AlightingBirthAction);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(AlightingBirthProfile, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(AlightingColorScheme);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingColorType, EnumAttributeData<px::EventEnums::EventColorType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingDestinationAssignment, EnumAttributeData<px::DestinationAssignment>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(AlightingDestinations, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(AlightingOrigins, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingScheduleType, EnumAttributeData<VehicleArrivalEventEnums::ScheduleType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AlightingTime, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ArrivalCount, ArrivalCountData, Saved);
PX_ATTRIBUTE(ArrivalLookupData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(ArrivalScheduleData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ArrivalScheduleType, EnumAttributeData<VehicleArrivalEventEnums::ScheduleType>, Saved);
PX_ATTRIBUTE_DESCRIPTION(BoardingAccessTest);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingAccessType, EnumAttributeData<VehicleArrivalEventEnums::GateAccessType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingAgentCount, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingAgentCountByPortal, IntAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(BoardingBirthAction);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(BoardingBirthProfile, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(BoardingColorScheme);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingColorType, EnumAttributeData<px::EventEnums::EventColorType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingDemandType, EnumAttributeData<px::EventEnums::DemandType>, Saved);
PX_ATTRIBUTE(BoardingDemandWeightData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingDestinationAssignment, EnumAttributeData<px::DestinationAssignment>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(BoardingDuration, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE(BoardingPopulationByDestinationData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(BoardingPopulationByOriginData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(BoardingPopulationByOriginDestinationData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(BoardingPopulationScheduleData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingPopulationSource, EnumAttributeData<px::EventEnums::PopulationCountType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BoardingTime, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(BoardingWeightedDestinations, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(BoardingWeightedOrigins, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CarCapacity, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CarCapacityEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(CarDoors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(CarFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(DwellTime, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(Headway, DistributionAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ThroughPaxBirthAction);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ThroughPaxBirthProfile, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(ThroughPaxCapacityDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE(ThroughPaxCapacityDistributionEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ThroughPaxCapacityEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ThroughPaxColorScheme);
PX_ATTRIBUTE_WITH_DEFAULT(ThroughPaxColorType, EnumAttributeData<px::EventEnums::EventColorType>, Saved);
PX_ATTRIBUTE(ThroughPaxEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ThroughPaxInScene, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ThroughPaxOrigins, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ThroughPaxScheduleType, EnumAttributeData<VehicleArrivalEventEnums::ScheduleType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ThroughPaxTime, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(ThroughPaxVehicleDistribution, DistributionAttributeData, Saved);

}  // namespace VehicleArrivalEventAttr
