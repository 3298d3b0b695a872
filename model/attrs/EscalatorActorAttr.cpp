#include "model/attrs/EscalatorActorAttr.h"

#include "attributes/SingleValueAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(EscalatorActorAttr, TreadSpeed, "AttrEscalatorActorTreadSpeed", "ctxEscalator",
                                 "Tread Speed", 0.65)
