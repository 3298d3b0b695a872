#pragma once

#include "attributes/kinds/EnumTableOf.h"

namespace geometry {

// Enumerations of viewpoints.
struct ViewpointEnums {
    // How a viewpoint projects; any other value projects with the identity
    // matrix and otherwise behaves as Orthographic.
    enum ViewpointType : int {
        Perspective = 0,   // perspective with an infinite far plane
        Orthographic = 1,  // orthographic box
    };

    // The standard viewpoints a camera can be set to.
    enum ViewpointPreset : int {
        PresetPerspective = 0,
        PresetOrthographic = 1,
        PresetTop = 2,
        PresetSide = 3,
        PresetLeft = 4,
        PresetRight = 5,
        PresetFront = 6,
        PresetBack = 7,
    };
};

}  // namespace geometry

// The table, built completely on its first call and never changed.
// Context "ctxCameraPreset"; default PresetPerspective
const EnumStringTable& GetViewpointPresetTable();

PX_ENUM_TABLE_OF(geometry::ViewpointEnums::ViewpointPreset, GetViewpointPresetTable);
