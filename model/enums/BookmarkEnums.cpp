#include "model/enums/BookmarkEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetObjectRenderTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BookmarkEnums::ObjectRenderShaded, "ObjectRenderShaded", "Shaded"},
            {BookmarkEnums::ObjectRenderWireframe, "ObjectRenderWireframe", "Wireframe"},
        },
        "ctxBookmark");
    return table;
}

const EnumStringTable& GetObjectVisibilityModeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {BookmarkEnums::ObjectVisibilityModeShowAllExcept,
             "ObjectVisibilityModeShowAllExcept", "Show all objects except:"},
            {BookmarkEnums::ObjectVisibilityModeHideAllExcept,
             "ObjectVisibilityModeHideAllExcept", "Hide all objects except:"},
        },
        "ctxBookmark");
    return table;
}
