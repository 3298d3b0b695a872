#include "model/ActorTypeTable.h"

#include "core/EnumStringTable.h"

namespace {

EnumStringTable MakeActorTypeTable() {
    EnumStringTable table;
    // Unlisted ids have no key and no name.
    table.SetDefaultKey("");
    table.SetDefaultDisplayText("");
    static const struct {
        int id;
        const char* key;
        const char* displayText;
    } kRows[] = {
        {0, "UnclassifiedActor", "Unclassified"},
        {1, "WorldActor", "World"},
        {2, "FloorActor", "Floor"},
        {3, "PortalActor", "Portal"},
        {8, "BarrierActor", "Barrier"},
        {4, "LinkActor", "Link"},
        {5, "RampActor", "Ramp"},
        {6, "StairActor", "Stair"},
        {7, "EscalatorActor", "Escalator"},
        {10, "SignActor", "Sign"},
        {11, "WaitZoneActor", "Wait Zone"},
        {9, "VisOnlyActor", "Visual"},
        {24, "ElevatorActor", "Elevator"},
        {12, "AgentAvatar", "Agent Avatar"},
        {13, "ICEBvrPlayback", "Simulation Playback"},
        {15, "ICECordonLine", "Cordon Line"},
        {16, "ICECountCube", "Count Cube"},
        {14, "ICELOS", "LOS Map"},
        {17, "ICETime", "Utilisation Map"},
        {18, "ICEEvac", "Evacuation Map"},
        {19, "PathActor", "Path"},
        {20, "ServerActor", "Server"},
        {25, "WaitSpaceActor", "Wait Space"},
        {21, "ICEVision", "Vision Map"},
        {22, "CordonActor", "Cordon"},
        // The volume actor keeps the key of the kind it replaced.
        {23, "RegionActor", "Volume"},
        {26, "BillboardActor", "Billboard"},
    };
    for (const auto& row : kRows) table.AddWithDisplayName(row.id, row.key, row.displayText);
    table.SetContext("ctxDefault");
    return table;
}

}  // namespace

const EnumStringTable& GetActorTypeTable() {
    static const EnumStringTable table = MakeActorTypeTable();
    return table;
}

std::string GetActorTypeDisplayName(int id) { return GetActorTypeTable().GetDisplayName(id); }
