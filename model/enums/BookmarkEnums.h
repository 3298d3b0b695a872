#pragma once

#include "attributes/kinds/EnumTableOf.h"

// Enumerations of the bookmark.
struct BookmarkEnums {
    // How a bookmark draws objects.
    enum ObjectRenderType : int {
        ObjectRenderShaded = 0,
        ObjectRenderWireframe = 1,
    };

    // Whether the listed objects are the ones hidden or the ones shown; the
    // display texts lead into the list, so they end with ":".
    enum ObjectVisibilityMode : int {
        ObjectVisibilityModeShowAllExcept = 0,
        ObjectVisibilityModeHideAllExcept = 1,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxBookmark"; no default
const EnumStringTable& GetObjectRenderTypeTable();
// Context "ctxBookmark"; no default
const EnumStringTable& GetObjectVisibilityModeTable();

PX_ENUM_TABLE_OF(BookmarkEnums::ObjectRenderType, GetObjectRenderTypeTable);
PX_ENUM_TABLE_OF(BookmarkEnums::ObjectVisibilityMode, GetObjectVisibilityModeTable);
