#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace resultdb {

class Connection;

// One step of preparing an older results file for playback: the statements
// run on a file whose database version is below version.
struct PlaybackMigrationStep {
    std::uint32_t version = 0;
    std::vector<std::string> statements;
};

// The steps in ascending version order (gate states 8.0, state tables 8.3),
// built once.
const std::vector<PlaybackMigrationStep>& GetPlaybackMigrationSteps();

// Gives an older file the tables and views the current readers use, in the
// connection's temporary schema only: the file on disk is not written, and
// what is made lasts as long as the connection. Failures are not reported;
// a null connection does nothing.
void MigrateDatabaseForPlaybackIfNecessary(std::shared_ptr<Connection> connection);

}  // namespace resultdb
