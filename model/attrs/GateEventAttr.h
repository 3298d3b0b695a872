#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/ControllerEnums.h"

// The attribute classes of gate events: the gates, the command, its direction
// and the agent test.
namespace GateEventAttr {

PX_ATTRIBUTE_WITH_DEFAULT(Direction, EnumAttributeData<px::CEDirection>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateCommand, EnumAttributeData<ControllerEnums::CommandType>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Gates, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(GateTest);
PX_ATTRIBUTE(GateTestEnabled, BoolAttributeData, Saved);

}  // namespace GateEventAttr
