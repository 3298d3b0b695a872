#include "engine/elevators/ElevatorCarEnums.h"

#include "core/EnumStringTable.h"

namespace {

using E = ElevatorCarEnums;

EnumStringTable MakeDirectionTypeTable() {
    EnumStringTable table;
    table.AddWithDisplayName(E::DirectionNone, "DirectionNone", "None");
    table.AddWithDisplayName(E::DirectionUp, "DirectionUp", "Up");
    table.AddWithDisplayName(E::DirectionDown, "DirectionDown", "Down");
    table.SetContext("ctxElevatorDirection");
    return table;
}

EnumStringTable MakeCarStateTable() {
    EnumStringTable table;
    table.AddWithDisplayName(E::StateAtRestClosed, "StateAtRestClosed", "Closed at Rest");
    table.AddWithDisplayName(E::StateAtRestOpen, "StateAtRestOpen", "Open at Rest");
    table.AddWithDisplayName(E::StateMovingCar, "StateMovingCar", "Moving Car");
    table.AddWithDisplayName(E::StateMovingDoors, "StateMovingDoors", "Operating Doors");
    table.SetContext("ctxElevatorState");
    return table;
}

EnumStringTable MakeDisplayStateTable() {
    EnumStringTable table;
    table.AddWithDisplayName(E::DisplayStateClosed, "DisplayStateClosed", "Closed");
    table.AddWithDisplayName(E::DisplayStateMoving, "DisplayStateMoving", "Moving");
    table.AddWithDisplayName(E::DisplayStateArriving, "DisplayStateArriving", "Arriving");
    table.AddWithDisplayName(E::DisplayStateOpening, "DisplayStateOpening", "Opening");
    table.AddWithDisplayName(E::DisplayStateOpen, "DisplayStateOpen", "Open");
    table.AddWithDisplayName(E::DisplayStateClosing, "DisplayStateClosing", "Closing");
    table.SetContext("ctxElevatorState");
    return table;
}

}  // namespace

// Each table is filled inside its static's own initialisation, so a first
// use from several threads at once is safe.
const EnumStringTable& ElevatorCarEnums::GetDirectionTypeTable() {
    static const EnumStringTable table = MakeDirectionTypeTable();
    return table;
}

const EnumStringTable& ElevatorCarEnums::GetCarStateTable() {
    static const EnumStringTable table = MakeCarStateTable();
    return table;
}

const EnumStringTable& ElevatorCarEnums::GetDisplayStateTable() {
    static const EnumStringTable table = MakeDisplayStateTable();
    return table;
}
