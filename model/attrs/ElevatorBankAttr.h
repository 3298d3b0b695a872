#pragma once

#include "attributes/AttributeImpl.h"
#include "engine/servers/ElevatorDriverEnums.h"

// The attribute classes of elevator banks: members, served floors, control and
// the agent test. Four keys lack the usual prefix; files carry them so.
namespace ElevatorBankAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(AlternateRouteMembers, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(BaseMembers, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(DestinationFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorsOpenOnIdle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DriverType, EnumAttributeData<ElevatorDriverEnums::ElevatorDriverType>, Saved);
PX_ATTRIBUTE_DESCRIPTION(GateTest);
PX_ATTRIBUTE_WITH_DEFAULT(GateTestCost, DoubleAttributeData, Saved);
PX_ATTRIBUTE(GateTestEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(OrderedFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ReturnToRestOnIdle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SortType, EnumAttributeData<ElevatorDriverEnums::SortType>, Saved);

}  // namespace ElevatorBankAttr
