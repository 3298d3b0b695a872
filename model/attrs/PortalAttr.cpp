#include "model/attrs/PortalAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(PortalAttr, ActionEnter, "AttrPortalActionEnter", "ctxAttributeGeneral", "Entry Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(PortalAttr, ActionWaypoint, "AttrPortalActionWaypoint", "ctxPortal", "Waypoint Action")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, Distribution, "AttrPortalDistribution", "ctxPortal", "Start Position",
                                 PortalActorEnums::DistributionAlongLine)
PX_DEFINE_ATTRIBUTE(PortalAttr, Floor, "AttrPortalFloor", "ctxPortal", "Floor")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, ForceCostTree, "AttrPortalForceCostTree", "ctxDefault", "", false)
PX_DEFINE_ATTRIBUTE(PortalAttr, GoalEdgeIndices, "AttrPortalGoalEdgeIndices", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, GoalPointFloorA, "AttrPortalGoalPointFloorA", "ctxDefault", "", -1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, GoalPointFloorB, "AttrPortalGoalPointFloorB", "ctxDefault", "", -1)
PX_DEFINE_ATTRIBUTE(PortalAttr, GoalPointPositions, "AttrPortalGoalPointPositions", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, NetworkBehavior, "AttrPortalNetworkBehavior", "ctxPortal", "Portal Type",
                                 PortalActorEnums::NetworkBehaviorEntranceAndWaypoint)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(PortalAttr, SpawnAngleDegrees, "AttrPortalSpawnAngleDegrees", "ctxPortal",
                                 "Start Angle", 0.0)
