#include "model/attrs/PerimeterAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(PerimeterAttr, BaseMembers, "AttrPerimeterBaseMembers", "ctxCollection", "Members")
