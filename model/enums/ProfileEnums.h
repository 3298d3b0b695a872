#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Presets of an agent profile taken from published planning data. The
// three enumerations share their numbers and display texts; their keys differ
// by prefix. The numbers each preset stands for belong to the profile.
struct ProfileEnums {
    // The preset of the whole profile; listed with 1 first, then 0, then 2 to 9.
    enum ProfileType : int {
        ProfileTypeCustom = 0,
        ProfileTypeFruinCommuter = 1,
        ProfileTypePD7974 = 2,
        ProfileTypeLULNonPRM = 3,
        ProfileTypeLULWheelchair = 4,
        ProfileTypeLULImpaired = 5,
        ProfileTypeLULBagSmall = 6,
        ProfileTypeLULBagLarge = 7,
        ProfileTypeLULBagHeavy = 8,
        ProfileTypeLULAdultAndChild = 9,
    };

    // The preset of the radius distribution.
    enum RadiusType : int {
        RadiusTypeCustom = 0,
        RadiusTypeFruinCommuter = 1,
        RadiusTypePD7974 = 2,
        RadiusTypeLULNonPRM = 3,
        RadiusTypeLULWheelchair = 4,
        RadiusTypeLULImpaired = 5,
        RadiusTypeLULBagSmall = 6,
        RadiusTypeLULBagLarge = 7,
        RadiusTypeLULBagHeavy = 8,
        RadiusTypeLULAdultAndChild = 9,
    };

    // The preset of the speed distribution.
    enum SpeedType : int {
        SpeedTypeCustom = 0,
        SpeedTypeFruinCommuter = 1,
        SpeedTypePD7974 = 2,
        SpeedTypeLULNonPRM = 3,
        SpeedTypeLULWheelchair = 4,
        SpeedTypeLULImpaired = 5,
        SpeedTypeLULBagSmall = 6,
        SpeedTypeLULBagLarge = 7,
        SpeedTypeLULBagHeavy = 8,
        SpeedTypeLULAdultAndChild = 9,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxProfilePreset"; no default
const EnumStringTable& GetProfileTypeTable();
// Context "ctxProfilePreset"; no default
const EnumStringTable& GetProfileRadiusTypeTable();
// Context "ctxProfilePreset"; no default
const EnumStringTable& GetProfileSpeedTypeTable();

PX_ENUM_TABLE_OF(ProfileEnums::ProfileType, GetProfileTypeTable);
PX_ENUM_TABLE_OF(ProfileEnums::RadiusType, GetProfileRadiusTypeTable);
PX_ENUM_TABLE_OF(ProfileEnums::SpeedType, GetProfileSpeedTypeTable);
