#include "model/enums/IfcElementEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetIfcTypeEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ifc::IfcElementEnums::IfcElement, "IfcElement", "Unrecognized IFC element"},
            {ifc::IfcElementEnums::IfcSpace, "IfcSpace", "IfcSpace"},
            {ifc::IfcElementEnums::IfcSlab_Floor, "IfcSlab_Floor", "IfcSlab floor"},
            {ifc::IfcElementEnums::IfcSlab_Baseslab, "IfcSlab_Baseslab", "IfcSlab base slab"},
            {ifc::IfcElementEnums::IfcSlab_Landing, "IfcSlab_Landing", "IfcSlab landing"},
            {ifc::IfcElementEnums::IfcSlab_Roof, "IfcSlab_Roof", "IfcSlab roof"},
            {ifc::IfcElementEnums::IfcSlab_Unrecognized, "IfcSlab_Unrecognized", "IfcSlab unrecognized"},
            {ifc::IfcElementEnums::IfcTransportElement_Elevator,
             "IfcTransportElement_Elevator", "IfcTransportElement elevator"},
            {ifc::IfcElementEnums::IfcTransportElement_Escalator,
             "IfcTransportElement_Escalator", "IfcTransportElement escalator"},
            {ifc::IfcElementEnums::IfcTransportElement_MovingWalkway,
             "IfcTransportElement_MovingWalkway", "IfcTransportElement moving walkway"},
            {ifc::IfcElementEnums::IfcTransportElement_Unrecognized,
             "IfcTransportElement_Unrecognized", "IfcTransportElement unrecognized"},
            {ifc::IfcElementEnums::IfcDoor, "IfcDoor", "IfcDoor"},
            {ifc::IfcElementEnums::IfcStair, "IfcStair", "IfcStair"},
            {ifc::IfcElementEnums::IfcStairFlight, "IfcStairFlight", "IfcStairFlight"},
            {ifc::IfcElementEnums::IfcWall, "IfcWall", "IfcWall"},
            {ifc::IfcElementEnums::IfcWallStandardCase, "IfcWallStandardCase", "IfcWallStandardCase"},
            {ifc::IfcElementEnums::IfcRailing, "IfcRailing", "IfcRailing"},
            {ifc::IfcElementEnums::IfcColumn, "IfcColumn", "IfcColumn"},
            {ifc::IfcElementEnums::IfcFurnishingElement, "IfcFurnishingElement", "IfcFurnishingElement"},
            {ifc::IfcElementEnums::IfcPlate, "IfcPlate", "IfcPlate"},
            {ifc::IfcElementEnums::IfcBuildingElementProxy, "IfcBuildingElementProxy", "IfcBuildingElementProxy"},
            {ifc::IfcElementEnums::IfcRamp, "IfcRamp", "IfcRamp"},
            {ifc::IfcElementEnums::IfcRampFlight, "IfcRampFlight", "IfcRampFlight"},
        });
    return table;
}
