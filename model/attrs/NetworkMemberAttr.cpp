#include "model/attrs/NetworkMemberAttr.h"

#include "attributes/SingleValueAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(NetworkMemberAttr, ActionEnter, "AttrNetworkMemberActionEnter", "ctxAttributeGeneral",
                                "Entry Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(NetworkMemberAttr, ActionExit, "AttrNetworkMemberActionExit", "ctxAttributeGeneral",
                                "Exit Action")
PX_DEFINE_ATTRIBUTE(NetworkMemberAttr, ChangeCount, "AttrNetworkMemberChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(NetworkMemberAttr, DirtyCount, "AttrNetworkMemberDirtyCount", "ctxDefault", "")
