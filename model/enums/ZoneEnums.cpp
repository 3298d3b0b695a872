#include "model/enums/ZoneEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetPerimeterTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ZoneEnums::PerimeterNone, "PerimeterNone", "All access"},
            {ZoneEnums::PerimeterCrossOnce, "PerimeterCrossOnce", "Single entry or exit"},
            {ZoneEnums::PerimeterNoEntryAfterExit, "PerimeterNoEntryAfterExit", "No entry after exit"},
            {ZoneEnums::PerimeterNoExitAfterEntry, "PerimeterNoExitAfterEntry", "No exit after entry"},
        },
        "ctxPerimeterType", ZoneEnums::PerimeterNone);
    return table;
}

const EnumStringTable& GetZoneMembershipTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ZoneEnums::ZoneMembershipAll, "ZoneMembershipAll", "Chosen objects"},
            {ZoneEnums::ZoneMembershipFloorsAndInteriorConnections,
             "ZoneMembershipFloorsAndInteriorConnections", "Chosen floors and interior connections"},
            {ZoneEnums::ZoneMembershipFloorsAndAllConnections,
             "ZoneMembershipFloorsAndAllConnections", "Chosen floors and all connections"},
        },
        "ctxZoneMembership", ZoneEnums::ZoneMembershipAll);
    return table;
}
