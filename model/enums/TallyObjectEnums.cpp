#include "model/enums/TallyObjectEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetTallyFormulaTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyObjectEnums::TallyFormulaNone, "TallyFormulaNone", "None"},
            {TallyObjectEnums::TallyFormulaMin, "TallyFormulaMin", "Min"},
            {TallyObjectEnums::TallyFormulaMax, "TallyFormulaMax", "Max"},
            {TallyObjectEnums::TallyFormulaRunningSum, "TallyFormulaRunningSum", "Sum"},
            {TallyObjectEnums::TallyFormulaRollingSum, "TallyFormulaRollingSum", "Rolling sum"},
            {TallyObjectEnums::TallyFormulaRollingAverage, "TallyFormulaRollingAverage", "Rolling average"},
        },
        "ctxTallyObject");
    return table;
}

const EnumStringTable& GetTallyResetTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyObjectEnums::TallyResetDisabled, "TallyResetDisabled", "Disabled"},
            {TallyObjectEnums::TallyResetEveryFrame, "TallyResetEveryFrame", "Every frame"},
            {TallyObjectEnums::TallyResetEveryInterval, "TallyResetEveryInterval", "Every interval"},
            {TallyObjectEnums::TallyResetEveryValue, "TallyResetEveryValue", "Every value"},
        },
        "ctxTallyObject");
    return table;
}

const EnumStringTable& GetTallyValueTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {TallyObjectEnums::TallyValueClock, "TallyValueClock", "Clock"},
            {TallyObjectEnums::TallyValueCount, "TallyValueCount", "Count"},
            {TallyObjectEnums::TallyValueVariable, "TallyValueVariable", "Variable"},
            {TallyObjectEnums::TallyValueAggregation, "TallyValueAggregation", "Aggregation"},
        },
        "ctxTallyObject");
    return table;
}
