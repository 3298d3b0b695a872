#include "model/events/EventEnums.h"

#include "core/EnumTableRows.h"

namespace px {

const EnumStringTable& EventEnums::S_GetTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {EventEnums::EventUnknown, "EventUnknown", "Unknown Event"},
            {EventEnums::EventTimeReference, "EventTimeReference", "Time"},
            {EventEnums::EventGate, "EventGate", "Gate Access"},
            {EventEnums::EventServer, "EventServer", "Server Access"},
            {EventEnums::EventWorkbenchEvacuation, "EventWorkbenchEvacuation", "Workbench Evacuation"},
            {EventEnums::EventEvacuation, "EventEvacuation", "Evacuate"},
            {EventEnums::EventAction, "EventAction", "Broadcast"},
            {EventEnums::EventTimetable, "EventTimetable", "Timetable"},
            {EventEnums::EventGeneric, "EventGeneric", "Generic Event"},
            {EventEnums::EventVehicleArrival, "EventVehicleArrival", "Vehicle"},
            {EventEnums::EventCirculate, "EventCirculate", "Circulate"},
            {EventEnums::EventWorkbenchFactory, "EventWorkbenchFactory", "Workbench Schedule"},
            {EventEnums::EventJourney, "EventJourney", "Journey"},
            {EventEnums::EventTally, "EventTally", "Tally Change"},
        });
    return table;
}

const EnumStringTable& EventEnums::S_GetColorTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {EventEnums::EventColorObjectEqual, "EventColorObjectEqual", "Event colour"},
            {EventEnums::EventColorObjectLighter, "EventColorObjectLighter", "Lighten event colour"},
            {EventEnums::EventColorObjectDarker, "EventColorObjectDarker", "Darken event colour"},
            {EventEnums::EventColorCustom, "EventColorCustom", "Specified colour"},
            {EventEnums::EventColorScheme, "EventColorScheme", "Rule based"},
        },
        "ctxEventColour", EventEnums::EventColorObjectEqual);
    return table;
}

const EnumStringTable& EventEnums::S_GetDemandTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {EventEnums::DemandInstant, "DemandInstant", "Instant"},
            {EventEnums::DemandInterval, "DemandInterval", "Evenly spaced"},
            {EventEnums::DemandDistribution, "DemandDistribution", "Random distribution"},
            {EventEnums::DemandTable, "DemandTable", "Weighted curve"},
        },
        "ctxEventArrivalType");
    return table;
}

const EnumStringTable& EventEnums::S_GetPopulationCountTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {EventEnums::PopulationCountTotal, "PopulationCountTotal", "Agent total"},
            {EventEnums::PopulationCountRandom, "PopulationCountRandom", "Random"},
            {EventEnums::PopulationCountSchedule, "PopulationCountSchedule", "Schedule"},
            {EventEnums::PopulationCountCountByOrigin, "PopulationCountCountByOrigin", "Agents per origin"},
            {EventEnums::PopulationCountCountByDestination,
             "PopulationCountCountByDestination", "Agents per destination"},
            {EventEnums::PopulationCountTableByOrigin, "PopulationCountTableByOrigin", "Origin table"},
            {EventEnums::PopulationCountTableByDestination, "PopulationCountTableByDestination", "Destination table"},
            {EventEnums::PopulationCountMatrix, "PopulationCountMatrix", "Origin destination matrix"},
        },
        "ctxEventPopulationSourceType");
    return table;
}

}  // namespace px
