#include "model/attrs/FloorAttr.h"

#include "attributes/SetAttributeData.h"

PX_DEFINE_ATTRIBUTE(FloorAttr, ConnectedIn, "AttrFloorConnectedIn", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(FloorAttr, ConnectedOut, "AttrFloorConnectedOut", "ctxDefault", "")
