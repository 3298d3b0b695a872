#include "model/attrs/WaitSpaceActorAttr.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"

PX_DEFINE_ATTRIBUTE(WaitSpaceActorAttr, Floor, "AttrWaitSpaceActorFloor", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(WaitSpaceActorAttr, GoalPointFloors, "AttrWaitSpaceGoalPointFloors", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(WaitSpaceActorAttr, GoalPointOverWaitSpace, "AttrWaitSpaceGoalPointOverWaitSpace", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(WaitSpaceActorAttr, WaitStyle, "AttrWaitSpaceWaitStyle", "ctxAttributeGeneral",
                                "Wait Style")
