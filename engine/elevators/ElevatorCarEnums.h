#pragma once

class EnumStringTable;

// The elevator car's enumerations. Enumerators are named after their keys;
// each table is built completely on first use (any thread) and then only
// read. Unlisted values answer "<unknown>" and "Undefined", unlisted keys -1.
struct ElevatorCarEnums {
    // Context "ctxElevatorDirection"; the table lists None first.
    enum DirectionType : int {
        DirectionUp = 0,
        DirectionDown = 1,
        DirectionNone = 2,
    };
    // Context "ctxElevatorState".
    enum CarState : int {
        StateAtRestClosed = 0,
        StateAtRestOpen = 1,
        StateMovingCar = 2,
        StateMovingDoors = 3,
    };
    // Context "ctxElevatorState", as the car states.
    enum DisplayState : int {
        DisplayStateClosed = 0,
        DisplayStateMoving = 1,
        DisplayStateArriving = 2,
        DisplayStateOpening = 3,
        DisplayStateOpen = 4,
        DisplayStateClosing = 5,
    };

    static const EnumStringTable& GetDirectionTypeTable();
    static const EnumStringTable& GetCarStateTable();
    static const EnumStringTable& GetDisplayStateTable();
};
