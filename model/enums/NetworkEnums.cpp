#include "model/enums/NetworkEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetNetworkDefinitionTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {NetworkEnums::NetworkIcludeAll, "NetworkIcludeAll", "All objects"},
            {NetworkEnums::NetworkByType, "NetworkByType", "By including types and objects"},
            {NetworkEnums::NetworkObjectsInclude, "NetworkObjectsInclude", "By including objects"},
            {NetworkEnums::NetworkObjectsExclude, "NetworkObjectsExclude", "By excluding objects"},
        },
        "ctxNetwork");
    return table;
}
