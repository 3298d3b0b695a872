#include "model/attrs/DrawFlagAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawApproachMap, "AttrDrawApproachMap", "ctxDrawFlag",
                                 "Draw Approach Map", false)
PX_DEFINE_ATTRIBUTE(DrawFlagAttr, DrawAvailableSpace, "AttrDrawFlagAvailableSpace", "ctxDrawFlag",
                    "Draw Available Space")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawBallApproachMap, "AttrDrawBallApproachMap", "ctxDrawFlag",
                                 "Draw Ball Approach Map", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawBoxApproachMap, "AttrDrawBoxApproachMap", "ctxDrawFlag",
                                 "Draw Box Approach Map", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawCameraKeyFrameNumbers, "AttrDrawCameraKeyFrameNumbers",
                                 "ctxDrawFlag", "Draw Camera Keyframe Number", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawCameraLine, "AttrDrawCameraLine", "ctxDrawFlag", "Draw Camera Line",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawCameraUpVectors, "AttrDrawCameraUpVectors", "ctxDrawFlag",
                                 "Draw Camera Up Vectors", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawCEDirection, "AttrDrawCEDirection", "ctxDrawFlag",
                                 "Draw Direction Arrows", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawCordonDirection, "AttrDrawCordonDirection", "ctxDrawFlag",
                                 "Draw Cordon Direction", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawGate, "AttrDrawFlagGate", "ctxDrawFlag", "Draw Gate", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawGoalLine, "AttrDrawFlagGoalLine", "ctxDrawFlag", "Draw Goal Line",
                                 true)
PX_DEFINE_ATTRIBUTE(DrawFlagAttr, DrawNeighborhood, "AttrDrawFlagNeighborhood", "ctxDrawFlag", "Draw Neighbourhood")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawObstacleMap, "AttrDrawObstacleMap", "ctxDrawFlag",
                                 "Draw Obstacle Map", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawPriorityFlow, "AttrDrawPriorityFlow", "ctxDrawFlag",
                                 "Draw Priority Flow", true)
PX_DEFINE_ATTRIBUTE(DrawFlagAttr, DrawSeekDestination, "AttrDrawFlagSeekDestination", "ctxDrawFlag",
                    "Draw Route Costing")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawServerBegin, "AttrDrawServerBegin", "ctxDrawFlag",
                                 "Draw Server Entry Arrow", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawServerEnd, "AttrDrawServerEnd", "ctxDrawFlag",
                                 "Draw Server End Point", true)
PX_DEFINE_ATTRIBUTE(DrawFlagAttr, DrawSocialForces, "AttrDrawFlagSocialForces", "ctxDrawFlag", "Draw Social Forces")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, DrawStartAngle, "AttrDrawStartAngle", "ctxDrawFlag",
                                 "Draw Portal Start Angle", true)
PX_DEFINE_ATTRIBUTE(DrawFlagAttr, DrawSurfaceProbe, "AttrDrawFlagSurfaceProbe", "ctxDrawFlag", "Draw Surface Probe")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DrawFlagAttr, MapSource, "AttrMapSource", "ctxDrawFlag", "Map Source",
                                 GlobalIDAttributeData(), IntAttributeData(-1))
