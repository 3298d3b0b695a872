#pragma once

#include "attributes/AttributeImpl.h"

// The display switches of actors, cameras and agents.
namespace DrawFlagAttr {

PX_ATTRIBUTE_WITH_DEFAULT(DrawApproachMap, BoolAttributeData, NotSaved);
PX_ATTRIBUTE(DrawAvailableSpace, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawBallApproachMap, BoolAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawBoxApproachMap, BoolAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawCameraKeyFrameNumbers, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawCameraLine, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawCameraUpVectors, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawCEDirection, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawCordonDirection, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawGate, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawGoalLine, BoolAttributeData, Saved);
PX_ATTRIBUTE(DrawNeighborhood, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawObstacleMap, BoolAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawPriorityFlow, BoolAttributeData, Saved);
PX_ATTRIBUTE(DrawSeekDestination, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawServerBegin, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawServerEnd, BoolAttributeData, Saved);
PX_ATTRIBUTE(DrawSocialForces, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DrawStartAngle, BoolAttributeData, Saved);
PX_ATTRIBUTE(DrawSurfaceProbe, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MapSource, GenericPairAttributeData, NotSaved);

}  // namespace DrawFlagAttr
