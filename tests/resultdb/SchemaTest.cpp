// The results file's schema: every creator's stored text and columns, and
// every row class's INSERT text, as other programs read and write them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resultdb/AgentRevisions.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using pxtest::ResultFileTest;

// Every statement the creators run, as the file format fixes it.
const char* const kCreationTexts[] = {
    "CREATE TABLE ActionLogs (AgentID INTEGER, FrameNumber INTEGER, ApplicationIndex INTEGER, SourceID INTEGER, "
    "SourceType INTEGER, CreationNotes TEXT)",
    "CREATE INDEX ActionLogsAgentIDIndex ON ActionLogs (AgentID, ApplicationIndex)",
    "CREATE VIRTUAL TABLE AgentBoxesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, MinX, "
    "MaxX, MinY, MaxY, MinZ, MaxZ)",
    "CREATE VIEW AgentBoxes AS SELECT AgentID, FirstFrame, LastFrame, MinX, MaxX, MinY, MaxY, MinZ, MaxZ FROM "
    "AgentBoxesRTree",
    "CREATE TABLE AgentEndpoints (AgentID INTEGER PRIMARY KEY, StartActorID TEXT, EndActorID TEXT)",
    "CREATE INDEX AgentStartWaypointsIndex ON AgentEndpoints (StartActorID, EndActorID)",
    "CREATE INDEX AgentEndWaypointsIndex ON AgentEndpoints (EndActorID, StartActorID)",
    "CREATE TABLE AgentInfo (AgentID INTEGER PRIMARY KEY, ProfileID INTEGER, CreatorID INTEGER, DesiredSpeed REAL, "
    "Height REAL, DistanceTraveled REAL, EndState INTEGER)",
    "CREATE VIRTUAL TABLE AgentLifetimes USING RTREE (AgentID, FirstFrame, LastFrame)",
    "CREATE TABLE DebugData(FrameNumber INTEGER, AgentID INTEGER, Data BLOB, PRIMARY KEY (FrameNumber, AgentID))",
    "CREATE VIRTUAL TABLE ActivityStatesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, "
    "ActivityState, DummyActivityState)",
    "CREATE VIEW ActivityStates AS SELECT AgentID, FirstFrame, LastFrame, ActivityState FROM ActivityStatesRTree",
    "CREATE VIRTUAL TABLE CurrentFloorStatesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, "
    "CurrentFloor, DummyCurrentFloor)",
    "CREATE VIEW CurrentFloorStates AS SELECT AgentID, FirstFrame, LastFrame, CurrentFloor FROM "
    "CurrentFloorStatesRTree",
    "CREATE VIRTUAL TABLE CurrentNetworkStatesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, "
    "LastFrame, CurrentNetwork, DummyCurrentNetwork)",
    "CREATE VIEW CurrentNetworkStates AS SELECT AgentID, FirstFrame, LastFrame, CurrentNetwork FROM "
    "CurrentNetworkStatesRTree",
    "CREATE VIRTUAL TABLE ElevatorStopsRTree USING rtree (UniqueID, ObjectID, DummyObjectID, FirstFrame, LastFrame, "
    "ElevatorStop, DummyElevatorStop)",
    "CREATE VIEW ElevatorStops AS SELECT ObjectID, FirstFrame, LastFrame, ElevatorStop FROM ElevatorStopsRTree",
    "CREATE VIRTUAL TABLE EventStatesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, FirstFrame, LastFrame, "
    "EventState, DummyEventState)",
    "CREATE VIEW EventStates AS SELECT ObjectID, FirstFrame, LastFrame, EventState FROM EventStatesRTree",
    "CREATE TABLE ElevatorFrames (FrameNumber INTEGER PRIMARY KEY, ElevatorFrameBlob BLOB)",
    "CREATE VIRTUAL TABLE BallGateStatesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, FirstFrame, LastFrame, "
    "GateState, DummyGateState)",
    "CREATE VIEW BallGateStates AS SELECT ObjectID, FirstFrame, LastFrame, GateState FROM BallGateStatesRTree",
    "CREATE VIRTUAL TABLE BoxGateStatesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, FirstFrame, LastFrame, "
    "GateState, DummyGateState)",
    "CREATE VIEW BoxGateStates AS SELECT ObjectID, FirstFrame, LastFrame, GateState FROM BoxGateStatesRTree",
    "CREATE VIRTUAL TABLE TallyValuesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, FirstFrame, LastFrame, "
    "Value, DummyValue)",
    "CREATE VIEW TallyValues AS SELECT ObjectID, FirstFrame, LastFrame, Value FROM TallyValuesRTree",
    "CREATE VIRTUAL TABLE TargetActorStatesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, "
    "TargetActorID, DummyTargetActorID)",
    "CREATE VIEW TargetActorStates AS SELECT AgentID, FirstFrame, LastFrame, TargetActorID FROM "
    "TargetActorStatesRTree",
    "CREATE VIRTUAL TABLE TokenPossessionsRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, "
    "TokenID, DummyTokenID)",
    "CREATE VIEW TokenPossessions AS SELECT AgentID, FirstFrame, LastFrame, TokenID FROM TokenPossessionsRTree",
    "CREATE VIRTUAL TABLE WaypointTimesRTree USING rtree (UniqueID, AgentID, DummyAgentID, FirstFrame, LastFrame, "
    "TargetActorID, DummyTargetActorID)",
    "CREATE VIEW WaypointTimes AS SELECT AgentID, FirstFrame, LastFrame, TargetActorID FROM WaypointTimesRTree",
    "CREATE TABLE Performance (ComponentID INTEGER, FirstFrame INTEGER, LastFrame INTEGER, Duration REAL, "
    "OperationCount INTEGER, IsThreaded INTEGER)",
    "CREATE INDEX ComponentIDPerformanceTableIndex ON Performance (ComponentID)",
    "CREATE INDEX FramePerformanceTableIndex ON Performance (FirstFrame, LastFrame)",
    "CREATE TABLE Population (FrameNumber INTEGER, Duration REAL, PopulationCount INTEGER, AverageDensity REAL)",
    "CREATE INDEX FrameNumberPopulationTableIndex ON Population (FrameNumber)",
    "CREATE TABLE ObjectDB (GlobalID TEXT PRIMARY KEY, ObjectID INTEGER, ObjectName TEXT, ObjectType INTEGER, "
    "ObjectSubType INTEGER)",
    "CREATE INDEX ObjectDBObjectIDIndex ON ObjectDB (ObjectID)",
    "CREATE INDEX ObjectDBObjectGlobalIDIndex ON ObjectDB (GlobalID)",
    "CREATE INDEX ObjectDBObjectNameIndex ON ObjectDB (ObjectName)",
    "CREATE INDEX ObjectDBObjectTypeIndex ON ObjectDB (ObjectType)",
    "CREATE INDEX ObjectDBObjectSubTypeIndex ON ObjectDB (ObjectSubType)",
    "CREATE TABLE TimetableAgents (CreatorID INTEGER, AgentID INTEGER, FromReferenceEventTokenID INTEGER, "
    "ToReferenceEventTokenID INTEGER)",
    "CREATE INDEX TimetableAgentsAgentIDIndex ON TimetableAgents (AgentID)",
    "CREATE INDEX TimetableAgentsCreatorIDIndex ON TimetableAgents (CreatorID)",
    "CREATE TABLE VehicleEvents ( ObjectID INTEGER, FirstFrame INTEGER, LastFrame INTEGER, PopulationCount INTEGER, "
    "AvailableCapacity INTEGER )",
    "CREATE TABLE PXProperties (Key TEXT PRIMARY KEY, Value TEXT)",
    "CREATE TABLE Frames (FrameNumber INTEGER PRIMARY KEY, FrameSizeInBytes INTEGER, FrameBlob BLOB)",
};

