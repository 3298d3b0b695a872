#pragma once

class EnumStringTable;

// Where an action applied to an agent came from. Results files store these
// numbers, so they never change.
enum ActionSource : int {
    ActionSourceNone = -1,
    ActionSourceProfileBirth = 0,
    ActionSourceEventBirth = 1,
    ActionSourceEventInit = 2,
    ActionSourceActionEvent = 3,
    ActionSourcePortalEnter = 4,
    ActionSourcePortalWaypoint = 5,
    ActionSourceFloorEnter = 6,
    ActionSourceFloorExit = 7,
    ActionSourceZoneEnter = 8,
    ActionSourceZoneExit = 9,
    ActionSourceZoneEnterFromEvent = 10,
    ActionSourceCEBallEnter = 11,
    ActionSourceCEBallExit = 12,
    ActionSourceCEBoxEnter = 13,
    ActionSourceCEBoxExit = 14,
    ActionSourceServerProcessed = 15,
    ActionSourceServerExit = 16,
    ActionSourceElevatorEnter = 17,
    ActionSourceElevatorExit = 18,
    ActionSourceAgentTask = 19,
};

// The table, built completely on its first call and never changed. Context
// "ctxActionSource"; default -1, so an unlisted number shows "None".
const EnumStringTable& GetActionSourceTable();
