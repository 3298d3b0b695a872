#include "model/SelectionModeTable.h"

#include "core/EnumStringTable.h"

namespace {

EnumStringTable MakeSelectionModeTable() {
    EnumStringTable table;
    static const struct {
        int value;
        const char* key;
        const char* displayText;
    } kRows[] = {
        {1, "ComponentObject", "Object"},         {512, "ComponentPlaybackAgent", "Agent"},
        {1024, "ComponentHandleObject", "Handle"}, {2048, "ComponentHandleProcess", "Process"},
        {16, "ComponentFace", "Face"},             {128, "ComponentRegion", "Region"},
        {4, "ComponentEdge", "Edge"},              {8, "ComponentCurve", "Curve"},
        {64, "ComponentShape", "Line"},            {2, "ComponentVertex", "Vertex"},
        {32, "ComponentPoint", "Point"},
    };
    for (const auto& row : kRows) table.AddWithDisplayName(row.value, row.key, row.displayText);
    table.SetContext("ctxSelectionMode");
    return table;
}

}  // namespace

const EnumStringTable& GetSelectionModeTable() {
    static const EnumStringTable table = MakeSelectionModeTable();
    return table;
}

std::string GetSelectionModeDisplayName(int mode) { return GetSelectionModeTable().GetDisplayName(mode); }
