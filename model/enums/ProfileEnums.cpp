#include "model/enums/ProfileEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetProfileTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ProfileEnums::ProfileTypeFruinCommuter, "ProfileTypeFruinCommuter", "Fruin commuter"},
            {ProfileEnums::ProfileTypeCustom, "ProfileTypeCustom", "Custom"},
            {ProfileEnums::ProfileTypePD7974, "ProfileTypePD7974", "PD 7974"},
            {ProfileEnums::ProfileTypeLULNonPRM, "ProfileTypeLULNonPRM", "LUL Non-PRM"},
            {ProfileEnums::ProfileTypeLULWheelchair, "ProfileTypeLULWheelchair", "LUL Wheelchair"},
            {ProfileEnums::ProfileTypeLULImpaired, "ProfileTypeLULImpaired", "LUL Mobility impaired"},
            {ProfileEnums::ProfileTypeLULBagSmall, "ProfileTypeLULBagSmall", "LUL Small luggage"},
            {ProfileEnums::ProfileTypeLULBagLarge, "ProfileTypeLULBagLarge", "LUL Large luggage"},
            {ProfileEnums::ProfileTypeLULBagHeavy, "ProfileTypeLULBagHeavy", "LUL Heavy luggage"},
            {ProfileEnums::ProfileTypeLULAdultAndChild, "ProfileTypeLULAdultAndChild", "LUL Adult with child"},
        },
        "ctxProfilePreset");
    return table;
}

const EnumStringTable& GetProfileRadiusTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ProfileEnums::RadiusTypeCustom, "RadiusTypeCustom", "Custom"},
            {ProfileEnums::RadiusTypeFruinCommuter, "RadiusTypeFruinCommuter", "Fruin commuter"},
            {ProfileEnums::RadiusTypePD7974, "RadiusTypePD7974", "PD 7974"},
            {ProfileEnums::RadiusTypeLULNonPRM, "RadiusTypeLULNonPRM", "LUL Non-PRM"},
            {ProfileEnums::RadiusTypeLULWheelchair, "RadiusTypeLULWheelchair", "LUL Wheelchair"},
            {ProfileEnums::RadiusTypeLULImpaired, "RadiusTypeLULImpaired", "LUL Mobility impaired"},
            {ProfileEnums::RadiusTypeLULBagSmall, "RadiusTypeLULBagSmall", "LUL Small luggage"},
            {ProfileEnums::RadiusTypeLULBagLarge, "RadiusTypeLULBagLarge", "LUL Large luggage"},
            {ProfileEnums::RadiusTypeLULBagHeavy, "RadiusTypeLULBagHeavy", "LUL Heavy luggage"},
            {ProfileEnums::RadiusTypeLULAdultAndChild, "RadiusTypeLULAdultAndChild", "LUL Adult with child"},
        },
        "ctxProfilePreset");
    return table;
}

const EnumStringTable& GetProfileSpeedTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ProfileEnums::SpeedTypeCustom, "SpeedTypeCustom", "Custom"},
            {ProfileEnums::SpeedTypeFruinCommuter, "SpeedTypeFruinCommuter", "Fruin commuter"},
            {ProfileEnums::SpeedTypePD7974, "SpeedTypePD7974", "PD 7974"},
            {ProfileEnums::SpeedTypeLULNonPRM, "SpeedTypeLULNonPRM", "LUL Non-PRM"},
            {ProfileEnums::SpeedTypeLULWheelchair, "SpeedTypeLULWheelchair", "LUL Wheelchair"},
            {ProfileEnums::SpeedTypeLULImpaired, "SpeedTypeLULImpaired", "LUL Mobility impaired"},
            {ProfileEnums::SpeedTypeLULBagSmall, "SpeedTypeLULBagSmall", "LUL Small luggage"},
            {ProfileEnums::SpeedTypeLULBagLarge, "SpeedTypeLULBagLarge", "LUL Large luggage"},
            {ProfileEnums::SpeedTypeLULBagHeavy, "SpeedTypeLULBagHeavy", "LUL Heavy luggage"},
            {ProfileEnums::SpeedTypeLULAdultAndChild, "SpeedTypeLULAdultAndChild", "LUL Adult with child"},
        },
        "ctxProfilePreset");
    return table;
}
