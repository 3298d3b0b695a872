#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "engine/servers/ElevatorDriverEnums.h"
#include "model/enums/ElevatorActorEnums.h"

// The attribute classes of elevators: served floors, car, doors, flow limits
// and control.
namespace ElevatorActorAttr {

PX_ATTRIBUTE_DESCRIPTION(ActionEnter);
PX_ATTRIBUTE_DESCRIPTION(ActionExit);
PX_ATTRIBUTE_WITH_DEFAULT(BallGoalLineCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Bank, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityAgentRadius, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityArea, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityCount, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CapacityType, EnumAttributeData<ElevatorActorEnums::CapacityType>, Saved);
PX_ATTRIBUTE(ConnectedFloorIDs, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowInEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowInRate, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowInRatePerMeter, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowInType, EnumAttributeData<px::FlowRateMetric>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowOutRate, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowOutRatePerMeter, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ControlFlowOutType, EnumAttributeData<px::FlowRateMetric>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CycleDurationAutoEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CycleDurationValue, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(DestinationFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorClosingDuration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorOpenAfterUseDuration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorOpeningDuration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorOpenUnusedDuration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorsOpenOnIdle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DoorWidth, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DriverType, EnumAttributeData<ElevatorDriverEnums::ElevatorDriverType>, Saved);
PX_ATTRIBUTE(FloorConnectionTypes, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(FloorsInOutEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(GateTest);
PX_ATTRIBUTE_WITH_DEFAULT(GateTestCost, DoubleAttributeData, Saved);
PX_ATTRIBUTE(GateTestEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE(GoalLineTransposed, BoolAttributeData, Saved);
PX_ATTRIBUTE(GoalPointFloorIDs, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE(GoalPointPositions, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(GoalVertexIndices, IntVectorAttributeData, Saved);
PX_ATTRIBUTE(GoalVertexPositions, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(InitialDirectionUp, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(InitialFloor, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(InitialHeight, DoubleAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(MaxAcceleration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MaxJerk, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MaxSpeed, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(OrderedFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(PrimaryFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(PrimaryFloorsIn, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(PrimaryFloorsOut, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(RepeatBounce, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ReturnToRestOnIdle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(SecondaryFloors, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(SecondaryFloorsIn, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(SecondaryFloorsOut, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SortType, EnumAttributeData<ElevatorDriverEnums::SortType>, Saved);
PX_ATTRIBUTE(StopFloorIDs, IntVectorAttributeData, NotSaved);
PX_ATTRIBUTE_DESCRIPTION(WaitStyle);

}  // namespace ElevatorActorAttr
