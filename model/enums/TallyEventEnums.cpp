#include "model/enums/TallyEventEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetTallyEventAddModeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyEventEnums::AddOnce, "AddOnce", "Add once"},
            {TallyEventEnums::AddMultiple, "AddMultiple", "Add multiple"},
        },
        "ctxEventTally");
    return table;
}

const EnumStringTable& GetTallyEventChangeModeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyEventEnums::Reset, "Reset", "Reset"},
            {TallyEventEnums::AddToReset, "AddToReset", "Reset then add"},
            {TallyEventEnums::AddToExisting, "AddToExisting", "Add to existing"},
        },
        "ctxEventTally");
    return table;
}

const EnumStringTable& GetTallyEventValueModeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyEventEnums::Constant, "Constant", "Constant"},
            {TallyEventEnums::Tally, "Tally", "Tally"},
            {TallyEventEnums::Distribution, "Distribution", "Distribution"},
        },
        "ctxEventTally");
    return table;
}
