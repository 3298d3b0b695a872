#include "model/ObjectTables.h"

#include "model/ObjectDB.h"

#include <array>

namespace {

constexpr int kAny = ObjectTableRowInfo::kAnySubtype;

// Row, class, Next, ids by type (type, then pair). Script (row 68) also
// answers its type alone: every script, as its pair does.
constexpr std::array<ObjectTableRowInfo, ObjectTableRows::Count> kRows = {{
    {0, "Agent", 1, 1, 1, kAny},
    {1, "SceneObject", -1, -1, -1, -1},
    {2, "Actor", 1, 0, -1, -1},
    {3, "AvatarActor", 2, -1, 0, 12},
    {4, "BarrierActor", 2, -1, 0, 8},
    {5, "VisOnlyActor", 2, -1, 0, 9},
    {6, "NetworkActor", 2, -1, -1, -1},
    {7, "PortalActor", 6, -1, 0, 3},
    {8, "ServerActor", 6, -1, 0, 20},
    {9, "WaitSpaceActor", 10, -1, 0, 25},
    {10, "WalkableActor", 6, -1, -1, -1},
    {11, "FloorActor", 10, -1, 0, 2},
    {12, "CEActor", 10, -1, -1, -1},
    {13, "LinkActor", 12, -1, 0, 4},
    {14, "PathActor", 12, -1, 0, 19},
    {15, "VerticalCEActor", 12, -1, -1, -1},
    {16, "EscalatorActor", 15, -1, 0, 7},
    {17, "RampActor", 15, -1, 0, 5},
    {18, "StairActor", 15, -1, 0, 6},
    {19, "CordonActor", 2, -1, 0, 22},
    {20, "VolumeActor", 2, -1, 0, 23},
    {21, "ElevatorActor", 10, -1, 0, 24},
    {22, "BillboardActor", 2, -1, 0, 26},
    {23, "ReferenceGeometry", 1, 18, -1, -1},
    {24, "GenericReferenceGeometry", 23, -1, 18, 0},
    {25, "DrawingReferenceGeometry", 23, -1, 18, 1},
    {26, "IfcReferenceGeometry", 23, -1, 18, 2},
    {27, "PdfImageLayerReferenceGeometry", 23, -1, 18, 3},
    {28, "NamedToken", -1, 3, 3, kAny},
    {29, "TallyObject", -1, 4, 4, kAny},
    {30, "CameraObject", 1, 8, 8, kAny},
    {31, "Bookmark", -1, 9, 9, kAny},
    {32, "Dispatch", 1, 10, 10, kAny},
    {33, "AgentActionObject", -1, 6, 6, kAny},
    {34, "AgentTestObject", -1, 7, 7, kAny},
    {35, "TriggerObject", -1, 19, 19, kAny},
    {36, "Network", -1, 20, 20, kAny},
    {37, "GroupObject", -1, 14, -1, -1},
    {38, "Zone", 37, -1, 14, 0},
    {39, "RouteBank", 37, -1, 14, 2},
    {40, "ElevatorBank", 37, -1, 14, 3},
    {41, "Collection", 37, -1, 14, 4},
    {42, "TransformGroup", 37, -1, 14, 5},
    {43, "Perimeter", 37, -1, 14, 1},
    {44, "Profile", -1, 5, 5, kAny},
    {45, "Goal", -1, 11, -1, -1},
    {46, "EvacZoneGoal", 45, -1, 11, 1},
    {47, "SeekZoneGoal", 45, -1, -1, -1},
    {48, "SeekableGoal", 45, -1, 11, 0},
    {49, "Waypoint", -1, 12, -1, -1},
    {50, "Channel", 49, -1, 12, 0},
    {51, "PortalWaypoint", 50, -1, 12, 1},
    {52, "ElevatorBoardingChannel", 50, -1, -1, -1},
    {53, "ServerWaypoint", 49, -1, 12, 2},
    {54, "WaitSpaceWaypoint", 49, -1, 12, 3},
    {55, "Event", -1, 2, -1, -1},
    {56, "ReferenceTimeEvent", 55, -1, 2, 5},
    {57, "VehicleArrivalEvent", 55, -1, 2, 9},
    {58, "CirculateEvent", 55, -1, 2, 10},
    {59, "ActionEvent", 55, -1, 2, 4},
    {60, "TallyEvent", 55, -1, 2, 13},
    {61, "GateEvent", 55, -1, 2, 1},
    {62, "ServerEvent", 55, -1, 2, 2},
    {63, "EvacuationEvent", 55, -1, 2, 3},
    {64, "WorkbenchEvacuationEvent", 55, -1, 2, 8},
    {65, "WorkbenchFactory", 55, -1, 2, 11},
    {66, "JourneyEvent", 55, -1, 2, 12},
    {67, "Timetable", 55, -1, 2, 6},
    {68, "ScriptObject", -1, 21, 21, kAny},
    {69, "SimulationRun", 1, 13, 13, kAny},
    {70, "query::NamedAgentFilter", -1, 16, 16, kAny},
    {71, "query::NamedTrip", -1, 17, 17, kAny},
    {72, "query::Query", -1, 15, -1, -1},
    {73, "query::MapQuery", 72, -1, -1, -1},
    {74, "query::AverageDensityMapQuery", 73, -1, 15, 11},
    {75, "query::NonZeroAverageDensityMapQuery", 73, -1, 15, 12},
    {76, "query::ExperiencedDensityMapQuery", 73, -1, 15, 13},
    {77, "query::MaxDensityMapQuery", 73, -1, 15, 14},
    {78, "query::InstantaneousDensityMapQuery", 73, -1, 15, 15},
    {79, "query::AgentPathMapQuery", 73, -1, 15, 16},
    {80, "query::AgentCountMapQuery", 73, -1, 15, 17},
    {81, "query::AgentClearanceDurationMapQuery", 73, -1, 15, 18},
    {82, "query::DensityDurationMapQuery", 73, -1, 15, 19},
    {83, "query::OccupiedDurationMapQuery", 73, -1, 15, 20},
    {84, "query::DurationUntilClearMapQuery", 73, -1, 15, 21},
    {85, "query::StaticAccessibilityMapQuery", 73, -1, 15, 22},
    {86, "query::StaticCostMapQuery", 73, -1, 15, 23},
    {87, "query::StaticDistanceMapQuery", 73, -1, 15, 24},
    {88, "query::VisionTimeMapQuery", 73, -1, 15, 25},
    {89, "query::VisionCountMapQuery", 73, -1, 15, 26},
    {90, "query::VisionTimeAboveCountMapQuery", 73, -1, 15, 27},
    {91, "query::DynamicPathMapQuery", 73, -1, 15, 28},
    {92, "query::MaximumProximityMapQuery", 73, -1, 15, 29},
    {93, "query::InstantaneousProximityMapQuery", 73, -1, 15, 30},
    {94, "query::TimeInProximityMapQuery", 73, -1, 15, 31},
    {95, "query::GraphQuery", 72, -1, -1, -1},
    {96, "query::CompositeGraphQuery", 95, -1, 15, 1},
    {97, "query::PopulationCountGraphQuery", 95, -1, 15, 2},
    {98, "query::FlowCountGraphQuery", 95, -1, 15, 3},
    {99, "query::CumulativeFlowCountGraphQuery", 95, -1, 15, 4},
    {100, "query::QueueCountGraphQuery", 95, -1, 15, 6},
    {101, "query::AgentDensityGraphQuery", 95, -1, 15, 7},
    {102, "query::RegionDensityGraphQuery", 95, -1, 15, 8},
    {103, "query::PerformanceGraphQuery", 95, -1, 15, 5},
    {104, "query::AgentSpeedRatioGraphQuery", 95, -1, 15, 9},
    {105, "query::TallyGraphQuery", 95, -1, 15, 10},
    {106, "query::TableQuery", 72, -1, -1, -1},
    {107, "query::ODMatrixQuery", 106, -1, -1, -1},
    {108, "query::AreaODMatrixCountQuery", 107, -1, 15, 32},
    {109, "query::SimulationODMatrixCountQuery", 107, -1, 15, 33},
    {110, "query::SimulationODMatrixTimeQuery", 107, -1, 15, 34},
    {111, "query::SimulationODMatrixSocialCostQuery", 107, -1, 15, 35},
    {112, "query::AgentSummariesQuery", 106, -1, 15, 36},
    {113, "query::AgentTransitionsQuery", 106, -1, 15, 37},
    {114, "query::TimePerAreaQuery", 106, -1, 15, 38},
    {115, "query::TimePerTokenQuery", 106, -1, 15, 39},
    {116, "query::TripTimeQuery", 106, -1, 15, 41},
    {117, "query::ElevatorWaitTimeQuery", 106, -1, 15, 48},
    {118, "query::ElevatorTripTimeQuery", 106, -1, 15, 49},
    {119, "query::ElevatorTimeWithoutServiceQuery", 106, -1, 15, 50},
    {120, "query::ProximityTableQuery", 106, -1, 15, 51},
    {121, "query::SocialCostQuery", 106, -1, 15, 42},
    {122, "query::AgentLOSTimeQuery", 106, -1, 15, 40},
    {123, "query::ProcessTimesByAgentQuery", 106, -1, 15, 43},
    {124, "query::TimetableAgentSummariesQuery", 106, -1, 15, 44},
    {125, "query::ServerSummariesQuery", 106, -1, 15, 46},
    {126, "query::PerformanceTableQuery", 106, -1, 15, 45},
    {127, "query::StaticExpectedDemandODCountQuery", 106, -1, 15, 47},
}};

// Every row sits at its own number, every Next names an earlier-checked
// row, and every chain reaches a root within the catalogue.
constexpr bool CatalogueIsSound() {
    for (int i = 0; i < ObjectTableRows::Count; ++i) {
        if (kRows[i].row != i) return false;
        int row = i;
        for (int steps = 0; row >= 0; ++steps) {
            if (row >= ObjectTableRows::Count || steps > ObjectTableRows::Count) return false;
            row = kRows[row].next;
        }
    }
    return true;
}
static_assert(CatalogueIsSound(), "object table catalogue");

}  // namespace

const ObjectTableRowInfo& GetObjectTableRowInfo(int row) {
    static constexpr ObjectTableRowInfo none{-1, "", -1, -1, -1, -1};
    if (row < 0 || row >= ObjectTableRows::Count) return none;
    return kRows[static_cast<std::size_t>(row)];
}

int GetObjectTableRowForType(int type) {
    if (type < 0) return -1;
    for (const ObjectTableRowInfo& info : kRows) {
        if (info.type == type) return info.row;
    }
    return -1;
}

int GetObjectTableRowForTypeAndSubtype(int type, int subtype) {
    if (type < 0) return -1;
    for (const ObjectTableRowInfo& info : kRows) {
        if (info.pairType == type && (info.pairSubtype == kAny || info.pairSubtype == subtype)) return info.row;
    }
    return -1;
}

void EnterObjectTables(ObjectDB* db, int row, SimObject* object) {
    if (db != nullptr) db->AddObjectToTable(row, object);
}

void LeaveObjectTables(ObjectDB* db, int row, SimObject* object) {
    if (db != nullptr) db->RemoveObjectFromTable(row, object);
}
