#include "model/attrs/ElevatorBankAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorBankAttr, AlternateRouteMembers, "AttrElevatorBankAlternateRouteMembers",
                                "ctxElevator", "Bypass Route",
                                       (std::make_shared<IsObjectOrGroupMatching<IsNetworkActor>>()))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorBankAttr, BaseMembers, "AttrElevatorBankBaseMembers", "ctxCollection",
                                "Members",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<0, 24>>()))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorBankAttr, DestinationFloors, "AttrElevatorBankDestinationFloors", "ctxElevator",
                                "Destination Floors",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 2>>>>("Floors")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, DoorsOpenOnIdle, "ElevatorBankAttrDoorsOpenOnIdle", "ctxElevator",
                                 "Doors Open at Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, DriverType, "AttrElevatorBankDriverType", "ctxElevator",
                                 "Control Type", ElevatorDriverEnums::ElevatorDriverCallAnswer)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorBankAttr, GateTest, "ElevatorBankGateTest", "ctxElevator", "Agent Test")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, GateTestCost, "ElevatorBankGateTestCost", "ctxElevator",
                                 "Agent Test Cost", 30.0)
PX_DEFINE_ATTRIBUTE(ElevatorBankAttr, GateTestEnabled, "ElevatorBankGateTestEnabled", "ctxElevator",
                    "Agent Test Enabled")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorBankAttr, OrderedFloors, "AttrElevatorBankOrderedFloors", "ctxElevator",
                                "Ordered Floors",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 2>>>>("Floors")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, ReturnToRestOnIdle, "AttrElevatorBankReturnToRestOnIdle",
                                 "ctxElevator", "Return to Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorBankAttr, SortType, "AttrElevatorBankSortType", "ctxElevator", "Sort Type",
                                 ElevatorDriverEnums::SortDescending)
