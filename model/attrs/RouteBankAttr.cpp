#include "model/attrs/RouteBankAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(RouteBankAttr, BaseMembers, "AttrRouteBankBaseMembers", "ctxCollection", "Members")
