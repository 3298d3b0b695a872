#include "model/enums/ControllerEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetControllerCommandTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ControllerEnums::CommandOpen, "CommandOpen", "Open"},
            {ControllerEnums::CommandClose, "CommandClose", "Close"},
        });
    return table;
}
