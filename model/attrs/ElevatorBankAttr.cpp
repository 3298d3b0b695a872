#include "model/attrs/ElevatorBankAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, AlternateRouteMembers, "AttrElevatorBankAlternateRouteMembers",
                                "ctxElevator", "Bypass Route")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, BaseMembers, "AttrElevatorBankBaseMembers", "ctxCollection",
                                "Members")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, DestinationFloors, "AttrElevatorBankDestinationFloors", "ctxElevator",
                                "Destination Floors")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, DoorsOpenOnIdle, "ElevatorBankAttrDoorsOpenOnIdle", "ctxElevator",
                                 "Doors Open at Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, DriverType, "AttrElevatorBankDriverType", "ctxElevator",
                                 "Control Type", ElevatorDriverEnums::ElevatorDriverCallAnswer)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, GateTest, "ElevatorBankGateTest", "ctxElevator", "Agent Test")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, GateTestCost, "ElevatorBankGateTestCost", "ctxElevator",
                                 "Agent Test Cost", 30.0)
PX_DEFINE_ATTRIBUTE(ElevatorBankAttr, GateTestEnabled, "ElevatorBankGateTestEnabled", "ctxElevator",
                    "Agent Test Enabled")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, OrderedFloors, "AttrElevatorBankOrderedFloors", "ctxElevator",
                                "Ordered Floors")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, ReturnToRestOnIdle, "AttrElevatorBankReturnToRestOnIdle",
                                 "ctxElevator", "Return to Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, SortType, "AttrElevatorBankSortType", "ctxElevator", "Sort Type",
                                 ElevatorDriverEnums::SortDescending)
