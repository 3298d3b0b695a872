#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes shared by the members of route networks: entry and exit
// actions, and change counters that are never saved.
namespace NetworkMemberAttr {

PX_ATTRIBUTE_DESCRIPTION(ActionEnter);
PX_ATTRIBUTE_DESCRIPTION(ActionExit);
PX_ATTRIBUTE(ChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(DirtyCount, IntAttributeData, NotSaved);

}  // namespace NetworkMemberAttr
