#pragma once

#include <array>
#include <string>
#include <string_view>

// The vocabulary of the results database: table, view and column names,
// statement parameter keys and property keys. They are part of the file
// format: every results database is written and read back under exactly
// these texts, letter case included. Every writer and reader uses these
// constants; names are composed from pieces only by the rules below.
//
// The constants are compile-time texts, so they exist before any start-up
// code runs and stay valid until the process ends.

namespace resultdb {

// Tables and views. The R-tree behind a view is RTreeTableName(view).
namespace table {
inline constexpr std::string_view kActionLogs = "ActionLogs";
inline constexpr std::string_view kAgentBoxes = "AgentBoxes";
inline constexpr std::string_view kAgentEndpoints = "AgentEndpoints";
inline constexpr std::string_view kAgentInfo = "AgentInfo";
inline constexpr std::string_view kAgentLifetimes = "AgentLifetimes";
inline constexpr std::string_view kDebugData = "DebugData";
inline constexpr std::string_view kElevatorFrames = "ElevatorFrames";
inline constexpr std::string_view kFrames = "Frames";
inline constexpr std::string_view kPXProperties = "PXProperties";
inline constexpr std::string_view kObjectDB = "ObjectDB";
inline constexpr std::string_view kPerformance = "Performance";
inline constexpr std::string_view kPopulation = "Population";
inline constexpr std::string_view kTimetableAgents = "TimetableAgents";
inline constexpr std::string_view kVehicleEvents = "VehicleEvents";
// State tables: views over R-trees, see kStateTables.
inline constexpr std::string_view kActivityStates = "ActivityStates";
inline constexpr std::string_view kBallGateStates = "BallGateStates";
inline constexpr std::string_view kBoxGateStates = "BoxGateStates";
inline constexpr std::string_view kCurrentFloorStates = "CurrentFloorStates";
inline constexpr std::string_view kCurrentNetworkStates = "CurrentNetworkStates";
inline constexpr std::string_view kElevatorStops = "ElevatorStops";
inline constexpr std::string_view kEventStates = "EventStates";
inline constexpr std::string_view kTallyValues = "TallyValues";
inline constexpr std::string_view kTargetActorStates = "TargetActorStates";
inline constexpr std::string_view kTokenPossessions = "TokenPossessions";
inline constexpr std::string_view kWaypointTimes = "WaypointTimes";
}  // namespace table

// Every column of the tables above.
namespace column {
inline constexpr std::string_view kActivityState = "ActivityState";
inline constexpr std::string_view kAgentID = "AgentID";
inline constexpr std::string_view kApplicationIndex = "ApplicationIndex";
inline constexpr std::string_view kAvailableCapacity = "AvailableCapacity";
inline constexpr std::string_view kAverageDensity = "AverageDensity";
inline constexpr std::string_view kComponentID = "ComponentID";
inline constexpr std::string_view kCreationNotes = "CreationNotes";
inline constexpr std::string_view kCreatorID = "CreatorID";
inline constexpr std::string_view kCurrentFloor = "CurrentFloor";
inline constexpr std::string_view kCurrentNetwork = "CurrentNetwork";
inline constexpr std::string_view kData = "Data";
inline constexpr std::string_view kDesiredSpeed = "DesiredSpeed";
inline constexpr std::string_view kDistanceTraveled = "DistanceTraveled";
inline constexpr std::string_view kDuration = "Duration";
inline constexpr std::string_view kElevatorFrameBlob = "ElevatorFrameBlob";
inline constexpr std::string_view kElevatorStop = "ElevatorStop";
inline constexpr std::string_view kEndActorID = "EndActorID";
inline constexpr std::string_view kEndState = "EndState";
inline constexpr std::string_view kEventState = "EventState";
inline constexpr std::string_view kFirstFrame = "FirstFrame";
inline constexpr std::string_view kFrameBlob = "FrameBlob";
inline constexpr std::string_view kFrameNumber = "FrameNumber";
inline constexpr std::string_view kFrameSizeInBytes = "FrameSizeInBytes";
inline constexpr std::string_view kFromReferenceEventTokenID = "FromReferenceEventTokenID";
inline constexpr std::string_view kGateState = "GateState";
inline constexpr std::string_view kGlobalID = "GlobalID";
inline constexpr std::string_view kHeight = "Height";
inline constexpr std::string_view kIsThreaded = "IsThreaded";
inline constexpr std::string_view kKey = "Key";
inline constexpr std::string_view kLastFrame = "LastFrame";
inline constexpr std::string_view kMaxX = "MaxX";
inline constexpr std::string_view kMaxY = "MaxY";
inline constexpr std::string_view kMaxZ = "MaxZ";
inline constexpr std::string_view kMinX = "MinX";
inline constexpr std::string_view kMinY = "MinY";
inline constexpr std::string_view kMinZ = "MinZ";
inline constexpr std::string_view kObjectID = "ObjectID";
inline constexpr std::string_view kObjectName = "ObjectName";
inline constexpr std::string_view kObjectSubType = "ObjectSubType";
inline constexpr std::string_view kObjectType = "ObjectType";
inline constexpr std::string_view kOperationCount = "OperationCount";
inline constexpr std::string_view kPopulationCount = "PopulationCount";
inline constexpr std::string_view kProfileID = "ProfileID";
inline constexpr std::string_view kSourceID = "SourceID";
inline constexpr std::string_view kSourceType = "SourceType";
inline constexpr std::string_view kStartActorID = "StartActorID";
inline constexpr std::string_view kTargetActorID = "TargetActorID";
inline constexpr std::string_view kToReferenceEventTokenID = "ToReferenceEventTokenID";
inline constexpr std::string_view kTokenID = "TokenID";
inline constexpr std::string_view kUniqueID = "UniqueID";
inline constexpr std::string_view kValue = "Value";
}  // namespace column

// Pieces of composed names.
inline constexpr std::string_view kRTreeSuffix = "RTree";
inline constexpr std::string_view kDummyPrefix = "Dummy";

// Statement parameter keys: ParameterKey(column), and for range bounds
// MinKey(column) / MaxKey(column). The box bounds ":MinX" to ":MaxZ" are the
// single-column keys of the box columns. State tables are all written
// through kObjectID (the subject), kFirstFrame, kLastFrame and kStateValue,
// whatever their column names.
namespace param {
inline constexpr std::string_view kAgentID = ":AgentID";
inline constexpr std::string_view kApplicationIndex = ":ApplicationIndex";
inline constexpr std::string_view kAvailableCapacity = ":AvailableCapacity";
inline constexpr std::string_view kAverageDensity = ":AverageDensity";
inline constexpr std::string_view kComponentID = ":ComponentID";
inline constexpr std::string_view kCreationNotes = ":CreationNotes";
inline constexpr std::string_view kCreatorID = ":CreatorID";
inline constexpr std::string_view kCurrentFloor = ":CurrentFloor";
inline constexpr std::string_view kData = ":Data";
inline constexpr std::string_view kDesiredSpeed = ":DesiredSpeed";
inline constexpr std::string_view kDistanceTraveled = ":DistanceTraveled";
inline constexpr std::string_view kDuration = ":Duration";
inline constexpr std::string_view kElevatorFrameBlob = ":ElevatorFrameBlob";
inline constexpr std::string_view kEndActorID = ":EndActorID";
inline constexpr std::string_view kEndState = ":EndState";
inline constexpr std::string_view kFirstFrame = ":FirstFrame";
inline constexpr std::string_view kFrameBlob = ":FrameBlob";
inline constexpr std::string_view kFrameNumber = ":FrameNumber";
inline constexpr std::string_view kFrameSizeInBytes = ":FrameSizeInBytes";
inline constexpr std::string_view kFromReferenceEventTokenID = ":FromReferenceEventTokenID";
inline constexpr std::string_view kGlobalID = ":GlobalID";
inline constexpr std::string_view kHeight = ":Height";
inline constexpr std::string_view kIsThreaded = ":IsThreaded";
inline constexpr std::string_view kKey = ":Key";
inline constexpr std::string_view kLastFrame = ":LastFrame";
inline constexpr std::string_view kMaxX = ":MaxX";
inline constexpr std::string_view kMaxY = ":MaxY";
inline constexpr std::string_view kMaxZ = ":MaxZ";
inline constexpr std::string_view kMinX = ":MinX";
inline constexpr std::string_view kMinY = ":MinY";
inline constexpr std::string_view kMinZ = ":MinZ";
inline constexpr std::string_view kObjectID = ":ObjectID";
inline constexpr std::string_view kObjectName = ":ObjectName";
inline constexpr std::string_view kObjectSubType = ":ObjectSubType";
inline constexpr std::string_view kObjectType = ":ObjectType";
inline constexpr std::string_view kOperationCount = ":OperationCount";
inline constexpr std::string_view kPopulationCount = ":PopulationCount";
inline constexpr std::string_view kProfileID = ":ProfileID";
inline constexpr std::string_view kSourceID = ":SourceID";
inline constexpr std::string_view kSourceType = ":SourceType";
inline constexpr std::string_view kStartActorID = ":StartActorID";
inline constexpr std::string_view kStateValue = ":StateValue";
inline constexpr std::string_view kTargetActorID = ":TargetActorID";
inline constexpr std::string_view kToReferenceEventTokenID = ":ToReferenceEventTokenID";
inline constexpr std::string_view kTokenID = ":TokenID";
inline constexpr std::string_view kValue = ":Value";
inline constexpr std::string_view kMinFirstFrame = ":MinFirstFrame";
inline constexpr std::string_view kMaxFirstFrame = ":MaxFirstFrame";
inline constexpr std::string_view kMinLastFrame = ":MinLastFrame";
inline constexpr std::string_view kMaxLastFrame = ":MaxLastFrame";
inline constexpr std::string_view kMinFrameNumber = ":MinFrameNumber";
inline constexpr std::string_view kMaxFrameNumber = ":MaxFrameNumber";
inline constexpr std::string_view kMinActivityState = ":MinActivityState";
inline constexpr std::string_view kMaxActivityState = ":MaxActivityState";
}  // namespace param

// Keys of the "Key" column of table::kPXProperties.
namespace property {
inline constexpr std::string_view kTimestamp = "Timestamp";
inline constexpr std::string_view kDatabaseVersion = "DatabaseVersion";
inline constexpr std::string_view kDatabaseVersionMinor = "DatabaseVersionMinor";
inline constexpr std::string_view kDatabaseBranch = "DatabaseBranch";
inline constexpr std::string_view kProjectFileName = "ProjectFileName";
inline constexpr std::string_view kProjectWorkingPath = "ProjectWorkingPath";
inline constexpr std::string_view kRandomSeed = "RandomSeed";
inline constexpr std::string_view kFrameLength = "FrameLength";
inline constexpr std::string_view kSimulationStartTime = "SimulationStartTime";
inline constexpr std::string_view kSimulationEndTime = "SimulationEndTime";
inline constexpr std::string_view kProjectData = "ProjectData";
inline constexpr std::string_view kLockedData = "LockedData";
inline constexpr std::string_view kPXVersion = "PXVersion";
inline constexpr std::string_view kFrameDataVersion = "FrameDataVersion";
inline constexpr std::string_view kFrameDataVersionMinor = "FrameDataVersionMinor";
inline constexpr std::string_view kFrameDataBranch = "FrameDataBranch";
inline constexpr std::string_view kLastValidFrame = "LastValidFrame";
inline constexpr std::string_view kCreatedAsSlice = "CreatedAsSlice";
inline constexpr std::string_view kProjectXSIImportPath = "ProjectXSIImportPath";
// How kTimestamp's value is written: local time.
inline constexpr std::string_view kTimestampFormat = "%Y-%m-%d %H:%M:%S";
}  // namespace property

// One state table: intervals of frames during which a subject held a state.
struct StateTableNames {
    std::string_view view;     // also the table's name
    std::string_view subject;  // column of the agent or object
    std::string_view state;    // column of the state value
};

inline constexpr std::array<StateTableNames, 11> kStateTables{{
    {table::kActivityStates, column::kAgentID, column::kActivityState},
    {table::kBallGateStates, column::kObjectID, column::kGateState},
    {table::kBoxGateStates, column::kObjectID, column::kGateState},
    {table::kCurrentFloorStates, column::kAgentID, column::kCurrentFloor},
    {table::kCurrentNetworkStates, column::kAgentID, column::kCurrentNetwork},
    {table::kElevatorStops, column::kObjectID, column::kElevatorStop},
    {table::kEventStates, column::kObjectID, column::kEventState},
    {table::kTallyValues, column::kObjectID, column::kValue},
    {table::kTargetActorStates, column::kAgentID, column::kTargetActorID},
    {table::kTokenPossessions, column::kAgentID, column::kTokenID},
    {table::kWaypointTimes, column::kAgentID, column::kTargetActorID},
}};

// view + "RTree": AgentBoxesRTree.
std::string RTreeTableName(std::string_view view);
// "Dummy" + column: the second R-tree coordinate paired with a value column.
std::string DummyColumnName(std::string_view column);
// ":" + column.
std::string ParameterKey(std::string_view column);
// ":Min" + column and ":Max" + column.
std::string MinKey(std::string_view column);
std::string MaxKey(std::string_view column);

}  // namespace resultdb
