#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of wait spaces.
namespace WaitSpaceActorAttr {

PX_ATTRIBUTE(Floor, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE(GoalPointFloors, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE(GoalPointOverWaitSpace, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE_DESCRIPTION(WaitStyle);

}  // namespace WaitSpaceActorAttr
