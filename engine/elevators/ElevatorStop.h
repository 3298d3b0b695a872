#pragma once

#include <string>

// One stop (landing) of an elevator car. The stop index is the object id of
// the connected floor (-1: no stop); the order index is the stop's place in
// its car's stop order from the lowest (0), -1 until the car is prepared.
struct ElevatorStop {
    // The invalid stop: connection type 3, no stop index, height 0, no
    // order index, no name.
    ElevatorStop() = default;
    ElevatorStop(int connectionType, int stopIndex, double height, int orderIndex, std::string name);

    // The one shared invalid stop that look-ups of an unknown stop answer.
    static const ElevatorStop& S_GetInvalid();

    int connectionType = 3;
    int stopIndex = -1;
    double height = 0.0;
    int orderIndex = -1;
    std::string name;
};

// The stop order. Stops with one stop index are never before each other.
// Otherwise the lower height comes first (a height that is not a number
// after every number, equal to another such height); at equal heights the
// smaller order index when both are set (not negative), else the name
// compared byte by byte, a proper prefix first.
bool operator<(const ElevatorStop& p, const ElevatorStop& q);

// An entry of a car's service list: a stop and the direction
// (ElevatorCarEnums::DirectionType) in which the car is to leave it.
struct ElevatorStopRequest : ElevatorStop {
    // The empty entry: the invalid stop with direction None.
    ElevatorStopRequest();
    ElevatorStopRequest(const ElevatorStop& stop, int direction);

    // The one shared empty entry that look-ups finding nothing answer.
    static const ElevatorStopRequest& S_GetEmpty();

    // The stop's name, or its stop index when it has none, ":", and the
    // direction letter translated in "ctxElevatorDirection" ("U", "D" or
    // "N"; no letter for an unknown direction): "F2:U", "12:D".
    std::string GetLabel() const;

    int direction;
};
