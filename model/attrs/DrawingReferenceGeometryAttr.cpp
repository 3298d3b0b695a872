#include "model/attrs/DrawingReferenceGeometryAttr.h"

#include "attributes/BoolAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawingReferenceGeometryAttr, RegionsEnabled,
                                 "AttrDrawingReferenceGeometryRegionsEnabled", "ctxDefault", "", false)
