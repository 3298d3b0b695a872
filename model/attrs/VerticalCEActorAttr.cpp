#include "model/attrs/VerticalCEActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VerticalCEActorAttr, RiseAngleDegree, "AttrVerticalCEActorRiseAngle", "ctxCEObject",
                                 "Rise Angle", 36.8)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(VerticalCEActorAttr, RiseAngleUseCustom, "AttrVerticalCEActorRiseAngleUseCustom",
                                 "ctxCEObject", "Use Custom Rise Angle", false)
