#include "model/attrs/PerimeterAttr.h"

#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

// Circulation elements only.
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(PerimeterAttr, BaseMembers, "AttrPerimeterBaseMembers", "ctxCollection",
                                       "Members", (std::make_shared<IsCEActor>()))
