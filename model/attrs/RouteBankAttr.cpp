#include "model/attrs/RouteBankAttr.h"

#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

// Circulation elements only; an instance of its own, not the perimeters'.
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(RouteBankAttr, BaseMembers, "AttrRouteBankBaseMembers", "ctxCollection",
                                       "Members", (std::make_shared<IsCEActor>()))
