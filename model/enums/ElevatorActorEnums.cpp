#include "model/enums/ElevatorActorEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetElevatorCapacityTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ElevatorActorEnums::CapacityCount, "CapacityCount", "Fixed at Count"},
            {ElevatorActorEnums::CapacityAuto, "CapacityAuto", "Fixed by Geometry"},
            {ElevatorActorEnums::CapacityArea, "CapacityArea", "Fixed by Geometry"},
        });
    return table;
}
