#include "model/enums/PortalActorEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetPortalDistributionTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {PortalActorEnums::DistributionAlongLine, "DistributionAlongLine", "Along spawn line"},
            {PortalActorEnums::DistributionOnPortalArea, "DistributionOnPortalArea", "Inside portal"},
            {PortalActorEnums::DistributionOnFloorArea, "DistributionOnFloorArea", "On floor"},
        },
        "ctxPortal");
    return table;
}

const EnumStringTable& GetPortalNetworkBehaviorTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {PortalActorEnums::NetworkBehaviorAutomatic, "NetworkBehaviorAutomatic", "Automatic"},
            {PortalActorEnums::NetworkBehaviorEntranceOnly, "NetworkBehaviorEntranceOnly", "Entrance only"},
            {PortalActorEnums::NetworkBehaviorEntranceAndWaypoint,
             "NetworkBehaviorEntranceAndWaypoint", "Entrance and destination"},
        },
        "ctxPortal");
    return table;
}
