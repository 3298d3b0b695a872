#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Commands of the gate and server controllers.
struct ControllerEnums {
    enum CommandType : int {
        CommandOpen = 0,
        CommandClose = 1,
    };
};

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetControllerCommandTypeTable();

PX_ENUM_TABLE_OF(ControllerEnums::CommandType, GetControllerCommandTypeTable);
