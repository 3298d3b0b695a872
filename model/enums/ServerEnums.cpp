#include "model/enums/ServerEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetServerProcessorCountTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {px::ServerEnums::ServerProcessorCountSingle, "ServerProcessorCountSingle", "Single"},
            {px::ServerEnums::ServerProcessorCountMultiple, "ServerProcessorCountMultiple", "Multiple"},
            {px::ServerEnums::ServerProcessorCountInfinite, "ServerProcessorCountInfinite", "Unlimited"},
        });
    return table;
}

const EnumStringTable& GetServerTargetTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {px::ServerEnums::ServerTargetLineStart, "ServerTargetLineStart", "Server entry"},
            {px::ServerEnums::ServerTargetLineQueue, "ServerTargetLineQueue", "End of queue on server"},
            {px::ServerEnums::ServerTargetProcessor, "ServerTargetProcessor", "Server exit"},
        });
    return table;
}

const EnumStringTable& GetServerTravelTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {px::ServerEnums::ServerTravelStandardWalk, "ServerTravelStandardWalk", "Standard walk to target"},
            {px::ServerEnums::ServerTravelTeleport, "ServerTravelTeleport", "Teleport to target"},
            {px::ServerEnums::ServerTravelVirtual, "ServerTravelVirtual", "Virtual"},
        });
    return table;
}
