#pragma once

#include "attributes/AttributeImpl.h"
#include "engine/servers/CurveEnums.h"

// The spacing of agents along the curves of servers and paths.
namespace CurveAttr {

PX_ATTRIBUTE_WITH_DEFAULT(PersonalSpaceType, EnumAttributeData<CurveEnums::PersonalSpaceType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(Spacing, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SpacingType, EnumAttributeData<CurveEnums::SpacingType>, Saved);

}  // namespace CurveAttr
