#include "model/enums/SimulationRunEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetAgentFilterModeTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {SimulationRunEnums::AgentFilterColor, "AgentFilterColor", "Colour filtered agents"},
            {SimulationRunEnums::AgentFilterHide, "AgentFilterHide", "Hide filtered agents"},
            {SimulationRunEnums::AgentFilterShow, "AgentFilterShow", "Show only filtered agents"},
        },
        "ctxSimulationRun");
    return table;
}

const EnumStringTable& GetSimulationRunColorTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {SimulationRunEnums::ColorUseObject, "ColorUseObject", "Simulation run colour"},
            {SimulationRunEnums::ColorUserSpecified, "ColorUserSpecified", "Custom"},
            {SimulationRunEnums::ColorDatabase, "ColorDatabase", "Database"},
            {SimulationRunEnums::ColorDatabaseLighter, "ColorDatabaseLighter", "Database lightened"},
            {SimulationRunEnums::ColorDatabaseDarker, "ColorDatabaseDarker", "Database darkened"},
            {SimulationRunEnums::ColorByFruinAutoLOS, "ColorByFruinAutoLOS", "Fruin: LOS (auto)"},
            {SimulationRunEnums::ColorByPlatformLOS, "ColorByPlatformLOS", "Fruin: Queueing (platform) LOS"},
            {SimulationRunEnums::ColorByStairwayLOS, "ColorByStairwayLOS", "Fruin: Stairway LOS"},
            {SimulationRunEnums::ColorByWalkwayLOS, "ColorByWalkwayLOS", "Fruin: Walkway LOS"},
            {SimulationRunEnums::ColorByIATAWaitCirculateLOS,
             "ColorByIATAWaitCirculateLOS", "IATA: Wait/circulate LOS"},
        },
        "ctxSimulationRunColour");
    return table;
}
