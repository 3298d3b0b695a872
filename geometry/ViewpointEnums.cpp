#include "geometry/ViewpointEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetViewpointPresetTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {geometry::ViewpointEnums::PresetPerspective, "PresetPerspective", "Perspective"},
            {geometry::ViewpointEnums::PresetOrthographic, "PresetOrthographic", "Orthographic"},
            {geometry::ViewpointEnums::PresetTop, "PresetTop", "Top"},
            {geometry::ViewpointEnums::PresetSide, "PresetSide", "Side"},
            {geometry::ViewpointEnums::PresetLeft, "PresetLeft", "Left"},
            {geometry::ViewpointEnums::PresetRight, "PresetRight", "Right"},
            {geometry::ViewpointEnums::PresetFront, "PresetFront", "Front"},
            {geometry::ViewpointEnums::PresetBack, "PresetBack", "Back"},
        },
        "ctxCameraPreset", geometry::ViewpointEnums::PresetPerspective);
    return table;
}
