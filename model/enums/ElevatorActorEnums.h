#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the elevator actor.
struct ElevatorActorEnums {
    // How a car's capacity is given. Two numbers share one display text, so a
    // display text does not identify a number.
    enum CapacityType : int {
        CapacityCount = 0,
        CapacityAuto = 1,
        CapacityArea = 2,
    };
};

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetElevatorCapacityTypeTable();

PX_ENUM_TABLE_OF(ElevatorActorEnums::CapacityType, GetElevatorCapacityTypeTable);
