#include "model/attrs/NetworkAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/MemberFilters.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, ByTypeElevators, "AttrNetworkByTypeElevators", "ctxNetwork",
                                 "Use All Elevators", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, ByTypeEscalators, "AttrNetworkByTypeEscalators", "ctxNetwork",
                                 "Use All Escalators", true)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(
    NetworkAttr, ByTypeObjects, "AttrNetworkByTypeObjects", "ctxDefault", "Objects",
    (std::make_shared<ObjectFilterWithDisplayText<MemberFilters::VerticalNetworkObjectsTest>>("VerticalNetworkObjects")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, ByTypePaths, "AttrNetworkByTypePaths", "ctxNetwork", "Use All Paths",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, ByTypeRamps, "AttrNetworkByTypeRamps", "ctxNetwork", "Use All Ramps",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, ByTypeStairs, "AttrNetworkByTypeStairs", "ctxNetwork", "Use All Stairs",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(NetworkAttr, DefinitionType, "AttrNetworkDefinitionType", "ctxNetwork", "Network Type",
                                 NetworkEnums::NetworkIcludeAll)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(
    NetworkAttr, ExcludeObjects, "AttrNetworkExcludeObjects", "ctxDefault", "Objects",
    (std::make_shared<ObjectFilterWithDisplayText<MemberFilters::NetworkObjectsTest>>("NetworkObjects")))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(
    NetworkAttr, IncludeObjects, "AttrNetworkIncludeObjects", "ctxDefault", "Objects",
    (std::make_shared<ObjectFilterWithDisplayText<MemberFilters::NetworkObjectsTest>>("NetworkObjects")))
