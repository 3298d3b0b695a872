#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the simulation run's playback.
struct SimulationRunEnums {
    // What playback does with the agents its filter picks.
    enum AgentFilterModeType : int {
        AgentFilterColor = 0,
        AgentFilterHide = 1,
        AgentFilterShow = 2,
    };

    // How playback colours agents; held paired with a colour. Listed 1, 0, 2,
    // 4, 3, then 5 to 9.
    enum ColorType : int {
        ColorUserSpecified = 0,
        ColorUseObject = 1,
        ColorDatabase = 2,
        ColorDatabaseDarker = 3,
        ColorDatabaseLighter = 4,
        ColorByFruinAutoLOS = 5,
        ColorByPlatformLOS = 6,
        ColorByStairwayLOS = 7,
        ColorByWalkwayLOS = 8,
        ColorByIATAWaitCirculateLOS = 9,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxSimulationRun"; no default
const EnumStringTable& GetAgentFilterModeTypeTable();
// Context "ctxSimulationRunColour"; no default
const EnumStringTable& GetSimulationRunColorTypeTable();

PX_ENUM_TABLE_OF(SimulationRunEnums::AgentFilterModeType, GetAgentFilterModeTypeTable);
PX_ENUM_TABLE_OF(SimulationRunEnums::ColorType, GetSimulationRunColorTypeTable);
