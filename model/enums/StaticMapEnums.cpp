#include "model/enums/StaticMapEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetStaticMapLabelTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {StaticMapEnums::StaticMapLabelSmallestValue, "StaticMapLabelSmallestValue", "StaticMapLabelSmallestValue"},
            {StaticMapEnums::StaticMapLabelRouteOffFloor, "StaticMapLabelRouteOffFloor", "StaticMapLabelRouteOffFloor"},
        });
    return table;
}
