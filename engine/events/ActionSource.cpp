#include "engine/events/ActionSource.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetActionSourceTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ActionSourceNone, "ActionSourceNone", "None"},
            {ActionSourceProfileBirth, "ActionSourceProfileBirth", "Profile Birth"},
            {ActionSourceEventBirth, "ActionSourceEventBirth", "Event Birth"},
            {ActionSourceEventInit, "ActionSourceEventInit", "Event Init"},
            {ActionSourceActionEvent, "ActionSourceActionEvent", "Broadcast"},
            {ActionSourcePortalEnter, "ActionSourcePortalEnter", "Portal Enter"},
            {ActionSourcePortalWaypoint, "ActionSourcePortalWaypoint", "Portal Waypoint"},
            {ActionSourceFloorEnter, "ActionSourceFloorEnter", "Floor Enter"},
            {ActionSourceFloorExit, "ActionSourceFloorExit", "Floor Exit"},
            {ActionSourceZoneEnter, "ActionSourceZoneEnter", "Zone Enter"},
            {ActionSourceZoneExit, "ActionSourceZoneExit", "Zone Exit"},
            {ActionSourceZoneEnterFromEvent, "ActionSourceZoneEnterFromEvent", "Zone Event"},
            {ActionSourceCEBallEnter, "ActionSourceCEBallEnter", "Ball Enter"},
            {ActionSourceCEBallExit, "ActionSourceCEBallExit", "Ball Exit"},
            {ActionSourceCEBoxEnter, "ActionSourceCEBoxEnter", "Box Enter"},
            {ActionSourceCEBoxExit, "ActionSourceCEBoxExit", "Box Exit"},
            {ActionSourceServerProcessed, "ActionSourceServerProcessed", "Server Process"},
            {ActionSourceServerExit, "ActionSourceServerExit", "Server Exit"},
            {ActionSourceElevatorEnter, "ActionSourceElevatorEnter", "Elevator Enter"},
            {ActionSourceElevatorExit, "ActionSourceElevatorExit", "Elevator Exit"},
            {ActionSourceAgentTask, "ActionSourceAgentTask", "Agent Task"},
        },
        "ctxActionSource", ActionSourceNone);
    return table;
}
