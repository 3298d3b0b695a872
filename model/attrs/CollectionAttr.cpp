#include "model/attrs/CollectionAttr.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(CollectionAttr, BaseMembers, "AttrCollectionBaseMembers", "ctxCollection", "Members")
