#pragma once

#include <cstddef>
#include <map>
#include <string_view>
#include <type_traits>

// The object store's per-type tables. For every class that the rest of the
// system asks for by class there is one table, ordered by object id; an
// object enters the table of its own class (or of its nearest ancestor that
// has one) and every table after it along the Next column, up to a root
// table, and then the store's indexes. Membership therefore follows the
// class alone: no type number, subtype or run-time type test decides it.
//
// The catalogue below is data: tables hold object pointers, so a row needs
// no class to exist. A class binds itself to its row with PX_OBJECT_TABLE.

class ObjectDB;
class SimObject;

struct ObjectTableRows {
    enum Row : int {
        // Scene objects and actors
        Agent = 0,
        SceneObject = 1,
        Actor = 2,
        AvatarActor = 3,
        BarrierActor = 4,
        VisOnlyActor = 5,
        NetworkActor = 6,
        PortalActor = 7,
        ServerActor = 8,
        WaitSpaceActor = 9,
        WalkableActor = 10,
        FloorActor = 11,
        CEActor = 12,
        LinkActor = 13,
        PathActor = 14,
        VerticalCEActor = 15,
        EscalatorActor = 16,
        RampActor = 17,
        StairActor = 18,
        CordonActor = 19,
        VolumeActor = 20,
        ElevatorActor = 21,
        BillboardActor = 22,
        ReferenceGeometry = 23,
        GenericReferenceGeometry = 24,
        DrawingReferenceGeometry = 25,
        IfcReferenceGeometry = 26,
        PdfImageLayerReferenceGeometry = 27,
        // Logic objects, groups and profiles
        NamedToken = 28,
        TallyObject = 29,
        CameraObject = 30,
        Bookmark = 31,
        Dispatch = 32,
        AgentActionObject = 33,
        AgentTestObject = 34,
        TriggerObject = 35,
        Network = 36,
        GroupObject = 37,
        Zone = 38,
        RouteBank = 39,
        ElevatorBank = 40,
        Collection = 41,
        TransformGroup = 42,
        Perimeter = 43,
        Profile = 44,
        // Engine goals and waypoints
        Goal = 45,
        EvacZoneGoal = 46,
        SeekZoneGoal = 47,
        SeekableGoal = 48,
        Waypoint = 49,
        Channel = 50,
        PortalWaypoint = 51,
        ElevatorBoardingChannel = 52,
        ServerWaypoint = 53,
        WaitSpaceWaypoint = 54,
        // Events, scripts, runs, named filters and trips
        Event = 55,
        ReferenceTimeEvent = 56,
        VehicleArrivalEvent = 57,
        CirculateEvent = 58,
        ActionEvent = 59,
        TallyEvent = 60,
        GateEvent = 61,
        ServerEvent = 62,
        EvacuationEvent = 63,
        WorkbenchEvacuationEvent = 64,
        WorkbenchFactory = 65,
        JourneyEvent = 66,
        Timetable = 67,
        ScriptObject = 68,
        SimulationRun = 69,
        NamedAgentFilter = 70,
        NamedTrip = 71,
        // Queries (classes of namespace query)
        Query = 72,
        MapQuery = 73,
        AverageDensityMapQuery = 74,
        NonZeroAverageDensityMapQuery = 75,
        ExperiencedDensityMapQuery = 76,
        MaxDensityMapQuery = 77,
        InstantaneousDensityMapQuery = 78,
        AgentPathMapQuery = 79,
        AgentCountMapQuery = 80,
        AgentClearanceDurationMapQuery = 81,
        DensityDurationMapQuery = 82,
        OccupiedDurationMapQuery = 83,
        DurationUntilClearMapQuery = 84,
        StaticAccessibilityMapQuery = 85,
        StaticCostMapQuery = 86,
        StaticDistanceMapQuery = 87,
        VisionTimeMapQuery = 88,
        VisionCountMapQuery = 89,
        VisionTimeAboveCountMapQuery = 90,
        DynamicPathMapQuery = 91,
        MaximumProximityMapQuery = 92,
        InstantaneousProximityMapQuery = 93,
        TimeInProximityMapQuery = 94,
        GraphQuery = 95,
        CompositeGraphQuery = 96,
        PopulationCountGraphQuery = 97,
        FlowCountGraphQuery = 98,
        CumulativeFlowCountGraphQuery = 99,
        QueueCountGraphQuery = 100,
        AgentDensityGraphQuery = 101,
        RegionDensityGraphQuery = 102,
        PerformanceGraphQuery = 103,
        AgentSpeedRatioGraphQuery = 104,
        TallyGraphQuery = 105,
        TableQuery = 106,
        ODMatrixQuery = 107,
        AreaODMatrixCountQuery = 108,
        SimulationODMatrixCountQuery = 109,
        SimulationODMatrixTimeQuery = 110,
        SimulationODMatrixSocialCostQuery = 111,
        AgentSummariesQuery = 112,
        AgentTransitionsQuery = 113,
        TimePerAreaQuery = 114,
        TimePerTokenQuery = 115,
        TripTimeQuery = 116,
        ElevatorWaitTimeQuery = 117,
        ElevatorTripTimeQuery = 118,
        ElevatorTimeWithoutServiceQuery = 119,
        ProximityTableQuery = 120,
        SocialCostQuery = 121,
        AgentLOSTimeQuery = 122,
        ProcessTimesByAgentQuery = 123,
        TimetableAgentSummariesQuery = 124,
        ServerSummariesQuery = 125,
        PerformanceTableQuery = 126,
        StaticExpectedDemandODCountQuery = 127,