// The stored schema without SQLite's own entries and the R-trees' shadow tables.
std::vector<std::string> StoredTexts(const pxtest::RawReader& reader) {
    std::vector<std::string> texts;
    for (const auto& row : reader.Rows("SELECT name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid")) {
        const std::string& name = row[0];
        const auto endsWith = [&](const std::string& suffix) {
            return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        };
        if (endsWith("_node") || endsWith("_rowid") || endsWith("_parent")) continue;
        texts.push_back(row[1]);
    }
    return texts;
}

TEST_F(ResultFileTest, CreatorsStoreTheFileFormatsTextsAndASecondRunChangesNothing) {
    pxtest::CreateAllTables(*connection_);
    const std::vector<std::string> expected(std::begin(kCreationTexts), std::end(kCreationTexts));
    std::vector<std::vector<std::string>> firstMaster;
    {
        const pxtest::RawReader reader = Reader();
        EXPECT_EQ(StoredTexts(reader), expected);
        firstMaster = reader.Rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    }
    pxtest::CreateAllTables(*connection_);
    const pxtest::RawReader reader = Reader();
    EXPECT_EQ(reader.Rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"), firstMaster);
}

TEST_F(ResultFileTest, TablesHaveTheirColumnsAndDeclaredTypes) {
    pxtest::CreateAllTables(*connection_);
    const std::map<std::string, std::string> expected = {
        {"ActionLogs",
         "AgentID INTEGER, FrameNumber INTEGER, ApplicationIndex INTEGER, SourceID INTEGER, SourceType INTEGER, "
         "CreationNotes TEXT"},
        {"AgentEndpoints", "AgentID INTEGER, StartActorID TEXT, EndActorID TEXT"},
        {"AgentInfo",
         "AgentID INTEGER, ProfileID INTEGER, CreatorID INTEGER, DesiredSpeed REAL, Height REAL, DistanceTraveled REAL, "
         "EndState INTEGER"},
        // R-trees: an integer id, every other column a 32-bit float coordinate.
        {"AgentLifetimes", "AgentID INT, FirstFrame REAL, LastFrame REAL"},
        {"AgentBoxes",
         "AgentID REAL, FirstFrame REAL, LastFrame REAL, MinX REAL, MaxX REAL, MinY REAL, MaxY REAL, MinZ REAL, "
         "MaxZ REAL"},
        {"DebugData", "FrameNumber INTEGER, AgentID INTEGER, Data BLOB"},
        {"ElevatorFrames", "FrameNumber INTEGER, ElevatorFrameBlob BLOB"},
        {"Frames", "FrameNumber INTEGER, FrameSizeInBytes INTEGER, FrameBlob BLOB"},
        {"Performance",
         "ComponentID INTEGER, FirstFrame INTEGER, LastFrame INTEGER, Duration REAL, OperationCount INTEGER, "
         "IsThreaded INTEGER"},
        {"Population", "FrameNumber INTEGER, Duration REAL, PopulationCount INTEGER, AverageDensity REAL"},
        {"ObjectDB", "GlobalID TEXT, ObjectID INTEGER, ObjectName TEXT, ObjectType INTEGER, ObjectSubType INTEGER"},
        {"TimetableAgents",
         "CreatorID INTEGER, AgentID INTEGER, FromReferenceEventTokenID INTEGER, ToReferenceEventTokenID INTEGER"},
        {"VehicleEvents",
         "ObjectID INTEGER, FirstFrame INTEGER, LastFrame INTEGER, PopulationCount INTEGER, AvailableCapacity INTEGER"},
        {"PXProperties", "Key TEXT, Value TEXT"},
        {"WaypointTimes", "AgentID REAL, FirstFrame REAL, LastFrame REAL, TargetActorID REAL"},
        {"TallyValues", "ObjectID REAL, FirstFrame REAL, LastFrame REAL, Value REAL"},
    };
    const pxtest::RawReader reader = Reader();
    for (const auto& [table, columns] : expected) {
        std::string got;
        for (const auto& row : reader.Rows("SELECT name, type FROM pragma_table_info('" + table + "')")) {
            if (!got.empty()) got += ", ";
            got += row[0] + " " + row[1];
        }
        EXPECT_EQ(got, columns) << table;
    }
}

TEST_F(ResultFileTest, EveryRowClassPreparesItsInsertText) {
    pxtest::CreateAllTables(*connection_);
    const struct {
        std::function<std::unique_ptr<DatabaseRevision>()> make;
        const char* text;
    } cases[] = {
        {[] { return std::make_unique<ActionLogRevision>(); },
         "INSERT INTO ActionLogs (AgentID, FrameNumber, ApplicationIndex, SourceID, SourceType, CreationNotes) VALUES "
         "(:AgentID, :FrameNumber, :ApplicationIndex, :SourceID, :SourceType, :CreationNotes);"},
        {[] { return std::make_unique<AgentBoxRevision>(); },
         "INSERT INTO AgentBoxesRTree (AgentID, DummyAgentID, FirstFrame,  LastFrame,  MinX, MaxX, MinY, MaxY, MinZ, "
         "MaxZ) VALUES (:AgentID, :AgentID, :FirstFrame,  :LastFrame,  :MinX, :MaxX, :MinY, :MaxY, :MinZ, :MaxZ);"},
        {[] { return std::make_unique<AgentEndpointsRevision>(); },
         "INSERT INTO AgentEndpoints (AgentID, StartActorID, EndActorID) VALUES (:AgentID, :StartActorID, "
         ":EndActorID);"},
        {[] { return std::make_unique<AgentInfoRevision>(); },
         "INSERT INTO AgentInfo (AgentID, ProfileID, CreatorID, DesiredSpeed, Height, DistanceTraveled, EndState) "
         "VALUES (:AgentID, :ProfileID, :CreatorID, :DesiredSpeed, :Height, :DistanceTraveled, :EndState);"},
        {[] { return std::make_unique<AgentLifetimeRevision>(); },
         "INSERT INTO AgentLifetimes (AgentID, FirstFrame, LastFrame) VALUES (:AgentID, :FirstFrame, :LastFrame);"},
        {[] { return std::make_unique<DebugDataRevision>(); },
         "INSERT INTO DebugData VALUES (:FrameNumber, :AgentID, :Data);"},
        {[] { return std::make_unique<ActivityStateRevision>(); },
         "INSERT INTO ActivityStatesRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, ActivityState, "
         "DummyActivityState) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<CurrentFloorRevision>(); },
         "INSERT INTO CurrentFloorStatesRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, CurrentFloor, "
         "DummyCurrentFloor) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<CurrentNetworkRevision>(); },
         "INSERT INTO CurrentNetworkStatesRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, CurrentNetwork, "
         "DummyCurrentNetwork) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<ElevatorStopRevision>(); },
         "INSERT INTO ElevatorStopsRTree (ObjectID, DummyObjectID, FirstFrame, LastFrame, ElevatorStop, "
         "DummyElevatorStop) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<EventStateRevision>(); },
         "INSERT INTO EventStatesRTree (ObjectID, DummyObjectID, FirstFrame, LastFrame, EventState, DummyEventState) "
         "VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<BallGateStateRevision>(); },
         "INSERT INTO BallGateStatesRTree (ObjectID, DummyObjectID, FirstFrame, LastFrame, GateState, DummyGateState) "
         "VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<BoxGateStateRevision>(); },
         "INSERT INTO BoxGateStatesRTree (ObjectID, DummyObjectID, FirstFrame, LastFrame, GateState, DummyGateState) "
         "VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<TallyValueRevision>(); },
         "INSERT INTO TallyValuesRTree (ObjectID, DummyObjectID, FirstFrame, LastFrame, Value, DummyValue) VALUES "
         "(:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<TargetActorRevision>(); },
         "INSERT INTO TargetActorStatesRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, TargetActorID, "
         "DummyTargetActorID) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<TokenRevision>(); },
         "INSERT INTO TokenPossessionsRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, TokenID, DummyTokenID) "
         "VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<WaypointRevision>(); },
         "INSERT INTO WaypointTimesRTree (AgentID, DummyAgentID, FirstFrame, LastFrame, TargetActorID, "
         "DummyTargetActorID) VALUES (:ObjectID, :ObjectID, :FirstFrame, :LastFrame, :StateValue, :StateValue);"},
        {[] { return std::make_unique<ElevatorFrameDataRevision>(); },
         "INSERT INTO ElevatorFrames (FrameNumber, ElevatorFrameBlob) VALUES (:FrameNumber, :ElevatorFrameBlob);"},
        {[] { return std::make_unique<FrameDataRevision>(); },
         "INSERT INTO Frames (FrameNumber, FrameSizeInBytes, FrameBlob) VALUES (:FrameNumber, :FrameSizeInBytes, "
         ":FrameBlob);"},
        {[] { return std::make_unique<PerformanceRevision>(); },
         "INSERT INTO Performance (ComponentID, FirstFrame, LastFrame, Duration, OperationCount, IsThreaded) VALUES "
         "(:ComponentID, :FirstFrame, :LastFrame, :Duration, :OperationCount, :IsThreaded);"},
        {[] { return std::make_unique<PopulationRevision>(); },
         "INSERT INTO Population (FrameNumber, Duration, PopulationCount, AverageDensity) VALUES (:FrameNumber, "
         ":Duration, :PopulationCount, :AverageDensity);"},
        {[] { return std::make_unique<SimObjectDataRevision>(); },
         "INSERT INTO ObjectDB (GlobalID, ObjectID, ObjectName, ObjectType, ObjectSubType) VALUES (:GlobalID, "
         ":ObjectID, :ObjectName, :ObjectType, :ObjectSubType);"},
        {[] { return std::make_unique<TimetableAgentRevision>(); },
         "INSERT INTO TimetableAgents (CreatorID, AgentID, FromReferenceEventTokenID, ToReferenceEventTokenID) VALUES "
         "(:CreatorID, :AgentID, :FromReferenceEventTokenID, :ToReferenceEventTokenID);"},
        {[] { return std::make_unique<VehicleEventRevision>(); },
         "INSERT INTO VehicleEvents ( ObjectID, FirstFrame, LastFrame, PopulationCount, AvailableCapacity) VALUES ( "
         ":ObjectID, :FirstFrame, :LastFrame, :PopulationCount, :AvailableCapacity );"},
        {[] { return std::make_unique<SimulationStartRevision>(); },
         "INSERT OR REPLACE INTO PXProperties (Key, Value) VALUES (:Key, :Value);"},
        {[] { return std::make_unique<SimulationEndRevision>(); },
         "INSERT OR REPLACE INTO PXProperties (Key, Value) VALUES (:Key, :Value);"},
    };
    for (const auto& c : cases) {
        const auto row = c.make();
        StatementList statements;
        row->PrepareStatements(*connection_, statements);
        ASSERT_EQ(statements.size(), 1u) << row->GetName();
        ASSERT_NE(statements[0], nullptr) << row->GetName();
        EXPECT_EQ(statements[0]->GetSql(), c.text) << row->GetName();
    }
}

}  // namespace
