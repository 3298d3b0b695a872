#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of the project settings (model/Settings.h). Settings
// gives the flags and the debug folder's starting text.
namespace SettingsAttr {

PX_ATTRIBUTE_WITH_DEFAULT(ActionLogEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(DebugFolder, StringAttributeData, Saved);
// A bookmark (object type 9), or none.
PX_ATTRIBUTE_WITH_OBJECT_FILTER(DefaultBookmark, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DumpCostTrees, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DumpSurfaceMaps, BoolAttributeData, Saved);
PX_ATTRIBUTE(FileName, StringAttributeData, Saved);
// Frames per second of simulated time; not checked here (callers that divide by it must).
PX_ATTRIBUTE_WITH_DEFAULT(FrameRate, IntAttributeData, Saved);
// The scene view's transform manipulator (internal: not saved, compared or validated).
PX_ATTRIBUTE_WITH_DEFAULT(ManipulatorAnchored, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ManipulatorAxisX, Vec3AttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ManipulatorAxisY, Vec3AttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ManipulatorAxisZ, Vec3AttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PopulationMultiplier, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ProjectOrigin, Vec3AttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ProjectOriginEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(RandomSeed, IntAttributeData, Saved);
// Whole seconds.
PX_ATTRIBUTE_WITH_DEFAULT(SimTimeRange, TimeRangeAttributeData, Saved);
PX_ATTRIBUTE(WorkingPath, StringAttributeData, Saved);
// Stored and saved; nothing reads it.
PX_ATTRIBUTE(XSIExportVersion, StringAttributeData, Saved);

}  // namespace SettingsAttr
