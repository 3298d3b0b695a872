#include "model/enums/LinkActorEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetLinkGeometryTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {LinkActorEnums::MeshGeometry, "MeshGeometry", "Mesh"},
            {LinkActorEnums::RectangleGeometry, "RectangleGeometry", "Rectangle"},
        });
    return table;
}
