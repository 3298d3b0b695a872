#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the billboard (a placed sign).
struct BillboardActorEnums {
    // The colour behind the text; the type is spelt "Color", its keys "Colour".
    enum BackgroundColorType : int {
        BackgroundColourDefault = 0,
        BackgroundColourSpecified = 1,
        BackgroundColourTransparent = 2,
    };

    // What the back of the sign shows.
    enum BackSideDisplayType : int {
        BackSideDisplayBlank = 0,
        BackSideDisplayCopy = 1,
        BackSideDisplayReverse = 2,
    };

    // Which clock a clock sign shows.
    enum ClockType : int {
        ClockTypePlayback = 0,
        ClockTypeCustom = 1,
        ClockTypeTally = 2,
    };

    // How often a sign that shows a tally refreshes it.
    enum TallyUpdateInterval : int {
        UpdateIntervalPerFrame = 0,
        UpdateIntervalPerSecond = 1,
        UpdateIntervalPer5Seconds = 2,
        UpdateIntervalPer10Seconds = 3,
        UpdateIntervalPer30Seconds = 4,
        UpdateIntervalPerMinute = 5,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxBillboard"; no default
const EnumStringTable& GetBackgroundColorTypeTable();
// Context "ctxBillboard"; no default
const EnumStringTable& GetBackSideDisplayTypeTable();
// Context "ctxBillboard"; no default
const EnumStringTable& GetBillboardClockTypeTable();
// Context "ctxBillboard"; no default
const EnumStringTable& GetTallyUpdateIntervalTable();

PX_ENUM_TABLE_OF(BillboardActorEnums::BackgroundColorType, GetBackgroundColorTypeTable);
PX_ENUM_TABLE_OF(BillboardActorEnums::BackSideDisplayType, GetBackSideDisplayTypeTable);
PX_ENUM_TABLE_OF(BillboardActorEnums::ClockType, GetBillboardClockTypeTable);
PX_ENUM_TABLE_OF(BillboardActorEnums::TallyUpdateInterval, GetTallyUpdateIntervalTable);
