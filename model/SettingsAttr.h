#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/constants/AttributeIndex.h"
#include "attributes/kinds/TimeRangeAttributeData.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "model/ObjectFilter.h"

#include <memory>
#include <string>

// The attribute classes of the project settings (model/Settings.h). Each
// XML key is "AttrSettings" followed by the class name. The flags and the
// initial values are given where Settings makes them.
namespace SettingsAttr {

struct FileName : AttributeImpl<FileName, StringAttributeData> {
    using AttributeImpl::AttributeImpl;
    FileName() : AttributeImpl(StringAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsFileName";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "File Name";
};

struct WorkingPath : AttributeImpl<WorkingPath, StringAttributeData> {
    using AttributeImpl::AttributeImpl;
    WorkingPath() : AttributeImpl(StringAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsWorkingPath";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Working Path";
};

// Stored and saved; nothing reads it.
struct XSIExportVersion : AttributeImpl<XSIExportVersion, StringAttributeData> {
    using AttributeImpl::AttributeImpl;
    XSIExportVersion() : AttributeImpl(StringAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsXSIExportVersion";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "XSI Import Version";
};

struct DebugFolder : AttrWithDefault<AttributeImpl<DebugFolder, StringAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsDebugFolder";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Debug Folder";
};

// Frames per second of simulated time; not checked here (callers that
// divide by it must).
struct FrameRate : AttrWithDefault<AttributeImpl<FrameRate, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    FrameRate() : AttrWithDefault(IntAttributeData(5)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsFrameRate";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Frame Rate";
};

// Whole seconds.
struct SimTimeRange : AttrWithDefault<AttributeImpl<SimTimeRange, TimeRangeAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    SimTimeRange() : AttrWithDefault(TimeRangeAttributeData(TimeRange(0, 900))) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsSimTimeRange";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Time Range";
};

struct RandomSeed : AttrWithDefault<AttributeImpl<RandomSeed, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    RandomSeed() : AttrWithDefault(IntAttributeData(1234)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsRandomSeed";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Random Seed";
};

struct PopulationMultiplier : AttrWithDefault<AttributeImpl<PopulationMultiplier, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    PopulationMultiplier() : AttrWithDefault(DoubleAttributeData(1.0)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsPopulationMultiplier";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Population Multiplier";
};

struct DumpSurfaceMaps : AttrWithDefault<AttributeImpl<DumpSurfaceMaps, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    DumpSurfaceMaps() : AttrWithDefault(BoolAttributeData(false)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsDumpSurfaceMaps";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Dump Surface Maps";
};

struct DumpCostTrees : AttrWithDefault<AttributeImpl<DumpCostTrees, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    DumpCostTrees() : AttrWithDefault(BoolAttributeData(false)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsDumpCostTrees";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Dump Cost Trees";
};

// The scene view's transform manipulator (internal: not saved, compared or
// validated).
struct ManipulatorAnchored : AttrWithDefault<AttributeImpl<ManipulatorAnchored, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ManipulatorAnchored() : AttrWithDefault(BoolAttributeData(false)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsManipulatorAnchored";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

struct ManipulatorAxisX : AttrWithDefault<AttributeImpl<ManipulatorAxisX, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ManipulatorAxisX() : AttrWithDefault(Vec3AttributeData(Vec3d(1, 0, 0))) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsManipulatorAxisX";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

struct ManipulatorAxisY : AttrWithDefault<AttributeImpl<ManipulatorAxisY, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ManipulatorAxisY() : AttrWithDefault(Vec3AttributeData(Vec3d(0, 1, 0))) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsManipulatorAxisY";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

struct ManipulatorAxisZ : AttrWithDefault<AttributeImpl<ManipulatorAxisZ, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ManipulatorAxisZ() : AttrWithDefault(Vec3AttributeData(Vec3d(0, 0, 1))) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsManipulatorAxisZ";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

// A bookmark (object type 9), or none.
struct DefaultBookmark : AttrWithObjectFilter<AttributeImpl<DefaultBookmark, GlobalIDAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    DefaultBookmark() : AttrWithObjectFilter(GlobalIDAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsDefaultBookmark";
    static inline const std::string kTitleContext = "ctxProjectSettings";
    static inline const std::string kTitle = "Default Bookmark";
    static inline const std::shared_ptr<ObjectFilter> kObjectFilter = std::make_shared<IsObjectOfType<9>>();
};

struct ActionLogEnabled : AttrWithDefault<AttributeImpl<ActionLogEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ActionLogEnabled() : AttrWithDefault(BoolAttributeData(false)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsActionLogEnabled";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

struct ProjectOriginEnabled : AttrWithDefault<AttributeImpl<ProjectOriginEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ProjectOriginEnabled() : AttrWithDefault(BoolAttributeData(false)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsProjectOriginEnabled";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

struct ProjectOrigin : AttrWithDefault<AttributeImpl<ProjectOrigin, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    ProjectOrigin() : AttrWithDefault(Vec3AttributeData(Vec3d(0, 0, 0))) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrSettingsProjectOrigin";
    static inline const std::string kTitleContext = "ctxDefault";
    static inline const std::string kTitle = "";
};

}  // namespace SettingsAttr
