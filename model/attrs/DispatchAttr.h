#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/DispatchEnums.h"

// The attribute classes of dispatches: source and sink servers and how agents
// are assigned to them.
namespace DispatchAttr {

PX_ATTRIBUTE_DESCRIPTION(ApproachWaitStyle);
PX_ATTRIBUTE_WITH_DEFAULT(AssignTypePrimary, EnumAttributeData<DispatchEnums::AssignType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AssignTypeSecondary, EnumAttributeData<DispatchEnums::AssignType>, Saved);
PX_ATTRIBUTE_DESCRIPTION(Sinks);
PX_ATTRIBUTE_DESCRIPTION(Sources);

}  // namespace DispatchAttr
