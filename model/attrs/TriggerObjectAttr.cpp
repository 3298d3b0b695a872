#include "model/attrs/TriggerObjectAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(TriggerObjectAttr, LocalTrigger, "AttrTriggerObjectLocalTrigger", "ctxDefault",
                                "Trigger")
