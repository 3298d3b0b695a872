#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/events/EventEnums.h"

// The attribute classes shared by the events: start, activity, population,
// origins, destinations and colours. The object classes that carry them give
// some their own starting values.
namespace EventAttr {

PX_ATTRIBUTE_DESCRIPTION(ActiveRange);
PX_ATTRIBUTE_DESCRIPTION(BirthAction);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(BirthProfile, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ColorScheme);
PX_ATTRIBUTE_WITH_DEFAULT(ColorType, EnumAttributeData<px::EventEnums::EventColorType>, Saved);
PX_ATTRIBUTE(CycleEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CycleOffDuration, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CycleOnDuration, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DemandType, EnumAttributeData<px::EventEnums::DemandType>, Saved);
PX_ATTRIBUTE(DemandWeightData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DestinationAssignment, EnumAttributeData<px::DestinationAssignment>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(DurationDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE(PopulationByDestinationData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(PopulationByOriginData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(PopulationByOriginDestinationData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PopulationCount, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PopulationCountByPortal, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PopulationCountType, EnumAttributeData<px::EventEnums::PopulationCountType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(PopulationDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PopulationMultiplier, DoubleAttributeData, Saved);
PX_ATTRIBUTE(PopulationScheduleData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(StartTime);
PX_ATTRIBUTE_DESCRIPTION(StartTrigger);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(WeightedDestinations, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(WeightedOrigins, WeightedGlobalIDVectorAttributeData, Saved);

}  // namespace EventAttr
