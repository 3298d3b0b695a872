#include "model/attrs/SettingsAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/TimeRangeAttributeData.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "math/TimeRange.h"
#include "math/Vec3d.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ActionLogEnabled, "AttrSettingsActionLogEnabled", "ctxDefault", "",
                                 false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(SettingsAttr, DebugFolder, "AttrSettingsDebugFolder", "ctxProjectSettings",
                                       "Debug Folder")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(SettingsAttr, DefaultBookmark, "AttrSettingsDefaultBookmark",
                                       "ctxProjectSettings", "Default Bookmark", std::make_shared<IsObjectOfType<9>>())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, DumpCostTrees, "AttrSettingsDumpCostTrees", "ctxProjectSettings",
                                 "Dump Cost Trees", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, DumpSurfaceMaps, "AttrSettingsDumpSurfaceMaps", "ctxProjectSettings",
                                 "Dump Surface Maps", false)
PX_DEFINE_ATTRIBUTE(SettingsAttr, FileName, "AttrSettingsFileName", "ctxProjectSettings", "File Name")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, FrameRate, "AttrSettingsFrameRate", "ctxProjectSettings", "Frame Rate",
                                 5)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ManipulatorAnchored, "AttrSettingsManipulatorAnchored", "ctxDefault", "",
                                 false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ManipulatorAxisX, "AttrSettingsManipulatorAxisX", "ctxDefault", "",
                                 Vec3d(1, 0, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ManipulatorAxisY, "AttrSettingsManipulatorAxisY", "ctxDefault", "",
                                 Vec3d(0, 1, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ManipulatorAxisZ, "AttrSettingsManipulatorAxisZ", "ctxDefault", "",
                                 Vec3d(0, 0, 1))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, PopulationMultiplier, "AttrSettingsPopulationMultiplier",
                                 "ctxProjectSettings", "Population Multiplier", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ProjectOrigin, "AttrSettingsProjectOrigin", "ctxDefault", "",
                                 Vec3d(0, 0, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, ProjectOriginEnabled, "AttrSettingsProjectOriginEnabled", "ctxDefault",
                                 "", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, RandomSeed, "AttrSettingsRandomSeed", "ctxProjectSettings",
                                 "Random Seed", 1234)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SettingsAttr, SimTimeRange, "AttrSettingsSimTimeRange", "ctxProjectSettings",
                                 "Time Range", TimeRange(0, 900))
PX_DEFINE_ATTRIBUTE(SettingsAttr, WorkingPath, "AttrSettingsWorkingPath", "ctxProjectSettings", "Working Path")
PX_DEFINE_ATTRIBUTE(SettingsAttr, XSIExportVersion, "AttrSettingsXSIExportVersion", "ctxProjectSettings",
                    "XSI Import Version")
