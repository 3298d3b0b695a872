#include "model/attrs/CordonActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CordonActorAttr, DirectionType, "AttrCordonActorDirectionType", "ctxCordon",
                                 "Direction Type", CordonEnums::Bidirectional)
PX_DEFINE_ATTRIBUTE(CordonActorAttr, InvertDirection, "AttrCordonActorInvertDirection", "ctxCordon", "Invert Direction")
