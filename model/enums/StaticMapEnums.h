#pragma once

class EnumStringTable;

// Enumerations of the static maps.
struct StaticMapEnums {
    // What a static map writes on a cell. The key is also the display text.
    enum LabelType : int {
        StaticMapLabelSmallestValue = 0,
        StaticMapLabelRouteOffFloor = 1,
    };
};

// The table, built completely on its first call and never changed.
// No context; no default
const EnumStringTable& GetStaticMapLabelTypeTable();
