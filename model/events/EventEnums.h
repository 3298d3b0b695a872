#pragma once

#include "attributes/kinds/EnumTableOf.h"

namespace px {

// Enumerations of the events.
struct EventEnums {
    // The event kinds: the subtype of every event (object type 2). Listed in
    // the order users see them: 0, 5, 1, 2, 8, 3, 4, 6, 7, 9 to 13.
    enum EventType : int {
        EventUnknown = 0,
        EventGate = 1,
        EventServer = 2,
        EventEvacuation = 3,
        EventAction = 4,
        EventTimeReference = 5,
        EventTimetable = 6,
        EventGeneric = 7,
        EventWorkbenchEvacuation = 8,
        EventVehicleArrival = 9,
        EventCirculate = 10,
        EventWorkbenchFactory = 11,
        EventJourney = 12,
        EventTally = 13,
    };

    // How a population event colours its agents.
    enum EventColorType : int {
        EventColorObjectEqual = 0,
        EventColorObjectLighter = 1,
        EventColorObjectDarker = 2,
        EventColorCustom = 3,
        EventColorScheme = 4,
    };

    // How a population event spreads its arrivals.
    enum DemandType : int {
        DemandInstant = 0,
        DemandInterval = 1,
        DemandDistribution = 2,
        DemandTable = 3,
    };

    // Where a population event's agent count comes from.
    enum PopulationCountType : int {
        PopulationCountTotal = 0,
        PopulationCountRandom = 1,
        PopulationCountSchedule = 2,
        PopulationCountCountByOrigin = 3,
        PopulationCountCountByDestination = 4,
        PopulationCountTableByOrigin = 5,
        PopulationCountTableByDestination = 6,
        PopulationCountMatrix = 7,
    };

    // The tables, each built completely on its first call and never changed.
    // No context; no default
    static const EnumStringTable& S_GetTypeTable();
    // Context "ctxEventColour"; default EventColorObjectEqual
    static const EnumStringTable& S_GetColorTypeTable();
    // Context "ctxEventArrivalType"; no default
    static const EnumStringTable& S_GetDemandTypeTable();
    // Context "ctxEventPopulationSourceType"; no default
    static const EnumStringTable& S_GetPopulationCountTypeTable();
};

}  // namespace px

PX_ENUM_TABLE_OF(px::EventEnums::EventColorType, px::EventEnums::S_GetColorTypeTable);
PX_ENUM_TABLE_OF(px::EventEnums::DemandType, px::EventEnums::S_GetDemandTypeTable);
PX_ENUM_TABLE_OF(px::EventEnums::PopulationCountType, px::EventEnums::S_GetPopulationCountTypeTable);
