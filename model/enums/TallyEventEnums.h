#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the tally event. Their keys carry no common prefix, so a
// key is unique only within its own table.
struct TallyEventEnums {
    enum AddMode : int {
        AddOnce = 0,
        AddMultiple = 1,
    };

    enum ChangeMode : int {
        Reset = 0,
        AddToReset = 1,
        AddToExisting = 2,
    };

    // The kind of value the event uses. Inside a class derived from this
    // struct, Distribution names the enumerator: write ::Distribution for the class.
    enum ValueMode : int {
        Constant = 0,
        Tally = 1,
        Distribution = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxEventTally"; no default
const EnumStringTable& GetTallyEventAddModeTable();
// Context "ctxEventTally"; no default
const EnumStringTable& GetTallyEventChangeModeTable();
// Context "ctxEventTally"; no default
const EnumStringTable& GetTallyEventValueModeTable();

PX_ENUM_TABLE_OF(TallyEventEnums::AddMode, GetTallyEventAddModeTable);
PX_ENUM_TABLE_OF(TallyEventEnums::ChangeMode, GetTallyEventChangeModeTable);
PX_ENUM_TABLE_OF(TallyEventEnums::ValueMode, GetTallyEventValueModeTable);
