#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/ControllerEnums.h"
#include "model/enums/ServerEnums.h"

// The attribute classes of servers: capacity, processors, access and dispatch.
namespace ServerAttr {

PX_ATTRIBUTE_WITH_DEFAULT(AccessDefaultState, EnumAttributeData<ControllerEnums::CommandType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AccessPreferredEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(AccessPreferredTest);
PX_ATTRIBUTE_WITH_DEFAULT(AccessRequiredEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(AccessRequiredTest);
PX_ATTRIBUTE_DESCRIPTION(ActionProcessed);
PX_ATTRIBUTE_DESCRIPTION(ApproachWaitStyle);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityAgentRadius, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityCount, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityCountFromGeometry, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityIsAuto, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ContactTimeEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ContactTimeScheme);
PX_ATTRIBUTE(EntranceFloor, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE(ExitFloor, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE(Floor, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(HoldDefaultState, EnumAttributeData<ControllerEnums::CommandType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ProcessorCapacityCount, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ProcessorCapacityType, EnumAttributeData<px::ServerEnums::ServerProcessorCountType>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(SinkDispatch, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(SourceDispatch, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TargetType, EnumAttributeData<px::ServerEnums::ServerTargetType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TravelType, EnumAttributeData<px::ServerEnums::ServerTravelType>, Saved);

}  // namespace ServerAttr
