#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/NetworkEnums.h"

// The attribute classes of route networks: how their objects are chosen, by
// type or by list.
namespace NetworkAttr {

PX_ATTRIBUTE_WITH_DEFAULT(ByTypeElevators, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ByTypeEscalators, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ByTypeObjects, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ByTypePaths, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ByTypeRamps, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ByTypeStairs, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DefinitionType, EnumAttributeData<NetworkEnums::NetworkDefinitionType>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ExcludeObjects, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(IncludeObjects, GlobalIDVectorAttributeData, Saved);

}  // namespace NetworkAttr
