#include "model/ObjectTypeTable.h"

#include "core/EnumStringTable.h"

namespace {

EnumStringTable MakeObjectTypeTable() {
    EnumStringTable table;
    // Group comes after Test and Query after Trip: the order users see.
    static const struct {
        int value;
        const char* key;
        const char* displayName;
    } kRows[] = {
        {0, "Actor", "Actor"},
        {1, "Agent", "Agent"},
        {2, "Event", "Event"},
        {3, "Token", "Token"},
        {4, "Tally", "Tally"},
        {5, "Profile", "Profile"},
        {6, "AgentAction", "Action"},
        {7, "AgentTest", "Test"},
        {14, "Group", "Group"},
        {8, "Camera", "Camera"},
        {9, "Bookmark", "Bookmark"},
        {10, "Dispatch", "Dispatch"},
        {11, "Goal", "Goal"},
        {12, "Waypoint", "Waypoint"},
        {13, "SimulationRun", "Simulation Run"},
        {16, "NamedAgentFilter", "Filter"},
        {17, "NamedTrip", "Trip"},
        {15, "Query", "Query"},
        {18, "ReferenceGeometry", "Reference Geometry"},
        {19, "Trigger", "Trigger"},
        {20, "Network", "Network"},
        {21, "Script", "Script"},
    };
    for (const auto& row : kRows) table.AddWithDisplayName(row.value, row.key, row.displayName);
    return table;
}

}  // namespace

const EnumStringTable& GetObjectTypeTable() {
    static const EnumStringTable table = MakeObjectTypeTable();
    return table;
}

std::string GetObjectTypeKey(int type) { return GetObjectTypeTable().GetKey(type); }

int GetObjectTypeFromKey(std::string_view key) { return GetObjectTypeTable().GetValue(key); }

std::string GetObjectTypeDisplayName(int type) { return GetObjectTypeTable().GetDisplayName(type); }
