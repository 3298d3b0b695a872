#include "model/attrs/DispatchAttr.h"

#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(DispatchAttr, ApproachWaitStyle, "AttrDispatchApproachWaitStyle", "ctxDispatch",
                                "Wait Style")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DispatchAttr, AssignTypePrimary, "AttrDispatchAssignTypePrimary", "ctxDispatch",
                                 "Assign Type", DispatchEnums::DispatchAssignSmallestQueueSize)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DispatchAttr, AssignTypeSecondary, "AttrDispatchAssignTypeSecondary", "ctxDispatch",
                                 "Secondary Assign Type", DispatchEnums::DispatchAssignSmallestDistance)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(DispatchAttr, Sinks, "AttrDispatchSinks", "ctxDispatch", "Sinks")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(DispatchAttr, Sources, "AttrDispatchSources", "ctxDispatch", "Sources")
