#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the camera object.
struct CameraObjectEnums {
    enum CameraMovementType : int {
        CameraMovementTypeAdaptiveSpeed = 0,
        CameraMovementTypeCustomSpeed = 1,
    };
};

// The table, built completely on its first call and never changed.
// Context "ctxCameraMovementType"; no default
const EnumStringTable& GetCameraMovementTypeTable();

PX_ENUM_TABLE_OF(CameraObjectEnums::CameraMovementType, GetCameraMovementTypeTable);
