#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the zone.
struct ZoneEnums {
    // Which crossings of the zone's boundary agents may make.
    enum PerimeterType : int {
        PerimeterNone = 0,
        PerimeterCrossOnce = 1,
        PerimeterNoEntryAfterExit = 2,
        PerimeterNoExitAfterEntry = 3,
    };

    // What the members are: the chosen objects alone, or the chosen floors
    // with their interior or all connections.
    enum ZoneMembershipType : int {
        ZoneMembershipAll = 0,
        ZoneMembershipFloorsAndInteriorConnections = 1,
        ZoneMembershipFloorsAndAllConnections = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxPerimeterType"; default PerimeterNone
const EnumStringTable& GetPerimeterTypeTable();
// Context "ctxZoneMembership"; default ZoneMembershipAll
const EnumStringTable& GetZoneMembershipTypeTable();

PX_ENUM_TABLE_OF(ZoneEnums::PerimeterType, GetPerimeterTypeTable);
PX_ENUM_TABLE_OF(ZoneEnums::ZoneMembershipType, GetZoneMembershipTypeTable);
