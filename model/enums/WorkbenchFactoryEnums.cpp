#include "model/enums/WorkbenchFactoryEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetAvatarAssignmentTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {px::WorkbenchFactoryEnums::AssignAvatarNone, "AssignAvatarNone", "None"},
            {px::WorkbenchFactoryEnums::AssignAvatarRandom, "AssignAvatarRandom", "Assign Randomly"},
            {px::WorkbenchFactoryEnums::AssignAvatarBySpecifiedEntrance,
             "AssignAvatarBySpecifiedEntrance", "Assign by Entrance"},
            {px::WorkbenchFactoryEnums::AssignAvatarBySpecifiedExit, "AssignAvatarBySpecifiedExit", "Assign by Exit"},
        });
    return table;
}
