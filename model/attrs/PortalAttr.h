#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/PortalActorEnums.h"

// The attribute classes of portals.
namespace PortalAttr {

PX_ATTRIBUTE_DESCRIPTION(ActionEnter);
PX_ATTRIBUTE_DESCRIPTION(ActionWaypoint);
PX_ATTRIBUTE_WITH_DEFAULT(Distribution, EnumAttributeData<PortalActorEnums::DistributionType>, Saved);
PX_ATTRIBUTE(Floor, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(ForceCostTree, BoolAttributeData, NotSaved);
PX_ATTRIBUTE(GoalEdgeIndices, IntVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorA, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorB, IntAttributeData, NotSaved);
PX_ATTRIBUTE(GoalPointPositions, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(NetworkBehavior, EnumAttributeData<PortalActorEnums::NetworkBehaviorType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SpawnAngleDegrees, DoubleAttributeData, Saved);

}  // namespace PortalAttr
