#include "model/enums/DispatchEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetDispatchAssignTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {DispatchEnums::DispatchAssignSmallestQueueSize, "DispatchAssignSmallestQueueSize", "Smallest queue"},
            {DispatchEnums::DispatchAssignLargestAvailableCapacity,
             "DispatchAssignLargestAvailableCapacity", "Largest available capacity"},
            {DispatchEnums::DispatchAssignSmallestCost, "DispatchAssignSmallestCost", "Smallest cost"},
            {DispatchEnums::DispatchAssignRandom, "DispatchAssignRandom", "Random choice"},
            {DispatchEnums::DispatchAssignSmallestDistance, "DispatchAssignSmallestDistance", "Smallest distance"},
        },
        "ctxDispatch");
    return table;
}
