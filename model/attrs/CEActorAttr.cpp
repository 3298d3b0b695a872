#include "model/attrs/CEActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(CEActorAttr, ActionAlphaEnter, "AttrCEActorActionAlphaEnter", "ctxCEObject",
                                "Ball Entry Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CEActorAttr, ActionAlphaExit, "AttrCEActorActionAlphaExit", "ctxCEObject",
                                "Ball Exit Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CEActorAttr, ActionOmegaEnter, "AttrCEActorActionOmegaEnter", "ctxCEObject",
                                "Box Entry Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CEActorAttr, ActionOmegaExit, "AttrCEActorActionOmegaExit", "ctxCEObject",
                                "Box Exit Action")
// Route banks only (groups of group type 2).
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(CEActorAttr, Bank, "AttrCEActorBank", "ctxCEObject", "Bank",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 2>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, ControlFlowEnabled, "AttrCEActorControlFlowEnabled", "ctxCEObject",
                                 "Flow Limit Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, ControlFlowRate, "AttrCEActorControlFlowRate", "ctxCEObject",
                                 "Max Flow Rate", 100.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, ControlFlowRatePerMeter, "AttrCEActorControlFlowRatePerMeter",
                                 "ctxCEObject", "Max Flow Rate", 50.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, ControlFlowType, "AttrCEActorControlFlowType", "ctxCEObject",
                                 "Flow Limit Type", px::FlowRateAbsolute)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CEActorAttr, DelayInDistribution, "AttrCEActorDelayInDistribution",
                                       "ctxCEObject", "Delay On Enter")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CEActorAttr, DelayOutDistribution, "AttrCEActorDelayOutDistribution",
                                       "ctxCEObject", "Delay On Exit")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CEActorAttr, Direction, "AttrCEActorDirection", "ctxCEObject", "Direction")
PX_DEFINE_ATTRIBUTE(CEActorAttr, FloorAlpha, "AttrCEActorFloorAlpha", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(CEActorAttr, FloorOmega, "AttrCEActorFloorOmega", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GateCost, "AttrCEActorGateCost", "ctxCEObject", "Gate Cost of Waiting",
                                 20.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GateDefaultState, "AttrCEActorGateDefaultState", "ctxCEObject",
                                 "Gate Default", ControllerEnums::CommandClose)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GateEnabled, "AttrCEActorGateEnabled", "ctxCEObject", "Gate Enabled",
                                 false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GateIgnoreOthersWhenWaiting, "AttrCEActorGateIgnoreOthersWhenWaiting",
                                 "ctxCEObject", "Gate Commit to Wait", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(CEActorAttr, GateWaitStyle, "AttrCEActorGateWaitStyle", "ctxCEObject",
                                "Gate Wait Style")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GoalLineTransposed, "AttrCEActorGoalLineTransposed", "ctxCEObject",
                                 "Goal Transposed", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GoalPointFloorAlphaA, "AttrCEActorGoalPointFloorAlphaA", "ctxDefault", "",
                                 -1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GoalPointFloorAlphaB, "AttrCEActorGoalPointFloorAlphaB", "ctxDefault", "",
                                 -1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GoalPointFloorOmegaA, "AttrCEActorGoalPointFloorOmegaA", "ctxDefault", "",
                                 -1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, GoalPointFloorOmegaB, "AttrCEActorGoalPointFloorOmegaB", "ctxDefault", "",
                                 -1)
PX_DEFINE_ATTRIBUTE(CEActorAttr, GoalPointPositions, "AttrCEActorGoalPointPositions", "ctxCEObject",
                    "Goal Point Positions")
PX_DEFINE_ATTRIBUTE(CEActorAttr, GoalVertexIndices, "AttrCEActorGoalVertexIndices", "ctxCEObject",
                    "Goal Vertex Indices")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, MarshalEnabled, "AttrCEActorMarshalEnabled", "ctxCEObject",
                                 "Apply Queue Force", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, OpposingFlowCostFactor, "AttrCEActorOpposingFlowCostFactor",
                                 "ctxCEObject", "Opposing Flow Cost", 1.0)
// Perimeters only (groups of group type 1).
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(CEActorAttr, Perimeters, "AttrCEActorPerimeters", "ctxCEObject", "Perimeters",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 1>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityCommitWhenWaiting, "AttrCEActorPriorityCommitWhenWaiting",
                                 "ctxCEObject", "Priority Commit to Wait", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityCost, "AttrCEActorPriorityCost", "ctxCEObject",
                                 "Priority Cost of Waiting", 10.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityDirection, "AttrCEActorPriorityDirection", "ctxCEObject",
                                 "Priority Direction", px::DirectionAlphaToOmega)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityDistance, "AttrCEActorPriorityDistance", "ctxCEObject",
                                 "Priority Capture Range", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityEnabled, "AttrCEActorPriorityEnabled", "ctxCEObject",
                                 "Priority Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PriorityPrimaryYieldToSecondary,
                                 "AttrCEActorPriorityPrimaryYieldToSecondary", "ctxCEObject", "Priority Will Yield",
                                 false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PrioritySecondaryClearArea, "AttrCEActorPrioritySecondaryClearArea",
                                 "ctxCEObject", "Priority Move Aside", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CEActorAttr, PrioritySecondsUntilOpen, "AttrCEActorPrioritySecondsUntilOpen",
                                 "ctxCEObject", "Priority Timeout", 2.0)
