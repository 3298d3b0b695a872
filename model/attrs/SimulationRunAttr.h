#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/SimulationRunEnums.h"

// The attribute classes of simulation runs. The change counters and the
// playback state are bookkeeping and never saved.
namespace SimulationRunAttr {

// A colouring mode with the colour it uses.
using ColorChoiceData = PairAttributeData<EnumAttributeData<SimulationRunEnums::ColorType>, ColorAttributeData>;

PX_ATTRIBUTE_DESCRIPTION(AgentFilter);
PX_ATTRIBUTE_WITH_DEFAULT(AgentFilterChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentFilterColor, ColorChoiceData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentFilterEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentFilterMode, EnumAttributeData<SimulationRunEnums::AgentFilterModeType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentFilterUpToDate, BoolAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(AgentHeightDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Avatars, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(BaseColor, ColorChoiceData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CurrentTimeInSeconds, DoubleAttributeData, NotSaved);
PX_ATTRIBUTE(DatabaseFileName, StringAttributeData, Saved);
PX_ATTRIBUTE(FloorVisibilityChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(FrameDataChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(HiddenAgent, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(IsAgentHeightOverridden, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IsAvatarOverridden, BoolAttributeData, Saved);
PX_ATTRIBUTE(ReadStateChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(RunStateChangeCount, IntAttributeData, NotSaved);

}  // namespace SimulationRunAttr
