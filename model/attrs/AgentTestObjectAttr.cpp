#include "model/attrs/AgentTestObjectAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(AgentTestObjectAttr, LocalTest, "AttrAgentTestObjectLocalTest", "ctxDefault", "Test")
