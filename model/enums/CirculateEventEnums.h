#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the circulate event.
struct CirculateEventEnums {
    // How long agents keep circulating.
    enum LifetimeType : int {
        LifetimeForever = 0,
        LifetimeForCount = 1,
        LifetimeForDuration = 2,
        LifetimeForCountOrForDuration = 3,
        LifetimeUntilTime = 4,
        LifetimeForCountOrUntilTime = 5,
    };
};

// The table, built completely on its first call and never changed.
// Context "ctxCirculateLifetime"; no default
const EnumStringTable& GetCirculateLifetimeTypeTable();

PX_ENUM_TABLE_OF(CirculateEventEnums::LifetimeType, GetCirculateLifetimeTypeTable);
