#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "geometry/ViewpointEnums.h"
#include "model/enums/CameraObjectEnums.h"

// The attribute classes of cameras. A bookmark carries ViewpointPreset too.
namespace CameraObjectAttr {

PX_ATTRIBUTE(AnimationEnabledProxy, BoolAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(CurrentParameterValue, DoubleAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(CustomAngularSpeed, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CustomSpeed, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ImageHeight, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ImageResolution, EnumAttributeData<px::MovieResolution>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ImageWidth, IntAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(KeyFrames);
PX_ATTRIBUTE_WITH_DEFAULT(MaxCurveSubdivisionDepth, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MovementType, EnumAttributeData<CameraObjectEnums::CameraMovementType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Notes, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ScreenCrossingTime, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TrackingLineColor, ColorAttributeData, Saved);
PX_ATTRIBUTE(ViewpointChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(ViewpointPreset, EnumAttributeData<geometry::ViewpointEnums::ViewpointPreset>, Saved);

}  // namespace CameraObjectAttr
