#include "model/enums/BillboardActorEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetBackgroundColorTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BillboardActorEnums::BackgroundColourDefault, "BackgroundColourDefault", "Object colour"},
            {BillboardActorEnums::BackgroundColourSpecified, "BackgroundColourSpecified", "Specified colour"},
            {BillboardActorEnums::BackgroundColourTransparent, "BackgroundColourTransparent", "Transparent"},
        },
        "ctxBillboard");
    return table;
}

const EnumStringTable& GetBackSideDisplayTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BillboardActorEnums::BackSideDisplayBlank, "BackSideDisplayBlank", "Blank"},
            {BillboardActorEnums::BackSideDisplayCopy, "BackSideDisplayCopy", "Copy"},
            {BillboardActorEnums::BackSideDisplayReverse, "BackSideDisplayReverse", "Reverse"},
        },
        "ctxBillboard");
    return table;
}

const EnumStringTable& GetBillboardClockTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BillboardActorEnums::ClockTypePlayback, "ClockTypePlayback", "Playback clock"},
            {BillboardActorEnums::ClockTypeCustom, "ClockTypeCustom", "Custom clock"},
            {BillboardActorEnums::ClockTypeTally, "ClockTypeTally", "Tally as clock"},
        },
        "ctxBillboard");
    return table;
}

const EnumStringTable& GetTallyUpdateIntervalTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BillboardActorEnums::UpdateIntervalPerFrame, "UpdateIntervalPerFrame", "Every frame"},
            {BillboardActorEnums::UpdateIntervalPerSecond, "UpdateIntervalPerSecond", "Every second"},
            {BillboardActorEnums::UpdateIntervalPer5Seconds, "UpdateIntervalPer5Seconds", "Every 5 Seconds"},
            {BillboardActorEnums::UpdateIntervalPer10Seconds, "UpdateIntervalPer10Seconds", "Every 10 Seconds"},
            {BillboardActorEnums::UpdateIntervalPer30Seconds, "UpdateIntervalPer30Seconds", "Every 30 Seconds"},
            {BillboardActorEnums::UpdateIntervalPerMinute, "UpdateIntervalPerMinute", "Every minute"},
        },
        "ctxBillboard");
    return table;
}
