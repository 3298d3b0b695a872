#include "model/attrs/CameraObjectAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "math/Color.h"

PX_DEFINE_ATTRIBUTE(CameraObjectAttr, AnimationEnabledProxy, "AttrCameraAnimationEnabledProxy", "ctxDefault",
                    "Animation Enabled")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, CurrentParameterValue, "AttrCameraObjectCurrentParameterValue",
                                 "ctxDefault", "Current Parameter", 0.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, CustomAngularSpeed, "AttrCameraObjectCustomAngularSpeed",
                                 "ctxDefault", "Custom Angular Speed", 30.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, CustomSpeed, "AttrCameraObjectCustomSpeed", "ctxDefault",
                                 "Custom Speed", 3.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, ImageHeight, "AttrCameraObjectImageHeight", "ctxDefault",
                                 "Image Height", 720)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, ImageResolution, "AttrCameraObjectImageResolution", "ctxDefault",
                                 "Image Resolution", px::MovieResolution_HD720_1280x720)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, ImageWidth, "AttrCameraObjectImageWidth", "ctxDefault",
                                 "Image Width", 1280)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CameraObjectAttr, KeyFrames, "AttrCameraObjectKeyFrames", "ctxDefault", "Keyframes")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, MaxCurveSubdivisionDepth, "AttrCameraMaxCurveSubdivisionDepth",
                                 "ctxDefault", "Max Curve Subdivision Depth", 8)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, MovementType, "AttrCameraObjectMovementType", "ctxDefault",
                                 "Movement Type", CameraObjectEnums::CameraMovementTypeAdaptiveSpeed)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, Notes, "AttrCameraObjectNotes", "ctxDefault", "Notes", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, ScreenCrossingTime, "AttrCameraObjectScreenCrossingTime",
                                 "ctxDefault", "Screen Crossing Time", 7.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, TrackingLineColor, "AttrCameraObjectTrackingLineColor", "ctxDefault",
                                 "Line Colour", ::Color(0.1f, 0.2f, 1.0f, 1.0f))
PX_DEFINE_ATTRIBUTE(CameraObjectAttr, ViewpointChangeCount, "AttrCameraViewpointChangeCount", "ctxDefault", "Viewpoint")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CameraObjectAttr, ViewpointPreset, "AttrCameraObjectViewpointPreset", "ctxDefault",
                                 "Viewpoint", geometry::ViewpointEnums::PresetPerspective)
