#include "model/attrs/WalkableActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, IsIgnoreBarriers, "AttrWalkableActorIsIgnoreBarrieres",
                                 "ctxSceneObject", "Ignore Barriers", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, IsIgnoreNeighbors, "AttrWalkableActorIsIgnoreNeighbors",
                                 "ctxSceneObject", "Ignore Neighbours", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, IsVirtual, "AttrWalkableActorIsVirtual", "ctxSceneObject",
                                 "Virtual Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalAgentRadius, "AttrWalkableActorLocalAgentRadius",
                                 "ctxSceneObject", "Agent Radius", 0.25)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalAgentRadiusEnabled, "AttrWalkableActorLocalAgentRadiusEnabled",
                                 "ctxSceneObject", "Agent Radius Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalDirectionBias, "AttrWalkableActorLocalDirectionBias",
                                 "ctxSceneObject", "Direction Bias", px::DirectionBias::DirectionBiasRightStrong)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalDirectionBiasEnabled,
                                 "AttrWalkableActorLocalDirectionBiasEnabled", "ctxSceneObject",
                                 "Direction Bias Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMaxSpeedDown, "AttrWalkableActorLocalMaxSpeedDown",
                                 "ctxSceneObject", "Speed Limit Down", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMaxSpeedEnabled, "AttrWalkableActorLocalMaxSpeedEnabled",
                                 "ctxSceneObject", "Speed Limit Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMaxSpeedFlat, "AttrWalkableActorLocalMaxSpeedFlat",
                                 "ctxSceneObject", "Speed Limit", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMaxSpeedUp, "AttrWalkableActorLocalMaxSpeedUp",
                                 "ctxSceneObject", "Speed Limit Up", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMovementStandard, "AttrWalkableActorLocalMovementStandard",
                                 "ctxSceneObject", "Movement Standard", px::MovementStandardFruin)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WalkableActorAttr, LocalMovementStandardEnabled,
                                 "AttrWalkableActorLocalMovementStandardEnabled", "ctxSceneObject",
                                 "Movement Standard Enabled", false)
