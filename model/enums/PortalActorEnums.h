#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the portal actor.
struct PortalActorEnums {
    // Where a portal places the agents it creates.
    enum DistributionType : int {
        DistributionAlongLine = 0,
        DistributionOnPortalArea = 1,
        DistributionOnFloorArea = 2,
    };

    // What a portal is to the route network.
    enum NetworkBehaviorType : int {
        NetworkBehaviorAutomatic = 0,
        NetworkBehaviorEntranceOnly = 1,
        NetworkBehaviorEntranceAndWaypoint = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxPortal"; no default
const EnumStringTable& GetPortalDistributionTypeTable();
// Context "ctxPortal"; no default
const EnumStringTable& GetPortalNetworkBehaviorTypeTable();

PX_ENUM_TABLE_OF(PortalActorEnums::DistributionType, GetPortalDistributionTypeTable);
PX_ENUM_TABLE_OF(PortalActorEnums::NetworkBehaviorType, GetPortalNetworkBehaviorTypeTable);
