#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the dispatcher.
struct DispatchEnums {
    // The rule by which a dispatcher picks a server. The table lists them in
    // the order users see: 1, 3, 0, 4, 2.
    enum AssignType : int {
        DispatchAssignSmallestCost = 0,
        DispatchAssignSmallestQueueSize = 1,
        DispatchAssignSmallestDistance = 2,
        DispatchAssignLargestAvailableCapacity = 3,
        DispatchAssignRandom = 4,
    };
};

// The table, built completely on its first call and never changed.
// Context "ctxDispatch"; no default
const EnumStringTable& GetDispatchAssignTypeTable();

PX_ENUM_TABLE_OF(DispatchEnums::AssignType, GetDispatchAssignTypeTable);
