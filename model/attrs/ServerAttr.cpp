#include "model/attrs/ServerAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, AccessDefaultState, "AttrServerAccessDefaultState", "ctxServer",
                                 "Default Access State", ControllerEnums::CommandOpen)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, AccessPreferredEnabled, "AttrServerAccessPreferredEnabled", "ctxServer",
                                 "Preferred Access Enabled", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerAttr, AccessPreferredTest, "AttrServerAccessPreferredTest", "ctxServer",
                                "Preferred Access")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, AccessRequiredEnabled, "AttrServerAccessRequiredEnabled", "ctxServer",
                                 "Required Access Enabled", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerAttr, AccessRequiredTest, "AttrServerAccessRequiredTest", "ctxServer",
                                "Required Access")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerAttr, ActionProcessed, "AttrServerActionProcessed", "ctxServer",
                                "Processed Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerAttr, ApproachWaitStyle, "AttrServerApproachWaitStyle", "ctxServer", "Wait Style")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityAgentRadius, "AttrServerCapacityAgentRadius", "ctxServer",
                                 "Agent Radius", 0.25)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityCount, "AttrServerCapacityCount", "ctxServer", "Capacity", 1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityCountFromGeometry, "AttrServerCapacityCountFromGeometry",
                                 "ctxServer", "Capacity", 1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityEnabled, "AttrServerCapacityEnabled", "ctxServer",
                                 "Capacity Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityIsAuto, "AttrServerCapacityIsAuto", "ctxServer",
                                 "Capacity Is Auto", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, ContactTimeEnabled, "AttrServerContactTimeEnabled", "ctxServer",
                                 "Contact Time Enabled", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerAttr, ContactTimeScheme, "AttrServerContactTimeScheme", "ctxServer",
                                "Contact Times")
PX_DEFINE_ATTRIBUTE(ServerAttr, EntranceFloor, "AttrServerEntranceFloor", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(ServerAttr, ExitFloor, "AttrServerExitFloor", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(ServerAttr, Floor, "AttrServerFloor", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, HoldDefaultState, "AttrServerHoldDefaultState", "ctxServer",
                                 "Default Hold State", ControllerEnums::CommandOpen)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, ProcessorCapacityCount, "AttrServerProcessorCapacityCount", "ctxServer",
                                 "Processor Capacity", 1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, ProcessorCapacityType, "AttrServerProcessorCapacityType", "ctxServer",
                                 "Processor Capacity Type", px::ServerEnums::ServerProcessorCountSingle)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ServerAttr, SinkDispatch, "AttrServerSinkDispatch", "ctxServer", "Sink Dispatch",
                                       std::make_shared<IsObjectOfType<10>>())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ServerAttr, SourceDispatch, "AttrServerSourceDispatch", "ctxServer",
                                       "Source Dispatch", std::make_shared<IsObjectOfType<10>>())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, TargetType, "AttrServerTargetType", "ctxServer", "Target Type",
                                 px::ServerEnums::ServerTargetLineStart)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, TravelType, "AttrServerTravelType", "ctxServer", "Travel Type",
                                 px::ServerEnums::ServerTravelStandardWalk)
