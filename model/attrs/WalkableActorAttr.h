#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"

// The local movement settings of the walkable actors and the server. Stairs,
// escalators and ramps add IsIgnoreBarriers as true.
namespace WalkableActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(IsIgnoreBarriers, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IsIgnoreNeighbors, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IsVirtual, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalAgentRadius, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalAgentRadiusEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalDirectionBias, EnumAttributeData<px::DirectionBias::Type>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalDirectionBiasEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMaxSpeedDown, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMaxSpeedEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMaxSpeedFlat, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMaxSpeedUp, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMovementStandard, EnumAttributeData<px::MovementStandard>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocalMovementStandardEnabled, BoolAttributeData, Saved);

}  // namespace WalkableActorAttr
