#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/ControllerEnums.h"

// The attribute classes of server events: the servers, the command and its
// direction.
namespace ServerEventAttr {

PX_ATTRIBUTE_WITH_DEFAULT(Direction, EnumAttributeData<px::CEDirection>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ServerCommand, EnumAttributeData<ControllerEnums::CommandType>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Servers, GlobalIDVectorAttributeData, Saved);

}  // namespace ServerEventAttr
