#include "model/attrs/AgentActionObjectAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(AgentActionObjectAttr, LocalAction, "AttrAgentActionObjectLocalAction", "ctxDefault",
                                "Action")
