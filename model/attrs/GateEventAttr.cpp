#include "model/attrs/GateEventAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(GateEventAttr, Direction, "AttrGateEventDirection", "ctxEventGate", "Direction",
                                 px::DirectionBidirectional)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(GateEventAttr, GateCommand, "AttrGateEventCommand", "ctxEventGate", "Command",
                                 ControllerEnums::CommandOpen)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(GateEventAttr, Gates, "AttrGateEventGates", "ctxEventGate", "Gates",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsGate>>>("Gates")))
PX_DEFINE_ATTRIBUTE_DESCRIPTION(GateEventAttr, GateTest, "AttrGateEventGateTest", "ctxEventGate", "Agent Test")
PX_DEFINE_ATTRIBUTE(GateEventAttr, GateTestEnabled, "AttrGateEventGateTestEnabled", "ctxEventGate",
                    "Agent Test Enabled")
