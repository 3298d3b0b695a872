#include "model/attrs/SimObjectAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "math/Color.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimObjectAttr, Enabled, "AttrEnabled", "ctxAttributeGeneral", "Enabled", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimObjectAttr, ObjectColor, "AttrObjectColor", "ctxAttributeGeneral", "Colour",
                                 ::Color(0.5f, 0.5f, 0.5f, 1.0f))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimObjectAttr, Visible, "AttrVisible", "ctxAttributeGeneral", "Visibility", true)
