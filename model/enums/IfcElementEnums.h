#pragma once

#include "attributes/kinds/EnumTableOf.h"

namespace ifc {

// Kinds of imported IFC building elements.
struct IfcElementEnums {
    // What kind of element an imported product is. Slabs and transport
    // elements are split by their predefined type; the other listed kinds have
    // the IFC class name as key and display text.
    enum IfcType : int {
        IfcElement = 0,
        IfcSpace = 1,
        IfcSlab_Floor = 2,
        IfcSlab_Baseslab = 3,
        IfcSlab_Landing = 4,
        IfcSlab_Roof = 5,
        IfcSlab_Unrecognized = 6,
        IfcTransportElement_Elevator = 7,
        IfcTransportElement_Escalator = 8,
        IfcTransportElement_MovingWalkway = 9,
        IfcTransportElement_Unrecognized = 10,
        IfcDoor = 11,
        IfcStair = 12,
        IfcStairFlight = 13,
        IfcWall = 14,
        IfcWallStandardCase = 15,
        IfcRailing = 16,
        IfcColumn = 17,
        IfcFurnishingElement = 18,
        IfcPlate = 19,
        IfcBuildingElementProxy = 20,
        IfcRamp = 21,
        IfcRampFlight = 22,
    };
};

}  // namespace ifc

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetIfcTypeEnumTable();

PX_ENUM_TABLE_OF(ifc::IfcElementEnums::IfcType, GetIfcTypeEnumTable);
