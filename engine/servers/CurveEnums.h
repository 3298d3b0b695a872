#pragma once

#include "attributes/kinds/EnumTableOf.h"

// How a curve queue spaces its agents.
struct CurveEnums {
    // The gap between a follower and its leader.
    enum SpacingType : int {
        SpacingNone = 0,
        SpacingCurveSpace = 1,
        SpacingPersonalSpace = 2,
        SpacingAddCurveAndPersonalSpace = 3,
        SpacingMaxOfCurveAndPersonalSpace = 4,
    };

    // Whose personal space that gap counts.
    enum PersonalSpaceType : int {
        PersonalSpaceFromFollower = 0,
        PersonalSpaceFromLeader = 1,
        PersonalSpaceMax = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxCurveSpacing"; no default
const EnumStringTable& GetCurveSpacingEnumTable();
// Context "ctxPersonalSpace"; no default
const EnumStringTable& GetPersonalSpaceEnumTable();

PX_ENUM_TABLE_OF(CurveEnums::SpacingType, GetCurveSpacingEnumTable);
PX_ENUM_TABLE_OF(CurveEnums::PersonalSpaceType, GetPersonalSpaceEnumTable);
