#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the route network object.
struct NetworkEnums {
    // How a network's objects are chosen. The key of 0 lacks an "n"; files
    // carry it that way.
    enum NetworkDefinitionType : int {
        NetworkIcludeAll = 0,
        NetworkByType = 1,
        NetworkObjectsInclude = 2,
        NetworkObjectsExclude = 3,
    };
};

// The table, built completely on its first call and never changed.
// Context "ctxNetwork"; no default
const EnumStringTable& GetNetworkDefinitionTypeTable();

PX_ENUM_TABLE_OF(NetworkEnums::NetworkDefinitionType, GetNetworkDefinitionTypeTable);
