#include "model/attrs/ServerEventAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerEventAttr, Direction, "AttrServerEventDirection", "ctxEventServer", "Direction",
                                 px::DirectionBidirectional)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerEventAttr, ServerCommand, "AttrServerEventServerCommand", "ctxEventServer",
                                 "Command", ControllerEnums::CommandOpen)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ServerEventAttr, Servers, "AttrServerEventServers", "ctxEventServer", "Servers",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 20>>>>("Servers")))
