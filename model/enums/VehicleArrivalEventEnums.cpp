#include "model/enums/VehicleArrivalEventEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetGateAccessTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {VehicleArrivalEventEnums::GateAccessAll, "GateAccessAll", "All"},
            {VehicleArrivalEventEnums::GateAccessEvent, "GateAccessEvent", "Event"},
            {VehicleArrivalEventEnums::GateAccessTest, "GateAccessTest", "Test"},
        },
        "ctxVehicle");
    return table;
}

const EnumStringTable& GetScheduleTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {VehicleArrivalEventEnums::ScheduleRandom, "ScheduleRandom", "Random"},
            {VehicleArrivalEventEnums::ScheduleTableSchedule, "ScheduleTableSchedule", "Scheduled"},
            {VehicleArrivalEventEnums::ScheduleTableLookup, "ScheduleTableLookup", "Lookup"},
        },
        "ctxVehicle");
    return table;
}
