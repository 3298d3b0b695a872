#pragma once

#include "attributes/kinds/EnumTableOf.h"

namespace px {

// Enumerations of the scheduled agent factory event.
struct WorkbenchFactoryEnums {
    // How the agents the factory creates get their avatars.
    enum AvatarAssignment : int {
        AssignAvatarNone = 0,
        AssignAvatarRandom = 1,
        AssignAvatarBySpecifiedEntrance = 2,
        AssignAvatarBySpecifiedExit = 3,
    };
};

}  // namespace px

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetAvatarAssignmentTable();

PX_ENUM_TABLE_OF(px::WorkbenchFactoryEnums::AvatarAssignment, GetAvatarAssignmentTable);
