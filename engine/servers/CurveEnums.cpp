#include "engine/servers/CurveEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetCurveSpacingEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {CurveEnums::SpacingNone, "SpacingNone", "None"},
            {CurveEnums::SpacingCurveSpace, "SpacingCurveSpace", "Specify separation"},
            {CurveEnums::SpacingPersonalSpace, "SpacingPersonalSpace", "Use agent personal space"},
            {CurveEnums::SpacingAddCurveAndPersonalSpace,
             "SpacingAddCurveAndPersonalSpace", "Add distance to personal space"},
            {CurveEnums::SpacingMaxOfCurveAndPersonalSpace,
             "SpacingMaxOfCurveAndPersonalSpace", "Max of distance and personal space"},
        },
        "ctxCurveSpacing");
    return table;
}

const EnumStringTable& GetPersonalSpaceEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {CurveEnums::PersonalSpaceFromFollower, "PersonalSpaceFromFollower", "Of follower"},
            {CurveEnums::PersonalSpaceFromLeader, "PersonalSpaceFromLeader", "Of leader"},
            {CurveEnums::PersonalSpaceMax, "PersonalSpaceMax", "Max of leader and follower"},
        },
        "ctxPersonalSpace");
    return table;
}
