#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the vehicle arrival event.
struct VehicleArrivalEventEnums {
    // The access rule for alighting and for boarding.
    enum GateAccessType : int {
        GateAccessAll = 0,
        GateAccessEvent = 1,
        GateAccessTest = 2,
    };

    // How the schedules of alighting, arrivals and through passengers are given.
    enum ScheduleType : int {
        ScheduleRandom = 0,
        ScheduleTableSchedule = 1,
        ScheduleTableLookup = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxVehicle"; no default
const EnumStringTable& GetGateAccessTypeTable();
// Context "ctxVehicle"; no default
const EnumStringTable& GetScheduleTypeTable();

PX_ENUM_TABLE_OF(VehicleArrivalEventEnums::GateAccessType, GetGateAccessTypeTable);
PX_ENUM_TABLE_OF(VehicleArrivalEventEnums::ScheduleType, GetScheduleTypeTable);
