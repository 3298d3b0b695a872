#include "resultdb/Migration.h"

#include <string_view>

#include "attributes/constants/ResultDbNames.h"
#include "core/Version.h"
#include "resultdb/Connection.h"

namespace resultdb {

namespace {

namespace t = table;
namespace c = column;

// Names of files before 8.0: one gate-state R-tree keyed by actor.
constexpr std::string_view kOldGateStates = "GateStates";
constexpr std::string_view kOldActorID = "ActorID";

std::string Str(std::string_view text) { return std::string(text); }

std::string RTreeText(std::string_view table, std::string_view subject, std::string_view value) {
    return "CREATE VIRTUAL TABLE temp." + RTreeTableName(table) + " USING rtree " + "(" + Str(c::kUniqueID) + ", " +
           Str(subject) + ", " + DummyColumnName(subject) + ", " + Str(c::kFirstFrame) + ", " + Str(c::kLastFrame) +
           ", " + Str(value) + ", " + DummyColumnName(value) + ");";
}

std::string ViewText(std::string_view table, std::string_view subject, std::string_view value) {
    return "CREATE TEMP VIEW " + Str(table) + " " + "AS SELECT " + Str(subject) + ", " + Str(c::kFirstFrame) + ", " +
           Str(c::kLastFrame) + ", " + Str(value) + " " + "FROM " + RTreeTableName(table) + ";";
}

std::string GateCopyText(std::string_view table) {
    return "INSERT INTO " + RTreeTableName(table) + " " + "SELECT " + Str(c::kUniqueID) + ", " + Str(kOldActorID) +
           " as " + Str(c::kObjectID) + ", " + DummyColumnName(kOldActorID) + ", " + Str(c::kFirstFrame) + ", " +
           Str(c::kLastFrame) + ", " + Str(c::kGateState) + ", " + DummyColumnName(c::kGateState) + " " + "FROM " +
           RTreeTableName(kOldGateStates) + ";";
}

std::vector<PlaybackMigrationStep> BuildSteps() {
    PlaybackMigrationStep gates{ParseVersion("8.0"), {}};
    gates.statements = {
        RTreeText(t::kBallGateStates, c::kObjectID, c::kGateState),
        RTreeText(t::kBoxGateStates, c::kObjectID, c::kGateState),
        ViewText(t::kBallGateStates, c::kObjectID, c::kGateState),
        ViewText(t::kBoxGateStates, c::kObjectID, c::kGateState),
        GateCopyText(t::kBallGateStates),
        GateCopyText(t::kBoxGateStates),
    };
    // Tables that arrived with 8.3, left empty. The elevator-stop and tally
    // R-trees of these files put the object id last.
    PlaybackMigrationStep states{ParseVersion("8.3"), {}};
    states.statements = {
        RTreeText(t::kCurrentNetworkStates, c::kAgentID, c::kCurrentNetwork),
        RTreeText(t::kElevatorStops, c::kElevatorStop, c::kObjectID),
        RTreeText(t::kTallyValues, c::kValue, c::kObjectID),
        ViewText(t::kCurrentNetworkStates, c::kAgentID, c::kCurrentNetwork),
        ViewText(t::kElevatorStops, c::kElevatorStop, c::kObjectID),
        ViewText(t::kTallyValues, c::kValue, c::kObjectID),
        "CREATE TEMP TABLE " + Str(t::kElevatorFrames) + " (" + Str(c::kFrameNumber) + " INTEGER PRIMARY KEY, " +
            Str(c::kElevatorFrameBlob) + " BLOB);",
    };
    return {gates, states};
}

}  // namespace

const std::vector<PlaybackMigrationStep>& GetPlaybackMigrationSteps() {
    static const std::vector<PlaybackMigrationStep> steps = BuildSteps();
    return steps;
}

void MigrateDatabaseForPlaybackIfNecessary(std::shared_ptr<Connection> connection) {
    if (!connection) return;
    for (const PlaybackMigrationStep& step : GetPlaybackMigrationSteps()) {
        if (connection->GetDatabaseVersion() >= step.version) continue;
        // Each statement on its own: one that fails (an old table missing)
        // leaves the rest to run.
        for (const std::string& statement : step.statements) connection->Execute(statement);
    }
}

}  // namespace resultdb
