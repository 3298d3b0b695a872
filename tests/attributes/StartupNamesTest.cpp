#include "attributes/constants/ResultDbNames.h"
#include "attributes/constants/StartupGlobals.h"
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace query {
class AgentSummariesQuery {};
}  // namespace query
class SimulationRun {};
namespace outer::inner {
struct PortalActor {};
}  // namespace outer::inner

namespace {

using namespace resultdb;

// Seen by a global made during start-up: the logger was ready (a logger not
// yet constructed would not answer its default level).
const bool gLoggerReadyAtStartUp = GlobalLog.GetLevel() == vq::Log::VERBOSE;

struct Name {
    std::string_view constant;
    const char* text;
};

TEST(ResultDbNames, TablesAndViews) {
    const Name names[] = {
        {table::kActionLogs, "ActionLogs"},
        {table::kAgentBoxes, "AgentBoxes"},
        {table::kAgentEndpoints, "AgentEndpoints"},
        {table::kAgentInfo, "AgentInfo"},
        {table::kAgentLifetimes, "AgentLifetimes"},
        {table::kElevatorFrames, "ElevatorFrames"},
        {table::kFrames, "Frames"},
        {table::kPXProperties, "PXProperties"},
        {table::kObjectDB, "ObjectDB"},
        {table::kPerformance, "Performance"},
        {table::kPopulation, "Population"},
        {table::kTimetableAgents, "TimetableAgents"},
        {table::kVehicleEvents, "VehicleEvents"},
        {table::kActivityStates, "ActivityStates"},
        {table::kBallGateStates, "BallGateStates"},
        {table::kBoxGateStates, "BoxGateStates"},
        {table::kCurrentFloorStates, "CurrentFloorStates"},
        {table::kCurrentNetworkStates, "CurrentNetworkStates"},
        {table::kElevatorStops, "ElevatorStops"},
        {table::kEventStates, "EventStates"},
        {table::kTallyValues, "TallyValues"},
        {table::kTargetActorStates, "TargetActorStates"},
        {table::kTokenPossessions, "TokenPossessions"},
        {table::kWaypointTimes, "WaypointTimes"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.text);
}

TEST(ResultDbNames, Columns) {
    const Name names[] = {
        {column::kActivityState, "ActivityState"},
        {column::kAgentID, "AgentID"},
        {column::kApplicationIndex, "ApplicationIndex"},
        {column::kAvailableCapacity, "AvailableCapacity"},
        {column::kAverageDensity, "AverageDensity"},
        {column::kComponentID, "ComponentID"},
        {column::kCreationNotes, "CreationNotes"},
        {column::kCreatorID, "CreatorID"},
        {column::kCurrentFloor, "CurrentFloor"},
        {column::kCurrentNetwork, "CurrentNetwork"},
        {column::kDesiredSpeed, "DesiredSpeed"},
        {column::kDistanceTraveled, "DistanceTraveled"},
        {column::kDuration, "Duration"},
        {column::kElevatorFrameBlob, "ElevatorFrameBlob"},
        {column::kElevatorStop, "ElevatorStop"},
        {column::kEndActorID, "EndActorID"},
        {column::kEndState, "EndState"},
        {column::kEventState, "EventState"},
        {column::kFirstFrame, "FirstFrame"},
        {column::kFrameBlob, "FrameBlob"},
        {column::kFrameNumber, "FrameNumber"},
        {column::kFrameSizeInBytes, "FrameSizeInBytes"},
        {column::kFromReferenceEventTokenID, "FromReferenceEventTokenID"},
        {column::kGateState, "GateState"},
        {column::kGlobalID, "GlobalID"},
        {column::kHeight, "Height"},
        {column::kIsThreaded, "IsThreaded"},
        {column::kKey, "Key"},
        {column::kLastFrame, "LastFrame"},
        {column::kMaxX, "MaxX"},
        {column::kMaxY, "MaxY"},
        {column::kMaxZ, "MaxZ"},
        {column::kMinX, "MinX"},
        {column::kMinY, "MinY"},
        {column::kMinZ, "MinZ"},
        {column::kObjectID, "ObjectID"},
        {column::kObjectName, "ObjectName"},
        {column::kObjectSubType, "ObjectSubType"},
        {column::kObjectType, "ObjectType"},
        {column::kOperationCount, "OperationCount"},
        {column::kPopulationCount, "PopulationCount"},
        {column::kProfileID, "ProfileID"},
        {column::kSourceID, "SourceID"},
        {column::kSourceType, "SourceType"},
        {column::kStartActorID, "StartActorID"},
        {column::kTargetActorID, "TargetActorID"},
        {column::kToReferenceEventTokenID, "ToReferenceEventTokenID"},
        {column::kTokenID, "TokenID"},
        {column::kUniqueID, "UniqueID"},
        {column::kValue, "Value"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.text);
}

TEST(ResultDbNames, ParameterKeysAreColonAndColumn) {
    // Each single-column key with the column it binds.
    const std::pair<std::string_view, std::string_view> keys[] = {
        {param::kAgentID, column::kAgentID},
        {param::kApplicationIndex, column::kApplicationIndex},
        {param::kAvailableCapacity, column::kAvailableCapacity},
        {param::kAverageDensity, column::kAverageDensity},
        {param::kComponentID, column::kComponentID},
        {param::kCreationNotes, column::kCreationNotes},
        {param::kCreatorID, column::kCreatorID},
        {param::kCurrentFloor, column::kCurrentFloor},
        {param::kDesiredSpeed, column::kDesiredSpeed},
        {param::kDistanceTraveled, column::kDistanceTraveled},
        {param::kDuration, column::kDuration},
        {param::kElevatorFrameBlob, column::kElevatorFrameBlob},
        {param::kEndActorID, column::kEndActorID},
        {param::kEndState, column::kEndState},
        {param::kFirstFrame, column::kFirstFrame},
        {param::kFrameBlob, column::kFrameBlob},
        {param::kFrameNumber, column::kFrameNumber},
        {param::kFrameSizeInBytes, column::kFrameSizeInBytes},
        {param::kFromReferenceEventTokenID, column::kFromReferenceEventTokenID},
        {param::kGlobalID, column::kGlobalID},
        {param::kHeight, column::kHeight},
        {param::kIsThreaded, column::kIsThreaded},
        {param::kKey, column::kKey},
        {param::kLastFrame, column::kLastFrame},
        {param::kMaxX, column::kMaxX},
        {param::kMaxY, column::kMaxY},
        {param::kMaxZ, column::kMaxZ},
        {param::kMinX, column::kMinX},
        {param::kMinY, column::kMinY},
        {param::kMinZ, column::kMinZ},
        {param::kObjectID, column::kObjectID},
        {param::kObjectName, column::kObjectName},
        {param::kObjectSubType, column::kObjectSubType},
        {param::kObjectType, column::kObjectType},
        {param::kOperationCount, column::kOperationCount},
        {param::kPopulationCount, column::kPopulationCount},
        {param::kProfileID, column::kProfileID},
        {param::kSourceID, column::kSourceID},
        {param::kSourceType, column::kSourceType},
        {param::kStartActorID, column::kStartActorID},
        {param::kTargetActorID, column::kTargetActorID},
        {param::kToReferenceEventTokenID, column::kToReferenceEventTokenID},
        {param::kTokenID, column::kTokenID},
        {param::kValue, column::kValue},
    };
    for (const auto& [key, columnName] : keys) EXPECT_EQ(key, ParameterKey(columnName));
    EXPECT_EQ(param::kAgentID, ":AgentID");
    EXPECT_EQ(param::kStateValue, ":StateValue");

    // The state tables' four keys, whatever their columns.
    EXPECT_EQ(param::kObjectID, ":ObjectID");
    EXPECT_EQ(param::kFirstFrame, ":FirstFrame");
    EXPECT_EQ(param::kLastFrame, ":LastFrame");
}

TEST(ResultDbNames, RangeBoundKeys) {
    const std::pair<std::string_view, std::string> keys[] = {
        {param::kMinFirstFrame, MinKey(column::kFirstFrame)},
        {param::kMaxFirstFrame, MaxKey(column::kFirstFrame)},
        {param::kMinLastFrame, MinKey(column::kLastFrame)},
        {param::kMaxLastFrame, MaxKey(column::kLastFrame)},
        {param::kMinFrameNumber, MinKey(column::kFrameNumber)},
        {param::kMaxFrameNumber, MaxKey(column::kFrameNumber)},
        {param::kMinActivityState, MinKey(column::kActivityState)},
        {param::kMaxActivityState, MaxKey(column::kActivityState)},
        // The box bounds are the single-column keys of the box columns.
        {param::kMinX, MinKey("X")},
        {param::kMaxZ, MaxKey("Z")},
    };
    for (const auto& [key, composed] : keys) EXPECT_EQ(key, composed);
    EXPECT_EQ(param::kMinFirstFrame, ":MinFirstFrame");
    EXPECT_EQ(param::kMaxActivityState, ":MaxActivityState");
}

TEST(ResultDbNames, ComposedTableAndColumnNames) {
    EXPECT_EQ(RTreeTableName(table::kAgentBoxes), "AgentBoxesRTree");
    EXPECT_EQ(RTreeTableName(table::kActivityStates), "ActivityStatesRTree");
    EXPECT_EQ(DummyColumnName(column::kAgentID), "DummyAgentID");
    EXPECT_EQ(kRTreeSuffix, "RTree");
    EXPECT_EQ(kDummyPrefix, "Dummy");

    const std::vector<std::vector<std::string_view>> expected = {
        {"ActivityStates", "AgentID", "ActivityState"},   {"BallGateStates", "ObjectID", "GateState"},
        {"BoxGateStates", "ObjectID", "GateState"},       {"CurrentFloorStates", "AgentID", "CurrentFloor"},
        {"CurrentNetworkStates", "AgentID", "CurrentNetwork"}, {"ElevatorStops", "ObjectID", "ElevatorStop"},
        {"EventStates", "ObjectID", "EventState"},        {"TallyValues", "ObjectID", "Value"},
        {"TargetActorStates", "AgentID", "TargetActorID"}, {"TokenPossessions", "AgentID", "TokenID"},
        {"WaypointTimes", "AgentID", "TargetActorID"},
    };
    ASSERT_EQ(kStateTables.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kStateTables[i].view, expected[i][0]);
        EXPECT_EQ(kStateTables[i].subject, expected[i][1]);
        EXPECT_EQ(kStateTables[i].state, expected[i][2]);
    }
}

TEST(ResultDbNames, PropertyKeys) {
    const Name names[] = {
        {property::kTimestamp, "Timestamp"},
        {property::kDatabaseVersion, "DatabaseVersion"},
        {property::kDatabaseVersionMinor, "DatabaseVersionMinor"},
        {property::kDatabaseBranch, "DatabaseBranch"},
        {property::kProjectFileName, "ProjectFileName"},
        {property::kProjectWorkingPath, "ProjectWorkingPath"},
        {property::kRandomSeed, "RandomSeed"},
        {property::kFrameLength, "FrameLength"},
        {property::kSimulationStartTime, "SimulationStartTime"},
        {property::kSimulationEndTime, "SimulationEndTime"},
        {property::kProjectData, "ProjectData"},
        {property::kLockedData, "LockedData"},
        {property::kPXVersion, "PXVersion"},
        {property::kFrameDataVersion, "FrameDataVersion"},
        {property::kFrameDataVersionMinor, "FrameDataVersionMinor"},
        {property::kFrameDataBranch, "FrameDataBranch"},
        {property::kLastValidFrame, "LastValidFrame"},
        {property::kCreatedAsSlice, "CreatedAsSlice"},
        {property::kProjectXSIImportPath, "ProjectXSIImportPath"},
        {property::kTimestampFormat, "%Y-%m-%d %H:%M:%S"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.text);
}

TEST(ScriptNames, TableAndLookups) {
    const std::map<std::string, std::string> expected = {
        {"AgentSummariesQuery", "agent_summary_table_query"},
        {"FloorActor", "floor"},
        {"JourneyEvent", "journey"},
        {"PortalActor", "portal"},
        {"SimulationRun", "simulation_run"},
    };
    EXPECT_EQ(GetScriptNameTable(), expected);

    EXPECT_EQ(GetScriptName("SimulationRun"), "simulation_run");
    EXPECT_EQ(GetScriptName("class query::AgentSummariesQuery"), "agent_summary_table_query");
    EXPECT_EQ(GetScriptName("query::AgentSummariesQuery"), "agent_summary_table_query");
    EXPECT_EQ(GetScriptName(typeid(query::AgentSummariesQuery)), "agent_summary_table_query");
    EXPECT_EQ(GetScriptName(typeid(SimulationRun)), "simulation_run");
    EXPECT_EQ(GetScriptName(typeid(outer::inner::PortalActor)), "portal");
    EXPECT_EQ(GetScriptName("simulationrun"), "");
    EXPECT_EQ(GetScriptName("Unknown"), "");
}

TEST(ScriptNames, TypeNamesLoseDecorationAndNamespaces) {
    EXPECT_EQ(GetScriptClassName(typeid(query::AgentSummariesQuery)), "AgentSummariesQuery");
    const std::pair<const char*, const char*> cases[] = {
        {"class query::AgentSummariesQuery", "AgentSummariesQuery"},
        {"struct a::b::Thing", "Thing"},
        {"Plain", "Plain"},
        {"ns::Box<other::Item>", "Box<other::Item>"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StripTypeName(in), out) << in;
}

TEST(StartupGlobals, HoldersStartEmpty) {
    EXPECT_TRUE(GetBuildNote().empty());
    ScriptOutputCallback& callback = GetScriptOutputCallback();
    EXPECT_FALSE(callback);
    std::string received;
    callback = [&received](const std::string& text) { received += text; };
    GetScriptOutputCallback()("hello");
    EXPECT_EQ(received, "hello");
    callback = nullptr;
}

TEST(StartupGlobals, ScriptContextStartsEmpty) {
    const ScriptContext& context = GetScriptContext();
    EXPECT_FALSE(context.projectId.IsValid());
    EXPECT_FALSE(context.scriptId.IsValid());
    EXPECT_EQ(nullptr, context.logger);
    EXPECT_TRUE(context.channels.empty());
    EXPECT_TRUE(context.savedLevels.empty());
    EXPECT_EQ(&context, &GetScriptContext()) << "one holder for the whole program";
}

TEST(StartupGlobals, LoggerIsReadyBeforeOtherGlobals) { EXPECT_TRUE(gLoggerReadyAtStartUp); }

// A global made after the entry (a function-local static) is destroyed
// before the logger, so its destructor may still log.
void LogFromAGlobalDestroyedAtExit() {
    struct LogsWhenDestroyed {
        ~LogsWhenDestroyed() { GlobalLog << vq::Log::INFO << "logged while exiting" << std::endl; }
    };
    static LogsWhenDestroyed late;
    GlobalLog.Lock();
    GlobalLog.SetConsoleStream(1, vq::Log::DEBUG);
    GlobalLog.Unlock();
    std::exit(0);
}

TEST(StartupGlobalsDeathTest, LoggerOutlivesLaterGlobals) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LogFromAGlobalDestroyedAtExit(), testing::ExitedWithCode(0), "logged while exiting");
}

}  // namespace
