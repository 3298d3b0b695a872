#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the tally object.
struct TallyObjectEnums {
    enum Formula : int {
        TallyFormulaNone = 0,
        TallyFormulaMin = 1,
        TallyFormulaMax = 2,
        TallyFormulaRunningSum = 3,
        TallyFormulaRollingSum = 4,
        TallyFormulaRollingAverage = 5,
    };

    enum ResetType : int {
        TallyResetDisabled = 0,
        TallyResetEveryFrame = 1,
        TallyResetEveryInterval = 2,
        TallyResetEveryValue = 3,
    };

    // What the tally holds.
    enum ValueType : int {
        TallyValueClock = 0,
        TallyValueCount = 1,
        TallyValueVariable = 2,
        TallyValueAggregation = 3,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxTallyObject"; no default
const EnumStringTable& GetTallyFormulaTable();
// Context "ctxTallyObject"; no default
const EnumStringTable& GetTallyResetTypeTable();
// Context "ctxTallyObject"; no default
const EnumStringTable& GetTallyValueTypeTable();

PX_ENUM_TABLE_OF(TallyObjectEnums::Formula, GetTallyFormulaTable);
PX_ENUM_TABLE_OF(TallyObjectEnums::ResetType, GetTallyResetTypeTable);
PX_ENUM_TABLE_OF(TallyObjectEnums::ValueType, GetTallyValueTypeTable);
