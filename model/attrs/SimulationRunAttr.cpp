#include "model/attrs/SimulationRunAttr.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "math/Color.h"

namespace {
using ColorTypeValue = EnumAttributeData<SimulationRunEnums::ColorType>;
}  // namespace

PX_DEFINE_ATTRIBUTE_DESCRIPTION(SimulationRunAttr, AgentFilter, "AttrSimulationRunAgentFilter", "ctxSimulationRun",
                                "Agent Filter")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, AgentFilterChangeCount, "AttrSimulationRunAgentFilterChangeCount",
                                 "ctxDefault", "", 0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, AgentFilterColor, "AttrSimulationRunFilterColor",
                                 "ctxSimulationRun", "Agent Filter Colour",
                                 ColorTypeValue(SimulationRunEnums::ColorUserSpecified),
                                 ColorAttributeData(::Color(0.0f, 0.5f, 0.0f, 1.0f)))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, AgentFilterEnabled, "AttrSimulationRunAgentFilterEnabled",
                                 "ctxSimulationRun", "Agent Filter Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, AgentFilterMode, "AttrSimulationRunAgentFilterMode",
                                 "ctxSimulationRun", "Agent Filter Mode", SimulationRunEnums::AgentFilterColor)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, AgentFilterUpToDate, "AttrSimulationRunAgentFilterUpToDate",
                                 "ctxDefault", "", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(SimulationRunAttr, AgentHeightDistribution,
                                       "AttrSimulationRunAgentHeightDistribution", "ctxSimulationRun",
                                       "Agent Height Distribution")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(SimulationRunAttr, Avatars, "AttrSimulationRunAvatars", "ctxSimulationRun", "Avatars",
                                       (std::make_shared<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 12>>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, BaseColor, "AttrSimulationRunBaseColor", "ctxSimulationRun",
                                 "Agent Colour", ColorTypeValue(SimulationRunEnums::ColorDatabase),
                                 ColorAttributeData(::Color(1.0f, 1.0f, 1.0f, 1.0f)))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, CurrentTimeInSeconds, "AttrSimulationRunCurrentTimeInSeconds",
                                 "ctxDefault", "", -1.0)
PX_DEFINE_ATTRIBUTE(SimulationRunAttr, DatabaseFileName, "AttrSimulationRunDatabaseFileName", "ctxSimulationRun",
                    "Database File Name")
PX_DEFINE_ATTRIBUTE(SimulationRunAttr, FloorVisibilityChangeCount, "AttrSimulationRunFloorVisibilityChangeCount",
                    "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SimulationRunAttr, FrameDataChangeCount, "AttrSimulationRunFrameDataChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, HiddenAgent, "AttrSimulationRunHiddenAgent", "ctxDefault", "", -1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, IsAgentHeightOverridden, "AttrSimulationRunIsAgentHeightOverridden",
                                 "ctxSimulationRun", "Is Agent Height Overridden", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(SimulationRunAttr, IsAvatarOverridden, "AttrSimulationRunIsAvatarOverridden",
                                 "ctxSimulationRun", "Is Avatar Overridden", false)
PX_DEFINE_ATTRIBUTE(SimulationRunAttr, ReadStateChangeCount, "AttrSimulationReadStateChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SimulationRunAttr, RunStateChangeCount, "AttrSimulationRunStateChangeCount", "ctxDefault", "")
