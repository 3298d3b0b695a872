#pragma once

#include <memory>

#include "resultdb/DatabaseClient.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/FrameData.h"

namespace resultdb {

class Connection;

// Agent records at a possibly fractional frame number, for playback: two
// recorded frames are held and read from the database again only when the
// frame they must hold changes (they are never swapped). Frames come from
// schema "main". From the last frame up to two frames after it the last
// frame is shown; later times have no agents. One reader per thread.
class InterpolatingFrameReader : public DatabaseClient {
public:
    void ReadAt(const std::shared_ptr<Connection>& connection, double frameNumber, FrameData& out);
    // The next ReadAt reads from the database again.
    void Clear();

private:
    FrameData lower_;
    FrameData upper_;
};

// The same for elevator records.
class InterpolatingElevatorFrameReader : public DatabaseClient {
public:
    void ReadAt(const std::shared_ptr<Connection>& connection, double frameNumber, ElevatorFrameData& out);
    void Clear();

private:
    ElevatorFrameData lower_;
    ElevatorFrameData upper_;
};

}  // namespace resultdb
