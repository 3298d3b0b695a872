#pragma once

#include "attributes/kinds/EnumTableOf.h"

#include <cstdint>

// Elevator settings that the elevator drivers act on.
struct ElevatorDriverEnums {
    // The order in which an elevator takes its stop list.
    enum SortType : int {
        SortNone = 0,
        SortAscending = 1,
        SortDescending = 2,
    };

    // The elevator behaviour. Listed with 7 before 6.
    enum ElevatorDriverType : int {
        ElevatorDriverNone = 0,
        ElevatorDriverBanked = 1,
        ElevatorDriverShabbat = 2,
        ElevatorDriverCallAnswer = 3,
        ElevatorDriverShuttle = 4,
        ElevatorDriverList = 5,
        ElevatorDriverRemoteAutomatic = 6,
        ElevatorDriverRemoteCallAnswer = 7,
        ElevatorDriverRemoteDestination = 8,
        ElevatorDriverRemoteCaller = 9,
    };

    // False for the Shabbat and ordered-list behaviours, true for every other
    // value; boarding channels carry the answer to the wayfinder.
    static bool IsNeitherShabbatNorList(std::int32_t behaviour);
};

// The tables, each built completely on its first call and never changed.
// Context "ctxSortOrder"; no default
const EnumStringTable& GetSortOrderEnumTable();
// Context "ctxElevatorBehaviour"; no default
const EnumStringTable& GetElevatorBehaviourEnumTable();

PX_ENUM_TABLE_OF(ElevatorDriverEnums::SortType, GetSortOrderEnumTable);
PX_ENUM_TABLE_OF(ElevatorDriverEnums::ElevatorDriverType, GetElevatorBehaviourEnumTable);
