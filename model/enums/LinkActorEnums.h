#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the link actor.
struct LinkActorEnums {
    // The shape a link is drawn with.
    enum GeometryType : int {
        MeshGeometry = 0,
        RectangleGeometry = 1,
    };
};

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetLinkGeometryTypeTable();

PX_ENUM_TABLE_OF(LinkActorEnums::GeometryType, GetLinkGeometryTypeTable);
