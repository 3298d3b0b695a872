#include "model/attrs/ServerEventAttr.h"

#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerEventAttr, Direction, "AttrServerEventDirection", "ctxEventServer", "Direction",
                                 px::DirectionBidirectional)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerEventAttr, ServerCommand, "AttrServerEventServerCommand", "ctxEventServer",
                                 "Command", ControllerEnums::CommandOpen)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ServerEventAttr, Servers, "AttrServerEventServers", "ctxEventServer", "Servers")
