#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/ControllerEnums.h"

// The attribute classes of the circulation elements (links, paths, stairs,
// escalators and ramps), whose two ends are alpha and omega. The object classes
// give Direction its starting value.
namespace CEActorAttr {

PX_ATTRIBUTE_DESCRIPTION(ActionAlphaEnter);
PX_ATTRIBUTE_DESCRIPTION(ActionAlphaExit);
PX_ATTRIBUTE_DESCRIPTION(ActionOmegaEnter);
PX_ATTRIBUTE_DESCRIPTION(ActionOmegaExit);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Bank, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowRate, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowRatePerMeter, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowType, EnumAttributeData<px::FlowRateMetric>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(DelayInDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(DelayOutDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(Direction, EnumAttributeData<px::CEDirection>, Saved);
PX_ATTRIBUTE(FloorAlpha, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE(FloorOmega, GlobalIDAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(GateCost, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateDefaultState, EnumAttributeData<ControllerEnums::CommandType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateIgnoreOthersWhenWaiting, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(GateWaitStyle);
PX_ATTRIBUTE_WITH_DEFAULT(GoalLineTransposed, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorAlphaA, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorAlphaB, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorOmegaA, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(GoalPointFloorOmegaB, IntAttributeData, NotSaved);
PX_ATTRIBUTE(GoalPointPositions, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(GoalVertexIndices, IntVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MarshalEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OpposingFlowCostFactor, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Perimeters, GlobalIDSetAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityCommitWhenWaiting, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityCost, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityDirection, EnumAttributeData<px::CEDirection>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityDistance, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PriorityPrimaryYieldToSecondary, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PrioritySecondaryClearArea, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PrioritySecondsUntilOpen, DoubleAttributeData, Saved);

}  // namespace CEActorAttr
