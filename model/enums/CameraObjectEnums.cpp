#include "model/enums/CameraObjectEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetCameraMovementTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {CameraObjectEnums::CameraMovementTypeAdaptiveSpeed, "CameraMovementTypeAdaptiveSpeed", "Adaptive speed"},
            {CameraObjectEnums::CameraMovementTypeCustomSpeed, "CameraMovementTypeCustomSpeed", "Constant speed"},
        },
        "ctxCameraMovementType");
    return table;
}
