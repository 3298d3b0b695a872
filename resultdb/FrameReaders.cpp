#include "resultdb/FrameReaders.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "attributes/constants/ResultDbNames.h"
#include "resultdb/Connection.h"
#include "resultdb/DatabaseVersion.h"
#include "resultdb/FrameDataCompressor.h"

namespace resultdb {

namespace {

constexpr double kFrameTolerance = 1e-6;

// floor(x) held within the int range (x is not NaN).
std::int64_t FloorToFrame(double x) {
    const double floored = std::floor(x);
    if (floored <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (floored >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int64_t>(floored);
}

// The frames to read for x: lower alone (exact), or lower and upper to
// interpolate between. A time just past the last frame shows the last one.
struct FramePick {
    int lower = -1;
    int upper = -1;
    bool interpolate = false;
};

FramePick PickFrames(std::int64_t last, double x) {
    FramePick pick;
    if (std::isnan(x)) return pick;  // frame -1 alone: nothing
    const std::int64_t nearest = FloorToFrame(x + 0.5);
    if (std::fabs(x - static_cast<double>(nearest)) <= kFrameTolerance) {
        pick.lower = static_cast<int>(nearest == last + 1 ? last : nearest);
        return pick;
    }
    std::int64_t lower = FloorToFrame(x);
    if (lower == last + 1) lower = last;
    const std::int64_t upper = last != lower ? lower + 1 : last;
    pick.lower = static_cast<int>(lower);
    if (upper != lower && upper <= std::numeric_limits<std::int32_t>::max()) {
        pick.upper = static_cast<int>(upper);
        pick.interpolate = true;
    }
    return pick;
}

template <class Frame>
void Load(Frame& buffer, const std::shared_ptr<Connection>& connection, int frame) {
    if (buffer.GetFrameNumber() != static_cast<double>(frame)) buffer.ReadFrame(connection, frame, "main");
}

std::int64_t LastFrameOf(const std::shared_ptr<Connection>& connection) {
    return connection ? connection->GetLastFrame("main") : -1;
}

}  // namespace

// ------------------------------------------------------------ FrameData::ReadFrame

void FrameData::ReadFrame(const std::shared_ptr<Connection>& connection, int frameNumber, const std::string& schema) {
    Clear();
    frameNumber_ = frameNumber;
    if (!connection) return;
    db::Connection::VectorBlobAllocator blob;
    connection->ReadBlob(schema, std::string(table::kFrames), std::string(column::kFrameBlob), frameNumber, blob);
    if (blob.GetBytes().empty()) return;

    std::int32_t size = connection->GetFrameDataUncompressedSize(frameNumber);
    if (size == 0 || size < -1) return;
    if (size == -1) size = static_cast<std::int32_t>(blob.GetBytes().size());

    const std::uint32_t version = connection->GetFrameDataVersion();
    if (version < GetCurrentFrameDataVersion()) {
        records_ = LegacyFrameDataCompressor().Decompress(blob.GetBytes(), size);
    } else if (version == GetCurrentFrameDataVersion()) {
        records_ = LossyFrameDataCompressor().Decompress(blob.GetBytes(), size);
    } else {
        return;  // a newer layout: nothing this program can decode
    }
    RebuildIndex();
}

void ElevatorFrameData::ReadFrame(const std::shared_ptr<Connection>& connection, int frameNumber,
                                  const std::string& schema) {
    Clear();
    frameNumber_ = frameNumber;
    if (!connection) return;
    connection->ReadBlob(schema, std::string(table::kElevatorFrames), std::string(column::kElevatorFrameBlob),
                         frameNumber, *this);
    RebuildIndex();
}

// ------------------------------------------------------------ interpolating readers

void InterpolatingFrameReader::ReadAt(const std::shared_ptr<Connection>& connection, double frameNumber,
                                      FrameData& out) {
    const FramePick pick = PickFrames(LastFrameOf(connection), frameNumber);
    Load(lower_, connection, pick.lower);
    if (!pick.interpolate) {
        out = lower_;
        return;
    }
    Load(upper_, connection, pick.upper);
    FrameData::Interpolate(out, lower_, upper_, frameNumber);
}

void InterpolatingFrameReader::Clear() {
    lower_.Clear();
    upper_.Clear();
}

void InterpolatingElevatorFrameReader::ReadAt(const std::shared_ptr<Connection>& connection, double frameNumber,
                                              ElevatorFrameData& out) {
    const FramePick pick = PickFrames(LastFrameOf(connection), frameNumber);
    Load(lower_, connection, pick.lower);
    if (!pick.interpolate) {
        out = lower_;
        return;
    }
    Load(upper_, connection, pick.upper);
    ElevatorFrameData::Interpolate(out, lower_, upper_, frameNumber);
}

void InterpolatingElevatorFrameReader::Clear() {
    lower_.Clear();
    upper_.Clear();
}

}  // namespace resultdb