        Count = 128,
        // Not a table: the store's id index, which holds every object.
        AllObjects = -1,
    };
};

// One row of the catalogue.
struct ObjectTableRowInfo {
    // The subtype of a pair that reads the row for every subtype.
    static constexpr int kAnySubtype = -0x7fffffff - 1;

    int row;
    std::string_view className;
    // The next table of every chain through this row; -1 for a root table.
    int next;
    // ObjectDB::GetObjectIDs(type) reads this row for type; -1 for none.
    int type;
    // ObjectDB::GetObjectIDs(type, subtype) reads it for this pair; pairType
    // -1 for none.
    int pairType;
    int pairSubtype;
};

// Row 0 to 127; any other number answers a row numbered -1 that nothing reads.
const ObjectTableRowInfo& GetObjectTableRowInfo(int row);
// The row that answers the ids of an object type, or -1.
int GetObjectTableRowForType(int type);
// The row that answers the ids of a type and subtype, or -1.
int GetObjectTableRowForTypeAndSubtype(int type, int subtype);

// The steps that a bound class runs when it joins and leaves a store (the
// store's per-table steps from row along the chain, then the indexes).
void EnterObjectTables(ObjectDB* db, int row, SimObject* object);
void LeaveObjectTables(ObjectDB* db, int row, SimObject* object);

// Binds a class to its table row, in one line at the top of the class body
// (the access it leaves is public): the class's chain starts at that row,
// and ObjectDB's typed look-ups accept the class. Subclasses without a row of
// their own inherit the chain but are not accepted by the typed look-ups.
#define PX_OBJECT_TABLE(Class, RowName)                                                           \
public:                                                                                           \
    using ObjectTableClass = Class;                                                               \
    static constexpr int kObjectTableRow = ObjectTableRows::RowName;                              \
    void AddToObjectDB(ObjectDB* db) override { EnterObjectTables(db, kObjectTableRow, this); }   \
    void RemoveFromObjectDB(ObjectDB* db) override { LeaveObjectTables(db, kObjectTableRow, this); }

// The row of a class for the typed look-ups: AllObjects for SimObject (the
// id index stands in), the bound row for a bound class; any other class is
// refused when the program is built.
template <class T>
constexpr int ObjectTableRowOf() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, SimObject>) {
        return ObjectTableRows::AllObjects;
    } else {
        static_assert(std::is_same_v<typename Plain::ObjectTableClass, Plain>,
                      "the class has no per-type table of its own (PX_OBJECT_TABLE)");
        return Plain::kObjectTableRow;
    }
}

// Read access to one table, typed as its class: ascending ids.
template <class T>
class ObjectTableView {
public:
    using Table = std::map<int, SimObject*>;

    class iterator {
    public:
        explicit iterator(Table::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(it_->second); }
        int GetID() const { return it_->first; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& other) const { return it_ == other.it_; }

    private:
        Table::const_iterator it_;
    };

    explicit ObjectTableView(const Table& table) : table_(&table) {}
    std::size_t size() const { return table_->size(); }
    bool empty() const { return table_->empty(); }
    iterator begin() const { return iterator(table_->begin()); }
    iterator end() const { return iterator(table_->end()); }
    // The object with that id, or null.
    T* Find(int id) const {
        const auto found = table_->find(id);
        return found != table_->end() ? static_cast<T*>(found->second) : nullptr;
    }

private:
    const Table* table_;
};
