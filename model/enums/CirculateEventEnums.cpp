#include "model/enums/CirculateEventEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetCirculateLifetimeTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {CirculateEventEnums::LifetimeForever, "LifetimeForever", "For entire simulation"},
            {CirculateEventEnums::LifetimeForCount, "LifetimeForCount", "For count"},
            {CirculateEventEnums::LifetimeForDuration, "LifetimeForDuration", "For duration"},
            {CirculateEventEnums::LifetimeForCountOrForDuration,
             "LifetimeForCountOrForDuration", "For duration or count"},
            {CirculateEventEnums::LifetimeUntilTime, "LifetimeUntilTime", "Until time"},
            {CirculateEventEnums::LifetimeForCountOrUntilTime, "LifetimeForCountOrUntilTime", "Until time or count"},
        },
        "ctxCirculateLifetime");
    return table;
}
