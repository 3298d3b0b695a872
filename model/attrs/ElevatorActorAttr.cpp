#include "model/attrs/ElevatorActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/ObjectFilter.h"

namespace {

// Each floor list has a filter object of its own: a floor, or a group with
// a floor among its members.
std::shared_ptr<ObjectFilter> FloorsFilter() {
    return std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 2>>>>(
        "Floors");
}

}  // namespace

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorActorAttr, ActionEnter, "AttrElevatorActorActionEnter", "ctxElevator",
                                "Entry Action")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorActorAttr, ActionExit, "AttrElevatorActorActionExit", "ctxElevator",
                                "Exit Action")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, BallGoalLineCount, "AttrElevatorActorBallGoalLineCount",
                                 "ctxDefault", "", 0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, Bank, "AttrElevatorActorElevatorBank", "ctxElevator", "Bank",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<14, 3>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CapacityAgentRadius, "AttrElevatorActorCapacityAgentRadius",
                                 "ctxElevator", "Capacity Agent Radius", 0.25)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CapacityArea, "AttrElevatorActorCapacityArea", "ctxElevator",
                                 "Capacity Area", 4.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CapacityCount, "AttrElevatorActorCapacityCount", "ctxElevator",
                                 "Capacity Count", 12)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CapacityType, "AttrElevatorActorCapacityType", "ctxElevator",
                                 "Capacity Type", ElevatorActorEnums::CapacityCount)
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, ConnectedFloorIDs, "AttrElevatorActorConnectedFloorIDs", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowInEnabled, "AttrElevatorActorControlFlowInEnabled",
                                 "ctxElevator", "Flow Limit Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowInRate, "AttrElevatorActorControlFlowInRate",
                                 "ctxElevator", "Max Flow Rate", 100.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowInRatePerMeter,
                                 "AttrElevatorActorControlFlowInRatePerMeter", "ctxElevator", "Max Flow Rate", 82.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowInType, "AttrElevatorActorControlFlowInType",
                                 "ctxElevator", "Flow Limit Type", px::FlowRateAbsolute)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowOutRate, "AttrElevatorActorControlFlowOutRate",
                                 "ctxElevator", "Max Flow Rate", 100.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowOutRatePerMeter,
                                 "AttrElevatorActorControlFlowOutRatePerMeter", "ctxElevator", "Max Flow Rate", 82.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ControlFlowOutType, "AttrElevatorActorControlFlowOutType",
                                 "ctxElevator", "Flow Limit Type", px::FlowRatePerMeter)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CycleDurationAutoEnabled,
                                 "AttrElevatorActorCycleDurationAutoEnabled", "ctxElevator", "Auto Cycle Duration",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, CycleDurationValue, "AttrElevatorActorCycleDurationValue",
                                 "ctxElevator", "Cycle Duration", 30.0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, DestinationFloors, "AttrElevatorActorDestinationFloors",
                                       "ctxElevator", "Destination Floors", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorClosingDuration, "AttrElevatorActorDoorClosingDuration",
                                 "ctxElevator", "Door Closing Duration", 2.9)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorOpenAfterUseDuration,
                                 "AttrElevatorActorDoorOpenAfterUseDuration", "ctxElevator",
                                 "Door Open After Use Duration", 2.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorOpeningDuration, "AttrElevatorActorDoorOpeningDuration",
                                 "ctxElevator", "Door Opening Duration", 1.9)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorOpenUnusedDuration, "AttrElevatorActorDoorOpenUnusedDuration",
                                 "ctxElevator", "Door Open Unused Duration", 3.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorsOpenOnIdle, "AttrElevatorActorDoorsOpenOnIdle", "ctxElevator",
                                 "Doors Open at Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DoorWidth, "AttrElevatorActorDoorWidth", "ctxElevator",
                                 "Door Width", 1.1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, DriverType, "AttrElevatorActorDriverType", "ctxElevator",
                                 "Control Type", ElevatorDriverEnums::ElevatorDriverCallAnswer)
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, FloorConnectionTypes, "AttrElevatorActorFloorConnectionTypes", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, FloorsInOutEnabled, "AttrElevatorActorFloorsInOutEnabled",
                                 "ctxElevator", "Use Directed Floors", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorActorAttr, GateTest, "AttrElevatorActorGateTest", "ctxElevator", "Agent Test")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, GateTestCost, "AttrElevatorActorGateTestCost", "ctxElevator",
                                 "Agent Test Cost", 30.0)
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GateTestEnabled, "AttrElevatorActorGateTestEnabled", "ctxElevator",
                    "Agent Test Enabled")
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GoalLineTransposed, "AttrElevatorActorGoalLineTransposed", "ctxElevator",
                    "Goal Line Transposed")
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GoalPointFloorIDs, "AttrElevatorActorGoalPointFloorIDs", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GoalPointPositions, "AttrElevatorActorGoalPointPositions", "ctxElevator",
                    "Goal Point Positions")
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GoalVertexIndices, "AttrElevatorActorGoalVertexIndices", "ctxElevator",
                    "Goal Vertex Indices")
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, GoalVertexPositions, "AttrElevatorActorGoalVertexPositions", "ctxElevator",
                    "Goal Vertex Positions")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, InitialDirectionUp, "AttrElevatorActorInitialDirectionUp",
                                 "ctxElevator", "Initial Direction Up", true)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, InitialFloor, "AttrElevatorActorInitialFloor", "ctxElevator",
                                       "Initial Floor", (std::make_shared<IsObjectOfTypeAndSubtype<0, 2>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, InitialHeight, "AttrElevatorActorInitialHeight", "ctxDefault", "",
                                 0.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, MaxAcceleration, "AttrElevatorActorMaxAcceleration", "ctxElevator",
                                 "Max Acceleration", 0.4)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, MaxJerk, "AttrElevatorActorMaxJerk", "ctxElevator", "Max Jerk", 0.8)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, MaxSpeed, "AttrElevatorActorMaxSpeed", "ctxElevator", "Max Speed",
                                 1.0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, OrderedFloors, "AttrElevatorActorOrderedFloors",
                                       "ctxElevator", "Ordered Floors", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, PrimaryFloors, "AttrElevatorActorPrimaryFloors",
                                       "ctxElevator", "Ball Floors", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, PrimaryFloorsIn, "AttrElevatorActorPrimaryFloorsIn",
                                       "ctxElevator", "Ball Floors In", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, PrimaryFloorsOut, "AttrElevatorActorPrimaryFloorsOut",
                                       "ctxElevator", "Ball Floors Out", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, RepeatBounce, "AttrElevatorActorRepeatBounce", "ctxElevator",
                                 "Repeat Bounce", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, ReturnToRestOnIdle, "AttrElevatorActorReturnToRestOnIdle",
                                 "ctxElevator", "Return to Rest", false)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, SecondaryFloors, "AttrElevatorActorSecondaryFloors",
                                       "ctxElevator", "Box Floors", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, SecondaryFloorsIn, "AttrElevatorActorSecondaryFloorsIn",
                                       "ctxElevator", "Box Floors In", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ElevatorActorAttr, SecondaryFloorsOut, "AttrElevatorActorSecondaryFloorsOut",
                                       "ctxElevator", "Box Floors Out", FloorsFilter())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ElevatorActorAttr, SortType, "AttrElevatorActorSortType", "ctxElevator", "Sort Type",
                                 ElevatorDriverEnums::SortDescending)
PX_DEFINE_ATTRIBUTE(ElevatorActorAttr, StopFloorIDs, "AttrElevatorActorStopFloorIDs", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(ElevatorActorAttr, WaitStyle, "AttrElevatorActorGateWaitStyle", "ctxAttributeGeneral",
                                "Wait Style")
