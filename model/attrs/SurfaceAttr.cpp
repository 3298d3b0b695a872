#include "model/attrs/SurfaceAttr.h"

#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SurfaceAttr, MapResolution, "AttrSurfaceMapResolution", "ctxAttributeGeneral",
                                 "Map Resolution", px::SurfaceMapResolution10cm)
