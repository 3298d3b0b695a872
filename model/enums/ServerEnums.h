#pragma once

#include "attributes/kinds/EnumTableOf.h"

namespace px {

// Enumerations of the server actor.
struct ServerEnums {
    // How many processors a server has.
    enum ServerProcessorCountType : int {
        ServerProcessorCountSingle = 0,
        ServerProcessorCountMultiple = 1,
        ServerProcessorCountInfinite = 2,
    };

    // The point of the server that an agent heads for.
    enum ServerTargetType : int {
        ServerTargetLineStart = 0,
        ServerTargetLineQueue = 1,
        ServerTargetProcessor = 2,
    };

    // How an agent reaches that point.
    enum ServerTravelType : int {
        ServerTravelStandardWalk = 0,
        ServerTravelTeleport = 1,
        ServerTravelVirtual = 2,
    };
};

}  // namespace px

// The tables, each built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetServerProcessorCountTypeTable();
// No context; no default
const EnumStringTable& GetServerTargetTypeTable();
// No context; no default
const EnumStringTable& GetServerTravelTypeTable();

PX_ENUM_TABLE_OF(px::ServerEnums::ServerProcessorCountType, GetServerProcessorCountTypeTable);
PX_ENUM_TABLE_OF(px::ServerEnums::ServerTargetType, GetServerTargetTypeTable);
PX_ENUM_TABLE_OF(px::ServerEnums::ServerTravelType, GetServerTravelTypeTable);
