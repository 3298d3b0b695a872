#include "model/attrs/GroupObjectAttr.h"

#include "attributes/SingleValueAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(GroupObjectAttr, BaseMembersDirtyCount, "AttrGroupObjectBaseMembersDirtyCount",
                                 "ctxDefault", "", 0)
